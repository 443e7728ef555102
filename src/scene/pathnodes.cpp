/*
 * Draws a robot's run as flat shapes lying just above the board. ShowRobotPath empties the path
 * node and fills it again, with one mesh for the whole route and a second, in another colour, for
 * the cross where the robot hit something. TFlatBuilder collects the triangles of both, and
 * flatNode wraps each mesh in a node that can't be picked.
 */
#include "pathnodes.h"

#include "board.h"
#include "mesh.h"
#include "pathpicture.h"

#include <QtMath>

namespace {

// Above the square markers (0.02), below anything that stands on the board.
constexpr float PathHeight = 0.035f;
// Half the line's width, so a line covers 8% of a square.
constexpr float HalfWidth = SquareSize * 0.04f;

struct TFlatBuilder
{
    std::shared_ptr<TMesh> mesh = std::make_shared<TMesh>();

    // Adds a vertex and returns its index for triangle(). The shapes share no vertices.
    quint32 point(float x, float z)
    {
        mesh->positions.emplace_back(x, PathHeight, z);
        mesh->normals.emplace_back(0.0f, 1.0f, 0.0f);
        return quint32(mesh->positions.size() - 1);
    }
    // Both windings, so that the face shows whichever side culling keeps.
    void triangle(quint32 a, quint32 b, quint32 c)
    {
        mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, b});
    }
    // Takes its ends by value because it shifts them. From (0, 0) to (1, 0) with half 0.1, the
    // rectangle spans x -0.1 to 1.1 and z -0.1 to 0.1.
    void strip(QVector3D p, QVector3D q, float half)
    {
        QVector3D d = q - p;
        // Ends closer than 0.001 give no usable direction, so nothing is drawn. A turn to an
        // unknown heading ends here too.
        if (d.lengthSquared() < 1e-6f)
            return;
        d.normalize();
        const QVector3D n(-d.z() * half, 0.0f, d.x() * half);
        // Reach a little past both ends, so corners close.
        p -= d * half;
        q += d * half;
        const quint32 a = point(p.x() + n.x(), p.z() + n.z());
        const quint32 b = point(p.x() - n.x(), p.z() - n.z());
        const quint32 c = point(q.x() - n.x(), q.z() - n.z());
        const quint32 e = point(q.x() + n.x(), q.z() + n.z());
        triangle(a, b, c);
        triangle(a, c, e);
    }
    // A fan of 16 triangles around the centre. The first pass only stores its rim point, so the
    // loop makes 15 and the call after it closes the circle.
    void disc(QVector3D c, float r)
    {
        const quint32 centre = point(c.x(), c.z());
        constexpr int Sides = 16;
        quint32 first = 0, last = 0;
        for (int i = 0; i < Sides; ++i) {
            const float t = float(i) * 2.0f * float(M_PI) / Sides;
            const quint32 v = point(c.x() + r * std::cos(t), c.z() + r * std::sin(t));
            if (i == 0)
                first = v;
            else
                triangle(centre, last, v);
            last = v;
        }
        triangle(centre, last, first);
    }
};

// The way a heading points on the board: 0 is +X, 90 is -Z.
QVector3D headingVector(int heading)
{
    // The double remainder brings negative headings into 0 to 359: -90 becomes 270. Anything but a
    // quarter turn gives the null vector, which callers treat as no direction.
    switch (((heading % 360) + 360) % 360) {
    case 0:
        return {1, 0, 0};
    case 90:
        return {0, 0, -1};
    case 180:
        return {-1, 0, 0};
    case 270:
        return {0, 0, 1};
    default:
        return {};
    }
}

QVector3D centre(const TRobotPath &path, const TSquarePos &s)
{
    return TKVBoard::SquareCentre(path.Cols, path.Rows, s.Col, s.Row);
}

QVector3D pathEnd(const TRobotPath &path)
{
    // A blocked run ends halfway between the square it stood on and the one it tried to enter.
    if (path.Hit)
        return (centre(path, path.Hit->Square) + centre(path, path.Hit->Into)) / 2.0f;
    return centre(path, path.end());
}

std::unique_ptr<TMeshNode> flatNode(std::shared_ptr<TMesh> mesh, const QColor &colour, const QString &name)
{
    mesh->markChanged();
    auto node = std::make_unique<TMeshNode>(std::move(mesh));
    const QVector4D c(colour.redF(), colour.greenF(), colour.blueF(), 1.0f);
    node->material().setDiffuse(c);
    node->material().setAmbient(c);
    // Emission carries the full colour as well, so the path stays readable whatever the light
    // does.
    node->material().setEmission(c);
    node->materialChanged();
    node->setPickable(false);
    node->setName(name);
    return node;
}

} // namespace

std::shared_ptr<TMesh> RobotPathMesh(const TRobotPath &path)
{
    TFlatBuilder b;
    if (path.isEmpty())
        return b.mesh;
    // Starts at 1 because each strip needs the square before it; a run of one square gets none.
    for (size_t i = 1; i < path.Squares.size(); ++i)
        b.strip(centre(path, path.Squares[i - 1]), centre(path, path.Squares[i]), HalfWidth);
    const QVector3D end = pathEnd(path);
    if (path.Hit)
        b.strip(centre(path, path.Hit->Square), end, HalfWidth);
    // The start: a ring of four short strips would hide under the robot; a dot shows
    // where the run began once the robot has left.
    b.disc(centre(path, path.Squares.front()), SquareSize * 0.09f);
    // Larger than the start dot, so a pause on the first square covers it.
    for (const TSquarePos &s : path.Pauses)
        b.disc(centre(path, s), SquareSize * 0.12f);
    for (const TRobotPath::TTurn &t : path.Turns) {
        const QVector3D c = centre(path, t.Square);
        // A short tick from the centre towards the new heading, 0.22 of a square long.
        b.strip(c, c + headingVector(t.ToHeading) * SquareSize * 0.22f, HalfWidth);
    }
    const QVector3D f = headingVector(path.EndHeading);
    // The arrowhead appears only when the run wasn't blocked. Its tip lies 0.3 of a square ahead
    // of the end, its base 0.06 behind and 0.18 to either side.
    if (!path.Hit && !f.isNull()) {
        const QVector3D side(-f.z(), 0.0f, f.x());
        const float len = SquareSize * 0.3f;
        const QVector3D tip = end + f * len;
        const QVector3D l = end - f * len * 0.2f + side * len * 0.6f;
        const QVector3D r = end - f * len * 0.2f - side * len * 0.6f;
        // The three points may be added in any order, as each call returns its own index.
        b.triangle(b.point(tip.x(), tip.z()), b.point(l.x(), l.z()), b.point(r.x(), r.z()));
    }
    return b.mesh;
}

void ShowRobotPath(TSceneNode &pathDC, const TRobotPath *path)
{
    // Comes before the checks, so a null or empty path clears the old picture.
    pathDC.deleteChildren();
    if (!path || path->isEmpty() || path->Cols <= 0 || path->Rows <= 0)
        return;
    pathDC.addChild(flatNode(RobotPathMesh(*path), PathColour, QStringLiteral("PathLine")));
    if (path->Hit) {
        TFlatBuilder cross;
        const QVector3D c = pathEnd(*path);
        const float arm = SquareSize * 0.18f;
        // Two diagonals crossing at the point of the hit, drawn 1.3 times as wide as the path so
        // they stand out from it.
        cross.strip(c + QVector3D(-arm, 0, -arm), c + QVector3D(arm, 0, arm), HalfWidth * 1.3f);
        cross.strip(c + QVector3D(-arm, 0, arm), c + QVector3D(arm, 0, -arm), HalfWidth * 1.3f);
        pathDC.addChild(flatNode(cross.mesh, PathHitColour, QStringLiteral("PathHit")));
    }
}
