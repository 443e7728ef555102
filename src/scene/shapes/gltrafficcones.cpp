/*
 * Builds the cone from three cylinder bands and a disc on top, merged into one mesh whose colours
 * are stored per vertex.
 */
#include "gltrafficcones.h"

#include "meshbuilders.h"

#include <QMatrix4x4>

TGLTrafficCone::TGLTrafficCone()
{
    rebuild();
}

void TGLTrafficCone::rebuild()
{
    auto mesh = std::make_shared<TMesh>();
    // Straight line from the bottom to the top radius. With the defaults, y = 0.48 gives 0.6 - 0.4
    // * 0.3 = 0.48. Neighbouring bands ask for the same y at their seam and so fit together. A
    // height of zero yields BottomRadius instead of a division by zero.
    const auto radiusAt = [this](float y) {
        return BottomRadius + (TopRadius - BottomRadius) * (Height > 0 ? y / Height : 0.0f);
    };
    const struct
    {
        float from, to;
        QVector4D color;
    } bands[3] = {{0.0f, 0.3f, Color2}, {0.3f, 0.75f, Color1}, {0.75f, 1.0f, Color2}};
    for (const auto &b : bands) {
        const float y0 = b.from * Height, y1 = b.to * Height;
        std::shared_ptr<TMesh> part = buildCylinder(radiusAt(y0), radiusAt(y1), y1 - y0, Slices, 1,
                                                    CylinderSides);
        QMatrix4x4 m;
        m.translate(0.0f, (y0 + y1) / 2.0f, 0.0f);
        part->transform(m);
        part->colors.assign(part->positions.size(), b.color);
        mesh->append(*part);
    }
    std::shared_ptr<TMesh> top = buildDisc(0.0f, TopRadius, Slices);
    QMatrix4x4 m;
    m.translate(0.0f, Height, 0.0f);
    m.rotate(-90.0f, 1.0f, 0.0f, 0.0f); // the disc faced +Z; now it faces up
    top->transform(m);
    top->colors.assign(top->positions.size(), Color2);
    mesh->append(*top);
    mesh->markChanged();
    setMesh(mesh);
}
