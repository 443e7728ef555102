/*
 * Turns the file actions into calls on the session, with the questions, dialogs and error handling
 * taken from the guard. Save, Save as and the unsaved-changes prompt all write through the hooks
 * that saveHooks() builds. Open and Re-open both end in OpenProgramFile(), and a file that opens
 * goes through fileUsed(), which keeps m_lastFolder, m_recent and the Re-open menu in agreement.
 * The signals sent before a step let listeners prepare while the old work is still there; those
 * sent after it tell them to show the new work.
 */
#include "filecommands.h"

#include "classreportfrm.h"
#include "classreporthtml.h"
#include "kivoaction.h"
#include "kivoquestions.h"
#include "kvfile.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include <memory>

TFileCommands::TFileCommands(QWidget *window,
                             TKivoSession &session,
                             const TKivoGuard &guard,
                             const QString &fixedFolder,
                             const QString &userFolder,
                             const QStringList &extraMatFiles, const TKivoIcons &icons)
    : QObject(window)
    , m_session(session)
    , m_guard(guard)
    , m_fixedFolder(fixedFolder)
    , m_lastFolder(userFolder)
    , m_extraMatFiles(extraMatFiles)
    , m_reopenMenu(new QMenu(tr("Re-open"), window))
    , m_icons(icons)
{
    newAction = MakeKivoAction(this, m_icons, "actNew", tr("New"));
    newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    openAction
        = MakeKivoAction(this, m_icons, "actOpen", tr("Open"), tr("Open a file"), QStringLiteral("open"));
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAsAction = MakeKivoAction(this, m_icons, "actSaveAs", tr("Save as"));
    saveAction = MakeKivoAction(this, m_icons, "actSave", tr("Save"), tr("Save the current file"),
                                QStringLiteral("save"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    guard.onTriggered(newAction, [this](bool) { NewClick(); });
    guard.onTriggered(openAction, [this](bool) { OpenClick(); });
    guard.onTriggered(saveAsAction, [this](bool) { SaveAsClick(); });
    guard.onTriggered(saveAction, [this](bool) { SaveClick(); });
    m_window = window;
    checkClassAction = new QAction(tr("Check a class's files…"), this);
    checkClassAction->setObjectName(QStringLiteral("actCheckClass"));
    checkClassAction->setStatusTip(tr("See which activities each child's program file solves"));
    guard.onTriggered(checkClassAction, [this](bool) { CheckClassClick(); });
    connect(&m_session, &TKivoSession::modifiedChanged, this, &TFileCommands::refreshSaveActions);
}

void TFileCommands::CheckClassClick()
{
    emit aboutToChooseFile();
    const QStringList files = questions().chooseClassFiles(dialogFolder());
    if (files.isEmpty())
        return;
    // Only the folder is remembered, taken from the first file. The class's files do not go
    // through fileUsed(), so they stay out of the recent files.
    m_lastFolder = QFileInfo(files.front()).absolutePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto page = std::make_unique<TClassReportPage>(m_session.mats(), files, m_reportFolders);
    QApplication::restoreOverrideCursor();
    // One window is made at the first report and used again for later ones. Deleting on close is
    // switched off because m_reportWindow would otherwise point to a deleted window.
    if (!m_reportWindow) {
        m_reportWindow = new TClassReportFrm(m_window);
        m_reportWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    m_reportWindow->showReport(std::move(page));
}

void TFileCommands::loadRecentFiles(QSettings &store)
{
    m_recent.Load(store);
    rebuildRecentMenu();
}

QString TFileCommands::dialogFolder() const
{
    return m_fixedFolder.isEmpty() ? m_lastFolder : m_fixedFolder;
}

void TFileCommands::fileUsed(const QString &path)
{
    // For /lessons/week1/maze this gives /lessons/week1. It is recorded even when a fixed folder
    // is set, though dialogFolder() then prefers the fixed one.
    m_lastFolder = QFileInfo(path).absolutePath();
    m_recent.Add(path);
    rebuildRecentMenu();
}

TKVSaveHooks TFileCommands::saveHooks()
{
    // Whether the name being written came from the save dialog (Save as,
    // also when the unsaved-changes prompt or the close query asks for it),
    // rather than being the remembered file.
    auto named = std::make_shared<bool>(false);
    // The hooks outlive this call, so the lambdas share the flag through its pointer. Each call
    // makes a new flag, and one save cannot see the name choice of another.
    TKVSaveHooks hooks;
    hooks.ChooseSaveName = [this, named]() {
        emit aboutToChooseFile();
        // A cancelled dialog returns an empty name, which also clears the flag.
        const QString chosen = questions().chooseSaveFile(dialogFolder());
        *named = !chosen.isEmpty();
        return chosen;
    };
    hooks.Write = [this, named](const QString &path) {
        try {
            m_session.writeProgramFile(path);
        } catch (const std::exception &e) {
            // A standard exception from the session becomes an EWriteError whose text is built
            // from the path and the cause.
            throw EWriteError(FileSaveErrorText(path, FileErrorDetail(e)));
        }
        // Reached only after a successful write, since the throw above leaves the function. Saving
        // to the remembered file leaves the order of the recent files alone.
        if (*named)
            fileUsed(path);
    };
    hooks.AskChangedOnDisk
        = [this](const QString &path) { return questions().askChangedOnDisk(ChangedOnDiskQuestion(path)); };
    return hooks;
}

void TFileCommands::SaveClick()
{
    m_session.save(saveHooks());
}

void TFileCommands::SaveAsClick()
{
    m_session.saveAs(saveHooks());
}

void TFileCommands::NewClick()
{
    // The save hooks go along because the prompt may itself lead to a save. A false answer stops
    // here, before any signal is sent or any program emptied.
    if (!m_session.confirmDiscard(questions(), saveHooks()))
        return;
    emit aboutToStartNew();
    m_session.startNewProgram();
    emit newProgramStarted();
}

void TFileCommands::OpenClick()
{
    // The prompt comes before the file dialog, so a refusal there spares the user choosing a file.
    if (!m_session.confirmDiscard(questions(), saveHooks()))
        return;
    emit aboutToChooseFile();
    const QString path = questions().chooseOpenFile(dialogFolder());
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenProgramFile(path);
    QApplication::restoreOverrideCursor();
}

void TFileCommands::ReopenClick(int index)
{
    // The path is fetched before the prompt because a save under a new name there changes
    // m_recent. With A and B listed, index 1 is B; after saving as C, index 1 would be A.
    const QString path = m_recent.File(index);
    if (path.isEmpty())
        return;
    if (!m_session.confirmDiscard(questions(), saveHooks()))
        return;
    // No dialog follows, but listeners get the same notice as they do before Open's dialog.
    emit aboutToChooseFile();
    OpenProgramFile(path);
}

// Works in two guarded steps: the first loads the file, the second records and announces it. A
// refused file therefore never reaches the recent files or programOpened().
bool TFileCommands::OpenProgramFile(const QString &path)
{
    emit aboutToOpen();
    QStringList errors;
    // A refused file leaves the work on screen as it was.
    if (!m_guard.runOnFile(path, [&]() { errors = m_session.openProgramFile(path, m_extraMatFiles); }))
        return false;
    return m_guard.run([&]() {
        fileUsed(path);
        // These messages come from an open that succeeded. They are shown one after another, and
        // programOpened() still follows them.
        for (const QString &message : errors)
            questions().error(message);
        emit programOpened();
    });
}

bool TFileCommands::OpenRecoveredWork(const QString &dataFile, const QString &originalFile)
{
    emit aboutToOpen();
    // Loading, messages and signal share one guarded step, so an exception while loading skips
    // both the messages and programOpened().
    return m_guard.run([&]() {
        const QStringList errors = m_session.openRecoveredWork(dataFile, originalFile, m_extraMatFiles);
        for (const QString &message : errors)
            questions().error(message);
        emit programOpened();
    });
}

void TFileCommands::rebuildRecentMenu()
{
    m_reopenMenu->clear();
    for (int i = 0; i < m_recent.Count(); ++i) {
        QAction *a = m_reopenMenu->addAction(m_recent.Caption(i));
        // The action keeps a position in the list, not a path, so the menu has to be rebuilt after
        // each change to m_recent.
        m_guard.onTriggered(a, [this, i](bool) { ReopenClick(i); });
    }
    m_reopenMenu->setEnabled(m_recent.Count() > 0);
}

void TFileCommands::setTickerOff(bool off)
{
    m_tickerOff = off;
    refreshSaveActions();
}

void TFileCommands::refreshSaveActions()
{
    // Save as follows the same condition as Save, so it too is greyed for a document without
    // changes.
    const bool save = m_tickerOff && m_session.document().HasUnsavedChanges();
    saveAction->setEnabled(save);
    saveAsAction->setEnabled(save);
}
