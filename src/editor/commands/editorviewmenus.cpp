/*
 * Builds the menus and toolbar buttons for the 3D view: grid, axes, stored views, the selected
 * object and the skins. Grid and axes choices go through the guard to the document, which keeps
 * them, and then to the board, which shows them. Commands on the selected object go straight to
 * the board's controller. Signals from the document and controller bring ticks and enabled states
 * up to date. The constructor makes the actions and menus, and addToolButtons must come after it
 * to put them on a bar.
 */
#include "editorviewmenus.h"

#include "editorboard.h"
#include "editorcommandparts.h"
#include "editordocument.h"
#include "editorguard.h"
#include "kivoaction.h"
#include "kvskins.h"
#include "largertext.h"
#include "rightclicktoolbutton.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <utility>

namespace {
QIcon swatch(const QColor &colour)
{
    QPixmap p(16, 16);
    p.fill(colour);
    QPainter painter(&p);
    painter.setPen(Qt::darkGray);
    // With a one pixel pen a width of 15 covers pixels 0 to 15, so the frame just fits the 16
    // pixel square. It also keeps a white swatch visible on a light menu.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(p);
}

// The grid button: a board seen from above with its grid lines.
QIcon gridIcon()
{
    return MakePaintedIcon([](QPainter &painter, qreal size) {
        // At size 16 the margin is 2 and the board 12 wide, which puts the inner lines at 6 and
        // 10. Multiplying before dividing keeps i / 3 from being cut to zero as an integer.
        const qreal m = size / 8.0, w = size - 2 * m;
        painter.setPen(QPen(QColor(40, 40, 40), qMax(1.0, size / 16.0)));
        painter.setBrush(QColor(120, 190, 90));
        painter.drawRect(QRectF(m, m, w, w));
        for (int i = 1; i < 3; ++i) {
            painter.drawLine(QPointF(m + w * i / 3, m), QPointF(m + w * i / 3, m + w));
            painter.drawLine(QPointF(m, m + w * i / 3), QPointF(m + w, m + w * i / 3));
        }
    });
}

// The view defaults button: a camera.
QIcon cameraIcon()
{
    return MakePaintedIcon([](QPainter &painter, qreal size) {
        // Laid out on a 16 unit square. The lens is drawn last so that it lies over the body.
        const qreal u = size / 16.0;
        painter.setPen(QPen(QColor(30, 30, 30), qMax(1.0, u)));
        painter.setBrush(QColor(70, 110, 180));
        painter.drawRoundedRect(QRectF(1.5 * u, 4.5 * u, 13 * u, 9 * u), 1.5 * u, 1.5 * u);
        painter.drawRect(QRectF(5 * u, 2.5 * u, 5 * u, 2 * u));
        painter.setBrush(QColor(230, 230, 240));
        painter.drawEllipse(QPointF(8 * u, 9 * u), 3 * u, 3 * u);
    });
}
} // namespace

TKVEditorViewMenus::TKVEditorViewMenus(QWidget *window,
                                       TKVEditorDocument &document,
                                       TKVEditorBoard &board,
                                       const TKVEditorGuard &guard)
    : TKVEditorCommandGroup(window, document, guard)
    , m_board(board)
{
    const auto make = [this](const char *name, const QString &text, const QString &icon = QString()) {
        return makeAction(name, text, QString(), icon);
    };

    // The 3D view's grid, axes and stored views.
    showGridAction = make("actShowGrid", tr("Show grid"));
    showGridAction->setCheckable(true);
    showAxesAction = make("actShowAxes", tr("Show axes"));
    showAxesAction->setCheckable(true);
    // Connected to triggered and not toggled: refreshGridMenu sets the ticks with setChecked,
    // which does not emit triggered, so showing a mat's state never writes it back to the
    // document. The guard is called by hand here to pass on the new tick.
    connect(showGridAction, &QAction::triggered, this, [this](bool on) { m_guard.run([&]() { showGrid(on); }); });
    connect(showAxesAction, &QAction::triggered, this, [this](bool on) { m_guard.run([&]() { showAxes(on); }); });
    usePerspAction = make("actUsePersp", tr("Use current view for perspective view "));
    useTopAction = make("actUseTop", tr("Use current view for plan view"));
    guard.onTriggered(usePerspAction, [this]() { useViewFor(true); });
    guard.onTriggered(useTopAction, [this]() { useViewFor(false); });
    // Must follow the making of the grid and axes actions, which the menu takes in.
    makeGridMenu();
    viewDefaultsMenu = new QMenu(window);
    viewDefaultsMenu->setObjectName(QStringLiteral("ViewDefaultsMenu"));
    viewDefaultsMenu->setTitle(tr("View defaults"));
    viewDefaultsMenu->addActions({usePerspAction, useTopAction});

    // The selected object.
    TBoardViewController &controller = board.controller();
    deleteObjectAction = make("actDeleteObject", tr("Delete selected object"), QStringLiteral("delete"));
    rotateObjectAction
        = make("actRotateObject", tr("Rotate selected object by 45 degrees"), QStringLiteral("rotate"));
    flipObjectAction = make("actFlipObject", tr("Flip vertical"), QStringLiteral("flip"));
    snapAction = make("actSnap", tr("Snap objects to the grid"), QStringLiteral("snap"));
    snapAction->setCheckable(true);
    // Ticked before toggled is connected below, so setSnap is not called for it; the controller's
    // own starting value has to agree.
    snapAction->setChecked(true);
    // The keys that do the same in the 3D view, in the hints.
    for (auto [a, key] : {std::pair{deleteObjectAction, Qt::Key_Delete}, std::pair{rotateObjectAction, Qt::Key_R},
                          std::pair{flipObjectAction, Qt::Key_F}}) {
        // A hint of "Flip vertical" becomes "Flip vertical (F)". The key is only named here, not
        // set as a shortcut of the action.
        const QString hint = QStringLiteral("%1 (%2)").arg(a->toolTip(),
                                                          QKeySequence(key).toString(QKeySequence::NativeText));
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    connect(deleteObjectAction, &QAction::triggered, &controller, &TBoardViewController::deleteSelected);
    // The controller is the context object, so the connection ends with it. True is the ordinary
    // direction; the right button passes false.
    connect(rotateObjectAction, &QAction::triggered, &controller, [&controller]() { controller.rotateSelected(true); });
    connect(flipObjectAction, &QAction::triggered, &controller, [&controller]() { controller.flipSelected(true); });
    // Here toggled is right: a tick changed by code has to reach the controller as well.
    connect(snapAction, &QAction::toggled, &controller, &TBoardViewController::setSnap);
    connect(&controller, &TBoardViewController::selectionChanged, this, &TKVEditorViewMenus::refreshObjectButtons);
    refreshObjectButtons();

    // Skins.
    m_skinGroup = new QActionGroup(this);
    // Exclusive, so ticking one skin clears the one before.
    m_skinGroup->setExclusive(true);
    appearanceMenu = new QMenu(tr("Appearance"), window);
    appearanceMenu->setObjectName(QStringLiteral("AppearanceMenu"));
    const QStringList captions = TKVSkins::MenuCaptions();
    for (int i = 0; i < TKVSkins::Count; ++i) {
        // An action whose parent is a group joins it by itself. value(i) gives an empty caption if
        // the list is shorter than the number of skins.
        skins[i] = new QAction(captions.value(i), m_skinGroup);
        skins[i]->setObjectName(QStringLiteral("actSkin%1").arg(i));
        skins[i]->setCheckable(true);
        connect(skins[i], &QAction::triggered, this, [this, i]() { m_guard.run([&]() { chooseSkin(i); }); });
        appearanceMenu->addAction(skins[i]);
    }
    appearanceMenu->addSeparator();
    appearanceMenu->addAction(TLargerText::instance().makeAction(appearanceMenu));
    // The skin can also be set from elsewhere, so the tick is matched to the one in use at each
    // opening.
    connect(appearanceMenu, &QMenu::aboutToShow, this,
            [this]() { skins[TKVSkins::IndexOfSkin(TKVSkins::CurrentSkin())]->setChecked(true); });

    connect(&document, &TKVEditorDocument::currentMatChanged, this, &TKVEditorViewMenus::refreshStates);
    // A change of activity re-reads only the ticks; the buttons depend on the mat.
    connect(&document, &TKVEditorDocument::currentActivityChanged, this, &TKVEditorViewMenus::refreshGridMenu);
}

void TKVEditorViewMenus::makeGridMenu()
{
    gridMenu = new QMenu(m_window);
    gridMenu->setObjectName(QStringLiteral("GridMenu"));
    gridMenu->setTitle(tr("Grid"));
    gridMenu->addAction(showGridAction);
    gridColourMenu = gridMenu->addMenu(tr("Grid colour"));
    gridColourMenu->setObjectName(QStringLiteral("GridColourMenu"));
    auto *palette = new QWidget(gridColourMenu);
    palette->setObjectName(QStringLiteral("GridPalette"));
    auto *paletteLayout = new QGridLayout(palette);
    paletteLayout->setContentsMargins(4, 4, 4, 4);
    paletteLayout->setSpacing(2);
    const QList<QColor> colours = GridPalette();
    for (int i = 0; i < colours.size(); ++i) {
        auto *swatchButton = new QToolButton(palette);
        swatchButton->setObjectName(QStringLiteral("GridColour%1").arg(i));
        swatchButton->setIcon(swatch(colours[i]));
        swatchButton->setToolTip(colours[i].name());
        swatchButton->setAccessibleName(colours[i].name());
        swatchButton->setAutoRaise(true);
        // Four to a row: colour 6 lands in row 1, column 2, both counted from zero.
        paletteLayout->addWidget(swatchButton, i / 4, i % 4);
        // The colour is captured by value, as the list is local to this method.
        connect(swatchButton, &QToolButton::clicked, this, [this, colour = colours[i]]() {
            // A click on a widget inside a menu does not close the menu, so it is closed by hand
            // before the command runs.
            gridMenu->close();
            m_guard.run([&]() { chooseGridColour(colour); });
        });
    }
    auto *paletteAction = new QWidgetAction(gridColourMenu);
    // The action takes ownership of the palette widget.
    paletteAction->setDefaultWidget(palette);
    gridColourMenu->addAction(paletteAction);
    gridMenu->addAction(showAxesAction);
    connect(gridMenu, &QMenu::aboutToShow, this, &TKVEditorViewMenus::refreshGridMenu);
}

void TKVEditorViewMenus::addToolButtons(QToolBar *bar)
{
    gridButton = AddDropDownButton(bar, gridMenu, "GridButton", tr("Grid"), tr("Set grid options"), gridIcon());
    viewDefaultsButton = AddDropDownButton(bar, viewDefaultsMenu, "ViewDefaultsButton", tr("View defaults"),
                                           tr("View defaults"), cameraIcon());
    bar->addSeparator();

    // Rotate and flip act as soon as they are pressed; the right button turns the other way.
    bar->addAction(deleteObjectAction);
    TBoardViewController &controller = m_board.controller();
    for (QAction *a : {rotateObjectAction, flipObjectAction}) {
        const bool rotate = a == rotateObjectAction;
        // A button made by the bar would follow its look; one made here has to be given the icon
        // size and flat style itself.
        auto *button = new TRightClickToolButton(bar);
        button->setObjectName(rotate ? QStringLiteral("RotateButton") : QStringLiteral("FlipButton"));
        button->setActOnPress(true);
        button->setDefaultAction(a);
        button->setIconSize(bar->iconSize());
        button->setAutoRaise(true);
        // The left button runs the default action, which turns forward; this passes false for the
        // other way. `rotate` is copied because it ends with the loop pass.
        connect(button, &TRightClickToolButton::rightClicked, &controller, [&controller, rotate]() {
            if (rotate)
                controller.rotateSelected(false);
            else
                controller.flipSelected(false);
        });
        bar->addWidget(button);
        (rotate ? rotateButton : flipButton) = button;
    }
    bar->addAction(snapAction);
    // The buttons were null in earlier refreshes, so they get their first state here.
    refreshStates();
}

// The order fixes both the place in the palette and the button's object name, from GridColour0 for
// black to GridColour15. A colour put in the middle shifts all those after it.
QList<QColor> TKVEditorViewMenus::GridPalette()
{
    return {Qt::black,           Qt::white,        Qt::gray,         Qt::darkGray,
            Qt::red,             Qt::darkRed,      Qt::yellow,       QColor(255, 165, 0),
            Qt::green,           Qt::darkGreen,    Qt::cyan,         Qt::darkCyan,
            Qt::blue,            Qt::darkBlue,     Qt::magenta,      QColor(128, 0, 128)};
}

// The null tests let this run before addToolButtons has made the buttons.
void TKVEditorViewMenus::refreshStates()
{
    const bool on = m_document.CommandStates().MatSelected;
    if (gridButton)
        gridButton->setEnabled(on);
    if (viewDefaultsButton)
        viewDefaultsButton->setEnabled(on);
    refreshGridMenu();
}

// The grid tick comes from the mat, the axes tick from the document. Without a mat both stay as
// they were.
void TKVEditorViewMenus::refreshGridMenu()
{
    if (const TKVMat *mat = m_document.currentMat()) {
        showGridAction->setChecked(mat->ShowGrid);
        showAxesAction->setChecked(m_document.AxesShown());
    }
}

// Snapping is left out, since it can be switched with nothing selected.
void TKVEditorViewMenus::refreshObjectButtons()
{
    const bool on = m_board.controller().hasSelection();
    for (QAction *a : {deleteObjectAction, rotateObjectAction, flipObjectAction})
        a->setEnabled(on);
}

// Stores the choice and then shows it; the board is told directly, so both calls are needed.
// chooseGridColour and showAxes work the same way, and without a mat none of them changes
// anything.
void TKVEditorViewMenus::showGrid(bool on)
{
    if (!m_document.currentMat())
        return;
    m_document.SetShowGrid(on);
    m_board.setGridVisible(on);
}

void TKVEditorViewMenus::chooseGridColour(const QColor &colour)
{
    if (!m_document.currentMat())
        return;
    m_document.SetGridColour(colour);
    m_board.setGridColor(colour);
}

void TKVEditorViewMenus::showAxes(bool on)
{
    if (!m_document.currentMat())
        return;
    m_document.SetShowAxes(on);
    m_board.setAxesVisible(on);
}

// Reads the camera, offset and view rectangle as they are at the moment of the call; `perspective`
// says which of the two stored views they replace.
void TKVEditorViewMenus::useViewFor(bool perspective)
{
    m_document.StoreView(perspective, m_board.cameraPosition(), m_board.boardOffset(), m_board.viewRect());
}

void TKVEditorViewMenus::chooseSkin(int index, bool always)
{
    // The clamp is for the array only: -1 ticks entry 0, while the comparison and Apply below get
    // `index` as passed. Ticking by code does not emit triggered, so this does not call itself
    // again.
    skins[qBound(0, index, TKVSkins::Count - 1)]->setChecked(true);
    // The skin already on stays as it is.
    if (TKVSkins::IndexOfSkin(TKVSkins::CurrentSkin()) == index && !always)
        return;
    // Reached for a different skin, or for the present one when `always` asks for it to be applied
    // again.
    TKVSkins::Apply(qApp, index);
}
