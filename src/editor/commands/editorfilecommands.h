#pragma once

#include "editorcommandparts.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class TKVEditorDocument;
class TKVEditorGuard;
class TKVRecovery;

// The editor's File menu: open, save, save as, import a mat from another set
// and exit, with the recovery copies of unsaved work that go with them.
class TKVEditorFileCommands : public TKVEditorCommandGroup
{
    Q_OBJECT
public:
    TKVEditorFileCommands(QWidget *window, TKVEditorDocument &document, const TKVEditorGuard &guard);

    // Keeps a copy of unsaved work in `folder` for the next start after a
    // crash, `delay` ms after a change (the default when negative).
    void keepRecoveryCopies(const QString &folder, int delay);
    TKVRecovery *recovery() const { return m_recovery; }
    // Offers the work a crashed editor left behind; true when it was taken back.
    bool offerRecoveredWork();

    void openFile();
    // Opens a mat-set file as "Open" does, without its dialog. A refused file
    // throws and the set on show stays.
    void readMatSet(const QString &path);
    void saveFile();
    void saveFileAs();
    void importMat();

    QMenu *fileMenu = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr; // the File menu's entry
    QAction *saveButtonAction = nullptr; // the toolbar's button
    QAction *saveAsAction = nullptr;
    QAction *importAction = nullptr;
    QAction *exitAction = nullptr;

private:
    TKVRecovery *m_recovery = nullptr;
};
