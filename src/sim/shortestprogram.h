#pragma once

#include "activity.h"

#include <QStringList>
#include <set>
#include <vector>

// The fewest commands that solve a shipped activity, found by a breadth-first
// search over programs: a state is the robot's square and heading together with
// how far the activity's check has got (the sequence pointer and the last square
// matched, the squares dealt with, the sum so far). Programs get one command
// longer per round, so the first program whose last command makes the check pass
// is a shortest one; it is then replayed through the simulator's own check.
//
// The robot stays on the mat and never drives into a square that holds one of the
// activity's objects (a hit stops the run before the check): those are the rules a
// child's program lives by, so they are the rules the figures count by.
struct TShortestProgram
{
    bool Found = false;
    // The commands of one shortest program (empty when none was found).
    std::vector<quint8> Codes;
    // The search found a program the check then failed: a fault of the search.
    bool CheckDisagrees = false;

    int length() const { return Found ? int(Codes.size()) : -1; }
};

// The squares (row * Cols + column) the robot cannot enter while `activity` is
// current: those under its objects that stop the robot.
std::set<int> BlockedSquares(const TActivity &activity);
// The same for any list of objects on a grid of `cols` x `rows` squares.
std::set<int> BlockedSquares(const std::vector<std::unique_ptr<TKVSceneObject>> &objects, int cols,
                             int rows);

// A shortest program of at most `maxCommands` commands that passes the check of
// `activity`, starting from its home; not found when there is none that short.
TShortestProgram ShortestProgram(const TActivity &activity, int maxCommands = 40);

// Whether a program keeps to the rules the search counts by: every square it
// reaches lies on the mat and is not blocked.
bool StaysOnFreeSquares(const TActivity &activity, const std::vector<quint8> &codes);

// The ordering rule for activities played in a fixed order, easy to hard: the
// first needs at most `firstMost` commands, and each next at least as many as the
// one before or at most one fewer. Returns a sentence for every break of it.
QStringList EasyToHardBreaks(const std::vector<int> &lengths, int firstMost = 3);
