#pragma once

#include "exitfrm.h"
#include "kvdocument.h"
#include "startupfolders.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What the shell designer still holds unsaved when the window is asked to close.
struct TKVDesignerState
{
    bool ShellUnsaved = false;
    bool DrawingUnsaved = false;
};

// The questions of the close query. The window shows the real boxes and the
// exit dialog; tests answer for the user.
class TKVExitPrompter
{
public:
    virtual ~TKVExitPrompter() = default;
    // The exit dialog with the rows for the designer's unsaved work and, when
    // `fileRowWanted`, the program file's row. Returns the user's choice and
    // whether "Save Kivo's activities?" was left ticked.
    virtual TExitChoice ShowExitDialog(bool fileRowWanted, const TKVDesignerState &designer, bool &saveFile) = 0;
    // "Do you want to save your work?" with Yes, No and Cancel.
    virtual TKVAnswer AskSaveWork() = 0;
    // "Exit program" with Yes and No; true for Yes.
    virtual bool AskExitProgram() = 0;
    // A save failed: the message is shown and the window stays open.
    virtual void ShowError(const QString &message) = 0;
};

// Asked every time the main window is to close. Returns true when it may
// close. A program file that cannot be written keeps the window open (after
// the error is shown), so the child's work is never lost on the way out.
// When the answer is to close, the caller stops any sound that is playing.
bool ConfirmExit(const TKVDesignerState &designer,
                 TKVDocument &document,
                 const TKVSaveHooks &saveHooks,
                 TKVExitPrompter &prompter);

// The real questions: message boxes and TExitFrm over `parent`.
class TKVExitPrompts : public TKVExitPrompter
{
public:
    TKVExitPrompts(QWidget *parent, const TKVStartupFolders &folders);

    // What the shell designer gives the exit dialog; unset while there is no designer.
    std::function<QImage()> ShellThumbnail;
    std::function<QImage()> Drawing;
    std::function<bool(const QString &galleryFile, QString *error)> SaveShellToGallery;
    std::function<bool(QString *error)> AddDrawingToMyPictures;
    // The main window's PlayProgramSound, for the dialog's speaker buttons.
    std::function<void(const QString &fileName)> PlayProgramSound;

    TExitChoice ShowExitDialog(bool fileRowWanted, const TKVDesignerState &designer, bool &saveFile) override;
    TKVAnswer AskSaveWork() override;
    bool AskExitProgram() override;
    void ShowError(const QString &message) override;

private:
    QWidget *m_parent;
    TKVStartupFolders m_folders;
};
