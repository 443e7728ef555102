/*
 * Builds the actions for looking at the board and keeps their ticks and enabled states in step
 * with the camera and the current mat. A view choice goes to the board controller, whose
 * viewApplied signal comes back to set the view and zoom buttons. The grid and axes handlers write
 * the mat, then the scene, then mark the session modified. An event filter on the 3D view opens
 * its context menu. The two refresh methods are not called in here, so the owner has to call them.
 */
#include "viewcommands.h"

#include "cameracontroller.h"
#include "glview.h"
#include "kivoaction.h"
#include "kivoscene.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

// The session, the board and its camera are held by reference, so they must outlive this object,
// which the window owns as its parent. viewApplied() is connected before the actions it uses
// exist, so nothing in here may apply a view until they are made.
TViewCommands::TViewCommands(QWidget *window,
                             TKivoSession &session,
                             TBoardViewController &board,
                             const TKivoGuard &guard,
                             const TKivoIcons &icons)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_board(board)
    , m_camera(board.camera())
    , m_icons(icons)
{
    connect(&m_board, &TBoardViewController::viewApplied, this, &TViewCommands::viewApplied);
    view3DAction = MakeKivoAction(this, m_icons, "actView3D", tr("Show a 3D view"), QString(),
                                  QStringLiteral("view3d"));
    viewTopAction = MakeKivoAction(this, m_icons, "actViewTop", tr("Show a top view"), QString(),
                                   QStringLiteral("viewtop"));
    viewEyeAction = MakeKivoAction(this, m_icons, "actViewEye", tr("Show Kivo's eye view"), QString(),
                                   QStringLiteral("vieweye"));
    // A QActionGroup is exclusive by default, so ticking one view unticks the others;
    // viewApplied() relies on this and only ticks.
    auto *views = new QActionGroup(this);
    for (QAction *a : {view3DAction, viewTopAction, viewEyeAction}) {
        a->setCheckable(true);
        views->addAction(a);
    }
    view3DAction->setChecked(true);
    guard.onTriggered(view3DAction, [this](bool) { m_board.chooseView(TViewKind::Perspective); });
    guard.onTriggered(viewTopAction, [this](bool) { m_board.chooseView(TViewKind::Top); });
    guard.onTriggered(viewEyeAction, [this](bool) { m_board.chooseView(TViewKind::RobotEye); });

    zoomOutAction
        = MakeKivoAction(this, m_icons, "actZoomOut", tr("Zoom out"), QString(), QStringLiteral("zoom-out"));
    zoomInAction
        = MakeKivoAction(this, m_icons, "actZoomIn", tr("Zoom in"), QString(), QStringLiteral("zoom-in"));
    // Plus shares a key with the equals sign on many keyboards, so Ctrl with that key zooms in
    // without Shift as well.
    SetActionKeys(zoomInAction, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    SetActionKeys(zoomOutAction, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    guard.onTriggered(zoomOutAction, [this](bool) { m_camera.zoomOut(); });
    guard.onTriggered(zoomInAction, [this](bool) { m_camera.zoomIn(); });

    backBlackAction = MakeKivoAction(this, m_icons, "actBackBlack", tr("Black"));
    backBlueAction = MakeKivoAction(this, m_icons, "actBackBlue", tr("Blue"));
    backOtherAction = MakeKivoAction(this, m_icons, "actBackOther", tr("Other.."));
    // One of three: drawn as radio items, and choosing one clears the others.
    auto *backgrounds = new QActionGroup(this);
    backgrounds->setExclusive(true);
    for (QAction *a : {backBlackAction, backBlueAction, backOtherAction}) {
        a->setCheckable(true);
        backgrounds->addAction(a);
    }
    // Black and blue are kept as the user's colour too, so the menu ticks them
    // and the next start shows them.
    guard.onTriggered(backBlackAction, [this](bool) {
        m_camera.setOtherBackground(TCameraController::BlackBackground);
        m_board.applyView();
    });
    guard.onTriggered(backBlueAction, [this](bool) {
        m_camera.setOtherBackground(TCameraController::BlueBackground);
        m_board.applyView();
    });
    guard.onTriggered(backOtherAction, [this](bool) {
        const QColor c = QColorDialog::getColor(m_camera.background(), m_window);
        if (c.isValid()) {
            m_camera.setOtherBackground(c);
            m_board.applyView();
        }
    });

    showGridAction = MakeKivoAction(this, m_icons, "actShowGrid", tr("Show grid"));
    showGridAction->setCheckable(true);
    guard.onTriggered(showGridAction, [this](bool on) {
        if (TKVMat *mat = m_session.currentMat()) {
            // The mat keeps the setting and the scene shows it. With only the scene changed, the
            // next refreshMatOptions() would put the tick back.
            mat->ShowGrid = on;
            m_board.scene().board().SetGridVisible(on);
            m_session.markModified();
        }
    });
    gridColourAction = MakeKivoAction(this, m_icons, "actGridColour", tr("Colour"));
    guard.onTriggered(gridColourAction, [this](bool) {
        TKVMat *mat = m_session.currentMat();
        if (!mat)
            return;
        // The mat holds red, green and blue in X, Y and Z as fractions from 0 to 1: pure red is 1,
        // 0, 0. The dialog is opened without an opacity choice, so a new colour is stored with 1.0
        // as its fourth value.
        const QColor old = QColor::fromRgbF(mat->GridColor.X, mat->GridColor.Y, mat->GridColor.Z);
        const QColor c = QColorDialog::getColor(old, m_window);
        if (!c.isValid())
            return;
        mat->GridColor = TVector4f{float(c.redF()), float(c.greenF()), float(c.blueF()), 1.0f};
        m_board.scene().board().SetGridColor(QVector4D(c.redF(), c.greenF(), c.blueF(), 1.0f));
        m_session.markModified();
    });
    showAxesAction = MakeKivoAction(this, m_icons, "actShowAxes", tr("Show axes"));
    showAxesAction->setCheckable(true);
    guard.onTriggered(showAxesAction, [this](bool on) {
        if (TKVMat *mat = m_session.currentMat()) {
            mat->ShowAxes = on;
            m_board.scene().board().SetAxesVisible(on);
            m_session.markModified();
        }
    });

    copy3DAction = MakeKivoAction(this, m_icons, "actCopy3D", tr("Copy 3D display"));
    copy3DAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    guard.onTriggered(copy3DAction, [this](bool) {
        QGuiApplication::clipboard()->setImage(m_board.view()->renderToImage());
    });

    // A child who has turned the board out of sight gets it back in one step.
    resetViewAction = MakeKivoAction(this, m_icons, "actResetView", tr("Reset the view"),
                                     tr("Show the whole mat again"));
    guard.onTriggered(resetViewAction, [this](bool) { ResetView(); });
    m_viewMenu = new QMenu(window);
    m_viewMenu->setObjectName(QStringLiteral("ViewMenu"));
    m_viewMenu->addAction(resetViewAction);
    // Set each time the menu opens, so the entry is right even if the mat changed with no
    // refreshMatOptions() since.
    connect(m_viewMenu, &QMenu::aboutToShow, this,
            [this]() { resetViewAction->setEnabled(m_session.currentMat() != nullptr); });
    // The right button pans the view, so the menu comes with a right click
    // that did not move (on release), never on the press.
    if (TGLView *view = m_board.view()) {
        // With this policy Qt opens no menu of its own for the view, and the right button's
        // presses and releases still arrive, where eventFilter() sees them first.
        view->setContextMenuPolicy(Qt::PreventContextMenu);
        view->installEventFilter(this);
    }
}

// Works out the camera from the mat and the view's present size: an 800 by 600 view passes the
// rectangle 0, 0, 800, 600. The result must be stored in the camera before the view is applied or
// chosen, or the old one would be shown. Does nothing without a mat or a view.
void TViewCommands::ResetView()
{
    const TKVMat *mat = m_session.currentMat();
    TGLView *view = m_board.view();
    if (!mat || !view)
        return;
    const TVector4f fit = mat->FitPerspCamera(TViewRect{0, 0, view->width(), view->height()});
    m_camera.setHeldView({QVector3D(fit.X, fit.Y, fit.Z),
                          QVector3D(mat->PerspBase.X, mat->PerspBase.Y, mat->PerspBase.Z)});
    if (m_camera.view() == TViewKind::Perspective)
        m_board.applyView();
    else
        m_board.chooseView(TViewKind::Perspective);
}

// Sees the view's events before the view itself. Mouse events are only watched and passed on, so
// that panning goes on working, while the menu keys and a context menu request not made by the
// mouse are used up here.
bool TViewCommands::eventFilter(QObject *watched, QEvent *event)
{
    auto *view = qobject_cast<QWidget *>(watched);
    if (!view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *e = static_cast<QMouseEvent *>(event);
        // Pressing another button forgets the right one: right down, left down, right up opens no
        // menu.
        if (e->button() == Qt::RightButton)
            m_rightPress = e->position();
        else
            m_rightPress.reset();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::RightButton || !m_rightPress)
            break;
        // The distance is the sum of the sideways and the up-and-down move. With a drag distance
        // of 10, a move of 3 and 4 gives 7 and opens the menu, while 6 and 4 gives 10 and counts
        // as a pan.
        const bool still = (e->position() - *m_rightPress).manhattanLength()
                           < QApplication::startDragDistance();
        m_rightPress.reset();
        // Not exec(): the view's own handlers still see this release and end the pan.
        if (still)
            m_viewMenu->popup(e->globalPosition().toPoint());
        break;
    }
    case QEvent::ContextMenu: {
        // The right button's own menu is opened on its release above; a
        // finger held still on the view asks for the menu this way.
        const auto *e = static_cast<QContextMenuEvent *>(event);
        if (e->reason() == QContextMenuEvent::Mouse)
            break;
        m_viewMenu->popup(e->globalPos());
        return true;
    }
    case QEvent::KeyPress: {
        const auto *e = static_cast<QKeyEvent *>(event);
        // The modifiers are compared as a whole, so Ctrl+Shift+F10 is not taken. A key has no
        // position, so the menu opens at the middle of the view.
        if (e->key() == Qt::Key_Menu
            || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
            m_viewMenu->popup(view->mapToGlobal(view->rect().center()));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

// Run by the controller's signal, so the buttons also follow changes that did not start from them,
// such as ResetView().
void TViewCommands::viewApplied()
{
    zoomInAction->setEnabled(m_camera.zoomEnabled());
    zoomOutAction->setEnabled(m_camera.zoomEnabled());
    QAction *checked = m_camera.view() == TViewKind::Top        ? viewTopAction
                       : m_camera.view() == TViewKind::RobotEye ? viewEyeAction
                                                                : view3DAction;
    checked->setChecked(true);
}

void TViewCommands::refreshBackgroundMenu()
{
    const auto choice = TCameraController::backgroundChoice(m_camera.savedBackground());
    backBlackAction->setChecked(choice == TCameraController::TBackgroundChoice::Black);
    backBlueAction->setChecked(choice == TCameraController::TBackgroundChoice::Blue);
    backOtherAction->setChecked(choice == TCameraController::TBackgroundChoice::Other);
}

// Without a mat only the reset entry changes, and the grid and axes ticks stay as they were.
// Setting a tick from code emits toggled() but not triggered(), the signal of a user's choice.
void TViewCommands::refreshMatOptions()
{
    TKVMat *mat = m_session.currentMat();
    resetViewAction->setEnabled(mat != nullptr);
    if (!mat)
        return;
    showAxesAction->setVisible(!mat->CurrentActivity());
    showAxesAction->setChecked(mat->ShowAxes);
    showGridAction->setChecked(mat->ShowGrid);
}
