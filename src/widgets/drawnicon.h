#pragma once

#include <QIcon>
#include <QPainterPath>
#include <QString>

#include <initializer_list>
#include <limits>

class QPainter;

// Paints the picture called `name` into a transparent square of `side`
// pixels, antialiasing on. Each set of drawn pictures (the programs', the
// shell designer's, the activity dialogs') is one such function.
using TNamedIconPainter = void (*)(QPainter &p, const QString &name, qreal side);

// The icon of `name` in a set: painted afresh at each size it is shown at,
// the first time that size is asked for, so its lines stay sharp in menus and
// toolbars alike; greyed and selected looks come from the style. A larger
// place than `largest` pixels is given the picture at `largest`, centred, as
// Qt shows any icon it has no bigger picture of.
QIcon MakeDrawnIcon(TNamedIconPainter paint, const QString &name, int largest = std::numeric_limits<int>::max());

// The outline of a wide stroke along `path`, to fill and outline like any shape.
QPainterPath ThickLine(const QPainterPath &path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);

// The path through `points`, given in fractions of a picture's `side`;
// closed into a shape when `close` is set, else left a line to stroke.
QPainterPath Polyline(qreal side, std::initializer_list<QPointF> points, bool close = true);
// The two diagonals of the square from `inset` to 1 - `inset` of `side`: a
// cross to draw thick.
QPainterPath Cross(qreal side, qreal inset);
