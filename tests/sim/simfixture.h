#pragma once

#include "activity.h"
#include "kvmat.h"
#include "robotstate.h"

#include <initializer_list>
#include <memory>

// Small mats for the engine's tests: a grid, a home square and a program.
namespace simtest {

inline TVector4f squareCentre(int cols, int rows, int col, int row)
{
    return TVector4f(SquareSize * (float(col) - float(cols - 1) / 2.0f), 0.0f,
                     SquareSize * (float(rows - 1) / 2.0f - float(row)), 0.0f);
}

inline std::unique_ptr<TKVMat>
makeMat(int cols, int rows, int homeCol, int homeRow, int heading = 90)
{
    auto mat = std::make_unique<TKVMat>();
    mat->ID = 1;
    mat->Cols = cols;
    mat->Rows = rows;
    mat->HomePos = squareCentre(cols, rows, homeCol, homeRow);
    mat->HomeHeading = heading;
    return mat;
}

inline void setProgram(TKVMat &mat, std::initializer_list<int> codes)
{
    mat.CurrentCommands().clear();
    for (int c : codes)
        mat.AddCommand(quint8(c));
}

inline TCommandList program(std::initializer_list<int> codes)
{
    TCommandList list;
    for (int c : codes)
        list.push_back(std::make_unique<TKVCommand>(quint8(c)));
    return list;
}

// Adds an activity of `kind` with its home on (homeCol, homeRow) and makes it current.
inline TActivity &addActivity(TKVMat &mat, int kind, int homeCol, int homeRow, int heading = 90)
{
    auto a = std::make_unique<TActivity>();
    a->Kind = quint8(kind);
    TActivity *added = mat.AddActivity(std::move(a));
    added->SetHomeSquare(homeRow * mat.Cols + homeCol);
    added->HomeHeading = heading;
    mat.ActivityIndex = mat.ActivityCount() - 1;
    return *added;
}

// Square "A1" style names: column letter, row number from 1.
inline void addSquare(TActivity &a, const char *name, int task = TaskVisit, int value = 0)
{
    TSquare s;
    s.Col = name[0] - 'A';
    s.Row = name[1] - '1';
    s.Task = quint8(task);
    s.Value = value;
    a.AddSquare(s);
}

} // namespace simtest
