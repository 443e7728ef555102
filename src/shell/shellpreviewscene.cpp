/*
 * Builds and steers a small scene with one robot, a camera and a light. The robot hangs under
 * SceneBase, which hangs under RootDC; the camera stands beside them and looks at RootDC. Orbit
 * and Wheel move the camera, while Pan moves SceneBase. Call Load first, since the colour, picture
 * and button setters work on the materials and mesh it fills; they also record flags that hold
 * without a model.
 */
#include "shellpreviewscene.h"

#include "camera.h"
#include "light.h"
#include "robotmodel.h"
#include "robotshell.h"
#include "scenenode.h"

#include <cmath>

const QVector3D TShellPreviewScene::StartCamera(9.23f, 10.02f, 21.74f);
const QColor TShellPreviewScene::Background(0, 60, 132);

namespace {

constexpr float ZoomStep = 1.05f;

QVector4D colorOf(TKVColor c)
{
    return QVector4D(kvRed(c) / 255.0f, kvGreen(c) / 255.0f, kvBlue(c) / 255.0f, 1.0f);
}

template<class T>
T *addNamed(TSceneNode &parent, const QString &name)
{
    T *node = parent.addNew<T>();
    node->setName(name);
    return node;
}

} // namespace

TShellPreviewScene::TShellPreviewScene()
    : m_root(std::make_unique<TSceneNode>())
{
    m_rootDC = addNamed<TSceneNode>(*m_root, QStringLiteral("RootDC"));
    m_sceneBase = addNamed<TSceneNode>(*m_rootDC, QStringLiteral("SceneBase"));
    m_kivoFF = addNamed<TMeshNode>(*m_sceneBase, QStringLiteral("KivoFF"));
    m_kivoFF->setPosition(0.0f, -1.354f, 0.0f);
    m_glCamera = addNamed<TCameraNode>(*m_root, QStringLiteral("GLCamera"));
    m_glCamera->setDepthOfView(1000.0f);
    m_glCamera->setFocalLength(200.0f);
    // The target is RootDC, not SceneBase, so panning slides the robot away from the point the
    // camera circles instead of dragging the camera along.
    m_glCamera->setTarget(m_rootDC);
    m_glCamera->setPosition(StartCamera);
    // A child of the camera, so the light travels with it and the side in view stays lit.
    m_cameraLight = addNamed<TLightNode>(*m_glCamera, QStringLiteral("CameraLight"));
    m_cameraLight->setStyle(TLightNode::Style::Omni);
    m_cameraLight->setDiffuse(QVector4D(0.95f, 0.95f, 0.95f, 1.0f));
    m_cameraLight->setSpecular(QVector4D(0.5f, 0.5f, 0.5f, 1.0f));
    m_cameraLight->setAmbient(QVector4D(0.25f, 0.25f, 0.25f, 1.0f));
}

TShellPreviewScene::~TShellPreviewScene()
{
    // The nodes go before the library their materials come from.
    m_root.reset();
}

bool TShellPreviewScene::Load(const QString &programFolder)
{
    m_loaded = LoadRobotModel(*m_kivoFF, m_kivoLib, programFolder);
    for (int i = 0; i < m_kivoLib.count(); ++i)
        m_kivoLib.material(i)->setTextureMode(TTextureMode::Modulate);
    // The camera looks from the usual side, far enough back that the whole
    // robot shows in the preview's square with a margin: with the long lens
    // of a small view a closer camera would cut it off.
    m_startCamera = StartCamera;
    const TBoundingBox box = m_kivoFF->boundingBox();
    if (m_loaded && box.valid) {
        // Half the box's diagonal, which does not depend on the side the robot is seen from.
        const float radius = box.size().length() / 2.0f;
        const float side = float(PreviewSide);
        // Half the view's width over the near plane's distance (see TCameraNode).
        const float tanHalf = (0.5f * 25.4f * side) / (m_glCamera->focalLength() * 2.0f * 96.0f);
        // With side 310 and focal length 200, tanHalf is 3937 / 38400, about 0.1025, so the
        // distance is about 8.78 times the radius. A radius of 4 gives about 35.1.
        const float distance = radius * 0.9f / tanHalf;
        // Only ever moves the camera back. StartCamera is about 25.7 from the middle, so a radius
        // under about 2.92 leaves it there.
        if (distance > StartCamera.length())
            m_startCamera = StartCamera.normalized() * distance;
    }
    m_glCamera->setPosition(m_startCamera);
    return m_loaded;
}

void TShellPreviewScene::LayPicture(const QImage &picture)
{
    m_bodyTextured = m_stripesTextured = true;
    for (const QString &name : {RobotBodyMaterial, RobotStripeMaterial}) {
        if (TMaterial *m = m_kivoLib.materialByName(name)) {
            // Modulate multiplies the picture by this colour, so pure white comes out at nine
            // tenths before lighting.
            m->setColor(QVector4D(0.9f, 0.9f, 0.9f, 1.0f));
            m->setTexture(picture);
            m->setTextureEnabled(true);
            m->setTextureMode(TTextureMode::Modulate);
        }
    }
    changed();
}

void TShellPreviewScene::TakeOffPicture(TKVColor body, TKVColor stripe)
{
    m_bodyTextured = m_stripesTextured = false;
    if (TMaterial *m = m_kivoLib.materialByName(RobotBodyMaterial)) {
        m->setColor(colorOf(body));
        m->setTextureEnabled(false);
    }
    if (TMaterial *m = m_kivoLib.materialByName(RobotStripeMaterial)) {
        m->setColor(colorOf(stripe));
        m->setTextureEnabled(false);
    }
    changed();
}

void TShellPreviewScene::SetPartColor(const QString &material, TKVColor color)
{
    // Only the named part loses its picture; the other keeps its own. A name that is neither, such
    // as the head's, changes no flag.
    if (material == RobotBodyMaterial)
        m_bodyTextured = false;
    else if (material == RobotStripeMaterial)
        m_stripesTextured = false;
    if (TMaterial *m = m_kivoLib.materialByName(material)) {
        m->setColor(colorOf(color));
        m->setTextureEnabled(false);
    }
    changed();
}

void TShellPreviewScene::SetShowButtons(bool show)
{
    // Recorded even without a mesh, but Load does not apply it, so call this again after loading.
    m_buttonsShown = show;
    if (TMesh *mesh = m_kivoFF->mesh()) {
        for (int i = 0; i < mesh->subMeshCount(); ++i) {
            if (IsRobotButtonMesh(i))
                mesh->setSubMeshVisible(i, show);
        }
        mesh->markChanged();
    }
    changed();
}


void TShellPreviewScene::ResetCamera()
{
    m_glCamera->setPosition(m_startCamera);
    m_sceneBase->setPosition(0.0f, 0.0f, 0.0f);
}

void TShellPreviewScene::Orbit(const QPointF &previous, const QPointF &point)
{
    // One degree a pixel: up and down tilt, left and right go round.
    m_glCamera->moveAroundTarget(float(previous.y() - point.y()), float(previous.x() - point.x()));
}

void TShellPreviewScene::Pan(const QPointF &previous, const QPointF &point)
{
    // The step grows with the distance, so the robot follows the pointer about equally at any
    // zoom: at 25.66 away a pixel is 0.12 * 25.66 / 200, about 0.015 units.
    const float f = 0.12f * m_glCamera->distanceToTarget() / m_glCamera->focalLength();
    const QVector3D p = m_glCamera->position();
    // The camera's position serves as the direction from the middle to the camera, which holds
    // while RootDC stays at the origin. Crossing it with the vertical gives the view's right, and
    // crossing again gives its up.
    const QVector3D right = QVector3D::crossProduct(QVector3D(0, 1, 0), p).normalized();
    const QVector3D up = QVector3D::crossProduct(p, right).normalized();
    // The y difference is reversed because view pixels count downwards.
    m_sceneBase->setPosition(m_sceneBase->position() + right * (f * float(point.x() - previous.x()))
                             + up * (f * float(previous.y() - point.y())));
}

void TShellPreviewScene::Wheel(int delta)
{
    // As a power, small steps add up: four deltas of 30 equal one of 120, and -120 undoes 120. A
    // positive delta moves farther away.
    m_glCamera->adjustDistanceToTarget(std::pow(ZoomStep, float(delta) / 120.0f));
}

void TShellPreviewScene::changed()
{
    m_kivoFF->materialChanged();
}
