#include "shuffleplan.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

std::unique_ptr<TKVMat> matWithActivities(int id, int count)
{
    auto mat = std::make_unique<TKVMat>();
    mat->ID = id;
    mat->Cols = 5;
    mat->Rows = 5;
    for (int i = 0; i < count; ++i) {
        auto a = std::make_unique<TActivity>();
        a->Instructions = QString::number(i);
        mat->AddActivity(std::move(a));
    }
    return mat;
}

std::vector<int> order(const TKVMat &mat)
{
    std::vector<int> result;
    for (int i = 0; i < mat.ActivityCount(); ++i)
        result.push_back(mat.GetActivity(i)->Instructions.toInt());
    return result;
}

TRandomSource seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}

} // namespace

TEST(ShufflePlan, Mat14KeepsItsFirstEightAndShufflesOnce)
{
    auto mat = matWithActivities(14, 26);
    EXPECT_TRUE(ApplyShufflePlan(*mat, seeded(1)));
    const std::vector<int> first = order(*mat);
    EXPECT_TRUE(mat->Shuffled);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(first[size_t(i)], i);
    for (int i = 8; i <= 20; ++i) {
        EXPECT_GE(first[size_t(i)], 8);
        EXPECT_LE(first[size_t(i)], 20);
    }
    for (int i = 21; i < 26; ++i)
        EXPECT_GE(first[size_t(i)], 21);
    EXPECT_NE(first, order(*matWithActivities(14, 26))); // something moved

    ApplyShufflePlan(*mat, seeded(2));
    EXPECT_EQ(order(*mat), first);
}

TEST(ShufflePlan, Mat13ShufflesInBlocks)
{
    auto mat = matWithActivities(13, 24);
    ApplyShufflePlan(*mat, seeded(7));
    const std::vector<int> o = order(*mat);
    for (int i = 0; i < 24; ++i) {
        const int block = i < 10 ? 0 : i < 20 ? 1 : 2;
        const int was = o[size_t(i)] < 10 ? 0 : o[size_t(i)] < 20 ? 1 : 2;
        EXPECT_EQ(block, was) << i;
    }
    EXPECT_TRUE(mat->Shuffled);

    // A mat too short for its plan shuffles what it has and is then done.
    auto shortMat = matWithActivities(13, 12);
    ApplyShufflePlan(*shortMat, seeded(3));
    EXPECT_TRUE(shortMat->Shuffled);
    EXPECT_EQ(shortMat->ActivityCount(), 12);
}

TEST(ShufflePlan, OnlyThePlannedMatsMove)
{
    for (int id : {11, 15}) {
        auto mat = matWithActivities(id, 6);
        // Always drawing the last index swaps each activity with the last one.
        EXPECT_TRUE(ApplyShufflePlan(*mat, [](int n) { return n - 1; }));
        EXPECT_EQ(order(*mat), (std::vector<int>{5, 0, 1, 2, 3, 4})) << id;
        EXPECT_TRUE(mat->Shuffled);
    }
    for (int id : {0, 12, 16, 1011}) {
        auto mat = matWithActivities(id, 6);
        EXPECT_FALSE(ApplyShufflePlan(*mat, [](int n) { return n - 1; }));
        EXPECT_EQ(order(*mat), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_FALSE(mat->Shuffled);
    }
}

// The plan as blocks, which the content check reads to know which activities a
// child always meets first; cut to the activities a mat has.
TEST(ShufflePlan, BlocksOfEachMat)
{
    using R = std::vector<TShuffleRange>;
    EXPECT_EQ(ShufflePlan(14, 25), (R{{8, 20}, {21, 24}}));
    EXPECT_EQ(ShufflePlan(13, 24), (R{{0, 9}, {10, 19}, {20, 23}}));
    EXPECT_EQ(ShufflePlan(13, 12), (R{{0, 9}, {10, 11}}));
    EXPECT_EQ(ShufflePlan(11, 15), (R{{0, 14}}));
    EXPECT_EQ(ShufflePlan(15, 0), R{});
    EXPECT_EQ(ShufflePlan(8, 10), R{});

    // A mat with a plan but no activities is still marked shuffled.
    auto empty = matWithActivities(14, 0);
    EXPECT_TRUE(ApplyShufflePlan(*empty, seeded(4)));
    EXPECT_TRUE(empty->Shuffled);
}
