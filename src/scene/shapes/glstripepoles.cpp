/*
 * Builds the pole as a stack of separate cylinders merged into one mesh, with the colours stored
 * per vertex.
 */
#include "glstripepoles.h"

#include "meshbuilders.h"

#include <QMatrix4x4>
#include <algorithm>

TGLStripePole::TGLStripePole()
{
    rebuild();
}

void TGLStripePole::rebuild()
{
    auto mesh = std::make_shared<TMesh>();
    // At least one band, so the division below is defined. The defaults give six bands of 1/6, the
    // first centred at 0.417.
    const int stripes = std::max(1, Stripes);
    const float band = Height / stripes;
    for (int k = 0; k < stripes; ++k) {
        // Bands are counted from the top.
        const float top = Height / 2.0f - k * band;
        std::shared_ptr<TMesh> part = buildCylinder(Radius, Radius, band, Slices, 1, CylinderSides);
        QMatrix4x4 m;
        m.translate(0.0f, top - band / 2.0f, 0.0f);
        part->transform(m);
        part->colors.assign(part->positions.size(), (k % 2) ? Color2 : Color1);
        mesh->append(*part);
    }
    mesh->markChanged();
    setMesh(mesh);
}
