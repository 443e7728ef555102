#pragma once

#include "robotpath.h"
#include "scenenode.h"

// The robot's path on the board: flat strips lying just above the squares
// (under the robot and the objects) joining the squares in order, a dot for
// each pause, a small mark where it turned, an arrowhead at the end the way
// it faces and a cross where it ran into something. In the path's colour,
// which shows on every shipped mat.

// Empties `pathDC` and fills it with the nodes of `path` (nothing for none).
void ShowRobotPath(TSceneNode &pathDC, const TRobotPath *path);

// The flat mesh of the path's line, dots and arrowhead, in board coordinates.
std::shared_ptr<TMesh> RobotPathMesh(const TRobotPath &path);
