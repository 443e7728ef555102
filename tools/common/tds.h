#pragma once

#include "mesh.h"

#include <QString>

// Writes a model as a 3DS file: one object per mesh, in mesh order, each with one
// material, so a reader that splits objects by material keeps our numbering. Scene
// coordinates (Y up) are turned into 3DS's Z-up frame. No keyframer section.
// Returns an empty string on success, else a message.
QString Write3DS(const QString &path, const TToolModel &model);
