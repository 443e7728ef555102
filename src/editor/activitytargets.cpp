/*
 * Keeps two views of the same targets in step: a grid of cells holding each square's data, and an
 * ordered list of cell indices that gives the targets their sequence. Load fills both from a
 * stored activity, presses then change them, and MakeSquares turns the list back into squares.
 * Ordinary clicks change a cell first and let Rebuild adjust the list, while spelling clicks edit
 * the list directly because one cell may appear in it several times. Methods that take a cell
 * index check it through Cell, whose null result means there is no such cell.
 */
#include "activitytargets.h"

#include "editordocument.h"

#include "activity.h"
#include "homesquarelayout.h"
#include "square.h"

#include <algorithm>

quint32 Rgb24FromVector(const TVector4f &color)
{
    // Clamping follows rounding, so out-of-range channels saturate instead of spilling into the
    // neighbouring byte: 0.5 gives 127.5 and then 128, while 1.2 gives 306 and then 255. Alpha is
    // dropped.
    auto channel = [](float v) {
        return static_cast<quint32>(std::clamp(roundHalfEven(double(v) * 255.0), 0, 255));
    };
    return channel(color.X) | (channel(color.Y) << 8) | (channel(color.Z) << 16);
}

TVector4f VectorFromRgb24(quint32 color)
{
    return TVector4f(float(color & 0xFF) / 255.0f,
                     float((color >> 8) & 0xFF) / 255.0f,
                     float((color >> 16) & 0xFF) / 255.0f,
                     1.0f);
}

TActivityTargets::TActivityTargets(int cols, int rows)
    : m_cols(std::max(0, cols))
    , m_rows(std::max(0, rows))
{
    // Negative sizes have already become 0, so such a grid has no cells and Cell returns null for
    // every index.
    m_cells.resize(size_t(m_cols) * size_t(m_rows));
}

const SquareMarkInfo *TActivityTargets::Cell(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        return nullptr;
    return &m_cells[size_t(index)];
}

void TActivityTargets::SetCellRects(const QSize &pictureSize)
{
    const TSquareArray grid = HomeSquareCells(pictureSize, m_cols, m_rows, nullptr);
    // Stops at the shorter of the two arrays; cells beyond the grid keep their earlier rectangles.
    for (size_t i = 0; i < m_cells.size() && i < grid.size(); ++i) {
        m_cells[i].Left = grid[i].Left;
        m_cells[i].Top = grid[i].Top;
        m_cells[i].Right = grid[i].Right;
        m_cells[i].Bottom = grid[i].Bottom;
    }
}

int TActivityTargets::CellAt(const QPoint &point) const
{
    return HomeCellAt(m_cells, point);
}

void TActivityTargets::Load(const TActivity &activity)
{
    // Adds to what is already held: earlier cells and entries are not cleared, and the selection
    // is not touched.
    for (const auto &sq : activity.Squares) {
        // A square off this grid has no cell to show it on.
        if (sq->Col < 0 || sq->Col >= m_cols || sq->Row < 0 || sq->Row >= m_rows)
            continue;
        // With six columns, column 2 of row 1 is cell 8; LineText shows it as C2, and MakeSquares
        // recovers 8 % 6 = 2 and 8 / 6 = 1.
        const int cell = sq->Row * m_cols + sq->Col;
        SquareMarkInfo &c = m_cells[size_t(cell)];
        c.Selected = true;
        c.Task = sq->Task;
        c.Marker = sq->Marker;
        c.Color = Rgb24FromVector(sq->MarkerColor);
        c.Value = sq->Value;
        m_entries.push_back(cell);
    }
}

TActivityTargets::TPressResult
TActivityTargets::Press(int cell, Qt::MouseButton button, bool ctrl, bool setHome, bool spelling)
{
    if (!Cell(cell))
        return TPressResult::None;
    // Tested before spelling and the button, so any button on a valid cell reports the move.
    // Nothing is stored here; the caller has to act on the result.
    if (setHome)
        return TPressResult::HomeMoved;
    if (spelling) {
        SpellingClick(cell, ctrl);
        return TPressResult::Changed;
    }
    if (button == Qt::LeftButton) {
        // ToggleCell leaves the list alone, so Rebuild must follow to add or drop the entry.
        ToggleCell(cell);
        Rebuild();
        return TPressResult::Changed;
    }
    if (button == Qt::RightButton && m_cells[size_t(cell)].Selected)
        return TPressResult::Properties;
    return TPressResult::None;
}

void TActivityTargets::ToggleCell(int cell)
{
    if (!Cell(cell))
        return;
    SquareMarkInfo &c = m_cells[size_t(cell)];
    c.Selected = !c.Selected;
    // Value and task survive deselection, so selecting the cell again brings them back, apart from
    // a task above TaskPause.
    if (!c.Selected) {
        c.Marker = MarkerNone;
        c.Color = 0;
    } else if (c.Task > TaskPause) {
        c.Task = TaskVisit;
    }
}

void TActivityTargets::SpellingClick(int cell, bool ctrl)
{
    if (!Cell(cell))
        return;
    SquareMarkInfo &c = m_cells[size_t(cell)];
    // Plain clicks on cells 3 and 5 and a Ctrl click on 3 give the list 3, 5, 3; a further plain
    // click on 3 leaves just 5.
    if (ctrl || !c.Selected) {
        c.Selected = true;
        c.Task = TaskPause;
        m_entries.push_back(cell);
    } else {
        c.Selected = false;
        c.Task = TaskNone;
        m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), cell), m_entries.end());
    }
    m_selection = EntryCount() - 1;
}

void TActivityTargets::SetCellProperties(int cell, const SquareMarkInfo &info)
{
    if (!Cell(cell))
        return;
    SquareMarkInfo &c = m_cells[size_t(cell)];
    c.Task = info.Task;
    c.Marker = info.Marker;
    c.Color = info.Color;
    c.Value = info.Value;
    Rebuild();
}

void TActivityTargets::Rebuild()
{
    // Existing entries keep their places, so an order set with MoveUp or MoveDown survives. Newly
    // selected cells are appended in index order.
    for (int i = 0; i < int(m_cells.size()); ++i) {
        const auto found = std::find(m_entries.begin(), m_entries.end(), i);
        if (m_cells[size_t(i)].Selected) {
            if (found == m_entries.end())
                m_entries.push_back(i);
        } else if (found != m_entries.end()) {
            m_entries.erase(found);
        }
    }
    // An empty list gives -1, the value for no selection.
    m_selection = EntryCount() - 1;
}

QString TActivityTargets::EntryText(int entry) const
{
    if (entry < 0 || entry >= EntryCount())
        return QString();
    return LineText(m_entries[size_t(entry)]);
}

QStringList TActivityTargets::EntryTexts() const
{
    QStringList texts;
    for (int i = 0; i < EntryCount(); ++i)
        texts << EntryText(i);
    return texts;
}

void TActivityTargets::SetSelection(int entry)
{
    m_selection = entry >= 0 && entry < EntryCount() ? entry : -1;
}

bool TActivityTargets::CanMoveUp() const
{
    return m_selection > 0;
}

bool TActivityTargets::CanMoveDown() const
{
    return m_selection >= 0 && m_selection < EntryCount() - 1;
}

void TActivityTargets::MoveUp()
{
    if (!CanMoveUp())
        return;
    // The selection follows the moved entry: 4, 9, 2 with entry 2 chosen becomes 4, 2, 9 with
    // entry 1 chosen.
    std::swap(m_entries[size_t(m_selection)], m_entries[size_t(m_selection - 1)]);
    --m_selection;
}

void TActivityTargets::MoveDown()
{
    if (!CanMoveDown())
        return;
    std::swap(m_entries[size_t(m_selection)], m_entries[size_t(m_selection + 1)]);
    ++m_selection;
}

QString TActivityTargets::LineText(int cell) const
{
    const SquareMarkInfo *c = Cell(cell);
    if (!c)
        return QString();
    // A non-null cell implies at least one column, so neither division has a zero divisor.
    const QString square = QChar(char16_t(u'A' + cell % m_cols)) + QString::number(cell / m_cols + 1);
    return TKVEditorDocument::TargetLine(c->Task, square, m_showValues ? std::optional<qint32>(c->Value)
                                                                       : std::nullopt);
}

std::vector<std::unique_ptr<TSquare>> TActivityTargets::MakeSquares() const
{
    std::vector<std::unique_ptr<TSquare>> squares;
    squares.reserve(m_entries.size());
    // A cell listed twice yields two squares with the same data, which Load turns back into two
    // entries.
    for (const int cell : m_entries) {
        const SquareMarkInfo &c = m_cells[size_t(cell)];
        auto sq = std::make_unique<TSquare>();
        sq->Col = cell % m_cols;
        sq->Row = cell / m_cols;
        sq->Task = c.Task;
        sq->Marker = c.Marker;
        sq->MarkerColor = VectorFromRgb24(c.Color);
        sq->Value = c.Value;
        squares.push_back(std::move(sq));
    }
    return squares;
}
