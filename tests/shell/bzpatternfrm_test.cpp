#include "bzpatternfrm.h"
#include "kvcolorpalette.h"

#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "common/uievents.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>

namespace {

void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

void clickRow(QListWidget *list, int row)
{
    const QRect r = list->visualRect(list->model()->index(row, 0));
    ui::click(list->viewport(), r.center());
}

// Drags on the canvas from one point to another in small steps.
void dragOnCanvas(QWidget *canvas, QPoint from, QPoint to)
{
    ui::moveTo(canvas, from);
    ui::press(canvas, from);
    for (int k = 1; k <= 8; ++k)
        ui::moveTo(canvas, from + (to - from) * k / 8);
    ui::release(canvas, to);
}

void pickWhenDroppedDown(TKVColorButton *button, int swatch, int triesLeft = 500)
{
    QTimer::singleShot(10, [=] {
        QMenu *menu = button->Popup();
        if (!menu->isVisible() || !menu->windowHandle() || !menu->windowHandle()->isExposed()) {
            if (triesLeft > 0)
                pickWhenDroppedDown(button, swatch, triesLeft - 1);
            else
                ADD_FAILURE() << "the background palette did not drop down";
            return;
        }
        ui::click(button->Palette(), button->Palette()->SwatchRect(swatch).center());
    });
}

} // namespace

TEST(bzPatternFrm, DraggingTheHandlesShapesEveryRepeatAndTheListFollowsTheSelection)
{
    TbzPatternFrm frm;
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Pattern generator"));
    EXPECT_EQ(frm.pic->size(), QSize(450, 450));
    TBzPattern &pattern = frm.Pattern();
    ASSERT_EQ(pattern.Count(), 1);
    EXPECT_EQ(frm.Listbox->count(), 1);
    EXPECT_EQ(frm.Listbox->currentRow(), 0);
    EXPECT_TRUE(frm.DeleteBtn->isEnabled());
    EXPECT_FALSE(frm.MoveUp->isEnabled());
    EXPECT_FALSE(frm.MoveDn->isEnabled());

    // The vertex handle at (427.5, 225) dragged to (300, 180): the six corners
    // follow at 60-degree steps.
    dragOnCanvas(frm.pic, QPoint(427, 225), QPoint(300, 180));
    const TBzInfo *shape = pattern.Shape(0);
    EXPECT_EQ(shape->Points[0], QPointF(300, 180));
    const double a = std::numbers::pi / 3;
    EXPECT_NEAR(shape->Points[3].x(), 225 + 75 * std::cos(a) - (-45) * std::sin(a), 1e-3);
    EXPECT_NEAR(shape->Points[3].y(), 225 + 75 * std::sin(a) + (-45) * std::cos(a), 1e-3);
    // The control handle dragged beyond the canvas stays 5 pixels inside it.
    const QPoint control = shape->Points[2].toPoint();
    dragOnCanvas(frm.pic, control, QPoint(470, 120));
    EXPECT_EQ(shape->Points[2], QPointF(445, 120));
    EXPECT_EQ(shape->Points[1], QPointF(445, 120));
    EXPECT_EQ(frm.pic->DraggedHandle(), -1);

    // A right click on the palette fills the shape, as the dialog says under
    // the colours; the canvas shows it.
    ASSERT_TRUE(frm.PaletteHint->isVisible());
    EXPECT_TRUE(frm.PaletteHint->text().contains(QStringLiteral("Right-click a colour to fill the shape")));
    EXPECT_GE(frm.PaletteHint->geometry().top(), frm.ColorPalette->geometry().bottom());
    EXPECT_LE(frm.PaletteHint->geometry().right(), frm.width());
    const int swatch = 10 + 3; // a light colour of the second row
    const QColor fill = TBzColorPalette::Colors()[swatch];
    ui::click(frm.ColorPalette, frm.ColorPalette->SwatchRect(swatch).center(), Qt::RightButton);
    EXPECT_TRUE(shape->Filled);
    EXPECT_EQ(shape->FillColor, fill);
    EXPECT_EQ(frm.pic->Render().pixel(225, 225), fill.rgb());
    // A left click sets the line colour.
    ui::click(frm.ColorPalette, frm.ColorPalette->SwatchRect(0).center());
    EXPECT_EQ(shape->LineColor, QColor(0, 0, 0));

    // The symmetry bar from the keyboard: a new symmetry resets the shape unfilled.
    ui::click(frm.bzTB);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.bzTB->hasFocus(); }));
    ui::key(frm.bzTB, Qt::Key_Home);
    EXPECT_EQ(pattern.GetSymmetry(), 3);
    EXPECT_FALSE(pattern.Shape(0)->Filled);
    EXPECT_EQ(pattern.Shape(0)->Points[0], QPointF(427.5, 225));

    // Three more shapes; the third of four deleted selects the second.
    for (int i = 0; i < 3; ++i)
        ui::click(frm.NewBtn);
    ASSERT_EQ(pattern.Count(), 4);
    EXPECT_EQ(frm.Listbox->currentRow(), 3);
    EXPECT_FALSE(frm.MoveDn->isEnabled());
    EXPECT_TRUE(frm.MoveUp->isEnabled());
    clickRow(frm.Listbox, 2);
    EXPECT_EQ(pattern.Selected, 2);
    const TBzInfo *second = pattern.Shape(1);
    ui::click(frm.DeleteBtn);
    EXPECT_EQ(pattern.Count(), 3);
    EXPECT_EQ(frm.Listbox->count(), 3);
    EXPECT_EQ(pattern.Selected, 1);
    EXPECT_EQ(pattern.Shape(1), second);
    EXPECT_EQ(frm.Listbox->currentRow(), 1);
    // Moved up, it stays selected.
    ui::click(frm.MoveUp);
    EXPECT_EQ(pattern.Shape(0), second);
    EXPECT_EQ(frm.Listbox->currentRow(), 0);
    grab(&frm, "bzpatternfrm");

    ui::click(frm.PatternBgndBtn);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), int(mrYes));
}

TEST(bzPatternFrm, KeptBetweenUsesStampedWithOrWithoutBackgroundAndNothingWhenEmpty)
{
    TbzPatternFrm frm;
    ASSERT_TRUE(ui::showAndWait(&frm));
    // A filled star-ish hexagon on a chosen background.
    frm.Pattern().SetColor(Qt::red, true);
    // The drop-down runs its own loop inside the click: the swatch is clicked
    // once it is up.
    const int swatch = 5;
    const QColor background = TKVColorPalette::StandardColors()[swatch];
    pickWhenDroppedDown(frm.BgndBtn, swatch);
    ui::click(frm.BgndBtn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.BgndBtn->Popup()->isVisible(); }));
    EXPECT_EQ(frm.BgndBtn->Color(), background);
    ui::click(frm.PatternOnlyBtn);
    EXPECT_EQ(frm.result(), int(mrOk));
    EXPECT_EQ(frm.BackgroundColor(), background);

    QImage drawing(256, 256, QImage::Format_ARGB32);
    drawing.fill(Qt::white);
    frm.StampPattern(drawing, false);
    EXPECT_EQ(drawing.pixelColor(128, 128), QColor(Qt::red));
    EXPECT_EQ(drawing.pixelColor(3, 3), QColor(Qt::white));
    frm.StampPattern(drawing, true);
    EXPECT_EQ(drawing.pixelColor(3, 3), background);

    // Shown again, the pattern is still there.
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.Pattern().Count(), 1);
    EXPECT_EQ(frm.Listbox->count(), 1);

    ui::click(frm.ClearBtn);
    EXPECT_EQ(frm.Pattern().Count(), 0);
    EXPECT_EQ(frm.Listbox->count(), 0);
    EXPECT_FALSE(frm.PatternOnlyBtn->isEnabled());
    EXPECT_FALSE(frm.PatternBgndBtn->isEnabled());
    EXPECT_FALSE(frm.DeleteBtn->isEnabled());
    QImage untouched = drawing;
    frm.StampPattern(drawing, true);
    EXPECT_EQ(drawing, untouched);
    ui::click(frm.CancelBtn);
    EXPECT_EQ(frm.result(), int(mrCancel));
}
