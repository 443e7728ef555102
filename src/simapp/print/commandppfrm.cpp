/*
 * Builds a preview window around a QPrintPreviewWidget, which asks for its pages through
 * paintRequested. The same handler draws them for the screen and for paper, so both come from
 * PrintCommandPages. The toolbar's actions either drive the preview or end the dialog through
 * done().
 */
#include "commandppfrm.h"

#include "printpages.h"

#include <QAction>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

TCommandPPFrm::TCommandPPFrm(QWidget *parent, std::unique_ptr<QTextDocument> document,
                             const TPrintSetup &setup, const QDate &date)
    : TKVDialog(parent)
    , TPreviewToolBar(this)
    , m_document(std::move(document))
    , m_setup(setup)
    , m_date(date)
{
    setWindowTitle(tr("Print preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);

    // The command page starts upright whatever was printed before.
    PortraitBtn->setChecked(true);
    if (m_setup.Printer)
        m_setup.Printer->setPageOrientation(QPageLayout::Portrait);
    ToolBar->addSeparator();
    ZoomInBtn = ToolBar->addAction(tr("Zoom in"));
    ZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    ZoomOutBtn = ToolBar->addAction(tr("Zoom out"));
    ZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));

    Preview = new QPrintPreviewWidget(m_setup.Printer, this);
    layout->addWidget(Preview, 1);
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        QPainter painter(printer);
        // The painter is inactive when it could not start on the printer; then nothing is drawn.
        if (painter.isActive())
            PrintCommandPages(painter, *printer, *m_document, m_date,
                              m_document->metaInformation(QTextDocument::DocumentTitle));
    });
    connect(CloseBtn, &QAction::triggered, this, [this]() { done(mrCancel); });
    connect(PrintBtn, &QAction::triggered, this, &TCommandPPFrm::PrintBtnClick);
    // These slots turn the printer's page and lay the preview out again, which emits
    // paintRequested once more.
    connect(PortraitBtn, &QAction::triggered, Preview, &QPrintPreviewWidget::setPortraitOrientation);
    connect(LandscapeBtn, &QAction::triggered, Preview, &QPrintPreviewWidget::setLandscapeOrientation);
    // zoomIn and zoomOut take a factor; connected directly, triggered(bool) would pass its flag as
    // that factor.
    connect(ZoomInBtn, &QAction::triggered, Preview, [this]() { Preview->zoomIn(); });
    connect(ZoomOutBtn, &QAction::triggered, Preview, [this]() { Preview->zoomOut(); });
    Preview->fitInView();
}

// Defined here because deleting the document needs the complete QTextDocument, which the header
// only declares.
TCommandPPFrm::~TCommandPPFrm() = default;

int TCommandPPFrm::PageCount() const
{
    return Preview->pageCount();
}

void TCommandPPFrm::PrintBtnClick()
{
    // The busy test comes first, so a busy printer opens no dialog; after either refusal the
    // preview stays open.
    if (!m_setup.printerFree(tr("Printer busy. Try again later.")) || !m_setup.choosePrinter(this))
        return;
    Preview->print();
    done(mrOk);
}
