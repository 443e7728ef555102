#pragma once

#include "boardviewcontroller.h"
#include "glview.h" // the controller's view() needs the whole type
#include "startupfolders.h"

#include <QObject>
#include <future>
#include <memory>

class QWidget;
class TKivoScene;
struct T3DSFileData;
class TKVMat;
struct TViewRect;

// The editor's 3D view of the mat being edited: the scene in the editor's
// form (stored cameras taken as they are, flat markers of the current
// activity, the tunnel probe for every number from 3100 up), the view that
// draws it and the shared board view controller that places, moves, turns
// and deletes objects with the mouse.
class TKVEditorBoard : public QObject
{
    Q_OBJECT
public:
    TKVEditorBoard(QWidget *viewParent, const TKVStartupFolders &folders);
    ~TKVEditorBoard() override;

    TGLView *view() const { return m_view; }
    TKivoScene &scene() { return *m_scene; }
    TBoardViewController &controller() { return *m_controller; }
    // The robot's model and the axis labels.
    void loadContent();

    // Lays the mat out as stored (its picture when there is one), with no
    // activity current, the robot at home and its own objects.
    void showMat(TKVMat &mat);
    // The blank 5 x 5 board with a white grid; no mat, the robot at the origin.
    void showEmptyBoard();
    // After the mat's current activity changed: its objects, markers, axes
    // and the robot on its home. The camera stays.
    void showCurrentActivity(TKVMat &mat);
    // The robot on the current home of the mat.
    void putRobotHome(const TKVMat &mat);

    void setGridVisible(bool on);
    void setGridColor(const QColor &color);
    void setAxesVisible(bool on);

    // The view's words for a screen reader again: the mat, the selected
    // object and its square, and what the keys do (after a rename, say).
    void sayWhatIsSelected();

    // The camera's position and the board's offset as the user left them.
    QVector3D cameraPosition() const;
    QVector3D boardOffset() const;
    TViewRect viewRect() const;

signals:
    // The view's first frame is on screen.
    void firstFrameDrawn();

private:
    std::unique_ptr<TKivoScene> m_scene;
    TGLView *m_view;
    TBoardViewController *m_controller;
    TKVStartupFolders m_folders;
    bool m_firstFrameSeen = false;
    // While another mat or activity is laid out, the selection goes before
    // the placer has the new mat: the words wait for the layout's end.
    bool m_layingOut = false;
    // The robot's model file, read on the second core while the window is made.
    std::future<std::shared_ptr<const T3DSFileData>> m_robotAhead;
};
