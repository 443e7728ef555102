/*
 * Checks the dialog that edits one target square: what it shows for a given cell, and what Cell
 * returns after the user's choices. Tests build a SquareMarkInfo, pass it to the dialog, click or
 * type, and read the cell back. The colour palette and the number dialog open on top of it, so
 * their answers are given from callbacks registered beforehand. Colours need care, because the
 * cell and QColor order their bytes differently.
 */
#include "kvcolorpalette.h"
#include "numberinputfrm.h"
#include "squarepropsfrm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editortestutil.h"

#include <gtest/gtest.h>

namespace {

// Saves a picture of the widget as name.png, but only when KIVO_GRAB_DIR is set. It asserts
// nothing, so the tests give the same result either way.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Sets just the rectangle and the selection. Task, Marker, Color and Value keep the struct's
// defaults, which the first test expects to appear as the first choices, black and 0.
SquareMarkInfo freshTarget()
{
    SquareMarkInfo cell;
    cell.Left = 10;
    cell.Top = 20;
    cell.Right = 83;
    cell.Bottom = 93;
    cell.Selected = true;
    return cell;
}

// Picks a colour in the colour button's drop-down palette with a click.
void pickColour(TSquarePropsFrm &frm, const QColor &colour)
{
    TKVColorPalette *palette = frm.ColorBtn->Palette();
    const int index = int(TKVColorPalette::StandardColors().indexOf(colour));
    // A colour missing from the standard table gives -1 and fails here. The assertion leaves only
    // this helper; the calling test goes on.
    ASSERT_GE(index, 0);
    // The swatch can be clicked only while the menu is open, so the click happens inside the
    // callback.
    edtest::lookAtMenu(frm.ColorBtn, [palette, index](QMenu *) {
        ui::click(palette, palette->SwatchRect(index).center());
    });
}

} // namespace

TEST(SquarePropsFrm, AFreshTargetShowsVisitNoMarkerBlackAndZero)
{
    TSquarePropsFrm frm(nullptr, freshTarget());
    ASSERT_TRUE(ui::showAndWait(&frm));
    grab(&frm, "squareprops");
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Set target square properties"));
    EXPECT_EQ(frm.TaskGroup->title(), QStringLiteral(" Square properties"));
    EXPECT_EQ(frm.MarkerGroup->title(), QStringLiteral(" Marker style"));
    EXPECT_EQ(frm.TaskButtons->checkedId(), 0);
    EXPECT_EQ(frm.TaskButtons->checkedButton()->text(), QStringLiteral("Visit the square"));
    EXPECT_EQ(frm.MarkerButtons->checkedId(), 0);
    EXPECT_EQ(frm.MarkerButtons->checkedButton()->text(), QStringLiteral("No marker"));
    EXPECT_EQ(frm.ColorBtn->Color(), QColor(Qt::black));
    EXPECT_EQ(frm.ValuePanel->text(), QStringLiteral("0"));
    EXPECT_EQ(frm.ColorBtn->toolTip(), QStringLiteral("Colour"));
    // The button shows its colour in a square 5 pixels in from the corner.
    const QImage button = frm.ColorBtn->grab().toImage();
    // Pixel 8, 8 lies three pixels inside that square.
    EXPECT_EQ(QColor(button.pixel(8, 8)), QColor(Qt::black));
}

TEST(SquarePropsFrm, EveryFieldIsChosenByTheUserAndTheValueShowsAsTyped)
{
    const SquareMarkInfo given = freshTarget();
    TSquarePropsFrm frm(nullptr, given);
    ASSERT_TRUE(ui::showAndWait(&frm));
    // The button ids are the stored numbers: button 2 gives Task 2, and marker button 4 gives
    // Marker 4.
    ui::click(frm.TaskButtons->button(2));
    ui::click(frm.MarkerButtons->button(4));
    pickColour(frm, QColor(0xFF0000));
    edtest::whenShown<TNumberInputFrm>([](TNumberInputFrm *n) {
        EXPECT_EQ(n->windowTitle(), QStringLiteral("Set a numerical value for the square"));
        n->NumEdit->selectAll();
        ui::type(n->NumEdit, QStringLiteral("007"));
        ui::click(n->OKBtn);
    });
    ui::click(frm.ValueBtn);
    // The panel keeps the text as typed, while the cell below holds the number 7.
    EXPECT_EQ(frm.ValuePanel->text(), QStringLiteral("007"));
    grab(&frm, "squareprops-chosen");

    const SquareMarkInfo &cell = frm.Cell();
    EXPECT_EQ(cell.Task, 2);
    EXPECT_EQ(cell.Marker, 4);
    EXPECT_EQ(cell.Color, 0x0000FFu); // red, in the lowest byte
    EXPECT_EQ(cell.Value, 7);
    EXPECT_EQ(frm.ColorBtn->Color(), QColor(0xFF0000));
    // Rectangle and selection travel unchanged.
    EXPECT_TRUE(cell.Selected);
    EXPECT_EQ(QRect(cell.Left, cell.Top, cell.Right, cell.Bottom), QRect(10, 20, 83, 93));

    ui::click(frm.OKBtn);
    EXPECT_EQ(frm.result(), mrOk);
}

TEST(SquarePropsFrm, WithTheValueBoxHiddenTheOtherFieldsStillChangeAndTheValueStays)
{
    SquareMarkInfo given = freshTarget();
    // The number field drops a typed minus sign, so finding -3 at the end shows that the value was
    // carried through and not entered again.
    given.Value = -3;
    given.Task = 1;
    given.Marker = 2;
    // Green is the middle byte in both orders, so it reads the same in the cell and in QColor. The
    // blue picked below shows the swap: 0x0000FF in QColor becomes 0xFF0000 in the cell.
    given.Color = 0x00FF00;
    TSquarePropsFrm frm(nullptr, given);
    frm.ValueBox->setVisible(false);
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.TaskButtons->checkedId(), 1);
    EXPECT_EQ(frm.MarkerButtons->checkedId(), 2);
    EXPECT_EQ(frm.ColorBtn->Color(), QColor(0x00FF00));
    ui::click(frm.TaskButtons->button(0));
    ui::click(frm.MarkerButtons->button(3));
    pickColour(frm, QColor(0x0000FF));
    EXPECT_EQ(frm.Cell().Task, 0);
    EXPECT_EQ(frm.Cell().Marker, 3);
    EXPECT_EQ(frm.Cell().Color, 0xFF0000u);
    EXPECT_EQ(frm.Cell().Value, -3);

    // Closing with the close box ends with Cancel.
    ui::closeByCloseBox(&frm);
    EXPECT_EQ(frm.result(), mrCancel);
}

TEST(SquarePropsFrm, ThePaletteIsChosenWithTheKeyboardToo)
{
    TSquarePropsFrm frm(nullptr, freshTarget());
    ASSERT_TRUE(ui::showAndWait(&frm));
    TKVColorPalette *palette = frm.ColorBtn->Palette();
    edtest::lookAtMenu(frm.ColorBtn, [palette](QMenu *menu) {
        grab(menu, "colour-palette");
        // Black is framed first; one to the right, one up, and Enter picks.
        ui::key(palette, Qt::Key_Right);
        ui::key(palette, Qt::Key_Up);
        ui::key(palette, Qt::Key_Return);
    });
    // Black has index 40 and a row holds 8 swatches: right leads to 41, and up one row to 33.
    const QColor expected = TKVColorPalette::StandardColors().at(40 + 1 - 8);
    EXPECT_EQ(frm.ColorBtn->Color(), expected);
    // Rebuilds the cell's byte order by hand, with red lowest, green shifted by 8 and blue by 16.
    EXPECT_EQ(frm.Cell().Color,
              quint32(expected.red()) | quint32(expected.green()) << 8 | quint32(expected.blue()) << 16);
}
