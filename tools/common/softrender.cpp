/*
 * Draws a model without a depth buffer: triangles are turned into the camera's frame, sorted by
 * depth and painted from far to near, so nearer ones cover those behind. The projection is
 * parallel, and the picture is scaled to fit the model's own outline. Shading is one value per
 * triangle, so smoothing groups have no effect here. The work is done on an enlarged image that is
 * shrunk at the end to smooth the edges.
 */
#include "softrender.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// One triangle ready to paint: P is in camera units with y already pointing down, not yet in
// pixels. Mat points into the model's material list and is null when the name was not found.
struct Tri
{
    QPointF P[3];
    QPointF T[3];
    float Depth;
    float Shade;
    const TToolMaterial *Mat;
};

// Goes through the unit triangle (0,0), (1,0), (0,1). Returns false and leaves `out` alone when
// the corners of s lie on a line, since such a triangle has no inverse.
bool affineFrom(const QPointF s[3], const QPointF d[3], QTransform &out)
{
    // Maps source triangle s onto d.
    const double det = (s[1].x() - s[0].x()) * (s[2].y() - s[0].y())
                       - (s[2].x() - s[0].x()) * (s[1].y() - s[0].y());
    if (std::abs(det) < 1e-9)
        return false;
    // Despite its name this takes the unit triangle to s, so its inverse is what leads from s to
    // the unit triangle.
    QTransform toUnit(s[1].x() - s[0].x(), s[1].y() - s[0].y(), s[2].x() - s[0].x(),
                      s[2].y() - s[0].y(), s[0].x(), s[0].y());
    QTransform fromUnit(d[1].x() - d[0].x(), d[1].y() - d[0].y(), d[2].x() - d[0].x(),
                        d[2].y() - d[0].y(), d[0].x(), d[0].y());
    bool ok = false;
    const QTransform inv = toUnit.inverted(&ok);
    if (!ok)
        return false;
    // Qt applies the left factor first: s to unit, then unit to d.
    out = inv * fromUnit;
    return true;
}

} // namespace

QImage RenderModel(const TToolModel &model, QSize size, const TRenderView &view)
{
    const int ss = 3; // supersampling
    // A 100 x 80 picture is painted at 300 x 240, so pen widths and the clip growth below count in
    // thirds of a final pixel.
    const QSize big = size * ss;
    QMatrix4x4 cam;
    // The last rotation acts first: the model turns about Y, then tips about X. The viewer looks
    // along -Z, so Yaw 90 shows the +X side and a positive Pitch looks down from above.
    cam.rotate(view.Pitch, 1, 0, 0);
    cam.rotate(-view.Yaw, 0, 1, 0);
    const QVector3D light = QVector3D(-0.4f, 0.9f, 0.6f).normalized();

    std::vector<Tri> tris;
    float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
    for (const auto &mesh : model.Meshes) {
        if (mesh.Hidden)
            continue;
        const TToolMaterial *mat = model.material(mesh.Material);
        for (const auto &f : mesh.F) {
            const QVector3D a = mesh.V[f[0]], b = mesh.V[f[1]], c = mesh.V[f[2]];
            QVector3D n = QVector3D::crossProduct(b - a, c - a);
            // Triangles without area, such as those at the tip of a cone, have no normal to light
            // and nothing to show.
            if (n.lengthSquared() < 1e-12f)
                continue;
            n.normalize();
            const QVector3D ca = cam.map(a), cb = cam.map(b), cc = cam.map(c);
            const QVector3D cn = cam.mapVector(n);
            const bool facing = cn.z() > 0;
            // The light is fixed to the model, not to the camera, as the unturned normal is used;
            // a face keeps its brightness from any view of the same side.
            float lambert = QVector3D::dotProduct(n, light);
            if (!facing)
                lambert = -lambert; // seen from behind: light the other side
            Tri t;
            t.P[0] = {ca.x(), -ca.y()};
            t.P[1] = {cb.x(), -cb.y()};
            t.P[2] = {cc.x(), -cc.y()};
            for (int k = 0; k < 3; ++k) {
                minx = std::min(minx, float(t.P[k].x()));
                maxx = std::max(maxx, float(t.P[k].x()));
                miny = std::min(miny, float(t.P[k].y()));
                maxy = std::max(maxy, float(t.P[k].y()));
                t.T[k] = mesh.UV.empty() ? QPointF() : mesh.UV[f[k]];
            }
            t.Depth = (ca.z() + cb.z() + cc.z()) / 3.0f;
            // Shade runs from 0.55 for faces turned from the light to 1 for those facing it; a
            // lambert of 0.5 gives 0.775.
            t.Shade = 0.55f + 0.45f * std::max(0.0f, lambert);
            t.Mat = mat;
            tris.push_back(t);
        }
    }
    // Greater z is nearer, so ascending order paints from back to front. The order is by whole
    // triangles, using their mean depth; at equal depth the one added later ends on top.
    std::stable_sort(tris.begin(), tris.end(),
                     [](const Tri &a, const Tri &b) { return a.Depth < b.Depth; });

    QImage img(big, QImage::Format_ARGB32_Premultiplied);
    img.fill(view.Background);
    // With nothing to draw the limits still hold their starting values and give no usable scale,
    // so just the background is returned.
    if (tris.empty())
        return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const float w = maxx - minx, h = maxy - miny;
    const float avail = (1.0f - 2 * view.Margin);
    // The tighter direction decides. A model 2 x 1 units on a 300 x 300 image with Margin 0.1 and
    // Zoom 1 gets 300 * 0.8 / 2 = 120 pixels per unit.
    const float scale = std::min(big.width() * avail / std::max(w, 1e-3f),
                                 big.height() * avail / std::max(h, 1e-3f))
                        * view.Zoom;
    const float ox = big.width() / 2.0f - (minx + w / 2) * scale;
    const float oy = big.height() / 2.0f - (miny + h / 2) * scale;

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (auto &t : tris) {
        QPointF d[3];
        for (int k = 0; k < 3; ++k)
            d[k] = QPointF(ox + t.P[k].x() * scale, oy + t.P[k].y() * scale);
        QPolygonF poly({d[0], d[1], d[2]});
        const QColor base = t.Mat ? t.Mat->Diffuse : QColor(200, 200, 200);
        const bool textured = t.Mat && !t.Mat->Image.isNull();
        if (!textured) {
            QColor c = QColor::fromRgbF(base.redF() * t.Shade, base.greenF() * t.Shade,
                                        base.blueF() * t.Shade);
            // The pen has the fill's colour and widens the triangle slightly, which hides the
            // seams between neighbours.
            p.setPen(QPen(c, 1.2));
            p.setBrush(c);
            p.drawPolygon(poly);
            continue;
        }
        const QImage &tex = t.Mat->Image;
        QPointF s[3];
        // Texture v counts from the bottom but image rows from the top: v = 0.25 in a picture 64
        // high is row 48.
        for (int k = 0; k < 3; ++k)
            s[k] = QPointF(t.T[k].x() * tex.width(), (1.0 - t.T[k].y()) * tex.height());
        QTransform tr;
        // Grow the clip a little so neighbouring triangles meet without seams.
        const QPointF centre = (d[0] + d[1] + d[2]) / 3.0;
        QPolygonF grown;
        for (const QPointF &q : poly) {
            QPointF dir = q - centre;
            const double len = std::hypot(dir.x(), dir.y());
            grown << (len > 1e-6 ? q + dir / len * 1.0 : q);
        }
        QPainterPath clip;
        clip.addPolygon(grown);
        p.save();
        // Set before the transform, while the painter still works in image pixels, which are the
        // units of the clip.
        p.setClipPath(clip);
        if (affineFrom(s, d, tr)) {
            p.setTransform(tr);
            // Draws the whole picture once and lets the clip cut out the triangle. It is not
            // repeated, so texture points have to lie within 0..1.
            p.drawImage(0, 0, tex);
            p.resetTransform();
        } else {
            // The texture points span no area, so one pixel of the picture colours the whole
            // triangle.
            p.fillPath(clip, tex.pixelColor(int(s[0].x()) % tex.width(), int(s[0].y()) % tex.height()));
        }
        // Black laid over an opaque texture darkens it just as multiplying by Shade would: 0.55
        // gives an alpha of 114.
        p.fillPath(clip, QColor(0, 0, 0, int(255 * (1.0f - t.Shade))));
        p.restore();
    }
    p.end();
    return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
