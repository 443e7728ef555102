/*
 * Gives the robot a new shell, either from the designer or from a gallery; both ways end in the
 * session's setShell(). The designer is made on first use and kept, so work left unsaved in it can
 * still be reported by designerState() and saved through the exit prompts. Code that only asks
 * about the designer tests m_designer and does not create it.
 */
#include "shellcommands.h"

#include "galleryfrm.h"
#include "kivoquestions.h"
#include "kvdesignfrm.h"
#include "kvhelpwindow.h"
#include "kvutils.h"

#include <QAction>
#include <QFileInfo>

TShellCommands::TShellCommands(QWidget *window,
                               TKivoSession &session,
                               TKivoQuestions &questions,
                               const TKivoGuard &guard,
                               const TKVStartupFolders &folders,
                               QAction *designerAction,
                               QAction *galleryAction)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_questions(questions)
    , m_guard(guard)
    , m_folders(folders)
{
    // The actions are passed in from outside; this class only attaches their handlers.
    guard.onTriggered(designerAction, [this](bool) { ShellDesignerClick(); });
    guard.onTriggered(galleryAction, [this](bool) { ShellGalleryClick(); });
}

TShellCommands::~TShellCommands() = default;

TKVDesignFrm *TShellCommands::designer()
{
    if (!m_designer) {
        m_designer = new TKVDesignFrm(m_folders, m_window);
        m_designer->ChoosePictureFile = [this]() { return m_questions.choosePictureFile(); };
        // The designer holds the program in its own loop, so its help is a
        // window of its own that the child can scroll and close meanwhile.
        m_designer->ShowHelp = [this](const QString &topic) {
            // Made when the first topic is asked for and then reused. With the designer as its
            // parent, the window stays usable while the designer is modal, and is deleted along
            // with it.
            if (!m_designerHelp)
                m_designerHelp = new TKVHelpWindow(
                    TKVHelpWindow::HelpFolder(m_folders.ExeFolder, QStringLiteral("Kivo2")), m_designer);
            m_designerHelp->ShowTopic(topic);
        };
    }
    return m_designer;
}

TKVDesignerState TShellCommands::designerState() const
{
    // Before the designer's first use there is nothing to ask, and a default state is returned.
    if (!m_designer)
        return {};
    return TKVDesignerState{m_designer->ShellUnsaved(), m_designer->DrawingUnsaved()};
}

void TShellCommands::connectExitPrompts(TKVExitPrompts &prompts)
{
    // Each lambda looks at m_designer when it is called, so prompts connected early still find a
    // designer opened later. Without one the pictures are null images.
    prompts.ShellThumbnail = [this]() { return m_designer ? m_designer->MakeThumbnail() : QImage(); };
    prompts.Drawing = [this]() { return m_designer ? m_designer->Drawing().Picture() : QImage(); };
    prompts.SaveShellToGallery = [this](const QString &galleryFile, QString *error) {
        // Without a designer the result is false and error is left untouched.
        return m_designer && m_designer->SaveShellToGallery(galleryFile, error);
    };
    prompts.AddDrawingToMyPictures = [this](QString *error) {
        return m_designer && m_designer->AddDrawingToMyPictures(error);
    };
}

void TShellCommands::ShellDesignerClick()
{
    TKVDesignFrm *frm = designer();
    // Anything but mrOk keeps the session's shell, while the designer itself stays in memory for
    // the next opening.
    if (frm->exec() != mrOk)
        return;
    const std::unique_ptr<TKVColorScheme> shell = frm->MakeColorScheme();
    m_session.setShell(*shell);
}

QString TShellCommands::ShippedGalleryFile() const
{
    // The folder is found first and the file then sought inside it.
    return FindFileNoCase(ResolveFolderNoCase(m_folders.ExeFolder, QStringLiteral("kvshells")),
                          QStringLiteral("shellgallery.ksg"));
}

QString TShellCommands::UserGalleryFile() const
{
    // Plain joining, so UserFolder must end with a separator: "/data/" gives
    // "/data/gallery/usergallery.ksg", but "/data" would give "/datagallery/usergallery.ksg".
    return m_folders.UserFolder + QStringLiteral("gallery/usergallery.ksg");
}

void TShellCommands::OpenGalleryFile(const QString &galleryFile)
{
    // The user's own gallery is passed along whichever file is opened. A null result means no
    // shell was chosen, and the present one stays.
    const std::unique_ptr<TKVColorScheme> shell = ChooseShellFromGallery(m_window, galleryFile, UserGalleryFile());
    if (shell)
        m_session.setShell(*shell);
}

void TShellCommands::ShellGalleryClick()
{
    const std::unique_ptr<TKVColorScheme> shell
        = ChooseShellFromGallery(m_window, ShippedGalleryFile(), UserGalleryFile());
    if (shell)
        m_session.setShell(*shell);
}
