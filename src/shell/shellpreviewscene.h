#pragma once

#include "kvcolorscheme.h"
#include "material.h"

#include <QImage>
#include <QPointF>
#include <QVector3D>

#include <memory>

class TCameraNode;
class TLightNode;
class TMeshNode;
class TSceneNode;

// The shell designer's own little scene: the robot alone on a blue
// background, with its own copy of the model and of its materials, so that
// trying a shell on here never touches the robot on the mat.
class TShellPreviewScene
{
public:
    // The side from which the camera looks at the robot whenever the
    // designer is shown or reset; it stands farther back along that line
    // when the robot would not fit the preview (StartCameraPosition).
    static const QVector3D StartCamera;
    // The preview's side in pixels.
    static constexpr int PreviewSide = 310;
    static const QColor Background;

    TShellPreviewScene();
    ~TShellPreviewScene();
    TShellPreviewScene(const TShellPreviewScene &) = delete;
    TShellPreviewScene &operator=(const TShellPreviewScene &) = delete;

    // Loads the robot model of the program folder; false (an empty scene) without one.
    bool Load(const QString &programFolder);
    bool loaded() const { return m_loaded; }

    TSceneNode &root() { return *m_root; }
    TSceneNode *rootDC() const { return m_rootDC; }
    TSceneNode *sceneBase() const { return m_sceneBase; }
    TMeshNode *kivoFF() const { return m_kivoFF; }
    TCameraNode *glCamera() const { return m_glCamera; }
    TLightNode *cameraLight() const { return m_cameraLight; }
    TMaterialLibrary &kivoLib() { return m_kivoLib; }

    // Lays `picture` over the body and the stripes.
    void LayPicture(const QImage &picture);
    // The body and stripes wear these colours again, without a picture.
    void TakeOffPicture(TKVColor body, TKVColor stripe);
    // One part's colour ("yellow1" body, "black1" stripes, "yellow" head);
    // a picture on that part comes off.
    void SetPartColor(const QString &material, TKVColor color);
    void SetShowButtons(bool show);
    // What the robot wears, kept here too so that the shell is whole even
    // when the model could not be loaded.
    bool ButtonsShown() const { return m_buttonsShown; }
    bool BodyTextured() const { return m_bodyTextured; }
    bool StripesTextured() const { return m_stripesTextured; }

    // The camera back at its start, the base back at the middle.
    void ResetCamera();
    QVector3D StartCameraPosition() const { return m_startCamera; }
    // Mouse moves, in pixels from the previous point: orbiting (left button)
    // turns the camera around the robot, panning (right button) slides the
    // robot across the view.
    void Orbit(const QPointF &previous, const QPointF &point);
    void Pan(const QPointF &previous, const QPointF &point);
    // The wheel: the distance to the robot times 1.05^(delta / 120).
    void Wheel(int delta);

private:
    void changed();

    TMaterialLibrary m_kivoLib; // before the nodes that use it
    std::unique_ptr<TSceneNode> m_root;
    TSceneNode *m_rootDC = nullptr;
    TSceneNode *m_sceneBase = nullptr;
    TMeshNode *m_kivoFF = nullptr;
    TCameraNode *m_glCamera = nullptr;
    TLightNode *m_cameraLight = nullptr;
    bool m_loaded = false;
    QVector3D m_startCamera = StartCamera;
    bool m_bodyTextured = false;
    bool m_stripesTextured = false;
    bool m_buttonsShown = true;
};
