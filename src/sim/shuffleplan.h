#pragma once

#include "kvmat.h"

// Puts the activities of the mats that ask for it in a random order, once while
// the program runs; called each time a mat is shown. Mats 11 and 15 are shuffled
// whole, mat 13 in the blocks 0-9, 10-19 and 20 to the end, mat 14 in 8-20 and
// 21 to the end (its first eight activities keep their places). Other mats keep
// their order. Returns whether the mat has a plan.
bool ApplyShufflePlan(TKVMat &mat, const TRandomSource &random = ClockRandomSource());
