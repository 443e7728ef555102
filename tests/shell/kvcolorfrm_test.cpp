#include "kvcolorfrm.h"
#include "kvcolorpalette.h"

#include <QMenu>
#include <QPushButton>

#include "common/uievents.h"

#include <gtest/gtest.h>

namespace {

// Saves a look at a widget when KIVO_GRAB_DIR names a folder.
void grab(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("KIVO_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

const QColor Yellow(255, 219, 19);

// Presses a part's button and waits for the shared menu to drop down under it.
void openMenu(TKVColorFrm &frm, QWidget *button)
{
    ui::click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.ColorMenu->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.ColorMenu));
}

void clickItem(TKVColorFrm &frm, QAction *item)
{
    ui::click(frm.ColorMenu, frm.ColorMenu->actionGeometry(item).center());
}

} // namespace

TEST(KVColorFrm, EachButtonsMenuColoursItsOwnPart)
{
    TKVColorFrm frm;
    QColor chooserStart;
    QColor chooserAnswer(12, 34, 56);
    frm.SetMoreColoursChooser([&](const QColor &current) {
        chooserStart = current;
        return chooserAnswer;
    });
    frm.SetColors(QColor(10, 20, 30), QColor(200, 0, 0), QColor(0, 200, 0));
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Change Kivo's colours"));
    EXPECT_EQ(frm.KivoPic->size(), QSize(302, 271));
    // The picture wears the colours it is given.
    const QImage start = frm.KivoPic->Render();
    for (int tag = 0; tag < 3; ++tag) {
        const QColor expected[3] = {QColor(10, 20, 30), QColor(200, 0, 0), QColor(0, 200, 0)};
        EXPECT_EQ(start.pixelColor(TKVRobotSidePic::PartPoint(tag)), expected[tag]) << tag;
    }

    // A palette colour for the stripes.
    openMenu(frm, frm.StripeBtn);
    EXPECT_EQ(frm.ActiveTag(), 1);
    const int index = 17; // an orange
    const QColor orange = TKVColorPalette::StandardColors().at(index);
    ui::click(frm.ColorPalette, frm.ColorPalette->SwatchRect(index).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.ColorMenu->isVisible(); }));
    EXPECT_EQ(frm.StripeColor(), orange);
    EXPECT_EQ(frm.BodyColor(), QColor(10, 20, 30));
    EXPECT_EQ(frm.StripeBtn->Color(), orange);
    EXPECT_EQ(frm.KivoPic->Render().pixelColor(TKVRobotSidePic::PartPoint(1)), orange);
    grab(&frm, "kvcolorfrm");

    // "Default colours": the head goes back to yellow, the stripes to black.
    openMenu(frm, frm.HeadBtn);
    clickItem(frm, frm.DefaultColoursItem);
    EXPECT_EQ(frm.HeadColor(), Yellow);
    openMenu(frm, frm.StripeBtn);
    clickItem(frm, frm.DefaultColoursItem);
    EXPECT_EQ(frm.StripeColor(), QColor(Qt::black));

    // "More colours" starts from the part's colour; a cancelled choice keeps it.
    openMenu(frm, frm.BodyBtn);
    clickItem(frm, frm.MoreColoursItem);
    EXPECT_EQ(chooserStart, QColor(10, 20, 30));
    EXPECT_EQ(frm.BodyColor(), chooserAnswer);
    chooserAnswer = QColor();
    openMenu(frm, frm.BodyBtn);
    clickItem(frm, frm.MoreColoursItem);
    EXPECT_EQ(frm.BodyColor(), QColor(12, 34, 56));
    EXPECT_EQ(frm.HeadColor(), Yellow);

    ui::click(frm.OKBtn);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), int(mrOk));
}

TEST(KVColorFrm, KeyboardOpensTheMenuAndCancelEndsWithCancel)
{
    TKVColorFrm frm;
    ASSERT_TRUE(ui::showAndWait(&frm));
    EXPECT_EQ(frm.BodyColor(), Yellow);
    EXPECT_EQ(frm.StripeColor(), QColor(Qt::black));
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));

    // Tab to the head's button, Space drops the menu down, arrows and Enter pick.
    frm.BodyBtn->setFocus();
    ui::key(&frm, Qt::Key_Tab);
    ui::key(&frm, Qt::Key_Tab);
    ASSERT_EQ(frm.focusWidget(), frm.HeadBtn);
    ui::key(&frm, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.ColorMenu->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.ColorMenu));
    // The head's yellow is not in the palette, so the first swatch is the start.
    QTest::keyClick(frm.ColorMenu->windowHandle(), Qt::Key_Right);
    QTest::keyClick(frm.ColorMenu->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.ColorMenu->isVisible(); }));
    EXPECT_EQ(frm.HeadColor(), TKVColorPalette::StandardColors().at(1));

    // Escape ends the dialog as its Cancel button does.
    ui::key(&frm, Qt::Key_Escape);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), int(mrCancel));
}
