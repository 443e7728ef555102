/*
 * Runs a three-page wizard that collects a mat name, a picture and a grid of squares, then cuts
 * the picture down to what lies under the grid. Next and Back move through the pages, and
 * UpdateButtons has to run after each change of page, name or picture. The canvas on the last page
 * only draws and passes the mouse on: picture, scaled copy and grid position live in the dialog.
 * FitGrid recomputes the last two from the view's height, the square counts and the picture, while
 * dragging shifts the grid between fits.
 */
#include "newmatfrm.h"

#include "picturefiledialog.h"

#include "boundedpicture.h"
#include "lanczos.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

// The grid page's drawing surface: checkerboard, the picture at the fitted
// scale from the top-left corner, and the grid on top. Mouse events go to the
// wizard, which owns the grid.
class TNewMatCanvas : public QWidget
{
public:
    explicit TNewMatCanvas(TNewMatFrm *frm)
        : QWidget(nullptr)
        , m_frm(frm)
    {
        setCursor(Qt::SizeAllCursor);
        // With this attribute Qt no longer clears the background, so paintEvent has to cover the
        // whole widget itself; the checkerboard over rect() does that.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        PaintCheckerboard(p, rect());
        if (!m_frm->m_shown.isNull())
            p.drawImage(0, 0, m_frm->m_shown);
        if (!m_frm->m_overlay)
            return;
        p.setPen(QPen(QColor(63, 63, 63), 1));
        for (const QLine &line : NewMatGridLines(m_frm->m_fit, QPointF(0, 0)))
            p.drawLine(line);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // The position is relative to the canvas, not to its visible part, so it stays a picture
        // coordinate when the view is scrolled.
        m_frm->ImgViewMouseDown(e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        m_frm->ImgViewMouseMove(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_frm->ImgViewMouseUp(); }

private:
    TNewMatFrm *m_frm;
};

namespace {

// The picture view: its height decides the grid's scale, so the grid is
// fitted again once the page has its real size.
class TNewMatScrollArea : public QScrollArea
{
public:
    // Empty until the wizard's constructor sets it, and Qt may resize the view earlier, hence the
    // test before the call.
    std::function<void()> Resized;

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QScrollArea::resizeEvent(e);
        if (Resized)
            Resized();
    }
};

QPushButton *makeButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // Enter belongs to the name field ("Next"), never to a default button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

constexpr int PreviewSize = 250;

} // namespace

QString ChooseMatPictureFile(QWidget *parent)
{
    return ChooseOwnPictureFile(
        parent,
        TNewMatFrm::tr("Choose a picture"),
        TNewMatFrm::tr("All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;"
                       "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)"));
}

TNewMatFrm::TNewMatFrm(QWidget *owner, TNewMatOptions options)
    : QDialog(owner)
    , m_options(std::move(options))
{
    const bool editor = m_options.EditorCopy;
    QFont font(editor ? QStringLiteral("Tahoma") : QStringLiteral("Comic Sans MS"));
    font.setPixelSize(editor ? 13 : 16);
    setFont(font);
    // Under the application's style sheet a font set on the wizard does not
    // reach the widgets of its pages (their fonts are worked out from the
    // style sheet when they are polished): the wizard's own style sheet
    // gives every widget in it the font.
    setStyleSheet(QStringLiteral("QWidget { font-family: \"%1\"; font-size: %2px; }")
                      .arg(font.family())
                      .arg(font.pixelSize()));
    setFixedSize(516, 501);
    if (editor)
        setWindowTitle(tr("Create a new mat"));

    auto *outer = new QVBoxLayout(this);
    // The order of the addWidget calls below fixes the page numbers 0, 1 and 2 that UpdateButtons,
    // FwdBtnClick and SoundBtnClick test for.
    PageCtrl = new QStackedWidget(this);
    outer->addWidget(PageCtrl, 1);

    // Page 0: the name.
    auto *namePage = new QWidget;
    auto *nameLayout = new QVBoxLayout(namePage);
    auto *nameLabel = new QLabel(tr("1. Enter a name for the new mat"), namePage);
    nameLayout->addWidget(nameLabel);
    NameEdit = new QLineEdit(namePage);
    // Each field is called by its label, so a screen reader names it.
    nameLabel->setBuddy(NameEdit);
    // Letters, digits, space and hyphen only: the name becomes a list entry
    // and must read well there.
    NameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 \\-]*")),
                                        NameEdit));
    nameLayout->addWidget(NameEdit);
    if (editor) {
        auto *note = new QLabel(
            tr("This name will appear in the list of additional mats in the main program."),
            namePage);
        note->setWordWrap(true);
        nameLayout->addWidget(note);
    }
    nameLayout->addStretch(1);
    PageCtrl->addWidget(namePage);

    // Page 1: the picture.
    auto *picPage = new QWidget;
    auto *picLayout = new QVBoxLayout(picPage);
    picLayout->addWidget(new QLabel(tr("2. Choose a picture for the new mat."), picPage));
    Pic = new QLabel(picPage);
    Pic->setFixedSize(PreviewSize, PreviewSize);
    Pic->setAlignment(Qt::AlignCenter);
    picLayout->addWidget(Pic, 0, Qt::AlignHCenter);
    PicBtn = makeButton(tr("Choose a picture"), picPage);
    picLayout->addWidget(PicBtn, 0, Qt::AlignHCenter);
    picLayout->addStretch(1);
    PageCtrl->addWidget(picPage);

    // Page 2: the grid.
    auto *gridPage = new QWidget;
    auto *gridLayout = new QVBoxLayout(gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto *sizes = new QHBoxLayout;
    auto *xLabel = new QLabel(tr("X squares"), gridPage);
    sizes->addWidget(xLabel);
    XSizeSE = new QSpinBox(gridPage);
    xLabel->setBuddy(XSizeSE);
    XSizeSE->setRange(2, 10);
    XSizeSE->setValue(XSquares);
    sizes->addWidget(XSizeSE);
    auto *yLabel = new QLabel(tr("Y squares"), gridPage);
    sizes->addWidget(yLabel);
    YSizeSE = new QSpinBox(gridPage);
    yLabel->setBuddy(YSizeSE);
    YSizeSE->setRange(2, 10);
    YSizeSE->setValue(YSquares);
    sizes->addWidget(YSizeSE);
    sizes->addStretch(1);
    gridLayout->addLayout(sizes);
    auto *view = new TNewMatScrollArea;
    ImgView = view;
    m_canvas = new TNewMatCanvas(this);
    // The scroll area takes ownership here, which is why the canvas is created without a parent
    // widget.
    ImgView->setWidget(m_canvas);
    // The canvas grows to fill a larger view, while the minimum size set by FitGrid makes the view
    // scroll when the picture is larger.
    ImgView->setWidgetResizable(true);
    if (editor)
        m_canvas->setToolTip(tr("Click and drag to move the grid"));
    gridLayout->addWidget(ImgView, 1);
    PageCtrl->addWidget(gridPage);

    // Bottom toolbar.
    auto *buttons = new QHBoxLayout;
    FwdBtn = makeButton(tr("Next"), this);
    BackBtn = makeButton(tr("Back"), this);
    OKBtn = makeButton(tr("Apply"), this);
    CancelBtn = makeButton(tr("Cancel"), this);
    buttons->addWidget(BackBtn);
    buttons->addWidget(FwdBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    if (!editor) {
        SoundBtn = makeButton(QString(), this);
        SoundBtn->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
        SoundBtn->setIconSize(QSize(24, 24));
        // A picture alone says nothing to a screen reader or in a hint.
        SoundBtn->setAccessibleName(tr("Play audio instructions"));
        SoundBtn->setToolTip(SoundBtn->accessibleName());
        buttons->addWidget(SoundBtn);
        connect(SoundBtn, &QPushButton::clicked, this, &TNewMatFrm::SoundBtnClick);
    }
    outer->addLayout(buttons);

    connect(FwdBtn, &QPushButton::clicked, this, &TNewMatFrm::FwdBtnClick);
    connect(BackBtn, &QPushButton::clicked, this, &TNewMatFrm::BackBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(PicBtn, &QPushButton::clicked, this, &TNewMatFrm::PicBtnClick);
    connect(NameEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        MatName = text;
        UpdateButtons();
    });
    connect(NameEdit, &QLineEdit::returnPressed, this, &TNewMatFrm::FwdBtnClick);
    // Connected only now: SizeSEChange reads both boxes and refits the canvas, so a signal from
    // the setValue calls above would have met null pointers.
    connect(XSizeSE, &QSpinBox::valueChanged, this, &TNewMatFrm::SizeSEChange);
    connect(YSizeSE, &QSpinBox::valueChanged, this, &TNewMatFrm::SizeSEChange);
    // Only a new height calls for a fit. Refitting on each resize event, such as one caused by a
    // scroll bar appearing, would throw away the position the user has dragged the grid to.
    view->Resized = [this] {
        if (ImgView->height() != m_fittedHeight)
            FitGrid();
    };

    PageCtrl->setCurrentIndex(0);
    FitGrid();
    UpdateButtons();
    NameEdit->setFocus();
}

TNewMatFrm::~TNewMatFrm() = default;

int TNewMatFrm::PageIndex() const
{
    return PageCtrl->currentIndex();
}

// Next needs a name on page 0 and a picture on page 1, and is off on page 2. A name already in use
// does not disable it; that is found only on the click.
void TNewMatFrm::UpdateButtons()
{
    const int page = PageIndex();
    FwdBtn->setEnabled((page == 0 && !MatName.isEmpty())
                       || (page == 1 && !PictureFileName.isEmpty()));
    BackBtn->setEnabled(page > 0);
    OKBtn->setEnabled(page == 2);
}

void TNewMatFrm::ShowMessage(const QString &text)
{
    if (m_options.ShowMessage)
        m_options.ShowMessage(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

// Compares whole names without regard to case by lowering both in the default locale, so "Farm
// Mat" clashes with "farm mat".
bool TNewMatFrm::NameTaken(const QString &name) const
{
    const QLocale locale;
    const QString wanted = locale.toLower(name);
    for (const QString &other : m_options.ExistingNames) {
        if (locale.toLower(other) == wanted)
            return true;
    }
    return false;
}

void TNewMatFrm::FwdBtnClick()
{
    const int page = PageIndex();
    if (page == 0) {
        // Enter in the name field comes straight here, past the disabled Next button, and the
        // validator accepts empty text, so the test is repeated.
        if (MatName.isEmpty())
            return;
        if (m_options.EditorCopy && NameTaken(MatName)) {
            ShowMessage(tr("There is already a mat called ") + MatName + QLatin1Char('\n')
                        + tr("Please choose another name"));
            return;
        }
    } else if (page == 1 && PictureFileName.isEmpty()) {
        return;
    }
    if (page < 2)
        PageCtrl->setCurrentIndex(page + 1);
    UpdateButtons();
}

void TNewMatFrm::BackBtnClick()
{
    if (PageIndex() > 0)
        PageCtrl->setCurrentIndex(PageIndex() - 1);
    UpdateButtons();
}

void TNewMatFrm::PicBtnClick()
{
    const QString path = m_options.ChoosePicture ? m_options.ChoosePicture() : ChooseMatPictureFile(this);
    if (!path.isEmpty())
        LoadPicture(path);
}

// Reads into a local image first, so a failed read returns before the picture, its name or the
// grid has changed.
bool TNewMatFrm::LoadPicture(const QString &path)
{
    // Photos from phones carry their orientation separately; the reader
    // honours it so the classroom floor is not on its side.
    QString error;
    QImage image = ReadBoundedPictureFile(path, TPictureKind::MatPicture, &error);
    if (image.isNull()) {
        ShowMessage(error);
        return false;
    }
    m_picture = image.convertToFormat(QImage::Format_ARGB32);
    // FitGrid rescales only when the shown size differs. Without this reset, replacing one 800 x
    // 600 picture by another of that size would leave the old one in the view.
    m_shown = QImage();
    PictureFileName = m_options.EditorCopy ? QFileInfo(path).fileName() : path;
    Pic->setPixmap(QPixmap::fromImage(PreviewPicture(m_picture, Pic->size())));
    FitGrid();
    UpdateButtons();
    return true;
}

void TNewMatFrm::SoundBtnClick()
{
    // Indexed by page number, so a new page needs an entry here and a wider bound below.
    static const char *const files[] = {"add-mat-1.mp3", "add-mat-2.mp3", "add-mat-3.mp3"};
    const int page = PageIndex();
    if (page >= 0 && page < 3 && m_options.PlaySound)
        m_options.PlaySound(QString::fromLatin1(files[page]));
}

void TNewMatFrm::SizeSEChange()
{
    XSquares = XSizeSE->value();
    YSquares = YSizeSE->value();
    FitGrid();
}

void TNewMatFrm::FitGrid()
{
    // Recorded first, so that a resize set off by the new canvas size below finds the height
    // already handled.
    m_fittedHeight = ImgView->height();
    m_fit = FitNewMatGrid(m_fittedHeight, XSquares, YSquares, m_picture.size());
    const QSize shown = m_fit.displayedPictureSize(m_picture.size());
    if (shown.isEmpty()) {
        m_shown = QImage();
    } else if (m_shown.size() != shown) {
        // Runs only when the size has changed, sparing a costly resample when a new square count
        // keeps the scale. At full size the picture itself is used, unfiltered.
        m_shown = shown == m_picture.size()
                      ? m_picture
                      : LanczosResize(m_picture, shown.width(), shown.height());
    }
    m_canvas->setMinimumSize(shown.isValid() ? shown : QSize(0, 0));
    m_canvas->update();
}

void TNewMatFrm::ImgViewMouseDown(const QPoint &pos)
{
    m_dragging = true;
    m_lastMouse = pos;
}

void TNewMatFrm::ImgViewMouseMove(const QPoint &pos)
{
    if (m_dragging) {
        // Moves by the step since the last event: from (100, 80) to (110, 75) the grid gets +10
        // and -5. m_lastMouse then becomes (110, 75), so the next event adds only its own step.
        DragNewMatGrid(m_fit, pos.x() - m_lastMouse.x(), pos.y() - m_lastMouse.y());
        m_canvas->update();
    }
    m_lastMouse = pos;
}

void TNewMatFrm::ImgViewMouseUp()
{
    m_dragging = false;
}

QImage TNewMatFrm::MakeMatPicture()
{
    // Nothing here turns the flag on again, so the grid stays hidden. The repaint draws at once,
    // where update would wait until the event loop runs, after the picture has been made.
    m_overlay = false;
    m_canvas->repaint();
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    return ::MakeMatPicture(m_picture, m_fit);
}
