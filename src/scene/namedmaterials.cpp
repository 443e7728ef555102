/*
 * Fills a material library with a fixed set of plain colours and makes single materials that show
 * a picture file. Both look the name up in the library first and leave a material found there
 * untouched, so whichever caller adds a name first decides how it looks, and repeated calls add
 * nothing twice.
 */
#include "namedmaterials.h"

#include "kvutils.h"
#include "material.h"
#include "model3ds.h"

#include <QImageReader>
#include <QVector4D>

namespace {
// A shininess of 0 means that no highlight settings are applied and `specular` is not read;
// otherwise `specular` becomes the grey level of the highlight. Brass gets shininess 100 and a
// specular colour of 0.9 in red, green and blue.
struct TNamedColor
{
    const char *name;
    QVector4D color;
    float shininess;
    float specular;
};

const TNamedColor NamedColors[] = {
    {"red", {1.0f, 0.086f, 0.0f, 1.0f}, 0, 0},
    {"boardbase", {0.847059f, 0.847059f, 0.74902f, 1.0f}, 0, 0},
    {"brown", {0.91f, 0.76f, 0.65f, 1.0f}, 0, 0},
    {"lightgreen", {0.603922f, 0.823529f, 0.254902f, 1.0f}, 0, 0},
    {"darkgreen", {0.184314f, 0.309804f, 0.184314f, 1.0f}, 32, 0.5f},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}, 32, 0.5f},
    {"brass", {0.65f, 0.49f, 0.24f, 1.0f}, 100, 0.9f},
    {"green", {0.0f, 0.5f, 0.0f, 1.0f}, 0, 0},
    {"blue", {0.5f, 0.5f, 1.0f, 1.0f}, 0, 0},
    {"black", {0.2f, 0.2f, 0.2f, 1.0f}, 0, 0},
    {"medbrown", {0.65098f, 0.501961f, 0.388235f, 1.0f}, 0, 0},
    {"lightgray", {0.5f, 0.5f, 0.5f, 1.0f}, 0, 0},
    {"amber", {1.0f, 0.5f, 0.0f, 1.0f}, 0, 0},
    {"white", {0.941176f, 0.941176f, 0.941176f, 1.0f}, 0, 0},
    {"bmetal", {0.776f, 0.925f, 1.0f, 1.0f}, 100, 0.7f},
};
} // namespace

void MakeNamedMaterials(TMaterialLibrary &library)
{
    for (const TNamedColor &c : NamedColors) {
        const QString name = QString::fromLatin1(c.name);
        if (library.materialByName(name))
            continue;
        TMaterial *m = library.add(name);
        if (name == QLatin1String("black")) {
            // Only the diffuse colour is darkened; ambient keeps the default.
            m->setDiffuse(c.color);
        } else {
            m->setColor(c.color);
        }
        // Has to come after setColor, which sets the ambient colour too and would overwrite this
        // one.
        if (name == QLatin1String("red"))
            m->setAmbient(QVector4D(1.0f, 0.0862745f, 0.0f, 1.0f));
        if (c.shininess > 0) {
            m->setShininess(c.shininess);
            m->setSpecular(QVector4D(c.specular, c.specular, c.specular, 1.0f));
        }
    }
}

TMaterial *MakeTextureMaterial(TMaterialLibrary &library,
                               const QString &name,
                               const QString &textureFolder,
                               const QString &fileName)
{
    if (TMaterial *existing = library.materialByName(name))
        return existing;
    // Without a file name the material's own name picks the picture: "stone" looks for stone.png.
    const QString path = FindFileNoCase(textureFolder,
                                        fileName.isEmpty() ? name + QStringLiteral(".png") : fileName);
    if (path.isEmpty())
        return nullptr;
    // Only the header is checked now; the picture is read when first drawn.
    QImageReader reader(path);
    // Checked before anything is added, so a failed call leaves the library as it was.
    if (!reader.canRead())
        return nullptr;
    TMaterial *m = library.add(name);
    m->setTextureFile(path);
    m->setTextureEnabled(true);
    m->setTextureMode(TTextureMode::Modulate);
    m->setColor(QVector4D(0.9f, 0.9f, 0.9f, 1.0f));
    m->setShininess(32.0f);
    return m;
}
