/*
 * Builds the activity dialog that its subclasses share, and turns presses, menu choices and list
 * moves into edits of a working activity. The target squares live in m_targets, and the home
 * square, heading, sum and sound in m_work; the instructions, axes and kind are held by the
 * widgets themselves. Handlers change that state first, then have RedrawSquares and ShowTargetList
 * rebuild the picture and the list from it. The constructor's order counts: toolbar, then picture,
 * then side panel. LoadFrom fills the dialog from a stored activity, and WriteInto copies the
 * result into the activity the subclass passes.
 */
#include "activityfrm.h"
#include "editordocument.h"

#include "activitypages.h"

#include "kvlistenbutton.h"

#include "activity.h"
#include "activityicons.h"
#include "edithomefrm.h"
#include "homesquarelayout.h"
#include "kivocontent.h"
#include "kvhelpwindow.h"
#include "kvmat.h"
#include "kvsoundplayer.h"
#include "kvutils.h"
#include "lanczos.h"
#include "squarepropsfrm.h"
#include "squaremarks.h"
#include "numberinputfrm.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBrowser>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Mat pictures are a few megapixels at most; anything larger is refused
// before it is decoded.
constexpr int PictureAllocationLimitMB = 256;

// A file that cannot be loaded gives a null image, not an error, and RedrawSquares hands that on
// to the overlay painter. Otherwise the format is the one the mat's picture also gets.
QImage shippedRobotPicture(const TKVStartupFolders &folders)
{
    const QString path = FindFileNoCase(folders.HtmlImagesFolder, QStringLiteral("kivotop.png"));
    QImage robot(path);
    return robot.isNull() ? QImage() : robot.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TActivityPicture::TActivityPicture(TActivityFrm *frm, QWidget *parent)
    : QWidget(parent)
    , m_frm(frm)
{
    // Without tracking, Qt sends move events only while a button is held, and the hand would not
    // appear on hovering.
    setMouseTracking(true);
}

void TActivityPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Drawn unscaled from the corner: BuildPicture gives the widget the size of the image, so a
    // press position is also a position in the picture and needs no conversion.
    p.drawImage(0, 0, Image);
}

void TActivityPicture::mousePressEvent(QMouseEvent *e)
{
    m_frm->PicMouseDown(e->position().toPoint(), e->button(), e->modifiers());
}

void TActivityPicture::mouseMoveEvent(QMouseEvent *e)
{
    const bool overCell = m_frm->Targets().CellAt(e->position().toPoint()) >= 0;
    setCursor(overCell ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Takes over `work`, but only keeps the pointer to `mat`, which must outlive the dialog. Both are
// dereferenced here, so neither may be null.
TActivityFrm::TActivityFrm(QWidget *owner,
                           const TKVStartupFolders &folders,
                           TKVMat *mat,
                           TKVSoundPlayer *player,
                           std::unique_ptr<TActivity> work,
                           const QImage &robotPicture)
    : TKVDialog(owner, Qt::Tool)
    , m_mat(mat)
    , m_work(std::move(work))
    , m_folders(folders)
    , m_player(player)
    , m_targets(mat->Cols, mat->Rows)
{
    // The dialog's own player is its child and is deleted with it; a player handed in is used
    // without taking ownership. Either way m_player is set from here on, which PlaySoundClick
    // relies on.
    if (!m_player)
        m_player = m_ownPlayer = new TKVSoundPlayer(this);
    // The squares of the picture are the mat's: the home square is worked
    // out on the same grid.
    m_work->Cols = mat->Cols;
    m_work->Rows = mat->Rows;

    resize(884, 529);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Must come before BuildSidePanel, whose first preview reads AxesChk.
    BuildToolBar();
    layout->addWidget(ToolBar);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 6, 6);
    body->setSpacing(4);
    layout->addLayout(body, 1);
    Panel = new QWidget(this);
    // BuildPicture fits the picture to this width and the minimum height, because the layout has
    // not yet given the panel its real size.
    Panel->setFixedWidth(504);
    Panel->setMinimumHeight(480);
    Panel->setAutoFillBackground(true);
    body->addWidget(Panel);
    BuildPicture(robotPicture);

    auto *side = new QWidget(this);
    body->addWidget(side, 1);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 6, 0, 0);
    BuildSidePanel();
    // Connected only now because the slot uses AxesWarning and Memo, which BuildSidePanel makes.
    connect(AxesChk, &QCheckBox::toggled, this, &TActivityFrm::ShowAxesWarning);
    sideLayout->addWidget(Splitter);

    // Brings buttons and picture in line with the still empty targets, for a dialog that is never
    // given a stored activity.
    UpdateListButtons();
    RedrawSquares();
}

// Defaulted here, not in the header, because the unique_ptr needs the complete TActivity to delete
// it and the header only declares the class.
TActivityFrm::~TActivityFrm() = default;

void TActivityFrm::BuildToolBar()
{
    ToolBar = new QToolBar(this);
    ToolBar->setIconSize(QSize(24, 24));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto button = [this](const QString &text, const QString &icon, const QString &hint) {
        auto *b = new QToolButton(ToolBar);
        b->setText(text);
        b->setIcon(ActivityIcon(icon));
        b->setToolTip(hint);
        b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        // A button showing only its picture is called by its hint.
        if (text.isEmpty())
            b->setAccessibleName(hint);
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        ToolBar->addWidget(b);
        return b;
    };
    ApplyBtn = button(tr("Apply"), QStringLiteral("apply"), tr("Apply changes"));
    CancelBtn = button(tr("Cancel"), QStringLiteral("cancel"), tr("Don't apply changes"));
    ToolBar->addSeparator();

    TypeBtn = button(tr("Activity type"), QStringLiteral("type"), tr("Select type of activity"));
    TypeBtn->setPopupMode(QToolButton::InstantPopup);
    auto *typeMenu = new QMenu(TypeBtn);
    // The exclusive group keeps one kind checked at a time, so CheckedKind can test the items one
    // by one.
    m_types = new QActionGroup(typeMenu);
    m_types->setExclusive(true);
    auto typeItem = [&](const QString &text) {
        QAction *a = typeMenu->addAction(text);
        a->setCheckable(true);
        m_types->addAction(a);
        return a;
    };
    AnyOrderItem = typeItem(tr("Visit squares in any order"));
    SequenceItem = typeItem(tr("Visit squares in sequence"));
    SumItem = typeItem(tr("Arithmetic"));
    SpellingItem = typeItem(tr("Spelling activity"));
    AnyOrderItem->setChecked(true);
    TypeBtn->setMenu(typeMenu);

    SumBtn = button(tr("Sum total"), QStringLiteral("sum"), QString());
    SumBtn->setEnabled(false);
    RotateCWBtn = button(QString(), QStringLiteral("rotate-cw"), tr("Rotate clockwise"));
    RotateACWBtn = button(QString(), QStringLiteral("rotate-acw"), tr("Rotate anti-clockwise"));
    ToolBar->addSeparator();
    HomeChk = new QCheckBox(tr("Set home square"), ToolBar);
    ToolBar->addWidget(HomeChk);
    AxesChk = new QCheckBox(tr("Show axes"), ToolBar);
    ToolBar->addWidget(AxesChk);
    ToolBar->addSeparator();

    SoundBtn = button(QString(), QStringLiteral("sound"), tr("Add audio instructions"));
    SoundBtn->setPopupMode(QToolButton::InstantPopup);
    auto *soundMenu = new QMenu(SoundBtn);
    AddSoundItem = soundMenu->addAction(tr("Add a pre-recorded sound file"));
    RecordSoundItem = soundMenu->addAction(tr("Record your own instructions"));
    PlaySoundItem = soundMenu->addAction(tr("Play audio instructions"));
    RemoveSoundItem = soundMenu->addAction(tr("Remove audio file"));
    SoundBtn->setMenu(soundMenu);
    HelpBtn = button(QString(), QStringLiteral("help"), tr("Help"));

    // ApplyBtnClick is pure virtual here, so the click runs the subclass's way of storing the
    // result.
    connect(ApplyBtn, &QToolButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CancelBtn, &QToolButton::clicked, this, [this] { done(mrCancel); });
    // The group's triggered signal comes from a user's choice, not from setChecked(), so CheckKind
    // has to update the sum button and the values itself.
    connect(m_types, &QActionGroup::triggered, this, &TActivityFrm::TypeChosen);
    connect(SumBtn, &QToolButton::clicked, this, &TActivityFrm::SumBtnClick);
    connect(RotateCWBtn, &QToolButton::clicked, this, &TActivityFrm::RotateCWClick);
    connect(RotateACWBtn, &QToolButton::clicked, this, &TActivityFrm::RotateACWClick);
    // The file is looked up each time the menu opens, as a sound may have been added or removed
    // since the last time.
    connect(soundMenu, &QMenu::aboutToShow, this, &TActivityFrm::SoundMenuShown);
    connect(AddSoundItem, &QAction::triggered, this, &TActivityFrm::AddSoundClick);
    connect(RecordSoundItem, &QAction::triggered, this, &TActivityFrm::RecordSoundClick);
    connect(PlaySoundItem, &QAction::triggered, this, &TActivityFrm::PlaySoundClick);
    connect(RemoveSoundItem, &QAction::triggered, this, &TActivityFrm::RemoveSoundClick);
    connect(HelpBtn, &QToolButton::clicked, this, &TActivityFrm::HelpBtnClick);
}

// Loads the robot and the mat's picture, places the picture and its rulers on the panel, and makes
// m_base, the clean copy each redraw starts from. A robot picture handed in wins over the shipped
// one.
void TActivityFrm::BuildPicture(const QImage &robotPicture)
{
    m_robot = robotPicture.isNull() ? shippedRobotPicture(m_folders)
                                    : robotPicture.convertToFormat(QImage::Format_ARGB32);
    const QString path = m_mat->PicturePath(m_folders);
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a photo taken sideways stands upright before
    // its size is used.
    reader.setAutoTransform(true);
    // At 4 bytes a pixel, 256 MB is room for about 67 million pixels, such as 8192 by 8192. Beyond
    // the limit read() returns a null image and the branch below takes over.
    reader.setAllocationLimit(PictureAllocationLimitMB);
    QImage picture = reader.read();
    // A constructor cannot return a failure, so the reason is kept in m_loadError and RunModal
    // reports it instead of showing the dialog.
    if (picture.isNull()) {
        m_loadError = tr("The mat's picture \"%1\" cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(path), reader.errorString());
        // Still a picture to cut into squares, so the dialog object is whole.
        picture = QImage(HomePictureFit, HomePictureFit, QImage::Format_ARGB32);
        picture.fill(Qt::lightGray);
    }

    const QSize panel(Panel->width(), Panel->minimumHeight());
    const QRect picRect = HomePictureRect(picture.size(), m_mat->Cols, m_mat->Rows, panel);
    Pic = new TActivityPicture(this, Panel);
    Pic->setGeometry(picRect);
    Pic->setToolTip(tr("Left click on the picture to select or de-select a square. Right click "
                       "to add a marker. Control + Left click to set home square"));
    YPic = new THomeRuler(Qt::Vertical, m_mat->Rows, Panel);
    // The ruler is 20 pixels wide and ends where the picture starts: with the picture's left at 30
    // it covers 10 to 29.
    YPic->setGeometry(picRect.left() - 20, picRect.top(), 20, picRect.height());
    XPic = new THomeRuler(Qt::Horizontal, m_mat->Cols, Panel);
    // QRect::bottom() is the last row inside the rectangle, hence the +1: top 10 and height 400
    // give bottom 409, and the ruler starts at 410.
    XPic->setGeometry(picRect.left(), picRect.bottom() + 1, picRect.width(), 20);
    // With no room for the squares m_base stays null, and RedrawSquares then paints no layers.
    if (!picRect.isEmpty()) {
        // The whole picture squeezed onto the whole squares, so the picture's
        // own grid lines fall on the cells' frames.
        m_base = LanczosResize(picture.convertToFormat(QImage::Format_ARGB32),
                               picRect.width(), picRect.height());
    }
    // Worked out from the picture's shown size, so the cells that are painted and the cells that
    // are pressed share the same coordinates.
    m_targets.SetCellRects(picRect.size());
}

void TActivityFrm::BuildSidePanel()
{
    Splitter = new QSplitter(Qt::Vertical, this);
    auto *top = new QWidget(Splitter);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *memoLabel = new QLabel(tr("Instructions for the activity"), top);
    Memo = new QPlainTextEdit(top);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    Memo->setFont(tahoma);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setToolTip(tr("Enter instructions for the activity"));
    memoLabel->setBuddy(Memo);
    topLayout->addWidget(memoLabel);
    topLayout->addWidget(Memo, 1);
    // The text as the child's activity page shows it: a "<" makes the
    // instructions HTML, and words inside <...> then vanish.
    auto *previewLabel = new QLabel(tr("How the child will see it"), top);
    Preview = new QTextBrowser(top);
    Preview->setObjectName(QStringLiteral("InstructionsPreview"));
    Preview->setAccessibleName(tr("How the child will see it"));
    Preview->setFixedHeight(90);
    // A click on a link in the instructions must not replace the preview with another page.
    Preview->setOpenLinks(false);
    // Relative names in the page, such as its images, are looked up in the HTML folder.
    Preview->setSearchPaths({m_folders.HtmlFolder});
    previewLabel->setBuddy(Preview);
    topLayout->addWidget(previewLabel);
    topLayout->addWidget(Preview);
    AxesWarning = new QLabel(TKVEditorDocument::AxesOffMessage(), top);
    AxesWarning->setObjectName(QStringLiteral("AxesWarning"));
    AxesWarning->setWordWrap(true);
    AxesWarning->setStyleSheet(QStringLiteral("color: #a04000;"));
    AxesWarning->setVisible(false);
    topLayout->addWidget(AxesWarning);
    // The page of the child's language, as the simulator will show it.
    const QString page = FindContentFile(m_folders.HtmlFolder, QStringLiteral("activity.html"));
    // When no page is found the text stays empty, and ShowPreview shows the bare instructions
    // instead.
    m_pageText = page.isEmpty() ? QString() : ReadTextFile(page);
    connect(Memo, &QPlainTextEdit::textChanged, this, &TActivityFrm::ShowPreview);
    // The empty memo has sent no textChanged yet, so the first preview is asked for by hand. It
    // needs Preview, AxesWarning and m_pageText, all set above.
    ShowPreview();
    // The button gets a function instead of a text, so each call returns what the memo holds at
    // that moment, edits not yet applied included.
    ListenBtn = new TKVListenButton(top, [this]() { return Memo->toPlainText(); });
    topLayout->addWidget(ListenBtn);

    auto *bottom = new QWidget(Splitter);
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto *listBar = new QToolBar(bottom);
    listBar->setIconSize(QSize(16, 16));
    auto small = [&](const QString &text, const QString &icon) {
        auto *b = new QToolButton(listBar);
        b->setText(text);
        b->setIcon(ActivityIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        listBar->addWidget(b);
        return b;
    };
    MoveUpBtn = small(tr("Move up"), QStringLiteral("up"));
    MoveDownBtn = small(tr("Move down"), QStringLiteral("down"));
    listBar->addSeparator();
    auto *listLabel = new QLabel(tr("Target squares"), listBar);
    listLabel->setContentsMargins(6, 0, 0, 0);
    listBar->addWidget(listLabel);
    TargetList = new QListWidget(bottom);
    TargetList->setAccessibleName(listLabel->text());
    bottomLayout->addWidget(listBar);
    bottomLayout->addWidget(TargetList, 1);
    Splitter->addWidget(top);
    Splitter->addWidget(bottom);
    // Keeps a drag of the splitter from shrinking the instructions or the list to nothing.
    Splitter->setChildrenCollapsible(false);
    Splitter->setSizes({220, 250});

    connect(MoveUpBtn, &QToolButton::clicked, this, &TActivityFrm::MoveUpClick);
    connect(MoveDownBtn, &QToolButton::clicked, this, &TActivityFrm::MoveDownClick);
    // Refilling the list also changes its current row. Without the m_showingList check, the
    // clear() in ShowTargetList would send row -1 to SetSelection and lose the selection before it
    // could be put back.
    connect(TargetList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_showingList)
            return;
        m_targets.SetSelection(row);
        UpdateListButtons();
    });
}

int TActivityFrm::RunModal()
{
    if (!m_loadError.isEmpty()) {
        // The box belongs to the parent because the dialog itself is never shown in this case.
        QMessageBox::critical(parentWidget(), tr("Kivo mat editor"), m_loadError);
        return mrCancel;
    }
    return exec();
}

// QDialog's accept() and reject() both end in done(), which makes this the one place to clean up
// for every result.
void TActivityFrm::done(int result)
{
    // A sound started here does not play on after the dialog.
    if (m_player)
        m_player->Close();
    // A QPointer turns null when its window is deleted, so this also holds when the help was never
    // opened.
    if (m_help)
        m_help->close();
    TKVDialog::done(result);
}

quint8 TActivityFrm::CheckedKind() const
{
    if (SequenceItem->isChecked())
        return KindSequence;
    if (SpellingItem->isChecked())
        return KindSpelling;
    if (SumItem->isChecked())
        return KindSum;
    return KindAnyOrder;
}

// A kind not listed here is shown as any order, and a later WriteInto would store KindAnyOrder in
// its place. The squares are left alone.
void TActivityFrm::CheckKind(quint8 kind)
{
    switch (kind) {
    case KindSequence:
        SequenceItem->setChecked(true);
        break;
    case KindSum:
        SumItem->setChecked(true);
        break;
    case KindSpelling:
        SpellingItem->setChecked(true);
        break;
    default:
        AnyOrderItem->setChecked(true);
        break;
    }
    SumBtn->setEnabled(SumItem->isChecked());
    ShowValuesOfKind();
}

void TActivityFrm::TypeChosen(QAction *)
{
    // The squares and the list stay as they are: a teacher can change the
    // kind without losing the targets.
    SumBtn->setEnabled(SumItem->isChecked());
    ShowValuesOfKind();
}

// Fills only the widgets and m_targets. Home, heading, sum and sound are not taken from here:
// m_work must already hold them, as the one passed to the constructor.
void TActivityFrm::LoadFrom(const TActivity &activity)
{
    Memo->setPlainText(activity.Instructions);
    AxesChk->setChecked(activity.ShowAxes);
    // Sets whether values are shown and redraws with the old targets, so the list and picture are
    // refreshed again once the new targets are loaded.
    CheckKind(activity.Kind);
    m_targets.Load(activity);
    ShowTargetList();
    RedrawSquares();
}

// Each field is overwritten, whether or not the user changed it. The text goes through
// SetInstructions, as it does in ShowPreview, so the preview and the stored activity treat it
// alike.
void TActivityFrm::WriteInto(TActivity &activity) const
{
    activity.SetInstructions(Memo->toPlainText());
    activity.ShowAxes = AxesChk->isChecked();
    activity.Kind = CheckedKind();
    activity.Squares = m_targets.MakeSquares();
    activity.HomePos = m_work->HomePos;
    activity.HomeHeading = m_work->HomeHeading;
    activity.SumAnswer = m_work->SumAnswer;
    activity.SoundFile = m_work->SoundFile;
}

void TActivityFrm::RedrawSquares()
{
    // QImage shares its data until written to, so painting on this copy leaves m_base clean and
    // the marks of the last redraw vanish.
    QImage shown = m_base;
    if (!shown.isNull()) {
        const TSquarePos home = m_work->HomeSquare();
        // Cells are numbered row by row from 0: on a mat with 6 columns, row 2 and column 3 give 2
        // * 6 + 3 = 15. A home square off the mat leaves -1, so no wrong cell is passed on.
        int cell = -1;
        if (home.Col >= 0 && home.Col < m_mat->Cols && home.Row >= 0 && home.Row < m_mat->Rows)
            cell = home.Row * m_mat->Cols + home.Col;
        PaintHomeOverlay(shown, m_targets.Cells(), cell, m_robot, m_work->GetHeading());
        // Painted after the overlay so that the numbers end up on top of it.
        if (m_targets.ShowsValues())
            PaintCellValues(shown);
    }
    Pic->Image = shown;
    Pic->update();
}

void TActivityFrm::PaintCellValues(QImage &image) const
{
    // A QRect made from two points includes both corners, so Left 10 and Right 49 make a rectangle
    // 40 pixels wide.
    for (const SquareMarkInfo &c : m_targets.Cells())
        if (c.Selected)
            DrawSquareValue(image, QRect(QPoint(c.Left, c.Top), QPoint(c.Right, c.Bottom)), c.Value, 14);
}

void TActivityFrm::ShowValuesOfKind()
{
    // Set before the refreshes below, because RedrawSquares asks m_targets whether to paint the
    // values.
    m_targets.SetShowValues(SumItem->isChecked());
    ShowTargetList();
    RedrawSquares();
}

// Depends on both the check box and the text, so it runs when either changes; text edits reach it
// through ShowPreview.
void TActivityFrm::ShowAxesWarning()
{
    AxesWarning->setVisible(!AxesChk->isChecked() && TKVEditorDocument::NamesSquares(Memo->toPlainText()));
}

void TActivityFrm::ShowPreview()
{
    ShowAxesWarning();
    // A throwaway activity carries the text through the normal conversion without touching m_work.
    TActivity shown;
    shown.SetInstructions(Memo->toPlainText());
    const QString html = InstructionsHTML(shown);
    Preview->setHtml(m_pageText.isEmpty() ? html : SetContentInnerHTML(m_pageText, html));
}

void TActivityFrm::ShowTargetList()
{
    // Mutes the currentRowChanged handler while the rows are replaced, so that m_targets keeps the
    // selection restored below.
    m_showingList = true;
    TargetList->clear();
    TargetList->addItems(m_targets.EntryTexts());
    TargetList->setCurrentRow(m_targets.Selection());
    // With nothing selected the index is -1 and there is no item to scroll to.
    if (m_targets.Selection() >= 0)
        TargetList->scrollToItem(TargetList->item(m_targets.Selection()));
    m_showingList = false;
    // The muted handler did not update the buttons, so it is done here.
    UpdateListButtons();
}

void TActivityFrm::UpdateListButtons()
{
    MoveUpBtn->setEnabled(m_targets.CanMoveUp());
    MoveDownBtn->setEnabled(m_targets.CanMoveDown());
    ApplyBtn->setEnabled(m_targets.CanApply());
}

void TActivityFrm::PicMouseDown(const QPoint &pos,
                                Qt::MouseButton button,
                                Qt::KeyboardModifiers modifiers)
{
    const int cell = m_targets.CellAt(pos);
    if (cell < 0)
        return;
    switch (m_targets.Press(cell, button, modifiers.testFlag(Qt::ControlModifier),
                            HomeChk->isChecked(), SpellingItem->isChecked())) {
    case TActivityTargets::TPressResult::HomeMoved:
        // The home square is kept in m_work, not among the targets, so the list needs no refresh.
        m_work->SetHomeSquare(cell);
        RedrawSquares();
        break;
    case TActivityTargets::TPressResult::Changed:
        RedrawSquares();
        ShowTargetList();
        break;
    case TActivityTargets::TPressResult::Properties:
        // Opened once the press is over, so the dialog never starts with a
        // button still held down on the picture.
        QTimer::singleShot(0, this, [this, cell] { OpenSquareProperties(cell); });
        // The cell is captured by value because the call runs after this method has returned. With
        // `this` as context, Qt drops the call if the dialog is deleted first.
        break;
    case TActivityTargets::TPressResult::None:
        break;
    }
}

void TActivityFrm::OpenSquareProperties(int cell)
{
    // Looked up again by number, as this runs later than the press that asked for it.
    const SquareMarkInfo *info = m_targets.Cell(cell);
    if (!info)
        return;
    TSquarePropsFrm frm(this, *info);
    // Values count only in an arithmetic activity, so the box is hidden for the other kinds.
    frm.ValueBox->setVisible(SumItem->isChecked());
    if (frm.exec() != mrOk)
        return;
    // Reached only on OK; leaving the window any other way keeps the cell as it was.
    m_targets.SetCellProperties(cell, frm.Cell());
    RedrawSquares();
    ShowTargetList();
}

void TActivityFrm::SumBtnClick()
{
    // Edited in a local variable, so the stored answer changes only when AskNumber returns true.
    qint32 answer = m_work->SumAnswer;
    if (TNumberInputFrm::AskNumber(this, tr("Set the answer for the sum"), answer))
        m_work->SumAnswer = answer;
}

void TActivityFrm::RotateCWClick()
{
    m_work->SetHeading(RotateHeadingClockwise(m_work->GetHeading()));
    RedrawSquares();
}

void TActivityFrm::RotateACWClick()
{
    m_work->SetHeading(RotateHeadingAnticlockwise(m_work->GetHeading()));
    RedrawSquares();
}

void TActivityFrm::SoundMenuShown()
{
    const QString path = m_work->SoundPath(m_folders);
    // A name alone is not enough: the path must lead to an existing file, and a folder does not
    // count.
    const bool there = !path.isEmpty() && QFileInfo(path).isFile();
    PlaySoundItem->setEnabled(there);
    RemoveSoundItem->setEnabled(there);
}

void TActivityFrm::AddSoundClick()
{
    const QString chosen = ChooseSoundFile ? ChooseSoundFile()
                                           : QFileDialog::getOpenFileName(this, tr("Open"), QString(),
                                                                          tr("Sound file (*.mp3 *.wma)"));
    if (chosen.isEmpty())
        return;
    // The activity stores only the bare name; the folder is worked out from SoundLocation whenever
    // the path is needed.
    const QString name = QFileInfo(chosen).fileName();
    // The sound goes where the activity will look for it.
    const QString target = SoundPathIn(m_folders, m_work->SoundLocation, name);
    // A file chosen from the activity's own sound folder is already in place, and copying it onto
    // itself would be needless. Letter case is ignored, so Hello.mp3 and hello.mp3 count as the
    // same file.
    if (QFileInfo(target).absoluteFilePath().compare(QFileInfo(chosen).absoluteFilePath(),
                                                    Qt::CaseInsensitive)
        != 0) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Copied beside the old file first, so a failed copy keeps the sound
        // that was there.
        const QString part = target + QStringLiteral(".part");
        // QFile::copy does not overwrite, so a part file left by an earlier failure would make the
        // copy fail.
        QFile::remove(part);
        if (!QFile::copy(chosen, part)) {
            QFile::remove(part);
            QMessageBox::critical(this, tr("Kivo mat editor"),
                                  tr("The sound could not be copied to \"%1\".")
                                      .arg(QDir::toNativeSeparators(target)));
            return;
        }
        // QFile::rename does not overwrite either, so the old sound has to go before the new one
        // can take its name.
        QFile::remove(target);
        if (!QFile::rename(part, target)) {
            QFile::remove(part);
            QMessageBox::critical(this, tr("Kivo mat editor"),
                                  tr("The sound could not be copied to \"%1\".")
                                      .arg(QDir::toNativeSeparators(target)));
            return;
        }
    }
    // Reached only with the file in place; the failures above return early and leave the earlier
    // name set.
    m_work->SoundFile = name;
}

// The file name x serves only to get a path from SoundPathIn: absolutePath() cuts it off again and
// leaves the folder.
void TActivityFrm::RecordSoundClick()
{
    // Recorded straight into the folder where the activity will look for it.
    const QString folder = QFileInfo(SoundPathIn(m_folders, m_work->SoundLocation, QStringLiteral("x"))).absolutePath()
                           + QLatin1Char('/');
    // mkpath() also returns true when the folder already exists, so only a real failure stops the
    // recording.
    if (!QDir().mkpath(folder)) {
        QMessageBox::critical(this, tr("Kivo mat editor"),
                              tr("The folder %1 could not be made").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    TSoundFrm recorder(folder, m_player, this, RecorderOptions);
    if (recorder.exec() != mrOk)
        return;
    // As in AddSoundClick, only the name is kept. A recorder closed without OK leaves the earlier
    // sound set.
    m_work->SoundFile = QFileInfo(recorder.OutputPath()).fileName();
}

void TActivityFrm::PlaySoundClick()
{
    const QString path = m_work->SoundPath(m_folders);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // Closed first so that choosing Play during playback starts the sound from the beginning.
    m_player->Close();
    m_player->Play(path);
}

void TActivityFrm::RemoveSoundClick()
{
    // Only the name is cleared; the file stays on disk, and the stored activity keeps its sound
    // until WriteInto runs.
    m_work->SoundFile.clear();
}

void TActivityFrm::HelpBtnClick()
{
    // Made on first use and kept for later presses; if the window has been deleted the pointer is
    // null and a new one is made.
    if (!m_help)
        m_help = new TKVHelpWindow(
            TKVHelpWindow::HelpFolder(m_folders.ExeFolder, QStringLiteral("KVEditor")), this);
    // The topic is the one the subclass put in m_helpTopic.
    if (!m_help->ShowTopic(m_helpTopic))
        QMessageBox::information(this, tr("Help"), tr("The help pages are not installed."));
}

void TActivityFrm::MoveUpClick()
{
    // Changes the order in m_targets, which is also the order WriteInto stores; the rebuilt list
    // then shows it.
    m_targets.MoveUp();
    ShowTargetList();
}

void TActivityFrm::MoveDownClick()
{
    m_targets.MoveDown();
    ShowTargetList();
}
