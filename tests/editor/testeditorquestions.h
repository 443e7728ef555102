/*
 * Stands in for the editor's dialogs, so code that asks a question gets its answer at once.
 * Answers are read at the moment of the call, which means a test sets them before the action that
 * asks. Questions of all kinds share one list in the order asked, while the file choosers record
 * nothing.
 */
#pragma once

// The editor's questions answered as a test says; every question asked is
// remembered so the test can check what the user was asked.
#include "editorquestions.h"

#include <QStringList>

class TTestEditorQuestions : public TKVEditorQuestions
{
public:
    QStringList asked;
    QStringList informations;
    QStringList errors;
    bool yesNo = true;
    bool okCancel = true;
    TKVAnswer yesNoCancel = TKVAnswer::No;
    QString openFile;
    QString saveFile;
    QString soundFile;
    // Left empty, it means no text was given, which differs from an empty text.
    std::optional<QString> text;
    TKVOnDiskAnswer onDiskAnswer = TKVOnDiskAnswer::Cancel;
    TKVOnDiskAnswer askChangedOnDisk(const QString &q) override
    {
        asked << q;
        return onDiskAnswer;
    }

    bool confirmYesNo(const QString &q) override
    {
        asked << q;
        return yesNo;
    }
    bool confirmOkCancel(const QString &q) override
    {
        asked << q;
        return okCancel;
    }
    TKVAnswer askYesNoCancel(const QString &q) override
    {
        asked << q;
        return yesNoCancel;
    }
    void information(const QString &t) override { informations << t; }
    void error(const QString &t) override { errors << t; }
    QString chooseMatSetToOpen() override { return openFile; }
    QString chooseMatSetToSave() override { return saveFile; }
    QString chooseSoundFile() override { return soundFile; }
    std::optional<QString> askText(const QString &title, const QString &prompt) override
    {
        // Title and prompt become one entry, such as "Title:Prompt".
        asked << title + QLatin1Char(':') + prompt;
        return text;
    }
};
