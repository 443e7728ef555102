#pragma once

#include "scenenode.h"

#include <QPolygonF>
#include <memory>
#include <vector>

class TActivity;
class TSquare;

// The contours of a flat 3D marker in its own coordinates (u to the right, v
// towards the board's far edge, one unit = one scene unit), filled with the
// even-odd rule. Empty for no marker or an unknown one.
std::vector<QPolygonF> Marker3DContours(int marker);

// A flat marker lying on square (col, row) of a cols x rows board at y = 0.02,
// only its top face drawn, in its colour (diffuse, ambient and emission).
std::unique_ptr<TMeshNode> MakeMarker3D(int marker, const QVector4D &color, int cols, int rows, int col, int row);

// Empties `markerDC` and adds the markers of the activity's target squares
// (those with a marker) in square order; the group is hidden when it holds none.
void ShowMarkers(TSceneNode &markerDC, const TActivity *activity);

class TMaterialLibrary;

// The value of each target square of a number-sum activity as a label lying
// on the far part of its square, added to `markerDC` (after ShowMarkers),
// its materials in `library`. Nothing for activities of other kinds.
void ShowSquareValues(TSceneNode &markerDC, TMaterialLibrary &library, const TActivity *activity, bool mipmaps);
