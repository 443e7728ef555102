#pragma once

#include "scenenode.h"

#include <QString>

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

// The path of the file in `folder` whose name matches `name` without regard to
// case (any folder part of `name` is dropped first), or an empty string.
QString findFileNoCase(const QString &folder, const QString &name);
