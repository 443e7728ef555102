// The robot's path on the 3D board: left by a run on the race track, shown
// or hidden from the Options menu, cleared by a return to the start and by a
// change of the program.
#include "glview.h"
#include "kivoscene.h"
#include "pathpicture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "common/uievents.h"
#include "kivofrmfixture.h"
#include "windowinput.h"

#include <gtest/gtest.h>

namespace {

class KivoPathTest : public KivoFrmFixture
{
protected:
    TSceneNode *pathDC() { return frm->scene().pathDC(); }
    bool pathDrawn() { return pathDC()->findChild(QStringLiteral("PathLine")) != nullptr; }

    // The pixels of the drawn view in the path's colour.
    int pathPixels()
    {
        const QImage shot = frm->view()->renderToImage();
        int n = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() > 90)
                    ++n;
            }
        return n;
    }
};

} // namespace

TEST_F(KivoPathTest, ARunOnTheRaceTrackLeavesItsPathUntilTheRobotGoesBackToStart)
{
    ASSERT_EQ(frm->session().currentMat()->ID, 8) << "the race track is the first mat shown";
    const int before = pathPixels();
    keypad(Qt::Key_8);
    keypad(Qt::Key_8);
    keypad(Qt::Key_8);
    keypad(Qt::Key_4);
    keypad(Qt::Key_8);
    EXPECT_FALSE(pathDrawn()) << "adding commands draws no path";

    ui::click(buttonFor("actRun"));
    runToEnd();
    ASSERT_TRUE(pathDrawn());
    EXPECT_TRUE(pathDC()->visible());
    EXPECT_GT(pathPixels(), before + 200) << "the path shows on the board";
    screenshot("robot-path-race-track");

    // Options: hidden, then shown again.
    chooseFromMenu(QStringLiteral("&Options"), QStringLiteral("Show the robot's path"));
    EXPECT_FALSE(act("actShowPath")->isChecked());
    EXPECT_FALSE(pathDC()->visible());
    EXPECT_LT(pathPixels(), before + 50);
    chooseFromMenu(QStringLiteral("&Options"), QStringLiteral("Show the robot's path"));
    EXPECT_TRUE(pathDC()->visible());

    ui::click(buttonFor("actReturnToStart"));
    EXPECT_FALSE(pathDrawn()) << "back at the start, the path goes";

    // A new run draws it again; a changed program clears it.
    ui::click(buttonFor("actRun"));
    runToEnd();
    ASSERT_TRUE(pathDrawn());
    keypad(Qt::Key_8);
    EXPECT_FALSE(pathDrawn());
}
