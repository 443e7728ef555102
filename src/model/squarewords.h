#pragma once

#include "square.h"

#include <QCoreApplication>
#include <QString>

// The mat in the words a screen reader says: a square by its labels
// (columns A-J from the left, rows 1-10 from the bottom) and the way something
// faces on the mat seen from above. Both programs speak of squares so.
class TSquareWords
{
    Q_DECLARE_TR_FUNCTIONS(TSquareWords)

public:
    // "B3" for column 1, row 2 (counted from 0); empty outside the labels.
    static QString SquareName(const TSquarePos &pos);
    // The nearest of the four headings to `angle` in degrees (0 right, 90
    // up), or -1 when it lies between two.
    static int ExactHeading(float angle);
    // "up" for 90; empty between the four headings.
    static QString Facing(float angle);
};
