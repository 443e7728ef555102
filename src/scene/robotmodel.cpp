/*
 * Finds the robot's 3ds file, reads it and puts its mesh and materials into the scene. Reading is
 * separate from applying, so a file read ahead can be handed in later; both LoadRobotModel
 * overloads run through the longer one, which reads the file itself when it was given none.
 * Materials are adjusted and the collision triangles dropped only after the file has been applied,
 * since both steps concern what it brought in.
 */
#include "robotmodel.h"

#include "kvutils.h"
#include "material.h"
#include "model3ds.h"
#include "robotcollision.h"
#include "scenenode.h"

#include <QDir>

QString RobotModelPath(const QString &programFolder)
{
    return FindFileNoCase(ResolveFolderNoCase(programFolder, QStringLiteral("3ds")), QStringLiteral("Kivo.3ds"));
}

namespace {
QString robotTextureFolder(const QString &programFolder)
{
    return ResolveFolderNoCase(programFolder, QStringLiteral("kvtexture"));
}
} // namespace

std::shared_ptr<const T3DSFileData> ReadRobotModel(const QString &programFolder, QString *error)
{
    const QString path = RobotModelPath(programFolder);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no robot model in %1").arg(programFolder);
        return nullptr;
    }
    return Read3DSFile(path, robotTextureFolder(programFolder), error);
}

bool LoadRobotModel(TMeshNode &kivoFF,
                    TMaterialLibrary &kivoLib,
                    const QString &programFolder,
                    TRobotCollision *collision,
                    const QVector4D &specular,
                    QString *error)
{
    return LoadRobotModel(kivoFF, kivoLib, programFolder, nullptr, collision, specular, error);
}

bool LoadRobotModel(TMeshNode &kivoFF,
                    TMaterialLibrary &kivoLib,
                    const QString &programFolder,
                    std::shared_ptr<const T3DSFileData> readAhead,
                    TRobotCollision *collision,
                    const QVector4D &specular,
                    QString *error)
{
    kivoFF.setTag(RobotTag);
    // `error` is passed on only when the file is read here; a model handed in leaves it untouched.
    const std::shared_ptr<const T3DSFileData> model = readAhead ? readAhead : ReadRobotModel(programFolder, error);
    if (model)
        Apply3DSFile(*model, kivoFF, &kivoLib);
    kivoFF.setMaterialLibrary(&kivoLib);
    // Covers the whole library, including materials it held before, and runs even when no model
    // could be read.
    for (int i = 0; i < kivoLib.count(); ++i) {
        TMaterial *m = kivoLib.material(i);
        m->setShininess(20.0f);
        m->setSpecular(specular);
    }
    if (collision)
        collision->InvalidateModel();
    return model != nullptr;
}
