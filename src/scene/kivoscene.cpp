/*
 * Builds the scene's node tree once, in the constructor, and afterwards only refills or moves
 * parts of it. LoadContent gives the robot its model and notes where the object library comes
 * from; ShowMat and ShowActivity then lay out a mat, both going through RebuildObjects, which has
 * the library built only when the mat has objects. ApplyView picks the camera and shifts
 * m_sceneBase, the node that carries board, robot, objects and markers. The raw node pointers kept
 * here point into the tree owned by m_root.
 */
#include "kivoscene.h"

#include "kvmat.h"
#include "markers3d.h"
#include "meshbuilders.h"
#include "namedmaterials.h"
#include "robotmodel.h"

#include <QMatrix4x4>

namespace {
// The parent owns the new node; the returned pointer is only a handle, good as long as the node
// stays in the tree.
template<class T>
T *addNamed(TSceneNode &parent, const QString &name)
{
    T *node = parent.addNew<T>();
    node->setName(name);
    return node;
}
} // namespace

// The order of creation matters: the board, the collision test and the placer are handed nodes, so
// m_sceneBase, the robot's two nodes, m_extraDC and m_pickbox must exist before them.
TKivoScene::TKivoScene(TBoardStyle style)
    : m_collision(style == TBoardStyle::Editor ? TTunnelRange::FromTunnelsUp : TTunnelRange::TunnelsOnly)
    , m_root(std::make_unique<TSceneNode>())
    , m_style(style)
{
    m_root->setName(QStringLiteral("Scene"));
    MakeNamedMaterials(m_genLib);

    // Sky and ground show only from the robot's eye.
    m_skyDome = addNamed<TMeshNode>(*m_root, QStringLiteral("SkyDome"));
    m_skyDome->setMesh(buildSkyDome(800.0f, 24, 4,
                                    {{0.0f, QVector4D(1, 1, 1, 1)},
                                     {15.0f, QVector4D(1, 1, 1, 1)},
                                     {90.0f, QVector4D(0.137f, 0.137f, 0.557f, 1)}}));
    // Unlit, so the lights do not shade the colour stops given above.
    m_skyDome->material().setLit(false);
    m_skyDome->materialChanged();
    m_skyDome->setPickable(false);
    m_skyDome->setVisible(false);

    m_ground = addNamed<TMeshNode>(*m_root, QStringLiteral("Ground"));
    std::shared_ptr<TMesh> ground = buildDisc(0.0f, 1000.0f, 48);
    QMatrix4x4 flat;
    // The turn takes +z to +y and +y to -z, so a disc facing +z ends up lying flat and looking up.
    flat.rotate(-90.0f, 1.0f, 0.0f, 0.0f);
    ground->transform(flat);
    ground->markChanged();
    m_ground->setMesh(ground);
    m_ground->material().setColor(QVector4D(0.42f, 0.557f, 0.137f, 1.0f));
    m_ground->materialChanged();
    // Just below height 0, where ApplyView puts the base node for the robot's eye, the one view
    // that shows the ground.
    m_ground->setPosition(0.0f, -0.05f, 0.0f);
    // It lies under the board's tiles, which are drawn pushed back under the
    // grid: pushed back as they are, it stays under them.
    m_ground->setUnderLines(true);
    m_ground->setPickable(false);
    m_ground->setVisible(false);

    m_rootDC = addNamed<TSceneNode>(*m_root, QStringLiteral("RootDC"));
    m_sceneBase = addNamed<TSceneNode>(*m_rootDC, QStringLiteral("SceneBase"));

    m_glCamera = addNamed<TCameraNode>(*m_root, QStringLiteral("GLCamera"));
    m_glCamera->setDepthOfView(1000.0f);
    m_glCamera->setFocalLength(200.0f);
    m_glCamera->setPosition(0.0f, 20.0f, 100.0f);
    // The camera aims at m_rootDC, which nothing here moves; views shift m_sceneBase below it, so
    // the aim stays put while the mat slides.
    m_glCamera->setTarget(m_rootDC);
    // A child of the camera, so it follows each camera move without further code.
    m_cameraLight = addNamed<TLightNode>(*m_glCamera, QStringLiteral("CameraLight"));
    m_cameraLight->setStyle(TLightNode::Style::Omni);
    m_cameraLight->setDiffuse(QVector4D(0.95f, 0.95f, 0.95f, 1.0f));
    m_cameraLight->setSpecular(QVector4D(0.5f, 0.5f, 0.5f, 1.0f));

    m_mainLight = addNamed<TLightNode>(*m_root, QStringLiteral("MainLight"));
    m_mainLight->setStyle(TLightNode::Style::Parallel);
    m_mainLight->setPosition(5.0f, 5.0f, 5.0f);
    m_mainLight->setDirection(QVector3D(-5.0f, -4.0f, -7.0f));
    m_mainLight->setAmbient(QVector4D(0.5f, 0.5f, 0.5f, 1.0f));
    m_mainLight->setDiffuse(QVector4D(0.5f, 0.5f, 0.5f, 1.0f));
    m_mainLight->setSpecular(QVector4D(1.0f, 1.0f, 1.0f, 1.0f));
    // Off until ApplyView switches to the robot's eye; the other views turn it off again.
    m_mainLight->setShining(false);

    m_board = std::make_unique<TKVBoard>(*m_sceneBase, m_genLib, style);

    m_kivoDC = addNamed<TSceneNode>(*m_sceneBase, QStringLiteral("KivoDC"));
    // The robot is what the child watches: its outline and stripes stay smooth.
    m_kivoDC->setOutlineSmoothed(true);
    m_kivoFF = addNamed<TMeshNode>(*m_kivoDC, QStringLiteral("KivoFF"));
    m_kivoFF->setTag(RobotTag);
    // Hung under the robot's node, so PutRobot carries and turns this camera along with the shell.
    m_kivoCamera = addNamed<TCameraNode>(*m_kivoDC, QStringLiteral("KivoCamera"));
    m_kivoCamera->setPosition(-0.5f, 3.2f, 0.0f);
    m_kivoCamera->setOrientation(QVector3D(1.0f, 0.0f, 0.0f), QVector3D(0.0f, 1.0f, 0.0f));
    m_kivoCamera->setFocalLength(60.0f);
    m_kivoCamera->setDepthOfView(500.0f);
    // The robot's shell would fill the lower half of its own view and hide
    // the square ahead: its camera looks out of it.
    m_kivoCamera->setHiddenNode(m_kivoFF);

    m_collisionDC = addNamed<TSceneNode>(*m_sceneBase, QStringLiteral("CollisionDC"));
    // Hidden and not pickable: the probes are there for the collision test, not for the user to
    // see or click.
    m_collisionDC->setVisible(false);
    m_collisionDC->setPickable(false);
    m_collision.MakeProbes(*m_collisionDC);
    m_collision.SetRobot(m_kivoDC, m_kivoFF);

    m_markerDC = addNamed<TSceneNode>(*m_sceneBase, QStringLiteral("MarkerDC"));
    m_markerDC->setVisible(false);
    m_pathDC = addNamed<TSceneNode>(*m_sceneBase, QStringLiteral("PathDC"));
    m_extraDC = addNamed<TSceneNode>(*m_sceneBase, QStringLiteral("ExtraDC"));
    m_pickbox = addNamed<TLinesNode>(*m_sceneBase, QStringLiteral("Pickbox"));
    m_placer = std::make_unique<TObjectPlacer>(*m_extraDC, *m_pickbox, m_collision);
}

// Members go in reverse order of declaration: the node tree first, then placer, board and
// collision, the material libraries last.
TKivoScene::~TKivoScene() = default;

bool TKivoScene::LoadContent(const QString &programFolder, std::shared_ptr<const T3DSFileData> robotAhead)
{
    m_libraryFolders = TLibraryFolders::FromProgramFolder(programFolder);
    // A library that already has entries is kept, so loading content again does not build it a
    // second time.
    m_libraryPending = m_library.empty();
    const QVector4D specular = m_style == TBoardStyle::Editor ? QVector4D(0.9f, 0.9f, 0.9f, 1.0f)
                                                              : QVector4D(0.5f, 0.5f, 0.5f, 1.0f);
    // The axis labels below are made whether or not the robot's model was found; the result only
    // reports on the robot.
    const bool robot = LoadRobotModel(*m_kivoFF, m_kivoLib, programFolder, std::move(robotAhead), &m_collision,
                                      specular);
    m_board->MakeAxisLabels();
    return robot;
}

void TKivoScene::EnsureLibrary()
{
    if (!m_libraryPending)
        return;
    // Cleared before building, so one LoadContent leads to one build at most, even if that build
    // leaves the library empty.
    m_libraryPending = false;
    BuildLibrary(m_library, m_genLib, m_libraryFolders);
}

void TKivoScene::ShowMat(TKVMat &mat, const QImage &picture, const TViewRect &viewer, bool keepView)
{
    // May be null: the axes then follow the mat's own setting, and the editor's markers are
    // cleared and hidden.
    const TActivity *activity = mat.CurrentActivity();
    // The simulator has the activity's marks painted into the textures; the editor passes null
    // here and shows them as separate nodes through ShowMarkers, so a mark is not shown twice.
    m_board->MakeSquareTextures(picture, mat, m_style == TBoardStyle::Simulator ? activity : nullptr);
    m_board->BuildBoard(mat, keepView, m_glCamera, viewer);
    RebuildObjects(&mat);
    PutRobot(mat.CurrentHomePos(), mat.CurrentHomeHeading());
    m_board->SetAxesVisible(activity ? activity->ShowAxes : mat.ShowAxes);
    if (m_style == TBoardStyle::Editor)
        ShowMarkers(*m_markerDC, activity);
}

// Unlike ShowMat this leaves the board's geometry, the robot and the axes as they were; only
// textures, placed objects and the editor's markers follow the activity.
void TKivoScene::ShowActivity(TKVMat &mat, const QImage &picture)
{
    const TActivity *activity = mat.CurrentActivity();
    m_board->MakeSquareTextures(picture, mat, m_style == TBoardStyle::Simulator ? activity : nullptr);
    RebuildObjects(&mat);
    if (m_style == TBoardStyle::Editor)
        ShowMarkers(*m_markerDC, activity);
}

void TKivoScene::RebuildObjects(TKVMat *mat)
{
    // The placer lets go of its selection before the nodes under m_extraDC are made anew, so it
    // does not hold on to an object that is being replaced.
    m_placer->Reset();
    m_placer->SetMat(mat);
    // A null mat or one without objects skips the costly build; the rebuild below still runs, with
    // the library as it is.
    if (mat && !mat->CurrentObjects().empty())
        EnsureLibrary();
    RebuildPlacedObjects(*m_extraDC, m_library, mat);
}

void TKivoScene::PutRobot(const TVector4f &position, int heading)
{
    m_kivoDC->setPosition(position.X, position.Y, position.Z);
    // Direction and up are set afresh before the turn, so the heading counts from the same start
    // each time instead of adding to an earlier one.
    m_kivoDC->setOrientation(QVector3D(0.0f, 0.0f, 1.0f), QVector3D(0.0f, 1.0f, 0.0f));
    m_kivoDC->setTurnAngle(float(heading));
}

// Each call drops the selection, even when the view stays the same. `mat` and `viewer` matter only
// for the top view, the two held vectors only for the 3D view.
TCameraNode *TKivoScene::ApplyView(TViewKind view, const TKVMat &mat, const TViewRect &viewer,
                                   const QVector3D &held3DCamera, const QVector3D &held3DBase)
{
    const bool eye = view == TViewKind::RobotEye;
    m_mainLight->setShining(eye);
    m_skyDome->setVisible(eye);
    m_ground->setVisible(eye);
    m_placer->ClearSelection();
    if (eye) {
        // The base returns to the origin, to sit over the ground; m_glCamera keeps its place, and
        // its light goes on shining from there.
        m_sceneBase->setPosition(0.0f, 0.0f, 0.0f);
        return m_kivoCamera;
    }
    if (view == TViewKind::Top) {
        const TVector4f cam = mat.FitTopCamera(viewer);
        m_glCamera->setPosition(cam.X, cam.Y, cam.Z);
        m_sceneBase->setPosition(mat.TopBase.X, mat.TopBase.Y, mat.TopBase.Z);
    } else {
        m_glCamera->setPosition(held3DCamera);
        m_sceneBase->setPosition(held3DBase);
    }
    return m_glCamera;
}

QColor TKivoScene::ViewBackground(TViewKind view, const QColor &normal)
{
    return view == TViewKind::RobotEye ? QColor(Qt::white) : normal;
}
