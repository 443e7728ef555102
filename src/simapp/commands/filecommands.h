#pragma once

#include "kivoicons.h"
#include "kivoguard.h"
#include "kivosession.h"
#include "recentfiles.h"
#include "startupfolders.h"

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QSettings;
class QWidget;
class TKivoQuestions;
class TClassReportFrm;

// The File menu's work on program files: New, Open, Re-open (the recent
// files), Save and Save as, each after the unsaved-changes prompt where one
// is due. The work itself is the session's; the window follows its signals.
class TFileCommands : public QObject
{
    Q_OBJECT
public:
    // The file dialogs start in `fixedFolder` when the settings file names
    // one; otherwise in `userFolder` first and then in the folder of the file
    // last opened or saved. After a file is opened the mats of
    // `extraMatFiles` join its set again.
    TFileCommands(QWidget *window,
                  TKivoSession &session,
                  const TKivoGuard &guard,
                  const QString &fixedFolder,
                  const QString &userFolder,
                  const QStringList &extraMatFiles, const TKivoIcons &icons);

    // Where the next file dialog starts.
    QString dialogFolder() const;

    TKVRecentFiles &recentFiles() { return m_recent; }
    void loadRecentFiles(QSettings &store);
    QMenu *reopenMenu() const { return m_reopenMenu; }

    void NewClick();
    void OpenClick();
    void ReopenClick(int index);
    void SaveClick();
    void SaveAsClick();
    // "Check a class's files…": the chosen program files against the mats
    // the simulator has now, shown as a report in a window of its own. Mat
    // pictures are found through `folders`.
    void CheckClassClick();
    void setReportFolders(const TKVStartupFolders &folders) { m_reportFolders = folders; }
    TClassReportFrm *reportWindow() const { return m_reportWindow; }
    // Opens a program file (Open, Re-open, the command line). Returns false
    // when the file was refused (after saying why); the work is then unchanged.
    bool OpenProgramFile(const QString &path);
    // Opens the work of a recovery copy as unsaved work of `originalFile`;
    // the recent files are left alone. False when the copy was refused.
    bool OpenRecoveredWork(const QString &dataFile, const QString &originalFile);
    // How a save reaches the file: the close query saves this way too.
    TKVSaveHooks saveHooks();
    // Nothing is saved while a program moves the robot.
    void setTickerOff(bool off);
    // Save and Save as are there for unsaved work while the robot rests.
    void refreshSaveActions();

    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *checkClassAction = nullptr;

signals:
    // A file dialog is about to open: the board drops its selection first.
    void aboutToChooseFile();
    // "New" is about to empty every program.
    void aboutToStartNew();
    // A program file is about to be opened.
    void aboutToOpen();
    // "New" emptied every program.
    void newProgramStarted();
    // A program file was opened.
    void programOpened();

private:
    void rebuildRecentMenu();
    // A file was opened or saved under a name: it heads the recent files and
    // its folder is where the dialogs go next.
    void fileUsed(const QString &path);
    TKivoQuestions &questions() const { return m_guard.questions(); }

    TKivoSession &m_session;
    const TKivoGuard &m_guard;
    QString m_fixedFolder;
    QString m_lastFolder;
    QStringList m_extraMatFiles;
    TKVRecentFiles m_recent;
    QMenu *m_reopenMenu;
    bool m_tickerOff = true;
    TKivoIcons m_icons;
    TKVStartupFolders m_reportFolders;
    TClassReportFrm *m_reportWindow = nullptr;
    QWidget *m_window = nullptr;
};
