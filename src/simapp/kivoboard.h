#pragma once

#include "startupfolders.h"
#include "boardviewcontroller.h"
#include "glview.h" // the controller's view() needs the whole type
#include "kivoguard.h"
#include "kivosession.h"
#include "runcontroller.h"

#include <QImage>
#include <QObject>
#include <future>
#include <memory>

class QWidget;
class TGLView;
class TKivoScene;
struct T3DSFileData;

// The board in the middle of the window: the scene with the mat, the robot
// and the placed objects, the 3D view that draws it and the board view
// controller that turns the mouse into camera moves and object placing. It
// follows the session: another mat is built, another activity shown, the
// shell put on the robot; a mat that is going is let go of first. The view's
// frames go to the run controller, and the robot stands where it says.
class TKivoBoard : public QObject
{
    Q_OBJECT
public:
    TKivoBoard(QWidget *viewParent,
               TKivoSession &session,
               TRunController &run,
               bool projectorButtons,
               const TKivoGuard &guard,
               const TKVStartupFolders &folders);
    ~TKivoBoard() override;

    TGLView *view() const { return m_view; }
    TKivoScene &scene() { return *m_scene; }
    TBoardViewController &controller() { return *m_controller; }
    TCameraController &camera() { return m_controller->camera(); }

    // Starts decoding the mat's picture on another thread, for when it is first shown.
    void readPictureAhead(const TKVMat *mat);
    // The robot's model (read ahead on another thread) and the rest of the scene's content.
    void loadContent(const QString &programFolder, std::shared_ptr<const T3DSFileData> robotAhead);

    // Mouse input waits for the next frame (a new mat, a file opened).
    void markNotReady();
    // "New": the placed objects go before the programs are emptied; then the
    // current mat is built again with the view kept.
    void releasePlacedObjects();
    void rebuildAfterNew();

signals:
    // The board shows another mat or activity.
    void boardChanged();
    // The 3D view's first frame is on screen.
    void firstFrameDrawn();
    // The mat's picture could not be read: the mat is shown on a plain board.
    void pictureMissing(const QString &fileName);

private:
    void showMat(TKVMat *mat);
    void showActivity();
    void putRobot(const TRobotPose &pose);
    void putRobotHome(const TKVMat &mat);
    void dressRobot();
    QImage matPicture(const TKVMat &mat);
    QImage matPictureOrPlain(const TKVMat &mat);
    TViewRect viewerRect() const;

    TKivoSession &m_session;
    TProgramRunner &m_runner;
    std::unique_ptr<TKivoScene> m_scene;
    TGLView *m_view;
    TBoardViewController *m_controller;
    bool m_firstFrameSeen = false;

    // The start mat's picture, decoded ahead on another thread.
    struct TPictureAhead
    {
        QString Path;
        std::future<QImage> Picture;
    } m_pictureAhead;
    TKVStartupFolders m_folders;
};
