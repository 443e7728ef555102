#include "printcommands.h"

#include "activitypages.h"
#include "bitmapppfrm.h"
#include "commandppfrm.h"
#include "glview.h"
#include "kivoaction.h"
#include "kivoquestions.h"
#include "kivosession.h"
#include "kvmat.h"
#include "kvutils.h"
#include "matppfrm.h"
#include "pathreplay.h"
#include "namefrm.h"
#include "printbitmap.h"
#include "printpages.h"
#include "printpicture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace {

// The page template, or a bare page when it is missing.
QString printTemplate(const TKVStartupFolders &folders)
{
    const QString path = ResolveFileNoCase(folders.HtmlFolder, QStringLiteral("print.html"));
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(1024 * 1024));
}

// The name under which the printed mat is handed to the page.
const QString PagePictureName = QStringLiteral("kivotemp.png");

} // namespace

TPrintCommands::TPrintCommands(QWidget *window,
                               TKivoSession &session,
                               TGLView *view,
                               const TKivoGuard &guard,
                               const TKVStartupFolders &folders,
                               int namePromptMode,
                               const TKivoIcons &icons,
                               TPrintOptions options)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_view(view)
    , m_guard(guard)
    , m_folders(folders)
    , m_namePrompt(namePromptMode)
    , m_options(std::move(options))
{
    // Mode 0 prints the log-on name and never asks.
    if (m_namePrompt == 0)
        m_userName = CurrentUserName();

    printMatAction = MakeKivoAction(this, icons, "actPrintMat", tr("Mat"));
    printListActivityAction
        = MakeKivoAction(this, icons, "actPrintListActivity", tr("Command list + activity"));
    printListMatAction = MakeKivoAction(this, icons, "actPrintListMat", tr("Command list + mat"));
    printKivoAction = MakeKivoAction(this, icons, "actPrintKivo", tr("Kivo"));
    printerSetupAction = MakeKivoAction(this, icons, "actPrinterSetup", tr("Printer setup"));
    printListAction = MakeKivoAction(this, icons, "actPrintList", tr("Print command list and activity"),
                                     QString(), QStringLiteral("print"));
    printListAction->setEnabled(false);

    guard.onTriggered(printMatAction, [this](bool) { PrintMatPicture(); });
    guard.onTriggered(printListActivityAction, [this](bool) { PrintCommandPage(false); });
    guard.onTriggered(printListMatAction, [this](bool) { PrintCommandPage(true); });
    guard.onTriggered(printListAction, [this](bool) { PrintCommandPage(true); });
    guard.onTriggered(printKivoAction, [this](bool) { PrintViewSnapshot(); });
    guard.onTriggered(printerSetupAction, [this](bool) { PrinterSetupClick(); });
}

TPrintCommands::~TPrintCommands() = default;

QPrinter &TPrintCommands::printer()
{
    // Made at the first print: asking the system for its printers can take
    // a while, and start-up should not wait for it.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

TPrintSetup TPrintCommands::setup()
{
    TPrintSetup s;
    s.Printer = &printer();
    s.Paper = m_paper;
    if (m_paper.isValid())
        s.Printer->setPageSize(m_paper);
    s.Questions = &m_guard.questions();
    s.ChoosePrinter = m_options.ChoosePrinter;
    s.BandPrinted = m_options.BandPrinted;
    return s;
}

bool TPrintCommands::EnsureUserName()
{
    if (m_namePrompt == 0 || (m_namePrompt == 1 && !m_userName.isEmpty()))
        return true;
    TNameFrm dialog(m_window);
    dialog.CentreOnScreen();
    if (dialog.exec() != mrOk)
        return false;
    m_userName = dialog.UserName();
    return true;
}

QImage TPrintCommands::robotTop()
{
    if (m_robotTop.isNull()) {
        const QString path = ResolveFileNoCase(m_folders.HtmlImagesFolder, QStringLiteral("kivotop.png"));
        if (!path.isEmpty())
            m_robotTop = QImage(path).convertToFormat(QImage::Format_ARGB32);
    }
    return m_robotTop;
}

template<typename TPreview>
void TPrintCommands::previewAndPrint(const QImage &picture)
{
    TPreview preview(m_window, picture, setup());
    // Over the main window, 50 pixels in from each of its sides.
    preview.setGeometry(m_window->geometry().adjusted(50, 50, -50, -50));
    if (preview.exec() != mrOk)
        return;
    PrintBitmap(m_window, picture, m_userName, setup());
}

void TPrintCommands::PrintMatPicture()
{
    if (!EnsureUserName())
        return;
    const TKVMat *mat = m_session.currentMat();
    if (!mat)
        return;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage picture = MakePrintPicture(*mat, mat->PicturePath(m_folders), robotTop(), &error);
    QApplication::restoreOverrideCursor();
    if (picture.isNull()) {
        // A mat without its picture file prints nothing and says nothing; a
        // picture that is there but cannot be read is worth a word.
        if (!error.isEmpty())
            m_guard.questions().error(error);
        return;
    }
    previewAndPrint<TMatPPFrm>(picture);
}

void TPrintCommands::PrintViewSnapshot()
{
    if (!EnsureUserName() || !m_view)
        return;
    const QImage picture = m_view->renderToImage();
    if (picture.isNull())
        return;
    previewAndPrint<TBitmapPPFrm>(picture);
}

void TPrintCommands::PrintCommandPage(bool withPicture)
{
    if (!EnsureUserName())
        return;
    const TKVMat *mat = m_session.currentMat();
    if (!mat)
        return;
    auto document = std::make_unique<QTextDocument>();
    // Pages and pictures are found beside the page template.
    document->setBaseUrl(QUrl::fromLocalFile(m_folders.HtmlFolder));
    QImage picture;
    if (withPicture) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The page shows where the listed program takes the robot.
        const TRobotPath path = CurrentPath(*mat);
        picture = CommandPagePicture(
            MakePrintPicture(*mat, mat->PicturePath(m_folders), robotTop(), nullptr, &path));
        QApplication::restoreOverrideCursor();
    }
    // The mat goes to the page in memory: nothing is written where it could
    // take the place of a file of the user's.
    if (!picture.isNull())
        AddPagePicture(*document, PagePictureName, picture);
    const QString body = MatPrintHTML(*mat, PagePictureName, picture.isNull());
    document->setHtml(CommandPageHtml(printTemplate(m_folders), body, m_userName));
    document->setMetaInformation(QTextDocument::DocumentTitle, m_userName);
    printer().setDocName(m_userName);

    TCommandPPFrm preview(m_window, std::move(document), setup());
    preview.setGeometry(m_window->geometry().adjusted(50, 50, -50, -50));
    preview.exec();
}

void TPrintCommands::PrinterSetupClick()
{
    // The dialog opens with the paper chosen before in this run.
    QPrinter &p = printer();
    if (m_paper.isValid())
        p.setPageSize(m_paper);
    bool chosen = false;
    if (m_options.SetUpPrinter) {
        chosen = m_options.SetUpPrinter(p, m_window);
    } else {
        QPageSetupDialog dialog(&p, m_window);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (chosen)
        m_paper = p.pageLayout().pageSize();
}

void TPrintCommands::refreshMenu()
{
    const TKVMat *mat = m_session.currentMat();
    const bool hasMat = mat != nullptr;
    printMatAction->setEnabled(hasMat);
    printListMatAction->setEnabled(hasMat);
    printKivoAction->setEnabled(hasMat);
    printListActivityAction->setEnabled(hasMat && (mat->CurrentActivity() || mat->CommandCount() > 0));
}

void TPrintCommands::setCommandListEnabled(bool hasCommands)
{
    printListAction->setEnabled(hasCommands);
}
