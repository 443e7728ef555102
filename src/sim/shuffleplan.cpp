#include "shuffleplan.h"

bool ApplyShufflePlan(TKVMat &mat, const TRandomSource &random)
{
    const int last = mat.ActivityCount() - 1;
    switch (mat.ID) {
    case 11:
    case 15:
        mat.ShuffleActivities(random);
        return true;
    case 13:
        mat.ShuffleActivityRange(0, 9, false, random);
        mat.ShuffleActivityRange(10, 19, false, random);
        mat.ShuffleActivityRange(20, last, true, random);
        return true;
    case 14:
        mat.ShuffleActivityRange(8, 20, false, random);
        mat.ShuffleActivityRange(21, last, true, random);
        return true;
    default:
        return false;
    }
}
