/*
 * Combines a ring of past video frames into one frame by a chosen statistic, and builds split
 * views of a frame before and after processing. For a statistic, the mode picks a worker compiled
 * for it, a band gathers the filled history slots newest first, and each channel value is computed
 * from the same position in those frames. The heat map works on whole pixels and leaves strongly
 * changing ones as they were in the output. Split views are made inside the processed frame, so
 * the order of their copies matters.
 */
#include "engine/convert/video_frame_statistics.h"

#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>

namespace {

// Sizes the arrays on each band's stack; MP_MT_CalcTemporalStatistic cuts the length to it, so
// collectFrames cannot run past them.
constexpr int kMaxFrames = 1000;
// Brings a halved distance to about 0..1: the largest 16-bit distance, 65,535, halves to 32,767.
constexpr float kQ = 3.0518509e-05f;  // 1 / 32767

struct StatisticJob {
    uint16_t* const* history;
    uint16_t* dst;
    int width;
    int current;
    int length;
};

struct FrameSplitJob {
    const uint16_t* unprocessed;
    uint16_t* processed;
    int width;
    int mode;
};

int frameStatisticsThreads()
{
    const int threads = MP_UI_GetIdealThreadCount();
    return threads > 0 ? threads : 1;
}

uint16_t toU16(float value)
{
    // Written as a negated test so that NaN also gives 0.
    if (!(value > 0.0f))
        return 0;
    return value >= 65535.0f ? 65535 : (uint16_t)(int)value;
}

// Frames newest first; null slots skipped.
int collectFrames(const StatisticJob& job, const uint16_t** frames)
{
    int n = 0;
    for (int k = 0; k < job.length; ++k) {
        int slot = job.current - k;
        // One wrap is enough because `current` is below `length`: with length 5 and current 1 the
        // slots are 1, 0, 4, 3, 2.
        if (slot < 0)
            slot += job.length;
        if (job.history[slot])
            frames[n++] = job.history[slot];
    }
    return n;
}

// The mean of the channel and the halved distances to it.
int channelMean(const uint16_t* const* frames, int n, int64_t index)
{
    // Fits in an int: 1,000 frames of 65,535 add up to 65,535,000. The division needs at least one
    // frame, which the public function makes sure of for the modes that come here.
    int sum = 0;
    for (int k = 0; k < n; ++k)
        sum += frames[k][index];
    return sum / n;
}

float deviationSum(const uint16_t* const* frames, int n, int64_t index)
{
    const int m = channelMean(frames, n, index);
    float sum = 0.0f;
    for (int k = 0; k < n; ++k) {
        // Halving keeps the square inside an int: 65,535 squared would not fit, while 32,768
        // squared is 1,073,741,824. Negative distances round down, so -3 becomes -2.
        const int d = (m - frames[k][index]) >> 1;
        // The 0.001 is added per frame, so the mean over the frames does not fall to 0 when they
        // are equal.
        sum += (float)(d * d) * kQ * kQ + 0.001f;
    }
    return sum;
}

// The mode is a template argument, so the choice is made at compile time and not per channel
// value. A mode without a branch of its own ends up in the last one. `sorted` is scratch space of
// the calling band.
template <int Mode>
uint16_t channelStatistic(const uint16_t* const* frames, int n, int64_t index, uint16_t* sorted)
{
    if constexpr (Mode == MP_TEMPORAL_MEAN) {
        int sum = 0;
        for (int k = 0; k < n; ++k)
            sum += frames[k][index];
        // Without frames this gives 0.
        return (uint16_t)(sum / (n > 1 ? n : 1));
    } else if constexpr (Mode == MP_TEMPORAL_MINIMUM) {
        // Stays at 65,535 when there are no frames.
        int low = 65535;
        for (int k = 0; k < n; ++k)
            low = frames[k][index] < low ? frames[k][index] : low;
        return (uint16_t)low;
    } else if constexpr (Mode == MP_TEMPORAL_MAXIMUM) {
        int high = 0;
        for (int k = 0; k < n; ++k)
            high = frames[k][index] > high ? frames[k][index] : high;
        return (uint16_t)high;
    } else if constexpr (Mode == MP_TEMPORAL_DEVIATION_WEIGHTED || Mode == MP_TEMPORAL_SIMILARITY_WEIGHTED) {
        // One branch favours frames far from the mean, the other those near it. For 1,000 three
        // times and 41,000 once the mean is 11,000; the deviation weights give about 30,700 and
        // the similarity weights about 8,000.
        const int m = channelMean(frames, n, index);
        float weighted = 0.0f, weights = 0.0f;
        for (int k = 0; k < n; ++k) {
            const int v = frames[k][index];
            const int d = (m - v) >> 1;
            float w;
            if constexpr (Mode == MP_TEMPORAL_DEVIATION_WEIGHTED)
                w = (float)(d * d) * kQ * kQ + 0.001f;
            else
                w = 1.0f - sqrtf((float)(d * d) * kQ * kQ) + 0.001f;
            weighted += (float)v * w;
            weights += w;
        }
        return toU16(weighted / (weights > 0.001f ? weights : 0.001f));
    } else if constexpr (Mode == MP_TEMPORAL_DEVIATION) {
        // Equal frames give sqrt(0.001) * 65535, about 2,072, and not 0.
        return toU16(sqrtf(deviationSum(frames, n, index) / (float)n) * 65535.0f);
    } else if constexpr (Mode == MP_TEMPORAL_MEDIAN || Mode == MP_TEMPORAL_MIDRANGE) {
        // Sorted in a copy because the history frames must stay as they are.
        for (int k = 0; k < n; ++k)
            sorted[k] = frames[k][index];
        // The upper bound is the last index, not the count.
        if (n > 1)
            MP_QuickSortU16(sorted, 0, n - 1);
        // With an even count the median is the upper of the two middle values: sorted[2] for 4
        // frames.
        if constexpr (Mode == MP_TEMPORAL_MEDIAN)
            return sorted[n / 2];
        else
            return (uint16_t)((sorted[n - 1] + sorted[0]) >> 1);
    } else if constexpr (Mode == MP_TEMPORAL_RECENCY_WEIGHTED) {
        // For 5 frames the weights are 1, 0.5625, 0.25, 0.0625 and 0, so the oldest adds nothing.
        // The lower limit of 1 avoids dividing by 0 with a single frame, which then gets weight 1.
        const float D = (float)(n - 1 > 1 ? n - 1 : 1);
        float weighted = 0.0f, weights = 0.0f;
        for (int k = 0; k < n; ++k) {
            const float a = 1.0f - (float)k / D;
            const float w = a * a;
            weighted += (float)frames[k][index] * w;
            weights += w;
        }
        return toU16(weighted / (weights > 0.001f ? weights : 0.001f));
    } else {  // kurtosis
        const int m = channelMean(frames, n, index);
        float squares = 0.0f;
        for (int k = 0; k < n; ++k) {
            const int d = (m - frames[k][index]) >> 1;
            squares += (float)(d * d) * kQ * kQ;
        }
        const float s = sqrtf((1.0f / (float)n) * squares);
        // Frames that do not differ have no spread to divide by.
        if (s == 0.0f)
            return 0;
        float K = 0.0f;
        for (int k = 0; k < n; ++k) {
            const int d = (m - frames[k][index]) >> 1;
            const float x = (float)d * kQ / s;
            const float x2 = x * x;
            K += x2 * x2;
        }
        const float ratio = K / (float)n;
        // The ratio is capped at 256 and spread over the 16-bit range: a ratio of 3 gives 767.
        return toU16((ratio < 256.0f ? ratio : 256.0f) * (1.0f / 256.0f) * 65535.0f);
    }
}

// Dark grey through blue, cyan, green and yellow to red as the frames differ
// more; u >= 1 keeps the pixel.
void heatColour(float u, uint16_t* out)
{
    // The negated test also keeps the pixel for NaN. The output must therefore already hold an
    // image when the heat map is asked for.
    if (!(u < 1.0f))
        return;
    float r, g, b;
    if (u < 0.2f) {
        // At u = 0.1, t is 0.5, which gives 32, 32 and 159.5 on the 0..255 scale; blue is cut to
        // 159 and stored as 40,704.
        const float t = (u - 0.0f) / 0.2f;
        r = 64.0f * (1.0f - t);
        g = 64.0f * (1.0f - t);
        b = 255.0f * t + 64.0f * (1.0f - t);
    } else if (u < 0.4f) {
        const float t = (u - 0.2f) / 0.2f;
        r = 0.0f;
        g = 255.0f * t;
        b = 255.0f;
    } else if (u < 0.6f) {
        const float t = (u - 0.4f) / 0.2f;
        r = 0.0f;
        g = 255.0f;
        b = 255.0f * (1.0f - t);
    } else if (u < 0.8f) {
        const float t = (u - 0.6f) / 0.2f;
        r = 255.0f * t;
        g = 255.0f;
        b = 0.0f;
    } else {
        const float t = (u - 0.8f) / 0.2f;
        r = 255.0f;
        g = 255.0f * (1.0f - t);
        b = 0.0f;
    }
    const float components[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
        int value = components[c] > 0.0f ? (int)components[c] : 0;
        out[c] = (uint16_t)((value < 255 ? value : 255) * 256);
    }
}

template <int Mode>
void statisticBand(TaskFuncParams band)
{
    const StatisticJob& job = *static_cast<const StatisticJob*>(band.job);
    // Both arrays belong to this band alone, so bands can sort without disturbing each other.
    const uint16_t* frames[kMaxFrames];
    uint16_t sorted[kMaxFrames];
    const int n = collectFrames(job, frames);
    const int64_t begin = (int64_t)band.rowBegin * job.width * 3;
    const int64_t end = (int64_t)band.rowEnd * job.width * 3;
    for (int64_t index = begin; index < end; index += 3) {
        uint16_t* out = job.dst + index;
        if constexpr (Mode == MP_TEMPORAL_HEATMAP) {
            // The mean deviation of the three channels times 8: the pixel is left alone once that
            // mean reaches about 0.125.
            const float u = (deviationSum(frames, n, index) / (float)n + deviationSum(frames, n, index + 1) / (float)n +
                             deviationSum(frames, n, index + 2) / (float)n) *
                            0.33333f * 8.0f;
            heatColour(u, out);
        } else {
            out[0] = channelStatistic<Mode>(frames, n, index, sorted);
            out[1] = channelStatistic<Mode>(frames, n, index + 1, sorted);
            out[2] = channelStatistic<Mode>(frames, n, index + 2, sorted);
        }
    }
}

// Turns the run-time mode into a compiled worker. A new mode needs a case here as well as its
// branch; a null result makes the public function return without writing.
TaskFunc statisticWorker(int mode)
{
    switch (mode) {
    case 1: return statisticBand<1>;
    case 2: return statisticBand<2>;
    case 3: return statisticBand<3>;
    case 4: return statisticBand<4>;
    case 5: return statisticBand<5>;
    case 6: return statisticBand<6>;
    case 7: return statisticBand<7>;
    case 8: return statisticBand<8>;
    case 9: return statisticBand<9>;
    case 10: return statisticBand<10>;
    case 11: return statisticBand<11>;
    default: return nullptr;
    }
}

// Halves the value and adds 32,767, so 0 becomes 32,767 and 65,535 becomes 65,534 without
// overflow.
void lighten(uint16_t* pixel)
{
    pixel[0] = (uint16_t)((pixel[0] >> 1) + 32767);
    pixel[1] = (uint16_t)((pixel[1] >> 1) + 32767);
    pixel[2] = (uint16_t)((pixel[2] >> 1) + 32767);
}

void copyPixel(uint16_t* to, const uint16_t* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

void splitBand(TaskFuncParams band)
{
    const FrameSplitJob& job = *static_cast<const FrameSplitJob*>(band.job);
    const int W = job.width;
    const float Wf = (float)W;
    for (int row = band.rowBegin; row < band.rowEnd; ++row) {
        const uint16_t* before = job.unprocessed + (int64_t)row * W * 3;
        uint16_t* after = job.processed + (int64_t)row * W * 3;
        if (job.mode == MP_SPLITVIEW_SPLIT) {
            // For a width of 1,920, columns 0 to 960 come from the unprocessed frame, and 959 and
            // 960 are lightened as the dividing line. Lightening has to follow the copy, which
            // would overwrite it.
            const int M = (int)(Wf * 0.5f);
            for (int c = 0; c <= M; ++c)
                copyPixel(after + c * 3, before + c * 3);
            // A one-pixel frame has no column left of the middle.
            if (M >= 1)
                lighten(after + (M - 1) * 3);
            lighten(after + M * 3);
        } else {
            const int L = (int)(Wf * 0.25f);
            const int R = (int)(Wf * 0.75f);
            // Moves the middle half of the processed row to the right edge. Source and target
            // overlap, so it goes from right to left and reads a pixel before writing over it: at
            // width 1,920, columns 480 to 1,439 go to 960 to 1,919.
            for (int c = R - 1; c >= L; --c)
                copyPixel(after + (c + W - R) * 3, after + c * 3);
            // Has to follow the move above, since it writes over columns the move still reads. The
            // unprocessed middle fills 0 to 959.
            for (int c = L; c < R; ++c) {
                copyPixel(after + (c - L) * 3, before + c * 3);
                // At width 1,920 this lightens column 960, where the right half begins; later
                // copies end at 959 and do not touch it.
                if (c == (L + R) / 2)
                    lighten(after + c * 3);
            }
        }
    }
}

}  // namespace

void MP_MT_CalcTemporalStatistic(uint16_t* const* history, uint16_t* dst, int width, int height, int current,
                                 int length, int mode)
{
    if (!history || !dst || width < 1 || height < 1)
        return;
    const TaskFunc worker = statisticWorker(mode);
    if (!worker)
        return;
    if (length > kMaxFrames)
        length = kMaxFrames;
    // Checked after the length is cut, so a `current` beyond the shortened ring is refused too.
    if (length < 1 || current < 0 || current >= length)
        return;
    int filled = 0;
    for (int k = 0; k < length; ++k)
        filled += history[k] ? 1 : 0;
    // These modes have a result for zero frames: 65,535 for the minimum, 0 for the others. The
    // remaining ones would divide by the frame count or read the sorted list at index -1 or from
    // an unset entry, so they leave the output unchanged.
    const bool definedWithoutFrames = mode == MP_TEMPORAL_MEAN || mode == MP_TEMPORAL_MINIMUM ||
                                      mode == MP_TEMPORAL_MAXIMUM || mode == MP_TEMPORAL_RECENCY_WEIGHTED;
    if (filled == 0 && !definedWithoutFrames)
        return;
    StatisticJob job{history, dst, width, current, length};
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(worker, &templ, height, frameStatisticsThreads());
}

void MP_MT_VideoSplitView(const uint16_t* unprocessed, uint16_t* processed, int width, int height, int mode)
{
    if (!unprocessed || !processed || width < 1 || height < 1)
        return;
    // splitBand treats whatever is not the split mode as side by side, so unknown modes have to
    // stop here.
    if (mode != MP_SPLITVIEW_SPLIT && mode != MP_SPLITVIEW_SIDE_BY_SIDE)
        return;
    FrameSplitJob job{unprocessed, processed, width, mode};
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(splitBand, &templ, height, frameStatisticsThreads());
}
