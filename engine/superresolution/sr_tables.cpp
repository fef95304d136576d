/*
 * Fills the global lookup tables with power curves, six-knot spline curves and identity ramps.
 * Cost tables, power curves and identities are written directly on the calling thread. Spline
 * curves and gamma tables go through the shared MP_SR_job record instead: the launcher stores the
 * knots or exponent and the target table there, queues bands and waits for them, so two such
 * builds must not overlap. Gamma tables also remember how they were last built, and a repeated
 * request ends after comparing that key.
 */
#include "engine/superresolution/sr_tables.h"

#include "engine/filters/spline_curve.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"

#include <cmath>

int32_t MP_SR_costTables[MP_SR_COST_TABLES][MP_SR_COST_ENTRIES];
uint16_t MP_SR_toneCurves[MP_SR_TONE_CURVES][MP_SR_CURVE_SIZE];
uint16_t MP_SR_bucketMaps[MP_SR_BUCKET_MAPS][MP_SR_CURVE_SIZE];
uint16_t MP_SR_gammaTables[MP_SR_GAMMA_TABLES][MP_SR_CURVE_SIZE];

namespace {

// Inner knots y1..y4 of tone curves 1..16 and bucket maps 1..7.
const float kToneKnots[16][4] = {
    {0.14f, 0.36f, 0.64f, 0.86f},       {0.11f, 0.34f, 0.66f, 0.89f},       {0.17f, 0.38f, 0.62f, 0.83f},
    {0.08f, 0.32f, 0.68f, 0.92f},       {0.155f, 0.37f, 0.63f, 0.845f},     {0.095f, 0.33f, 0.67f, 0.905f},
    {0.185f, 0.39f, 0.61f, 0.815f},     {0.125f, 0.35f, 0.65f, 0.875f},     {0.135f, 0.44f, 0.56f, 0.865f},
    {0.1025f, 0.46f, 0.54f, 0.8975f},   {0.1675f, 0.42f, 0.58f, 0.8325f},   {0.07f, 0.48f, 0.52f, 0.93f},
    {0.15125f, 0.43f, 0.57f, 0.84875f}, {0.08625f, 0.47f, 0.53f, 0.91375f}, {0.18375f, 0.41f, 0.59f, 0.81625f},
    {0.11875f, 0.45f, 0.55f, 0.88125f},
};
// Counted from 1, rows 3 and 7 are rows 2 and 5 turned about the centre: 1 - 0.48 = 0.52 up to 1 -
// 0.06 = 0.94. The other three rows are symmetric in themselves.
const float kBucketKnots[7][4] = {
    {0.05f, 0.3f, 0.7f, 0.95f},   {0.06f, 0.12f, 0.24f, 0.48f}, {0.52f, 0.76f, 0.88f, 0.94f},
    {0.1f, 0.33f, 0.67f, 0.9f},   {0.13f, 0.26f, 0.42f, 0.64f}, {0.15f, 0.36f, 0.64f, 0.85f},
    {0.36f, 0.58f, 0.74f, 0.87f},
};

// Build key of every gamma table; mode -1 = never built.
struct GammaKey {
    float exponent;
    int mode;
};
GammaKey g_gammaKeys[MP_SR_GAMMA_TABLES];
// Static storage starts the keys as exponent 0, mode 0, which equals a possible request. The flag
// makes the first build set them to mode -1 before it compares.
bool g_gammaKeysReady = false;

void MP_SR_taskSplineCurve(TaskFuncParams range)
{
    const MP_SR_Job& job = *static_cast<const MP_SR_Job*>(range.job);
    const float* x = job.knotX;
    const float* y = job.knotY;
    MP_splineToLUT(range.rowBegin, range.rowEnd, job.tableOut, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1],
                   y[2], y[3], y[4], y[5]);
}

void MP_SR_taskGammaTable(TaskFuncParams range)
{
    const MP_SR_Job& job = *static_cast<const MP_SR_Job*>(range.job);
    uint16_t* table = job.tableOut;
    const double e = job.gammaExponent;
    // With exponent 2, entry 32768 comes to 16384.25 and is stored as 16384.
    for (int v = range.rowBegin; v < range.rowEnd; ++v)
        table[v] = (uint16_t)(int)(std::pow((double)v / 65535.0, e) * 65535.0);
}

void splineFromKnots(uint16_t* table, const float* y)
{
    MP_SR_MT_CreateSplineCurve(0, MP_SR_CURVE_SIZE, table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, y[0], y[1],
                               y[2], y[3], 1.0f);
}

}  // namespace

void MP_SR_CreateCostTable(float exponent, int index)
{
    if (index < 0 || index >= MP_SR_COST_TABLES)
        return;
    // The index runs over 0..511. With exponent 2, d = -128 gives 0.25 x 2^24 = 4194304 at entry
    // 128, and d = 128 the same at entry 384.
    for (int d = -256; d < 256; ++d)
        MP_SR_costTables[index][256 + d] = (int32_t)(std::pow(std::abs(d) / 256.0, (double)exponent) * 16777216.0);
}

void MP_SR_CreateIdentity(uint16_t* table)
{
    for (int i = 0; i < MP_SR_CURVE_SIZE; ++i)
        table[i] = (uint16_t)i;
}

void MP_SR_CreatePowerCurve(float exponent, int index)
{
    if (index < 0 || index >= MP_SR_TONE_CURVES)
        return;
    uint16_t* table = MP_SR_toneCurves[index];
    // Truncation would turn a product that rounds to just under i into i - 1, so exponent 1 is
    // filled from integers.
    if (exponent == 1.0f) {
        MP_SR_CreateIdentity(table);
        return;
    }
    for (int i = 0; i < MP_SR_CURVE_SIZE; ++i)
        table[i] = (uint16_t)(int)(std::pow(i / 65535.0, (double)exponent) * 65535.0);
}

void MP_SR_CreateToneCurve(int k)
{
    // Curve 0 has no knot row, so k = 0 is ignored like any value out of range.
    if (k >= 1 && k < MP_SR_TONE_CURVES)
        splineFromKnots(MP_SR_toneCurves[k], kToneKnots[k - 1]);
}

void MP_SR_CreateBucketMap(int t)
{
    if (t >= 1 && t < MP_SR_BUCKET_MAPS)
        splineFromKnots(MP_SR_bucketMaps[t], kBucketKnots[t - 1]);
}

void MP_SR_MT_CreateSplineCurve(int begin, int end, uint16_t* table, float x0, float x1, float x2, float x3,
                                float x4, float x5, float y0, float y1, float y2, float y3, float y4, float y5)
{
    if (!table)
        return;
    if (begin < 0)
        begin = 0;
    if (end > MP_SR_CURVE_SIZE)
        end = MP_SR_CURVE_SIZE;
    if (end <= begin)
        return;
    MP_SR_Job& job = MP_SR_job;
    const float xs[6] = {x0, x1, x2, x3, x4, x5};
    const float ys[6] = {y0, y1, y2, y3, y4, y5};
    for (int i = 0; i < 6; ++i) {
        job.knotX[i] = xs[i];
        job.knotY[i] = ys[i];
    }
    job.tableOut = table;
    int count = MP_UI_GetIdealThreadCount();
    count = count < 1 ? 1 : (count > 16 ? 16 : count);
    TaskFuncParams templ = MP_SR_TaskTemplate();
    int from = begin;
    for (int k = 1; k <= count; ++k) {
        // The last band ends exactly at `end`, whatever the float division gives. For 65536
        // entries and 3 bands the ends are 21845, 43690 and 65536.
        int to = k == count ? end : begin + (int)((float)k * (float)(end - begin) / (float)count);
        if (to > end)
            to = end;
        // A range shorter than the band count gives empty bands; `from` stays, so the next band
        // takes over their entries.
        if (to <= from)
            continue;
        templ.rowBegin = from;
        templ.rowEnd = to;
        templ.taskIndex = k - 1;
        templ.taskCount = count;
        // The parameters are copied into the queue, so templ can be reused. Under a cancel request
        // the band is refused and its entries keep their old values.
        runTask(MP_SR_taskSplineCurve, &templ);
        from = to;
    }
    waitForTasks();
}

void MP_SR_ResetGammaTables()
{
    for (GammaKey& key : g_gammaKeys)
        key = GammaKey{0.0f, -1};
    g_gammaKeysReady = true;
}

double MP_SR_MT_CreateGammaTable(float exponent, int index, int mode)
{
    if (!g_gammaKeysReady)
        MP_SR_ResetGammaTables();
    if (index < 0 || index >= MP_SR_GAMMA_TABLES)
        return 0.0;
    GammaKey& key = g_gammaKeys[index];
    if (key.mode == mode && key.exponent == exponent)
        return 0.0;
    const double stamp = MP_GetTimeStamp();
    uint16_t* table = MP_SR_gammaTables[index];
    if (mode == 0) {
        MP_SR_job.gammaExponent = exponent;
        MP_SR_job.tableOut = table;
        TaskFuncParams templ = MP_SR_TaskTemplate();
        // A table with a remembered key must be whole: bands that a cancel kept back run here.
        MP_RunBandsToCompletion(MP_SR_taskGammaTable, &templ, MP_SR_CURVE_SIZE, MP_UI_GetIdealThreadCount());
    } else {
        const float e = exponent;
        // e = 0.1 puts the inner knots at 0.1, 0.34, 0.66 and 0.9; e = 0 puts them on the straight
        // line.
        MP_SR_MT_CreateSplineCurve(0, MP_SR_CURVE_SIZE, table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f,
                                   0.2f - e, 0.4f - 0.6f * e, 0.6f + 0.6f * e, 0.8f + e, 1.0f);
        // Refused bands leave old and new entries mixed, so the key must not describe this build.
        // Its time is returned but not added to the total.
        if (MP_UI_GetCancelRequest()) {
            key.mode = -1;  // cut short: build it again next time
            return MP_GetElapsedMs(stamp);
        }
    }
    key.exponent = exponent;
    key.mode = mode;
    const double ms = MP_GetElapsedMs(stamp);
    MP_SR_timing[MP_SR_T_GAMMA_TABLE] += ms;
    return ms;
}
