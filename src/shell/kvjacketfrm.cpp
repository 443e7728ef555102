/*
 * Shows a dialog that previews the paper jacket and prints it. The scroll bar and the slider write
 * their values into one design held by the dialog. The preview reads that same design through a
 * pointer and printing passes it on, so screen and paper start from the same drawing, repeat and
 * offset. The print button first lets a chooser or the system's dialog set up the printer, then
 * draws the page, once for each copy the printer cannot make itself.
 */
#include "kvjacketfrm.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// An A4 page's proportions, 620 pixels high.
constexpr int PreviewHeight = 620;
constexpr int PreviewWidth = 438; // 620 / 1.414213, rounded

} // namespace

// Keeps the pointer, not a copy: the design must outlive this widget, and a change to it shows
// only after update().
TKVJacketPreview::TKVJacketPreview(const TJacketDesign *design, QWidget *parent)
    : QWidget(parent)
    , m_design(design)
{
    setFixedSize(PreviewWidth, PreviewHeight);
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage TKVJacketPreview::Render() const
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The same call as in paintEvent, with the same size and resolution; change both together or
    // the picture and the screen will differ.
    DrawJacketPreview(p, size(), logicalDpiX(), *m_design);
    return image;
}

void TKVJacketPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    DrawJacketPreview(p, size(), logicalDpiX(), *m_design);
}

TKVJacketFrm::TKVJacketFrm(QWidget *parent, const QImage &drawing)
    : TKVDialog(parent)
{
    m_design.Drawing = drawing.convertToFormat(QImage::Format_ARGB32);
    m_design.Repeat = JacketRepeatDefault;
    m_design.YOffset = 0;
    setWindowTitle(tr("Print a shell for Kivo"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(12, 12, 12, 0);
    body->setSpacing(4);
    outer->addLayout(body);

    pic = new TKVJacketPreview(&m_design, this);
    body->addWidget(pic, 0, Qt::AlignTop);

    // The pattern moves down as the bar's handle does.
    YOffsetHsb = new QScrollBar(Qt::Vertical, this);
    YOffsetHsb->setRange(JacketOffsetMin, JacketOffsetMax);
    YOffsetHsb->setSingleStep(1);
    YOffsetHsb->setPageStep(16);
    YOffsetHsb->setValue(0);
    YOffsetHsb->setFixedHeight(PreviewHeight);
    YOffsetHsb->setFocusPolicy(Qt::StrongFocus);
    YOffsetHsb->setToolTip(tr("Move the pattern up or down"));
    body->addWidget(YOffsetHsb, 0, Qt::AlignTop);
    body->addSpacing(12);

    auto *side = new QVBoxLayout;
    auto *group = new QGroupBox(tr("Pattern repeat"), this);
    auto *groupLayout = new QVBoxLayout(group);
    RepeatTB = new QSlider(Qt::Horizontal, group);
    RepeatTB->setRange(JacketRepeatMin, JacketRepeatMax);
    RepeatTB->setPageStep(1);
    RepeatTB->setTickPosition(QSlider::TicksBelow);
    RepeatTB->setTickInterval(1);
    RepeatTB->setValue(m_design.Repeat);
    RepeatTB->setMinimumWidth(150);
    groupLayout->addWidget(RepeatTB);
    side->addWidget(group);
    side->addStretch(1);
    body->addLayout(side, 1);

    QHBoxLayout *buttons = AddButtonStrip(outer);
    buttons->addStretch(1);
    btnPrint = MakeButton(tr("Print.."), this);
    btnCancel = MakeButton(tr("Close"), this);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnCancel);

    // The value goes into the design before the repaint is asked for, because the preview reads it
    // from there.
    connect(RepeatTB, &QSlider::valueChanged, this, [this](int v) {
        m_design.Repeat = v;
        pic->update();
    });
    connect(YOffsetHsb, &QScrollBar::valueChanged, this, [this](int v) {
        m_design.YOffset = v;
        pic->update();
    });
    connect(btnPrint, &QPushButton::clicked, this, &TKVJacketFrm::btnPrintClick);
    connect(btnCancel, &QPushButton::clicked, this, &TKVJacketFrm::reject);

    // Comes last, since the size hint is worked out from the widgets and layouts added above.
    setFixedSize(sizeHint());
}

void TKVJacketFrm::SetRepeat(int repeat)
{
    // A value outside the range ends at the nearest limit. The slider signals only a real change,
    // so the next line copies the value back in either case and keeps design and slider equal.
    RepeatTB->setValue(std::clamp(repeat, JacketRepeatMin, JacketRepeatMax));
    m_design.Repeat = RepeatTB->value();
}

void TKVJacketFrm::SetYOffset(int offset)
{
    YOffsetHsb->setValue(std::clamp(offset, JacketOffsetMin, JacketOffsetMax));
    m_design.YOffset = YOffsetHsb->value();
}

void TKVJacketFrm::SetPrintChooser(std::function<bool(QPrinter &)> chooser)
{
    m_chooser = std::move(chooser);
}

void TKVJacketFrm::btnPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    // The job's name in the printer's queue.
    printer.setDocName(tr("Kivo jacket"));
    bool chosen = false;
    if (m_chooser) {
        // The chooser gets the printer by reference, so what it sets, such as an output file,
        // holds for the job.
        chosen = m_chooser(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = PrintJacket(printer, m_design);
    // Restored before the warning opens, or the message box would appear under the wait cursor.
    // Each override needs exactly one restore.
    QGuiApplication::restoreOverrideCursor();
    if (!printed)
        QMessageBox::warning(this, windowTitle(), tr("The jacket could not be printed on %1.").arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName()));
}

bool TKVJacketFrm::PrintJacket(QPrinter &printer, const TJacketDesign &design)
{
    // Set again because the chooser or the dialog may have turned the page, and because this
    // static method can be called without btnPrintClick.
    printer.setPageOrientation(QPageLayout::Portrait);
    // A printer that makes its own copies is given one page; otherwise each
    // copy is a page of its own.
    const int pages = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // An inch is 25.4 mm, so a printer at 600 dots per inch gives about 23.6 dots per millimetre.
    const double dotsPerMM = printer.resolution() / 25.4;
    const QSizeF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    for (int page = 0; page < pages; ++page) {
        // The painter's begin already opened the first page, so a new one is needed only between
        // copies: three copies make two newPage calls.
        if (page > 0)
            printer.newPage();
        DrawJacketPage(painter, dotsPerMM, printable, design);
    }
    return painter.end();
}
