/*
 * Draws slanted grey streaks over a picture. MP_calcPixelRain copies the source into the
 * destination, draws position, strength and length of each streak from a fixed seed and sorts the
 * streaks into classes by the columns they can touch. Since blending a streak reads and rewrites
 * pixels, only classes with separate columns run at the same time: four quarters, then two halves,
 * then the rest alone. With a mask, a copy kept from the start is blended with the result.
 */
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/resample/image_copy.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>
#include <initializer_list>

namespace {

// The streak colour, 0.8 of full scale.
const int kRainGrey = 52428;

// Streaks drawn by one task: wholly inside a quarter (0..3) or a half (10,
// 11) of the columns, or anywhere (-1, drawn alone).
enum : int { kWholeWidth = -1, kLeftHalf = 10, kRightHalf = 11 };

struct RainJob : MP_OperatorJob {
    int count = 0;
    float slant = 0.0f;
    const float* x = nullptr;
    const float* intensity = nullptr;
    const float* length = nullptr;
    const int* positionClass = nullptr;
    uint16_t* image = nullptr;  // drawn in place
};

// For slants from -1 to 1 a streak drifts at most one column per row, so its length plus one on
// either side bounds it, the right neighbour column included. With width 1000 and length 40, x =
// 100 spans 59 to 141 and gives class 0, x = 240 spans 199 to 281 and gives the left half, and x =
// 490 crosses the middle and gives -1.
int positionClass(float x, float length, int width)
{
    const int xi = (int)x, li = (int)length;
    const int A = xi - li - 1, Z = xi + li + 1;
    const int W1 = width / 4, W2 = (2 * width) / 4, W3 = (3 * width) / 4, H2 = width / 2;
    if (A >= 0 && Z < W1)
        return 0;
    if (A >= W1 && Z < W2)
        return 1;
    if (A >= W2 && Z < W3)
        return 2;
    if (A >= W3 && Z < width)
        return 3;
    if (A >= 0 && Z < H2)
        return kLeftHalf;
    if (A >= H2 && Z < width)
        return kRightHalf;
    return kWholeWidth;
}

inline void blendGrey(uint16_t* p, int w)
{
    // The two weights sum to 16384, so the result lies between pixel and grey. With w = 4096 and a
    // pixel of 20000 it is 13107 + 15000 = 28107.
    for (int c = 0; c < 3; ++c)
        p[c] = (uint16_t)((w * kRainGrey + (int)p[c] * (16384 - w)) >> 14);
}

// Draws the streaks of the class in the task index, in array order.
void MP_RainStreakWorker(TaskFuncParams task)
{
    const RainJob& job = MP_JobOf<RainJob>(task);
    const int width = job.width, height = job.height;
    const float fw = (float)width;
    // Start rows follow the array index: with 1000 rows and 50000 streaks, streak 2500 starts at
    // row 50.
    const float rowsPerStreak = (float)height / (float)job.count;
    for (int i = 0; i < job.count; ++i) {
        if (job.positionClass[i] != task.taskIndex)
            continue;
        int l = (int)((float)i * rowsPerStreak);
        if (l < 0)
            l += height;
        else if (l >= height)
            l -= height;
        const float length = job.length[i], intensity = job.intensity[i];
        const int t = (int)length;
        float xf = job.x[i];
        for (int j = 0; j < t; ++j) {
            const float u = (float)j / length;
            // Brightness climbs to 1 at 80% of the length and then drops fast; both u = 0.4 and u
            // = 0.9 give 0.5.
            const float P = u < 0.8f ? 1.25f * u : 1.0f - (u - 0.8f) * 5.0f;
            if (xf < 0.0f)
                xf += fw;
            else if (xf >= fw)
                xf -= fw;
            if (!(xf >= 0.0f && xf < fw))  // a slant from an out-of-range preset
                xf = xf - std::floor(xf / fw) * fw;
            // A NaN or infinite position cannot be wrapped back, so the streak ends before it is
            // used as an index.
            if (!(xf >= 0.0f && xf < fw))
                break;
            const int X = (int)xf;
            const float F = 1.0f - (xf - (float)X);
            const int wL = (int)(F * P * intensity * 16384.0f);
            const int wR = (int)((1.0f - F) * P * intensity * 16384.0f);
            uint16_t* row = job.image + (int64_t)l * width * 3;
            blendGrey(row + 3 * (int64_t)X, wL);
            blendGrey(row + 3 * (int64_t)(X + 1 < width ? X + 1 : 0), wR);
            // Streaks leaving the bottom go on at the top. This does not disturb other tasks,
            // which are kept apart by columns, not rows.
            if (++l == height)
                l = 0;
            xf = xf + job.slant;
        }
    }
}

void runClasses(RainJob* job, MP_Params* params, std::initializer_list<int> classes)
{
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = (int)classes.size();
    for (int c : classes) {
        task.taskIndex = c;
        runTask(MP_RainStreakWorker, &task);
    }
    // The next group shares columns with this one, so it may not start until these streaks are
    // finished.
    waitForTasks();
}

}  // namespace

int MP_calcPixelRain(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    const float d = p[0][0] * 0.99f + 0.01f;
    const float n = (float)(width + height) * 50.0f * d;
    const int count = n > 0.0f && n < 1e9f ? (int)n : 0;
    // Upper limit of the streak length, about 63 rows for height 1000 at p[1][0] = 1; the streaks
    // get between half and all of it.
    const float b = std::pow((float)height, 0.6f) * (p[1][0] * 0.99f + 0.01f);
    RainJob job;
    job.width = width;
    job.height = height;
    job.slant = (p[2][0] - 0.5f) * 2.0f;
    job.count = count;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // Every buffer first: nothing is drawn when one is missing.
    uint16_t* kept = nullptr;
    if (!MP_SkyImageBuffer(job.masked, width, height, &kept))
        return MP_OUTOFMEMORY;
    // Sixteen bytes per streak: three floats and one int, laid out below as four arrays one after
    // the other.
    MP_OperatorPlane streaks((uint64_t)count * 16);
    if (count > 0 && !streaks)
        return MP_OUTOFMEMORY;
    // Taken before anything is drawn, as the destination may be the source buffer itself.
    if (kept)
        MP_MT_CopyImage(source, kept, width, height);
    // With two buffers the streaks go into the destination; the source is only read.
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);

    if (count > 0) {
        float* x = streaks.as<float>();
        float* intensity = x + count;
        float* length = intensity + count;
        int* classes = reinterpret_cast<int*>(length + count);
        MP_SetRandomSeed(0x12345678);
        // Each streak takes three draws in a fixed order, so adding or moving a draw changes the
        // whole picture for the same settings.
        for (int i = 0; i < count; ++i) {
            x[i] = (float)MP_Random() * ((float)width / 32768.0f);
            intensity[i] = (float)MP_Random() * (1.0f - p[3][0]) * 0.4f / 32768.0f;
            length[i] = ((float)MP_Random() / 32768.0f * 0.5f + 0.5f) * b;
            if (!(length[i] >= 1.0f))
                length[i] = 1.0f;
            // Needs the final length, after the lower limit of 1 is applied, or the column bounds
            // would not fit the streak drawn.
            classes[i] = positionClass(x[i], length[i], width);
        }
        job.x = x;
        job.intensity = intensity;
        job.length = length;
        job.positionClass = classes;
        job.image = destination;
        runClasses(&job, params, {0, 1, 2, 3});
        runClasses(&job, params, {kLeftHalf, kRightHalf});
        runClasses(&job, params, {kWholeWidth});
    }
    // Without a mask no copy was kept and the destination is already complete.
    if (!kept || MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    // The final blend of blend row 4, with the progress of the rounds.
    MP_FinalBlendJob blend;
    blend.width = width;
    blend.height = height;
    blend.source = kept;
    blend.destination = destination;
    blend.composite = destination;
    blend.tail = job.tail;
    blend.masked = true;
    MP_RunEffectRounds(MP_FinalBlendWorker, &blend, params);
    return MP_SUCCESS;
}
