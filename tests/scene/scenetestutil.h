#pragma once

#include "glplaceholders.h"
#include "glwalls.h"
#include "kivoscene.h"
#include "namedmaterials.h"
#include "meshbuilders.h"

#include <QMatrix4x4>

// A stand-in robot: a 1 x 1 x 1 box standing on the robot's origin.
inline void giveSmallRobot(TKivoScene &scene)
{
    std::shared_ptr<TMesh> box = buildBox(1.0f, 1.0f, 1.0f);
    QMatrix4x4 lift;
    lift.translate(0.0f, 0.5f, 0.0f);
    box->transform(lift);
    box->markChanged();
    scene.kivoFF()->setMesh(box);
    scene.collision().InvalidateModel();
}

// A library entry whose master is a small placeholder box of the given size.
inline std::unique_ptr<TKVLibObject> smallEntry(qint32 id, float size = 0.2f)
{
    auto entry = std::make_unique<TKVLibObject>();
    entry->LibID = id;
    entry->Category = 1;
    entry->Master = std::make_unique<TGLPlaceholder>(size, size, size);
    return entry;
}

#include <QDataStream>
#include <QFile>

// Writes a tiny 3DS model: one object named `name` holding a 1 x 1 x 1 box
// standing on the origin (3DS is Z-up), without materials.
inline bool writeTiny3ds(const QString &path, const QByteArray &name = "box")
{
    const auto chunk = [](quint16 id, const QByteArray &body) {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        s << id << quint32(6 + body.size());
        out.append(body);
        return out;
    };
    QByteArray verts, faces;
    {
        QDataStream s(&verts, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        s << quint16(8);
        for (int i = 0; i < 8; ++i)
            s << float((i & 1) ? 0.5f : -0.5f) << float((i & 2) ? 0.5f : -0.5f) << float((i & 4) ? 1.0f : 0.0f);
    }
    {
        const int f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        QDataStream s(&faces, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        s << quint16(12);
        for (const auto &t : f)
            s << quint16(t[0]) << quint16(t[1]) << quint16(t[2]) << quint16(7);
    }
    const QByteArray mesh = chunk(0x4100, chunk(0x4110, verts) + chunk(0x4120, faces));
    const QByteArray object = chunk(0x4000, name + QByteArray(1, '\0') + mesh);
    QByteArray version;
    {
        QDataStream s(&version, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        s << quint32(3);
    }
    const QByteArray file = chunk(0x4D4D, chunk(0x0002, version) + chunk(0x3D3D, object));
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}
