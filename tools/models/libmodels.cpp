/*
 * Builds the library's props as triangle meshes entirely in code: vehicles, shop fronts,
 * buildings, traffic lights, trees, tunnels and the shapes used for icons. Each builder fills a
 * TToolModel with materials first, then adds named meshes that refer to a material by its name, so
 * the two strings must match. Shapes come from the build helpers, which append to a mesh. Y is up,
 * the ground is y = 0, and the fronts of vehicles and buildings look along +Z. Texture regions are
 * fractions of an atlas passed in by the caller, so a change to a region here must match the
 * drawing of that atlas.
 */
#include "libmodels.h"

#include <QQuaternion>
#include <cmath>

namespace {

// A plain material with no texture file or image; meshes pick it up through the name given here.
TToolMaterial colour(const QString &name, QColor c)
{
    TToolMaterial m;
    m.Name = name;
    m.Diffuse = c;
    return m;
}

// The near-white diffuse leaves the picture's own colours almost unchanged. The image travels with
// the material, and the file name is derived from the same name, so two different images in one
// model need different names.
TToolMaterial textured(const QString &name, const QImage &img)
{
    TToolMaterial m;
    m.Name = name;
    m.Diffuse = QColor(230, 230, 230);
    m.TextureFile = name + QStringLiteral(".png");
    m.Image = img;
    return m;
}

// Takes two corners and converts them to the origin and size that TUVRect stores: R(0.5, 0, 0.75,
// 0.125) becomes origin (0.5, 0) with size 0.25 by 0.125.
TUVRect R(double u0, double v0, double u1, double v1)
{
    return TUVRect(u0, v0, u1 - u0, v1 - v0);
}

// The point given is the cylinder's start, not its middle; the length then runs towards +X.
QMatrix4x4 axisX(float x, float y, float z)
{
    // Cylinder builder stands along +Y; turn it to lie along +X.
    QMatrix4x4 m = at(x, y, z);
    // The turn is multiplied in after the translation, so it acts on the shape first and the start
    // point stays where it was asked for.
    m.rotate(-90, 0, 0, 1);
    return m;
}

// Same idea for +Z: the 90 degree turn about X sends +Y to +Z, so the given point is the back end
// and the far cap faces the front.
QMatrix4x4 axisZ(float x, float y, float z)
{
    QMatrix4x4 m = at(x, y, z);
    m.rotate(90, 1, 0, 0);
    return m;
}

} // namespace

// Draws a pipe along a list of points, one straight cylinder of constant radius per pair of
// neighbours. Bends get no joint piece, so callers use small steps on curves. Fewer than two
// points draw nothing.
void tube(TToolMesh &m, const std::vector<QVector3D> &pts, float r, int slices)
{
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const QVector3D d = pts[i + 1] - pts[i];
        const float len = d.length();
        // Coinciding points give no direction, and d / len below would divide by almost zero.
        if (len < 1e-5f)
            continue;
        QMatrix4x4 t = at(pts[i].x(), pts[i].y(), pts[i].z());
        // Swings the cylinder's own +Y axis onto the direction of this segment.
        t.rotate(QQuaternion::rotationTo(QVector3D(0, 1, 0), d / len));
        // Just the last segment gets an end cap; inner ends meet the next segment, and the start
        // stays open, so callers hide it inside or against other geometry.
        build::cylinder(m, t, r, r, len, slices, false, i + 2 == pts.size());
    }
}

// ---------------------------------------------------------------- vehicles

TToolModel vehicleModel(const TVehicleLook &look, const QImage &atlas)
{
    TToolModel model;
    model.Materials.push_back(textured(look.Name, atlas));
    const bool bus = look.Name == QLatin1String("bus");
    // L, W and bodyH are the body's length, width and height. A bus takes its own length and width
    // whatever look.Car says, but for the height look.Car is tested first.
    const float L = bus ? 6.6f : (look.Car ? 5.4f : 6.0f);
    const float W = bus ? 3.0f : 2.8f;
    const float wheelR = 0.55f;
    // Height of the body's underside above the ground. The body's top is therefore clear + bodyH,
    // for example 0.45 + 1.3 = 1.75 for a car, and the cabin and light bar are stacked from there.
    const float clear = 0.45f;
    const float bodyH = look.Car ? 1.3f : (bus ? 3.4f : 2.7f);

    build::BoxUV body;
    // Face order is front, back, left, right, top, bottom, and the other box layouts here use the
    // same order. The two sides have separate regions because the vehicle's front is at opposite
    // ends of the picture on each.
    body.Face[0] = R(0, 0.25, 0.25, 0.5);   // front
    body.Face[1] = R(0.25, 0.25, 0.5, 0.5); // back
    body.Face[2] = R(0, 0.75, 1, 1);        // left side, front on the right
    body.Face[3] = R(0, 0.5, 1, 0.75);      // right side, front on the left
    body.Face[4] = R(0.5, 0.25, 1, 0.5);    // roof
    body.Face[5] = R(0.5, 0, 0.75, 0.125);  // underside
    auto &b = model.add(QStringLiteral("body"), look.Name);
    build::box(b, QVector3D(0, clear + bodyH / 2, 0), QVector3D(W, bodyH, L), body);

    if (look.Car) {
        build::BoxUV cab;
        // Front and back windows share one region and both sides share another, while the cabin
        // roof reuses the body's roof region.
        cab.Face[0] = R(0, 0, 0.5, 0.125);
        cab.Face[1] = R(0, 0, 0.5, 0.125);
        cab.Face[2] = R(0, 0.125, 0.5, 0.25);
        cab.Face[3] = R(0, 0.125, 0.5, 0.25);
        cab.Face[4] = R(0.5, 0.25, 1, 0.5);
        // The cabin stands on the body, so its underside can't be seen and is left out.
        cab.On[5] = false;
        auto &c = model.add(QStringLiteral("cabin"), look.Name);
        // The centre lies half the cabin's 1.1 height above the body top, so the two boxes touch
        // exactly.
        build::box(c, QVector3D(0, clear + bodyH + 0.55f, -0.25f), QVector3D(W * 0.86f, 1.1f, L * 0.5f), cab);
    }
    auto &wh = model.add(QStringLiteral("wheels"), look.Name);
    for (float z : {-L * 0.32f, L * 0.32f})
        for (float x : {-W / 2 + 0.2f, W / 2 - 0.2f}) {
            // The cylinder grows towards +X from x0, so the two sides need different offsets to
            // come out mirrored. With W = 2.8 the left wheel covers -1.45 to -1.0 and the right
            // one 1.0 to 1.45, each standing 0.05 out of the body.
            const float x0 = x < 0 ? x - 0.25f : x - 0.2f;
            // The axle is at wheelR above the ground, so the tyre just touches y = 0.
            build::cylinder(wh, axisX(x0, wheelR, z), wheelR, wheelR, 0.45f, 16, true, true,
                            R(0.5, 0, 0.75, 0.125));
        }
    // A fully transparent light colour means the vehicle has no light bar. The colour itself isn't
    // used for the mesh, whose look comes from the atlas.
    if (look.Lights.alpha() > 0) {
        auto &l = model.add(QStringLiteral("lights"), look.Name);
        // On a car the bar goes on the cabin roof, 1.1 above the body; on other vehicles it sits
        // on the body roof, towards the front.
        const float top = clear + bodyH + (look.Car ? 1.1f : 0.0f);
        build::box(l, QVector3D(0, top + 0.15f, look.Car ? -0.25f : L * 0.3f), QVector3D(W * 0.6f, 0.3f, 0.5f),
                   build::BoxUV::all(R(0.5, 0.125, 0.75, 0.25)));
    }
    return model;
}

// ---------------------------------------------------------------- shops

TToolModel shopModel(const TFrontLook &look, const QImage &atlas)
{
    TToolModel model;
    model.Materials.push_back(textured(look.Name, atlas));
    // Both side walls share one region, and the underside is skipped because the box stands on the
    // ground.
    build::BoxUV uv;
    uv.Face[0] = R(0, 0.5, 0.5, 1);
    uv.Face[1] = R(0, 0, 0.5, 0.5);
    uv.Face[2] = R(0.5, 0.5, 1, 1);
    uv.Face[3] = R(0.5, 0.5, 1, 1);
    uv.Face[4] = R(0.5, 0, 0.75, 0.5);
    uv.On[5] = false;
    auto &b = model.add(QStringLiteral("shop"), look.Name);
    build::box(b, QVector3D(0, 3.0f, -0.2f), QVector3D(6.0f, 6.0f, 5.6f), uv);
    if (look.Awning) {
        auto &a = model.add(QStringLiteral("awning"), look.Name);
        // The box helper takes no transform, so the awning is made flat around the origin and then
        // moved into place. Starting at vertex 0 is right because this mesh holds nothing else.
        build::box(a, QVector3D(0, 0, 0), QVector3D(5.6f, 0.08f, 1.1f), build::BoxUV::all(R(0.75, 0.25, 1, 0.5)));
        QMatrix4x4 t = at(0, 3.65f, 3.0f);
        // A positive turn about X lowers the +Z edge, so the awning slopes down away from the
        // wall. Its back edge ends near z = 2.49, inside the wall's front at 2.6, which leaves no
        // gap.
        t.rotate(22, 1, 0, 0);
        build::transformFrom(a, 0, t);
    }
    return model;
}

// ---------------------------------------------------------------- buildings

double buildingAspect(const QString &name)
{
    // Width over height of the front wall that buildingModel makes for the same name. The numbers
    // are repeated there by hand, so change both together. The last return covers the house,
    // school, bank and shop, and also unknown names.
    if (name == QLatin1String("church"))
        return 4.6 / 4.0;
    if (name == QLatin1String("hospital"))
        return 5.6 / 6.0;
    if (name == QLatin1String("cafe"))
        return 6.0 / 3.8;
    return 6.0 / 4.2;
}

// The name selects the form, and a name with no branch of its own gets the shop. Sizes in the
// branches are the final ones; the enlargement at the end cancels the library's scale, which must
// not be zero.
TToolModel buildingModel(const QString &name, const TFrontLook &look, const QImage &atlas, double scale)
{
    TToolModel model;
    model.Materials.push_back(textured(name, atlas));
    const TUVRect front = R(0, 0.5, 0.5, 1), side = R(0.5, 0.5, 1, 1), back = R(0, 0, 0.5, 0.5);
    const TUVRect roof = R(0.5, 0, 0.75, 0.5), accent = R(0.75, 0.25, 1, 0.5), dark = R(0.75, 0, 1, 0.25);
    auto walls = [&](TToolMesh &m, QVector3D c, QVector3D s, bool flatRoof) {
        build::BoxUV uv;
        uv.Face[0] = front;
        uv.Face[1] = back;
        uv.Face[2] = side;
        uv.Face[3] = side;
        // Walls that get a gable take the dark region on top, since the gable covers that face.
        uv.Face[4] = flatRoof ? roof : dark;
        uv.On[5] = false;
        build::box(m, c, s, uv);
    };
    auto gable = [&](TToolMesh &m, float w, float d, float y, float h, float zc) {
        // Roof ridge running front to back; the gable ends face front and back.
        build::prism(m, at(0, y, zc), {{-w / 2 - 0.25, 0}, {w / 2 + 0.25, 0}, {0, h}}, -d / 2 - 0.2f,
                     d / 2 + 0.2f, roof, side);
    };
    auto &m = model.add(QStringLiteral("main"), name);
    if (name == QLatin1String("house")) {
        walls(m, QVector3D(0, 2.1f, 0), QVector3D(6.0f, 4.2f, 5.0f), false);
        gable(m, 6.0f, 5.0f, 4.2f, 2.2f, 0);
        auto &ch = model.add(QStringLiteral("chimney"), name);
        build::box(ch, QVector3D(1.8f, 5.6f, -1.0f), QVector3D(0.7f, 1.6f, 0.7f), build::BoxUV::all(accent));
    } else if (name == QLatin1String("church")) {
        walls(m, QVector3D(0, 2.0f, -0.6f), QVector3D(4.6f, 4.0f, 5.6f), false);
        gable(m, 4.6f, 5.6f, 4.0f, 2.0f, -0.6f);
        auto &tw = model.add(QStringLiteral("tower"), name);
        build::BoxUV uv = build::BoxUV::all(side);
        uv.Face[0] = side;
        uv.Face[4] = dark;
        build::box(tw, QVector3D(0, 3.5f, 2.7f), QVector3D(2.0f, 7.0f, 2.0f), uv);
        QMatrix4x4 t = at(0, 7.0f, 2.7f);
        t.rotate(45, 0, 1, 0);
        // Four slices and a zero top radius turn the cylinder into a pyramid. Its radius of 1.5 is
        // slightly more than half the diagonal of the 2 by 2 tower, about 1.41.
        build::cylinder(tw, t, 1.5f, 0.0f, 3.0f, 4, false, false, roof);
    } else if (name == QLatin1String("school")) {
        walls(m, QVector3D(0, 2.1f, 0), QVector3D(6.0f, 4.2f, 4.6f), true);
        auto &bell = model.add(QStringLiteral("bell"), name);
        // The bell box spans y 4.2 to 5.4, so it stands on the flat roof and carries the pyramid
        // that starts at 5.4. Changing the wall height means moving both.
        build::box(bell, QVector3D(0, 4.8f, 0), QVector3D(1.2f, 1.2f, 1.2f), build::BoxUV::all(accent));
        build::cylinder(bell, at(0, 5.4f, 0), 0.9f, 0.0f, 0.9f, 4, false, false, roof);
    } else if (name == QLatin1String("bank")) {
        walls(m, QVector3D(0, 2.1f, -0.5f), QVector3D(6.0f, 4.2f, 4.6f), true);
        auto &cols = model.add(QStringLiteral("columns"), name);
        for (int i = 0; i < 4; ++i)
            build::cylinder(cols, at(-2.25f + i * 1.5f, 0, 2.2f), 0.28f, 0.28f, 4.2f, 12, false, false, accent);
        // The pediment rests on the columns at 4.2 and runs from the back wall at z = -2.8 to 2.6,
        // just past the column fronts at 2.48, so one piece covers both walls and columns.
        build::prism(cols, at(0, 4.2f, 0), {{-3.2, 0}, {3.2, 0}, {0, 1.3}}, -2.8f, 2.6f, dark, accent);
    } else if (name == QLatin1String("hospital")) {
        walls(m, QVector3D(0, 3.0f, 0), QVector3D(5.6f, 6.0f, 5.0f), true);
        auto &cross = model.add(QStringLiteral("cross"), name);
        // Two crossing bars form the sign. The upright one is 1.8 high around y = 6.9, so its foot
        // is exactly on the roof at 6.0.
        build::box(cross, QVector3D(0, 6.9f, 0), QVector3D(1.8f, 0.5f, 0.3f), build::BoxUV::all(accent));
        build::box(cross, QVector3D(0, 6.9f, 0), QVector3D(0.5f, 1.8f, 0.3f), build::BoxUV::all(accent));
    } else {
        // cafe and shop: one storey with an awning
        const float h = name == QLatin1String("cafe") ? 3.8f : 4.2f;
        walls(m, QVector3D(0, h / 2, -0.4f), QVector3D(6.0f, h, 4.8f), true);
        auto &a = model.add(QStringLiteral("awning"), name);
        build::box(a, QVector3D(0, 0, 0), QVector3D(5.6f, 0.08f, 1.2f), build::BoxUV::all(accent));
        // The awning height follows the wall height: about 2.36 on the cafe and 2.60 on the shop.
        QMatrix4x4 t = at(0, h * 0.62f, 2.5f);
        t.rotate(22, 1, 0, 0);
        build::transformFrom(a, 0, t);
    }
    // The library scales the model down by `scale`; build it that much larger.
    QMatrix4x4 up;
    // A scale of 0.5 doubles the model here. This has to come after the last mesh is added,
    // because the transform works on what the model holds at that moment.
    up.scale(float(1.0 / scale));
    model.transform(up);
    return model;
}

// ---------------------------------------------------------------- traffic lights

TToolModel trafficLightModel(int lit)
{
    // The value of lit is 0 for red, 1 for amber and 2 for green; another value, such as -1,
    // leaves the three lamps dark. The on and off materials are listed for each lamp whichever is
    // lit.
    TToolModel model;
    model.Materials = {colour(QStringLiteral("tl_pole"), QColor(90, 95, 100)),
                       colour(QStringLiteral("tl_box"), QColor(30, 30, 32)),
                       colour(QStringLiteral("tl_red_on"), QColor(255, 40, 30)),
                       colour(QStringLiteral("tl_red_off"), QColor(90, 20, 20)),
                       colour(QStringLiteral("tl_amber_on"), QColor(255, 170, 0)),
                       colour(QStringLiteral("tl_amber_off"), QColor(90, 60, 10)),
                       colour(QStringLiteral("tl_green_on"), QColor(40, 230, 60)),
                       colour(QStringLiteral("tl_green_off"), QColor(15, 70, 25))};
    auto &pole = model.add(QStringLiteral("pole"), QStringLiteral("tl_pole"));
    build::cylinder(pole, at(0, 0, 0), 0.6f, 0.5f, 0.25f, 16, true, true);
    // The pole ends at y = 4.25, a little inside the housing that starts at 4.1, which hides the
    // joint.
    build::cylinder(pole, at(0, 0.25f, 0), 0.15f, 0.15f, 4.0f, 12, false, true);
    auto &box = model.add(QStringLiteral("housing"), QStringLiteral("tl_box"));
    build::box(box, QVector3D(0, 5.4f, 0.1f), QVector3D(1.0f, 2.6f, 0.7f));
    const char *names[3] = {"red", "amber", "green"};
    for (int i = 0; i < 3; ++i) {
        // Puts together one of the material names listed above: with lit = 1 the middle lamp gets
        // tl_amber_on and the others tl_red_off and tl_green_off. Renaming a material means
        // changing this pattern too.
        const QString mat = QStringLiteral("tl_%1_%2").arg(QLatin1String(names[i]), lit == i ? QStringLiteral("on") : QStringLiteral("off"));
        auto &lamp = model.add(QStringLiteral("lamp_%1").arg(QLatin1String(names[i])), mat);
        // Lamp centres are at 6.25, 5.43 and 4.61. Each disc starts at z = 0.42, inside the
        // housing whose front is at 0.45, and ends at 0.50, so its open back end is hidden.
        build::cylinder(lamp, axisZ(0, 6.25f - i * 0.82f, 0.42f), 0.32f, 0.32f, 0.08f, 20, false, true);
        // A small hood over each lamp.
        auto &hood = model.add(QStringLiteral("hood_%1").arg(i), QStringLiteral("tl_box"));
        // The hood is 0.37 above its lamp's centre, just clear of the 0.32 radius, and uses the
        // same 0.82 spacing.
        build::box(hood, QVector3D(0, 6.62f - i * 0.82f, 0.62f), QVector3D(0.8f, 0.06f, 0.45f));
    }
    return model;
}

// ---------------------------------------------------------------- trees

TToolModel treeModel(const QString &name)
{
    TToolModel model;
    model.Materials = {colour(QStringLiteral("bark"), QColor(120, 80, 45)),
                       colour(QStringLiteral("leaves"), QColor(70, 160, 60)),
                       colour(QStringLiteral("pine"), QColor(35, 110, 55)),
                       colour(QStringLiteral("apple_red"), QColor(220, 30, 30))};
    auto &trunk = model.add(QStringLiteral("trunk"), QStringLiteral("bark"));
    if (name == QLatin1String("pinetree")) {
        build::cylinder(trunk, at(0, 0, 0), 0.4f, 0.3f, 1.6f, 12, false, true);
        auto &c = model.add(QStringLiteral("needles"), QStringLiteral("pine"));
        // The three cones overlap in height (1.0 to 3.6, 2.5 to 4.9, 3.9 to 6.1), so no trunk
        // shows between the tiers. Their undersides are capped because they can be seen from
        // below.
        build::cylinder(c, at(0, 1.0f, 0), 2.3f, 0.0f, 2.6f, 16, true, false);
        build::cylinder(c, at(0, 2.5f, 0), 1.85f, 0.0f, 2.4f, 16, true, false);
        build::cylinder(c, at(0, 3.9f, 0), 1.35f, 0.0f, 2.2f, 16, true, false);
    } else if (name == QLatin1String("tree") || name == QLatin1String("apple")) {
        build::cylinder(trunk, at(0, 0, 0), 0.45f, 0.35f, 2.4f, 12, false, true);
        auto &c = model.add(QStringLiteral("crown"), QStringLiteral("leaves"));
        // The main ellipsoid reaches down to y = 1.8, so the trunk's top at 2.4 is buried in it.
        // The apples below are placed on this ellipsoid, so its centre and radii are repeated in
        // their formula.
        build::ellipsoid(c, at(0, 3.6f, 0), QVector3D(2.2f, 1.8f, 2.2f), 18, 12);
        build::ellipsoid(c, at(0.9f, 4.4f, 0.4f), QVector3D(1.3f, 1.2f, 1.3f), 14, 10);
        build::ellipsoid(c, at(-0.8f, 4.5f, -0.5f), QVector3D(1.2f, 1.1f, 1.2f), 14, 10);
        if (name == QLatin1String("apple")) {
            auto &fruit = model.add(QStringLiteral("apples"), QStringLiteral("apple_red"));
            for (int i = 0; i < 10; ++i) {
                // Steps of 2.4 radians, close to the golden angle, spread the apples around the
                // crown without lining them up.
                const double a = i * 2.4;
                const double y = 3.0 + (i % 3) * 0.7;
                // Radius of the main crown at height y, plus 0.05 so that the fruit sticks out. At
                // y = 3.0 the root is about 0.943, giving r of about 2.12. The lower limit of 0.1
                // keeps the root valid if heights beyond the crown are ever used; the present 3.0,
                // 3.7 and 4.4 don't reach it.
                const double r = 2.2 * std::sqrt(std::max(0.1, 1 - std::pow((y - 3.6) / 1.8, 2))) + 0.05;
                build::ellipsoid(fruit, at(float(r * std::cos(a)), float(y), float(r * std::sin(a))),
                                 QVector3D(0.22f, 0.22f, 0.22f), 8, 6);
            }
        }
    } else { // palm tree: a leaning trunk of rings and drooping fronds
        std::vector<QVector3D> pts;
        for (int i = 0; i <= 8; ++i) {
            const float t = i / 8.0f;
            // The sideways shift grows with the square of t, so the trunk leaves the ground
            // upright and leans more towards the top.
            pts.push_back(QVector3D(0.9f * t * t, 5.6f * t, 0));
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const QVector3D d = pts[i + 1] - pts[i];
            QMatrix4x4 t = at(pts[i].x(), pts[i].y(), pts[i].z());
            t.rotate(QQuaternion::rotationTo(QVector3D(0, 1, 0), d.normalized()));
            // Each piece narrows by 0.08 but the next starts only 0.02 thinner than this one did,
            // for example 0.34 to 0.26 and then 0.32 to 0.24. The steps make the rings, which tube
            // with its single radius can't do.
            build::cylinder(trunk, t, 0.34f - 0.02f * i, 0.26f - 0.02f * i, d.length(), 10, false, true);
        }
        auto &fr = model.add(QStringLiteral("fronds"), QStringLiteral("leaves"));
        const QVector3D top = pts.back();
        for (int k = 0; k < 7; ++k) {
            QMatrix4x4 t = at(top.x(), top.y(), top.z());
            // The transforms act on the frond in reverse order: it is pushed outwards along X,
            // tilted down by 28 degrees, then turned to its place around the trunk. Swapping them
            // would move the fronds off the crown.
            t.rotate(k * 360.0f / 7, 0, 1, 0);
            t.rotate(-28, 0, 0, 1);
            t.translate(1.5f, 0, 0);
            build::ellipsoid(fr, t, QVector3D(1.7f, 0.08f, 0.45f), 12, 6);
        }
        // A small knob covers the point where the fronds meet the trunk.
        build::ellipsoid(fr, at(top.x(), top.y(), top.z()), QVector3D(0.4f, 0.3f, 0.4f), 10, 6);
    }
    return model;
}

// ---------------------------------------------------------------- tunnels

TToolModel tunnelModel(bool yellowBlack)
{
    TToolModel model;
    const int segments = 12;
    if (yellowBlack)
        model.Materials = {colour(QStringLiteral("tunnel_yellow"), QColor(255, 205, 0)),
                           colour(QStringLiteral("tunnel_black"), QColor(35, 35, 35))};
    else
        model.Materials = {colour(QStringLiteral("tunnel_stone"), QColor(165, 150, 130)),
                           colour(QStringLiteral("tunnel_rim"), QColor(120, 75, 50))};
    // Cross-section between two super-ellipses: flat enough inside for the robot to pass.
    auto shape = [](double a, double b, double t) {
        // The square roots make this a curve with (x/a)^4 + (y/b)^4 = 1, boxier than an ellipse.
        // At 45 degrees with a = 3.5 it gives x of about 2.94, where a circle gives 2.47. The sign
        // is restored for x alone, because t covers just the upper half; the absolute values keep
        // the roots valid.
        const double c = std::cos(t), s = std::sin(t);
        const double x = a * std::copysign(std::pow(std::abs(c), 0.5), c);
        const double y = b * std::pow(std::abs(s), 0.5);
        return QPointF(x, y);
    };
    const float z0 = -3.5f, z1 = 3.5f; // shown at half depth by the library
    TToolMesh *parts[2] = {&model.add(QStringLiteral("tunnel_a"), model.Materials[0].Name),
                           &model.add(QStringLiteral("tunnel_b"), model.Materials[1].Name)};
    const int steps = 4;
    for (int sgm = 0; sgm < segments; ++sgm) {
        // Striped tunnels alternate the two meshes per segment, while the plain one puts its outer
        // and inner surfaces into the stone mesh.
        TToolMesh &m = yellowBlack ? *parts[sgm % 2] : *parts[0];
        for (int k = 0; k < steps; ++k) {
            // The half circle is cut into 12 * 4 = 48 slices. Each slice's t1 is computed by the
            // same formula as the next one's t0, so neighbouring edges meet.
            const double t0 = M_PI * (sgm * steps + k) / (segments * steps);
            const double t1 = M_PI * (sgm * steps + k + 1) / (segments * steps);
            const QPointF o0 = shape(3.5, 3.5, t0), o1 = shape(3.5, 3.5, t1);
            // The opening is 2.95 by 3.2 inside an outer 3.5 by 3.5, so the wall is 0.55 thick at
            // the foot and 0.3 at the top. The ring faces below repeat these sizes and must agree
            // with them.
            const QPointF i0 = shape(2.95, 3.2, t0), i1 = shape(2.95, 3.2, t1);
            // outer surface (t runs from +X over the top to -X)
            build::quad(m, {float(o0.x()), float(o0.y()), z1}, {float(o0.x()), float(o0.y()), z0},
                        {float(o1.x()), float(o1.y()), z0}, {float(o1.x()), float(o1.y()), z1}, TUVRect(0, 0, 1, 1), 1);
            // inner surface, facing the opening
            build::quad(m, {float(i0.x()), float(i0.y()), z0}, {float(i0.x()), float(i0.y()), z1},
                        {float(i1.x()), float(i1.y()), z1}, {float(i1.x()), float(i1.y()), z0}, TUVRect(0, 0, 1, 1), 2);
        }
    }
    // Front and back faces of the ring; on the plain tunnel they carry the rim colour.
    TToolMesh &rim = yellowBlack ? *parts[0] : *parts[1];
    TToolMesh &rim2 = yellowBlack ? *parts[1] : *parts[1];
    const int n = segments * steps;
    for (int k = 0; k < n; ++k) {
        const double t0 = M_PI * k / n, t1 = M_PI * (k + 1) / n;
        const QPointF o0 = shape(3.5, 3.5, t0), o1 = shape(3.5, 3.5, t1);
        const QPointF i0 = shape(2.95, 3.2, t0), i1 = shape(2.95, 3.2, t1);
        // k / steps is the segment number, so the stripes on the end faces continue those of the
        // curved surfaces.
        TToolMesh &m = ((k / steps) % 2 && yellowBlack) ? rim2 : rim;
        build::quad(m, {float(i0.x()), float(i0.y()), z1}, {float(o0.x()), float(o0.y()), z1},
                    {float(o1.x()), float(o1.y()), z1}, {float(i1.x()), float(i1.y()), z1}, TUVRect(0, 0, 1, 1), 4);
        // The corners go round the opposite way from the front face, so that this one faces the
        // back.
        build::quad(m, {float(o0.x()), float(o0.y()), z0}, {float(i0.x()), float(i0.y()), z0},
                    {float(i1.x()), float(i1.y()), z0}, {float(o1.x()), float(o1.y()), z0}, TUVRect(0, 0, 1, 1), 8);
    }
    return model;
}

// ---------------------------------------------------------------- icon shapes

TToolModel wallShape(const QString &texture, const QImage &img)
{
    TToolModel model;
    model.Materials.push_back(textured(texture, img));
    auto &m = model.add(QStringLiteral("wall"), texture);
    build::box(m, QVector3D(0, 1, 0), QVector3D(6.5f, 2, 0.5f));
    return model;
}

// Makes either a plain fence with three posts and two rails, or a gate with two outer posts, a
// middle upright, three rails and two diagonal braces.
TToolModel fenceShape(const QImage &wood, bool gate)
{
    TToolModel model;
    model.Materials.push_back(textured(QStringLiteral("wood"), wood));
    auto &m = model.add(QStringLiteral("fence"), QStringLiteral("wood"));
    const auto uv = build::BoxUV::all(TUVRect(0, 0, 1, 1));
    for (float x : {-3.5f, 0.0f, 3.5f})
        if (!gate || x != 0.0f)
            build::box(m, QVector3D(x, 1, 0), QVector3D(0.4f, 2, 0.4f), uv);
    if (!gate) {
        for (float y : {0.5f, 1.5f})
            build::box(m, QVector3D(0, y, 0), QVector3D(6.6f, 0.3f, 0.2f), uv);
        return model;
    }
    build::box(m, QVector3D(0, 1.05f, 0), QVector3D(0.3f, 1.9f, 0.3f), uv);
    for (float y : {0.25f, 1.0f, 1.75f})
        build::box(m, QVector3D(0, y, 0.05f), QVector3D(6.6f, 0.3f, 0.1f), uv);
    for (int s : {-1, 1}) {
        // Remembers where this brace's vertices begin, so the transform below moves the brace
        // alone. Starting from 0 would turn the posts and rails as well.
        const size_t from = m.V.size();
        build::box(m, QVector3D(0, 0, 0), QVector3D(3.8f, 0.3f, 0.1f), uv);
        QMatrix4x4 t = at(s * 1.75f, 1, -0.05f);
        // Turning by opposite angles makes the braces a wide V, with the low ends at the middle.
        // They lie at z -0.1 to 0, directly behind the rails at 0 to 0.1, so the surfaces don't
        // cut through each other.
        t.rotate(s * 24.5f, 0, 0, 1);
        build::transformFrom(m, from, t);
    }
    return model;
}

TToolModel railFenceShape(const QImage &wood)
{
    TToolModel model;
    model.Materials = {textured(QStringLiteral("wood"), wood), colour(QStringLiteral("red"), QColor(230, 30, 20)),
                       colour(QStringLiteral("white"), QColor(240, 240, 240))};
    auto &posts = model.add(QStringLiteral("posts"), QStringLiteral("wood"));
    for (float x : {-2.75f, 2.75f})
        build::box(posts, QVector3D(x, 1, 0), QVector3D(0.5f, 2, 0.5f));
    auto &red = model.add(QStringLiteral("red"), QStringLiteral("red"));
    auto &white = model.add(QStringLiteral("white"), QStringLiteral("white"));
    // Eight pieces of 0.75 cover x from -3 to 3, starting with red and ending with white. Their
    // ends touch, so they are left uncapped.
    for (float y : {0.5f, 1.5f})
        for (int k = 0; k < 8; ++k)
            build::cylinder(k % 2 ? white : red, axisX(-3.0f + k * 0.75f, y, 0), 0.1f, 0.1f, 0.75f, 10, false, false);
    return model;
}

// Gives a single cone, or with barrier set, two cones with lamps and a striped bar between them.
TToolModel coneShape(bool barrier, const QImage &stripe)
{
    TToolModel model;
    model.Materials = {colour(QStringLiteral("orange"), QColor(255, 110, 10)),
                       colour(QStringLiteral("white"), QColor(245, 245, 245)),
                       colour(QStringLiteral("black"), QColor(50, 50, 50)),
                       colour(QStringLiteral("yellow"), QColor(255, 255, 0)),
                       textured(QStringLiteral("stripe"), stripe)};
    auto &o = model.add(QStringLiteral("orange"), QStringLiteral("orange"));
    auto &w = model.add(QStringLiteral("white"), QStringLiteral("white"));
    auto &b = model.add(QStringLiteral("foot"), QStringLiteral("black"));
    auto &y = model.add(QStringLiteral("lamp"), QStringLiteral("yellow"));
    auto cone = [&](float x) {
        const float r0 = 0.316f, r1 = 0.07f, h = 1.6f;
        // Radius at a fraction f of the height. The bands take their edge radii from it, so they
        // join without a step: 0.242 at 0.3 and about 0.13 at 0.75.
        auto rad = [&](float f) { return r0 + (r1 - r0) * f; };
        build::cylinder(o, at(x, 0.1f, 0), rad(0), rad(0.3f), 0.3f * h, 16, false, false);
        build::cylinder(w, at(x, 0.1f + 0.3f * h, 0), rad(0.3f), rad(0.75f), 0.45f * h, 16, false, false);
        build::cylinder(o, at(x, 0.1f + 0.75f * h, 0), rad(0.75f), r1, 0.25f * h, 16, false, true);
        build::box(b, QVector3D(x, 0.05f, 0), QVector3D(1.0f, 0.1f, 1.0f));
        if (barrier)
            build::cylinder(y, at(x, 1.85f, 0), 0.05f, 0.05f, 0.3f, 8, false, true);
    };
    // A single cone has no lamp, so the empty lamp mesh is taken out again. pop_back removes
    // whichever mesh was added last, so the lamp must stay the last add before this point.
    if (!barrier) {
        cone(0);
        y.F.clear();
        y.V.clear();
        y.UV.clear();
        model.Meshes.pop_back();
        return model;
    }
    cone(-3.5f);
    cone(3.5f);
    auto &bar = model.add(QStringLiteral("bar"), QStringLiteral("stripe"));
    build::box(bar, QVector3D(0, 1.85f, 0), QVector3D(7.0f, 0.28f, 0.05f));
    return model;
}

TToolModel streetLightShape()
{
    const float H = 5.1333f;
    TToolModel model;
    model.Materials = {colour(QStringLiteral("brown"), QColor(232, 194, 166)),
                       colour(QStringLiteral("brass"), QColor(166, 125, 61)),
                       colour(QStringLiteral("yellow"), QColor(255, 255, 0))};
    auto &post = model.add(QStringLiteral("post"), QStringLiteral("brown"));
    // The post starts at the top of the foot, an ellipsoid centred on the ground whose lower half
    // lies below it.
    build::cylinder(post, at(0, 0.42f, 0), 0.175f, 0.175f, 3.3833f - 0.42f, 12, false, true);
    build::ellipsoid(post, at(0, 0, 0), QVector3D(0.7f, 0.42f, 0.7f), 16, 8);
    auto &arm = model.add(QStringLiteral("arm"), QStringLiteral("brass"));
    // The arm begins at the ground inside the wider post, which hides its open start, and comes
    // into view above the post's top at 3.3833.
    std::vector<QVector3D> pts{{0, 0, 0}, {0, 0.80909f * H, 0}};
    // A bend of radius 0.05 * H in 6 degree steps. It starts at 6 because 0 would repeat the point
    // already in the list.
    for (int d = 6; d <= 60; d += 6) {
        const double phi = d * M_PI / 180;
        pts.push_back(QVector3D(float(0.05 * H * (1 - std::cos(phi))), float(0.80909 * H + 0.05 * H * std::sin(phi)), 0));
    }
    const QVector3D last = pts.back();
    // After a 60 degree bend from upright the arm points 30 degrees above the horizontal, so the
    // straight end continues at pi / 6 without a kink.
    pts.push_back(last + QVector3D(float(0.1773 * H * std::cos(M_PI / 6)), float(0.1773 * H * std::sin(M_PI / 6)), 0));
    tube(arm, pts, 0.0747f, 8);
    auto &lamp = model.add(QStringLiteral("lamp"), QStringLiteral("yellow"));
    std::vector<QPointF> half;
    for (int k = 0; k <= 16; ++k)
        half.push_back(QPointF(0.35 * std::cos(k * M_PI / 16), 0.35 * std::sin(k * M_PI / 16)));
    // The half disc is first flipped so that its round side hangs down, then tilted by 30 degrees
    // to match the arm, then moved to the arm's end.
    QMatrix4x4 t = at(0.2273f * H, H - 0.068182f * H, -0.045455f * H);
    t.rotate(30, 0, 0, 1);
    t.rotate(180, 1, 0, 0);
    build::prism(lamp, t, half, -0.233f, 0.233f, TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1));
    return model;
}

// The shape number selects the plate: 0 square, 1 octagon, 3 diamond, 4 triangle pointing up, 5
// triangle pointing down, and other values a disc of 32 sides.
TToolModel roadSignShape(int shape, const QImage &face)
{
    const float H = 5.131f, W = 1.59061f, t = H / 22;
    TToolModel model;
    model.Materials = {colour(QStringLiteral("brown"), QColor(232, 194, 166)), textured(QStringLiteral("face"), face)};
    auto &pole = model.add(QStringLiteral("pole"), QStringLiteral("brown"));
    // The pole runs up to H behind the face. Its radius of about 0.13 is less than the plate's
    // half thickness t of about 0.23, so it stays hidden inside the plate.
    build::cylinder(pole, at(0, H / 11, 0), 0.025f * H, 0.025f * H, H - H / 11, 12, false, false);
    build::cylinder(pole, at(0, 0, 0), W / 2, W / 2, H / 11, 24, true, true);
    // Height of the plate's centre, around which the outlines are given. It puts the top of the
    // square, the disc and the downward triangle at H.
    const float c = (shape == 4 || shape == 5) ? H - 0.57735f * W / 2 : H - W / 2;
    std::vector<QPointF> outline;
    std::vector<QPointF> tex;
    // Adds a regular polygon and, for each corner, the matching point on the circle that fills the
    // face image. Outline and tex must keep the same length, as the face below reads both by the
    // same index.
    auto addRing = [&](int n, double r, double start) {
        for (int k = 0; k < n; ++k) {
            const double a = start + 2 * M_PI * k / n;
            outline.push_back(QPointF(r * std::cos(a), r * std::sin(a)));
            tex.push_back(QPointF(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a)));
        }
    };
    switch (shape) {
    case 0:
        outline = {{-W / 2, -W / 2}, {W / 2, -W / 2}, {W / 2, W / 2}, {-W / 2, W / 2}};
        tex = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        break;
    case 1:
        // The corner radius is W / (2 * cos(22.5 degrees)), which makes the octagon W wide between
        // flat sides. Starting at pi / 8 puts flat edges at the top, bottom and sides.
        addRing(8, 0.5411961 * W, M_PI / 8);
        break;
    case 3:
        // A square of side 0.8 * W standing on a corner; 0.7071 turns half its side pair into the
        // distance from centre to corner. The image's corners go to the plate's corners, so the
        // picture is turned with it.
        outline = {{0, -0.8 * W * 0.7071}, {0.8 * W * 0.7071, 0}, {0, 0.8 * W * 0.7071}, {-0.8 * W * 0.7071, 0}};
        tex = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        break;
    case 4:
        // An equilateral triangle of side W around its centroid: 0.2887 * W to an edge and 0.57735
        // * W to a corner. The texture points are the same three directions on the image's
        // inscribed circle.
        outline = {{-W / 2, -0.2887 * W}, {W / 2, -0.2887 * W}, {0, 0.57735 * W}};
        tex = {{0.067, 0.25}, {0.933, 0.25}, {0.5, 1}};
        break;
    case 5:
        outline = {{-W / 2, 0.2887 * W}, {0, -0.57735 * W}, {W / 2, 0.2887 * W}};
        tex = {{0.067, 0.75}, {0.5, 0}, {0.933, 0.75}};
        break;
    default:
        addRing(32, W / 2, 0);
        break;
    }
    auto &plate = model.add(QStringLiteral("plate"), QStringLiteral("brown"));
    build::prism(plate, at(0, c, 0), outline, -t, t, TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1));
    auto &f = model.add(QStringLiteral("face"), QStringLiteral("face"));
    // Draws the face as a fan from the first corner, which works because each outline is convex.
    // It lies 0.01 in front of the plate, so the two surfaces don't flicker through each other.
    for (size_t k = 1; k + 1 < outline.size(); ++k)
        build::tri(f, QVector3D(outline[0].x(), c + outline[0].y(), t + 0.01f),
                   QVector3D(outline[k].x(), c + outline[k].y(), t + 0.01f),
                   QVector3D(outline[k + 1].x(), c + outline[k + 1].y(), t + 0.01f), tex[0], tex[k], tex[k + 1]);
    return model;
}

TToolModel archShape(int topKind, QColor colourValue)
{
    // R0 is the arch radius, d the height of the feet and e their radius, which also sets the size
    // of the piece on top.
    const float R0 = 3.5f, d = 0.29f * R0, e = 0.17f * R0;
    TToolModel model;
    model.Materials = {colour(QStringLiteral("arch"), colourValue)};
    auto &m = model.add(QStringLiteral("arch"), QStringLiteral("arch"));
    std::vector<QVector3D> pts;
    for (int k = 0; k <= 20; ++k)
        pts.push_back(QVector3D(R0 * std::cos(k * M_PI / 20), d + R0 * std::sin(k * M_PI / 20), 0));
    // The half circle is raised by d, so both pipe ends stand on the capped tops of the feet and
    // the open start isn't seen.
    tube(m, pts, 0.15f, 10);
    for (float x : {-R0, R0})
        build::cylinder(m, at(x, 0, 0), e, e, d, 16, false, true);
    // The top piece reaches below the crown of the arch: its square form starts at about 4.22
    // while the pipe's centre line peaks at about 4.52, so it looks threaded on the pipe.
    const float y = R0 + d + e / 2;
    // 1 gives a round disc facing front, 2 a triangle, and other values a square block.
    if (topKind == 1) {
        build::cylinder(m, axisZ(0, y, -0.23f), e, e, 0.455f, 20, true, true);
    } else if (topKind == 2) {
        build::prism(m, at(0, y, 0), {{-1.2246 * e, -0.7071 * e}, {1.2246 * e, -0.7071 * e}, {0, e}}, -0.23f, 0.23f,
                     TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1));
    } else {
        build::box(m, QVector3D(0, y, 0), QVector3D(2 * e, 2 * e, 0.455f));
    }
    return model;
}
