#pragma once

#include <QString>

class QPainter;

// The programs' own drawn button pictures (see TKivoIcons::Icon for the
// names), painted into a square of `side` pixels. An unknown name gets a
// yellow tile with its first letter.
void PaintProgramIcon(QPainter &p, const QString &name, qreal side);
