#pragma once

#include <QImage>
#include <QString>
#include <QVector2D>
#include <QVector4D>

#include <memory>
#include <vector>

// How a texture combines with the lit material colour.
enum class TTextureMode {
    Modulate, // lit colour x texture colour
    Decal,    // texture colour over the lit colour by the texture's alpha (opaque: texture as is)
    Replace,  // texture colour and alpha, unlit
};

enum class TBlendingMode {
    Opaque,
    Transparency, // source alpha over what is behind
    Additive,
};

// Where the texture's alpha comes from.
enum class TImageAlpha {
    Default,             // the picture's own alpha
    SuperBlackTransparent, // pure black pixels fully transparent, all others opaque
};

// Which faces are left out. Closed solids show only their outsides; open
// pieces that must be seen from both sides say so.
enum class TFaceCulling {
    Back, // faces turned away from the viewer are not drawn (counter-clockwise is the front)
    None, // both sides are drawn, each lit from its own side
};

enum class TMinFilter {
    Linear,
    LinearMipmapNearest,
    LinearMipmapLinear,
};

// The look of a surface. Colours are red, green, blue, alpha from 0 to 1.
// Every setter records a change so that views redraw. The texture picture
// carries a serial that changes with each new picture, so the renderer
// uploads it again only when it really changed.
class TMaterial
{
public:
    explicit TMaterial(const QString &name = QString());

    QString name() const { return m_name; }
    void setName(const QString &name);

    QVector4D ambient() const { return m_ambient; }
    QVector4D diffuse() const { return m_diffuse; }
    QVector4D specular() const { return m_specular; }
    QVector4D emission() const { return m_emission; }
    float shininess() const { return m_shininess; }
    void setAmbient(const QVector4D &c);
    void setDiffuse(const QVector4D &c);
    void setSpecular(const QVector4D &c);
    void setEmission(const QVector4D &c);
    void setShininess(float s);
    // Ambient and diffuse together, as most named colours are given.
    void setColor(const QVector4D &c);

    // Texture picture (any format; kept as ARGB32). An enabled material with a
    // null picture draws untextured.
    const QImage &texture() const;
    void setTexture(const QImage &image);
    // The picture comes from a file, read the first time anyone asks for it
    // (the renderer when the material is first drawn, a thumbnail): most of
    // a library's pictures are never needed in a session. A file that turns
    // out unreadable leaves the picture null.
    void setTextureFile(const QString &path);
    // The file the picture comes (or came) from; empty for a picture set directly.
    QString textureFile() const;
    // Whether a picture from a file is still to be read.
    bool texturePending() const;
    void clearTexture();
    quint64 textureSerial() const { return m_textureSerial; }
    bool textureEnabled() const { return m_textureEnabled; }
    void setTextureEnabled(bool on);
    bool hasActiveTexture() const { return m_textureEnabled && !texture().isNull(); }

    TTextureMode textureMode() const { return m_textureMode; }
    void setTextureMode(TTextureMode mode);
    TImageAlpha imageAlpha() const { return m_imageAlpha; }
    void setImageAlpha(TImageAlpha alpha);
    TMinFilter minFilter() const { return m_minFilter; }
    void setMinFilter(TMinFilter filter);
    // Texture coordinates are multiplied by this before sampling (repeats).
    QVector2D textureScale() const { return m_textureScale; }
    void setTextureScale(const QVector2D &scale);
    // A picture that is one piece of a larger one (a square of a mat) must
    // not repeat: smoothing at its edges would mix in its opposite edge and
    // draw a seam. Such a picture stops at its edges instead.
    bool textureClamped() const { return m_textureClamped; }
    void setTextureClamped(bool clamped);

    TBlendingMode blending() const { return m_blending; }
    void setBlending(TBlendingMode mode);

    // An unlit material shows its diffuse colour (or the mesh's vertex
    // colours) as they are, plus emission: skies, labels, marks.
    bool lit() const { return m_lit; }
    void setLit(bool on);

    TFaceCulling faceCulling() const { return m_faceCulling; }
    void setFaceCulling(TFaceCulling culling);

    // The picture as the renderer uploads it: ARGB32 with the image-alpha rule applied.
    QImage preparedTexture() const;

    // Deep copy of every property (the name included).
    void Assign(const TMaterial &source);

private:
    // A picture read from its file on first use. Copies of the material share
    // it, so it is read once for all of them (the read is safe from any thread).
    struct TPictureFile;

    QString m_name;
    QVector4D m_ambient{0.2f, 0.2f, 0.2f, 1.0f};
    QVector4D m_diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    QVector4D m_specular{0.0f, 0.0f, 0.0f, 1.0f};
    QVector4D m_emission{0.0f, 0.0f, 0.0f, 1.0f};
    float m_shininess = 0.0f;
    QImage m_texture;
    std::shared_ptr<TPictureFile> m_textureFile;
    quint64 m_textureSerial = 0;
    bool m_textureEnabled = false;
    TTextureMode m_textureMode = TTextureMode::Modulate;
    TImageAlpha m_imageAlpha = TImageAlpha::Default;
    TMinFilter m_minFilter = TMinFilter::LinearMipmapLinear;
    QVector2D m_textureScale{1.0f, 1.0f};
    bool m_textureClamped = false;
    TBlendingMode m_blending = TBlendingMode::Opaque;
    bool m_lit = true;
    TFaceCulling m_faceCulling = TFaceCulling::Back;
};

// A named set of materials, in the order they were added. Nodes refer to a
// library by pointer, so a library outlives every node that uses it.
class TMaterialLibrary
{
public:
    TMaterialLibrary() = default;
    TMaterialLibrary(const TMaterialLibrary &) = delete;
    TMaterialLibrary &operator=(const TMaterialLibrary &) = delete;

    // Adds a material; a second material of the same name is allowed, look-ups find the first.
    TMaterial *add(const QString &name);
    TMaterial *add(std::unique_ptr<TMaterial> material);
    int count() const { return int(m_materials.size()); }
    TMaterial *material(int index) const; // nullptr when out of range
    TMaterial *materialByName(const QString &name) const; // exact name; nullptr when absent
    int indexOf(const QString &name) const;                 // -1 when absent
    void clear();

private:
    std::vector<std::unique_ptr<TMaterial>> m_materials;
};
