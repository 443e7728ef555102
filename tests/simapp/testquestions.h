#pragma once

// Questions of the simulator's main window, answered as a test says; every
// question asked is remembered so the test can check what the user was asked.
#include "kivoquestions.h"

#include <QStringList>

// Answers every question as the test says and remembers what was asked.
class TTestQuestions : public TKivoQuestions
{
public:
    QStringList asked;
    QStringList informations;
    QStringList errors;
    TLimitAnswer limitAnswer;
    int limitAsked = 0;
    bool confirmAnswer = true;
    TKVAnswer yesNoCancel = TKVAnswer::No;
    QString openFile;
    QString saveFile;
    QString pictureFile;
    // The folder each file dialog would have started in.
    QStringList openFolders;
    QStringList saveFolders;

    TLimitAnswer askCommandLimit() override
    {
        ++limitAsked;
        return limitAnswer;
    }
    bool confirm(const QString &q) override
    {
        asked << q;
        return confirmAnswer;
    }
    std::optional<quint8> commandAnswer;
    std::optional<quint8> askChangedCommand(quint8) override { return commandAnswer; }
    std::optional<quint8> askInsertedCommand() override { return commandAnswer; }
    TKVAnswer AskYesNoCancel(const QString &text) override
    {
        asked << text;
        return yesNoCancel;
    }
    void information(const QString &text) override { informations << text; }
    void error(const QString &text) override { errors << text; }
    QString chooseOpenFile(const QString &folder) override
    {
        openFolders << folder;
        return openFile;
    }
    QString chooseSaveFile(const QString &folder) override
    {
        saveFolders << folder;
        return saveFile;
    }
    QString choosePictureFile() override { return pictureFile; }
    QStringList classFiles;
    QStringList chooseClassFiles(const QString &folder) override
    {
        openFolders << folder;
        return classFiles;
    }
    TKVOnDiskAnswer onDiskAnswer = TKVOnDiskAnswer::Cancel;
    TKVOnDiskAnswer askChangedOnDisk(const QString &question) override
    {
        asked << question;
        return onDiskAnswer;
    }
    TExitChoice ShowExitDialog(bool, const TKVDesignerState &, bool &saveFile) override
    {
        asked << QStringLiteral("exit dialog");
        saveFile = false;
        return TExitChoice::Cancel;
    }
    TKVAnswer AskSaveWork() override
    {
        asked << QStringLiteral("save work?");
        return yesNoCancel;
    }
    bool AskExitProgram() override { return confirmAnswer; }
    void ShowError(const QString &message) override { errors << message; }
};
