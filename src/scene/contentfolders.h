#pragma once

#include <QString>

// The shipped folder `name` inside `programFolder`, matched without regard to
// case ("Texture" and "texture" are the same folder), with a trailing '/'; when
// there is none, the path it would have, so that look-ups in it simply find nothing.
QString ContentFolder(const QString &programFolder, const QString &name);
