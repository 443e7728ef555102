/*
 * Shows a text document as pages in a preview dialog and prints it on request. Screen and paper
 * share one painting routine: the preview widget emits paintRequested when it needs pages, and its
 * print() emits the same signal for the real job. The toolbar's actions work on that widget, while
 * m_setup supplies the printer, the messages and the choice of printer. The dialog ends with mrOk
 * only after the pages have been sent, and its close button ends it with mrCancel.
 */
#include "commandppfrm.h"

#include "kivoquestions.h"
#include "printpages.h"

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

TCommandPPFrm::TCommandPPFrm(QWidget *parent, std::unique_ptr<QTextDocument> document,
                             const TPrintSetup &setup, const QDate &date)
    : TKVDialog(parent)
    , m_document(std::move(document))
    , m_setup(setup)
    , m_date(date)
{
    setWindowTitle(tr("Print preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar = new QToolBar(this);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ToolBar);

    CloseBtn = ToolBar->addAction(tr("Close the print preview"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    PrintBtn = ToolBar->addAction(tr("Print.."));
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    ToolBar->addSeparator();
    PortraitBtn = ToolBar->addAction(tr("Portrait"));
    PortraitBtn->setObjectName(QStringLiteral("PortraitBtn"));
    LandscapeBtn = ToolBar->addAction(tr("Landscape"));
    LandscapeBtn->setObjectName(QStringLiteral("LandscapeBtn"));
    // An action group is exclusive by default, so checking one orientation unchecks the other.
    auto *orientation = new QActionGroup(this);
    for (QAction *a : {PortraitBtn, LandscapeBtn}) {
        a->setCheckable(true);
        orientation->addAction(a);
    }
    // The command page starts upright whatever was printed before.
    PortraitBtn->setChecked(true);
    // Set before the preview is built on this printer, so that its first layout agrees with the
    // checked button.
    if (m_setup.Printer)
        m_setup.Printer->setPageOrientation(QPageLayout::Portrait);
    ToolBar->addSeparator();
    ZoomInBtn = ToolBar->addAction(tr("Zoom in"));
    ZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    ZoomOutBtn = ToolBar->addAction(tr("Zoom out"));
    ZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));

    Preview = new QPrintPreviewWidget(m_setup.Printer, this);
    layout->addWidget(Preview, 1);
    // The painter opens the print job and, on leaving the lambda, ends it. If the job could not be
    // opened the painter is inactive and nothing is drawn.
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        QPainter painter(printer);
        if (painter.isActive())
            PrintCommandPages(painter, *printer, *m_document, m_date);
    });
    connect(CloseBtn, &QAction::triggered, this, [this]() { done(mrCancel); });
    connect(PrintBtn, &QAction::triggered, this, &TCommandPPFrm::PrintBtnClick);
    connect(PortraitBtn, &QAction::triggered, Preview, &QPrintPreviewWidget::setPortraitOrientation);
    connect(LandscapeBtn, &QAction::triggered, Preview, &QPrintPreviewWidget::setLandscapeOrientation);
    // The lambda drops the bool that triggered() carries. Connected directly, zoomIn() would take
    // it as its zoom factor, and false would become 0.
    connect(ZoomInBtn, &QAction::triggered, Preview, [this]() { Preview->zoomIn(); });
    connect(ZoomOutBtn, &QAction::triggered, Preview, [this]() { Preview->zoomOut(); });
    Preview->fitInView();
}

// Defined where QTextDocument is a complete type, which the unique_ptr needs to delete it.
TCommandPPFrm::~TCommandPPFrm() = default;

int TCommandPPFrm::PageCount() const
{
    return Preview->pageCount();
}

void TCommandPPFrm::PrintBtnClick()
{
    if (!m_setup.Printer)
        return;
    // A printer still busy with a job is refused, and the dialog stays open for another try.
    if (m_setup.Printer->printerState() == QPrinter::Active) {
        if (m_setup.Questions)
            m_setup.Questions->information(tr("Printer busy. Try again later."));
        return;
    }
    if (!m_setup.choosePrinter(this))
        return;
    // print() paints through the paintRequested handler before it returns, so the document is
    // still alive and done() comes after the last page.
    Preview->print();
    done(mrOk);
}
