/*
 * Makes the actions for looking at the board and carries them out on the camera, the board or the
 * current mat. The constructor builds the actions and registers their handlers with the guard; a
 * handler changes the camera or the mat's record and has the board show it. Ticks come back the
 * other way: viewApplied, refreshBackgroundMenu and refreshMatOptions read the camera or the mat
 * and set the actions to match.
 */
#include "viewcommands.h"

#include "cameracontroller.h"
#include "glview.h"
#include "kivoaction.h"
#include "kivoscene.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QWidget>

// The session, the board and its camera are held by reference, so they must outlive this object.
// The guard is used only here, while the handlers are registered. `window` is both the QObject
// parent and the parent of the colour dialogs.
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
    // The view buttons follow the board's report, not just the click, so a view applied from
    // elsewhere ticks the right button too.
    connect(&m_board, &TBoardViewController::viewApplied, this, &TViewCommands::viewApplied);
    view3DAction = MakeKivoAction(this, m_icons, "actView3D", tr("Show a 3D view"), QString(),
                                  QStringLiteral("view3d"));
    viewTopAction = MakeKivoAction(this, m_icons, "actViewTop", tr("Show a top view"), QString(),
                                   QStringLiteral("viewtop"));
    viewEyeAction = MakeKivoAction(this, m_icons, "actViewEye", tr("Show Kivo's eye view"), QString(),
                                   QStringLiteral("vieweye"));
    // A QActionGroup is exclusive by default: ticking one view unticks the other two, which
    // viewApplied relies on when it sets just one.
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
    guard.onTriggered(zoomOutAction, [this](bool) { m_camera.zoomOut(); });
    guard.onTriggered(zoomInAction, [this](bool) { m_camera.zoomIn(); });

    backBlackAction = MakeKivoAction(this, m_icons, "actBackBlack", tr("Black"));
    backBlueAction = MakeKivoAction(this, m_icons, "actBackBlue", tr("Blue"));
    backOtherAction = MakeKivoAction(this, m_icons, "actBackOther", tr("Other.."));
    // These three are in no group, so ticking one leaves the others as they are;
    // refreshBackgroundMenu has to set all three.
    for (QAction *a : {backBlackAction, backBlueAction, backOtherAction})
        a->setCheckable(true);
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
        // A cancelled dialog returns an invalid colour, and the background then stays as it was.
        const QColor c = QColorDialog::getColor(m_camera.background(), m_window);
        if (c.isValid()) {
            m_camera.setOtherBackground(c);
            m_board.applyView();
        }
    });

    showGridAction = MakeKivoAction(this, m_icons, "actShowGrid", tr("Show grid"));
    showGridAction->setCheckable(true);
    guard.onTriggered(showGridAction, [this](bool on) {
        // The mat's record and the drawn board are changed together. The record is what
        // refreshMatOptions reads, so a change to the board alone would lose its tick at the next
        // refresh.
        if (TKVMat *mat = m_session.currentMat()) {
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
        // X, Y and Z hold red, green and blue from 0 to 1, so a stored (1, 0, 0) opens the dialog
        // on pure red.
        const QColor old = QColor::fromRgbF(mat->GridColor.X, mat->GridColor.Y, mat->GridColor.Z);
        const QColor c = QColorDialog::getColor(old, m_window);
        if (!c.isValid())
            return;
        // Alpha is fixed at 1 in both the record and the scene, which get the same colour, so the
        // grid drawn now matches the one stored.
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
}

// Brings the zoom and view buttons in line with the camera after the board has applied a view.
void TViewCommands::viewApplied()
{
    zoomInAction->setEnabled(m_camera.zoomEnabled());
    zoomOutAction->setEnabled(m_camera.zoomEnabled());
    // A view that is neither Top nor RobotEye ticks the 3D button, so one button is ticked
    // whatever the camera reports.
    QAction *checked = m_camera.view() == TViewKind::Top        ? viewTopAction
                       : m_camera.view() == TViewKind::RobotEye ? viewEyeAction
                                                                : view3DAction;
    checked->setChecked(true);
}

void TViewCommands::refreshBackgroundMenu()
{
    // The saved colour decides, not the one on screen, and it maps to one choice, so one entry at
    // most ends up ticked.
    const auto choice = TCameraController::backgroundChoice(m_camera.savedBackground());
    backBlackAction->setChecked(choice == TCameraController::TBackgroundChoice::Black);
    backBlueAction->setChecked(choice == TCameraController::TBackgroundChoice::Blue);
    backOtherAction->setChecked(choice == TCameraController::TBackgroundChoice::Other);
}

void TViewCommands::refreshMatOptions()
{
    // Without a current mat the entries keep their last state; the handlers above do nothing then.
    TKVMat *mat = m_session.currentMat();
    if (!mat)
        return;
    // The entry is hidden during an activity, but its tick is still set from the mat, so it is
    // right when the entry shows again.
    showAxesAction->setVisible(!mat->CurrentActivity());
    showAxesAction->setChecked(mat->ShowAxes);
    showGridAction->setChecked(mat->ShowGrid);
}
