#pragma once

#include "robotpath.h"

#include <QString>
#include <algorithm>
#include <vector>

// A class's program files against the activities of the mats they use: what a
// teacher reads before the next lesson. One column per activity, one row per
// file; the rows are made and written one at a time, so a report of any
// number of files takes the memory of one.

struct TReportColumn
{
    qint32 MatID = -1;
    QString MatName;
    int Activity = 0; // counted from 0
    int Kind = 0;
    int Fewest = -1;  // the fewest commands that solve it; -1 when none of 40 or fewer does
    bool InCurrentSet = true; // false: a mat only the children's files hold
};

struct TReportCell
{
    bool Tried = false;   // the file holds a program for this activity
    bool Solved = false;  // ... and it solves the activity as it is now
    int Commands = 0;
    bool Hit = false;         // the robot runs into an object on the way
    bool CopyDiffers = false; // the file's copy of the activity is not the current one
    TRobotPath Path;
};

struct TReportRow
{
    QString Name;
    QString File;
    QString Error; // not empty: the file could not be read, and why
    std::vector<TReportCell> Cells;
};

// How many of the rows so far tried and solved each column.
struct TReportTotals
{
    int Rows = 0;
    int Unreadable = 0;
    std::vector<int> Tried;
    std::vector<int> Solved;

    void add(const TReportRow &row)
    {
        ++Rows;
        if (!row.Error.isEmpty()) {
            ++Unreadable;
            return;
        }
        Tried.resize(std::max(Tried.size(), row.Cells.size()));
        Solved.resize(Tried.size());
        for (size_t i = 0; i < row.Cells.size(); ++i) {
            Tried[i] += row.Cells[i].Tried ? 1 : 0;
            Solved[i] += row.Cells[i].Solved ? 1 : 0;
        }
    }
};
