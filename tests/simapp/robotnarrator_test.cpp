/*
 * Checks the sentences a view offers to a screen reader as the robot moves, turns, ends a run or
 * bumps into something. The fixture makes a 4 by 4 mat current in a session and hands poses
 * straight to the narrator, without showing a window. The narrator's words are read back through
 * the view they belong to, and their change signals are counted, so a needless or missing
 * announcement fails as well as a wrong sentence.
 */
#include "robotnarrator.h"

#include "kivosession.h"
#include "kvmat.h"
#include "viewaccessible.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class RobotNarratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto mat = std::make_unique<TKVMat>();
        mat->ID = 1;
        mat->Cols = 4;
        mat->Rows = 4;
        mat->Name = QStringLiteral("Race track");
        TMatSet mats;
        mats.push_back(std::move(mat));
        session.appendMats(std::move(mats), true);
        ASSERT_TRUE(session.setCurrentMat(1));
        // Each change of the words is one announcement to a screen reader.
        QObject::connect(TViewWords::of(&view), &TViewWords::changed, [this]() { ++changes; });
    }

    // Centre of a square on the fixture's 4 by 4 mat, whose middle is the origin; the 1.5 fits
    // that size only. Column 1, row 0 gives X = -0.5 and Z = 1.5 squares, spoken as B1, so a
    // higher row has a smaller Z.
    static TRobotPose at(int col, int row, float angle)
    {
        TRobotPose pose;
        pose.Position.X = (col - 1.5f) * SquareSize;
        pose.Position.Z = (1.5f - row) * SquareSize;
        pose.Angle = angle;
        return pose;
    }
    int nameEvents() const { return changes; }
    QString viewName() const { return TViewWords::find(&view) ? TViewWords::find(&view)->name() : QString(); }

    int changes = 0;
    TKivoSession session;
    QWidget view;
    // Declared after the view and the session because it is built from both, and so is also
    // destroyed before them.
    TRobotNarrator narrator{&view, session};
};

} // namespace

TEST_F(RobotNarratorTest, SpeaksOnlyWhenTheSquareOrTheWayChanges)
{
    narrator.follow(at(1, 0, 0.0f));
    EXPECT_EQ(viewName(), QStringLiteral("Kivo is on square B1 on Race track, facing right"));
    EXPECT_EQ(TViewWords::of(&view)->description(), QStringLiteral("Ahead is square C1."));
    EXPECT_EQ(nameEvents(), 1);
    // Frames on the way to the next square say nothing new.
    TRobotPose halfway = at(1, 0, 0.0f);
    // From X = -0.5 to -0.2 squares: still short of the edge of B1 at 0.
    halfway.Position.X += 0.3f * SquareSize;
    narrator.follow(halfway);
    EXPECT_EQ(nameEvents(), 1);
    narrator.follow(at(2, 0, 0.0f));
    EXPECT_EQ(viewName(), QStringLiteral("Kivo is on square C1 on Race track, facing right"));
    EXPECT_EQ(nameEvents(), 2);
    // Half-way through a turn nothing is said; facing the new way is.
    narrator.follow(at(2, 0, 45.0f));
    EXPECT_EQ(nameEvents(), 2);
    narrator.follow(at(2, 0, 90.0f));
    EXPECT_EQ(viewName(), QStringLiteral("Kivo is on square C1 on Race track, facing up"));
    EXPECT_EQ(nameEvents(), 3);
}

TEST_F(RobotNarratorTest, TheResultOfARunComesFirstUntilTheRobotMovesOn)
{
    narrator.follow(at(1, 0, 0.0f));
    const struct
    {
        TCheckOutcome outcome;
        const char *words;
    } cases[] = {{TCheckOutcome::Passed, "Well done! "}, {TCheckOutcome::Failed, "Try again. "}};
    for (const auto &c : cases) {
        // Counted from here because earlier steps have already announced something.
        const int before = nameEvents();
        narrator.runChecked(c.outcome);
        EXPECT_EQ(viewName(), QString::fromUtf8(c.words) + QStringLiteral("Kivo is on square B1 on Race track, facing right"));
        EXPECT_EQ(nameEvents(), before + 1);
    }
    narrator.bumped(QString());
    EXPECT_EQ(viewName(), QStringLiteral("Kivo bumped into something. Kivo is on square B1 on Race track, facing right"));
    narrator.bumped(QStringLiteral("Stone wall"));
    EXPECT_EQ(viewName(), QStringLiteral("Kivo bumped into something: Stone wall. Kivo is on square B1 on Race track, facing right"));
    // A skipped check (no activity) says nothing.
    const int before = nameEvents();
    narrator.runChecked(TCheckOutcome::Skipped);
    EXPECT_EQ(nameEvents(), before);
    // B2 is a new square, so the sentence about the bump is dropped.
    narrator.follow(at(1, 1, 0.0f));
    EXPECT_EQ(viewName(), QStringLiteral("Kivo is on square B2 on Race track, facing right"));
}
