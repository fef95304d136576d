/*
 * Keeps the speed flags in a static array and finds a flag's operator by scanning the operator
 * table.
 */
#include "engine/compute/speed_flags.h"

#include "engine/compute/operator_table.h"

namespace {

int g_flags[MP_SPEED_FLAG_COUNT];

bool inRange(int index)
{
    // The unsigned cast turns -1 into a huge value, so one comparison rejects both ends.
    return (unsigned)index < (unsigned)MP_SPEED_FLAG_COUNT;
}

}  // namespace

const char* MP_SpeedFlagOperatorName(int index)
{
    if (!inRange(index))
        return nullptr;
    for (const MP_OperatorEntry& entry : MP_OperatorTable) {
        if (entry.speedFlag == index)
            return entry.name;
    }
    return nullptr;
}

int MP_GetSpeedFlag(int index)
{
    return inRange(index) ? g_flags[index] : 0;
}

void MP_SetSpeedFlag(int index, int value)
{
    if (inRange(index))
        g_flags[index] = value;
}
