// Reads every 3DS model of a folder back with assimp, the way the programs load
// them, and reports mesh order, names and materials; fails when a model splits an
// object (a material per object keeps the numbering), the robot lacks its parts or
// stands too tall for its own eye view.
//
//   kivo-check-3ds <3ds folder> [-v]

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

static std::string materialName(const aiScene *s, unsigned idx)
{
    aiString name;
    s->mMaterials[idx]->Get(AI_MATKEY_NAME, name);
    return name.C_Str();
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kivo-check-3ds <3ds folder> [-v]\n");
        return 2;
    }
    const bool verbose = argc > 2 && std::string(argv[2]) == "-v";
    int failures = 0;
    for (const auto &entry : fs::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".3ds")
            continue;
        Assimp::Importer importer;
        const aiScene *s = importer.ReadFile(entry.path().string(), aiProcess_Triangulate | aiProcess_GenSmoothNormals);
        const std::string file = entry.path().filename().string();
        if (!s || !s->mRootNode) {
            std::printf("%s: FAILED to load: %s\n", file.c_str(), importer.GetErrorString());
            ++failures;
            continue;
        }
        bool ok = true;
        unsigned tris = 0;
        for (unsigned i = 0; i < s->mNumMeshes; ++i) {
            const aiMesh *m = s->mMeshes[i];
            tris += m->mNumFaces;
            if (!m->HasTextureCoords(0)) {
                std::printf("%s: mesh %u has no texture coordinates\n", file.c_str(), i);
                ok = false;
            }
            if (verbose)
                std::printf("  %2u %-12s material %-14s %5u faces\n", i, m->mName.C_Str(),
                            materialName(s, m->mMaterialIndex).c_str(), m->mNumFaces);
        }
        // Every object of ours has one node; a split object would add meshes.
        unsigned nodes = 0;
        for (unsigned i = 0; i < s->mRootNode->mNumChildren; ++i)
            nodes += s->mRootNode->mChildren[i]->mNumMeshes;
        if (nodes != s->mNumMeshes) {
            std::printf("%s: %u meshes but %u node references\n", file.c_str(), s->mNumMeshes, nodes);
            ok = false;
        }
        if (file == "Kivo.3ds") {
            auto mat = [&](unsigned k) { return k < s->mNumMeshes ? materialName(s, s->mMeshes[k]->mMaterialIndex) : std::string(); };
            if (mat(0) != "yellow1" || mat(1) != "black1" || mat(3) != "yellow")
                ok = false, std::printf("%s: body/stripes/head materials out of place\n", file.c_str());
            for (unsigned k : {6u, 7u, 8u, 9u, 10u, 11u, 12u, 18u, 19u, 20u, 21u})
                if (mat(k).rfind("btn_", 0) != 0)
                    ok = false, std::printf("%s: mesh %u is not a button (%s)\n", file.c_str(), k, mat(k).c_str());
        }
        aiVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (unsigned i = 0; i < s->mRootNode->mNumChildren; ++i) {
            const aiNode *n = s->mRootNode->mChildren[i];
            const aiMatrix4x4 t = s->mRootNode->mTransformation * n->mTransformation;
            for (unsigned k = 0; k < n->mNumMeshes; ++k) {
                const aiMesh *m = s->mMeshes[n->mMeshes[k]];
                for (unsigned v = 0; v < m->mNumVertices; ++v) {
                    const aiVector3D p = t * m->mVertices[v];
                    lo.x = std::min(lo.x, p.x), lo.y = std::min(lo.y, p.y), lo.z = std::min(lo.z, p.z);
                    hi.x = std::max(hi.x, p.x), hi.y = std::max(hi.y, p.y), hi.z = std::max(hi.z, p.z);
                }
            }
        }
        if (file == "Kivo.3ds") {
            // The robot's-eye camera sits 3.2 above the floor just behind the middle: the
            // whole robot, buttons included, must stay well below it, and the robot must
            // stand on the floor within one square (7 units).
            if (hi.y >= 2.7f || lo.y < -0.01f || hi.x - lo.x > 7.0f || hi.z - lo.z > 7.0f)
                ok = false, std::printf("%s: robot outside 7 x 7 or not between y 0 and 2.7\n", file.c_str());
        }
        std::printf("%-14s %s  %2u meshes %5u triangles  size %.2f x %.2f x %.2f  (y %.2f..%.2f)\n", file.c_str(),
                    ok ? "ok  " : "BAD ", s->mNumMeshes, tris, hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, lo.y, hi.y);
        if (!ok)
            ++failures;
    }
    return failures ? 1 : 0;
}
