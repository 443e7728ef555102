/*
 * Checks TActivity on its own, without any window: its defaults, saving and loading, sound paths,
 * the home square and the look-ups of target squares. Squares are numbered row by row from the
 * bottom left, so index = Row * Cols + Col, and several targets may share one square. The
 * streamed() helper turns an activity into bytes, which lets the round trip compare everything
 * SaveToStream writes at once.
 */
#include "activity.h"
#include "startupfolders.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

TSquare square(int col, int row, quint8 task, quint8 marker = MarkerNone, qint32 value = 0)
{
    TSquare s;
    s.Col = col;
    s.Row = row;
    s.Task = task;
    s.Marker = marker;
    s.Value = value;
    return s;
}

QByteArray streamed(const TActivity &a)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TKVWriter w(&buffer);
    a.SaveToStream(w);
    return buffer.data();
}

} // namespace

TEST(Activity, DefaultsAndRoundTripWithARepeatedSquare)
{
    TActivity a;
    EXPECT_EQ(a.Kind, KindAnyOrder);
    EXPECT_EQ(a.HomeHeading, 90);
    EXPECT_EQ(a.SoundLocation, LocationShipped);
    EXPECT_FALSE(a.IsHTML);

    a.Cols = 5;
    a.Rows = 5;
    a.Kind = KindSpelling;
    a.SetInstructions(QStringLiteral("Spell <i>dad</i>"));
    a.SoundFile = QStringLiteral("dad.mp3");
    a.SoundLocation = LocationShared;
    a.SumAnswer = -4;
    a.Done = true;
    a.ShowAxes = true;
    a.HomePos = TVector4f(0.1f, 0.2f, 0.3f, 0.4f);
    a.AddSquare(square(3, 0, TaskPause));
    a.AddSquare(square(0, 0, TaskPause, MarkerCircle, 6));
    a.AddSquare(square(3, 0, TaskPause)); // the same letter twice
    // Bytes that all differ, with 255 at the end, show up a shifted, shortened or sign-changed
    // copy.
    a.GetSquare(1)->Reserved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 255};
    a.AddObject(17, 0, TVector4f(7, 0, 0, 1));
    a.Commands.push_back(std::make_unique<TKVCommand>(CmdPause));

    const QByteArray bytes = streamed(a);
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TKVReader r(&in);
    TActivity back;
    back.LoadFromStream(r, MatVersion4);
    // Loading must use up exactly what saving wrote; a field read by one side only would leave
    // bytes over or shift the rest.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(streamed(back), bytes);
    ASSERT_EQ(back.SquareCount(), 3);
    EXPECT_EQ(back.GetSquare(2)->Col, 3);
    EXPECT_EQ(back.GetSquare(1)->Reserved[15], 255);
    EXPECT_EQ(back.GetSquare(1)->Value, 6);
    EXPECT_EQ(back.Instructions, a.Instructions);
    EXPECT_TRUE(back.IsHTML);
    EXPECT_EQ(back.SoundLocation, LocationShared);

    TActivity copy;
    copy.Assign(a);
    EXPECT_EQ(streamed(copy), bytes);
    // The copy owns its squares: changing the source afterwards must not reach it.
    a.GetSquare(0)->Col = 4;
    EXPECT_EQ(copy.GetSquare(0)->Col, 3);
}

TEST(Activity, InstructionsAreHTMLWhenTheyHoldATag)
{
    TActivity a;
    a.SetInstructions(QStringLiteral("Go to the <b>red</b> house"));
    EXPECT_TRUE(a.IsHTML);
    a.SetInstructions(QStringLiteral("Go to the red house."));
    EXPECT_FALSE(a.IsHTML);
    EXPECT_EQ(a.Instructions, QStringLiteral("Go to the red house."));
}

TEST(Activity, SoundFolderFollowsTheSoundLocation)
{
    TKVStartupFolders folders;
    folders.ExeFolder = QStringLiteral("/nonexistent/kivo-prog/");
    folders.SharedDataFolder = QStringLiteral("/nonexistent/kivo-shared/");
    TActivity a;
    // Without a sound file there is no path, not even the bare folder.
    EXPECT_TRUE(a.SoundPath(folders).isEmpty());
    // Only the last part of the name is kept, with backslashes taken as separators, so the folder
    // parts cannot lead out of the audio folder.
    a.SoundFile = QStringLiteral("sub\\..\\tree.wav");
    const std::pair<quint8, const char *> cases[] = {
        {LocationShipped, "/nonexistent/kivo-prog/audio/tree.wav"},
        {LocationShared, "/nonexistent/kivo-shared/audio/tree.wav"},
        {LocationUser, "/nonexistent/kivo-shared/audio/tree.wav"},
        {LocationExtra, "/nonexistent/kivo-prog/audio/tree.wav"},
    };
    // A user's sounds lie in the shared data folder, and the extra location falls back to the
    // program folder.
    for (const auto &[location, path] : cases) {
        a.SoundLocation = location;
        EXPECT_EQ(a.SoundPath(folders), QString::fromLatin1(path)) << int(location);
    }
}

TEST(Activity, HomeSquareAndItsInverse)
{
    TActivity a;
    a.Cols = 5;
    a.Rows = 5;
    a.HomePos = TVector4f(1, 2, 3, 4);
    a.HomeHeading = 270;
    // 12 % 5 = 2 and 12 / 5 = 2: the middle square of a 5 x 5 grid, whose centre is the origin.
    a.SetHomeSquare(12);
    EXPECT_EQ(a.HomePos, TVector4f(0, 2, 0, 4)); // Y and W kept
    EXPECT_EQ(a.HomeHeading, 270);

    a.Cols = 4;
    a.Rows = 4;
    a.SetHomeSquare(0);
    // Column 0 of 4: (0 - 1.5) * 7 = -10.5. Row 0 is the bottom row and Z grows downwards, hence
    // the plus sign below.
    EXPECT_EQ(a.HomePos.X, -10.5f);
    EXPECT_EQ(a.HomePos.Z, 10.5f);
    EXPECT_EQ(a.HomeSquare(), (TSquarePos{0, 0}));

    // Every square of odd, even and mixed grids comes back as itself.
    for (const auto &[cols, rows] : {std::pair{1, 10}, {10, 1}, {3, 4}, {8, 6}, {7, 7}, {10, 10}}) {
        a.Cols = cols;
        a.Rows = rows;
        for (int i = 0; i < cols * rows; ++i) {
            a.SetHomeSquare(i);
            EXPECT_EQ(a.HomeSquare(), (TSquarePos{i % cols, i / cols}))
                << cols << "x" << rows << " square " << i;
        }
    }
    a.Cols = 0;
    a.SetHomeSquare(3); // no grid: nothing to do, and no division by zero
}

TEST(Activity, LookUpsOfTargetSquares)
{
    TActivity a;
    a.Cols = 5;
    a.Rows = 4;
    a.AddSquare(square(0, 0, TaskVisit));                  // A1, index 0
    a.AddSquare(square(1, 0, TaskAvoid, MarkerCross, 3));  // B1, index 1
    a.AddSquare(square(2, 0, TaskPause));                  // C1, index 2
    a.AddSquare(square(4, 3, TaskVisit, MarkerTick, 8));   // E4, index 19
    a.AddSquare(square(4, 3, TaskPause, MarkerCircle, 1)); // a later square at E4
    a.AddSquare(square(9, 40, TaskVisit));                 // index 209
    a.AddSquare(square(9, 60, TaskVisit));                 // index 309: beyond the set
    a.GetSquare(3)->MarkerColor = TVector4f(1.0f, 0.5f, 0.0f, 1.0f);

    const std::bitset<256> set = a.TargetSet();
    EXPECT_TRUE(set.test(0));
    EXPECT_FALSE(set.test(1));
    EXPECT_TRUE(set.test(2));
    EXPECT_TRUE(set.test(19));
    EXPECT_TRUE(set.test(209));
    // Indexes 0, 2, 19 and 209. B1 is to be avoided, the two targets at E4 share one bit, and 309
    // does not fit into 256 bits.
    EXPECT_EQ(set.count(), 4u);
    // Counts targets, not squares: all seven but the avoided one, so both at E4 and the one beyond
    // the set are in.
    EXPECT_EQ(a.RequiredCount(), 6);

    EXPECT_EQ(a.TaskAt(1), TaskAvoid);
    EXPECT_EQ(a.TaskAt(19), TaskVisit); // the first square there
    EXPECT_EQ(a.TaskAt(7), TaskNone);

    // Row 0 counted from the top is the top row (3).
    const std::optional<TSquareMark> top = a.MarkAt(4, 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Task, TaskVisit);
    EXPECT_EQ(top->Marker, MarkerTick);
    EXPECT_EQ(top->Value, 8);
    EXPECT_EQ(top->Color, 0x0080FFu); // red lowest; 0.5 * 255 = 127.5 rounds to even 128
    // Row 3 from the top is row 0 from the bottom, which has no target in column 4. FindSquare
    // below counts from the bottom instead.
    EXPECT_FALSE(a.MarkAt(4, 3));
    const std::optional<TSquareMark> b1 = a.FindSquare(1, 0);
    ASSERT_TRUE(b1);
    EXPECT_EQ(b1->Task, TaskAvoid);
    EXPECT_EQ(b1->Marker, MarkerCross);
    EXPECT_FALSE(a.FindSquare(3, 3));

    // Seven squares were added, so 7 is the first index past the end.
    EXPECT_EQ(a.GetSquare(7), nullptr);
    EXPECT_EQ(a.GetSquare(-1), nullptr);
    EXPECT_EQ(a.GetObject(0), nullptr);
    EXPECT_EQ(a.GetCommand(0), nullptr);
}
