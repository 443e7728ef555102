#pragma once

#include <QIcon>
#include <QString>

// The shell designer's button pictures, drawn here so they stay sharp at any
// size: "gallery-add", "reset", "apply-texture", "remove-texture", "colours",
// "pattern", "warp", "add-picture", "clear", "undo", "tile", "options",
// "print", "help", "apply", "close", "pen", "fill".
QIcon DesignIcon(const QString &name);

class QColor;
class QPainter;
class QPen;

// The designer's pencil lying along +x with its point at the origin: a point
// `tip` long, a body `body` long in `bodyColour` and a pink end `end` long,
// all `width` wide. The pen button and the drawing cursor both show it.
void PaintPencil(QPainter &p, const QPen &outline, const QColor &bodyColour, qreal tip, qreal body, qreal end,
                 qreal width);
