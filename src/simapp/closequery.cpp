/*
 * Decides whether the main window may close, asking through a TKVExitPrompter and saving the
 * program file when the answer calls for it. ConfirmExit picks one of three questions by what is
 * unsaved: the exit dialog for designer work, the save question for the program file alone, or a
 * plain exit question. TKVExitPrompts puts these on screen and turns the buttons into the answers
 * ConfirmExit acts on.
 */
#include "closequery.h"

#include "exitfrm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <exception>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TKVExitPrompts)
};

// Saves the program file; false when the save dialog was cancelled (the
// child answered Yes to keep the work, so the window stays with it) or, after
// showing why, when the file could not be written.
bool saveProgram(TKVDocument &document, const TKVSaveHooks &hooks, TKVExitPrompter &prompter)
{
    try {
        return document.Save(hooks);
    } catch (const std::exception &error) {
        // A failed write ends as false, just like a cancelled save dialog, so ConfirmExit can
        // return either result as its own.
        prompter.ShowError(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace

bool ConfirmExit(const TKVDesignerState &designer,
                 TKVDocument &document,
                 const TKVSaveHooks &saveHooks,
                 TKVExitPrompter &prompter)
{
    const bool programUnsaved = document.HasUnsavedChanges();
    // Designer work comes first because its dialog has a row for the program file too, so
    // AskSaveWork is not put as well.
    if (designer.ShellUnsaved || designer.DrawingUnsaved) {
        bool saveFile = false;
        switch (prompter.ShowExitDialog(programUnsaved, designer, saveFile)) {
        case TExitChoice::SaveAndClose:
            // The tick alone is not enough: without unsaved changes the file is not written and
            // the window closes.
            if (saveFile && programUnsaved)
                return saveProgram(document, saveHooks, prompter);
            return true;
        case TExitChoice::CloseWithoutSaving:
            return true;
        case TExitChoice::Cancel:
            return false;
        }
        // Reached only by a value outside the listed choices; the window then stays open.
        return false;
    }
    if (programUnsaved) {
        switch (prompter.AskSaveWork()) {
        case TKVAnswer::Yes:
            return saveProgram(document, saveHooks, prompter);
        case TKVAnswer::No:
            return true;
        case TKVAnswer::Cancel:
            return false;
        }
        return false;
    }
    return prompter.AskExitProgram();
}

TKVExitPrompts::TKVExitPrompts(QWidget *parent, const TKVStartupFolders &folders)
    : m_parent(parent)
    , m_folders(folders)
{}

TExitChoice TKVExitPrompts::ShowExitDialog(bool fileRowWanted, const TKVDesignerState &designer, bool &saveFile)
{
    TExitFrm dialog(m_parent, m_folders);
    std::optional<QImage> thumbnail;
    std::optional<QImage> drawing;
    // An unset optional means nothing is unsaved; without a hook the optional still holds an empty
    // image, so the two cases stay apart.
    if (designer.ShellUnsaved)
        thumbnail = ShellThumbnail ? ShellThumbnail() : QImage();
    if (designer.DrawingUnsaved)
        drawing = Drawing ? Drawing() : QImage();
    dialog.SetUp(fileRowWanted, thumbnail, drawing);
    dialog.SaveShellToGallery = SaveShellToGallery;
    dialog.AddDrawingToMyPictures = AddDrawingToMyPictures;
    // An empty std::function would throw when the signal called it, so it is connected only when
    // set.
    if (PlayProgramSound)
        QObject::connect(&dialog, &TExitFrm::playProgramSound, &dialog, PlayProgramSound);
    dialog.exec();
    // Read whatever the choice was; ConfirmExit looks at it only for SaveAndClose.
    saveFile = dialog.ChkSaveFile->isChecked();
    return dialog.Choice();
}

TKVAnswer TKVExitPrompts::AskSaveWork()
{
    const auto button = QMessageBox::information(
        m_parent, TKVDocument::ProductTitle(),
        Text::tr("Do you want to save your work?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (button == QMessageBox::Yes)
        return TKVAnswer::Yes;
    if (button == QMessageBox::No)
        return TKVAnswer::No;
    // Closing the box without a button also counts as Cancel, which keeps the window open.
    return TKVAnswer::Cancel;
}

bool TKVExitPrompts::AskExitProgram()
{
    return QMessageBox::question(m_parent, TKVDocument::ProductTitle(),
                                 Text::tr("Exit program"), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void TKVExitPrompts::ShowError(const QString &message)
{
    QMessageBox::critical(m_parent, TKVDocument::ProductTitle(), message,
                          QMessageBox::Ok);
}
