// The board's grid drawn by the renderer: every line shows along its whole
// length, in the fitted 3D view, turned low over the board, zoomed in and
// out, and from above, multisampled or not.
#include "gl/offscreenrenderer.h"
#include "kivoscene.h"
#include "kvmat.h"
#include "matset.h"

#include <QImage>
#include <QtMath>

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr float S = 7.0f;

QPoint project(const TCameraNode &camera, const QSize &size, const QVector3D &p)
{
    const QVector3D ndc = (camera.projectionMatrix(size) * camera.viewMatrix()).map(p);
    return QPoint(int((ndc.x() + 1) / 2 * size.width()), int((1 - ndc.y()) / 2 * size.height()));
}

// The darkest grey within a pixel of `p`: a 2-pixel line passes there.
int darkestAround(const QImage &img, QPoint p)
{
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.rect().contains(q))
                darkest = std::min(darkest, qGray(img.pixel(q)));
        }
    return darkest;
}

struct TGridView
{
    const char *name;
    TViewKind kind;
    float elevation; // degrees above the board's plane (0: as the view has it)
    float zoom;      // the distance to the board's middle times this
};

} // namespace

TEST(GridLines, EveryLineShowsAlongItsWholeLength)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());

    // The race track's own mat and stored views, on a white picture.
    TMatSet mats = ReadMatSet(QStringLiteral(KIVO_SOURCE_DIR "/content/mats/default.kvm"), QStringLiteral("bad")).Mats;
    TKVMat *mat = FindMatByID(mats, 8);
    ASSERT_TRUE(mat);
    mat->ActivityIndex = -1;
    mat->ShowAxes = false;
    mat->GridColor = TVector4f(0, 0, 0, 1);
    QImage white(mat->Cols * 128, mat->Rows * 128, QImage::Format_ARGB32);
    white.fill(Qt::white);

    const QSize size(800, 600);
    const TViewRect viewer{0, 0, size.width(), size.height()};
    const TGridView views[] = {
        {"fitted", TViewKind::Perspective, 0, 1},
        {"low over the board", TViewKind::Perspective, 12, 1},
        {"zoomed out", TViewKind::Perspective, 25, 2.5f},
        {"zoomed in", TViewKind::Perspective, 0, 0.6f},
        {"top", TViewKind::Top, 0, 1},
    };
    // Multisampled as on a graphics chip, and drawn as smooth bands as on a
    // software renderer.
    for (const int samples : {4, 0})
    for (const TGridView &v : views) {
        SCOPED_TRACE(std::string(v.name) + (samples > 1 ? ", multisampled" : ", smooth bands"));
        TKivoScene scene(TBoardStyle::Simulator);
        scene.ShowMat(*mat, white, viewer, false);
        // The robot stands aside: this is about the lines.
        scene.kivoDC()->setVisible(false);
        const TVector4f fit = mat->FitPerspCamera(viewer);
        TCameraNode *camera = scene.ApplyView(v.kind, *mat, viewer, QVector3D(fit.X, fit.Y, fit.Z),
                                              QVector3D(mat->PerspBase.X, mat->PerspBase.Y, mat->PerspBase.Z));
        if (v.elevation > 0) {
            const float distance = camera->distanceToTarget();
            const float e = qDegreesToRadians(v.elevation);
            camera->setPosition(QVector3D(0, distance * std::sin(e), distance * std::cos(e)));
        }
        camera->adjustDistanceToTarget(v.zoom);
        const QImage img = offscreen.render(scene.root(), *camera, size, Qt::black, samples);
        ASSERT_FALSE(img.isNull());

        // Points along every line, in from the board's outer edge, where the
        // line meets the background on one side.
        const QVector3D base = scene.sceneBase()->position();
        const float w = S * mat->Cols, d = S * mat->Rows;
        int looked = 0, missing = 0;
        auto check = [&](const QVector3D &p) {
            const QPoint at = project(*camera, size, base + p);
            if (!QRect(2, 2, size.width() - 4, size.height() - 4).contains(at))
                return;
            ++looked;
            if (darkestAround(img, at) > 110) {
                ++missing;
                if (missing <= 5)
                    ADD_FAILURE() << "no line at (" << p.x() << ", " << p.z() << "), pixel " << at.x() << ","
                                  << at.y() << " grey " << darkestAround(img, at);
            }
        };
        for (int i = 1; i < mat->Cols; ++i)
            for (float t = 0.3f; t < d - 0.3f; t += 0.25f)
                check(QVector3D(-w / 2 + S * i, 0.025f, -d / 2 + t));
        for (int j = 1; j < mat->Rows; ++j)
            for (float t = 0.3f; t < w - 0.3f; t += 0.25f)
                check(QVector3D(-w / 2 + t, 0.025f, -d / 2 + S * j));
        EXPECT_GT(looked, 200);
        EXPECT_EQ(missing, 0) << "of " << looked;
        // Between the lines the squares stay white (here the middle of the
        // nearest row): the lines are lines, not smears.
        const QPoint middle = project(
            *camera, size,
            base + QVector3D(-w / 2 + S * (mat->Cols / 2 + 0.5f), 0, d / 2 - S / 2));
        ASSERT_TRUE(img.rect().contains(middle));
        EXPECT_GT(qGray(img.pixel(middle)), 200);
    }
}
