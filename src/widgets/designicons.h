#pragma once

#include <QIcon>
#include <QString>

// The shell designer's button pictures, drawn here so they stay sharp at any
// size: "gallery-add", "reset", "apply-texture", "remove-texture", "colours",
// "pattern", "warp", "add-picture", "clear", "undo", "tile", "options",
// "print", "help", "apply", "close", "pen", "fill".
QIcon DesignIcon(const QString &name);
