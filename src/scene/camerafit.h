#pragma once

#include "mesh.h"

#include <QSize>

class TCameraNode;
class TSceneNode;

// The box round what `node` and its visible children draw, in world
// coordinates; hidden nodes and their children count for nothing.
TBoundingBox VisibleWorldBox(const TSceneNode &node);

// Whether every corner of `box` (world coordinates) lies in the picture the
// camera makes in `viewport`, less `margin` (a share of each half-side) on
// every side.
bool CameraShowsBox(const TCameraNode &camera, const TBoundingBox &box, const QSize &viewport,
                    float margin = 0.02f);

// Moves the camera back along the line to the point it looks at, never
// nearer, just far enough that CameraShowsBox holds; a view that shows the
// whole box already stays as it is. False, with the camera where it was,
// when even 64 times as far does not show it (the box beyond the far plane).
bool BackCameraToShowBox(TCameraNode &camera, const TBoundingBox &box, const QSize &viewport,
                         float margin = 0.02f);
