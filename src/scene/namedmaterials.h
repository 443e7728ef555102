#pragma once

#include <QString>

class TMaterialLibrary;
class TMaterial;

// The programs' plain named colours ("red", "boardbase", "brown", ...), added
// to `library` once; names already there are left as they are.
void MakeNamedMaterials(TMaterialLibrary &library);

// A texture material named `name` from the PNG of that name in `textureFolder`
// (found without regard to case): texture enabled, modulate, diffuse and
// ambient 0.9 grey, shininess 32. The picture is read when first needed.
// Nothing is made when the file is missing or not a picture, or when the
// library already holds the name; returns the material, or nullptr when
// there is none.
TMaterial *MakeTextureMaterial(TMaterialLibrary &library,
                               const QString &name,
                               const QString &textureFolder,
                               const QString &fileName = QString());
