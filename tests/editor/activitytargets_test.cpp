/*
 * Drives a TActivityTargets grid through presses, list moves, property edits and loading, and
 * checks what it then reports. Each test builds its own grid, so nothing carries over between
 * tests, but within a test the steps build on each other and their order matters. Presses go in as
 * cell indexes, and results are read back as entry texts, the selection, per-cell data and the
 * squares made for storage. The last tests cover the colour conversion and the mapping between
 * picture pixels and cells.
 */
#include "activity.h"
#include "activitytargets.h"
#include "square.h"

#include <gtest/gtest.h>

namespace {

using Press = TActivityTargets::TPressResult;

// Cell of a square named like "C2" on a grid `cols` wide.
int cellOf(const char *name, int cols)
{
    // Cells are numbered row by row from row one, so "C2" on a grid 4 wide is 1 * 4 + 2 = 6. It
    // reads just one capital letter and one digit.
    return (name[1] - '1') * cols + (name[0] - 'A');
}

Press leftClick(TActivityTargets &t, const char *name)
{
    // The three flags are, in order, Ctrl, "Set home square" and spelling, so this is a plain
    // click with none of them on.
    return t.Press(cellOf(name, t.Cols()), Qt::LeftButton, false, false, false);
}

} // namespace

TEST(ActivityTargets, NewTargetsGoToTheEndInClickOrderAndMoveUpReordersTheStoredSquares)
{
    TActivityTargets t(5, 4);
    for (const char *name : {"A1", "C3", "B2"})
        EXPECT_EQ(leftClick(t, name), Press::Changed);
    EXPECT_EQ(t.EntryTexts(),
              QStringList({"Visit square A1", "Visit square C3", "Visit square B2"}));
    // The newest entry becomes the selected one, here index 2, the last of three. That is why it
    // can move up but not down.
    EXPECT_EQ(t.Selection(), 2);
    EXPECT_TRUE(t.CanMoveUp());
    EXPECT_FALSE(t.CanMoveDown());

    // B2 trades places with C3 and the selection follows it to index 1, so repeated moves act on
    // the same entry.
    t.MoveUp();
    EXPECT_EQ(t.Selection(), 1);
    EXPECT_EQ(t.EntryTexts(),
              QStringList({"Visit square A1", "Visit square B2", "Visit square C3"}));
    const auto squares = t.MakeSquares();
    // An ASSERT, because the loop below indexes the vector and must not run on a shorter one.
    ASSERT_EQ(squares.size(), 3u);
    // Column and row pairs counted from zero, in the new list order: A1, B2, C3.
    const int expected[][2] = {{0, 0}, {1, 1}, {2, 2}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(squares[i]->Col, expected[i][0]);
        EXPECT_EQ(squares[i]->Row, expected[i][1]);
        EXPECT_EQ(squares[i]->Task, TaskVisit);
        EXPECT_EQ(squares[i]->Reserved, (std::array<quint8, 16>{}));
    }

    // Taking a square away keeps the others in their order.
    leftClick(t, "A1");
    EXPECT_EQ(t.EntryTexts(), QStringList({"Visit square B2", "Visit square C3"}));
    // Selects explicitly, so the moves below don't depend on where the removal left the selection.
    t.SetSelection(0);
    EXPECT_FALSE(t.CanMoveUp());
    t.MoveUp(); // nothing above the first
    t.MoveDown();
    EXPECT_EQ(t.EntryTexts(), QStringList({"Visit square C3", "Visit square B2"}));
    EXPECT_EQ(t.Selection(), 1);
    t.MoveDown(); // nothing below the last
    EXPECT_EQ(t.Selection(), 1);
}

TEST(ActivityTargets, SpellingRepeatsALetterWithCtrlAndTakesEveryUseAwayWithAPlainClick)
{
    TActivityTargets t(4, 2);
    const int c1 = cellOf("C1", 4), a1 = cellOf("A1", 4);
    EXPECT_EQ(t.Press(c1, Qt::LeftButton, false, false, true), Press::Changed);
    // Any button spells.
    EXPECT_EQ(t.Press(a1, Qt::RightButton, false, false, true), Press::Changed);
    // Ctrl adds C1 a second time. Without it, a press on a letter already in use removes that
    // letter, as the next step shows.
    EXPECT_EQ(t.Press(c1, Qt::LeftButton, true, false, true), Press::Changed);
    EXPECT_EQ(t.EntryTexts(),
              QStringList({"Pause on square C1", "Pause on square A1", "Pause on square C1"}));
    EXPECT_EQ(t.Selection(), 2);

    // Both uses of C1 go in one press, leaving A1 as the sole entry, with the selection at 0,
    // inside the shortened list.
    t.Press(c1, Qt::LeftButton, false, false, true);
    EXPECT_EQ(t.EntryTexts(), QStringList({"Pause on square A1"}));
    EXPECT_EQ(t.Selection(), 0);
    EXPECT_FALSE(t.Cell(c1)->Selected);
    // The task is cleared along with the letter. The click below relies on this: it fills in
    // TaskVisit because no task is left on the cell.
    EXPECT_EQ(t.Cell(c1)->Task, TaskNone);
    EXPECT_EQ(t.LineText(c1), QString());

    // The letter taken away and picked again after the kind changed is a
    // visit square, not a target without a task.
    leftClick(t, "C1");
    EXPECT_EQ(t.Cell(c1)->Task, TaskVisit);
    EXPECT_EQ(t.EntryTexts(), QStringList({"Pause on square A1", "Visit square C1"}));
    const auto squares = t.MakeSquares();
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_EQ(squares[1]->Task, TaskVisit);
}

TEST(ActivityTargets, ADeselectedSquareLosesItsMarkerButKeepsTaskAndValue)
{
    TActivityTargets t(3, 3);
    const int b2 = cellOf("B2", 3);
    leftClick(t, "B2");
    // Cell() gives read access only, so the edit is made on a copy and handed back through
    // SetCellProperties.
    SquareMarkInfo props = *t.Cell(b2);
    props.Task = TaskAvoid;
    props.Marker = MarkerCircle;
    props.Color = 0x0000FF; // red
    props.Value = 12;
    props.Selected = false; // what the dialog gives back for these is not taken
    props.Left = 999;
    t.SetCellProperties(b2, props);
    EXPECT_TRUE(t.Cell(b2)->Selected);
    EXPECT_NE(t.Cell(b2)->Left, 999);
    EXPECT_EQ(t.EntryTexts(), QStringList({"Avoid square B2"}));

    // The first click deselects B2 and the second selects it again, so the checks see what
    // survived the round trip: task and value, but not marker or colour.
    leftClick(t, "B2");
    leftClick(t, "B2");
    EXPECT_TRUE(t.Cell(b2)->Selected);
    EXPECT_EQ(t.Cell(b2)->Marker, MarkerNone);
    EXPECT_EQ(t.Cell(b2)->Color, 0u);
    EXPECT_EQ(t.Cell(b2)->Task, TaskAvoid);
    EXPECT_EQ(t.Cell(b2)->Value, 12);
}

TEST(ActivityTargets, PressRulesByBoxAndButton)
{
    TActivityTargets t(3, 3);
    const int a1 = cellOf("A1", 3);
    // With "Set home square" only the robot moves.
    EXPECT_EQ(t.Press(a1, Qt::LeftButton, false, true, false), Press::HomeMoved);
    // Home wins over spelling when both flags are set, and no entry is added in either case.
    EXPECT_EQ(t.Press(a1, Qt::LeftButton, false, true, true), Press::HomeMoved);
    EXPECT_EQ(t.EntryCount(), 0);
    // A right press on a square that is no target does nothing; on a target it
    // asks for the properties. The middle button does nothing outside spelling.
    EXPECT_EQ(t.Press(a1, Qt::RightButton, false, false, false), Press::None);
    EXPECT_EQ(t.Press(a1, Qt::MiddleButton, false, false, false), Press::None);
    EXPECT_EQ(t.EntryCount(), 0);
    leftClick(t, "A1");
    EXPECT_EQ(t.Press(a1, Qt::RightButton, false, false, false), Press::Properties);
    // Off the grid: nothing.
    EXPECT_EQ(t.Press(9, Qt::LeftButton, false, false, false), Press::None);
    EXPECT_EQ(t.Press(-1, Qt::LeftButton, false, false, false), Press::None);
}

TEST(ActivityTargets, LoadsStoredSquaresInOrderWithTheirDataAndRoundTripsThem)
{
    TActivity a;
    a.Cols = 4;
    a.Rows = 3;
    auto add = [&](int col, int row, quint8 task, quint8 marker, TVector4f color, qint32 value) {
        TSquare s;
        s.Col = col;
        s.Row = row;
        s.Task = task;
        s.Marker = marker;
        s.MarkerColor = color;
        s.Value = value;
        a.AddSquare(s);
    };
    // D3 is listed twice with different markers, colours and values, to show which listing wins.
    add(3, 2, TaskPause, MarkerTick, TVector4f(0.0f, 0.5f, 1.0f, 1.0f), 4);
    add(0, 0, TaskPause, MarkerNone, TVector4f(), 0);
    add(3, 2, TaskPause, MarkerCross, TVector4f(1.0f, 0.0f, 0.0f, 1.0f), -7);
    // Row * cols + col would give 7 here, a valid index on this 12-cell grid, so the column has to
    // be tested on its own for the entry to be dropped.
    add(7, 0, TaskVisit, MarkerNone, TVector4f(), 0); // off the grid

    TActivityTargets t(4, 3);
    t.Load(a);
    EXPECT_EQ(t.EntryTexts(),
              QStringList({"Pause on square D3", "Pause on square A1", "Pause on square D3"}));
    EXPECT_EQ(t.Selection(), -1);
    EXPECT_TRUE(t.CanApply());
    // A square listed twice shows its last listing's data.
    const SquareMarkInfo *d3 = t.Cell(2 * 4 + 3);
    EXPECT_EQ(d3->Marker, MarkerCross);
    EXPECT_EQ(d3->Color, 0x0000FFu);
    EXPECT_EQ(d3->Value, -7);

    const auto squares = t.MakeSquares();
    ASSERT_EQ(squares.size(), 3u);
    // The first listing came in with MarkerTick but goes out with MarkerCross: data is held per
    // cell, so both D3 entries share it, while order and repeats are kept.
    EXPECT_EQ(squares[0]->Marker, MarkerCross);
    EXPECT_FLOAT_EQ(squares[0]->MarkerColor.X, 1.0f);
    EXPECT_FLOAT_EQ(squares[0]->MarkerColor.W, 1.0f);
    EXPECT_EQ(squares[1]->Col, 0);
}

TEST(ActivityTargets, ColoursConvertBothWays)
{
    // Red goes in the low byte and alpha is dropped. 0.5 * 255 = 127.5 must round up to 0x80,
    // since truncating would give 0x7F.
    EXPECT_EQ(Rgb24FromVector(TVector4f(1.0f, 0.5f, 0.0f, 0.3f)), 0x0080FFu);
    // The top byte plays no part, and W comes out as 1.
    const TVector4f v = VectorFromRgb24(0x00FF8040);
    EXPECT_FLOAT_EQ(v.X, 0x40 / 255.0f);
    EXPECT_FLOAT_EQ(v.Y, 0x80 / 255.0f);
    EXPECT_FLOAT_EQ(v.Z, 1.0f);
    EXPECT_FLOAT_EQ(v.W, 1.0f);
    // 0x123456 has three different bytes, so a channel swapped in one direction only would show.
    for (quint32 c : {0u, 0xFFFFFFu, 0x123456u})
        EXPECT_EQ(Rgb24FromVector(VectorFromRgb24(c)), c);
}

TEST(ActivityTargets, CellsCoverThePictureInWholeSquaresRowOneAtTheBottom)
{
    TActivityTargets t(4, 2);
    // 440 by 220 pixels over 4 by 2 cells gives squares of 110. Row one is at the bottom, so A1
    // starts at y = 220 - 110 = 110.
    t.SetCellRects(QSize(440, 220));
    const SquareMarkInfo *a1 = t.Cell(0);
    EXPECT_EQ(QRect(a1->Left, a1->Top, a1->Right - a1->Left, a1->Bottom - a1->Top),
              QRect(0, 110, 110, 110));
    EXPECT_EQ(t.CellAt(QPoint(0, 219)), 0);
    // The top right pixel lies in D2, cell 1 * 4 + 3 = 7. x = 440 is one past the last pixel and
    // hits nothing.
    EXPECT_EQ(t.CellAt(QPoint(439, 0)), 7);
    EXPECT_EQ(t.CellAt(QPoint(440, 0)), -1);
}
