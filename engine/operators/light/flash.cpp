/*
 * Draws a branching lightning bolt over a picture, with an aura around it. The bolt is a chain of
 * overlapping discs summed into a float light buffer by a recursive random walk. The buffer is
 * used twice: added sharp to a copy of the source, then blurred in place and added again as the
 * aura, so the order of these passes is fixed. With a mask the finished copy is blended over the
 * source at the end; without one the aura pass writes the destination itself.
 */
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/filters/box_blur.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Branches start only above this nesting depth.
const int kMaxStreakDepth = 300;

struct FlashJob : MP_OperatorJob {
    float* light = nullptr;
    const uint16_t* lightning = nullptr;
    float strength = 0.0f;
};

// What every streak of one bolt shares. The depth counter lives here, with
// the call, so two bolts never share it.
struct Bolt {
    float* light;
    int width, height;
    const MP_Params* params;
    bool geometry;
    float F;  // 1 / sqrt(ps): positions are held in units of sqrt(ps) pixels
    float colour[3];
    int depth = 0;
};

// Adds one disc that falls off as (1 - q)^4, q being the squared distance over the squared radius:
// halfway out q is 0.25 and the share 0.75^4 = 0.32. A streak thinner than one pixel by itself
// still marks its centre pixel, but one that the region weight thins below a pixel draws nothing.
// For a radius of 0, q is 0 / 0, which fails the q < 1 test.
void drawBoltDisc(Bolt& bolt, int xi, int yi, float Ir, float A, float J)
{
    const int K = (int)Ir;
    if (!(K >= 1 || A < 1.0f))
        return;
    const float r2 = Ir * Ir;
    for (int j = -K; j <= K; ++j) {
        const int y = yi + j;
        if (y < 0 || y >= bolt.height)
            continue;
        for (int i = -K; i <= K; ++i) {
            const int x = xi + i;
            if (x < 0 || x >= bolt.width)
                continue;
            const float q = (float)(i * i + j * j) / r2;
            if (q < 1.0f) {
                const float t = 1.0f - q;
                const float a = t * t * t * t * J;
                float* l = bolt.light + ((int64_t)y * bolt.width + x) * 3;
                l[0] += a * bolt.colour[0];
                l[1] += a * bolt.colour[1];
                l[2] += a * bolt.colour[2];
            }
        }
    }
}

// One streak and, depth first, its branches. The order of the random draws
// fixes the look of the bolt.
void MP_CalcStreakBranch(Bolt& bolt, bool main, float b, float A, float E, float e, float P, float gb, float x, float y,
                         float dx, float dy)
{
    // Counts this streak while it runs; each way out has to take it off again.
    ++bolt.depth;
    if (!(E >= 0.001f)) {
        --bolt.depth;
        return;
    }
    const float Es = E, dxs = dx, dys = dy, Ps = P, F = bolt.F;
    // A does not change in the loop, so this only turns away a streak without width. The loop ends
    // through E, which loses e at each step, so e must be above 0.
    while (A > 0.0f) {
        const float fx = x * F, fy = y * F;
        // Far outside the picture a position draws nothing and keeps no int.
        const bool near = std::fabs(fx) < 1e9f && std::fabs(fy) < 1e9f;
        const int xi = near ? (int)fx : 0, yi = near ? (int)fy : 0;
        float w = 1.0f;
        const bool inside = near && xi >= 0 && xi < bolt.width && yi >= 0 && yi < bolt.height;
        if (bolt.geometry && inside)
            w = MP_calcGeometryMethodOpacity(xi, yi, bolt.width, bolt.height, 9, bolt.params);
        const float Ir = w * A;
        // The main streak fades in over the first 5 % of E: with Es = 1, J is 0 at E = 1, 0.02 x
        // 0.98 / 0.05 = 0.39 at 0.98, and meets E at 0.95. Branches start at full E.
        const float J = main && E > 0.95f * Es ? (Es - E) * E / (0.05f * Es) : E;
        if (near)
            drawBoltDisc(bolt, xi, yi, Ir, A, J);
        x = x + dx;
        y = y + dy;
        const float f = 0.5f * E + 0.5f;
        const float u1 = (float)((MP_Random() & 0x7FFF) - 16384) / 16384.0f;
        // A random kick, smaller as E falls, is mixed with an eighth of the starting direction.
        // That pull keeps the streak heading for its end however often it is kicked.
        dx = (u1 * 0.5f * f * b / F + dx) * 0.875f + dxs * 0.125f;
        const float u2 = (float)((MP_Random() & 0x7FFF) - 16384) / 16384.0f;
        dy = (u2 * 0.5f * f * b / F + dy) * 0.875f + dys * 0.125f;
        E = E - e;
        P = P + gb;
        // The main streak counts as depth 1, so branches reach depth 300 at most, which bounds the
        // recursion.
        if (bolt.depth < kMaxStreakDepth) {
            const int r3 = MP_Random() & 0x7FFF;
            // P is the chance of a branch at this step and grows by gb: at P = 0.01, 327 of the
            // 32768 possible draws start one.
            if (r3 < (int)(P * 32767.0f)) {
                const int r4 = MP_Random() & 0x7FFF;
                const float o = (float)r4 / 32767.0f * 0.25f + 0.5f;
                // A branch gets 0.5 to 0.75 of the width and of E, and the mean of the starting
                // and current directions. It takes the starting chance Ps, not the grown P, so its
                // own forks build up afresh.
                MP_CalcStreakBranch(bolt, false, b, o * A, o * E, 0.001f, Ps, gb, x, y, (dxs + dx) * 0.5f,
                                    (dys + dy) * 0.5f);
            }
        }
        if (!(E >= 0.001f))
            break;
    }
    --bolt.depth;
}

// Zeroes the band's rows of the light buffer; on all threads, so the pages
// of a large buffer are first touched in parallel.
void MP_FlashClearWorker(TaskFuncParams task)
{
    const FlashJob& job = MP_JobOf<FlashJob>(task);
    const int64_t row = (int64_t)job.width * 3;
    std::memset(job.light + task.rowBegin * row, 0, (size_t)((task.rowEnd - task.rowBegin) * row) * sizeof(float));
}

// out = trunc(min(1, v k + s light) x 65535), from the job's source into its destination.
void MP_FlashAddLightWorker(TaskFuncParams task)
{
    const FlashJob& job = MP_JobOf<FlashJob>(task);
    const float s = job.strength;
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3, end = (int64_t)task.rowEnd * job.width * 3;
    for (int64_t i = begin; i < end; ++i) {
        // Each value depends on its own index only, so the aura pass can run with one plane as
        // source and destination.
        const float v = (float)job.source[i] * MP_FLOAT_PIXEL_UNIT + s * job.light[i];
        job.destination[i] = (uint16_t)(int)((v < 1.0f ? v : 1.0f) * 65535.0f);
    }
}

// Layer method and opacity of the lightning image over the source; the
// geometry sets have already thinned the streaks, so no region weight here.
void MP_FlashBlendWorker(TaskFuncParams task)
{
    const FlashJob& job = MP_JobOf<FlashJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* lightning = job.lightning + row;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [lightning](int x, const float3&) { return MP_PixelToFloat(lightning + (int64_t)x * 3); });
    }
}

class StageLog {
public:
    StageLog() : m_on(MP_UI_GetDebugOutput() != 0), m_stamp(MP_GetTimeStamp()) {}
    void step(const char* name)
    {
        // The time printed runs from the previous step, or from construction for the first one.
        if (!m_on)
            return;
        std::printf("%8.2f ms %s\r\n", MP_GetElapsedMs(m_stamp), name);
        std::fflush(stdout);
        m_stamp = MP_GetTimeStamp();
    }

private:
    bool m_on;
    double m_stamp;
};

int drawFlash(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    const float ps = params->previewscalingfactor;
    const float S = std::sqrt(ps);
    const float A = ps * (p[0][0] * 15.0f + 1.0f);
    const float E0 = p[1][0];
    const float gb = std::pow(p[2][0], 1.5f) * 0.00007f;
    const int Ra = (int)((float)MP_MinInt(width, height) * 0.45f * p[3][0] * ps);
    const float b = p[4][0] * 2.0f;
    const int reseeds = (int)(p[5][0] * 1000.0f);
    float v[4];
    // Lets the bolt's ends lie up to 2 % outside the picture: 0 becomes -0.02 and 1 becomes 1.02.
    for (int i = 0; i < 4; ++i)
        v[i] = p[6][i] * 1.04f - 0.02f;

    // The light buffer holds a float for each 16-bit value, twice the image's bytes, so the
    // doubling must not overflow.
    uint64_t imageBytes = 0;
    if (!MP_EffectImageBytes(width, height, &imageBytes) || imageBytes > UINT64_MAX / 2)
        return MP_OUTOFMEMORY;
    StageLog log;
    MP_OperatorPlane lightningPlane(imageBytes);
    float* light = static_cast<float*>(MP_GetBuffer(imageBytes * 2));
    if (!light || !lightningPlane)
        return MP_OUTOFMEMORY;
    FlashJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.light = light;
    MP_RunRowPass(MP_FlashClearWorker, &job, params, height);
    log.step("Clear Buffer");

    MP_SetRandomSeed(0x12345678);
    // Each round jumps to another random sequence, so the setting picks the shape of the bolt
    // while equal settings repeat it.
    for (int i = 0; i < reseeds; ++i) {
        const int hi = MP_Random() & 0x7FFF;
        const int lo = MP_Random() & 0x7FFF;
        MP_SetRandomSeed((hi << 16) + lo);
    }
    const float x0 = (float)width * v[0] * S, y0 = (float)height * v[1] * S;
    const float DX = (v[2] * S - v[0] * S) * (float)width, DY = (v[3] * S - v[1] * S) * (float)height;
    const float L = std::sqrt(DX * DX + DY * DY);
    Bolt bolt{light, width, height, params, job.tail.geometryNeeded != 0, 1.0f / S, {p[7][2], p[7][3], p[7][4]}};
    // Steps are 0.71 pixel long. For ends 1000 pixels apart and ps = 1, e is 0.0005, so E0 = 0.5
    // lasts about 1000 steps, or 707 pixels before the kicks. If both ends coincide, L is 0, e is
    // infinite and the loop stops after one disc.
    MP_CalcStreakBranch(bolt, true, b, A, E0, S * 0.5f / L, 0.0f, gb, x0, y0, DX * (S / std::sqrt(2.0f)) / L,
                        DY * (S / std::sqrt(2.0f)) / L);
    log.step("Calc Streaks");
    MP_ReportOperatorProgress(0.1f);

    uint16_t* lightning = lightningPlane.as<uint16_t>();
    job.source = source;
    job.destination = lightning;
    job.strength = 1.0f;
    MP_RunRounds(MP_FlashAddLightWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    log.step("Add Streaks to Image");
    MP_ReportOperatorProgress(0.2f);

    MP_MT_BoxBlurFloatRGB(Ra, 5, width, height, light, light, 12, 12);
    log.step("gauss-soften Aura");
    job.source = lightning;
    // The blend still needs the source, which may be the destination, so a masked run finishes the
    // effect in the lightning plane. At p[3][0] = 0 the strength is 0, yet an unmasked run needs
    // this pass to bring the streaks into the destination.
    job.destination = job.masked ? lightning : destination;
    job.strength = 16.0f * p[3][0];
    // A cancelled run leaves the destination as it was.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_RunRounds(MP_FlashAddLightWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    log.step("Add Aura to Image");
    MP_ReportOperatorProgress(0.9f);
    if (job.masked && !MP_UI_GetCancelRequest()) {
        job.source = source;
        job.destination = destination;
        job.lightning = lightning;
        job.tail.geometryNeeded = 0;
        MP_RunRounds(MP_FlashBlendWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    }
    return MP_SUCCESS;
}

}  // namespace

// Reports full progress on failure and cancel too, but not for an empty picture.
int MP_calcPixelFlash(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int result = drawFlash(width, height, source, destination, params);
    MP_ReportOperatorProgress(1.0f);
    return result;
}
