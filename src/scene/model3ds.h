#pragma once

#include "scenenode.h"

#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <memory>
#include <optional>
#include <vector>

// A material of a 3DS file as plain values.
struct T3DSMaterialValues
{
    QString Name;
    QVector4D Diffuse; // alpha: the opacity
    QVector4D Ambient;
    QVector4D Specular;
    QVector4D Emission;
    std::optional<float> Shininess;
    bool Transparent = false;
    QString TexturePath; // empty: no texture, or no readable picture for it
};

// A 3DS file read and turned into plain arrays and material values, before
// any scene object is made from it.
struct T3DSFileData
{
    std::vector<QVector3D> Positions;
    std::vector<QVector3D> Normals;
    std::vector<QVector2D> TexCoords;
    std::vector<quint32> Indices;
    std::vector<TSubMesh> Parts;
    std::vector<T3DSMaterialValues> Materials;
};

// The reading half of Load3DSModel: touches no node, mesh or material
// library, so it may run on another thread while the window is being made.
// Texture files are looked up in `textureFolder` (empty: none). Returns
// nullptr with the reason in `error` on failure.
std::shared_ptr<const T3DSFileData> Read3DSFile(const QString &fileName,
                                               const QString &textureFolder = QString(),
                                               QString *error = nullptr);
// The other half: puts what Read3DSFile read on `node` and its materials in
// `library`, exactly as Load3DSModel does. Only on the thread that owns the scene.
void Apply3DSFile(const T3DSFileData &data, TMeshNode &node, TMaterialLibrary *library = nullptr);

// Reads a 3DS model into `node`: one mesh part per model mesh, in the model's
// order (part k is the model's mesh k, named after its object), each drawn with
// its model node's full transform and turned from the file's Z-up to our Y-up.
// The model's materials are added to `library` under their own names (a name
// already there is reused, not added again) with their colours and textures
// (looked up by bare file name, without regard to case, in `textureFolder`);
// the node is given the library. With no library the node draws every part
// with its own material. On failure the node is left unchanged and false is
// returned with the reason in `error`.
bool Load3DSModel(const QString &fileName,
                  TMeshNode &node,
                  TMaterialLibrary *library = nullptr,
                  const QString &textureFolder = QString(),
                  QString *error = nullptr);
