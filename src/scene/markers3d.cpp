/*
 * Makes the flat marks and number labels that lie on the board's squares for an activity. A marker
 * number becomes one or two outlines around the square's centre, and their count picks the mesh:
 * two make a band, one a filled polygon. MakeMarker3D lays that mesh down on its square, and
 * ShowMarkers does so for the whole activity. ShowMarkers empties the shared node first while
 * ShowSquareValues only adds to it, so the values must be shown after the markers.
 */
#include "markers3d.h"

#include "activity.h"
#include "board.h"
#include "kvglobal.h"
#include "meshbuilders.h"
#include "squaremarks.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float S = SquareSize;

// Thirty points, 12 degrees apart, counterclockwise from (radius, 0). The first point is not
// repeated at the end; band() closes the ring itself.
QPolygonF circle(double radius)
{
    QPolygonF poly;
    for (int k = 0; k < 30; ++k) {
        const double a = k * 2.0 * std::numbers::pi / 30.0;
        poly << QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return poly;
}

// `half` is half the side: 0.5 * S gives an outline as large as the whole square.
QPolygonF square(double half)
{
    return QPolygonF({QPointF(-half, -half), QPointF(half, -half), QPointF(half, half), QPointF(-half, half)});
}

// The band between two outlines of the same number of points, the inner one a
// copy of the outer scaled about the centre: the even-odd fill of the pair.
std::shared_ptr<TMesh> band(const QPolygonF &outer, const QPolygonF &inner)
{
    auto mesh = std::make_shared<TMesh>();
    const int n = int(outer.size());
    // Outer and inner points alternate: outer point i is vertex 2i, its inner partner 2i + 1.
    for (int i = 0; i < n; ++i) {
        const QPointF &o = outer[i], &in = inner[i];
        mesh->addVertex(QVector3D(float(o.x()), float(o.y()), 0.0f), QVector3D(0, 0, 1));
        mesh->addVertex(QVector3D(float(in.x()), float(in.y()), 0.0f), QVector3D(0, 0, 1));
    }
    for (int i = 0; i < n; ++i) {
        // The modulo joins the last pair to the first: with n = 4 and i = 3, a is 6 and b is 0,
        // giving triangles 6, 0, 1 and 6, 1, 7. Counterclockwise outlines give triangles that face
        // +z like the normals; clockwise ones would face away.
        const quint32 a = quint32(2 * i), b = quint32(2 * ((i + 1) % n));
        mesh->addTriangle(a, b, b + 1);
        mesh->addTriangle(a, b + 1, a + 1);
    }
    return mesh;
}

std::vector<QVector2D> toVectors(const QPolygonF &poly)
{
    std::vector<QVector2D> v;
    for (const QPointF &p : poly)
        v.emplace_back(float(p.x()), float(p.y()));
    return v;
}
} // namespace

// Outlines have y running up, towards the square's far edge once laid down. Where two are
// returned, both need the same number of points, as band() pairs them by index.
std::vector<QPolygonF> Marker3DContours(int marker)
{
    switch (marker) {
    case 1:
        return {square(0.5 * S), square(0.45 * S)};
    case 2:
        return {circle(0.5 * S), circle(0.45 * S)};
    case 3: {
        // A diagonal cross in one outline of twelve points: b is its reach from the centre, c half
        // the gap cut at each tip and notch. Each stroke is c times the root of 2 wide, about
        // 0.042 of a square.
        const double b = 0.25 * S, c = 0.03 * S;
        return {QPolygonF({QPointF(c - b, b), QPointF(-b, b - c), QPointF(-c, 0), QPointF(-b, c - b),
                           QPointF(c - b, -b), QPointF(0, -c), QPointF(b - c, -b), QPointF(b, c - b),
                           QPointF(c, 0), QPointF(b, b - c), QPointF(b - c, b), QPointF(0, c)})};
    }
    case 4: {
        QPolygonF tick = TickOutlineUnit();
        // Scaled to 0.8 of a square, with y negated to turn the outline over; this also reverses
        // the order its points run in.
        for (QPointF &p : tick)
            p = QPointF(p.x() * 0.8 * S, -p.y() * 0.8 * S);
        return {tick};
    }
    default:
        return {};
    }
}

// Returns null for a marker without an outline; otherwise the caller owns the node and has to add
// it to a tree.
std::unique_ptr<TMeshNode> MakeMarker3D(int marker, const QVector4D &color, int cols, int rows, int col, int row)
{
    const std::vector<QPolygonF> contours = Marker3DContours(marker);
    if (contours.empty())
        return nullptr;
    std::shared_ptr<TMesh> mesh = contours.size() == 2 ? band(contours[0], contours[1])
                                                       : buildPolygon(toVectors(contours[0]));
    mesh->markChanged();
    auto node = std::make_unique<TMeshNode>(mesh);
    // The same colour in all three, so the mark keeps its hue where little light falls. The
    // diffuse alpha also decides blending: below 0.999 the renderer treats the mark as
    // see-through.
    node->material().setDiffuse(color);
    node->material().setAmbient(color);
    node->material().setEmission(color);
    node->materialChanged();
    node->setPickable(false);
    // Lying flat: v runs away from the viewer, the face looks up.
    node->setOrientation(QVector3D(0.0f, 1.0f, 0.0f), QVector3D(0.0f, 0.0f, -1.0f));
    // Raised by 0.02 so the mark does not fight with the tile for the same depth.
    node->setPosition(TKVBoard::SquareCentre(cols, rows, col, row) + QVector3D(0.0f, 0.02f, 0.0f));
    return node;
}

void ShowMarkers(TSceneNode &markerDC, const TActivity *activity)
{
    // Starts from nothing each time, which also removes value labels added earlier; a null
    // activity just leaves the node empty and hidden.
    markerDC.deleteChildren();
    if (activity) {
        for (const auto &sq : activity->Squares) {
            if (sq->Marker == MarkerNone)
                continue;
            const TVector4f &c = sq->MarkerColor;
            if (auto node = MakeMarker3D(sq->Marker, QVector4D(c.X, c.Y, c.Z, c.W), activity->Cols,
                                         activity->Rows, sq->Col, sq->Row))
                markerDC.addChild(std::move(node));
        }
    }
    markerDC.setVisible(markerDC.childCount() > 0);
}

void ShowSquareValues(TSceneNode &markerDC, TMaterialLibrary &library, const TActivity *activity, bool mipmaps)
{
    // Other kinds of activity leave the node untouched, markers included.
    if (!activity || activity->Kind != KindSum)
        return;
    for (const auto &sq : activity->Squares) {
        const QString text = QString::number(sq->Value);
        // Named after the number, so two squares worth 7 both use the name "value 7".
        const QString name = QStringLiteral("value ") + text;
        AddLabelMaterial(library, name, text, mipmaps);
        auto label = CreateTextPlane(library, name, 0.45f * S);
        // Above the marker's plane, towards the square's far edge, so the
        // marker stays in view.
        label->setPosition(TKVBoard::SquareCentre(activity->Cols, activity->Rows, sq->Col, sq->Row)
                           + QVector3D(0.0f, 0.04f, -0.25f * S));
        label->setPickable(false);
        label->setName(QStringLiteral("SquareValue"));
        markerDC.addChild(std::move(label));
    }
    // Shows the node again if ShowMarkers hid it because no square had a mark.
    markerDC.setVisible(markerDC.childCount() > 0);
}
