#include "kivoboard.h"

#include "highcontrast.h"
#include "viewaccessible.h"
#include "viewkeys.h"

#include "boundedpicture.h"
#include "glview.h"
#include "kivoquestions.h"
#include "kivoscene.h"
#include "objectlibrary.h"
#include "robotshell.h"
#include "shuffleplan.h"

#include <QFileInfo>
#include <algorithm>

namespace {
// A mat's picture as the board cuts it; null when there is none. Safe on any thread.
// The side of a square of the plain board that stands in for a missing picture.
constexpr int PlainSquarePixels = 64;

QImage readMatPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QImage();
    return ReadBoundedPictureFile(path, TPictureKind::MatPicture);
}
} // namespace

TKivoBoard::TKivoBoard(QWidget *viewParent,
                       TKivoSession &session,
                       TRunController &run,
                       bool projectorButtons,
                       const TKivoGuard &guard,
                       const TKVStartupFolders &folders)
    : QObject(viewParent)
    , m_session(session)
    , m_runner(run.runner())
    , m_scene(std::make_unique<TKivoScene>(TBoardStyle::Simulator))
    , m_folders(folders)
{
    // The board and the robot (put in once its file is read, before the first
    // mat is shown); the object library follows after the first frame.
    InstallViewAccessibility();
    m_view = new TGLView(viewParent, 4);
    m_view->setObjectName(QStringLiteral("GLViewer"));
    m_view->setAccessibleName(tr("3D view"));
    FollowSkinOnBoard(m_view, m_scene->board());
    m_controller = new TBoardViewController(m_view, *m_scene, this);
    new TViewKeys(m_view, m_controller->camera());
    m_controller->setProjectorButtons(projectorButtons);
    camera().setTopViewSource([this]() -> std::optional<TCameraPlacement> {
        const TKVMat *mat = m_session.currentMat();
        if (!mat)
            return std::nullopt;
        const TVector4f cam = mat->FitTopCamera(viewerRect());
        return TCameraPlacement{QVector3D(cam.X, cam.Y, cam.Z),
                                QVector3D(mat->TopBase.X, mat->TopBase.Y, mat->TopBase.Z)};
    });
    // The first 3D view shows the whole mat in the view's first size.
    m_controller->setFirstResizeFit([this](const QSize &size) -> std::optional<QVector3D> {
        const TKVMat *mat = m_session.currentMat();
        if (!mat)
            return std::nullopt;
        const TVector4f fit = mat->FitPerspCamera(TViewRect{0, 0, size.width(), size.height()});
        return QVector3D(fit.X, fit.Y, fit.Z);
    });
    // Each placed, moved, turned or deleted object is one undo step.
    connect(m_controller, &TBoardViewController::modified, &m_session, [this]() { m_session.recordEdit(); });
    connect(&m_session.undo(), &TProgramUndo::aboutToRestore, this, [this]() {
        // The nodes of the placed objects point at the records that are going.
        m_controller->cancelMouseDrag();
        m_controller->clearSelection();
    });
    connect(&m_session.undo(), &TProgramUndo::restored, this, [this](bool, bool objects) {
        if (objects) {
            m_scene->RebuildObjects(m_session.currentMat());
            m_view->update();
        }
    });
    connect(m_controller, &TBoardViewController::errorOccurred, this,
            [&guard](const QString &message) { guard.questions().error(message); });
    // The first frame the user sees: the window's composed frame swapped to
    // the screen, not the view's first drawing into its own buffer.
    connect(m_view, &TGLView::firstFrameShown, this, [this]() {
        if (!m_firstFrameSeen) {
            m_firstFrameSeen = true;
            emit firstFrameDrawn();
        }
    });
    connect(m_view, &TGLView::progress, &run, &TRunController::frame);
    connect(&run, &TRunController::poseChanged, this, &TKivoBoard::putRobot);
    connect(&run, &TRunController::controlsChanged, m_view,
            [this](const TRunnerControls &c) { m_view->setTicking(!c.TickerOff); });
    m_runner.setCollisionTest([this](const TRobotPose &pose) {
        m_scene->PutRobot(pose.Position, 0);
        m_scene->kivoDC()->setTurnAngle(pose.Angle);
        const TSceneNode *hit = m_scene->collision().FirstHit(*m_scene->extraDC());
        if (!hit)
            return TRobotHit(false);
        // While the user drags an object, a hit (on whichever object) sends
        // the dragged one back where it was picked up and the run goes on:
        // a child cannot stop the robot by pushing something into its path.
        if (m_controller->returnDraggedObject())
            return TRobotHit(false);
        return TRobotHit::Object(PlacedObjectName(m_scene->library(), *hit));
    });

    connect(&m_session, &TKivoSession::currentMatChanged, this, &TKivoBoard::showMat);
    connect(&m_session, &TKivoSession::activityChanged, this, &TKivoBoard::showActivity);
    connect(&m_session, &TKivoSession::shellChanged, this, &TKivoBoard::dressRobot);
}

TKivoBoard::~TKivoBoard()
{
    m_runner.setCollisionTest(nullptr);
    // The controller and the view go before the scene they show.
    delete m_controller;
    delete m_view;
}

void TKivoBoard::readPictureAhead(const TKVMat *mat)
{
    const QString path = mat ? mat->PicturePath(m_folders) : QString();
    if (path.isEmpty())
        return;
    m_pictureAhead.Path = path;
    m_pictureAhead.Picture
        = std::async(std::launch::async, [path]() { return readMatPicture(path); });
}

void TKivoBoard::loadContent(const QString &programFolder,
                             std::shared_ptr<const T3DSFileData> robotAhead)
{
    m_scene->LoadContent(programFolder, std::move(robotAhead));
}

QImage TKivoBoard::matPicture(const TKVMat &mat)
{
    const QString path = mat.PicturePath(m_folders);
    if (m_pictureAhead.Picture.valid()) {
        QImage ahead = m_pictureAhead.Picture.get();
        if (path == m_pictureAhead.Path)
            return ahead;
    }
    return readMatPicture(path);
}

QImage TKivoBoard::matPictureOrPlain(const TKVMat &mat)
{
    QImage picture = matPicture(mat);
    if (!picture.isNull())
        return picture;
    // The mat is shown all the same, on a plain board of its squares, rather
    // than leaving the last mat's picture under this mat's activities.
    emit pictureMissing(mat.PictureFile);
    picture = QImage(std::max(mat.Cols, 1) * PlainSquarePixels, std::max(mat.Rows, 1) * PlainSquarePixels,
                     QImage::Format_ARGB32);
    picture.fill(QColor(236, 236, 236));
    return picture;
}

TViewRect TKivoBoard::viewerRect() const
{
    TViewRect r;
    r.Right = m_view->width();
    r.Bottom = m_view->height();
    return r;
}

void TKivoBoard::markNotReady()
{
    m_controller->setNotReady();
}

void TKivoBoard::putRobot(const TRobotPose &pose)
{
    m_scene->PutRobot(pose.Position, 0);
    m_scene->kivoDC()->setTurnAngle(pose.Angle);
}

void TKivoBoard::putRobotHome(const TKVMat &mat)
{
    const TActivity *activity = mat.CurrentActivity();
    m_scene->PutRobot(mat.CurrentHomePos(), mat.CurrentHomeHeading());
    m_scene->board().SetAxesVisible(activity ? activity->ShowAxes : mat.ShowAxes);
}

void TKivoBoard::showMat(TKVMat *mat)
{
    markNotReady();
    m_runner.stopTicker();
    if (!mat) {
        // Let go of the mat before it goes.
        m_controller->setMat(nullptr);
        RebuildPlacedObjects(*m_scene->extraDC(), m_scene->library(), nullptr);
        return;
    }
    camera().chooseView(TViewKind::Perspective);
    // The shuffle comes first so that the board's marks and the page show the same activity.
    ApplyShufflePlan(*mat);
    m_scene->ShowMat(*mat, matPictureOrPlain(*mat), viewerRect(), false);
    m_controller->holdShownView();
    m_controller->applyView();
    putRobotHome(*mat);
    emit boardChanged();
}

void TKivoBoard::showActivity()
{
    TKVMat *mat = m_session.currentMat();
    putRobotHome(*mat);
    m_scene->ShowActivity(*mat, matPictureOrPlain(*mat));
    markNotReady();
    m_runner.stopTicker();
    emit boardChanged();
}

void TKivoBoard::dressRobot()
{
    if (m_session.defaultColours())
        ResetRobotColors(*m_scene->kivoFF(), m_scene->kivoLib());
    else
        ApplyColorScheme(*m_scene->kivoFF(), m_scene->kivoLib(), m_session.shell());
}

void TKivoBoard::releasePlacedObjects()
{
    markNotReady();
    m_runner.stopTicker();
    m_controller->clearSelection();
    RebuildPlacedObjects(*m_scene->extraDC(), m_scene->library(), nullptr);
}

void TKivoBoard::rebuildAfterNew()
{
    TKVMat *mat = m_session.currentMat();
    if (!mat)
        return;
    m_controller->setMat(mat);
    m_scene->board().MakeSquareTextures(matPictureOrPlain(*mat), *mat, nullptr);
    m_scene->board().BuildBoard(*mat, true, m_scene->glCamera(), viewerRect());
    // The mat's own objects (an installed mat's, placed by the teacher) are back.
    m_scene->RebuildObjects(mat);
    putRobotHome(*mat);
}
