#pragma once

#include "kvmat.h"

#include <vector>

// A block of a mat's activities that the shuffle mixes within itself.
struct TShuffleRange
{
    int Lo = 0;
    int Hi = 0; // inclusive

    friend bool operator==(const TShuffleRange &, const TShuffleRange &) = default;
};

// The blocks of the mat with this ID, cut to its `activityCount` activities, in
// the order they are shuffled: mats 11 and 15 whole, mat 13 in 0-9, 10-19 and 20
// to the end, mat 14 in 8-20 and 21 to the end (its first eight activities keep
// their places). Empty for every other mat: it keeps its order.
std::vector<TShuffleRange> ShufflePlan(qint32 matID, int activityCount);

// Puts the activities of the mats that ask for it in a random order, once while
// the program runs, by ShufflePlan; called each time a mat is shown. Returns
// whether the mat has a plan.
bool ApplyShufflePlan(TKVMat &mat, const TRandomSource &random = ClockRandomSource());
