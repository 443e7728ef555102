#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The windows ask for a few fonts by the names they carry on Windows. Where
// such a family is not installed (Linux has no "Comic Sans MS"), Qt is told
// to draw with an installed look-alike instead of its plain default font.

// The substitutions for a machine with these font families installed: each
// missing family with the look-alikes that are there, best first. Families
// that are installed, or have no installed look-alike, are left out.
QList<QPair<QString, QStringList>> FontSubstitutes(const QStringList &installedFamilies);

// Puts the substitutions for this machine's fonts in place. Call it once,
// right after the application object is made and before any window is built.
void InstallFontSubstitutes();
