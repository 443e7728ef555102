#pragma once

#include "kvglobal.h"
#include "squaremarks.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

class TActivity;
class TSquare;

// The target squares of an activity being authored: one cell per square of
// the mat (row * Cols + column, row 0 at the bottom) and the ordered list of
// targets the author builds by clicking. The list's order is the order in
// which the activity stores its squares. Knows nothing of windows: the
// activity dialogs pass it their clicks and show what it holds.
class TActivityTargets
{
    Q_DECLARE_TR_FUNCTIONS(TActivityTargets)
public:
    // What a press on a cell asks of the dialog.
    enum class TPressResult {
        None,       // nothing changed
        Changed,    // cells or list changed: redraw and show the list again
        HomeMoved,  // the robot's square changed
        Properties, // open the square properties on the cell
    };

    TActivityTargets(int cols, int rows);

    int Cols() const { return m_cols; }
    int Rows() const { return m_rows; }

    // Takes the targets of a stored activity, in their order: each cell
    // listed becomes selected with the square's data (a cell listed twice
    // keeps its last square's data) and gets one entry per listing.
    void Load(const TActivity &activity);

    // The cells, with their rectangles on the shown picture. SetCellRects
    // gives them rectangles from a grid laid over a picture of `size`.
    const TSquareArray &Cells() const { return m_cells; }
    const SquareMarkInfo *Cell(int index) const;
    void SetCellRects(const QSize &pictureSize);
    // The cell under a point of the picture, or -1.
    int CellAt(const QPoint &point) const;

    // A press on a cell with `button`. `setHome` is the "Set home square"
    // box, `spelling` whether a spelling activity is chosen.
    TPressResult Press(int cell, Qt::MouseButton button, bool ctrl, bool setHome, bool spelling);

    // The author's left click outside spelling: the cell's selection flips;
    // a cell no longer selected loses its marker and colour. A cell left
    // behind by a spelling activity becomes a visit square again, so it never
    // gives a target without a task.
    void ToggleCell(int cell);
    // A click in a spelling activity: with Ctrl the cell is used once more;
    // otherwise its selection flips, a new letter is appended and a letter
    // taken away loses every entry.
    void SpellingClick(int cell, bool ctrl);
    // Puts the properties chosen for a cell back (its rectangle and selection
    // are kept as they are) and rebuilds the list.
    void SetCellProperties(int cell, const SquareMarkInfo &info);

    // Brings the list in line with the cells: a selected cell keeps its entry
    // (its text renewed) or gets one at the end; an unselected cell loses its
    // entry. The last entry becomes the selection.
    void Rebuild();

    // The list: each entry holds a cell index.
    const std::vector<int> &Entries() const { return m_entries; }
    int EntryCount() const { return int(m_entries.size()); }
    QString EntryText(int entry) const;
    QStringList EntryTexts() const;
    // The chosen entry, -1 for none.
    int Selection() const { return m_selection; }
    void SetSelection(int entry);
    void MoveUp();
    void MoveDown();
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    // An activity needs at least one target.
    bool CanApply() const { return !m_entries.empty(); }

    // The line of a cell: "Visit square C2" and the like, with the cell's
    // value while values are shown; empty for a cell without a task.
    QString LineText(int cell) const;
    // Whether the lines show the cells' values (a number-sum activity).
    void SetShowValues(bool on) { m_showValues = on; }
    bool ShowsValues() const { return m_showValues; }

    // The squares to store, in list order.
    std::vector<std::unique_ptr<TSquare>> MakeSquares() const;

private:
    int m_cols;
    int m_rows;
    TSquareArray m_cells;
    std::vector<int> m_entries;
    int m_selection = -1;
    bool m_showValues = false;
};

// A stored marker colour as the dialogs hold it (red in the lowest byte:
// each channel times 255, rounded) and back (each divided by 255, alpha 1).
quint32 Rgb24FromVector(const TVector4f &color);
TVector4f VectorFromRgb24(quint32 color);
