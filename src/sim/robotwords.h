#pragma once

#include "robotstate.h"

#include <QCoreApplication>
#include <QString>

class TKVMat;

// What a screen reader says about the robot: where it stands in the words of
// the mat's labels (columns A-J from the left, rows 1-10 from the bottom),
// which way it faces, and what lies one square ahead.
class TRobotWords
{
    Q_DECLARE_TR_FUNCTIONS(TRobotWords)

public:
    // "B3" for column 1, row 2 (counted from 0); empty outside the labels.
    static QString SquareName(const TSquarePos &pos);
    // The way a heading faces on the mat seen from above: 90 is "up".
    // Between the four headings (while turning) it is empty.
    static QString Facing(float angle);
    // "Kivo is on square B3 on Race track, facing up"; empty without a mat.
    static QString Where(const TKVMat *mat, const TRobotPose &pose);
    // "Ahead is square B4." or "Ahead is the edge of the mat."
    static QString Ahead(const TKVMat *mat, const TRobotPose &pose);
};
