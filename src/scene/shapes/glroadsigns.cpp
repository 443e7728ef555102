/*
 * Builds a road sign as one mesh of pole, foot and plate, with the picture as a child node laid
 * over the plate's open front. BuildRoadSign() sets the shape, rebuilds, and places the face by
 * plateCentre() and the same 1/22 of the height that rebuild() uses for half the plate's
 * thickness. The face's outline is worked out apart from plateOutline(), so the two must agree or
 * the face will not fit the opening. Changed sizes reach a mesh only through its rebuild().
 */
#include "glroadsigns.h"

#include "material.h"
#include "meshbuilders.h"

#include <QMatrix4x4>
#include <cmath>
#include <numbers>

namespace {
constexpr double Deg = std::numbers::pi / 180.0;
// The corners start at 22.5 degrees, and 0.5411961 * cos 22.5 = 0.5, so the flat sides lie half a
// width from the centre.
constexpr double OctagonRadius = 0.5411961; // times the width: width across flats 1
constexpr double TriangleRadius = 0.57735;  // times the width: side 1
// Distance from the centre to a side, half of TriangleRadius. Together they make the triangle's
// height, 0.866 of its width.
constexpr double TriangleLow = 0.2887;

std::vector<QVector2D> toVectors(const QPolygonF &poly)
{
    std::vector<QVector2D> v;
    v.reserve(poly.size());
    for (const QPointF &p : poly)
        v.emplace_back(float(p.x()), float(p.y()));
    return v;
}

QPolygonF octagon(double width)
{
    QPolygonF poly;
    for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45.0 * k) * Deg;
        poly << QPointF(OctagonRadius * width * std::cos(a), OctagonRadius * width * std::sin(a));
    }
    return poly;
}
} // namespace

TGLRoadSign::TGLRoadSign()
{
    rebuild();
}

float TGLRoadSign::plateCentre() const
{
    if (Shape == SignTriangleUp || Shape == SignTriangleDown)
        return SignHeight - float(TriangleRadius) * SignWidth / 2.0f;
    return SignHeight - SignWidth / 2.0f;
}

QPolygonF TGLRoadSign::plateOutline() const
{
    const double w = SignWidth;
    QPolygonF poly;
    // The outlines go round counterclockwise as seen from +Z, and a new shape should keep to that
    // order.
    switch (Shape) {
    case SignSquare:
        poly << QPointF(-w / 2, -w / 2) << QPointF(w / 2, -w / 2) << QPointF(w / 2, w / 2)
             << QPointF(-w / 2, w / 2);
        break;
    case SignOctagon:
        poly = octagon(w);
        break;
    case SignDiamond: {
        // Half the diagonal of a square with side 0.8 w. The face that BuildRoadSign() adds is a
        // plane of the same side, rolled by 45 degrees.
        const double a = 0.8 * w * 0.7071068;
        poly << QPointF(a, 0) << QPointF(0, a) << QPointF(-a, 0) << QPointF(0, -a);
        break;
    }
    case SignTriangleUp:
        poly << QPointF(w / 2, -TriangleLow * w) << QPointF(0, TriangleRadius * w)
             << QPointF(-w / 2, -TriangleLow * w);
        break;
    case SignTriangleDown:
        poly << QPointF(w / 2, TriangleLow * w) << QPointF(-w / 2, TriangleLow * w)
             << QPointF(0, -TriangleRadius * w);
        break;
    default: // round signs, and any unknown shape
        for (int k = 0; k < Slices; ++k) {
            const double a = 2.0 * std::numbers::pi * k / Slices;
            poly << QPointF(w / 2 * std::cos(a), w / 2 * std::sin(a));
        }
        break;
    }
    return poly;
}

void TGLRoadSign::rebuild()
{
    const float h = SignHeight, w = SignWidth;
    auto mesh = std::make_shared<TMesh>();

    // Pole: open, from the top of the foot to the sign's full height.
    const float poleBottom = h / 11.0f;
    // With the default height the foot is 0.466 thick and the pole 4.665 long. The cylinder is
    // centred on its origin, so it is lifted to halfway between its two ends, 2.799.
    std::shared_ptr<TMesh> pole = buildCylinder(0.025f * h, 0.025f * h, h - poleBottom, PoleSlices,
                                                1, CylinderSides);
    QMatrix4x4 m;
    m.translate(0.0f, (poleBottom + h) / 2.0f, 0.0f);
    pole->transform(m);
    mesh->append(*pole);

    // Foot: a closed disc of the sign's width.
    std::shared_ptr<TMesh> foot = buildCylinder(w / 2.0f, w / 2.0f, poleBottom, Slices, 1,
                                                CylinderAllParts);
    // The matrix is used again, so the pole's shift has to be cleared or it would add to this one.
    m.setToIdentity();
    m.translate(0.0f, poleBottom / 2.0f, 0.0f);
    foot->transform(m);
    mesh->append(*foot);

    // Plate: closed at the back, open at the front where the face goes.
    const float t = h / 22.0f;
    // The plate reaches from -t to t in depth. As t is h / 22 and the pole's radius is h / 40, the
    // pole does not come through the front.
    std::shared_ptr<TMesh> plate = buildExtrusion(toVectors(plateOutline()), 2.0f * t,
                                                  ExtrusionSides | ExtrusionStart);
    m.setToIdentity();
    m.translate(0.0f, plateCentre(), -t);
    plate->transform(m);
    mesh->append(*plate);

    mesh->markChanged();
    setMesh(mesh);
}

// Takes the declared sizes, not the mesh: the box is centred on the origin, while pole and foot
// stand from y = 0 up. ObjectHalfExtents() relies on the same three fields.
bool TGLRoadSign::ownBounds(TBoundingBox &box) const
{
    const QVector3D half(SignWidth / 2.0f, SignHeight / 2.0f, SignDepth / 2.0f);
    box = TBoundingBox();
    box.add(-half);
    box.add(half);
    return true;
}

TGLRoadsignFace::TGLRoadsignFace()
{
    rebuild();
}

void TGLRoadsignFace::rebuild()
{
    const float w = SignWidth;
    std::vector<QVector2D> outline, uv;
    if (Shape == SignTriangleUp) {
        outline = {{w / 2, float(-TriangleLow) * w}, {0, float(TriangleRadius) * w},
                   {-w / 2, float(-TriangleLow) * w}};
        // The corners lie on a circle of radius 0.5 about the picture's middle: 0.5 + 0.5 *
        // cos(-30) = 0.933 and 0.5 + 0.5 * sin(-30) = 0.25. What lies outside the triangle is not
        // shown.
        uv = {{0.933f, 0.25f}, {0.5f, 1.0f}, {0.067f, 0.25f}};
    } else if (Shape == SignTriangleDown) {
        outline = {{w / 2, float(TriangleLow) * w}, {-w / 2, float(TriangleLow) * w},
                   {0, float(-TriangleRadius) * w}};
        uv = {{0.933f, 0.75f}, {0.067f, 0.75f}, {0.5f, 0.0f}};
    } else {
        // Shapes other than the two triangles end up here. The corners match octagon(), while the
        // picture is read on a circle of radius 0.5.
        for (int k = 0; k < 8; ++k) {
            const double a = (22.5 + 45.0 * k) * Deg;
            outline.emplace_back(float(OctagonRadius * w * std::cos(a)),
                                 float(OctagonRadius * w * std::sin(a)));
            uv.emplace_back(float(0.5 + 0.5 * std::cos(a)), float(0.5 + 0.5 * std::sin(a)));
        }
    }
    std::shared_ptr<TMesh> mesh = buildPolygon(outline, uv);
    mesh->markChanged();
    setMesh(mesh);
}

std::unique_ptr<TGLRoadSign> BuildRoadSign(int shape, TMaterialLibrary &library, const QString &faceMaterial)
{
    auto sign = std::make_unique<TGLRoadSign>();
    sign->Shape = quint8(shape);
    sign->rebuild();
    sign->setMaterialLibrary(&library);
    sign->setMaterialName(QStringLiteral("brown"));

    const float w = sign->SignWidth;
    std::unique_ptr<TMeshNode> face;
    switch (shape) {
    case SignOctagon:
    case SignTriangleUp:
    case SignTriangleDown: {
        auto f = std::make_unique<TGLRoadsignFace>();
        f->SignWidth = w;
        f->Shape = quint8(shape);
        // Needed because the constructor built the face with the default width and shape.
        f->rebuild();
        face = std::move(f);
        break;
    }
    case SignCircle:
        // The 32 segments equal the sign's default Slices, so the disc's rim follows the plate's.
        face = std::make_unique<TMeshNode>(buildDisc(0.0f, w / 2.0f, 32, 1));
        break;
    case SignSquare:
        face = std::make_unique<TMeshNode>(buildPlane(w, w));
        break;
    case SignDiamond:
        face = std::make_unique<TMeshNode>(buildPlane(0.8f * w, 0.8f * w));
        face->roll(45.0f);
        break;
    // Leaves early, as there is no face to place below.
    default:
        return sign;
    }
    face->setPosition(0.0f, sign->plateCentre(), sign->SignHeight / 22.0f);
    face->setMaterialLibrary(&library);
    face->setMaterialName(faceMaterial);
    sign->addChild(std::move(face));
    return sign;
}
