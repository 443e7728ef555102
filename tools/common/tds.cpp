/*
 * Turns a model into nested binary chunks and saves them in one go. Each chunk gathers its payload
 * in memory and child() copies it into the parent, so a chunk must be complete before it is handed
 * over; later additions to it would not reach the file. Materials come first, then the scale, then
 * one object per mesh. The disk is touched only once the whole tree stands, so a rejected name or
 * mesh leaves an existing file as it was.
 */
#include "tds.h"

#include <QByteArray>
#include <QSaveFile>
#include <QtEndian>

namespace {

// The header takes six bytes: a 16-bit id and a 32-bit length that counts the header itself, both
// little-endian. A chunk holding just the string "ab" has 3 payload bytes with the terminator, so
// its length reads 9.
class Chunk
{
public:
    explicit Chunk(quint16 id) : m_id(id) {}
    void u8(quint8 v) { m_data.append(char(v)); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_data.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_data.append(b, 4);
    }
    void f32(float v)
    {
        // Going through the bit pattern gives floats the same little-endian order as u32 on any
        // host.
        quint32 u;
        memcpy(&u, &v, 4);
        u32(u);
    }
    void str(const QString &s)
    {
        m_data.append(s.toLatin1());
        m_data.append('\0');
    }
    void child(const Chunk &c) { m_data.append(c.bytes()); }
    QByteArray bytes() const
    {
        QByteArray out;
        char b[6];
        qToLittleEndian(m_id, b);
        qToLittleEndian(quint32(m_data.size() + 6), b + 2);
        out.append(b, 6);
        out.append(m_data);
        return out;
    }

private:
    quint16 m_id;
    QByteArray m_data;
};

Chunk colourChunk(quint16 id, const QColor &c)
{
    Chunk outer(id);
    Chunk rgb(0x0011); // 24-bit colour
    rgb.u8(quint8(c.red()));
    rgb.u8(quint8(c.green()));
    rgb.u8(quint8(c.blue()));
    outer.child(rgb);
    return outer;
}

Chunk percentChunk(quint16 id, int percent)
{
    Chunk outer(id);
    Chunk p(0x0030);
    p.u16(quint16(percent));
    outer.child(p);
    return outer;
}

} // namespace

QString Write3DS(const QString &path, const TToolModel &model)
{
    Chunk main(0x4D4D);
    Chunk version(0x0002);
    version.u32(3);
    main.child(version);

    Chunk editor(0x3D3D);
    Chunk meshVersion(0x3D3E);
    meshVersion.u32(3);
    editor.child(meshVersion);

    for (const auto &mat : model.Materials) {
        if (mat.Name.size() > 16)
            return QStringLiteral("material name too long: %1").arg(mat.Name);
        Chunk m(0xAFFF);
        Chunk name(0xA000);
        name.str(mat.Name);
        m.child(name);
        m.child(colourChunk(0xA010, mat.Diffuse.darker(110)));
        m.child(colourChunk(0xA020, mat.Diffuse));
        m.child(colourChunk(0xA030, QColor(128, 128, 128)));
        m.child(percentChunk(0xA040, 20));
        if (!mat.TextureFile.isEmpty()) {
            Chunk tex(0xA200);
            Chunk amount(0x0030); // map strength in percent
            amount.u16(100);
            tex.child(amount);
            Chunk file(0xA300);
            file.str(mat.TextureFile);
            tex.child(file);
            m.child(tex);
        }
        editor.child(m);
    }

    Chunk scale(0x0100);
    scale.f32(1.0f);
    editor.child(scale);

    for (const auto &mesh : model.Meshes) {
        if (mesh.Name.size() > 10)
            return QStringLiteral("object name too long: %1").arg(mesh.Name);
        // Both counts are stored in 16 bits, where 65536 would wrap to 0.
        if (mesh.V.size() > 65535 || mesh.F.size() > 65535)
            return QStringLiteral("object too large: %1").arg(mesh.Name);
        if (mesh.F.empty())
            return QStringLiteral("object without faces: %1").arg(mesh.Name);
        Chunk obj(0x4000);
        obj.str(mesh.Name);
        Chunk tri(0x4100);

        Chunk verts(0x4110);
        verts.u16(quint16(mesh.V.size()));
        for (const auto &v : mesh.V) {
            // Scene (x, y up, z towards the viewer) -> 3DS (x, y away, z up).
            verts.f32(v.x());
            // The point (1, 2, 3) becomes (1, -3, 2). This is a rotation without mirroring, so the
            // faces below keep their corner order.
            verts.f32(-v.z());
            verts.f32(v.y());
        }
        tri.child(verts);

        Chunk uvs(0x4140);
        uvs.u16(quint16(mesh.UV.size()));
        for (const auto &t : mesh.UV) {
            uvs.f32(float(t.x()));
            uvs.f32(float(t.y()));
        }
        tri.child(uvs);

        Chunk matrix(0x4160);
        const float ident[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        for (float f : ident)
            matrix.f32(f);
        tri.child(matrix);

        Chunk faces(0x4120);
        faces.u16(quint16(mesh.F.size()));
        for (const auto &f : mesh.F) {
            faces.u16(quint16(f[0]));
            faces.u16(quint16(f[1]));
            faces.u16(quint16(f[2]));
            faces.u16(0x0007); // all three edges visible
        }
        // The material and smoothing chunks are children of the face chunk and must follow its
        // counted face list. Every face index is listed, because the whole mesh has one material.
        Chunk faceMat(0x4130);
        faceMat.str(mesh.Material);
        faceMat.u16(quint16(mesh.F.size()));
        for (size_t i = 0; i < mesh.F.size(); ++i)
            faceMat.u16(quint16(i));
        faces.child(faceMat);
        Chunk smooth(0x4150);
        // One 32-bit mask per face, without a count of its own; faces beyond the end of Smooth get
        // 0, no smoothing group.
        for (size_t i = 0; i < mesh.F.size(); ++i)
            smooth.u32(i < mesh.Smooth.size() ? mesh.Smooth[i] : 0u);
        faces.child(smooth);
        tri.child(faces);

        obj.child(tri);
        editor.child(obj);
    }
    main.child(editor);

    // QSaveFile writes to a temporary file and commit() puts it in place of the target. A failed
    // write makes commit() fail too, so its result also covers the write() call.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(path);
    file.write(main.bytes());
    if (!file.commit())
        return QStringLiteral("cannot save %1").arg(path);
    return {};
}
