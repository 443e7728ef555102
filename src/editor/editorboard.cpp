#include "editorboard.h"

#include "highcontrast.h"
#include "objectkeys.h"
#include "viewaccessible.h"
#include "viewkeys.h"

#include "kivoscene.h"
#include "kvmat.h"
#include "markers3d.h"
#include "objectwords.h"
#include "robotmodel.h"

#include <QFileInfo>
#include <QImageReader>

TKVEditorBoard::TKVEditorBoard(QWidget *viewParent, const TKVStartupFolders &folders)
    : QObject(viewParent)
    , m_scene(std::make_unique<TKivoScene>(TBoardStyle::Editor))
    , m_folders(folders)
{
    m_robotAhead = std::async(std::launch::async,
                              [folder = folders.ExeFolder]() { return ReadRobotModel(folder); });
    InstallViewAccessibility();
    m_view = new TGLView(viewParent, 4);
    m_view->setObjectName(QStringLiteral("GLViewer"));
    m_view->setAccessibleName(tr("Mat view"));
    FollowSkinOnBoard(m_view, m_scene->board());
    m_view->setStatusTip(tr("Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom."));
    // No first-resize fit: the editor shows and stores cameras exactly as they are.
    m_controller = new TBoardViewController(m_view, *m_scene, this);
    new TViewKeys(m_view, m_controller->camera());
    // After the camera keys, so the selected object takes the arrows first.
    new TObjectKeys(m_view, *m_controller);
    m_controller->setTunnelRange(TTunnelRange::FromTunnelsUp);
    // Keys and mouse select, move and turn objects through the controller:
    // the words follow each change it reports.
    connect(m_controller, &TBoardViewController::selectedObjectChanged, this,
            &TKVEditorBoard::sayWhatIsSelected);
    connect(m_controller, &TBoardViewController::modified, this, &TKVEditorBoard::sayWhatIsSelected);
    // The first frame the user sees: the window's composed frame swapped to
    // the screen, not the view's first drawing into its own buffer.
    connect(m_view, &TGLView::firstFrameShown, this, [this]() {
        if (!m_firstFrameSeen) {
            m_firstFrameSeen = true;
            emit firstFrameDrawn();
        }
    });
}

// The controller goes first because it was given both the view and the scene. m_scene is a member
// and is destroyed after this body, so it outlives both.
TKVEditorBoard::~TKVEditorBoard()
{
    // The controller and the view go before the scene they show.
    delete m_controller;
    delete m_view;
}

void TKVEditorBoard::loadContent()
{
    // get() waits for the background read and can be called only once per future; a second call
    // finds valid() false and passes null.
    m_scene->LoadContent(m_folders.ExeFolder, m_robotAhead.valid() ? m_robotAhead.get() : nullptr);
}

TViewRect TKVEditorBoard::viewRect() const
{
    TViewRect r;
    r.Right = m_view->width();
    r.Bottom = m_view->height();
    return r;
}

void TKVEditorBoard::showMat(TKVMat &mat)
{
    m_layingOut = true;
    m_controller->setNotReady();
    m_controller->clearSelection();
    mat.ActivityIndex = -1;
    QImage picture;
    const QString path = mat.PicturePath(m_folders);
    if (!mat.PictureFile.isEmpty() && QFileInfo(path).isFile()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        picture = reader.read().convertToFormat(QImage::Format_ARGB32);
    }
    // Laid out even without its picture: the squares then stay blank.
    m_scene->ShowMat(mat, picture, viewRect(), false);
    m_controller->setMat(&mat);
    m_controller->holdShownView();
    m_controller->applyView();
    m_scene->board().SetGridVisible(mat.ShowGrid);
    m_scene->board().SetGridColor(QVector4D(mat.GridColor.X, mat.GridColor.Y, mat.GridColor.Z, mat.GridColor.W));
    m_layingOut = false;
    sayWhatIsSelected();
}

void TKVEditorBoard::showEmptyBoard()
{
    m_layingOut = true;
    m_controller->setNotReady();
    m_controller->clearSelection();
    m_controller->setMat(nullptr);
    m_scene->RebuildObjects(nullptr);
    ShowMarkers(*m_scene->markerDC(), nullptr);
    m_scene->board().BuildBlankBoard(5, 5, true);
    m_scene->board().SetGridColor(QVector4D(1, 1, 1, 1));
    m_scene->board().SetAxesVisible(false);
    m_scene->PutRobot(TVector4f(0, 0, 0, 1), 90);
    m_view->update();
    m_layingOut = false;
    sayWhatIsSelected();
}

void TKVEditorBoard::showCurrentActivity(TKVMat &mat)
{
    m_layingOut = true;
    m_controller->setNotReady();
    m_scene->RebuildObjects(&mat);
    m_controller->setMat(&mat);
    ShowMarkers(*m_scene->markerDC(), mat.CurrentActivity());
    // A number-sum activity's values, so the teacher sees them without
    // opening each square.
    ShowSquareValues(*m_scene->markerDC(), m_scene->board().axisLib(), mat.CurrentActivity(), false);
    putRobotHome(mat);
    m_layingOut = false;
    sayWhatIsSelected();
}

void TKVEditorBoard::putRobotHome(const TKVMat &mat)
{
    const TActivity *activity = mat.CurrentActivity();
    m_scene->PutRobot(mat.CurrentHomePos(), mat.CurrentHomeHeading());
    // An activity's own axes setting overrides the mat's; without a current activity the mat's
    // setting counts.
    m_scene->board().SetAxesVisible(activity ? activity->ShowAxes : mat.ShowAxes);
    m_view->update();
}

void TKVEditorBoard::setGridVisible(bool on)
{
    m_scene->board().SetGridVisible(on);
    m_view->update();
}

void TKVEditorBoard::setGridColor(const QColor &color)
{
    // The colour's alpha is ignored and the grid is drawn opaque.
    m_scene->board().SetGridColor(QVector4D(color.redF(), color.greenF(), color.blueF(), 1.0f));
    m_view->update();
}

void TKVEditorBoard::setAxesVisible(bool on)
{
    m_scene->board().SetAxesVisible(on);
    m_view->update();
}

void TKVEditorBoard::sayWhatIsSelected()
{
    if (m_layingOut)
        return;
    const TKVMat *mat = m_scene->placer().mat();
    if (!mat) {
        // No mat on show: the view is called by its accessible name alone.
        TViewWords::of(m_view)->setWords(QString(), QString());
        return;
    }
    const TSceneNode *object = m_scene->placer().selected();
    // Only a selection needs the library (which is filled after the first frame).
    const QString what = object ? PlacedObjectName(m_scene->library(), *object) : QString();
    TViewWords::of(m_view)->setWords(TObjectWords::ViewName(*mat, object, what), TObjectWords::Keys());
}

QVector3D TKVEditorBoard::cameraPosition() const
{
    return m_scene->glCamera()->position();
}

QVector3D TKVEditorBoard::boardOffset() const
{
    return m_scene->sceneBase()->position();
}
