/*
 * Loads a 3DS model in two halves, keeping file reading apart from changes to the scene. Reading
 * has Assimp parse the bytes, walks the node tree for the placements of each mesh, and writes
 * transformed vertices into flat arrays with one part per mesh and materials as plain values.
 * Applying copies those arrays into a new mesh, adds the materials the library lacks and hands
 * both to the node. Load3DSModel runs the halves in turn and stops before touching the node when
 * reading fails.
 */
#include "model3ds.h"

#include "kvutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMatrix4x4>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>

namespace {

// Both sides take the values row by row, a1 to a4 being the first row, so no transpose is needed
// and the translation stays in the fourth column.
QMatrix4x4 toQt(const aiMatrix4x4 &m)
{
    return QMatrix4x4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1, m.d2, m.d3, m.d4);
}

// Walks the tree depth first, multiplying each node's transform onto its parent's, and records the
// result under each mesh the node refers to. A mesh used by two nodes ends with two matrices, one
// used by none with an empty list. `instances` must already have one slot per scene mesh.
void collectInstances(const aiNode *node, const QMatrix4x4 &parent, std::vector<std::vector<QMatrix4x4>> &instances)
{
    const QMatrix4x4 m = parent * toQt(node->mTransformation);
    for (unsigned i = 0; i < node->mNumMeshes; ++i) {
        const unsigned k = node->mMeshes[i];
        if (k < instances.size())
            instances[k].push_back(m);
    }
    for (unsigned c = 0; c < node->mNumChildren; ++c)
        collectInstances(node->mChildren[c], m, instances);
}

// The AI_MATKEY_COLOR_ macros expand to key, type and index, so one macro fills three arguments.
// Alpha is 1 whatever the file holds; readMaterial puts the opacity into the diffuse alpha
// afterwards.
QVector4D colorOf(const aiMaterial *mat, const char *key, unsigned type, unsigned index, const QVector4D &fallback)
{
    aiColor4D c;
    if (aiGetMaterialColor(mat, key, type, index, &c) == AI_SUCCESS)
        return QVector4D(c.r, c.g, c.b, 1.0f);
    return fallback;
}

T3DSMaterialValues readMaterial(const aiMaterial *mat, const QString &textureFolder)
{
    T3DSMaterialValues v;
    aiString name;
    mat->Get(AI_MATKEY_NAME, name);
    v.Name = QString::fromUtf8(name.C_Str());
    float opacity = 1.0f;
    aiGetMaterialFloat(mat, AI_MATKEY_OPACITY, &opacity);
    v.Diffuse = colorOf(mat, AI_MATKEY_COLOR_DIFFUSE, QVector4D(0.8f, 0.8f, 0.8f, 1.0f));
    v.Diffuse.setW(std::clamp(opacity, 0.0f, 1.0f));
    v.Ambient = colorOf(mat, AI_MATKEY_COLOR_AMBIENT, QVector4D(0.2f, 0.2f, 0.2f, 1.0f));
    v.Specular = colorOf(mat, AI_MATKEY_COLOR_SPECULAR, QVector4D(0.0f, 0.0f, 0.0f, 1.0f));
    v.Emission = colorOf(mat, AI_MATKEY_COLOR_EMISSIVE, QVector4D(0.0f, 0.0f, 0.0f, 1.0f));
    float shininess = 0.0f;
    // Stays unset when the file gives no shininess, so that fillMaterial keeps the target's own
    // value; a stored 0 is still applied. OpenGL accepts exponents from 0 to 128.
    if (aiGetMaterialFloat(mat, AI_MATKEY_SHININESS, &shininess) == AI_SUCCESS)
        v.Shininess = std::clamp(shininess, 0.0f, 128.0f);
    // An opacity of 0.4 gives diffuse alpha 0.4 and blending; 1.0, also the value when the file
    // has none, leaves blending as it is.
    v.Transparent = opacity < 1.0f;
    aiString file;
    if (mat->GetTextureCount(aiTextureType_DIFFUSE) > 0
        && mat->GetTexture(aiTextureType_DIFFUSE, 0, &file) == AI_SUCCESS) {
        const QString path = FindFileNoCase(textureFolder, QString::fromUtf8(file.C_Str()));
        // The picture itself is read when the material is first drawn.
        if (!path.isEmpty() && QImageReader(path).canRead())
            v.TexturePath = path;
    }
    return v;
}

void fillMaterial(TMaterial &target, const T3DSMaterialValues &v)
{
    target.setDiffuse(v.Diffuse);
    target.setAmbient(v.Ambient);
    target.setSpecular(v.Specular);
    target.setEmission(v.Emission);
    if (v.Shininess)
        target.setShininess(*v.Shininess);
    if (v.Transparent)
        target.setBlending(TBlendingMode::Transparency);
    if (!v.TexturePath.isEmpty()) {
        target.setTextureFile(v.TexturePath);
        target.setTextureEnabled(true);
        target.setTextureMode(TTextureMode::Modulate);
    }
}

} // namespace

std::shared_ptr<const T3DSFileData> Read3DSFile(const QString &fileName, const QString &textureFolder, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::shared_ptr<const T3DSFileData>();
    };
    // The name is tried as given first; only if that is no file is its folder searched without
    // regard to case.
    QString path = fileName;
    if (!QFileInfo(path).isFile()) {
        const QFileInfo info(fileName);
        path = FindFileNoCase(info.path(), info.fileName());
        if (path.isEmpty())
            return fail(QStringLiteral("Model file not found: %1").arg(fileName));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();

    // Never merge or pre-transform meshes: mesh k must stay the model's object k.
    Assimp::Importer importer;
    // The bytes carry no file name, so "3ds" is the hint for the format. The importer owns the
    // scene, so everything needed has to be copied out before this method returns.
    const aiScene *scene = importer.ReadFileFromMemory(bytes.constData(), size_t(bytes.size()),
                                                       aiProcess_Triangulate | aiProcess_GenSmoothNormals, "3ds");
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, QString::fromUtf8(importer.GetErrorString())));

    std::vector<std::vector<QMatrix4x4>> instances(scene->mNumMeshes);
    collectInstances(scene->mRootNode, QMatrix4x4(), instances);
    const QMatrix4x4 rootMatrix = toQt(scene->mRootNode->mTransformation);

    auto data = std::make_shared<T3DSFileData>();
    for (unsigned k = 0; k < scene->mNumMeshes; ++k) {
        const aiMesh *src = scene->mMeshes[k];
        TSubMesh part;
        part.name = QString::fromUtf8(src->mName.C_Str());
        // A part is the run of indices added during this pass. If mesh 0 has two triangles in one
        // place it takes indices 0 to 5; mesh 1 with one triangle in two places then starts at 6
        // and counts 6.
        part.firstIndex = int(data->Indices.size());
        if (src->mMaterialIndex < scene->mNumMaterials) {
            aiString name;
            scene->mMaterials[src->mMaterialIndex]->Get(AI_MATKEY_NAME, name);
            part.materialName = QString::fromUtf8(name.C_Str());
        }
        // A mesh no node refers to still keeps its number, placed by the root.
        std::vector<QMatrix4x4> places = instances[k];
        if (places.empty())
            places.push_back(rootMatrix);
        // Each placement gets its own copy of the vertices. With 10 vertices stored already, a
        // mesh of 4 placed twice uses base 10 and then 14, and its face indices are shifted by
        // that base.
        for (const QMatrix4x4 &m : places) {
            // The inverse transpose keeps normals perpendicular to the surface under uneven
            // scaling; normalizing then undoes the change of length.
            const QMatrix3x3 nm = m.normalMatrix();
            const quint32 base = quint32(data->Positions.size());
            for (unsigned v = 0; v < src->mNumVertices; ++v) {
                const aiVector3D &p = src->mVertices[v];
                data->Positions.push_back(m.map(QVector3D(p.x, p.y, p.z)));
                QVector3D n(0, 1, 0);
                if (src->mNormals) {
                    const aiVector3D &s = src->mNormals[v];
                    n = QVector3D(nm(0, 0) * s.x + nm(0, 1) * s.y + nm(0, 2) * s.z,
                                  nm(1, 0) * s.x + nm(1, 1) * s.y + nm(1, 2) * s.z,
                                  nm(2, 0) * s.x + nm(2, 1) * s.y + nm(2, 2) * s.z)
                            .normalized();
                }
                data->Normals.push_back(n);
                if (src->mTextureCoords[0]) {
                    const aiVector3D &t = src->mTextureCoords[0][v];
                    data->TexCoords.push_back(QVector2D(t.x, t.y));
                } else {
                    // A zero pair keeps this array in step with the positions, as one index
                    // addresses all the vertex arrays.
                    data->TexCoords.push_back(QVector2D());
                }
            }
            for (unsigned f = 0; f < src->mNumFaces; ++f) {
                const aiFace &face = src->mFaces[f];
                if (face.mNumIndices != 3)
                    continue; // points and lines left by triangulation
                bool inRange = true;
                for (unsigned i = 0; i < 3; ++i)
                    inRange = inRange && face.mIndices[i] < src->mNumVertices;
                // Shifted by the base, an index beyond this mesh's vertices would reach into
                // another copy or past the end.
                if (!inRange)
                    continue;
                for (unsigned i = 0; i < 3; ++i)
                    data->Indices.push_back(base + face.mIndices[i]);
            }
        }
        part.indexCount = int(data->Indices.size()) - part.firstIndex;
        data->Parts.push_back(part);
    }
    for (unsigned i = 0; i < scene->mNumMaterials; ++i)
        data->Materials.push_back(readMaterial(scene->mMaterials[i], textureFolder));
    return data;
}

void Apply3DSFile(const T3DSFileData &data, TMeshNode &node, TMaterialLibrary *library)
{
    auto mesh = std::make_shared<TMesh>();
    mesh->positions = data.Positions;
    mesh->normals = data.Normals;
    mesh->texCoords = data.TexCoords;
    mesh->indices = data.Indices;
    mesh->subMeshes = data.Parts;
    mesh->markChanged();
    if (library) {
        for (const T3DSMaterialValues &m : data.Materials) {
            // This also covers two materials of one name within the file: the first is added and
            // the later one skipped.
            if (library->materialByName(m.Name))
                continue;
            fillMaterial(*library->add(m.Name), m);
        }
    }
    node.setMesh(mesh);
    node.setMaterialLibrary(library);
}

bool Load3DSModel(const QString &fileName,
                  TMeshNode &node,
                  TMaterialLibrary *library,
                  const QString &textureFolder,
                  QString *error)
{
    const std::shared_ptr<const T3DSFileData> data = Read3DSFile(fileName, library ? textureFolder : QString(), error);
    if (!data)
        return false;
    Apply3DSFile(*data, node, library);
    return true;
}
