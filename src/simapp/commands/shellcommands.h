#pragma once

#include "closequery.h"
#include "kivoguard.h"
#include "kivosession.h"
#include "startupfolders.h"

#include <QObject>

class QAction;
class QWidget;
class TKivoQuestions;
class TKVDesignFrm;
class TKVHelpWindow;

// The simulator's shell commands: "Shell designer" (the designer shown
// modally; after "Apply" the robot wears its shell and the program file
// keeps it) and "Shell gallery" (a shell chosen from the galleries, worn the
// same way). The designer is made the first time it is wanted, not at
// start-up (it needs a second 3D view and the picture thumbnails), and then
// kept to the end, so its drawing, undo list, preview and flags carry over
// from one use to the next and the exit check can offer to save them.
class TShellCommands : public QObject
{
    Q_OBJECT
public:
    TShellCommands(QWidget *window,
                   TKivoSession &session,
                   TKivoQuestions &questions,
                   const TKivoGuard &guard,
                   const TKVStartupFolders &folders,
                   QAction *designerAction,
                   QAction *galleryAction);
    ~TShellCommands() override;

    void ShellDesignerClick();
    void ShellGalleryClick();
    // The gallery dialog on the shells of `galleryFile` (a gallery opened
    // from a file manager) beside the user's own; the chosen shell is worn.
    void OpenGalleryFile(const QString &galleryFile);

    // The designer, made now when it is not made yet.
    TKVDesignFrm *designer();
    // The designer when it has been made, else nullptr.
    TKVDesignFrm *designerIfMade() const { return m_designer; }
    // What the designer holds unsaved; nothing before it was made.
    TKVDesignerState designerState() const;
    // The exit dialog's hooks: the shell's thumbnail, the drawing and the
    // two saves go to the designer.
    void connectExitPrompts(TKVExitPrompts &prompts);

    // The shipped and the user's gallery files.
    QString ShippedGalleryFile() const;
    QString UserGalleryFile() const;

private:
    QWidget *m_window;
    TKivoSession &m_session;
    TKivoQuestions &m_questions;
    const TKivoGuard &m_guard;
    TKVStartupFolders m_folders;
    // A child of the window: it lives as long as the window does.
    TKVDesignFrm *m_designer = nullptr;
    // The designer's help, over the designer.
    TKVHelpWindow *m_designerHelp = nullptr;
};
