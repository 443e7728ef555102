#include "robotmodel.h"

#include "contentfolders.h"
#include "material.h"
#include "model3ds.h"
#include "robotcollision.h"
#include "scenenode.h"

#include <QDir>

QString RobotModelPath(const QString &programFolder)
{
    return findFileNoCase(ContentFolder(programFolder, QStringLiteral("3ds")), QStringLiteral("Kivo.3ds"));
}

bool LoadRobotModel(TMeshNode &kivoFF,
                    TMaterialLibrary &kivoLib,
                    const QString &programFolder,
                    TRobotCollision *collision,
                    const QVector4D &specular,
                    QString *error)
{
    kivoFF.setTag(RobotTag);
    const QString textureFolder = ContentFolder(programFolder, QStringLiteral("kvtexture"));
    const QString path = RobotModelPath(programFolder);
    bool loaded = false;
    if (!path.isEmpty())
        loaded = Load3DSModel(path, kivoFF, &kivoLib, textureFolder, error);
    else if (error)
        *error = QStringLiteral("no robot model in %1").arg(programFolder);
    kivoFF.setMaterialLibrary(&kivoLib);
    for (int i = 0; i < kivoLib.count(); ++i) {
        TMaterial *m = kivoLib.material(i);
        m->setShininess(20.0f);
        m->setSpecular(specular);
    }
    if (collision)
        collision->InvalidateModel();
    return loaded;
}
