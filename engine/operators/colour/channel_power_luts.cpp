/*
 * Fills one band of the red, green and blue power tables, channel by channel; it writes no entry
 * outside the band, so separate bands can run side by side.
 */
#include "engine/operators/colour/channel_power_luts.h"

#include "engine/operators/frame/float_convention.h"

#include <cmath>

void MP_MT_CalcChannelPowerLUTs(TaskFuncParams task)
{
    const MP_ChannelPowerJob& job = MP_JobOf<MP_ChannelPowerJob>(task);
    float* const tables[3] = {MP_RedPowerLUT, MP_GreenPowerLUT, MP_BluePowerLUT};
    for (int c = 0; c < 3; ++c) {
        const float e = job.channelExponent[c];
        float* table = tables[c];
        for (int i = task.rowBegin; i < task.rowEnd; ++i)
            table[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, e);
    }
}
