#include "shuffleplan.h"

#include <algorithm>

namespace {

bool hasPlan(qint32 matID)
{
    return matID == 11 || matID == 13 || matID == 14 || matID == 15;
}

} // namespace

std::vector<TShuffleRange> ShufflePlan(qint32 matID, int activityCount)
{
    const int last = activityCount - 1;
    std::vector<TShuffleRange> plan;
    switch (matID) {
    case 11:
    case 15:
        plan = {{0, last}};
        break;
    case 13:
        plan = {{0, 9}, {10, 19}, {20, last}};
        break;
    case 14:
        plan = {{8, 20}, {21, last}};
        break;
    default:
        break;
    }
    // A mat shorter than its plan has only the part of each block it holds.
    std::vector<TShuffleRange> cut;
    for (const TShuffleRange &r : plan) {
        const TShuffleRange c{std::max(r.Lo, 0), std::min(r.Hi, last)};
        if (c.Lo <= c.Hi)
            cut.push_back(c);
    }
    return cut;
}

bool ApplyShufflePlan(TKVMat &mat, const TRandomSource &random)
{
    if (!hasPlan(mat.ID))
        return false;
    const std::vector<TShuffleRange> plan = ShufflePlan(mat.ID, mat.ActivityCount());
    // Only the last block marks the mat shuffled, so every block gets its turn
    // the first time and none the next.
    for (size_t i = 0; i < plan.size(); ++i)
        mat.ShuffleActivityRange(plan[i].Lo, plan[i].Hi, i + 1 == plan.size(), random);
    if (plan.empty())
        mat.Shuffled = true;
    return true;
}
