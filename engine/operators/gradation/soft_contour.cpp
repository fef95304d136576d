/*
 * Brightens or darkens each pixel by a gain that compares it with a blurred helper plane. One
 * template, runSoftContourMember, drives the three members: it obtains the plane, prepares the
 * blend tail and the curve table, lets a member-specific worker fill the plane, blurs it in place
 * and then runs the main pass over the picture. A SoftJob carries the buffers and settings from
 * pass to pass. The gain needs only the pixel itself and the finished plane, so the main pass can
 * read and write the same image. The failure returns all come before that pass.
 */
#include "engine/operators/gradation/soft_contour.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/soft_family.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <memory>

namespace {

// The weights 1, 2, 1 add up to 4 and the shift divides by 4, so white stays 65535 and the result
// keeps the 16-bit range.
inline int contourLuminance(const uint16_t* pixel)
{
    return (pixel[0] + 2 * pixel[1] + pixel[2]) >> 2;
}

}  // namespace

void MP_SoftContourPlaneWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    const int w = job.width;
    const int h = job.height;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int y0 = std::max(0, y - 3), y1 = std::min(h - 1, y + 3);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - 3), x1 = std::min(w - 1, x + 3);
            const int c = contourLuminance(job.source + ((int64_t)y * w + x) * 3);
            int64_t sum = 0;
            int count = 0;
            for (int j = y0; j <= y1; ++j)
                for (int k = x0; k <= x1; ++k) {
                    // The pixel itself is left out. The window is cut at the edges, so count is 48
                    // inside, 15 in the corner of a large picture and 0 in a 1 x 1 picture, where
                    // the guard below avoids a division by zero.
                    if (j == y && k == x)
                        continue;
                    sum += c - contourLuminance(job.source + ((int64_t)j * w + k) * 3);
                    ++count;
                }
            // Only the sign of the truncated mean counts.
            const int64_t mean = count ? sum / count : 0;
            // The division truncates towards zero, so a pixel that differs by less than one level
            // on average counts as equal: a sum of 40 over 48 neighbours gives 0 and stores 16384,
            // a sum of 96 gives 2 and stores 32767, or 0 when inverted.
            const int g = mean > 0 ? 16383 : (mean < 0 ? -16383 : 0);
            job.luminancePlane[(int64_t)y * w + x] = (uint16_t)(job.invert ? 16383 - g : 16384 + g);
        }
    }
}

void MP_SoftChannelPlanesWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    const int64_t planeSize = (int64_t)job.width * job.height;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* s = job.source + (row + x) * 3;
            for (int c = 0; c < 3; ++c) {
                // Halved because the blur reads the plane as signed 16-bit samples: 65535 becomes
                // 32767, the largest value that fits.
                const int v = s[c] >> 1;
                job.luminancePlane[c * planeSize + row + x] = (uint16_t)(job.invert ? 32767 - v : v);
            }
        }
    }
}

void MP_SoftBorderPlaneWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    const int w = job.width;
    const int h = job.height;
    uint16_t level[4];
    for (int i = 0; i < 4; ++i) {
        const int v = (int)(job.levels[i] * 32767.0f);
        level[i] = (uint16_t)(job.invert ? 32767 - v : v);
    }
    for (int y = 0; y < h; ++y) {
        uint16_t* row = job.luminancePlane + (int64_t)y * w;
        // The rows win over the columns, so the four corners take the row levels. A picture one
        // row high gets level[2] only, and in a picture one column wide level[1] overwrites
        // level[0].
        if (y == 0) {
            std::fill(row, row + w, level[2]);
        } else if (y == h - 1) {
            std::fill(row, row + w, level[3]);
        } else {
            // The inside is the middle of the range for either sign of the strength; only the edge
            // levels are mirrored by job.invert.
            std::fill(row, row + w, (uint16_t)16384);
            row[0] = level[0];
            row[w - 1] = level[1];
        }
    }
}

namespace {

enum class SoftContourMember { Contour, RGBContrast, Borderlight };

// Returns the pixel after the gain but before any blending, with channels in 0..1. The curve
// weight K mixes the unchanged channel with the amplified one, which is limited to 1 before the
// mix.
template <SoftContourMember member>
float3 effectOf(const SoftJob& job, int64_t i, float3 c)
{
    const int64_t planeSize = (int64_t)job.width * job.height;
    const float s = job.strength;
    if constexpr (member == SoftContourMember::RGBContrast) {
        // One K from the mean of the three channels serves them all, while the gain is worked out
        // per channel against that channel's own plane.
        const float K = MP_SoftCurveWeight((c.y + c.x + c.z) * 0.3333f);
        auto one = [&](float x, int k) {
            const float P = (float)job.luminancePlane[k * planeSize + i] / 32767.0f;
            return (1.0f - K) * x + K * std::min(1.0f, MP_SoftContrastGain(s, x, P) * x);
        };
        return float3{one(c.x, 0), one(c.y, 1), one(c.z, 2)};
    } else {
        // The contour uses the same 1, 2, 1 weights as contourLuminance, which built its plane.
        const float L = member == SoftContourMember::Contour ? (c.x + 2.0f * c.y + c.z) * 0.25f : (c.x + c.y + c.z) * 0.33333f;
        const float P = (float)job.luminancePlane[i] / 32767.0f;
        const float G = MP_SoftContrastGain(s, L, P);
        const float K = MP_SoftCurveWeight(L);
        auto one = [&](float x) { return (1.0f - K) * x + K * std::min(1.0f, G * x); };
        return float3{one(c.x), one(c.y), one(c.z)};
    }
}

template <SoftContourMember member>
void softContourPlainWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = row + x;
            const uint16_t* s = job.source + i * 3;
            uint16_t* d = job.destination + i * 3;
            if constexpr (member == SoftContourMember::Borderlight) {
                // Border light's plain path mixes the gain before the clamp, on raw values.
                const float X[3] = {(float)s[0], (float)s[1], (float)s[2]};
                const float L = (X[0] + X[1] + X[2]) * MP_FLOAT_PIXEL_UNIT * 0.33333f;
                const float P = (float)job.luminancePlane[i] / 32767.0f;
                const float K = MP_SoftCurveWeight(L);
                // The order matters. With K = 0.5, G = 3 and a channel at half of full scale, A is
                // 2 and the channel reaches full scale; effectOf would limit 1.5 to 1 first and
                // give 0.75.
                const float A = K * MP_SoftContrastGain(job.strength, L, P) + (1.0f - K);
                for (int c = 0; c < 3; ++c)
                    d[c] = (uint16_t)(int)std::min(65535.0f, A * X[c]);
            } else {
                MP_StoreFloatPixel(d, effectOf<member>(job, i, MP_PixelToFloat(s)));
            }
        }
    }
}

// Used when job.masked is set. Border light also goes through effectOf here, so its masked result
// limits the channel before the curve mix, unlike its plain path.
template <SoftContourMember member>
void softContourMaskedWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    MP_SoftMaskedRows(job, task, [&](int64_t i, float3 c) { return effectOf<member>(job, i, c); });
}

// The shared skeleton. The order is fixed: job.invert must be known before the plane is filled,
// and the plane must be filled and blurred before the main pass reads it.
template <SoftContourMember member>
int runSoftContourMember(int width, int height, uint16_t* image, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The members work in place, so returning here leaves the picture as it was and needs no copy.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_SUCCESS;
    const float p0 = params->p[0][0];
    const float p1 = params->p[1][0];
    const int planes = member == SoftContourMember::RGBContrast ? 3 : 1;
    const uint64_t planeBytes = MP_ImageBytes(width, height, 2) * planes;
    std::unique_ptr<MP_OperatorPlane> own;
    uint16_t* plane = nullptr;
    // Border light borrows the engine scratch block; the other two own their plane, which is
    // released when this function returns, after the main pass has finished with it.
    if (member == SoftContourMember::Borderlight) {
        plane = static_cast<uint16_t*>(MP_GetBuffer(planeBytes));
    } else {
        own = std::make_unique<MP_OperatorPlane>(planeBytes);
        plane = own->as<uint16_t>();
    }
    if (!plane)
        return MP_OUTOFMEMORY;

    SoftJob job;
    job.width = width;
    job.height = height;
    job.source = image;
    job.destination = image;
    job.luminancePlane = plane;
    const int blendRow = member == SoftContourMember::Borderlight ? 7 : 3;
    if (MP_PrepareOperatorTail(&job, params, blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunTablePass(member == SoftContourMember::Borderlight ? MP_MT_CalcSplineLUTRow6 : MP_MT_CalcSplineLUTRow2, &job, params,
                    threads);

    float strength;
    float fraction;
    if (member == SoftContourMember::Contour) {
        // The middle setting is neutral for contour and border light: p1 = 0.5 gives 0, while 0
        // and 1 give -3 and 3 here and -4 and 4 for border light. RGB contrast starts from 0 and
        // goes negative only for a negative p1.
        strength = 6.0f * p1 - 3.0f;
        fraction = 0.05f * p0 + 0.05f;
    } else if (member == SoftContourMember::RGBContrast) {
        strength = 2.0f * p1;
        fraction = 0.025f * p0 + 0.005f;
    } else {
        strength = 8.0f * p1 - 4.0f;
        fraction = 0.25f * p0 + 0.05f;
        for (int i = 0; i < 4; ++i)
            job.levels[i] = 1.0f - params->p[2 + i][0];
    }
    job.invert = strength < 0.0f;
    if (member == SoftContourMember::Borderlight) {
        // The border worker fills the whole plane whatever rows it is given, so it is called once,
        // directly, instead of being split among threads that would all write the same samples.
        TaskFuncParams task = MP_OperatorTask(&job, params);
        task.rowEnd = height;
        task.taskCount = 1;
        MP_SoftBorderPlaneWorker(task);
    } else {
        MP_RunRounds(member == SoftContourMember::Contour ? MP_SoftContourPlaneWorker : MP_SoftChannelPlanesWorker, &job,
                     params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    }

    // Without the blur's working storage the picture would differ visibly: fail before anything is written.
    const int radius = MP_SoftRadius(width, height, fraction);
    // Each channel plane is blurred on its own, so no channel bleeds into the next. Border light
    // does not wrap, as that would mix the levels of the left and right edges.
    for (int c = 0; c < planes; ++c)
        if (MP_SoftBlurPlane(plane + (int64_t)c * width * height, width, height, radius, 2,
                             member != SoftContourMember::Borderlight) != MP_SUCCESS)
            return MP_OUTOFMEMORY;

    // The plane workers need only the sign, already passed on as job.invert; the size of the
    // strength matters from here on.
    job.strength = strength;
    MP_RunRounds(job.masked ? softContourMaskedWorker<member> : softContourPlainWorker<member>, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelSoftContour(int width, int height, unsigned short*, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return runSoftContourMember<SoftContourMember::Contour>(width, height, destination, params);
}

int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short*, unsigned short* destination, int, int,
                                MP_Params* params)
{
    return runSoftContourMember<SoftContourMember::RGBContrast>(width, height, destination, params);
}

int MP_calcPixelSoftBorderlight(int width, int height, unsigned short*, unsigned short* destination, int, int,
                                MP_Params* params)
{
    return runSoftContourMember<SoftContourMember::Borderlight>(width, height, destination, params);
}
