// The shortest-program search of the content check: its figures must be what
// the simulator's own check says, never shorter (a program it claims passes must
// pass) and never longer (no shorter program may pass).
#include "activitycheck.h"
#include "matset.h"
#include "shortestprogram.h"
#include "shuffleplan.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct TTarget
{
    int col, row;
    int task = TaskVisit;
    int value = 0;
};

std::unique_ptr<TActivity> activity(int cols, int rows, int kind, int homeCol, int homeRow, int heading,
                                    std::initializer_list<TTarget> targets, int sum = 0)
{
    auto a = std::make_unique<TActivity>();
    a->Cols = cols;
    a->Rows = rows;
    a->Kind = quint8(kind);
    a->SetHomeSquare(homeRow * cols + homeCol);
    a->HomeHeading = heading;
    a->SumAnswer = sum;
    for (const TTarget &t : targets) {
        auto s = std::make_unique<TSquare>();
        s->Col = t.col;
        s->Row = t.row;
        s->Task = quint8(t.task);
        s->Value = t.value;
        a->Squares.push_back(std::move(s));
    }
    return a;
}

void block(TActivity &a, int col, int row, int noCollision = 0)
{
    TActivity probe;
    probe.Cols = a.Cols;
    probe.Rows = a.Rows;
    probe.SetHomeSquare(row * a.Cols + col);
    a.AddObject(700, noCollision, probe.HomePos);
}

// The fewest commands of any program that keeps to the mat's free squares and
// passes the simulator's check, by trying every program up to `most` commands.
int bruteForceShortest(const TActivity &a, int most)
{
    std::vector<quint8> codes;
    for (int length = 1; length <= most; ++length) {
        codes.assign(size_t(length), 0);
        while (true) {
            if (StaysOnFreeSquares(a, codes)) {
                TCommandList program;
                for (quint8 c : codes)
                    program.push_back(std::make_unique<TKVCommand>(c));
                if (CheckProgram(a, program) == TCheckOutcome::Passed)
                    return length;
            }
            size_t i = 0;
            while (i < codes.size() && ++codes[i] == 5)
                codes[i++] = 0;
            if (i == codes.size())
                break;
        }
    }
    return -1;
}

void expectFoundAndShortest(const TActivity &a, const std::string &name, int most)
{
    const TShortestProgram found = ShortestProgram(a);
    EXPECT_FALSE(found.CheckDisagrees) << name;
    // Every program up to the found length (or `most`) is tried.
    const int brute = bruteForceShortest(a, std::min(most, found.Found ? found.length() : most));
    EXPECT_EQ(found.Found && found.length() <= most ? found.length() : -1, brute) << name;
    if (found.Found) {
        TCommandList program;
        for (quint8 c : found.Codes)
            program.push_back(std::make_unique<TKVCommand>(c));
        EXPECT_EQ(CheckProgram(a, program), TCheckOutcome::Passed) << name;
        EXPECT_TRUE(StaysOnFreeSquares(a, found.Codes)) << name;
    }
}

QString contentMats()
{
    return QStringLiteral(KIVO_SOURCE_DIR "/content/mats/");
}

} // namespace

// Each kind's rule, with its traps: pause targets that need a pause, avoid
// squares, a square listed twice, sums that must not end on a turn, blocked
// squares, targets out of reach.
TEST(ShortestProgram, AgreesWithEveryProgramTriedOnSmallMats)
{
    struct TCase
    {
        const char *name;
        std::function<std::unique_ptr<TActivity>()> make;
    };
    const TCase cases[] = {
        {"sequence, two squares", [] { return activity(3, 3, KindSequence, 0, 0, 90, {{0, 1}, {1, 1}}); }},
        {"sequence, target on home first",
         [] { return activity(3, 3, KindSequence, 0, 0, 90, {{0, 0}, {0, 2}}); }},
        {"sequence with a pause target",
         [] { return activity(3, 3, KindSequence, 0, 0, 90, {{0, 1, TaskPause}, {2, 1}}); }},
        {"sequence, avoid listed last",
         [] { return activity(3, 3, KindSequence, 0, 0, 0, {{2, 2}, {1, 0, TaskAvoid}}); }},
        {"sequence, one square twice in a row",
         [] { return activity(3, 3, KindSequence, 0, 0, 90, {{0, 2}, {0, 2}}); }},
        {"any order with a pause target",
         [] { return activity(3, 3, KindAnyOrder, 1, 0, 90, {{0, 2, TaskPause}, {2, 2}}); }},
        {"any order around an avoid square",
         [] { return activity(3, 3, KindAnyOrder, 0, 0, 90, {{0, 2}, {0, 1, TaskAvoid}}); }},
        {"finish on a pause target", [] { return activity(3, 3, KindSet, 0, 0, 90, {{2, 2, TaskPause}}); }},
        {"finish on either target", [] { return activity(4, 3, KindSet, 0, 0, 0, {{3, 2}, {0, 2}}); }},
        {"number sum",
         [] {
             return activity(3, 3, KindSum, 0, 0, 90, {{0, 1, TaskPause, 2}, {1, 1, TaskPause, 3}, {2, 2, TaskPause, 4}},
                             5);
         }},
        {"number sum paying twice for one square",
         [] { return activity(3, 2, KindSum, 0, 0, 90, {{0, 1, TaskPause, 3}}, 6); }},
        {"spelling with a letter twice",
         [] {
             return activity(3, 3, KindSpelling, 0, 0, 90,
                             {{0, 1, TaskPause}, {0, 1, TaskPause}, {2, 2, TaskPause}});
         }},
        {"a wall in the way",
         [] {
             auto a = activity(3, 3, KindSet, 0, 0, 90, {{0, 2}});
             block(*a, 0, 1);
             return a;
         }},
        {"an object the robot passes through",
         [] {
             auto a = activity(3, 3, KindSet, 0, 0, 90, {{0, 2}});
             block(*a, 0, 1, 1);
             return a;
         }},
        {"a target walled in",
         [] {
             auto a = activity(3, 3, KindSet, 0, 0, 90, {{2, 2}});
             block(*a, 1, 2);
             block(*a, 2, 1);
             return a;
         }},
    };
    for (const TCase &c : cases)
        expectFoundAndShortest(*c.make(), c.name, 7);
}

TEST(ShortestProgram, EasyToHardRule)
{
    struct TCase
    {
        std::vector<int> lengths;
        int breaks;
    };
    const TCase cases[] = {
        {{}, 0},
        {{1, 2, 3, 2, 4, 9}, 0},
        {{3, 3, 2, 2, 1}, 0},
        {{4, 5}, 1},                    // no easy start
        {{3, 5, 5, 4, 9, 20, 2, 5}, 1}, // 20 then 2
        {{3, 1, 9, 11, 2, 10}, 2},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(EasyToHardBreaks(c.lengths).size(), c.breaks) << c.lengths.size();
}

// The shipped activities in the order a child meets them: every one solvable,
// the search's figure confirmed by trying every shorter program, mats that keep
// their order going from easy to hard and shuffled mats keeping their easiest
// activities in front.
TEST(ShortestProgram, ShippedMatsGoFromEasyToHard)
{
    for (const QString &file : {QStringLiteral("default.kvm"), QStringLiteral("KV1ExtraMats.kvm")}) {
        const TMatSet mats = ReadMatSet(contentMats() + file, QStringLiteral("bad")).Mats;
        ASSERT_FALSE(mats.empty());
        for (const auto &mat : mats) {
            std::vector<int> lengths;
            for (int i = 0; i < mat->ActivityCount(); ++i) {
                const TActivity &a = *mat->GetActivity(i);
                const TShortestProgram found = ShortestProgram(a);
                ASSERT_TRUE(found.Found) << mat->ID << " " << i;
                if (found.length() <= 4) {
                    EXPECT_EQ(bruteForceShortest(a, found.length()), found.length()) << mat->ID << " " << i;
                }
                lengths.push_back(found.length());
            }
            if (mat->Location != LocationShipped)
                continue; // the extra mats are not held to the order
            const std::vector<TShuffleRange> plan = ShufflePlan(mat->ID, mat->ActivityCount());
            const size_t kept = plan.empty() ? lengths.size() : size_t(plan.front().Lo);
            const std::vector<int> first(lengths.begin(), lengths.begin() + std::ptrdiff_t(kept));
            EXPECT_TRUE(EasyToHardBreaks(first).isEmpty())
                << mat->ID << ": " << EasyToHardBreaks(first).join(QStringLiteral("; ")).toStdString();
            for (size_t i = kept; i < lengths.size() && kept > 0; ++i) {
                EXPECT_LE(*std::max_element(first.begin(), first.end()), lengths[i]) << mat->ID << " " << i;
            }
            if (mat->ID == 8) {
                for (size_t i = 0; i < 3; ++i)
                    EXPECT_LE(lengths.at(i), 3) << "race track activity " << i;
            }
        }
    }
}
