#pragma once

#include "closequery.h"
#include "kvdocument.h"
#include "userquestions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

// Every question the simulator's window puts to the user, in one place: the
// command-list questions, the unsaved-changes prompt, the close query,
// information and error boxes and the file dialogs. The window answers them with message boxes and
// dialogs; tests put their own answers in its place.
class TKivoQuestions : public TUserQuestions, public TKVQuestioner, public TKVExitPrompter
{
public:
    // An information box with one OK button.
    virtual void information(const QString &text) = 0;
    // An error box with one OK button.
    virtual void error(const QString &text) = 0;
    // The program-file open dialog starting in `folder` (empty: the dialog's
    // own choice); an empty answer means cancelled.
    virtual QString chooseOpenFile(const QString &folder) = 0;
    // The program-file save dialog; asks before overwriting.
    virtual QString chooseSaveFile(const QString &folder) = 0;
    // Before a save over a file that changed on disk since it was opened or saved here.
    virtual TKVOnDiskAnswer askChangedOnDisk(const QString &question) = 0;
    // The picture a new mat is made from, asked for over the new-mat wizard;
    // empty when cancelled.
    virtual QString choosePictureFile() = 0;
    // Several program and mat-set files at once, a class's work; empty when cancelled.
    virtual QStringList chooseClassFiles(const QString &folder) = 0;
};

// The answers of a person: message boxes and file dialogs over `parent`.
class TMessageBoxQuestions : public TKivoQuestions
{
public:
    TMessageBoxQuestions(QWidget *parent, const TKVStartupFolders &folders);
    ~TMessageBoxQuestions() override;

    TLimitAnswer askCommandLimit() override;
    bool confirm(const QString &question) override;
    std::optional<quint8> askChangedCommand(quint8 currentCode) override;
    std::optional<quint8> askInsertedCommand() override;
    TKVAnswer AskYesNoCancel(const QString &text) override;
    void information(const QString &text) override;
    void error(const QString &text) override;
    QString chooseOpenFile(const QString &folder) override;
    QString chooseSaveFile(const QString &folder) override;
    TKVOnDiskAnswer askChangedOnDisk(const QString &question) override;
    QString choosePictureFile() override;
    QStringList chooseClassFiles(const QString &folder) override;
    TExitChoice ShowExitDialog(bool fileRowWanted, const TKVDesignerState &designer, bool &saveFile) override;
    TKVAnswer AskSaveWork() override;
    bool AskExitProgram() override;
    void ShowError(const QString &message) override;

    // The exit dialog's hooks (its speaker buttons play through the window).
    TKVExitPrompts &exitPrompts() { return *m_exit; }
    // Called before each message box (at start-up the splash must go first,
    // or it covers the box).
    std::function<void()> BeforeBox;

private:
    QWidget *m_parent;
    TKVStartupFolders m_folders;
    std::unique_ptr<TKVExitPrompts> m_exit;
};

// The filter of both program-file dialogs.
QString ProgramFileFilter();
