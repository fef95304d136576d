/*
 * Reduces a 16-bit RGB image to a map of a few brightness levels, one byte a pixel, and measures
 * how well two such maps agree. The level boundaries are percentiles of the image's own luminance
 * histogram, so exposures of one scene can be compared despite different brightness. Control runs
 * from histogram to percentiles to a level table, and then through that table for each pixel. The
 * blur then softens the map in two passes, using a scratch plane as large as the map, before the
 * maps are compared. Mapping, the radius 2 row blur and the half-turn comparison are split into
 * bands of rows.
 */
#include "engine/alignment/median_threshold_bitmap.h"

#include "engine/alignment/alignment_bands.h"

#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

// Luminance is sorted into 14-bit bins: a 14-bit factor times a 16-bit sample, shifted right by
// 16, leaves 14 bits.
constexpr int kBitmapLevels = 16384;

struct SLuminanceWeights {
    int r, g, b;
};

// Turns the weights from the settings into fixed point, where 16384 stands for 1.0. Fractions are
// cut off.
SLuminanceWeights luminanceWeights()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return {int(r * 16384.0f), int(g * 16384.0f), int(b * 16384.0f)};
}

inline int luminanceIndex(const uint16_t* pixel, const SLuminanceWeights& w)
{
    // With factors that add up to 16384, white gives 16384 x 65535 >> 16 = 16383, the last bin,
    // and a grey of 32768 gives 8192. The 64-bit sum and the clamp cover factors outside 0..1.
    const int64_t sum = int64_t(w.r) * pixel[0] + int64_t(w.g) * pixel[1] + int64_t(w.b) * pixel[2];
    return std::clamp(int(sum >> 16), 0, kBitmapLevels - 1);
}

// Histogram of the luminance index; with sampling, every (height / 400)-th row
// and (width / 400)-th column once the image is larger than 400 in a direction.
std::vector<int64_t> luminanceHistogram(const uint16_t* rgb, int width, int height, bool sampled, int64_t& counted)
{
    const SLuminanceWeights w = luminanceWeights();
    std::vector<int64_t> histogram(kBitmapLevels, 0);
    int rowStep = 1;
    int columnStep = 1;
    // The quotients are whole numbers, so skipping starts at 800 pixels: an image of 1999 x 900 is
    // read at every 4th column and every 2nd row.
    if (sampled && (width / 400 > 1 || height / 400 > 1)) {
        rowStep = std::max(1, height / 400);
        columnStep = std::max(1, width / 400);
    }
    counted = 0;
    for (int y = 0; y < height; y += rowStep) {
        const uint16_t* row = rgb + int64_t(y) * width * 3;
        for (int x = 0; x < width; x += columnStep) {
            ++histogram[luminanceIndex(row + int64_t(x) * 3, w)];
            // Percentiles are taken from the number of pixels visited, not from the image size, so
            // sampling does not shift them.
            ++counted;
        }
    }
    return histogram;
}

// Percentile indices in increasing order of percentage, in one walk.
template <size_t N>
std::array<int, N> percentileIndices(const std::vector<int64_t>& histogram, int64_t counted,
                                     const std::array<int, N>& percentages)
{
    std::array<int, N> indices{};
    // The walk position carries over from one percentage to the next, so the percentages must be
    // in increasing order.
    int bin = 0;
    int64_t below = 0;  // pixels in bins before `bin`
    for (size_t p = 0; p < N; ++p) {
        const int64_t limit = int64_t(double(counted) * percentages[p] / 100.0);
        // Stands when the walk reaches the top without passing the limit.
        int found = kBitmapLevels - 1;
        while (bin < kBitmapLevels - 1) {
            // Finds the first bin whose running count exceeds the limit: for 1000 pixels and 17
            // percent, the bin holding the 171st darkest pixel. That bin is not yet added to the
            // count, so the next percentage may land in it too.
            if (below + histogram[bin] > limit) {
                found = bin;
                break;
            }
            below += histogram[bin];
            ++bin;
        }
        indices[p] = found;
    }
    return indices;
}

// Scales a bin index to 0..1; 16385 / 16384² is very nearly 1 / 16383.
inline float thresholdOf(int index) { return float(index) * (16385.0f / 268435456.0f); }
// The way back cuts off the fraction, so rounding can put the boundary one bin below the index.
inline int boundaryOf(int index) { return int(thresholdOf(index) * 16383.0f); }

// Builds the level table from the boundaries (each starts the next level)
// and maps the image.
template <size_t N>
void createMtb(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, bool sampled,
               const std::array<int, N>& percentages, const std::array<int, N>& levelStarts,
               const std::array<int, 3>& thresholdPercentiles, float* t1, float* t2, float* t3)
{
    if (!rgb || !mtb || width <= 0 || height <= 0)
        return;
    int64_t counted = 0;
    const std::vector<int64_t> histogram = luminanceHistogram(rgb, width, height, sampled, counted);
    const std::array<int, N> indices = percentileIndices(histogram, counted, percentages);

    std::array<uint8_t, kBitmapLevels> table{};
    uint8_t level = 0;
    int start = 0;
    for (size_t i = 0; i < N; ++i) {
        // A zero marks a percentile that is wanted as a reported threshold but does not begin a
        // level.
        if (!levelStarts[i])
            continue;
        // The lower clamp stops a boundary from falling behind the one before it. Boundaries at
        // 3000, 8000 and 12000 give level 0 to bins 0..2999, 1 up to 7999, 2 up to 11999 and 3
        // above. Two equal boundaries leave a level empty, but its number is still used up.
        const int boundary = std::clamp(boundaryOf(indices[i]), start, kBitmapLevels);
        std::fill(table.begin() + start, table.begin() + boundary, level);
        start = boundary;
        ++level;
    }
    std::fill(table.begin() + start, table.end(), level);

    const SLuminanceWeights w = luminanceWeights();
    MP_MapLuminanceLevels(g, rgb, mtb, width, height, w.r, w.g, w.b, table.data());

    float* outputs[3] = {t1, t2, t3};
    for (int k = 0; k < 3; ++k) {
        // The array picks which percentiles are reported, because a map may have more boundaries
        // than the three outputs. A null output is skipped.
        if (outputs[k])
            *outputs[k] = thresholdOf(indices[size_t(thresholdPercentiles[size_t(k)])]);
    }
}

// Holds borrowed pointers, and MP_MapLuminanceLevels keeps it on its stack, so it must outlive the
// bands that read it.
struct SMapJob {
    const uint16_t* rgb;
    uint8_t* mtb;
    int width;
    SLuminanceWeights weights;
    const uint8_t* table;
};

void mapRows(const SMapJob& job, int rowBegin, int rowEnd)
{
    const SLuminanceWeights& w = job.weights;
    // At the limit, three factors of 16384 with white samples add up to 3,221,176,320, which still
    // fits 32 bits unsigned. The index is then 49151, hence the top clamp.
    if (w.r >= 0 && w.g >= 0 && w.b >= 0 && w.r <= 16384 && w.g <= 16384 && w.b <= 16384) {
        // Weights in 0..1 keep the sum below 2^32 and the index at or above
        // 0, so unsigned 32-bit sums and a top clamp do.
        const uint32_t wr = uint32_t(w.r), wg = uint32_t(w.g), wb = uint32_t(w.b);
        for (int y = rowBegin; y < rowEnd; ++y) {
            // The restrict qualifiers promise that image and map do not overlap, which lets the
            // compiler vectorise the loop.
            const uint16_t* __restrict source = job.rgb + int64_t(y) * job.width * 3;
            uint8_t* __restrict target = job.mtb + int64_t(y) * job.width;
            for (int x = 0; x < job.width; ++x) {
                const uint16_t* p = source + x * 3;
                const uint32_t index = (wr * p[0] + wg * p[1] + wb * p[2]) >> 16;
                target[x] = job.table[index < uint32_t(kBitmapLevels) ? index : uint32_t(kBitmapLevels - 1)];
            }
        }
        return;
    }
    // Weights outside the range take the 64-bit path, where luminanceIndex also clamps negative
    // sums to bin 0.
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint16_t* source = job.rgb + int64_t(y) * job.width * 3;
        uint8_t* target = job.mtb + int64_t(y) * job.width;
        for (int x = 0; x < job.width; ++x)
            target[x] = job.table[luminanceIndex(source + int64_t(x) * 3, job.weights)];
    }
}

void MP_MapLuminanceLevelsWorker(TaskFuncParams band)
{
    mapRows(*static_cast<const SMapJob*>(band.job), band.rowBegin, band.rowEnd);
}

// The multiplier is 2^20 divided by the window length, so a multiplication and a shift replace a
// division per pixel.
struct SBlurJob {
    const uint8_t* source;
    uint8_t* target;
    int width;
    int radius;
    uint32_t multiplier;
};

void blurRowsHorizontally(const SBlurJob& job, int rowBegin, int rowEnd)
{
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint8_t* row = job.source + int64_t(y) * job.width;
        uint8_t* out = job.target + int64_t(y) * job.width;
        for (int x = 0; x < job.width; ++x) {
            uint32_t sum = 0;
            // The window holds 2 x radius samples and reaches one further right than left: radius
            // 3 at x = 10 covers 8 to 13. Clamping repeats the edge pixel.
            for (int i = x - job.radius + 1; i <= x + job.radius; ++i)
                sum += row[std::clamp(i, 0, job.width - 1)];
            out[x] = uint8_t((uint64_t(sum) * job.multiplier) >> 20);
        }
    }
}

// Radius 2: v(x - 1) + v(x) + v(x + 1) + v(x + 2), divided by 4 (the 20-bit
// reciprocal of 4 is exact). Inner columns without clamping, so the loop
// vectorises; the edges take the clamped form.
void blurRowsHorizontally2(const SBlurJob& job, int rowBegin, int rowEnd)
{
    const int width = job.width;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint8_t* __restrict row = job.source + int64_t(y) * width;
        uint8_t* __restrict out = job.target + int64_t(y) * width;
        auto at = [&](int x) { return unsigned(row[std::clamp(x, 0, width - 1)]); };
        auto clamped = [&](int x) { out[x] = uint8_t((at(x - 1) + at(x) + at(x + 1) + at(x + 2)) >> 2); };
        // From this column on, x + 2 would run past the end of the row.
        const int innerEnd = width - 2;
        clamped(0);
        for (int x = 1; x < innerEnd; ++x)
            out[x] = uint8_t((unsigned(row[x - 1]) + row[x] + row[x + 1] + row[x + 2]) >> 2);
        // The lower bound of 1 keeps very narrow rows from reaching back to column 0, which is
        // already done.
        for (int x = std::max(1, innerEnd); x < width; ++x)
            clamped(x);
    }
}

void MP_BlurMTB2RowsWorker(TaskFuncParams band)
{
    blurRowsHorizontally2(*static_cast<const SBlurJob*>(band.job), band.rowBegin, band.rowEnd);
}

}  // namespace

void MP_MapLuminanceLevels(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, int wR, int wG, int wB,
                           const uint8_t* levelTable)
{
    if (!rgb || !mtb || !levelTable || width <= 0 || height <= 0)
        return;
    SMapJob job{rgb, mtb, width, {wR, wG, wB}, levelTable};
    // A negative g maps all rows on the calling thread; otherwise g is passed on to the band
    // runner.
    if (g < 0) {
        mapRows(job, 0, height);
        return;
    }
    MP_RunAlignmentBands(g, MP_MapLuminanceLevelsWorker, &job, height, MP_UI_GetIdealThreadCount());
}

// The 17 and 50 percent points are found just to be reported through t1 and t2. This variant
// counts all pixels instead of sampling.
void MP_CreateMTB2(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3)
{
    // Only the 95 % boundary splits the two levels.
    createMtb<3>(g, rgb, mtb, width, height, false, {17, 50, 95}, {0, 0, 1}, {0, 1, 2}, t1, t2, t3);
}

// Three boundaries give levels 0 to 3, and all three are reported.
void MP_CreateMTB4(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3)
{
    createMtb<3>(g, rgb, mtb, width, height, true, {17, 50, 83}, {1, 1, 1}, {0, 1, 2}, t1, t2, t3);
}

// Five boundaries give levels 0 to 5. The 17, 50 and 83 percent points are reported; 33 and 66
// serve the map alone.
void MP_CreateMTB6(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3)
{
    createMtb<5>(g, rgb, mtb, width, height, true, {17, 33, 50, 66, 83}, {1, 1, 1, 1, 1}, {0, 2, 4}, t1, t2, t3);
}

void MP_CreateMTB(int g, const uint16_t* rgb, uint8_t* mtb, int width, int height, float* t1, float* t2, float* t3)
{
    switch (MP_UI_GetAlignMTBSize()) {
    case 2:
        MP_CreateMTB2(g, rgb, mtb, width, height, t1, t2, t3);
        break;
    case 6:
        MP_CreateMTB6(g, rgb, mtb, width, height, t1, t2, t3);
        break;
    // Settings other than 2 and 6 get the four-level map.
    default:
        MP_CreateMTB4(g, rgb, mtb, width, height, t1, t2, t3);
        break;
    }
}

void MP_BlurMTBAnyRadius(int radius, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    if (!mtb || !scratch || width <= 0 || height <= 0)
        return;
    // The radius is limited by the width alone; rows past the top or bottom are handled by the
    // clamp further down. A map one pixel wide ends with radius 0 and stays unblurred.
    radius = std::min(radius, width - 1);
    if (radius < 1)
        return;
    const uint32_t multiplier = (1u << 20) / uint32_t(2 * radius);
    const SBlurJob horizontal{mtb, scratch, width, radius, multiplier};
    // Rows are blurred into scratch and columns back into the map, so neither pass reads a value
    // it has already overwritten.
    blurRowsHorizontally(horizontal, 0, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* out = mtb + int64_t(y) * width;
        for (int x = 0; x < width; ++x) {
            uint32_t sum = 0;
            for (int i = y - radius + 1; i <= y + radius; ++i)
                sum += scratch[int64_t(std::clamp(i, 0, height - 1)) * width + x];
            out[x] = uint8_t((uint64_t(sum) * multiplier) >> 20);
        }
    }
}

void MP_BlurMTB2(int g, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    if (!mtb || !scratch || width <= 0 || height <= 0)
        return;
    // Sums of four levels of at most 5 fit a byte.
    std::unique_ptr<uint8_t[]> columnSums(new (std::nothrow) uint8_t[size_t(width)]);
    // This comes before the first write, so a failed allocation leaves the map unblurred.
    if (!columnSums)
        return;
    SBlurJob horizontal{mtb, scratch, width, 2, (1u << 20) / 4u};
    // The column pass reads scratch rows ahead of the current one, so the row blur has to be
    // complete first.
    MP_RunAlignmentBands(g, MP_BlurMTB2RowsWorker, &horizontal, height, MP_UI_GetIdealThreadCount());

    auto row = [&](int y) { return scratch + int64_t(std::clamp(y, 0, height - 1)) * width; };
    uint8_t* sums = columnSums.get();
    {
        // Sets up the window of row 0, which covers rows -1 to 2. Row -1 is clamped to row 0, so
        // that row counts twice.
        const uint8_t *a = row(-1), *b = row(0), *c = row(1), *d = row(2);
        for (int x = 0; x < width; ++x)
            sums[x] = uint8_t(a[x] + b[x] + c[x] + d[x]);
    }
    for (int y = 0; y < height; ++y) {
        uint8_t* __restrict out = mtb + int64_t(y) * width;
        uint8_t* __restrict running = sums;
        // A running sum per column makes each row cost one subtraction and one addition. Moving
        // from row 0 to row 1 drops row -1 and adds row 3. Both go through the same clamp as the
        // first sums, so what is subtracted was added before.
        const uint8_t* __restrict leaving = row(y - 1);
        const uint8_t* __restrict entering = row(y + 3);
        for (int x = 0; x < width; ++x) {
            // The output is taken before the sum moves on, since at this point the sum belongs to
            // row y.
            out[x] = uint8_t(running[x] >> 2);
            running[x] = uint8_t(running[x] - leaving[x] + entering[x]);
        }
    }
}

void MP_BlurMTB(int g, int radius, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    // Both paths use the same window and an exact division by 4 at radius 2, so they agree there;
    // the banded one is for maps larger than 4 in both directions.
    if (radius == 2 && width > 4 && height > 4)
        MP_BlurMTB2(g, width, height, mtb, scratch);
    else
        MP_BlurMTBAnyRadius(radius, width, height, mtb, scratch);
}

// Compares every fourth pixel of every fourth row, about a sixteenth of the map: 625 pixels of a
// 100 x 100 map. Pixel 0 is always included, so the divisor is at least 1.
float MP_CalcMTBMatch(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    int64_t equal = 0;
    int64_t compared = 0;
    for (int y = 0; y < height; y += 4) {
        const int64_t row = int64_t(y) * width;
        for (int x = 0; x < width; x += 4) {
            equal += a[row + x] == b[row + x];
            ++compared;
        }
    }
    return float(equal) / float(compared);
}

float MP_CalcMTBMatchFull(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const int64_t pixels = int64_t(width) * height;
    int64_t equal = 0;
    for (int64_t i = 0; i < pixels; ++i)
        equal += a[i] == b[i];
    return float(equal) / float(pixels);
}

// Builds and blurs a map for the image and returns the share of pixels equal to the reference. The
// reference should come from the same level setting and the same radius 2 blur, or the levels are
// not comparable. Both mtb and scratch are overwritten.
float MP_CalcImageMTBMatch(int g, const uint8_t* reference, uint8_t* scratch, uint8_t* mtb, const uint16_t* rgb,
                           int width, int height)
{
    if (!reference || !scratch || !mtb || !rgb || width <= 0 || height <= 0)
        return 0.0f;
    MP_CreateMTB(g, rgb, mtb, width, height, nullptr, nullptr, nullptr);
    MP_BlurMTB(g, 2, width, height, mtb, scratch);
    return MP_CalcMTBMatchFull(reference, mtb, width, height);
}

namespace {

// Each band has its own pair of counters, so the bands need no locking; the caller adds them up
// afterwards.
struct SCongruenceJob {
    const uint8_t* a;
    const uint8_t* b;
    int width;
    int height;
    int64_t* straight;  // one count per band
    int64_t* turned;
};

void MP_CongruenceRowsWorker(TaskFuncParams band)
{
    const SCongruenceJob& job = *static_cast<const SCongruenceJob*>(band.job);
    const int64_t pixels = int64_t(job.width) * job.height;
    int64_t straight = 0, turned = 0;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = int64_t(y) * job.width;
        for (int x = 0; x < job.width; ++x) {
            const uint8_t value = job.a[row + x];
            straight += value == job.b[row + x];
            // Counting from the end of the plane turns it by 180 degrees. In a 4 x 3 map, index 1
            // at column 1, row 0 pairs with index 10 at column 2, row 2.
            turned += value == job.b[pixels - 1 - (row + x)];
        }
    }
    // Totals are kept in locals and stored once, so threads do not keep writing to neighbouring
    // counters.
    job.straight[band.taskIndex] = straight;
    job.turned[band.taskIndex] = turned;
}

}  // namespace

void MP_CalcMTBCongruence180(const uint8_t* a, const uint8_t* b, int width, int height, float* straight,
                             float* turned)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    const int bands = std::max(1, MP_UI_GetIdealThreadCount());
    // The counters start at zero, so a band that gets no rows adds nothing to the sums.
    std::unique_ptr<int64_t[]> counts(new (std::nothrow) int64_t[size_t(bands) * 2]());
    // As with bad input, both outputs keep their old values here, so callers should set them
    // beforehand.
    if (!counts)
        return;
    // The first half of the array counts the straight matches and the second half the turned ones.
    SCongruenceJob job{a, b, width, height, counts.get(), counts.get() + bands};
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(MP_CongruenceRowsWorker, &templ, height, bands);
    int64_t sameStraight = 0, sameTurned = 0;
    for (int k = 0; k < bands; ++k) {
        sameStraight += job.straight[k];
        sameTurned += job.turned[k];
    }
    const float pixels = float(int64_t(width) * height);
    if (straight)
        *straight = float(sameStraight) / pixels;
    if (turned)
        *turned = float(sameTurned) / pixels;
}
