/*
 * Builds, describes and applies the black and white point stretch over bands of table entries or
 * rows, and holds the histogram and mix passes that use the same job. The stretch is recorded in
 * the job and the table is filled before an apply pass runs. The vector code then computes the
 * entries directly and the look-up finishes the values it left, so both must come from the same
 * levels. The masked workers hand their effect colours to the shared row pass through small row
 * objects.
 */
#include "engine/operators/colour/bw_point.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/colour/bw_point_avx2.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"

#include <cstring>

namespace {

// Effect colour from tables indexed by the source values; the row keeps the
// source row because the float colour does not give the value back exactly.
struct TableRows {
    const MP_BWPointJob& job;
    const uint16_t* tables[3];

    struct Row {
        static constexpr int kReach = 0;
        const uint16_t* s;
        const uint16_t* const* t;
        float3 operator()(int x, float3) const
        {
            const uint16_t* p = s + 3 * (int64_t)x;
            return float3{MP_ChannelToFloat(t[0][p[0]]), MP_ChannelToFloat(t[1][p[1]]), MP_ChannelToFloat(t[2][p[2]])};
        }
    };
    Row at(int y) const { return Row{job.source + (int64_t)y * job.width * 3, tables}; }
};

// Effect colour from a finished picture laid out like the source, three values a pixel; the float
// colour passed in is ignored.
struct BwPointImageRows {
    const MP_BWPointJob& job;

    struct Row {
        static constexpr int kReach = 0;
        const uint16_t* e;
        float3 operator()(int x, float3) const { return MP_PixelToFloat(e + 3 * (int64_t)x); }
    };
    Row at(int y) const { return Row{job.effect + (int64_t)y * job.width * 3}; }
};

// The factor of the stretch between two levels: 1 / d for d = lummax -
// lummin above 0; for crossed levels 1, or 0 for the identity.
float stretchFactor(float lummin, float lummax, bool crossedScaleOne)
{
    // Levels 0.25 and 0.75 give d = 0.5 and a factor of 2. Equal levels count as crossed, so
    // nothing is divided by zero.
    const float d = lummax - lummin;
    if (d > 0.0f)
        return 1.0f / d;
    return crossedScaleOne ? 1.0f : 0.0f;
}

}  // namespace

// A channel below 0 sets all three channels, otherwise the loop runs once. The factor comes from
// the same helper as the table fill, which keeps vector and table results equal.
void MP_DescribeBWPointStretch(MP_BWPointJob* job, int channel, float lummin, float lummax)
{
    const float factor = stretchFactor(lummin, lummax, job->crossedScaleOne);
    // The identity returns before any level is stored, so its readers must go by stretchForm and
    // not by the factors.
    if (factor == 0.0f) {
        job->stretchForm = MP_STRETCH_IDENTITY;
        return;
    }
    job->stretchForm = MP_STRETCH_MULTIPLY;
    for (int c = channel < 0 ? 0 : channel; c < (channel < 0 ? 3 : channel + 1); ++c) {
        job->stretchBlack[c] = lummin;
        job->stretchFactor[c] = factor;
    }
}

// The task's rows are table entries here, not picture rows. Subtract first, then multiply: the
// vector form repeats these float steps in this order and has to match to the bit.
void MP_MT_CalcBWPointLUT(TaskFuncParams task)
{
    const MP_BWPointJob& job = MP_JobOf<MP_BWPointJob>(task);
    const float lummin = task.params->lummin;
    const float scale = stretchFactor(lummin, task.params->lummax, job.crossedScaleOne);
    uint16_t* lut = job.lut;
    // The index is written as it is, because a trip through float does not give every value back
    // exactly.
    if (scale == 0.0f) {
        for (int i = task.rowBegin; i < task.rowEnd; ++i)
            lut[i] = (uint16_t)i;
        return;
    }
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        lut[i] = MP_FloatToChannel(((float)i * MP_FLOAT_PIXEL_UNIT - lummin) * scale);
}

namespace {

// The table pass; with Half every value ends half way between its own and the
// table's.
template <bool Half>
void applyChannelLUT(TaskFuncParams task)
{
    const MP_BWPointJob& job = MP_JobOf<MP_BWPointJob>(task);
    const uint16_t* lut = job.lut;
    int64_t i = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    const uint16_t* s = job.source;
    uint16_t* d = job.destination;
    if (job.stretchForm != MP_STRETCH_ANY_TABLE && MP_OperatorVectorPath()) {
        // The identity (and its average with itself) is a copy.
        if (job.stretchForm == MP_STRETCH_IDENTITY) {
            if (s != d)
                std::memmove(d + i, s + i, (size_t)(end - i) * sizeof(uint16_t));
            return;
        }
        // The span starts on a pixel, as the channel pattern needs, and returns a multiple of 24.
        // A band of 300 values gets 288 here and 12 from the loop below.
        i += bw_avx2::stretchSpan<false, Half>(s + i, d + i, end - i, job.stretchBlack, job.stretchFactor);
    }
    for (; i < end; ++i)
        d[i] = Half ? (uint16_t)((lut[s[i]] + s[i]) >> 1) : lut[s[i]];
}

}  // namespace

void MP_ApplyChannelLUTWorker(TaskFuncParams task) { applyChannelLUT<false>(task); }

void MP_ApplyHalfChannelLUTWorker(TaskFuncParams task) { applyChannelLUT<true>(task); }

void MP_ApplyChannelLUTsWorker(TaskFuncParams task)
{
    const MP_BWPointJob& job = MP_JobOf<MP_BWPointJob>(task);
    int64_t i = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    // Per channel the identity is not told apart: the vector form multiplies only.
    if (job.stretchForm == MP_STRETCH_MULTIPLY && MP_OperatorVectorPath())
        i += bw_avx2::stretchSpan<false, false>(job.source + i, job.destination + i, end - i, job.stretchBlack,
                                                job.stretchFactor);
    MP_ApplyChannelTables(job.source, job.destination, i, end, job.channelLut[0], job.channelLut[1],
                          job.channelLut[2]);
}

void MP_MaskedChannelLUTWorker(TaskFuncParams task)
{
    const MP_BWPointJob& job = MP_JobOf<MP_BWPointJob>(task);
    MP_MaskedRows(task, TableRows{job, {job.lut, job.lut, job.lut}});
}

void MP_MaskedChannelLUTsWorker(TaskFuncParams task)
{
    const MP_BWPointJob& job = MP_JobOf<MP_BWPointJob>(task);
    MP_MaskedRows(task, TableRows{job, {job.channelLut[0], job.channelLut[1], job.channelLut[2]}});
}

// Each task clears and fills its own table, picked by taskIndex, so no counter is shared between
// tasks. The three channels go into one count.
void MP_HistogramBandWorker(TaskFuncParams task)
{
    const MP_BWPointJob& job = MP_JobOf<MP_BWPointJob>(task);
    int32_t* counters = job.histograms + (int64_t)task.taskIndex * MP_BW_TABLE_SIZE;
    std::memset(counters, 0, MP_BW_TABLE_SIZE * sizeof(int32_t));
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    const uint16_t* s = job.source;
    for (int64_t i = begin; i < end; ++i)
        ++counters[s[i]];
}

void MP_BlendEffectImageWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, BwPointImageRows{MP_JobOf<MP_BWPointJob>(task)});
}

void MP_MixEffectImageWorker(TaskFuncParams task)
{
    const MP_BWPointJob& job = MP_JobOf<MP_BWPointJob>(task);
    // Opacity becomes a weight in 1/16384 steps: 0.25 gives 4096. The clamp keeps both weights
    // from going negative.
    int k = MP_TruncToInt(job.tail.opacity * 16384.0f);
    k = k < 0 ? 0 : (k > 16384 ? 16384 : k);
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    const uint16_t* s = job.source;
    const uint16_t* e = job.effect;
    uint16_t* d = job.destination;
    // The weights sum to 16384, so the sum is at most 16384 x 65535 and fits 32 bits. With k =
    // 4096, effect 1000 and source 200 the result is 400.
    for (int64_t i = begin; i < end; ++i)
        d[i] = (uint16_t)((k * (int32_t)e[i] + (16384 - k) * (int32_t)s[i]) >> 14);
}
