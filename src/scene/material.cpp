/*
 * Keeps the look of a surface, its texture picture and the ordered list that owns such materials.
 * Setters store the value and notify the scene; those that affect the uploaded texture also draw a
 * new number from one global counter, while colours, scale and modes leave the serial alone. The
 * picture is held either directly or through a shared file object read on first request, and
 * setting one kind drops the other. preparedTexture works from whichever is present.
 */
#include "material.h"

#include "scenechange.h"

#include <atomic>
#include <mutex>

namespace {
// Shared by all materials, so pictures set on different materials get different serials. It is
// raised before use, which leaves 0 to materials whose texture was never touched.
quint64 g_textureSerial = 0;
}

// call_once lets one caller load the file while others asking at the same time wait for it. `done`
// is set after the load, so whoever reads true finds the picture final. A failed load also counts
// as done and is not tried again.
struct TMaterial::TPictureFile
{
    explicit TPictureFile(const QString &p) : path(p) {}
    const QString path;
    std::once_flag read;
    std::atomic<bool> done{false};
    QImage picture;

    const QImage &get()
    {
        std::call_once(read, [this]() {
            picture.load(path);
            done = true;
        });
        return picture;
    }
};

TMaterial::TMaterial(const QString &name)
    : m_name(name)
{}

void TMaterial::setName(const QString &name)
{
    m_name = name;
    TSceneChangeNotifier::notify();
}

void TMaterial::setAmbient(const QVector4D &c)
{
    m_ambient = c;
    TSceneChangeNotifier::notify();
}

void TMaterial::setDiffuse(const QVector4D &c)
{
    m_diffuse = c;
    TSceneChangeNotifier::notify();
}

void TMaterial::setSpecular(const QVector4D &c)
{
    m_specular = c;
    TSceneChangeNotifier::notify();
}

void TMaterial::setEmission(const QVector4D &c)
{
    m_emission = c;
    TSceneChangeNotifier::notify();
}

void TMaterial::setShininess(float s)
{
    m_shininess = s;
    TSceneChangeNotifier::notify();
}

void TMaterial::setColor(const QVector4D &c)
{
    m_ambient = c;
    m_diffuse = c;
    TSceneChangeNotifier::notify();
}

// May read the file on the calling thread, and so may hasActiveTexture() on an enabled material;
// texturePending() tells beforehand without starting the read.
const QImage &TMaterial::texture() const
{
    return m_textureFile ? m_textureFile->get() : m_texture;
}

void TMaterial::setTexture(const QImage &image)
{
    m_texture = image;
    m_textureFile.reset();
    m_textureSerial = ++g_textureSerial;
    TSceneChangeNotifier::notify();
}

void TMaterial::setTextureFile(const QString &path)
{
    m_texture = QImage();
    m_textureFile = std::make_shared<TPictureFile>(path);
    // The serial is taken when the path is set; the later read does not change it.
    m_textureSerial = ++g_textureSerial;
    TSceneChangeNotifier::notify();
}

QString TMaterial::textureFile() const
{
    return m_textureFile ? m_textureFile->path : QString();
}

bool TMaterial::texturePending() const
{
    return m_textureFile && !m_textureFile->done.load();
}

void TMaterial::clearTexture()
{
    m_texture = QImage();
    // Gives up only this material's share; copies made by Assign keep the file picture.
    m_textureFile.reset();
    m_textureSerial = ++g_textureSerial;
    TSceneChangeNotifier::notify();
}

void TMaterial::setTextureEnabled(bool on)
{
    m_textureEnabled = on;
    TSceneChangeNotifier::notify();
}

void TMaterial::setTextureMode(TTextureMode mode)
{
    m_textureMode = mode;
    TSceneChangeNotifier::notify();
}

void TMaterial::setImageAlpha(TImageAlpha alpha)
{
    // Returning early keeps the serial, so setting the same rule again does not cause another
    // upload.
    if (m_imageAlpha == alpha)
        return;
    m_imageAlpha = alpha;
    // The uploaded picture depends on the alpha rule.
    m_textureSerial = ++g_textureSerial;
    TSceneChangeNotifier::notify();
}

void TMaterial::setMinFilter(TMinFilter filter)
{
    if (m_minFilter == filter)
        return;
    m_minFilter = filter;
    m_textureSerial = ++g_textureSerial;
    TSceneChangeNotifier::notify();
}

void TMaterial::setTextureClamped(bool clamped)
{
    if (m_textureClamped == clamped)
        return;
    m_textureClamped = clamped;
    // The edge rule is part of the uploaded texture.
    m_textureSerial = ++g_textureSerial;
    TSceneChangeNotifier::notify();
}

void TMaterial::setTextureScale(const QVector2D &scale)
{
    m_textureScale = scale;
    TSceneChangeNotifier::notify();
}

void TMaterial::setBlending(TBlendingMode mode)
{
    m_blending = mode;
    TSceneChangeNotifier::notify();
}

void TMaterial::setLit(bool on)
{
    m_lit = on;
    TSceneChangeNotifier::notify();
}

void TMaterial::setFaceCulling(TFaceCulling culling)
{
    m_faceCulling = culling;
    TSceneChangeNotifier::notify();
}

QImage TMaterial::preparedTexture() const
{
    const QImage &picture = texture();
    if (picture.isNull())
        return QImage();
    // The copy may still share its pixels with the stored picture; the non-const scanLine()
    // detaches it, so the original stays unchanged.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (m_imageAlpha == TImageAlpha::SuperBlackTransparent) {
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = line[x];
                // The test ignores alpha: 0xff000000 becomes 0, while 0x80102030 becomes
                // 0xff102030.
                line[x] = (p & 0x00ffffffu) == 0 ? 0u : (p | 0xff000000u);
            }
        }
    }
    return image;
}

void TMaterial::Assign(const TMaterial &source)
{
    if (&source == this)
        return;
    // The copy shares the picture and its serial: both upload to one GPU texture.
    *this = source;
    TSceneChangeNotifier::notify();
}

TMaterial *TMaterialLibrary::add(const QString &name)
{
    return add(std::make_unique<TMaterial>(name));
}

TMaterial *TMaterialLibrary::add(std::unique_ptr<TMaterial> material)
{
    // Taken before the move, which empties `material`. The pointer stays valid as the list grows,
    // because only the owning pointers move, and ends with clear() or the library.
    TMaterial *raw = material.get();
    m_materials.push_back(std::move(material));
    TSceneChangeNotifier::notify();
    return raw;
}

TMaterial *TMaterialLibrary::material(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_materials[size_t(index)].get();
}

TMaterial *TMaterialLibrary::materialByName(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : m_materials[size_t(i)].get();
}

int TMaterialLibrary::indexOf(const QString &name) const
{
    for (size_t i = 0; i < m_materials.size(); ++i) {
        if (m_materials[i]->name() == name)
            return int(i);
    }
    return -1;
}

void TMaterialLibrary::clear()
{
    m_materials.clear();
    TSceneChangeNotifier::notify();
}
