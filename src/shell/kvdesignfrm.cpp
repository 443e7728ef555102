/*
 * Builds the shell designer's window and passes what the user does in it to three partners:
 * m_design, which holds the drawing, the colours and the flags, the 3D preview scene, and the
 * drawing view. Most handlers follow one path: change m_design or the scene, call showDrawing()
 * when the drawing changed, then applyControls() so the buttons follow the new state. The drawing
 * reaches the robot through LayPicture(), and saving reads the result back from both m_design and
 * the scene. The constructor must create the toolbar, panels and bottom bar before it loads the
 * model or calls applyControls(), because those use the widgets through plain pointers.
 */
#include "kvdesignfrm.h"

#include "bzpatternfrm.h"

#include "camera.h"
#include "designicons.h"
#include "drawingview.h"
#include "kvcolorpalette.h"
#include "kvfile.h"
#include "kivoaction.h"
#include "kvgallery.h"
#include "lanczos.h"
#include "picturefiledialog.h"
#include "robotmodel.h"
#include "shellpalette.h"
#include "shellpreview.h"
#include "texturepanel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>
#include <exception>

namespace {

// Used for both the left panel's width and the preview's height, so the robot's view stays square
// however large the window grows.
constexpr int PreviewSide = TShellPreviewScene::PreviewSide;

// The button belongs to its parent widget. No icon is set here, although the style leaves room for
// one beside the text; the caller adds it.
QToolButton *makeBigButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setMinimumSize(120, 36);
    return b;
}

} // namespace

// The toolbar comes first because the layout needs m_toolBar at once. The sizes of the panels
// leave the extra space to the middle row, which is the one given stretch.
TKVDesignFrm::TKVDesignFrm(const TKVStartupFolders &folders, QWidget *parent)
    : TKVDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_folders(folders)
{
    setObjectName(QStringLiteral("KVDesignFrm"));
    setWindowTitle(tr("Kivo Shell Designer"));
    setSizeGripEnabled(true);
    resize(914, 644);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createToolBar();
    layout->addWidget(m_toolBar);
    auto *centre = new QWidget(this);
    layout->addWidget(centre, 1);
    createPanels(centre);
    auto *bottom = new QWidget(this);
    layout->addWidget(bottom);
    createBottomBar(bottom);

    // Needs GLViewer, which createPanels() has made by now.
    loadPreviewModel();
    showDrawing();
    // What the window starts with: nothing laid on the robot, nothing to undo.
    applyControls();
    DrawToolSwatches();
}

// Defined here, where bzpatternfrm.h is included: the unique_ptr member can only delete a
// TbzPatternFrm whose full type is known, and the header merely declares it.
TKVDesignFrm::~TKVDesignFrm() = default;

// Usable only once createPanels() has run, since GLViewer is null before that.
TShellPreviewScene &TKVDesignFrm::PreviewScene()
{
    return GLViewer->previewScene();
}

// Gives null for an action that has no tool button on this toolbar, so callers check the result
// before using it.
QToolButton *TKVDesignFrm::ButtonOf(QAction *action) const
{
    return qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action));
}

// Call this after a change to m_design; nothing here watches the design. Disabling an action also
// switches off its shortcut, so the keys obey the same flags as the buttons.
void TKVDesignFrm::applyControls()
{
    const TShellDesignControls c = m_design.Controls();
    SaveBtn->setEnabled(c.Save);
    ResetKivoBtn->setEnabled(c.ResetKivo);
    ApplyTextureBtn->setEnabled(c.ApplyTexture);
    RemoveTexBtn->setEnabled(c.RemoveTexture);
    WarpBtn->setEnabled(c.UseDrawing);
    if (TexturePanel)
        TexturePanel->SetDrawingHasContent(c.UseDrawing);
    UndoBtn->setEnabled(c.Undo);
    TileBtn->setEnabled(c.Tile);
    ApplyBtn->setEnabled(c.Apply);
}

// Makes the actions, their menus and keys, and connects them. GLViewer and the other panels do not
// exist yet, so nothing here may run a handler; handlers may only be connected.
void TKVDesignFrm::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("TopToolBar"));
    m_toolBar->setIconSize(QSize(48, 48));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The hint serves as the action's text too, which the icon-only toolbar does not draw. The
    // toolbar owns the action, and the name lets it be found as a child object.
    auto add = [this](const char *name, const QString &icon, const QString &hint) {
        QAction *a = m_toolBar->addAction(DesignIcon(icon), hint);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        return a;
    };
    SaveBtn = add("SaveBtn", QStringLiteral("gallery-add"), tr("Add Kivo's colour scheme to the shell gallery"));
    ResetKivoBtn = add("ResetKivoBtn", QStringLiteral("reset"), tr("Reset Kivo's colours to default"));
    ApplyTextureBtn = add("ApplyTextureBtn", QStringLiteral("apply-texture"), tr("Apply texture"));
    RemoveTexBtn = add("RemoveTexBtn", QStringLiteral("remove-texture"), tr("Remove texture"));
    KVColorBtn = add("KVColorBtn", QStringLiteral("colours"), tr("Choose Kivos's colours"));
    bzPatternBtn = add("bzPatternBtn", QStringLiteral("pattern"), tr("Pattern generator"));
    WarpBtn = add("WarpBtn", QStringLiteral("warp"), tr("Warp the picture"));
    AddPicBtn = add("AddPicBtn", QStringLiteral("add-picture"), tr("Add your own picture"));

    // "Start a new blank picture": white at once from the menu, or any colour of the palette.
    Clear1 = add("Clear1", QStringLiteral("clear"), tr("Start a new blank picture"));
    auto *clearMenu = new QMenu(this);
    clearMenu->setObjectName(QStringLiteral("ClearMenu"));
    m_clearWhite = clearMenu->addAction(tr("White"));
    m_clearWhite->setObjectName(QStringLiteral("ClearBtn"));
    ClearPalette = new TKVColorPalette(clearMenu);
    ClearPalette->setObjectName(QStringLiteral("ClearPalette"));
    // A menu holds actions, not widgets, so the palette is wrapped in one. Picking a colour inside
    // it does not trigger a menu item, which is why the handler below closes the menu itself.
    auto *paletteAction = new QWidgetAction(clearMenu);
    paletteAction->setDefaultWidget(ClearPalette);
    clearMenu->addAction(paletteAction);
    Clear1->setMenu(clearMenu);
    connect(m_clearWhite, &QAction::triggered, this, [this]() { Clear(Qt::white); });
    connect(ClearPalette, &TKVColorPalette::colorPicked, this, [this, clearMenu](const QColor &c) {
        clearMenu->close();
        Clear(c);
    });

    UndoBtn = add("UndoBtn", QStringLiteral("undo"), tr("Undo last change"));
    connect(UndoBtn, &QAction::triggered, this, &TKVDesignFrm::UndoBtnClick);

    TileBtn = add("TileBtn", QStringLiteral("tile"), tr("Tile the picture"));
    auto *tileMenu = new QMenu(this);
    tileMenu->setObjectName(QStringLiteral("TileMenu"));
    // Both places of %1 take the same number, so 4 gives "4 x 4" and the name Tile4. The lambda
    // copies n, as the loop variable is gone by the time the item is chosen.
    for (int n : {2, 4, 8}) {
        QAction *a = tileMenu->addAction(tr("%1 x %1").arg(n));
        a->setObjectName(QStringLiteral("Tile%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n]() { Tile(n); });
    }
    TileBtn->setMenu(tileMenu);

    OptionsBtn = add("OptionsBtn", QStringLiteral("options"), tr("Options"));
    auto *optionsMenu = new QMenu(this);
    optionsMenu->setObjectName(QStringLiteral("OptionsMenu"));
    ShowButtons = optionsMenu->addAction(tr("Show Kivo's buttons"));
    ShowButtons->setObjectName(QStringLiteral("ShowButtons"));
    ShowButtons->setCheckable(true);
    // Checked before the signal is connected: otherwise toggled would call ShowButtonsClick(),
    // which reaches for the preview while GLViewer is still null.
    ShowButtons->setChecked(true);
    connect(ShowButtons, &QAction::toggled, this, &TKVDesignFrm::ShowButtonsClick);
    OptionsBtn->setMenu(optionsMenu);

    PrintBtn = add("PrintBtn", QStringLiteral("print"), tr("Print a shell for Kivo"));
    HelpBtn = add("HelpBtn", QStringLiteral("help"), tr("Help"));

    // With InstantPopup a mouse click opens the menu without triggering the action, so the
    // triggered signal connected here serves the keyboard.
    for (QAction *a : {Clear1, TileBtn, OptionsBtn}) {
        if (QToolButton *b = ButtonOf(a)) {
            b->setPopupMode(QToolButton::InstantPopup);
            // Its key opens the button's menu, which the arrows then walk
            // (after the key's own event, as a click opens it).
            connect(a, &QAction::triggered, b, &QToolButton::showMenu, Qt::QueuedConnection);
        }
    }
    // The toolbar's buttons take no focus, so each has a key, named in its hint.
    const std::pair<QAction *, QKeySequence> keys[] = {
        {SaveBtn, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ResetKivoBtn, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {ApplyTextureBtn, QKeySequence(Qt::CTRL | Qt::Key_T)},
        {RemoveTexBtn, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {KVColorBtn, QKeySequence(Qt::CTRL | Qt::Key_K)},
        {bzPatternBtn, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {WarpBtn, QKeySequence(Qt::CTRL | Qt::Key_W)},
        {AddPicBtn, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Clear1, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {UndoBtn, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {TileBtn, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {OptionsBtn, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {PrintBtn, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {HelpBtn, QKeySequence(Qt::Key_F1)},
    };
    for (const auto &[action, key] : keys)
        SetActionKeys(action, {key});

    connect(SaveBtn, &QAction::triggered, this, &TKVDesignFrm::SaveBtnClick);
    connect(ResetKivoBtn, &QAction::triggered, this, &TKVDesignFrm::ResetKivoBtnClick);
    connect(ApplyTextureBtn, &QAction::triggered, this, &TKVDesignFrm::ApplyTextureBtnClick);
    connect(RemoveTexBtn, &QAction::triggered, this, &TKVDesignFrm::RemoveTexBtnClick);
    connect(KVColorBtn, &QAction::triggered, this, &TKVDesignFrm::KVColorBtnClick);
    connect(AddPicBtn, &QAction::triggered, this, &TKVDesignFrm::AddPicBtnClick);
    connect(bzPatternBtn, &QAction::triggered, this, &TKVDesignFrm::PatternBtnClick);
    connect(WarpBtn, &QAction::triggered, this, &TKVDesignFrm::WarpBtnClick);
    connect(PrintBtn, &QAction::triggered, this, &TKVDesignFrm::PrintBtnClick);
    // ShowHelp is looked up at the moment of the press, so the owner may set it after the window
    // has been made.
    connect(HelpBtn, &QAction::triggered, this, [this]() {
        if (ShowHelp)
            ShowHelp(QStringLiteral("Shell_designer"));
    });
}

// Lays out three columns: a left one of fixed width, the drawing in the middle, which takes all
// the spare width, and a right one of fixed width.
void TKVDesignFrm::createPanels(QWidget *centre)
{
    auto *row = new QHBoxLayout(centre);
    row->setContentsMargins(4, 4, 4, 4);

    // Left: the robot, and under it the pictures to take from.
    auto *left = new QWidget(centre);
    left->setObjectName(QStringLiteral("LeftPanel"));
    left->setFixedWidth(PreviewSide);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    GLViewer = new TShellPreview(left);
    GLViewer->setFixedHeight(PreviewSide);
    leftColumn->addWidget(GLViewer);
    // The picture panel may be null. A stretch then fills its place and keeps the preview at the
    // top, and applyControls() tests TexturePanel for the same reason.
    if (QWidget *panel = createTexturePanel(left))
        leftColumn->addWidget(panel, 1);
    else
        leftColumn->addStretch(1);
    row->addWidget(left);

    // Centre: the drawing.
    pic = new TShellDrawingView(centre);
    row->addWidget(pic, 1);
    connect(pic, &TShellDrawingView::pressed, this, &TKVDesignFrm::picMouseDown);
    connect(pic, &TShellDrawingView::moved, this, &TKVDesignFrm::picMouseMove);
    // The space key lays the drawing on the robot and closes the window with OK in one step. The
    // texture goes on first, so that it is there when the caller reads the shell.
    connect(pic, &TShellDrawingView::spacePressed, this, [this]() {
        ApplyTextureBtnClick();
        done(mrOk);
    });

    // Right: colours and tools.
    auto *right = new QWidget(centre);
    right->setObjectName(QStringLiteral("RightPanel"));
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    mbColorPalette = new TShellPalette(right);
    rightColumn->addWidget(mbColorPalette);
    connect(mbColorPalette, &TShellPalette::colorPicked, this, &TKVDesignFrm::PaletteClick);

    auto *tools = new QHBoxLayout;
    sdPenBtn = new QToolButton(right);
    sdPenBtn->setObjectName(QStringLiteral("sdPenBtn"));
    sdPenBtn->setToolTip(tr("Draw lines"));
    sdFillBtn = new QToolButton(right);
    sdFillBtn->setObjectName(QStringLiteral("sdFillBtn"));
    sdFillBtn->setToolTip(tr("Fill with colour"));
    // Auto-exclusive works among buttons with the same parent, so both tools must stay children of
    // the right panel. One of them is then checked at any time, and the handlers ask only one
    // button to know the tool.
    for (QToolButton *b : {sdPenBtn, sdFillBtn}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setIconSize(QSize(48, 56));
        tools->addWidget(b);
    }
    // The handlers listen to clicked, which setChecked() does not emit, so ToolClick() does not
    // run while the window is being built.
    sdPenBtn->setChecked(true);
    connect(sdPenBtn, &QToolButton::clicked, this, [this]() { ToolClick(true); });
    connect(sdFillBtn, &QToolButton::clicked, this, [this]() { ToolClick(false); });
    tools->addStretch(1);
    rightColumn->addLayout(tools);

    auto *lineGroup = new QGroupBox(tr("Line width"), right);
    auto *lineColumn = new QVBoxLayout(lineGroup);
    m_lineSample = new QLabel(lineGroup);
    m_lineSample->setObjectName(QStringLiteral("sdLinePic"));
    // The sample is painted into a pixmap of the label's own size, so that size is fixed rather
    // than left to the layout.
    m_lineSample->setFixedSize(160, 28);
    lineColumn->addWidget(m_lineSample);
    SDPenSizeTB = new QSlider(Qt::Horizontal, lineGroup);
    SDPenSizeTB->setObjectName(QStringLiteral("SDPenSizeTB"));
    SDPenSizeTB->setRange(1, 20);
    SDPenSizeTB->setValue(2);
    SDPenSizeTB->setToolTip(tr("Set line width"));
    lineColumn->addWidget(SDPenSizeTB);
    connect(SDPenSizeTB, &QSlider::valueChanged, this, &TKVDesignFrm::DrawLineSample);
    rightColumn->addWidget(lineGroup);

    sdCheck = new QCheckBox(tr("Use symmetrical drawing"), right);
    sdCheck->setObjectName(QStringLiteral("sdCheck"));
    // Starts ticked to match the symmetry group, which is visible at first. The toggled connection
    // further down only acts on later changes.
    sdCheck->setChecked(true);
    rightColumn->addWidget(sdCheck);
    sdSymGroup = new QGroupBox(tr("Symmetry"), right);
    auto *symColumn = new QVBoxLayout(sdSymGroup);
    m_symmetrySample = new QLabel(sdSymGroup);
    m_symmetrySample->setObjectName(QStringLiteral("sdSymPic"));
    m_symmetrySample->setFixedSize(80, 80);
    symColumn->addWidget(m_symmetrySample, 0, Qt::AlignHCenter);
    SDStepTB = new QSlider(Qt::Horizontal, sdSymGroup);
    SDStepTB->setObjectName(QStringLiteral("SDStepTB"));
    // The slider never goes below 3, which leaves 0 free to mean "no symmetry" in picMouseMove().
    SDStepTB->setRange(3, 8);
    SDStepTB->setValue(6);
    SDStepTB->setToolTip(tr("Set symmetry"));
    SDStepTB->setTickPosition(QSlider::TicksBelow);
    symColumn->addWidget(SDStepTB);
    connect(SDStepTB, &QSlider::valueChanged, this, &TKVDesignFrm::DrawSymSample);
    connect(sdCheck, &QCheckBox::toggled, sdSymGroup, &QWidget::setVisible);
    rightColumn->addWidget(sdSymGroup);
    rightColumn->addStretch(1);
    right->setFixedWidth(190);
    row->addWidget(right);
}

void TKVDesignFrm::createBottomBar(QWidget *bottom)
{
    bottom->setObjectName(QStringLiteral("BottomBar"));
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(6, 6, 6, 6);
    // Centred however wide the window is made.
    row->addStretch(1);
    ApplyBtn = makeBigButton(bottom, QStringLiteral("ApplyBtn"), tr("Apply"), tr("Apply colours to Kivo"));
    ApplyBtn->setIcon(DesignIcon(QStringLiteral("apply")));
    CancelBtn = makeBigButton(bottom, QStringLiteral("CancelBtn"), tr("Close"),
                              tr("Close the designer without making any changes"));
    CancelBtn->setIcon(DesignIcon(QStringLiteral("close")));
    row->addWidget(ApplyBtn);
    row->addWidget(CancelBtn);
    row->addStretch(1);
    // The design is told first, so applyControls() sets the buttons from the new state before the
    // window closes. The window is shown again later with the same widgets, so they must be right
    // by then.
    connect(ApplyBtn, &QToolButton::clicked, this, [this]() {
        m_design.Applied();
        applyControls();
        done(mrOk);
    });
    // Closing undoes nothing: the drawing, colours and flags stay as they are for the next
    // showing.
    connect(CancelBtn, &QToolButton::clicked, this, [this]() { done(mrCancel); });
}

void TKVDesignFrm::loadPreviewModel()
{
    PreviewScene().Load(m_folders.ExeFolder);
}

// Runs at each showing, not just the first, so the camera goes back to its starting position while
// the drawing and the robot's colours stay.
void TKVDesignFrm::showEvent(QShowEvent *event)
{
    TKVDialog::showEvent(event);
    DrawLineSample();
    DrawSymSample();
    PreviewScene().glCamera()->setPosition(PreviewScene().StartCameraPosition());
    pic->viewport()->unsetCursor();
    // Until this is set, picMouseMove() ignores strokes.
    m_shownOnce = true;
}

// ---- drawing

int TKVDesignFrm::symmetry() const
{
    // The slider's value, 3 to 8, whether or not the symmetry box is ticked; a caller that cares
    // about the box must test it itself.
    return SDStepTB->value();
}

// When the design has nothing to take back, the view and the buttons are left alone.
void TKVDesignFrm::UndoBtnClick()
{
    if (!m_design.Undo())
        return;
    showDrawing();
    applyControls();
}

// Hands the view the address of the design's current picture. Call it after an operation that may
// have replaced that picture, not just painted on it.
void TKVDesignFrm::showDrawing()
{
    pic->setPicture(&m_design.Drawing().Picture());
}

// Only the left button draws. The pen's colour and width are not passed, since the line itself is
// made by picMouseMove(). When Press() returns false, the view and the buttons are not refreshed.
void TKVDesignFrm::picMouseDown(const QPointF &point, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    if (!m_design.Press(point, sdFillBtn->isChecked(), FillColor.rgba(), symmetry()))
        return;
    showDrawing();
    applyControls();
}

void TKVDesignFrm::picMouseMove(const QPointF &point, Qt::MouseButtons buttons)
{
    // A move counts only after the first showing, with the left button held, the pen chosen and
    // the point inside the drawing. With the fill tool, dragging therefore does nothing after the
    // press.
    if (!m_shownOnce || !(buttons & Qt::LeftButton) || !sdPenBtn->isChecked() || !TShellDrawing::InArea(point))
        return;
    // 0 turns the repeating off. This runs for each mouse move, so it repaints only when
    // StrokeTo() reports a change, and leaves the buttons alone, which picMouseDown() has already
    // updated.
    if (m_design.Drawing().StrokeTo(point, PenColor, SDPenSizeTB->value(), sdCheck->isChecked() ? symmetry() : 0))
        pic->refresh();
}

// Shared by the White item and the palette in the clear menu.
void TKVDesignFrm::Clear(const QColor &color)
{
    m_design.Clear(color);
    showDrawing();
    applyControls();
}

void TKVDesignFrm::Tile(int n)
{
    m_design.Tile(n);
    showDrawing();
    applyControls();
}

// Two dialogs in a row, and cancelling either one leaves the drawing as it was: an empty file name
// ends the first, a null square the second.
void TKVDesignFrm::AddPicBtnClick()
{
    QString file;
    if (ChoosePictureFile) {
        file = ChoosePictureFile();
    } else {
        file = ChooseOwnPictureFile(this, tr("Add your own picture"), tr("Pictures (*.png *.jpg *.jpeg *.bmp)"));
    }
    if (file.isEmpty())
        return;
    const QImage square = chooseSquare(file);
    if (square.isNull())
        return;
    // Laid over what is there; the child's own picture is not kept for undo.
    m_design.DrawOwnPicture(square);
    showDrawing();
    applyControls();
}

// The colour goes to whichever tool is checked, so the pen and the fill keep separate colours.
// Only the pen redraws the line sample, because that sample is painted in PenColor.
void TKVDesignFrm::PaletteClick(const QColor &color)
{
    if (sdPenBtn->isChecked()) {
        PenColor = color;
        DrawLineSample();
    } else {
        FillColor = color;
    }
    DrawToolSwatches();
}

// Tells only the view. The drawing handlers read the tool from the buttons, so the two agree as
// long as the change comes from a click.
void TKVDesignFrm::ToolClick(bool pen)
{
    pic->setTool(pen ? TShellDrawingView::TTool::Pen : TShellDrawingView::TTool::Fill);
}

void TKVDesignFrm::DrawToolSwatches()
{
    // Each tool shows its colour in a small bar under its picture.
    auto iconWith = [](const QString &name, const QColor &color) {
        // The same 48 x 56 as the buttons' icon size, so the icon is not scaled: a 48-pixel
        // picture with room below for the colour bar.
        QPixmap pm(48, 56);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.drawPixmap(0, 0, DesignIcon(name).pixmap(48, 48));
        // Centred: 12 pixels are left free on each side of the 24-pixel bar. It covers rows 47 to
        // 54, so its top row overlaps the last row of the picture.
        const QRect swatch(12, 47, 24, 8);
        p.fillRect(swatch, color);
        p.setPen(QColor(63, 63, 63));
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and
        // height. Shrinking it by one puts the outline on the bar's own edge, columns 12 to 35.
        p.drawRect(swatch.adjusted(0, 0, -1, -1));
        // Painting must end before the pixmap is copied into the icon.
        p.end();
        return QIcon(pm);
    };
    sdPenBtn->setIcon(iconWith(QStringLiteral("pen"), PenColor));
    sdFillBtn->setIcon(iconWith(QStringLiteral("fill"), FillColor));
}

// Runs when the width or the pen's colour changes and at each showing.
void TKVDesignFrm::DrawLineSample()
{
    QPixmap pm(m_lineSample->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    const int w = SDPenSizeTB->value();
    const int middle = pm.height() / 2;
    if (w <= 1) {
        p.setPen(PenColor);
        p.drawLine(0, middle, pm.width() - 1, middle);
    } else {
        // Both corner points belong to the rectangle. In the 28-pixel sample the middle is 14, so
        // width 5 fills rows 12 to 16; width 4 halves to the same 2 and fills the same rows. The
        // largest, 20, fills rows 4 to 24 and stays inside the frame.
        p.fillRect(QRect(QPoint(0, middle - w / 2), QPoint(pm.width() - 1, middle + w / 2)), PenColor);
    }
    p.setPen(QColor(63, 63, 63));
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    p.end();
    m_lineSample->setPixmap(pm);
}

// Draws one spoke for each repeat of a stroke round the centre.
void TKVDesignFrm::DrawSymSample()
{
    QPixmap pm(m_symmetrySample->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    const QPointF c(pm.width() / 2, pm.height() / 2);
    // In the 80-pixel label the centre is at 40, so the spokes are 36 long and stop 4 short of the
    // edge.
    const double length = pm.width() / 2 - 4;
    const int n = SDStepTB->value();
    for (int i = 0; i < n; ++i) {
        // The full turn is split evenly: with 6 the spokes stand 60 degrees apart, starting with
        // one pointing right. Since y grows downwards, they follow clockwise.
        const double a = 2 * M_PI * i / n;
        p.drawLine(c, c + QPointF(std::cos(a) * length, std::sin(a) * length));
    }
    // Smoothing helps the slanted spokes but would blur the straight one-pixel frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(63, 63, 63));
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    p.end();
    m_symmetrySample->setPixmap(pm);
}

// ---- the robot

void TKVDesignFrm::LayPicture(const QImage &picture)
{
    // The design decides first. If it refuses the picture, the scene is not touched, so the two
    // keep agreeing on what the robot wears.
    if (!m_design.LayPicture(picture))
        return;
    PreviewScene().LayPicture(picture);
    applyControls();
}

// Lays the drawing as it is now; painting further does not call this again, so the robot needs
// another press to get later strokes.
void TKVDesignFrm::ApplyTextureBtnClick()
{
    LayPicture(m_design.Drawing().Picture());
}

// The scene is given the body and stripe colours to show in place of the picture. The head is not
// passed.
void TKVDesignFrm::RemoveTexBtnClick()
{
    PreviewScene().TakeOffPicture(m_design.BodyColor(), m_design.StripeColor());
    m_design.RemoveTexture();
    applyControls();
}

// The dialog works on copies, so cancelling leaves the robot's colours untouched.
void TKVDesignFrm::KVColorBtnClick()
{
    TKVColor body = m_design.BodyColor();
    TKVColor stripe = m_design.StripeColor();
    TKVColor head = m_design.HeadColor();
    if (chooseColours(body, stripe, head))
        SetRobotColors(body, stripe, head);
}

void TKVDesignFrm::SetRobotColors(TKVColor body, TKVColor stripe, TKVColor head)
{
    // Only a part whose colour changed is painted again: a textured part
    // keeps its picture.
    TShellPreviewScene &scene = PreviewScene();
    if (body != m_design.BodyColor())
        scene.SetPartColor(RobotBodyMaterial, body);
    if (stripe != m_design.StripeColor())
        scene.SetPartColor(RobotStripeMaterial, stripe);
    if (head != m_design.HeadColor())
        scene.SetPartColor(RobotHeadMaterial, head);
    // Stored last, because the comparisons above need the old colours; storing them earlier would
    // make each part look unchanged and leave the preview unpainted.
    m_design.SetColors(body, stripe, head);
    applyControls();
}

// The scene keeps the setting itself, and MakeColorScheme() reads it from there. The design only
// learns that it changed.
void TKVDesignFrm::ShowButtonsClick(bool shown)
{
    PreviewScene().SetShowButtons(shown);
    m_design.ButtonsShownChanged();
    applyControls();
}

// The picture comes off while the old colours are still known. Reset() must then run before the
// SetPartColor() calls, which read the default colours back from the design.
void TKVDesignFrm::ResetKivoBtnClick()
{
    TShellPreviewScene &scene = PreviewScene();
    scene.TakeOffPicture(m_design.BodyColor(), m_design.StripeColor());
    m_design.Reset();
    scene.SetPartColor(RobotBodyMaterial, m_design.BodyColor());
    scene.SetPartColor(RobotStripeMaterial, m_design.StripeColor());
    scene.SetPartColor(RobotHeadMaterial, m_design.HeadColor());
    scene.ResetCamera();
    applyControls();
}

// Success shows no message; the buttons, updated inside SaveShellToGallery(), are the only sign of
// it.
void TKVDesignFrm::SaveBtnClick()
{
    QString error;
    if (!SaveShellToGallery(UserGalleryFile(), &error))
        showError(error);
}

// Colours and texture come from the design, while the scene tells which parts wear the texture and
// whether the buttons show.
std::unique_ptr<TKVColorScheme> TKVDesignFrm::MakeColorScheme() const
{
    auto shell = std::make_unique<TKVColorScheme>();
    shell->BodyColor = m_design.BodyColor();
    shell->StripeColor = m_design.StripeColor();
    shell->HeadColor = m_design.HeadColor();
    // Reached through GLViewer because PreviewScene() is not const and this method is.
    TShellPreviewScene &scene = GLViewer->previewScene();
    shell->BodyTextured = scene.BodyTextured();
    shell->StripesTextured = scene.StripesTextured();
    // The picture is stored only if a part wears it and there is one to store, so a plain shell
    // carries no texture.
    if ((shell->BodyTextured || shell->StripesTextured) && !m_design.AppliedTexture().isNull())
        shell->SetTexture(m_design.AppliedTexture());
    shell->ShowButtons = scene.ButtonsShown();
    return shell;
}

// A failed snapshot is caught before resizing, and the caller then saves the shell without a
// thumbnail.
QImage TKVDesignFrm::MakeThumbnail()
{
    const QImage shot = GLViewer->Snapshot();
    if (shot.isNull())
        return QImage();
    return LanczosResize(shot, 64, 64);
}

// The folder is joined without a separator, so UserFolder must already end with a slash.
QString TKVDesignFrm::UserGalleryFile() const
{
    return m_folders.UserFolder + QStringLiteral("gallery/usergallery.ksg");
}

// Reads the whole gallery, appends the shell and writes everything back to the same path. With no
// file there yet, the gallery simply starts empty.
bool TKVDesignFrm::SaveShellToGallery(const QString &path, QString *error)
{
    try {
        TKVGallery gallery;
        // A gallery that cannot be read stops here: writing over it would
        // lose every shell in it.
        if (QFileInfo::exists(path))
            gallery.LoadFromFile(path);
        std::unique_ptr<TKVColorScheme> shell = MakeColorScheme();
        const QImage thumbnail = MakeThumbnail();
        if (!thumbnail.isNull())
            shell->SetThumbnail(thumbnail);
        // The thumbnail has to be set before this: after the move the local pointer is empty.
        gallery.Add(std::move(shell));
        // The first save may find no gallery folder, so the missing folders are made before
        // writing.
        QDir().mkpath(QFileInfo(path).absolutePath());
        gallery.SaveToFile(path);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    // Reached only when the file was written. A failure returns earlier and leaves the shell
    // marked as unsaved, so the user can try again.
    m_design.ShellSaved();
    applyControls();
    return true;
}

// ---- pictures of the gallery panel

QImage TKVDesignFrm::readPanelPicture(const QString &path)
{
    // A picture the panel shows may have gone since: nothing happens then.
    if (!QFileInfo::exists(path))
        return QImage();
    // A reader is used instead of loading the image directly because it can say why reading
    // failed.
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        showError(tr("The picture %1 cannot be read: %2").arg(QFileInfo(path).fileName(), reader.errorString()));
    return picture;
}

// The picture goes into the drawing only; the robot does not change until the texture is applied.
void TKVDesignFrm::AddToDrawing(const QString &path)
{
    const QImage picture = readPanelPicture(path);
    if (picture.isNull())
        return;
    m_design.TakePicture(picture);
    showDrawing();
    applyControls();
}

// The picture goes straight to the robot and leaves the drawing as it is. It is brought to 32-bit
// colour with alpha first, since files come in different pixel formats.
void TKVDesignFrm::AddToKivo(const QString &path)
{
    const QImage picture = readPanelPicture(path);
    if (picture.isNull())
        return;
    LayPicture(picture.convertToFormat(QImage::Format_ARGB32));
}

// Waits until the user closes the message, so callers continue only after it has been seen.
void TKVDesignFrm::showError(const QString &message)
{
    QMessageBox::critical(this, windowTitle(), message, QMessageBox::Ok);
}
