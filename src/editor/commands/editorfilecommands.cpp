#include "editorfilecommands.h"

#include "editordocument.h"
#include "editorguard.h"
#include "editorquestions.h"
#include "importfrm.h"
#include "kivoaction.h"
#include "kvrecovery.h"
#include "matset.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

TKVEditorFileCommands::TKVEditorFileCommands(QWidget *window, TKVEditorDocument &document, const TKVEditorGuard &guard)
    : TKVEditorCommandGroup(window, document, guard)
{
    const auto make = [this](const char *name, const QString &text, const QString &icon = QString()) {
        return makeAction(name, text, QString(), icon);
    };
    openAction = make("actOpen", tr("Open"), QStringLiteral("open"));
    saveAction = make("actSave", tr("Save"), QStringLiteral("save"));
    saveButtonAction = make("actSaveButton", tr("Save"), QStringLiteral("save"));
    saveAsAction = make("actSaveAs", tr("Save As"));
    importAction = make("actImportMat", tr("Import Mat"));
    exitAction = make("actExit", tr("Exit"));

    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Teachers work on the one shared file only: Open has no short-cut then,
    // and Save keeps its short-cut through the toolbar's button.
    const bool hidden = document.mode().HideFileCommands;
    if (hidden) {
        openAction->setShortcut(QKeySequence());
        saveAction->setShortcut(QKeySequence());
        saveButtonAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    guard.onTriggered(openAction, [this]() { openFile(); });
    guard.onTriggered(saveAction, [this]() { saveFile(); });
    guard.onTriggered(saveButtonAction, [this]() { saveFile(); });
    guard.onTriggered(saveAsAction, [this]() { saveFileAs(); });
    guard.onTriggered(importAction, [this]() { importMat(); });
    connect(exitAction, &QAction::triggered, window, &QWidget::close);

    fileMenu = new QMenu(tr("&File"), window);
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    fileMenu->addAction(openAction);
    QAction *afterOpen = fileMenu->addSeparator();
    fileMenu->addActions({saveAction, saveAsAction, importAction});
    QAction *beforeExit = fileMenu->addSeparator();
    fileMenu->addAction(exitAction);
    if (hidden) {
        for (QAction *a : {openAction, afterOpen, saveAction, saveAsAction, importAction, beforeExit})
            a->setVisible(false);
    }

    saveButtonAction->setEnabled(document.modified());
    connect(&document, &TKVEditorDocument::modifiedChanged, saveButtonAction, &QAction::setEnabled);
}

void TKVEditorFileCommands::keepRecoveryCopies(const QString &folder, int delay)
{
    m_recovery = new TKVRecovery(folder, QStringLiteral("kveditor1"), QStringLiteral("kvm"), this);
    if (delay >= 0)
        m_recovery->setDelay(delay);
    // The copy is the set in its own file format; pictures and sounds are
    // named, not embedded, and stay where the set found them.
    m_recovery->setWriter([this](const QString &path) { SaveMatSet(path, m_document.mats()); },
                          [this]() { return m_document.currentFile(); });
    connect(&m_document, &TKVEditorDocument::workChanged, m_recovery, [this]() {
        if (m_document.modified())
            m_recovery->workChanged();
    });
    // Undone back to what its file holds, the set has nothing to bring back
    // after a crash; redone past it, it has again.
    connect(&m_document, &TKVEditorDocument::modifiedChanged, m_recovery, [this](bool modified) {
        if (modified)
            m_recovery->workChanged();
        else
            m_recovery->discard();
    });
}

bool TKVEditorFileCommands::offerRecoveredWork()
{
    bool taken = false;
    m_recovery->offerOrphans(
        [this]() {
            return m_guard.questions().confirmYesNo(
                tr("Kivo closed before your work was saved. Do you want it back?"));
        },
        [this, &taken](const TKVRecoveryCopy &copy) {
            taken = m_guard.run([&]() {
                // The work belongs to the file it came from, not to its copy,
                // and it is not on disk there: Save writes it back to that file.
                m_document.OpenRecoveredWork(copy.DataFile, copy.OriginalFile);
                m_document.setCurrentMat(0);
            });
            return taken;
        });
    return taken;
}

void TKVEditorFileCommands::openFile()
{
    // Another file replaces the whole set: unsaved changes are offered a save first.
    if (m_document.modified()) {
        switch (m_guard.questions().askYesNoCancel(TKVEditorDocument::SaveChangesQuestion())) {
        case TKVAnswer::Yes:
            saveFile();
            break;
        case TKVAnswer::No:
            break;
        case TKVAnswer::Cancel:
            return;
        }
    }
    const QString path = m_guard.questions().chooseMatSetToOpen();
    if (path.isEmpty())
        return;
    readMatSet(path);
}

void TKVEditorFileCommands::readMatSet(const QString &path)
{
    // Read first: a refused or damaged file leaves the open set on show.
    m_document.Open(path);
    // Another file replaced the work: there is nothing left to recover.
    m_recovery->discard();
    m_document.setCurrentMat(0);
}

void TKVEditorFileCommands::saveFile()
{
    // A failed write throws and leaves the mark: the work is not on disk.
    m_document.Save(m_guard.questions());
    // A set without a file of its own is not written by Save.
    if (!m_document.modified())
        m_recovery->discard();
}

void TKVEditorFileCommands::saveFileAs()
{
    const QString path = m_guard.questions().chooseMatSetToSave();
    if (path.isEmpty())
        return;
    m_document.SaveAs(path);
    m_recovery->discard();
}

void TKVEditorFileCommands::importMat()
{
    const QString path = m_guard.questions().chooseMatSetToOpen();
    if (path.isEmpty())
        return;
    TMatSet incoming = m_document.ReadImportList(path);
    TImportFrm dialog(m_window);
    QStringList names;
    for (const auto &m : incoming)
        names << m->Name;
    dialog.SetNames(names);
    const int result = dialog.exec();
    const int chosen = dialog.SelectedIndex();
    if (result == mrOk && chosen >= 0 && chosen < int(incoming.size()))
        m_document.Import(*incoming[size_t(chosen)]);
}
