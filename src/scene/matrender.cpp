#include "matrender.h"

#include "boundedpicture.h"
#include "camerafit.h"
#include "gl/offscreenrenderer.h"
#include "kvcolorscheme.h"
#include "kvmat.h"
#include "robotshell.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MatRender)
};

} // namespace

QImage RenderMat(TKVMat &mat, const TMatRenderRequest &request, QString *error, QString *warning)
{
    QStringList warnings;
    TKivoScene scene(TBoardStyle::Simulator);
    if (!scene.LoadContent(request.ContentFolder))
        warnings << Text::tr("no robot model in %1").arg(request.ContentFolder);
    if (request.Shell)
        ApplyColorScheme(*scene.kivoFF(), scene.kivoLib(), *request.Shell);

    QImage picture = request.Picture;
    if (picture.isNull()) {
        const QString path = mat.PicturePath(
            request.Folders ? *request.Folders : TKVStartupFolders::BesideProgram(request.ContentFolder));
        if (QFileInfo::exists(path))
            picture = ReadBoundedPictureFile(path, TPictureKind::MatPicture);
        if (picture.isNull())
            warnings << Text::tr("the mat picture %1 could not be read").arg(path);
    }

    const TViewRect viewer{0, 0, request.Size.width(), request.Size.height()};
    scene.ShowMat(mat, picture, viewer, false);
    const TVector4f held = mat.FitPerspCamera(viewer);
    TCameraNode *camera = scene.ApplyView(request.View, mat, viewer, QVector3D(held.X, held.Y, held.Z),
                                          QVector3D(mat.PerspBase.X, mat.PerspBase.Y, mat.PerspBase.Z));
    // The stored view is fitted for pictures of about the simulator's shape;
    // one of another shape, or objects placed out at the edges, could fall
    // outside it. The camera then steps back until the whole board, its
    // objects and the robot are in the picture.
    if (request.View != TViewKind::RobotEye) {
        TBoundingBox shown;
        TSceneNode *base = scene.sceneBase();
        for (int i = 0; i < base->childCount(); ++i) {
            const TSceneNode *part = base->child(i);
            if (part != scene.collisionDC() && part != scene.markerDC() && part != scene.pickbox())
                shown.add(VisibleWorldBox(*part));
        }
        BackCameraToShowBox(*camera, shown, request.Size);
    }

    TOffscreenRenderer renderer;
    if (!renderer.isValid()) {
        if (error)
            *error = renderer.error().isEmpty() ? Text::tr("no OpenGL context") : renderer.error();
        return QImage();
    }
    const QImage image = renderer.render(scene.root(), *camera, request.Size,
                                         TKivoScene::ViewBackground(request.View, request.Background),
                                         request.Samples);
    if (image.isNull() && error)
        *error = renderer.error().isEmpty() ? Text::tr("drawing failed") : renderer.error();
    if (warning)
        *warning = warnings.join(QStringLiteral("; "));
    return image;
}
