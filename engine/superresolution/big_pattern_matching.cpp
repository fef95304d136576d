/*
 * Refines the super-resolution image by finding, for windows of it, similar windows in pattern
 * images and averaging their pixels in. MP_SR_ApplyBigPatternMatching seeds a value sum and a
 * weight sum for each pixel channel, runs one pass per chosen window size and pattern, and writes
 * the averages back at the end. A pass first builds the pattern's window statistics, then searches
 * in parallel bands of target rows. The target image is only read during the passes, and a band
 * adds only to its own rows, so the sums need no locks.
 */
#include "engine/superresolution/big_pattern_matching.h"

#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/task_runner.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kPatternFirstMaterialSlot = 990;

// Window statistics of one pattern image and block size, per pixel and channel.
struct PatternPlanes {
    // `bytes` holds the high byte of every pattern value. The other three are filled only where a
    // full window fits around the pixel; the rest stays uninitialised, so the search must keep to
    // the same range of centres.
    std::unique_ptr<uint16_t[]> bytes, minimum, maximum, deviation;
};

// C x D is the pattern's size and W x H the target's, in pixels; n is half the window side and
// `step` the distance between target window centres. The pointers are borrowed and must outlive
// the tasks.
struct PassJob {
    const uint16_t* pattern;
    int C, D, n, step;
    const PatternPlanes* planes;
    const uint16_t* target;
    int W, H;
    uint64_t* valueSums;
    uint32_t* weightSums;
};
// Both counters add up over passes until they are reset. Relaxed updates are enough because no
// other data depends on their order.
std::atomic<int64_t> g_candidates{0};
std::atomic<int64_t> g_costed{0};

// Minimum, maximum, integer mean and deviation of the 2n x 2n window whose
// top-left pixel is `first` (rows `rowLength` pixels long), channel c.
struct WindowStats {
    int minimum, maximum, mean, deviation;
};

WindowStats windowStats(const uint16_t* first, int64_t rowLength, int n, int c)
{
    const int side = 2 * n;
    const int64_t count = (int64_t)side * side;
    int lo = 65535, hi = 0;
    int64_t sum = 0;
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx) {
            const int v = first[(dy * rowLength + dx) * 3 + c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
        }
    const int mean = (int)(sum / count);
    double squares = 0.0;
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx) {
            const double d = (double)(mean - first[(dy * rowLength + dx) * 3 + c]) / 65535.0;
            squares += d * d;
        }
    // The deviation is taken around the truncated integer mean and scaled back to 16-bit units, so
    // it compares directly with the pattern's stored values.
    return WindowStats{lo, hi, mean, (int)(std::sqrt(squares / (double)count) * 65535.0)};
}

void MP_SR_taskPatternPlanes(TaskFuncParams band)
{
    const PassJob& job = *static_cast<const PassJob*>(band.job);
    const PatternPlanes& p = *job.planes;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        for (int x = 0; x < job.C; ++x)
            for (int c = 0; c < 3; ++c) {
                const int64_t i = ((int64_t)y * job.C + x) * 3 + c;
                p.bytes[i] = (uint16_t)(job.pattern[i] >> 8);
            }
        // A window centred on y covers rows y - n to y + n - 1, so rows this close to the edge get
        // only their bytes.
        if (y < job.n || y >= job.D - job.n)
            continue;
        for (int x = job.n; x < job.C - job.n; ++x)
            for (int c = 0; c < 3; ++c) {
                const int64_t i = ((int64_t)y * job.C + x) * 3 + c;
                const WindowStats s =
                    windowStats(job.pattern + ((int64_t)(y - job.n) * job.C + (x - job.n)) * 3, job.C, job.n, c);
                p.minimum[i] = (uint16_t)s.minimum;
                p.maximum[i] = (uint16_t)s.maximum;
                p.deviation[i] = (uint16_t)s.deviation;
            }
    }
}

// Contrast weight of a target pixel: 1 + (3x3 range >> 12), cut at the edges.
int detailWeight(const PassJob& job, int x, int y, int c)
{
    int lo = 65535, hi = 0;
    for (int yy = std::max(0, y - 1); yy <= std::min(job.H - 1, y + 1); ++yy)
        for (int xx = std::max(0, x - 1); xx <= std::min(job.W - 1, x + 1); ++xx) {
            const int v = job.target[((int64_t)yy * job.W + xx) * 3 + c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // A range of 8192 gives 1 + 2 = 3; the full range of 65,535 gives the maximum, 16.
    return 1 + std::max(0, (hi - lo) >> 12);
}

// Handles the target windows that touch this band, one colour channel at a time. A window across a
// band border is searched by each band it touches, and each adds only the rows it owns, so the
// split does not change which windows contribute to a row.
void MP_SR_taskBigPatternMatching(TaskFuncParams band)
{
    const PassJob& job = *static_cast<const PassJob*>(band.job);
    const MP_SR_Settings& s = MP_SR_settings;
    const int n = job.n, side = 2 * n, cells = side * side;
    const bool pixelWeights = MP_SR_values.SRbppw != 0;
    // The cost limits are given per pixel and scaled by the window's pixel count; n = 2 has 4 x 4
    // = 16 cells. The upper limit doubles when contrast weights can raise the cost.
    const int64_t upper = (int64_t)(pixelWeights ? 2 : 1) * s.SRbpvh * cells;
    const int64_t lower = (int64_t)MP_SR_values.SRbpvl * cells;
    const int mode = s.SRbpbm;
    const int factors = std::popcount((unsigned)(mode & 7));
    std::vector<int32_t> bytes, weights;
    try {
        bytes.resize(cells);
        weights.resize(cells);
    } catch (const std::bad_alloc&) {
        // Without scratch memory the band adds nothing, and its rows keep the sums they had.
        return;
    }
    const PatternPlanes& p = *job.planes;
    const int64_t C = job.C;
    for (int c = 0; c < 3; ++c) {
        for (int y = n; y < job.H - n; y += job.step) {
            // With n = 4, the window at y = 20 covers rows 16 to 23 and so belongs to a band that
            // starts at row 20. After a cancel the remaining windows are passed over without a
            // search.
            if (!(y - n < band.rowEnd && y + n - 1 >= band.rowBegin) || MP_UI_GetCancelRequest())
                continue;
            for (int x = n; x < job.W - n; x += job.step) {
                const uint16_t* first = job.target + ((int64_t)(y - n) * job.W + (x - n)) * 3;
                const WindowStats t = windowStats(first, job.W, n, c);
                // Windows with a range of 8191 or less count as flat and are not searched, so they
                // add nothing to the sums.
                if (t.maximum - t.minimum <= 0x1FFF)
                    continue;
                for (int dy = 0; dy < side; ++dy)
                    for (int dx = 0; dx < side; ++dx) {
                        bytes[dy * side + dx] = first[((int64_t)dy * job.W + dx) * 3 + c] >> 8;
                        weights[dy * side + dx] = pixelWeights ? detailWeight(job, x - n + dx, y - n + dy, c) : 1;
                    }
                // Search the pattern, cheapest rejections first.
                int64_t bestCost = upper;
                // The best cost starts at the upper limit, so a match has to beat it; bestX stays
                // -1 when none does.
                int bestX = -1, bestY = -1;
                int64_t costed = 0;
                for (int sy = n; sy < job.D - n; ++sy)
                    for (int sx = n; sx < job.C - n; ++sx) {
                        const int64_t i = ((int64_t)sy * C + sx) * 3 + c;
                        const int sd = p.deviation[i];
                        // The pattern window must be slightly smoother than the target: a
                        // deviation of 2000 accepts target deviations from 2001 to 2199. Equal
                        // deviations are rejected, so an identical window never matches.
                        if (std::abs(t.minimum - p.minimum[i]) >= 4095 || std::abs(t.maximum - p.maximum[i]) >= 4095 ||
                            !(sd < t.deviation && t.deviation < sd * 1100 / 1000))
                            continue;
                        ++costed;
                        int64_t cost = 0;
                        const uint16_t* row = p.bytes.get() + ((int64_t)(sy - n) * C + (sx - n)) * 3 + c;
                        // The cost can only grow, so the search drops a candidate at the next row
                        // once it reaches the best cost. The test after the loop then rejects it.
                        for (int dy = 0; dy < side && cost < bestCost; ++dy, row += C * 3)
                            for (int dx = 0; dx < side; ++dx) {
                                const int64_t d = (int64_t)row[dx * 3] - bytes[dy * side + dx];
                                cost += weights[dy * side + dx] * d * d;
                            }
                        // Candidates below the lower limit are passed over as too similar, and the
                        // search goes on. On equal cost the first one found stays.
                        if (cost < bestCost && cost >= lower) {
                            bestCost = cost;
                            bestX = sx;
                            bestY = sy;
                        }
                    }
                g_candidates.fetch_add((int64_t)(job.D - 2 * n) * (job.C - 2 * n), std::memory_order_relaxed);
                g_costed.fetch_add(costed, std::memory_order_relaxed);
                if (bestX < 0)
                    continue;
                // Balance: the pattern window's values scaled to the target's mean.
                int64_t F = 1, G = 1;
                if (mode & 8) {
                    // The added 1 keeps the divisor from being 0. A target mean of 25,600 gives F
                    // = 101 and a pattern mean of 12,800 gives G = 51, so a value of 20,000
                    // becomes 39,607.
                    F = (t.mean >> 8) + 1;
                    const WindowStats ps =
                        windowStats(job.pattern + ((int64_t)(bestY - n) * C + (bestX - n)) * 3, C, n, c);
                    G = (ps.mean >> 8) + 1;
                }
                int visited = 0;
                for (int dy = -n; dy < n; ++dy) {
                    const int ty = y + dy;
                    // Rows outside the band are left to the band that owns them; writing them here
                    // would race with it.
                    if (ty < band.rowBegin || ty >= band.rowEnd)
                        continue;
                    for (int dx = -n; dx < n; ++dx, ++visited) {
                        double base = 1.0;
                        // Favours the window's centre: with n = 4 the factor falls from 5/4 at the
                        // centre to 1/4 where an offset reaches -4.
                        if (mode & 1)
                            base *= (double)(n - std::max(std::abs(dx), std::abs(dy)) + 1) / n;
                        // Favours close matches: with n = 8, a cost at a quarter of the limit
                        // gives 6/8. The floor of 1 keeps the poorest match at 1/n.
                        if (mode & 2)
                            base *= (double)std::max<int64_t>(1, (upper - bestCost) * n / std::max<int64_t>(1, upper)) / n;
                        // Favours contrasty target pixels: with n = 8, weight 16 gives 8/8, while
                        // weight 1 rounds down to 0 and is raised to 1/8.
                        if (mode & 4)
                            base *= (double)std::max(1, weights[(dy + n) * side + dx + n] * n / 16) / n;
                        // Several factors are combined by their geometric mean, so switching more
                        // on does not shrink the weight by itself: n = 8 with factors 1/2 and 1/8
                        // gives 8 x sqrt(1/16) = 2. Without factors the weight is n.
                        const uint32_t d =
                            (uint32_t)(factors <= 1 ? (int)(n * base) : (int)(n * std::pow(base, 1.0 / factors)));
                        int64_t v = job.pattern[((int64_t)(bestY + dy) * C + (bestX + dx)) * 3 + c];
                        if (mode & 8)
                            v = std::clamp<int64_t>(F * v / G, 0, 65535);
                        const int64_t at = ((int64_t)ty * job.W + (x + dx)) * 3 + c;
                        // Once a channel's weight is near 65,535, further matches are dropped.
                        // Value and weight are always added together, so the quotient remains a
                        // weighted average.
                        if (job.weightSums[at] < (uint32_t)(65535 - visited)) {
                            job.valueSums[at] += (uint64_t)d * (uint64_t)v;
                            job.weightSums[at] += d;
                        }
                    }
                }
            }
        }
    }
}

// Band b of bands = T x g over `rows`: g groups of T bands each.
void runPassBands(PassJob& job, int rows, int n)
{
    const int T = std::max(1, MP_UI_GetIdealThreadCount());
    // Aims at bands of at least about 4n rows, twice the window height, to limit repeated searches
    // at the borders. With 2000 rows, n = 4 and 8 threads this gives 15 groups, or 120 bands of
    // about 17 rows.
    const int g = std::max(1, (int)((float)rows / (float)(4 * n * T)));
    TaskFuncParams templ{};
    templ.job = &job;
    int begin = 0;
    for (int j = 0; j < g; ++j)
        for (int i = 0; i < T; ++i) {
            const int end = std::min(rows, (int)((float)(i + 1) * (float)rows / (float)(T * g) +
                                                 (float)j * (float)rows / (float)g));
            templ.rowBegin = begin;
            templ.rowEnd = end;
            templ.taskIndex = j * T + i;
            templ.taskCount = T * g;
            if (end > begin)
                runTask(MP_SR_taskBigPatternMatching, &templ);
            // Starting from the previous end keeps neighbouring bands free of gaps and overlaps,
            // however the float limits round.
            begin = std::max(begin, end);
        }
    // The job and its planes belong to the caller's stack frame, so no task may still be running
    // when this returns.
    waitForTasks();
}

}  // namespace

MP_SR_BigPatternCounts MP_SR_getBigPatternCounts()
{
    return MP_SR_BigPatternCounts{g_candidates.load(), g_costed.load()};
}

void MP_SR_resetBigPatternCounts()
{
    g_candidates = 0;
    g_costed = 0;
}

void MP_SR_CalcBigPatternMatching(int n, const uint16_t* pattern, int patternWidth, int patternHeight,
                                  uint64_t* valueSums, uint32_t* weightSums)
{
    const double stamp = MP_GetTimeStamp();
    MP_SR_Settings& s = MP_SR_settings;
    // Turns the step mode into pixels and stores it in the shared settings, even if the pass then
    // returns early. Mode 2 with n = 8 gives 4, so windows overlap; other mode values keep the
    // step already stored.
    switch (s.SRbpgs) {
    case 1: s.SRibpgs = 1; break;
    case 2: s.SRibpgs = std::max(1, n / 2); break;
    case 3: s.SRibpgs = n; break;
    case 4: s.SRibpgs = 2 * n; break;
    default: break;
    }
    s.SRibpgs = std::max(1, s.SRibpgs);
    const MP_SR_Image& image = MP_SR_SRimage;
    // The pattern must be at least 2n + 1 pixels on both sides, which leaves exactly one window
    // centre.
    if (n < 1 || !pattern || 2 * n >= patternWidth || 2 * n >= patternHeight || !image.data || !valueSums ||
        !weightSums)
        return;
    const int64_t elements = (int64_t)patternWidth * patternHeight * 3;
    PatternPlanes planes;
    // If any plane cannot be allocated the pass is left out and the sums stay as they were.
    planes.bytes.reset(new (std::nothrow) uint16_t[elements]);
    planes.minimum.reset(new (std::nothrow) uint16_t[elements]);
    planes.maximum.reset(new (std::nothrow) uint16_t[elements]);
    planes.deviation.reset(new (std::nothrow) uint16_t[elements]);
    if (!planes.bytes || !planes.minimum || !planes.maximum || !planes.deviation)
        return;
    PassJob job{pattern, patternWidth, patternHeight, n, s.SRibpgs, &planes, image.data, image.width,
                image.height, valueSums, weightSums};
    TaskFuncParams templ{};
    templ.job = &job;
    // The planes have to be complete before matching starts, because a target band searches the
    // whole pattern.
    MP_RunBands(MP_SR_taskPatternPlanes, &templ, patternHeight, std::max(1, MP_UI_GetIdealThreadCount()));
    runPassBands(job, image.height, n);
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms MP_SR_CalcBigPatternMatching - SRbps:%d, SRbpgs:%d \r\n", MP_GetElapsedMs(stamp), n,
               s.SRibpgs);
}

void MP_SR_ApplyBigPatternMatching()
{
    MP_SR_Image& image = MP_SR_SRimage;
    // A bit mask of window sizes, where bit k stands for n = k + 1: the value 5 runs n = 1 and n =
    // 3, windows of 2 x 2 and 6 x 6.
    const int bits = MP_SR_values.SRbps;
    if (!image.data || bits <= 0 || image.width <= 0 || image.height <= 0)
        return;
    const MP_SR_Settings& s = MP_SR_settings;
    const int64_t elements = (int64_t)image.width * image.height * 3;
    std::unique_ptr<uint64_t[]> values(new (std::nothrow) uint64_t[elements]);
    std::unique_ptr<uint32_t[]> weights(new (std::nothrow) uint32_t[elements]);
    if (!values || !weights)
        return;
    const uint32_t b = (uint32_t)std::popcount((unsigned)bits & 0x7FFFFFFFu);
    // The seed weight grows with the number of window sizes, so extra passes do not drown the
    // original pixel. Two sizes and SRbpbw = 4 give weight 8 and value 8 x pixel; with SRbpbw at 0
    // or below, the seed is mid-grey 32,767 with weight 1 per size.
    const uint32_t baseWeight = b * (uint32_t)std::max(1, s.SRbpbw);
    for (int64_t i = 0; i < elements; ++i) {
        weights[i] = baseWeight;
        values[i] = s.SRbpbw > 0 ? (uint64_t)b * (uint64_t)s.SRbpbw * image.data[i] : (uint64_t)b * 32767u;
    }
    auto passes = [&](const uint16_t* pattern, int w, int h) {
        for (int k = 0; k <= 30; ++k)
            if (bits & (1 << k))
                MP_SR_CalcBigPatternMatching(k + 1, pattern, w, h, values.get(), weights.get());
    };
    // The three bits select the pattern sources independently, and all of them add to the same
    // sums. A null base image needs no test here because the pass turns it away.
    if (s.SRbpty & 1)
        passes(MP_SR_base.SRbaseImage, MP_SR_base.SRbaseWidth, MP_SR_base.SRbaseHeight);
    if (s.SRbpty & 2)
        for (int m = 0; m < 8; ++m) {
            // Bit m of the material mask enables texture slot 990 + m, whose data is read as
            // 16-bit RGB without padding.
            const int slot = kPatternFirstMaterialSlot + m;
            if ((MP_SR_values.materialMask >> m) & 1u)
                if (const void* data = MP_GetTextureData(slot); data && MP_GetTextureWidth(slot) > 0 &&
                                                                MP_GetTextureHeight(slot) > 0)
                    passes((const uint16_t*)data, MP_GetTextureWidth(slot), MP_GetTextureHeight(slot));
        }
    if (s.SRbpty & 4)
        for (const MP_SR_TrainSlot& slot : MP_SR_trainImages)
            if (slot.image && slot.width > 0 && slot.height > 0)
                passes(slot.image, slot.width, slot.height);

    // Hue and saturation of the enlarged pixel, brightness of the average.
    for (int64_t p = 0; p < elements; p += 3) {
        uint16_t* px = image.data + p;
        float h, sat, v, ah, as, av;
        // The pixel's own hue and saturation have to be read before the loop below overwrites it.
        MP_RGBtoHSV(px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f, &h, &sat, &v);
        uint64_t average[3];
        for (int c = 0; c < 3; ++c)
            average[c] = values[p + c] / std::max<uint32_t>(1, weights[p + c]);
        MP_RGBtoHSV(average[0] / 65535.0f, average[1] / 65535.0f, average[2] / 65535.0f, &ah, &as, &av);
        float rgb[3] = {av, av, av};
        MP_HSVtoRGB(h, sat, av, &rgb[0], &rgb[1], &rgb[2]);
        // A weight above the seed shows that at least one match reached this channel. Otherwise
        // the plain average is written, which is the original value when SRbpbw is positive.
        for (int c = 0; c < 3; ++c)
            px[c] = weights[p + c] > baseWeight ? (uint16_t)(int)(rgb[c] * 65535.0f)
                                                : (uint16_t)std::min<uint64_t>(65535, average[c]);
    }
}
