/*
 * Mats are built in memory and checked through their streams, paths, programs, shuffles and
 * cameras. ActivityIndex steers much of this: at -1 commands and objects belong to the mat itself,
 * otherwise to the activity at that index, so tests set it before the calls that depend on it.
 * Activities carry their original place in SumAnswer, which lets a shuffled order be read back.
 * Two mats are compared as a whole by saving both and comparing the bytes.
 */
#include "kvmat.h"
#include "kvutils.h"
#include "startupfolders.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Plays back a fixed list of draws, so shuffles can be checked exactly.
TRandomSource scripted(std::vector<int> draws)
{
    // The position sits behind a shared pointer because a TRandomSource may be copied when passed
    // on; copies then continue the same list instead of starting again. The list wraps round at
    // its end, an empty one gives 0, and v % n keeps a draw below n, so n must not be 0.
    auto state = std::make_shared<std::pair<std::vector<int>, size_t>>(std::move(draws), 0);
    return [state](int n) {
        const int v
            = state->first.empty() ? 0 : state->first[state->second++ % state->first.size()];
        return v % n;
    };
}

std::unique_ptr<TKVMat> matWithActivities(int count)
{
    auto m = std::make_unique<TKVMat>();
    m->Cols = 5;
    m->Rows = 4;
    for (int i = 0; i < count; ++i) {
        auto a = std::make_unique<TActivity>();
        a->SumAnswer = i; // the activity's original place
        m->AddActivity(std::move(a));
    }
    return m;
}

std::vector<int> order(const TKVMat &m)
{
    std::vector<int> out;
    for (const auto &a : m.Activities)
        out.push_back(a->SumAnswer);
    return out;
}

// Equal bytes cover whatever is stored, including fields a test doesn't name. Shuffled and
// Thumbnail are not part of the stream and need checks of their own.
QByteArray streamed(const TKVMat &m, bool keepActivity)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TKVWriter w(&buffer);
    m.SaveToStream(w, keepActivity);
    return buffer.data();
}

// The folders of one test: a program, a shared data and a user folder.
TKVStartupFolders foldersIn(const QString &program, const QString &shared = QString(), const QString &user = QString())
{
    // BesideProgram returns a complete set of folders, so the other two can only be put in after
    // it.
    TKVStartupFolders f = TKVStartupFolders::BesideProgram(program);
    f.SharedDataFolder = WithTrailingSlash(shared);
    f.UserFolder = WithTrailingSlash(user);
    return f;
}

} // namespace

TEST(KVMat, DefaultsOfANewMat)
{
    const TKVMat m;
    EXPECT_EQ(m.ID, -1);
    EXPECT_EQ(m.HomeHeading, 90);
    EXPECT_EQ(m.PerspCamera, TVector4f(0, 20, 100, 1));
    EXPECT_EQ(m.TopCamera, TVector4f(0, 70.15f, 1.76f, 1));
    EXPECT_EQ(m.GridColor, TVector4f(0, 0, 0, 1));
    EXPECT_TRUE(m.ShowGrid);
    EXPECT_FALSE(m.ShowAxes);
    // -1 stands for no current activity, so commands added to a new mat go to its own list.
    EXPECT_EQ(m.ActivityIndex, -1);
    EXPECT_EQ(m.Location, LocationShipped);
    EXPECT_TRUE(m.Thumbnail.isNull());
    const TKVSceneObject o;
    EXPECT_EQ(o.Up, TVector4f(0, 1, 0, 0));
    EXPECT_EQ(o.Direction, TVector4f(0, 0, 1, 0));
}

TEST(KVMat, StreamRoundTripKeepsEveryFieldAndChoosesTheStoredActivity)
{
    auto m = matWithActivities(2);
    m->ID = 2003;
    m->Name = QStringLiteral("Zoë's ☂ mat");
    m->PictureFile = QStringLiteral("mat001.png");
    m->Location = LocationUser;
    m->ViewRect = {1, 2, 803, 604};
    m->HomePos = TVector4f(-3.5f, 0, 0.1f, 1);
    // No activity is current yet, so this command and the object after it land in the mat's own
    // lists. Setting ActivityIndex any earlier would send them to the activity.
    m->AddCommand(CmdLeft);
    m->AddObject(42, 1, TVector4f(1, 2, 3, 4))->Up = TVector4f(0.25f, 0.5f, 0.75f, 0);
    m->ActivityIndex = 1;
    m->AddCommand(CmdPause); // goes to activity 1
    m->GetActivity(1)->AddSquare(TSquare{})->Value = 9;

    const QByteArray kept = streamed(*m, true);
    QBuffer in;
    in.setData(kept);
    in.open(QIODevice::ReadOnly);
    TKVReader r(&in);
    TKVMat back;
    back.LoadFromStream(r, MatVersion4);
    // Reader and writer must agree on the length of every field; one read too short would leave
    // bytes over here.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.ActivityIndex, 1);
    EXPECT_EQ(streamed(back, true), kept);
    EXPECT_EQ(back.Name, m->Name);
    EXPECT_EQ(back.ViewRect, m->ViewRect);
    EXPECT_EQ(back.Commands.size(), 1u);
    EXPECT_EQ(back.GetActivity(1)->Squares[0]->Value, 9);

    // Without KeepActivity the stored index is -1 and nothing else differs.
    const QByteArray plain = streamed(*m, false);
    // The index is written in both cases, only with another value, so the length can't differ.
    ASSERT_EQ(plain.size(), kept.size());
    QBuffer in2;
    in2.setData(plain);
    in2.open(QIODevice::ReadOnly);
    TKVReader r2(&in2);
    TKVMat none;
    none.LoadFromStream(r2, MatVersion4);
    EXPECT_EQ(none.ActivityIndex, -1);
    // Putting back the one value that was left out must give the first stream again, byte for
    // byte.
    none.ActivityIndex = 1;
    EXPECT_EQ(streamed(none, true), kept);
}

TEST(KVMat, StoredActivityIndexOutsideTheListMeansNone)
{
    auto m = matWithActivities(2);
    // Only 0 and 1 exist. Loading has to turn the 5 into -1, or CurrentActivity would look beyond
    // the list.
    m->ActivityIndex = 5;
    const QByteArray bytes = streamed(*m, true);
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TKVReader r(&in);
    TKVMat back;
    back.LoadFromStream(r, MatVersion4);
    EXPECT_EQ(back.ActivityIndex, -1);
    EXPECT_EQ(back.CurrentActivity(), nullptr);
}

TEST(KVMat, PathsFollowTheLocationAndNeverLeaveTheirFolder)
{
    QTemporaryDir program, shared, user;
    const TKVStartupFolders folders = foldersIn(program.path(), shared.path(), user.path());
    const QString p = folders.ExeFolder;
    const QString s = folders.SharedDataFolder;
    const QString u = folders.UserFolder;

    TKVMat m;
    m.PictureFile = QStringLiteral("pic.png");
    m.SoundFile = QStringLiteral("snd.mp3");
    struct Case
    {
        quint8 location;
        QString picture;
        QString sound;
    };
    // Picture and sound choose their folders separately. A user's mat takes its picture from the
    // user folder but its sound from the shared one, and the unknown location 9 takes the picture
    // from the program folder and the sound from the shared one.
    const Case cases[] = {
        {LocationShipped, p + "mats/pic.png", p + "audio/snd.mp3"},
        {LocationShared, s + "mats/pic.png", s + "audio/snd.mp3"},
        {LocationUser, u + "mats/pic.png", s + "audio/snd.mp3"},
        {LocationExtra, p + "mats/pic.png", p + "audio/snd.mp3"},
        {9, p + "mats/pic.png", s + "audio/snd.mp3"},
    };
    for (const Case &c : cases) {
        m.Location = c.location;
        EXPECT_EQ(m.PicturePath(folders), c.picture) << int(c.location);
        EXPECT_EQ(m.SoundPath(folders), c.sound) << int(c.location);
    }
    // Without a file name the path is empty too, not the bare audio folder, so callers can test
    // for a sound with isEmpty.
    m.SoundFile.clear();
    EXPECT_TRUE(m.SoundPath(folders).isEmpty());

    // Names from a file are bare names: folder parts and ".." are dropped.
    m.Location = LocationShipped;
    // Slash and backslash both count as separators, whatever the platform, so only the part after
    // the last one is left: x.png.
    m.PictureFile = QStringLiteral("..\\..\\secret/../x.png");
    EXPECT_EQ(m.PicturePath(folders), p + "mats/x.png");
    m.SoundFile = QStringLiteral("/etc/passwd");
    EXPECT_EQ(m.SoundPath(folders), p + "audio/passwd");

    // An existing file is found whatever the case of the folder and file names.
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Mats")));
    // The files named so far don't exist, and their paths kept the spelling "mats" and the given
    // name. Once a file is there, the path must carry the spelling on disk, or it couldn't be
    // opened where case matters.
    QImage(4, 2, QImage::Format_RGB32).save(program.filePath(QStringLiteral("Mats/Street.PNG")));
    m.PictureFile = QStringLiteral("street.png");
    EXPECT_EQ(m.PicturePath(folders), p + "Mats/Street.PNG");
}

TEST(KVMat, ThumbnailIsScaledToTheHeightThroughTheGivenResampler)
{
    QTemporaryDir program;
    const TKVStartupFolders folders = foldersIn(program.path());
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("mats")));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(program.filePath(QStringLiteral("mats/big.png"))));

    TKVMat m;
    m.PictureFile = QStringLiteral("missing.png");
    int calls = 0;
    QSize given, asked;
    const TImageResampler resample = [&](const QImage &img, int w, int h) {
        ++calls;
        given = img.size();
        asked = QSize(w, h);
        return img.scaled(w, h);
    };
    // A missing picture is no error: the thumbnail stays null and the resampler isn't called.
    m.LoadThumbnail(folders, 96, resample);
    EXPECT_TRUE(m.Thumbnail.isNull());
    EXPECT_EQ(calls, 0);

    m.PictureFile = QStringLiteral("big.png");
    m.LoadThumbnail(folders, 96, resample);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(given, QSize(300, 200));
    // The height is given and the width follows the picture's proportions: 300 x 96 / 200 = 144.
    EXPECT_EQ(asked, QSize(144, 96));
    EXPECT_EQ(m.Thumbnail.size(), QSize(144, 96));

    // 3 x 96 / 64 = 4.5: halves round to even.
    QImage(3, 64, QImage::Format_RGB32).save(program.filePath(QStringLiteral("mats/thin.png")));
    m.PictureFile = QStringLiteral("thin.png");
    m.LoadThumbnail(folders, 96, resample);
    // Rounding halves upwards would ask for a width of 5 here.
    EXPECT_EQ(asked, QSize(4, 96));
}

TEST(KVMat, CurrentProgramFollowsTheCurrentActivity)
{
    auto m = matWithActivities(2);
    m->AddCommand(CmdForward);
    m->AddCommand(CmdRight);
    m->InsertCommand(CmdBack, 1);
    m->InsertCommand(CmdPause, 99); // beyond the end appends
    m->InsertCommand(CmdLeft, -4);  // before the start goes first
    // Forward and right are in the list first. Back goes in at 1, pause at the end and left at the
    // front, which gives left, forward, back, right, pause.
    EXPECT_EQ(m->CommandCount(), 5);
    EXPECT_EQ(m->CommandText(0), QStringLiteral("Turn left"));
    EXPECT_EQ(m->CommandText(2), QStringLiteral("Move back"));
    EXPECT_EQ(m->CommandText(4), QStringLiteral("Pause"));
    EXPECT_TRUE(m->CommandText(5).isEmpty());
    EXPECT_EQ(m->GetCommand(-1), nullptr);
    // Index 7 is outside the five commands and changes nothing; index 0 takes away "Turn left", so
    // four remain.
    m->DeleteCommand(7);
    m->DeleteCommand(0);
    EXPECT_EQ(m->CommandCount(), 4);

    m->ActivityIndex = 1;
    // Both activities are marked done so that ClearCommands can be seen to reset the current one
    // and leave the other, after which DoneCount is 1.
    m->GetActivity(1)->Done = true;
    m->GetActivity(0)->Done = true;
    // The same call that gave 4 now gives 0, because it counts the commands of activity 1 and no
    // longer the mat's.
    EXPECT_EQ(m->CommandCount(), 0);
    m->AddCommand(CmdRight);
    EXPECT_EQ(m->GetActivity(1)->Commands.size(), 1u);
    EXPECT_EQ(m->Commands.size(), 4u);
    m->ClearCommands();
    EXPECT_TRUE(m->GetActivity(1)->Commands.empty());
    EXPECT_FALSE(m->GetActivity(1)->Done);
    EXPECT_TRUE(m->GetActivity(0)->Done);
    EXPECT_EQ(m->Commands.size(), 4u);
    EXPECT_EQ(m->DoneCount(), 1);

    // The command is put straight into activity 0, since AddCommand would reach only activity 1.
    // ClearAllCommands must then empty the mat's list and that of an activity which isn't current,
    // reset the done marks and leave no activity current.
    m->GetActivity(0)->Commands.push_back(std::make_unique<TKVCommand>(CmdPause));
    m->ClearAllCommands();
    EXPECT_EQ(m->ActivityIndex, -1);
    EXPECT_TRUE(m->Commands.empty());
    EXPECT_TRUE(m->GetActivity(0)->Commands.empty());
    EXPECT_EQ(m->DoneCount(), 0);

    // A command number without a text gives an empty string rather than an error.
    const TKVCommand odd(7);
    EXPECT_TRUE(odd.Text().isEmpty());
    EXPECT_EQ(TKVCommand::TextOf(CmdForward), QStringLiteral("Move forward"));
}

TEST(KVMat, ObjectsOfTheCurrentListOnly)
{
    auto m = matWithActivities(1);
    TKVSceneObject *own = m->AddObject(200, 0, TVector4f(1, 0, 1, 1));
    EXPECT_EQ(own->Up, TVector4f(0, 1, 0, 0));
    EXPECT_EQ(own->Direction, TVector4f(0, 0, 1, 0));
    m->ActivityIndex = 0;
    TKVSceneObject *act = m->AddObject(300, 1, TVector4f(2, 0, 2, 1));
    EXPECT_EQ(m->ObjectCount(), 1);        // the mat's own
    EXPECT_EQ(m->CurrentObjectCount(), 1); // the activity's
    EXPECT_EQ(m->GetObject(0), act);
    EXPECT_EQ(m->GetObject(1), nullptr);

    // A record of the mat's own list is left alone while the activity is current.
    EXPECT_FALSE(m->UpdateObjectFromScene(own, TVector4f(9, 9, 9, 9), {}, {}));
    EXPECT_EQ(own->Position, TVector4f(1, 0, 1, 1));
    EXPECT_FALSE(m->RemoveObject(own));
    EXPECT_EQ(m->Objects.size(), 1u);

    EXPECT_TRUE(m->UpdateObjectFromScene(act, TVector4f(5, 0, 5, 1), TVector4f(0, 0, 1, 0),
                                         TVector4f(1, 0, 0, 0)));
    EXPECT_EQ(act->Position, TVector4f(5, 0, 5, 1));
    EXPECT_EQ(act->Up, TVector4f(0, 0, 1, 0));
    EXPECT_EQ(act->Direction, TVector4f(1, 0, 0, 0));
    // Removal works by pointer and only within the current list. The null pointer below is simply
    // not found and gives false.
    EXPECT_TRUE(m->RemoveObject(act));
    EXPECT_EQ(m->CurrentObjectCount(), 0);
    EXPECT_FALSE(m->RemoveObject(nullptr));

    // ClearObjects empties the current list only. The mat's own object is still there, so the
    // index must go back to -1 before it can be cleared.
    m->ActivityIndex = -1;
    m->ClearObjects();
    EXPECT_EQ(m->ObjectCount(), 0);
}

TEST(KVMat, ActivitiesAreAddedToTheGridAndDeletedSafely)
{
    TKVMat m;
    // AddActivity hands the mat's grid size and location on to the new activity, so these must be
    // set before the first activity is added.
    m.Cols = 6;
    m.Rows = 3;
    m.Location = LocationShared;
    TActivity *a = m.AddActivity(std::make_unique<TActivity>());
    EXPECT_EQ(a->Cols, 6);
    EXPECT_EQ(a->Rows, 3);
    EXPECT_EQ(a->SoundLocation, LocationShared);
    // A sound needs both a current activity and a file name in it: the first check lacks the
    // activity, the second the name.
    EXPECT_FALSE(m.CurrentActivityHasSound());
    m.ActivityIndex = 0;
    EXPECT_EQ(m.CurrentActivity(), a);
    EXPECT_FALSE(m.CurrentActivityHasSound());
    a->SoundFile = QStringLiteral("a.wav");
    EXPECT_TRUE(m.CurrentActivityHasSound());
    EXPECT_EQ(m.GetActivity(1), nullptr);

    m.AddActivity(std::make_unique<TActivity>());
    m.AddActivity(std::make_unique<TActivity>());
    m.ActivityIndex = 2;
    m.DeleteActivity(5); // out of range: nothing
    EXPECT_EQ(m.ActivityCount(), 3);
    m.DeleteActivity(2); // the current, last one: the one before becomes current
    EXPECT_EQ(m.ActivityIndex, 1);
    // The current index was 1 and one activity is left, so the index moves down to 0, the last
    // valid place.
    m.DeleteActivity(0);
    EXPECT_EQ(m.ActivityIndex, 0); // now beyond the last one again
    // With the list empty the index falls from 0 to -1, the value for no current activity.
    m.DeleteActivity(0);
    EXPECT_EQ(m.ActivityCount(), 0);
    EXPECT_EQ(m.ActivityIndex, -1);
    EXPECT_EQ(m.CurrentActivity(), nullptr);
}

TEST(KVMat, ShufflesHappenOnceAndKeepOtherActivitiesInPlace)
{
    // All of them: exchanges i <-> draw, exactly as drawn.
    auto m = matWithActivities(4);
    m->ShuffleActivities(scripted({3, 1, 0, 2}));
    // i=0 swaps with 3: 3 1 2 0; i=1 stays; i=2 swaps with 0: 2 1 3 0; i=3 swaps with 2: 2 1 0 3
    EXPECT_EQ(order(*m), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_TRUE(m->Shuffled);
    // Other draws would give another order. Shuffled is already set, so the call does nothing and
    // pupils' work stays with the places they have seen.
    m->ShuffleActivities(scripted({1, 2, 3, 0}));
    EXPECT_EQ(order(*m), (std::vector<int>{2, 1, 0, 3}));

    // The plan of mat 14: 8-20 then 21 to the last, shown twice.
    auto plan = matWithActivities(25);
    auto runPlan = [&](const TRandomSource &rnd) {
        // The first range passes false so that Shuffled stays unset; with true here the second
        // range would be skipped. The last range passes true and closes the plan.
        plan->ShuffleActivityRange(8, 20, false, rnd);
        plan->ShuffleActivityRange(21, plan->ActivityCount() - 1, true, rnd);
    };
    // Real random draws give no fixed order, so what follows checks only which places the
    // activities may end up in.
    runPlan(ClockRandomSource());
    const std::vector<int> first = order(*plan);
    EXPECT_TRUE(plan->Shuffled);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(first[i], i);
    // The end is exclusive, so this takes places 8 to 20, 13 in all. Sorted, they must be exactly
    // 8 to 20 again: none lost, doubled or exchanged with another range.
    std::vector<int> middle(first.begin() + 8, first.begin() + 21);
    std::sort(middle.begin(), middle.end());
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(middle[i], 8 + i);
    for (int i = 21; i < 25; ++i)
        EXPECT_GE(first[i], 21);
    // Showing the mat a second time runs the same plan, and Shuffled makes both calls leave the
    // order alone.
    runPlan(ClockRandomSource());
    EXPECT_EQ(order(*plan), first);
}

TEST(KVMat, ShuffleRangesBeyondTheLastActivityAreCut)
{
    auto m = matWithActivities(5);
    // 3..20 becomes 3..4; draws of the full width would have left the list.
    m->ShuffleActivityRange(3, 20, false, scripted({1, 1}));
    EXPECT_EQ(order(*m), (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_FALSE(m->Shuffled);
    // The whole range lies behind the last activity, so nothing moves, but the true still sets
    // Shuffled.
    m->ShuffleActivityRange(10, 19, true, scripted({5}));
    EXPECT_EQ(order(*m), (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_TRUE(m->Shuffled);

    auto none = matWithActivities(0);
    // A draw among zero activities would make the scripted source compute v % 0, so an empty mat
    // must finish without drawing. It still counts as shuffled afterwards.
    none->ShuffleActivities(scripted({}));
    none->ShuffleActivityRange(0, 9, true, scripted({}));
    EXPECT_TRUE(none->Shuffled);
}

TEST(KVMat, StoredViewsFitAnotherViewer)
{
    TKVMat m;
    m.Cols = 4;
    m.Rows = 5;
    m.PerspCamera = TVector4f(0.3f, 20.1f, 99.7f, 1.0f);
    m.TopCamera = TVector4f(0.0f, 70.15f, 1.76f, 1.0f);
    const TViewRect viewer{0, 0, 800, 600};
    EXPECT_EQ(m.FitPerspCamera(viewer), m.PerspCamera); // no stored rectangle
    EXPECT_EQ(m.FitTopCamera(viewer), m.TopCamera);
    m.ViewRect = {0, 0, 800, 600};
    EXPECT_EQ(m.FitPerspCamera(viewer), m.PerspCamera); // same viewer
    EXPECT_EQ(m.FitTopCamera(viewer), m.TopCamera);
    // An empty viewer has no proportions to fit to, so the stored camera comes back unchanged.
    EXPECT_EQ(m.FitPerspCamera(TViewRect{}), m.PerspCamera);

    struct Case
    {
        int cols, rows;
        TViewRect stored, viewer;
        double persp, top;
    };
    const double e = std::exp(1.0);
    // The persp factor is the stored width over the viewer's, times e to a multiple of d, the
    // stored aspect ratio less the viewer's. In the first case 800 / 400 = 2 and the exponent is
    // -0.75 x 2/3 = -0.5, so the factor is about 1.213. For the narrower viewer that multiple
    // depends on the grid: 0.75, 0.5 or 0.3.
    const Case cases[] = {
        // d = 4/3 - 2/3 = 2/3
        {1, 10, {0, 0, 800, 600}, {0, 0, 400, 600}, 2.0 * std::pow(e, -0.75 * 2 / 3), 2.0},
        {4, 5, {0, 0, 800, 600}, {0, 0, 400, 600}, 2.0 * std::pow(e, -0.5 * 2 / 3), 2.0},
        {6, 10, {0, 0, 800, 600}, {0, 0, 400, 600}, 2.0 * std::pow(e, -0.3 * 2 / 3), 2.0},
        // wider viewer: the top view scales by height; d = 4/3 - 2 = -2/3
        {3, 3, {0, 0, 800, 600}, {0, 0, 1000, 500}, 0.8 * std::pow(e, 0.1 * 2 / 3), 1.2},
        {8, 3, {0, 0, 800, 600}, {0, 0, 1000, 500}, 0.8 * std::pow(e, 0.1 * 2 / 3), 0.8},
        {8,
         6,
         {0, 0, 800, 600},
         {0, 0, 1000, 500},
         0.8 * std::pow(e, 0.1 * 2 / 3),
         0.8 * std::pow(e, 0.4 * 2 / 3)},
    };
    for (const Case &c : cases) {
        m.Cols = c.cols;
        m.Rows = c.rows;
        // The cameras are set once, before the loop. Fitting returns a new vector and leaves the
        // stored one alone; otherwise the factors would pile up from case to case.
        m.ViewRect = c.stored;
        const TVector4f p = m.FitPerspCamera(c.viewer);
        // In the wider viewer the grid decides the top factor: 3 x 3 uses the heights, 600 / 500 =
        // 1.2, 8 x 3 the widths, 800 / 1000 = 0.8, and 8 x 6 the widths with an exponential on
        // top.
        const TVector4f t = m.FitTopCamera(c.viewer);
        // All four components are scaled, the last one included. The tolerance allows for the
        // cameras being stored as floats.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(p[i], m.PerspCamera[i] * c.persp, 1e-4) << c.cols << "x" << c.rows;
            EXPECT_NEAR(t[i], m.TopCamera[i] * c.top, 1e-4) << c.cols << "x" << c.rows;
        }
    }
}

TEST(KVMat, NextMatIDTakesTheFirstFreeIDOfTheRange)
{
    TMatSet mats;
    // The IDs are out of order and come from several ranges, so the search can't rely on the list
    // being sorted.
    for (qint32 id : {2000, 2002, 0, 1, 3000}) {
        mats.push_back(std::make_unique<TKVMat>());
        mats.back()->ID = id;
    }
    // 2001 fills the gap between 2000 and 2002. A range without any mat starts at its base, as
    // 1000 does below.
    EXPECT_EQ(NextMatID(mats, UserMatIDBase), 2001);
    EXPECT_EQ(NextMatID(mats, 0), 2);
    EXPECT_EQ(NextMatID(mats, SharedMatIDBase), 1000);
    EXPECT_EQ(NextMatID(mats, ExtraMatIDBase), 3001);
    // This is the mat that had 2002. Its new number closes the gap and frees 2002, which is
    // therefore the next answer.
    mats[1]->ID = 2001;
    EXPECT_EQ(NextMatID(mats, UserMatIDBase), 2002);
    EXPECT_EQ(NextMatID({}, UserMatIDBase), 2000);
    EXPECT_EQ(FindMatByID(mats, 3000), mats[4].get());
    EXPECT_EQ(FindMatByID(mats, 4), nullptr);
}

TEST(KVMat, AssignMakesAnIndependentDeepCopy)
{
    auto source = matWithActivities(2);
    source->ID = 12;
    source->Name = QStringLiteral("Coins");
    source->ViewRect = {0, 0, 640, 480};
    source->AddCommand(CmdRight);
    source->AddObject(5, 0, TVector4f(1, 1, 1, 1));
    source->GetActivity(0)->AddSquare(TSquare{})->Reserved[3] = 7;
    source->ActivityIndex = 1;
    source->Shuffled = true;
    source->Thumbnail = QImage(10, 5, QImage::Format_RGB32);

    TKVMat copy;
    copy.Assign(*source);
    // Saving with the activity kept brings ActivityIndex into the comparison as well.
    EXPECT_EQ(streamed(copy, true), streamed(*source, true));
    EXPECT_EQ(copy.ViewRect, source->ViewRect);
    EXPECT_FALSE(copy.Shuffled);
    EXPECT_TRUE(copy.Thumbnail.isNull()); // only replaces a thumbnail already held
    EXPECT_NE(copy.Commands[0].get(), source->Commands[0].get());
    EXPECT_NE(copy.GetActivity(0), source->GetActivity(0));

    // The source is changed after the copy. Had Assign shared squares or objects, the copy would
    // now show 1 and 99 instead of 7 and 5.
    source->GetActivity(0)->Squares[0]->Reserved[3] = 1;
    source->Objects[0]->LibID = 99;
    EXPECT_EQ(copy.GetActivity(0)->Squares[0]->Reserved[3], 7);
    EXPECT_EQ(copy.Objects[0]->LibID, 5);

    // A mat that already holds a thumbnail takes over the source's, so the 1 x 1 image becomes 10
    // x 5.
    TKVMat listed;
    listed.Thumbnail = QImage(1, 1, QImage::Format_RGB32);
    listed.Assign(*source);
    EXPECT_EQ(listed.Thumbnail.size(), QSize(10, 5));
}

// The smallest records must not be refused by the count checks that use these sizes.
TEST(KVMat, MinimalRecordSizesMatchWhatIsWritten)
{
    // An untouched mat has empty names and lists, which makes its record the shortest that can be
    // written.
    const TKVMat mat;
    EXPECT_EQ(streamed(mat, false).size(), TKVMat::MinStreamSize(MatVersion4));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TKVWriter w(&buffer);
    // The records go into one buffer one after another, so the later sizes are found by
    // subtracting what was there before.
    TActivity().SaveToStream(w);
    EXPECT_EQ(buffer.data().size(), TActivity::MinStreamSize(MatVersion4));
    EXPECT_EQ(TActivity::MinStreamSize(MatVersion2), TActivity::MinStreamSize(MatVersion4) - 1);
    TSquare().SaveToStream(w);
    EXPECT_EQ(buffer.data().size() - TActivity::MinStreamSize(MatVersion4),
              TSquare::StreamSize(MatVersion4));
    // Squares of version 3 are four bytes shorter than the 46 of version 4 used in the sum at the
    // end. A reader must pass the version of the file, or its count check would use the wrong
    // size.
    EXPECT_EQ(TSquare::StreamSize(MatVersion3), 42);
    TKVSceneObject().SaveToStream(w);
    EXPECT_EQ(TKVSceneObject::StreamSize, 56);
    EXPECT_EQ(buffer.data().size(), TActivity::MinStreamSize(MatVersion4) + 46 + 56);
}
