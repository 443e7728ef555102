#pragma once

#include "board.h"
#include "camera.h"
#include "cameracontroller.h"
#include "light.h"
#include "material.h"
#include "objectlibrary.h"
#include "objectplacing.h"
#include "robotcollision.h"
#include "scenenode.h"

#include <QColor>
#include <memory>

class TKVMat;
struct T3DSFileData;
struct TViewRect;

// The whole scene both programs show: camera and lights, sky and ground, and
// under the base node the board, the robot, the collision probes, the placed
// objects, the selection box and (in the editor) the target markers. Built
// once; a mat is shown by ShowMat.
class TKivoScene
{
public:
    explicit TKivoScene(TBoardStyle style = TBoardStyle::Simulator);
    ~TKivoScene();
    TKivoScene(const TKivoScene &) = delete;
    TKivoScene &operator=(const TKivoScene &) = delete;

    // The robot model and the axis labels from the shipped folders in
    // `programFolder`, and where the object library comes from. The library
    // itself (named colours, models, icons) is built the first time it is
    // needed: library(), a mat with placed objects, or EnsureLibrary(); a
    // window that starts without placed objects draws its first frame
    // without waiting for it. `robotAhead` is the robot's model file when it
    // was read ahead (ReadRobotModel, on another thread). Returns whether the
    // robot model was found.
    bool LoadContent(const QString &programFolder, std::shared_ptr<const T3DSFileData> robotAhead = nullptr);
    // Builds the object library now if it is still to be built.
    void EnsureLibrary();
    // Whether the object library is built (or there is none to build).
    bool libraryReady() const { return !m_libraryPending; }

    // Lays the mat out on the board: square textures from `picture` (the
    // current activity's marks painted on in the simulator's style), tiles,
    // grid, base and labels, the placed objects of the current objects, the
    // robot on the current home; unless `keepView` the camera and base node
    // take the mat's stored 3D view (fitted to `viewer` in the simulator).
    // A null picture leaves the textures empty.
    void ShowMat(TKVMat &mat, const QImage &picture, const TViewRect &viewer, bool keepView = false);
    // After the current activity changed: the square textures are cut again
    // (so the marks follow the activity; tiles keep their materials), the placed
    // objects are rebuilt and, in the editor, the markers shown. The camera stays.
    void ShowActivity(TKVMat &mat, const QImage &picture);
    // Clears the selection and makes the current objects of the mat again.
    void RebuildObjects(TKVMat *mat);
    // Puts the robot node at a position, turned to a heading in degrees.
    void PutRobot(const TVector4f &position, int heading);
    // Shows a view of the mat: the camera to draw with is returned. `held3DCamera`
    // and `held3DBase` are the 3D view as the user left it.
    TCameraNode *ApplyView(TViewKind view, const TKVMat &mat, const TViewRect &viewer,
                           const QVector3D &held3DCamera, const QVector3D &held3DBase);
    // The background a view is drawn on: white for the robot's eye, else `normal`.
    static QColor ViewBackground(TViewKind view, const QColor &normal);

    TSceneNode &root() { return *m_root; }
    TSceneNode *rootDC() const { return m_rootDC; }
    TSceneNode *sceneBase() const { return m_sceneBase; }
    TSceneNode *kivoDC() const { return m_kivoDC; }
    TMeshNode *kivoFF() const { return m_kivoFF; }
    TCameraNode *glCamera() const { return m_glCamera; }
    TCameraNode *kivoCamera() const { return m_kivoCamera; }
    TLightNode *cameraLight() const { return m_cameraLight; }
    TLightNode *mainLight() const { return m_mainLight; }
    TMeshNode *skyDome() const { return m_skyDome; }
    TMeshNode *ground() const { return m_ground; }
    TSceneNode *collisionDC() const { return m_collisionDC; }
    TSceneNode *extraDC() const { return m_extraDC; }
    TSceneNode *markerDC() const { return m_markerDC; }
    // The robot's path, lying on the squares under the robot and the objects.
    TSceneNode *pathDC() const { return m_pathDC; }
    TLinesNode *pickbox() const { return m_pickbox; }

    TMaterialLibrary &genLib() { return m_genLib; }
    TMaterialLibrary &kivoLib() { return m_kivoLib; }
    TKVBoard &board() { return *m_board; }
    TKVLibrary &library()
    {
        EnsureLibrary();
        return m_library;
    }
    TRobotCollision &collision() { return m_collision; }
    TObjectPlacer &placer() { return *m_placer; }

private:
    // Libraries first: the nodes that use them are destroyed before them.
    TMaterialLibrary m_genLib;
    TMaterialLibrary m_kivoLib;
    TKVLibrary m_library;
    TLibraryFolders m_libraryFolders;
    bool m_libraryPending = false;
    TRobotCollision m_collision;
    std::unique_ptr<TKVBoard> m_board;
    std::unique_ptr<TObjectPlacer> m_placer;
    std::unique_ptr<TSceneNode> m_root;

    TBoardStyle m_style;
    TSceneNode *m_rootDC = nullptr;
    TSceneNode *m_sceneBase = nullptr;
    TSceneNode *m_kivoDC = nullptr;
    TMeshNode *m_kivoFF = nullptr;
    TCameraNode *m_glCamera = nullptr;
    TCameraNode *m_kivoCamera = nullptr;
    TLightNode *m_cameraLight = nullptr;
    TLightNode *m_mainLight = nullptr;
    TMeshNode *m_skyDome = nullptr;
    TMeshNode *m_ground = nullptr;
    TSceneNode *m_collisionDC = nullptr;
    TSceneNode *m_extraDC = nullptr;
    TSceneNode *m_markerDC = nullptr;
    TSceneNode *m_pathDC = nullptr;
    TLinesNode *m_pickbox = nullptr;
};
