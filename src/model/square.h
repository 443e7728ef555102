#pragma once

#include "kvglobal.h"
#include "kvstream.h"

#include <array>

// What the robot must do on a target square. TaskNone is only ever returned by
// look-ups for a square that is no target; it is never stored.
enum TSquareTask : quint8 {
    TaskVisit = 0,
    TaskAvoid = 1,
    TaskPause = 2,
    TaskNone = 3,
};

// The mark drawn on a target square's texture.
enum TSquareMarker : quint8 {
    MarkerNone = 0,
    MarkerSquare = 1,
    MarkerCircle = 2,
    MarkerCross = 3,
    MarkerTick = 4,
};

// A square of the grid, counted from the picture's left (Col) and bottom (Row) edge.
struct TSquarePos
{
    int Col = 0;
    int Row = 0;
    friend bool operator==(const TSquarePos &, const TSquarePos &) = default;
};

// The grid square under a board position, as an activity's home square is found:
// exact on square centres; may lie outside the grid.
TSquarePos SquareUnder(const TVector4f &position, int cols, int rows);

// One target square of an activity.
class TSquare
{
public:
    qint32 Col = 0;
    qint32 Row = 0;
    // Kept, copied and streamed unchanged; never interpreted.
    std::array<quint8, 16> Reserved{};
    quint8 Task = TaskVisit;
    quint8 Marker = MarkerNone;
    TVector4f MarkerColor;
    qint32 Value = 0;

    // 46 bytes in the newest layout, 42 before the square value was added.
    static qint64 StreamSize(qint32 version);

    void Assign(const TSquare &source);
    void LoadFromStream(TKVReader &reader, qint32 version);
    void SaveToStream(TKVWriter &writer) const;
};
