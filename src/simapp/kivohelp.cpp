/*
 * Builds the help actions and ties each one to what it opens: the help window, a web page or a
 * modal dialog. The constructor does the wiring through the guard, so a handler that throws ends
 * in an error message. The help window comes from helpWindow(), which the contents, index, topic
 * and F1 handlers share.
 */
#include "kivohelp.h"

#include "aboutfrm.h"
#include "glinfofrm.h"
#include "glview.h"
#include "kivoaction.h"
#include "kvhelpwindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

TKivoHelp::TKivoHelp(QWidget *window,
                     const QString &programFolder,
                     TGLView *view,
                     const TKivoGuard &guard, const TKivoIcons &icons)
    : QObject(window)
    , m_window(window)
    , m_programFolder(programFolder)
    , m_helpFolder(TKVHelpWindow::HelpFolder(programFolder, QStringLiteral("Kivo2")))
    , m_view(view)
    , m_icons(icons)
{
    // Looked up once, so help files added later do not enable these three actions while this
    // object lives.
    const bool help = TKVHelpWindow::HasContents(m_helpFolder);
    contentsAction = MakeKivoAction(this, m_icons, "actHelpContents", tr("Help contents"));
    indexAction = MakeKivoAction(this, m_icons, "actHelpIndex", tr("Help index"));
    shellAction = MakeKivoAction(this, m_icons, "actHelpShell", tr("Kivo Shell Designer"));
    for (QAction *a : {contentsAction, indexAction, shellAction})
        a->setEnabled(help);
    tutorialsAction = MakeKivoAction(this, m_icons, "actTutorials", tr("On-line video tutorials"));
    aboutAction = MakeKivoAction(this, m_icons, "actAbout", tr("About"));
    glInfoAction = MakeKivoAction(this, m_icons, "actGLInfo", tr("OpenGL info"));
    screenAction = MakeKivoAction(this, m_icons, "actHelpScreen", tr("Help"));
    screenAction->setShortcut(QKeySequence(Qt::Key_F1));
    // Qt shortcuts work through a widget the action is added to; this makes F1 work without a menu
    // entry.
    window->addAction(screenAction);

    guard.onTriggered(contentsAction, [this](bool) { helpWindow()->ShowContents(); });
    guard.onTriggered(indexAction, [this](bool) { helpWindow()->ShowIndex(); });
    guard.onTriggered(shellAction, [this](bool) {
        helpWindow()->ShowContents();
        helpWindow()->ShowTopic(QStringLiteral("Shell_designer"));
    });
    guard.onTriggered(screenAction,
                      [this](bool) { helpWindow()->ShowTopic(QStringLiteral("screen")); });
    guard.onTriggered(tutorialsAction,
                      [](bool) { QDesktopServices::openUrl(QUrl(TAboutFrm::MakerSite())); });
    guard.onTriggered(aboutAction, [this](bool) {
        // Lives on the stack: exec() blocks until it is closed, and it is destroyed before the
        // window that parents it.
        TAboutFrm about(m_window, m_programFolder);
        about.exec();
    });
    guard.onTriggered(glInfoAction, [this](bool) {
        TGLInfoFrm info(m_window);
        // Must come before exec(), which returns after the dialog has closed.
        info.FillGLInfo(m_view);
        info.exec();
    });
}

TKVHelpWindow *TKivoHelp::helpWindow()
{
    // Made when first asked for: reading the contents and the index costs
    // start-up time, and most sessions never open the help.
    if (!m_help)
        m_help = new TKVHelpWindow(m_helpFolder, m_window);
    // If the constructor throws, m_help stays null and the next request tries again.
    return m_help;
}
