#pragma once

#include "square.h"

#include <optional>
#include <vector>

// Where a program took the robot, square by square, as the activity check
// replays it: what the board and the printed mat draw for a child who wants
// to see where the robot went wrong. Squares count from the bottom-left corner
// of the mat, as everywhere; they may lie off the grid when the robot left it.
struct TRobotPath
{
    struct TTurn
    {
        TSquarePos Square;
        int FromHeading = 0;
        int ToHeading = 0;
        friend bool operator==(const TTurn &, const TTurn &) = default;
    };
    // The robot ran into an object while driving from `Square` towards `Into`.
    struct THit
    {
        TSquarePos Square;
        TSquarePos Into;
        int Command = -1; // the command that was stopped, counted from 0
        friend bool operator==(const THit &, const THit &) = default;
    };

    int Cols = 0;
    int Rows = 0;
    // The home square first, then each square a move reached, in order; a
    // square entered twice is listed twice.
    std::vector<TSquarePos> Squares;
    // The square of each pause command, in order.
    std::vector<TSquarePos> Pauses;
    std::vector<TTurn> Turns;
    int StartHeading = 90;
    int EndHeading = 90; // the way the robot faces where the path ends
    std::optional<THit> Hit;

    bool isEmpty() const { return Squares.empty(); }
    TSquarePos end() const { return Squares.empty() ? TSquarePos{} : Squares.back(); }
};
