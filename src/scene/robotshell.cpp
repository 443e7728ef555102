/*
 * Dresses the robot by changing three named materials and showing or hiding its button meshes.
 * Each call sets all of them, so a new shell replaces the last one, and a reset is just a
 * default-made scheme. The model must be loaded first, as missing materials or a missing mesh are
 * passed over silently.
 */
#include "robotshell.h"

#include "kvcolorscheme.h"
#include "material.h"
#include "robotmodel.h"
#include "scenenode.h"

namespace {
QVector4D colorOf(TKVColor c)
{
    // Scales 0 to 255 down to 0 to 1, so 51 becomes 0.2; the result is fully opaque.
    return QVector4D(kvRed(c) / 255.0f, kvGreen(c) / 255.0f, kvBlue(c) / 255.0f, 1.0f);
}

void dress(TMaterialLibrary &lib, const QString &name, bool textured, const QImage &texture, TKVColor color)
{
    TMaterial *m = lib.materialByName(name);
    if (!m)
        return;
    if (textured) {
        m->setTexture(texture);
        m->setTextureEnabled(true);
        m->setTextureMode(TTextureMode::Modulate);
        // Modulate multiplies the picture by this colour, so an even light grey keeps its hues.
        m->setColor(QVector4D(0.9f, 0.9f, 0.9f, 1.0f));
    } else {
        m->setColor(colorOf(color));
        m->setTextureEnabled(false);
    }
}

void showButtons(TMeshNode &robot, bool show)
{
    TMesh *mesh = robot.mesh();
    if (!mesh)
        return;
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
        if (IsRobotButtonMesh(i))
            mesh->setSubMeshVisible(i, show);
    }
    mesh->markChanged();
}
} // namespace

bool IsRobotButtonMesh(int index)
{
    return (index >= 6 && index <= 12) || (index >= 18 && index <= 21);
}

void ApplyColorScheme(TMeshNode &robot, TMaterialLibrary &robotLib, const TKVColorScheme &shell)
{
    dress(robotLib, RobotBodyMaterial, shell.BodyTextured, shell.Texture, shell.BodyColor);
    dress(robotLib, RobotStripeMaterial, shell.StripesTextured, shell.Texture, shell.StripeColor);
    dress(robotLib, RobotHeadMaterial, false, QImage(), shell.HeadColor);
    showButtons(robot, shell.ShowButtons);
    robot.materialChanged();
}

void ResetRobotColors(TMeshNode &robot, TMaterialLibrary &robotLib)
{
    ApplyColorScheme(robot, robotLib, TKVColorScheme());
}
