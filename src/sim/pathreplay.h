#pragma once

#include "robotpath.h"
#include "robotstate.h"

#include <set>

class TActivity;
class TKVMat;

// The path of `commands` run from `home` facing `heading` on a grid of `cols` x
// `rows` squares, from the same replay the activity check makes. A move into a
// square of `blocked` (row * cols + column: a square under an object that stops
// the robot) is a hit: the robot stops before it and the path ends there.
TRobotPath ReplayPath(const TVector4f &home, int heading, int cols, int rows,
                      const TCommandList &commands, const std::set<int> &blocked = {});

// The path of `commands` run from the activity's home among its objects.
TRobotPath ReplayPath(const TActivity &activity, const TCommandList &commands);

// The path of the mat's current program from its current home among its
// current objects (the current activity's when one is chosen).
TRobotPath CurrentPath(const TKVMat &mat);
