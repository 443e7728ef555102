// Makes the robot and the object library: 3DS models, their textures and the
// library icons (drawn from the same geometry by the small software renderer).
//
//   kivo-make-models <content folder>

#include "libmodels.h"
#include "libtextures.h"
#include "paint.h"
#include "robot.h"
#include "softrender.h"
#include "tds.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace {

// main() sets this once from the command line; path() needs it, so nothing may be written before
// that.
QString g_root;
// Counts failed writes of models, textures and icons. The run carries on after a failure and
// reports the total through its exit code.
int g_failures = 0;

// Creates the folder on demand, so the content folder may start out empty. The result of mkpath()
// is not looked at; a folder that cannot be made shows up when the file in it is written.
QString path(const QString &folder, const QString &file)
{
    QDir().mkpath(g_root + QLatin1Char('/') + folder);
    return g_root + QLatin1Char('/') + folder + QLatin1Char('/') + file;
}

// Write3DS returns an error text, and an empty one means success.
void writeModel(const QString &name, const TToolModel &model)
{
    const QString err = Write3DS(path(QStringLiteral("3ds"), name + QStringLiteral(".3ds")), model);
    if (!err.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(err));
        ++g_failures;
    }
}

void texture(const QString &name, const QImage &img)
{
    if (!savePng(img, path(QStringLiteral("Texture"), name + QStringLiteral(".png"))))
        ++g_failures;
}

// Renders from the model in memory and not from the written 3DS file, so an icon can still appear
// when its model failed to save. Without a view argument the renderer's default view applies.
void icon(const QString &name, const TToolModel &model, TRenderView view = TRenderView())
{
    const QImage img = RenderModel(model, QSize(64, 64), view);
    if (!savePng(img, path(QStringLiteral("IndexPics"), name + QStringLiteral(".png"))))
        ++g_failures;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before fonts can be used, and the sign faces and atlases
    // paint text.
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because Qt removes the options it recognises
    // from argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: kivo-make-models <content folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);

    // ---- the robot
    const TToolModel robot = robotModel();
    writeModel(QStringLiteral("Kivo"), robot);
    {
        // Top view, facing up, 60 x 75 with transparency.
        TToolModel top = robot;
        // The quarter turn is applied to a copy, since the side picture below still needs the
        // robot in its original direction.
        QMatrix4x4 t;
        t.rotate(90, 0, 1, 0);
        top.transform(t);
        TRenderView v;
        v.Yaw = 0;
        v.Pitch = 90;
        v.Margin = 0.02f;
        const QImage img = RenderModel(top, QSize(60, 75), v);
        savePng(img, path(QStringLiteral("HTML/images"), QStringLiteral("kivotop.png")));
        TRenderView side;
        side.Yaw = 40;
        side.Pitch = 22;
        savePng(RenderModel(robot, QSize(256, 256), side), path(QStringLiteral("media"), QStringLiteral("kivo3d.png")));
    }

    // ---- plain textures
    const QImage stone = stoneTexture(), brick = brickTexture(), wood = woodTexture(),
                 stripe = stripeTexture();
    // These four images are kept because the wall, fence and cone icons further down use them
    // again; the yellow squares are only written out.
    texture(QStringLiteral("stone"), stone);
    texture(QStringLiteral("redbrick"), brick);
    texture(QStringLiteral("wood"), wood);
    texture(QStringLiteral("stripe"), stripe);
    texture(QStringLiteral("ybsquares"), ybSquaresTexture());

    // Shared view for the street light, traffic lights, trees, arches and tunnels, and for one of
    // the cones.
    TRenderView front;
    front.Yaw = 25;
    front.Pitch = 15;

    // ---- vehicles
    const std::vector<TVehicleLook> vehicles = {
        {QStringLiteral("po_van"), QColor(240, 240, 245), QColor(30, 70, 200), QStringLiteral("POLICE"), false, true, QColor(40, 90, 255)},
        {QStringLiteral("copcar"), QColor(245, 245, 250), QColor(30, 70, 200), QStringLiteral("POLICE"), true, true, QColor(40, 90, 255)},
        {QStringLiteral("ambulans"), QColor(250, 250, 240), QColor(40, 170, 60), QStringLiteral("AMBULANCE"), false, true, QColor(40, 90, 255)},
        {QStringLiteral("fire_eng"), QColor(215, 25, 25), QColor(250, 220, 40), QStringLiteral("FIRE"), false, false, QColor(40, 90, 255)},
        {QStringLiteral("taxi"), QColor(255, 200, 0), QColor(20, 20, 20), QStringLiteral("TAXI"), true, true, Qt::transparent},
        {QStringLiteral("bus"), QColor(220, 30, 40), QColor(255, 255, 255), QStringLiteral("BUS"), false, false, Qt::transparent},
    };
    for (const auto &v : vehicles) {
        // The atlas comes first because the model takes it as input. The vehicle's name is used
        // for texture, model and icon, so renaming an entry renames all three files.
        const QImage atlas = vehicleAtlas(v);
        texture(v.Name, atlas);
        const TToolModel m = vehicleModel(v, atlas);
        writeModel(v.Name, m);
        TRenderView view;
        view.Yaw = 50;
        view.Pitch = 25;
        icon(v.Name, m, view);
    }

    // ---- signs and the street light
    const struct
    {
        const char *name;
        int shape;
    } signs[] = {{"parking", 0}, {"stop", 1}, {"Diamond", 3}, {"dnTriangle", 5}, {"UpTriangle1", 4}, {"Redcircle", 2},
                 {"RedBar", 2}, {"RedX", 2}, {"UpTriangle2", 4}, {"UpTriangle3", 4}, {"MumChild", 2}, {"Bike", 2}};
    for (const auto &s : signs) {
        // One string names the files and also selects the drawing in signFace(), so it has to
        // match a name there exactly.
        const QString name = QString::fromLatin1(s.name);
        const QImage face = signFace(name);
        texture(name, face);
        TRenderView v;
        v.Yaw = 15;
        v.Pitch = 5;
        v.Zoom = 2.2f; // the face matters more than the post
        TToolModel sign = roadSignShape(s.shape, face);
        // Crop to the upper part: render the plate alone for a clear icon.
        TToolModel plate;
        // Materials are copied whole and only the meshes are filtered. The filter relies on the
        // mesh names set by roadSignShape(); if those change there, the icon loses its parts
        // without an error.
        plate.Materials = sign.Materials;
        for (const auto &m : sign.Meshes)
            if (m.Name == QLatin1String("plate") || m.Name == QLatin1String("face"))
                plate.Meshes.push_back(m);
        v.Zoom = 1.0f;
        icon(name, plate, v);
    }
    icon(QStringLiteral("StreetLight"), streetLightShape(), front);

    // ---- traffic lights
    const char *lights[3] = {"tlight_red", "tlight_amber", "tlight_green"};
    // The index doubles as the lit lamp, so the names must stay in the order red, amber, green.
    for (int i = 0; i < 3; ++i) {
        const TToolModel m = trafficLightModel(i);
        writeModel(QString::fromLatin1(lights[i]), m);
        icon(QString::fromLatin1(lights[i]), m, front);
    }

    // ---- trees
    for (const char *t : {"pinetree", "tree", "palmtree", "apple"}) {
        const QString name = QString::fromLatin1(t);
        const TToolModel m = treeModel(name);
        writeModel(name, m);
        // The icon for "tree" is saved as flattree.png, while its model keeps the name tree.3ds.
        icon(name == QLatin1String("tree") ? QStringLiteral("flattree") : name, m, front);
    }

    // ---- walls and fences
    icon(QStringLiteral("stone"), wallShape(QStringLiteral("stone"), stone));
    icon(QStringLiteral("redbrick"), wallShape(QStringLiteral("redbrick"), brick));
    icon(QStringLiteral("fence"), fenceShape(wood, false));
    icon(QStringLiteral("gate"), fenceShape(wood, true));
    icon(QStringLiteral("trafcone"), coneShape(false, stripe), front);
    icon(QStringLiteral("traf2cone"), coneShape(true, stripe));
    icon(QStringLiteral("stripefence"), railFenceShape(wood));

    // ---- arches and tunnels
    icon(QStringLiteral("archRR"), archShape(1, QColor(255, 22, 0)), front);
    icon(QStringLiteral("archBT"), archShape(2, QColor(128, 128, 255)), front);
    icon(QStringLiteral("archGS"), archShape(0, QColor(0, 128, 0)), front);
    icon(QStringLiteral("archYR"), archShape(1, QColor(255, 255, 0)), front);
    {
        const TToolModel a = tunnelModel(false), b = tunnelModel(true);
        // Both models are saved before the scaling below, so the files keep the full depth.
        writeModel(QStringLiteral("arch"), a);
        writeModel(QStringLiteral("arch_yb"), b);
        // The library shows tunnels at half depth.
        TToolModel ai = a, bi = b;
        QMatrix4x4 half;
        // Only z shrinks, so a tunnel 10 deep is drawn 5 deep with its opening unchanged.
        half.scale(1, 1, 0.5f);
        ai.transform(half);
        bi.transform(half);
        icon(QStringLiteral("tunnel1"), ai, front);
        icon(QStringLiteral("tunnel2"), bi, front);
    }

    // ---- the busy street
    const QColor trim(70, 60, 55);
    // The last two values are Style and Awning. FrontAspect is left out and keeps its default of
    // 1.0, so shop fronts are painted as 256 x 256 and fill their region without stretching.
    const std::vector<TFrontLook> shops = {
        {QStringLiteral("xstore"), QStringLiteral("STORE"), QColor(230, 225, 210), QColor(120, 40, 140), trim, 0, true},
        {QStringLiteral("xbank"), QStringLiteral("BANK"), QColor(225, 220, 200), QColor(20, 60, 140), trim, 1, false},
        {QStringLiteral("xflorist"), QStringLiteral("FLOWERS"), QColor(245, 230, 235), QColor(230, 80, 150), trim, 0, true},
        {QStringLiteral("xflats"), QStringLiteral("FLATS"), QColor(180, 70, 50), QColor(240, 240, 240), trim, 2, false},
        {QStringLiteral("xhouse"), QStringLiteral("No 5"), QColor(240, 225, 180), QColor(255, 255, 255), QColor(40, 90, 160), 2, false},
        {QStringLiteral("xpostoff"), QStringLiteral("POST"), QColor(235, 230, 220), QColor(220, 30, 30), trim, 0, false},
        {QStringLiteral("xtravel"), QStringLiteral("TRAVEL"), QColor(210, 235, 245), QColor(0, 150, 200), trim, 0, true},
        {QStringLiteral("xbarber"), QStringLiteral("HAIR"), QColor(245, 240, 230), QColor(40, 40, 40), trim, 0, true},
        {QStringLiteral("xgarage"), QStringLiteral("GARAGE"), QColor(200, 200, 205), QColor(250, 190, 0), trim, 3, false},
        {QStringLiteral("xgrocer"), QStringLiteral("FRUIT"), QColor(235, 240, 215), QColor(40, 150, 60), trim, 0, true},
        {QStringLiteral("xschool"), QStringLiteral("SCHOOL"), QColor(180, 70, 50), QColor(30, 110, 60), trim, 5, false},
        {QStringLiteral("xpark"), QStringLiteral("PARK"), QColor(120, 190, 90), QColor(40, 120, 50), trim, 4, false},
        {QStringLiteral("xteashop"), QStringLiteral("TEA"), QColor(250, 240, 220), QColor(150, 90, 40), trim, 0, true},
    };
    // Shops and buildings share this view, which keeps their icons alike.
    TRenderView bview;
    bview.Yaw = 30;
    bview.Pitch = 22;
    for (const auto &s : shops) {
        const QImage atlas = shopAtlas(s);
        texture(s.Name, atlas);
        const TToolModel m = shopModel(s, atlas);
        writeModel(s.Name, m);
        icon(s.Name, m, bview);
    }

    // ---- buildings, drawn large and scaled down by the library
    const struct
    {
        const char *name;
        const char *sign;
        // Passed to buildingModel() only; the atlas does not depend on it.
        double scale;
        QColor wall, sign_, trimC;
        int style;
    } buildings[] = {
        {"cafe", "CAFE", 0.42, QColor(250, 235, 205), QColor(200, 60, 50), trim, 0},
        {"church", "", 0.466, QColor(200, 195, 180), QColor(120, 110, 100), trim, 2},
        {"school", "SCHOOL", 0.6, QColor(180, 70, 50), QColor(30, 110, 60), trim, 5},
        {"house", "", 0.333, QColor(240, 225, 180), QColor(240, 225, 180), QColor(40, 90, 160), 2},
        {"bank", "BANK", 0.333, QColor(225, 220, 200), QColor(20, 60, 140), trim, 1},
        {"hospital", "HOSPITAL", 0.5, QColor(235, 240, 245), QColor(220, 30, 30), trim, 5},
        {"shop", "SHOP", 0.433, QColor(230, 235, 245), QColor(30, 140, 200), trim, 0},
    };
    for (const auto &b : buildings) {
        const QString name = QString::fromLatin1(b.name);
        // The trailing false is Awning. The initialiser follows the field order of TFrontLook, so
        // a field added in the middle would shift the values.
        TFrontLook look{name, QString::fromLatin1(b.sign), b.wall, b.sign_, b.trimC, b.style, false};
        // Must be set before buildingAtlas(), which paints the front at this proportion. With the
        // default of 1.0, a front twice as wide as high would show its lettering stretched to
        // double width.
        look.FrontAspect = buildingAspect(name);
        const QImage atlas = buildingAtlas(look);
        texture(name, atlas);
        const TToolModel m = buildingModel(name, look, atlas, b.scale);
        writeModel(name, m);
        icon(name, m, bview);
    }

    std::printf("models done, %d failures\n", g_failures);
    // Exit codes: 0 when no failure was counted, 1 when at least one was, and 2 above for a
    // missing folder argument.
    return g_failures ? 1 : 0;
}
