// One frame drawn offscreen: the pixels must show the quad where the camera puts it.
#include "gl/glrenderer.h"
#include "gl/offscreenrenderer.h"
#include "light.h"
#include "meshbuilders.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QPoint project(const TCameraNode &camera, const QSize &size, const QVector3D &p)
{
    const QVector3D ndc = (camera.projectionMatrix(size) * camera.viewMatrix()).map(p);
    return QPoint(int((ndc.x() + 1) / 2 * size.width()), int((1 - ndc.y()) / 2 * size.height()));
}

bool near(QRgb a, QRgb b, int tolerance = 12)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}


// A camera at (0, 0, distance) looking at the origin with a focal length of 200.
TCameraNode *addCamera(TSceneNode &root, float distance = 100, float depthOfView = 0)
{
    auto *camera = root.addNew<TCameraNode>();
    camera->setTarget(root.addNew<TSceneNode>());
    camera->setFocalLength(200);
    if (depthOfView > 0)
        camera->setDepthOfView(depthOfView);
    camera->setPosition(0, 0, distance);
    return camera;
}

} // namespace

TEST(GLRenderer, DrawsATexturedQuadUprightWhereTheCameraSeesIt)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());

    TSceneNode root;
    auto *camera = root.addNew<TCameraNode>();
    auto *target = root.addNew<TSceneNode>();
    camera->setTarget(target);
    camera->setFocalLength(200);
    camera->setDepthOfView(1000);
    camera->setPosition(0, 0, 200);
    auto *light = camera->addNew<TLightNode>();
    light->setDiffuse(QVector4D(0.95f, 0.95f, 0.95f, 1));

    // A picture with a blue top half and a green bottom half, drawn as a decal
    // so its colours come out exactly.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255));
    QPainter(&picture).fillRect(0, 32, 64, 32, QColor(0, 255, 0));
    auto *quad = root.addNew<TMeshNode>(buildPlane(20, 20));
    quad->material().setTexture(picture);
    quad->material().setTextureEnabled(true);
    quad->material().setTextureMode(TTextureMode::Decal);
    quad->material().setMinFilter(TMinFilter::LinearMipmapNearest);

    // A lit red box to the right, partly hidden behind nothing: it must be red and shaded.
    auto *box = root.addNew<TMeshNode>(buildBox(6, 6, 6));
    box->material().setColor(QVector4D(1, 0, 0, 1));
    box->setPosition(15, 0, 0);

    const QSize size(320, 240);
    const QImage image = offscreen.render(root, *camera, size, QColor(0, 0, 0), 4);
    ASSERT_EQ(image.size(), size);

    const QPoint topLeft = project(*camera, size, QVector3D(-10, 10, 0));
    const QPoint bottomRight = project(*camera, size, QVector3D(10, -10, 0));
    ASSERT_LT(topLeft.x(), bottomRight.x());
    const QPoint upper(size.width() / 2, (topLeft.y() + size.height() / 2) / 2);
    const QPoint lower(size.width() / 2, (bottomRight.y() + size.height() / 2) / 2);
    EXPECT_TRUE(near(image.pixel(upper), qRgb(0, 0, 255))) << std::hex << image.pixel(upper);
    EXPECT_TRUE(near(image.pixel(lower), qRgb(0, 255, 0))) << std::hex << image.pixel(lower);
    // Outside the quad: the background.
    EXPECT_TRUE(near(image.pixel(topLeft.x() - 4, size.height() / 2), qRgb(0, 0, 0)));
    EXPECT_TRUE(near(image.pixel(size.width() / 2, topLeft.y() - 4), qRgb(0, 0, 0)));
    // The box: red, lit (neither black nor over-bright in green or blue).
    const QRgb red = image.pixel(project(*camera, size, QVector3D(15, 0, 3)));
    EXPECT_GT(qRed(red), 120);
    EXPECT_LT(qGreen(red), 40);
    EXPECT_LT(qBlue(red), 40);

    // A second frame re-uploads nothing.
    ASSERT_TRUE(offscreen.makeCurrent());
    const TGLRenderer::Stats first = offscreen.renderer()->lastFrameStats();
    EXPECT_EQ(first.textureUploads, 1);
    EXPECT_EQ(first.meshUploads, 2);
    offscreen.doneCurrent();
    offscreen.render(root, *camera, size, QColor(0, 0, 0), 4);
    ASSERT_TRUE(offscreen.makeCurrent());
    EXPECT_EQ(offscreen.renderer()->lastFrameStats().textureUploads, 0);
    EXPECT_EQ(offscreen.renderer()->lastFrameStats().meshUploads, 0);
    EXPECT_EQ(offscreen.renderer()->lastFrameStats().drawCalls, 2);
    offscreen.doneCurrent();

    QTemporaryDir dir;
    EXPECT_TRUE(image.save(dir.filePath("frame.png")));
    if (!qEnvironmentVariableIsEmpty("KIVO_KEEP_FRAME"))
        image.save(qEnvironmentVariable("KIVO_KEEP_FRAME"));
}

TEST(GLRenderer, SuperBlackLabelsShowWhatIsBehind)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());
    TSceneNode root;
    auto *camera = addCamera(root);

    auto *back = root.addNew<TMeshNode>(buildPlane(40, 40));
    back->material().setColor(QVector4D(1, 0, 0, 1));
    back->material().setLit(false);
    back->setPosition(0, 0, -1);

    // Black with a white right half: black turns see-through, white stays.
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QPainter(&picture).fillRect(16, 0, 16, 32, Qt::white);
    auto *label = root.addNew<TMeshNode>(buildPlane(20, 20));
    TMaterial &m = label->material();
    m.setTexture(picture);
    m.setTextureEnabled(true);
    m.setTextureMode(TTextureMode::Replace);
    m.setBlending(TBlendingMode::Transparency);
    m.setImageAlpha(TImageAlpha::SuperBlackTransparent);

    const QSize size(200, 200);
    const QImage image = offscreen.render(root, *camera, size, QColor(0, 0, 0), 1);
    const QPoint left = project(*camera, size, QVector3D(-5, 0, 0));
    const QPoint right = project(*camera, size, QVector3D(5, 0, 0));
    EXPECT_TRUE(near(image.pixel(left), qRgb(255, 0, 0))) << std::hex << image.pixel(left);
    EXPECT_TRUE(near(image.pixel(right), qRgb(255, 255, 255))) << std::hex << image.pixel(right);
}

// Each way of lighting has its own program with the light count built in:
// every count, unlit surfaces and backs lit from behind must still add up as
// the fixed-function formula does, and only the programs in use get built.
TEST(GLRenderer, LightingAddsUpForEveryLightCountAndSide)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());

    struct Case
    {
        const char *name;
        bool lit;
        std::vector<float> lightDiffuse; // grey parallel lights shining at the plane
        bool fromBehind;                 // the plane turned away from the camera
        bool culled;
        QVector3D expected;              // 0..1, or negative: the background shows
    };
    // Ambient (1, 0.5, 0.25) with the scene's 0.2 ambient light; diffuse (0.2, 0.4, 0.6).
    const Case cases[] = {
        {"one light", true, {0.5f}, false, true, {0.3f, 0.3f, 0.35f}},
        {"unlit", false, {0.5f}, false, true, {0.2f, 0.4f, 0.6f}},
        {"no light", true, {}, false, true, {0.2f, 0.1f, 0.05f}},
        {"two lights", true, {0.5f, 0.25f}, false, true, {0.35f, 0.4f, 0.5f}},
        {"four lights", true, {0.25f, 0.25f, 0.25f, 0.25f}, false, true, {0.4f, 0.5f, 0.65f}},
        {"back lit from its side", true, {0.5f}, true, false, {0.3f, 0.3f, 0.35f}},
        {"back of a culled plane", true, {0.5f}, true, true, {-1, -1, -1}},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TSceneNode root;
        auto *camera = addCamera(root);
        for (float diffuse : c.lightDiffuse) {
            auto *light = root.addNew<TLightNode>();
            light->setStyle(TLightNode::Style::Parallel);
            light->setDirection(QVector3D(0, 0, -1));
            light->setAmbient(QVector4D(0, 0, 0, 1));
            light->setDiffuse(QVector4D(diffuse, diffuse, diffuse, 1));
            light->setSpecular(QVector4D(0, 0, 0, 1));
        }
        auto *plane = root.addNew<TMeshNode>(buildPlane(40, 40));
        TMaterial &m = plane->material();
        m.setAmbient(QVector4D(1, 0.5f, 0.25f, 1));
        m.setDiffuse(QVector4D(0.2f, 0.4f, 0.6f, 1));
        m.setSpecular(QVector4D(0, 0, 0, 1));
        m.setLit(c.lit);
        m.setFaceCulling(c.culled ? TFaceCulling::Back : TFaceCulling::None);
        if (c.fromBehind)
            plane->setDirection(QVector3D(0, 0, -1));

        const QSize size(64, 64);
        const QImage image = offscreen.render(root, *camera, size, QColor(0, 0, 0), 1);
        ASSERT_EQ(image.size(), size);
        const QRgb centre = image.pixel(32, 32);
        const QRgb expected = c.expected.x() < 0 ? qRgb(0, 0, 0)
                                                 : qRgb(qRound(c.expected.x() * 255), qRound(c.expected.y() * 255),
                                                        qRound(c.expected.z() * 255));
        EXPECT_TRUE(near(centre, expected, 3)) << std::hex << centre << " wanted " << expected;
        if (first) {
            // Lines / unlit and one lit untextured program: nothing else is built.
            ASSERT_TRUE(offscreen.makeCurrent());
            EXPECT_LE(offscreen.renderer()->builtProgramCount(), 2);
            offscreen.doneCurrent();
            first = false;
        }
    }
}

// Far away, a fine pattern is drawn from its small mipmap levels: they must
// all be there (a missing level leaves the texture black) and hold the
// pattern's mean colour, for sizes that halve evenly and sizes that do not.
TEST(GLRenderer, MinifiedPicturesShowTheirMeanColour)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());
    for (const QSize pictureSize : {QSize(64, 64), QSize(48, 20)}) {
        SCOPED_TRACE(pictureSize.width());
        TSceneNode root;
        auto *camera = addCamera(root, 4000, 10000);
        // One-pixel stripes of red and blue.
        QImage picture(pictureSize, QImage::Format_ARGB32);
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixel(x, y, x % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
        }
        auto *quad = root.addNew<TMeshNode>(buildPlane(20, 20));
        TMaterial &m = quad->material();
        m.setTexture(picture);
        m.setTextureEnabled(true);
        m.setTextureMode(TTextureMode::Replace);
        m.setMinFilter(TMinFilter::LinearMipmapNearest);

        // The quad covers a few pixels: the picture is shrunk several times.
        const QSize size(140, 140);
        const int across = project(*camera, size, QVector3D(10, 0, 0)).x() - project(*camera, size, QVector3D(-10, 0, 0)).x();
        ASSERT_GE(across, 4);
        ASSERT_LE(across, 12);
        const QImage image = offscreen.render(root, *camera, size, QColor(0, 255, 0), 1);
        const QRgb middle = image.pixel(70, 70);
        EXPECT_TRUE(near(middle, qRgb(128, 0, 128), 16)) << std::hex << middle;
    }
}

// Meshes wholly outside the view are left out; one that only reaches into it,
// or lies behind the eye only in part, is still drawn.
TEST(GLRenderer, LeavesOutOnlyWhatIsWhollyOutsideTheView)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());
    TSceneNode root;
    auto *camera = addCamera(root, 100, 1000);
    const QSize size(200, 200);
    auto *straddling = root.addNew<TMeshNode>(buildBox(8, 8, 8));
    straddling->material().setColor(QVector4D(1, 0, 0, 1));
    straddling->material().setLit(false);
    auto *outside = root.addNew<TMeshNode>(buildBox(8, 8, 8));
    outside->material().setColor(QVector4D(0, 0, 1, 1));
    outside->material().setLit(false);
    outside->setPosition(0, 0, 150); // behind the eye
    auto *alongside = root.addNew<TMeshNode>(buildBox(4, 4, 400));
    alongside->material().setColor(QVector4D(0, 1, 0, 1));
    alongside->material().setLit(false);
    alongside->setPosition(0, -4, 0); // from behind the eye to far ahead

    // Put the red box on the left edge of the view.
    const QPoint centre = project(*camera, size, QVector3D(0, 0, 0));
    const QPoint right = project(*camera, size, QVector3D(1, 0, 0));
    const float pixelsPerUnit = float(right.x() - centre.x());
    ASSERT_GT(pixelsPerUnit, 0);
    straddling->setPosition(-centre.x() / pixelsPerUnit, 0, 0);

    const QImage image = offscreen.render(root, *camera, size, QColor(0, 0, 0), 1);
    ASSERT_TRUE(offscreen.makeCurrent());
    const TGLRenderer::Stats stats = offscreen.renderer()->lastFrameStats();
    offscreen.doneCurrent();
    EXPECT_EQ(stats.culledMeshes, 1);
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_TRUE(near(image.pixel(1, centre.y()), qRgb(255, 0, 0))) << std::hex << image.pixel(1, centre.y());
    EXPECT_TRUE(near(image.pixel(centre.x(), project(*camera, size, QVector3D(0, -2, 0)).y() + 1), qRgb(0, 255, 0)));
}

// Modulate multiplies the surface's colour by the picture; decal lays the
// picture over it as far as the picture's alpha goes.
TEST(GLRenderer, ModulateAndDecalCombineThePictureWithTheColour)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());
    struct Case
    {
        TTextureMode mode;
        QColor picture;
        QRgb expected;
    };
    const Case cases[] = {
        {TTextureMode::Modulate, QColor(128, 255, 255, 255), qRgb(128, 128, 0)},
        {TTextureMode::Decal, QColor(128, 255, 255, 128), qRgb(191, 191, 128)},
        {TTextureMode::Decal, QColor(128, 255, 255, 255), qRgb(128, 255, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        TSceneNode root;
        auto *camera = addCamera(root);
        // Both modes in one frame too: a modulated quad to the side is drawn
        // first (made first, at the same depth) with the same program.
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(c.picture);
        QImage opaquePicture(16, 16, QImage::Format_ARGB32);
        opaquePicture.fill(QColor(128, 255, 255));
        const QSize size(64, 64);
        ASSERT_LT(project(*camera, size, QVector3D(1.6f, 0, 0)).x(), size.width() - 2);
        for (float x : {1.6f, 0.0f}) {
            auto *quad = root.addNew<TMeshNode>(buildPlane(x == 0 ? 2 : 0.8f, x == 0 ? 2 : 0.8f));
            quad->setPosition(x, 0, 0);
            TMaterial &m = quad->material();
            m.setDiffuse(QVector4D(1, 0.5f, 0, 1));
            m.setLit(false);
            m.setTexture(x == 0 ? picture : opaquePicture);
            m.setTextureEnabled(true);
            m.setTextureMode(x == 0 ? c.mode : TTextureMode::Modulate);
        }
        const QImage image = offscreen.render(root, *camera, size, QColor(0, 0, 0), 1);
        EXPECT_TRUE(near(image.pixel(32, 32), c.expected, 3)) << std::hex << image.pixel(32, 32);
        const QPoint side = project(*camera, size, QVector3D(1.6f, 0, 0));
        EXPECT_TRUE(near(image.pixel(side), qRgb(128, 128, 0), 3)) << std::hex << image.pixel(side);
    }
}

// Without multisampling (a software renderer's view), a slanted line must
// fade into what lies beside it, not step from one colour to the other: some
// pixels along its edges are between the two. It keeps its width and colour
// in the middle, and a line reaching behind the eye still shows in front.
TEST(GLRenderer, LinesWithoutMultisamplingHaveSoftEdges)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());

    struct Case
    {
        const char *name;
        QVector3D from, to;
        QVector3D on; // a point of the line in view
    };
    const Case cases[] = {
        {"slanted", QVector3D(-40, -30, 0), QVector3D(40, 30, 0), QVector3D(5, 3.75f, 0)},
        // From the middle of the view to far behind the camera at (0, 0, 100).
        {"reaching behind the eye", QVector3D(0, 0, -50), QVector3D(20, 20, 300), QVector3D(1, 1, -32.5f)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TSceneNode root;
        auto *camera = addCamera(root, 100, 1000);
        auto *line = root.addNew<TLinesNode>();
        line->setPoints({c.from, c.to});
        line->setColor(QVector4D(0, 0, 0, 1));
        line->setLineWidth(3);

        const QImage image = offscreen.render(root, *camera, QSize(100, 100), Qt::white, 0);
        ASSERT_FALSE(image.isNull());
        int between = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                between += grey > 40 && grey < 215;
                dark += grey <= 40;
            }
        EXPECT_LT(qGray(image.pixel(project(*camera, image.size(), c.on))), 40);
        EXPECT_GT(dark, 50);
        EXPECT_GT(between, 20) << "no soft edge";
    }
}

// A slanted white square on black, seen straight on: drawn without
// multisampling its outline is a staircase of pure white and pure black
// pixels; with the edge pass it has pixels between them along most of it,
// and the square's inside and the background stay as they were. That holds
// for a small square (the pass covers all of it) and a big one (the pass
// follows its outline). Shapes not asked for, and multisampled frames, which
// are smooth already, get no pass.
TEST(GLRenderer, TheEdgePassSoftensOutlinesOnlyWithoutMultisampling)
{
    TOffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.isValid()) << qPrintable(offscreen.error());
    TGLRenderer &renderer = *offscreen.renderer();
    const QSize size(200, 200);

    struct Result
    {
        int between = 0;
        QRgb middle = 0, corner = 0;
        bool smoothed = false;
    };
    for (const float sidePixels : {40.0f, 110.0f}) {
        SCOPED_TRACE(sidePixels);
        TSceneNode root;
        auto *camera = addCamera(root, 100, 1000);
        const float pixelsPerUnit
            = float(project(*camera, size, QVector3D(10, 0, 0)).x() - size.width() / 2) / 10.0f;
        ASSERT_GT(pixelsPerUnit, 0.5f);
        auto *node = root.addNew<TMeshNode>(buildPlane(sidePixels / pixelsPerUnit, sidePixels / pixelsPerUnit));
        // Turned by 17 degrees in its plane, so no edge runs along the pixels.
        node->setUp(QVector3D(-std::sin(0.3f), std::cos(0.3f), 0));
        node->material().setColor(QVector4D(1, 1, 1, 1));
        node->material().setLit(false);

        auto draw = [&](bool smoothing, int samples) {
            renderer.setEdgeSmoothing(smoothing);
            const QImage image = offscreen.render(root, *camera, size, Qt::black, samples);
            Result r;
            r.smoothed = renderer.lastFrameStats().edgesSmoothed;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const int grey = qGray(image.pixel(x, y));
                    r.between += grey > 25 && grey < 230;
                }
            r.middle = image.pixel(size.width() / 2, size.height() / 2);
            r.corner = image.pixel(3, 3);
            return r;
        };
        const int outline = int(4 * sidePixels);
        const Result stairs = draw(false, 0);
        EXPECT_FALSE(stairs.smoothed);
        EXPECT_LT(stairs.between, 10);
        // Not asked for: left as it is.
        const Result unasked = draw(true, 0);
        EXPECT_FALSE(unasked.smoothed);
        EXPECT_LT(unasked.between, 10);

        node->setOutlineSmoothed(true);
        const Result smooth = draw(true, 0);
        EXPECT_TRUE(smooth.smoothed);
        EXPECT_GT(smooth.between, outline / 2) << "the outline is still a staircase";
        EXPECT_TRUE(near(smooth.middle, qRgb(255, 255, 255), 2));
        EXPECT_TRUE(near(smooth.corner, qRgb(0, 0, 0), 2));

        const Result multisampled = draw(true, 4);
        EXPECT_FALSE(multisampled.smoothed);
        EXPECT_GT(multisampled.between, outline / 2);
    }
    renderer.setEdgeSmoothing(false);
}
