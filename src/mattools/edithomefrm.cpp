/*
 * Lets the user set the home square by clicking on the mat's picture and the heading with two
 * buttons. Edits go to m_work, a private copy of the activity's or the mat's values, and reach the
 * original only through ApplyBtnClick, so Cancel changes nothing. Each edit ends in RedrawOverlay,
 * which paints over a new copy of m_base and hands the result to THomePicture. Clicks come back
 * from there to PicMouseDown, which looks up the square in m_cells, laid out once by the
 * constructor.
 */
#include "edithomefrm.h"

#include "activity.h"
#include "boundedpicture.h"
#include "homesquarelayout.h"
#include "kvglobal.h"
#include "kvmat.h"
#include "kvutils.h"
#include "lanczos.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

THomePicture::THomePicture(TEditHomeFrm *frm, QWidget *parent)
    : QWidget(parent)
    , m_frm(frm)
{}

void THomePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, Image);
}

void THomePicture::mousePressEvent(QMouseEvent *e)
{
    // The position is in the widget's own pixels; the picture is drawn at 0,0, so it matches the
    // coordinates m_cells was laid out in.
    m_frm->PicMouseDown(e->position().toPoint());
}

THomeRuler::THomeRuler(Qt::Orientation orientation, int count, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_count(count)
{}

void THomeRuler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (m_count <= 0)
        return;
    QFont f(QStringLiteral("arial"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(palette().color(QPalette::ButtonText));
    const QFontMetrics fm(f);
    for (int c = 0; c < m_count; ++c) {
        QString text;
        QPoint centre;
        if (m_orientation == Qt::Horizontal) {
            const double cw = double(width()) / m_count;
            text = QChar(char16_t(65 + c));
            // The middle of column c: at 440 pixels and 5 columns each is 88 wide, so column 2,
            // lettered C, is centred at 44 + 176 = 220.
            centre = QPoint(roundHalfEven(cw * 0.5 + cw * c), height() / 2);
        } else {
            const double ch = double(height()) / m_count;
            text = QString::number(c + 1);
            // Rows count upwards from the bottom edge: at 440 pixels and 4 rows, row 1 is centred
            // at 440 - 55 = 385.
            centre = QPoint(width() / 2, height() - roundHalfEven(ch * 0.5 + ch * c));
        }
        const QRect box(centre.x() - 20, centre.y() - 10, 40, 20);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

namespace {

QImage shippedRobotPicture(const TKVStartupFolders &folders)
{
    const QString path = ResolveFileNoCase(folders.HtmlImagesFolder, QStringLiteral("kivotop.png"));
    QImage robot(path);
    // A picture that cannot be loaded gives a null image, which is passed on as the robot picture.
    return robot.isNull() ? QImage() : robot.convertToFormat(QImage::Format_ARGB32);
}

QPushButton *makeButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // Push buttons in a dialog are auto-default otherwise, and Enter could then press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the whole dialog for one mat and one grid. The mat must not be null and must outlive the
// dialog, since redrawing and OK go back to it.
TEditHomeFrm::TEditHomeFrm(QWidget *owner,
                           const TKVStartupFolders &folders,
                           int activityIndex,
                           TKVMat *mat,
                           TEditHomeOptions options)
    : QDialog(owner, Qt::Tool)
    , m_mat(mat)
    , m_work(std::make_unique<TActivity>())
{
    const bool editor = options.EditorCopy;
    m_robot = options.RobotPicture.isNull()
                  ? shippedRobotPicture(folders)
                  : options.RobotPicture.convertToFormat(QImage::Format_ARGB32);

    // A negative index means the mat's own home is edited. m_target is then null, which later
    // tells ApplyBtnClick where to write.
    m_target = activityIndex >= 0 ? mat->GetActivity(activityIndex) : nullptr;
    if (m_target) {
        m_work->Assign(*m_target);
    } else {
        m_work->HomePos = mat->HomePos;
        m_work->HomeHeading = mat->HomeHeading;
        m_work->Cols = mat->Cols;
        m_work->Rows = mat->Rows;
    }
    // The squares shown are the mat's, also when an activity is being edited.
    const int cols = mat->Cols;
    const int rows = mat->Rows;

    if (!editor) {
        setWindowTitle(tr("Click on the picture to set the home square"));
    }

    auto *layout = new QHBoxLayout(this);
    Panel = new QWidget(this);
    Panel->setAutoFillBackground(true);
    QPalette pal = Panel->palette();
    pal.setColor(QPalette::Window, editor ? pal.color(QPalette::Button) : QColor(Qt::white));
    Panel->setPalette(pal);
    Panel->setFixedSize(editor ? QSize(504, 491) : QSize(497, 491));
    layout->addWidget(Panel);

    // The picture, fitted to 440 pixels and cut to whole squares.
    QImage picture = ReadBoundedPictureFile(mat->PicturePath(folders), TPictureKind::MatPicture);
    if (picture.isNull()) {
        // A picture gone since the caller looked still leaves the squares to click.
        picture = QImage(HomePictureFit, HomePictureFit, QImage::Format_ARGB32);
        picture.fill(Qt::lightGray);
    }
    const QRect picRect = HomePictureRect(picture.size(), cols, rows, Panel->size());
    Pic = new THomePicture(this, Panel);
    Pic->setGeometry(picRect);
    Pic->setCursor(Qt::PointingHandCursor);
    Pic->setToolTip(editor ? tr("Left click on the picture to select or de-select a square. "
                                "Right click to add a marker. Control + Left click to set "
                                "home square")
                           : tr("Click on the picture to set the home square"));
    YPic = new THomeRuler(Qt::Vertical, rows, Panel);
    // The rulers share the picture's edges, rows on its left and columns below it, so their marks
    // line up with the squares.
    YPic->setGeometry(picRect.left() - 20, picRect.top(), 20, picRect.height());
    XPic = new THomeRuler(Qt::Horizontal, cols, Panel);
    XPic->setGeometry(picRect.left(), picRect.top() + picRect.height(), picRect.width(), 20);

    // With an empty rectangle m_base stays null, and RedrawOverlay then paints no overlay.
    if (!picRect.isEmpty()) {
        // The proportions are kept, so the picture may not fill the rectangle: 1000 x 500 in 440 x
        // 200 becomes 400 x 200, and the 40 pixels on the right keep the window colour.
        const QSize fitted = picture.size().scaled(picRect.size(), Qt::KeepAspectRatio);
        m_base = QImage(picRect.size(), QImage::Format_ARGB32);
        m_base.fill(pal.color(QPalette::Window));
        QPainter p(&m_base);
        // A very narrow picture can scale down to zero pixels on one side, so each side is held to
        // at least 1.
        p.drawImage(0,
                    0,
                    LanczosResize(picture, std::max(1, fitted.width()), std::max(1, fitted.height())));
    }
    m_cells = HomeSquareCells(picRect.size(), cols, rows, m_work.get());

    auto *side = new QVBoxLayout;
    RotateCW = makeButton(tr("Rotate right"), this);
    RotateCW->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    RotateACW = makeButton(tr("Rotate left"), this);
    RotateACW->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ApplyBtn = makeButton(tr("OK"), this);
    CancelBtn = makeButton(tr("Cancel"), this);
    for (QPushButton *b : {RotateCW, RotateACW, ApplyBtn, CancelBtn}) {
        if (!editor)
            b->setMinimumHeight(40);
        side->addWidget(b);
    }
    RotateCW->setToolTip(tr("Rotate clockwise"));
    RotateACW->setToolTip(tr("Rotate anti-clockwise"));
    side->addStretch(1);
    layout->addLayout(side);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(RotateCW, &QPushButton::clicked, this, &TEditHomeFrm::RotateCWClick);
    connect(RotateACW, &QPushButton::clicked, this, &TEditHomeFrm::RotateACWClick);
    connect(ApplyBtn, &QPushButton::clicked, this, &TEditHomeFrm::ApplyBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    RedrawOverlay();
}

TEditHomeFrm::~TEditHomeFrm() = default;

QRect TEditHomeFrm::PictureRect() const
{
    return Pic->geometry();
}

QImage TEditHomeFrm::RenderedPicture() const
{
    return m_shown;
}

void TEditHomeFrm::RedrawOverlay()
{
    // Starting from m_base each time removes the former home mark and robot; painting on m_shown
    // leaves m_base as it was.
    m_shown = m_base;
    if (!m_shown.isNull()) {
        const TSquarePos home = m_work->HomeSquare();
        int cell = -1;
        // Cells are numbered row by row from 0: with 5 columns, row 2 and column 3 give 2 * 5 + 3
        // = 13. A home outside the mat's grid keeps -1, so no wrong square is picked.
        if (home.Col >= 0 && home.Col < m_mat->Cols && home.Row >= 0 && home.Row < m_mat->Rows)
            cell = home.Row * m_mat->Cols + home.Col;
        PaintHomeOverlay(m_shown, m_cells, cell, m_robot, m_work->GetHeading());
    }
    Pic->Image = m_shown;
    Pic->update();
}

void TEditHomeFrm::PicMouseDown(const QPoint &pos)
{
    const int cell = HomeCellAt(m_cells, pos);
    // A click that hits no square leaves the home where it was.
    if (cell < 0)
        return;
    m_work->SetHomeSquare(cell);
    RedrawOverlay();
}

void TEditHomeFrm::RotateCWClick()
{
    m_work->SetHeading(RotateHeadingClockwise(m_work->GetHeading()));
    RedrawOverlay();
}

void TEditHomeFrm::RotateACWClick()
{
    m_work->SetHeading(RotateHeadingAnticlockwise(m_work->GetHeading()));
    RedrawOverlay();
}

void TEditHomeFrm::ApplyBtnClick()
{
    // An activity takes over the whole working copy, while the mat receives just the home position
    // and heading.
    if (m_target) {
        m_target->Assign(*m_work);
    } else {
        m_mat->HomePos = m_work->HomePos;
        m_mat->HomeHeading = m_work->HomeHeading;
    }
    accept();
}
