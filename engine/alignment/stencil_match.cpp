#include "engine/alignment/stencil_match.h"

#include "engine/alignment/stencil_geometry.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/lookup_tables.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr int kStencilMaxTasks = 64;
constexpr float kStencilTwoPi = 6.2831853f;

struct TaskResult {
    bool found;
    float error;
    float x, y;
};

// The record of one search, on the caller's stack: the tasks read it and
// each writes only its own result slot.
struct StencilSearchJob {
    int width;  // working size
    int height;
    float radius;  // relative radius of the searched stencil
    int centreX;   // destination centre in working pixels
    int centreY;
    const unsigned char* mask;
    const uint16_t* image;
    const uint32_t* directions;  // colour direction of every working pixel
    TaskResult results[kStencilMaxTasks];
};

// The colour direction of every working pixel, looked up once per search.
struct DirectionJob {
    const uint16_t* image;
    uint32_t* directions;
    int width;
};

void directionRowsWorker(TaskFuncParams task)
{
    const DirectionJob& job = *static_cast<const DirectionJob*>(task.job);
    const int64_t begin = (int64_t)task.rowBegin * job.width, end = (int64_t)task.rowEnd * job.width;
    for (int64_t i = begin; i < end; ++i) {
        const uint16_t* p = job.image + 3 * i;
        job.directions[i] = (uint32_t)MP_colorDirectionTable[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
    }
}

// A sample of the destination side: its channels and colour direction.
struct Sample {
    int32_t r, g, b;
    uint32_t direction;
};

// 256 x the summed byte differences of the two colour directions (a hue
// term that ignores brightness) plus the plain channel differences.
inline int64_t sampleError(const Sample& p, const uint16_t* q, uint32_t direction)
{
    const int hue = _mm_cvtsi128_si32(_mm_sad_epu8(_mm_cvtsi32_si128((int)p.direction), _mm_cvtsi32_si128((int)direction)));
    return 256 * hue + std::abs(p.r - (int32_t)q[0]) + std::abs(p.g - (int32_t)q[1]) + std::abs(p.b - (int32_t)q[2]);
}

#define MP_STENCIL_AVX2 __attribute__((target("avx2")))

// The totals of eight candidates base0 + k x step (k = 0..7) of one row,
// every spoke inside the image around each, with the scalar sums: lanes
// whose bit in `lanes` is clear take no part; a lane stops adding once its
// total reaches `best` and the group ends when every lane has. Returns the
// lanes that finished all spokes below `best`, their totals in `totals`.
// Callers keep 32-bit totals and indices from overflowing.
MP_STENCIL_AVX2 int groupTotals(const uint16_t* image, const uint32_t* directions, const int64_t* offsets,
                                const Sample* samples, int spokes, int n, int64_t base0, int step, int lanes,
                                int32_t best, int32_t totals[8])
{
    const __m256i laneIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i base =
        _mm256_add_epi32(_mm256_set1_epi32((int32_t)base0), _mm256_mullo_epi32(laneIndex, _mm256_set1_epi32(step)));
    __m256i active = _mm256_cmpgt_epi32(_mm256_and_si256(_mm256_set1_epi32(lanes),
                                                         _mm256_sllv_epi32(_mm256_set1_epi32(1), laneIndex)),
                                        _mm256_setzero_si256());
    const __m256i bestV = _mm256_set1_epi32(best);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    const __m256i ones8 = _mm256_set1_epi8(1);
    const __m256i ones16 = _mm256_set1_epi16(1);
    const int* pixels = reinterpret_cast<const int*>(image);
    const int* dirs = reinterpret_cast<const int*>(directions);
    __m256i total = _mm256_setzero_si256();
    for (int i = 0; i < spokes; ++i) {
        for (int j = 0; j < n; ++j) {
            const size_t k = (size_t)i * n + j;
            const Sample& p = samples[k];
            const __m256i at = _mm256_add_epi32(base, _mm256_set1_epi32((int32_t)offsets[k]));
            const __m256i index = _mm256_add_epi32(_mm256_add_epi32(at, at), at);
            // Red and green from the pixel's first four bytes, blue from the
            // upper half of green and blue: no read past the image.
            const __m256i rg = _mm256_i32gather_epi32(pixels, index, 2);
            const __m256i gb = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(index, _mm256_set1_epi32(1)), 2);
            const __m256i dir = _mm256_i32gather_epi32(dirs, at, 4);
            __m256i e = _mm256_abs_epi32(_mm256_sub_epi32(_mm256_and_si256(rg, low16), _mm256_set1_epi32(p.r)));
            e = _mm256_add_epi32(e, _mm256_abs_epi32(_mm256_sub_epi32(_mm256_srli_epi32(rg, 16), _mm256_set1_epi32(p.g))));
            e = _mm256_add_epi32(e, _mm256_abs_epi32(_mm256_sub_epi32(_mm256_srli_epi32(gb, 16), _mm256_set1_epi32(p.b))));
            const __m256i pd = _mm256_set1_epi32((int32_t)p.direction);
            const __m256i bytes = _mm256_or_si256(_mm256_subs_epu8(dir, pd), _mm256_subs_epu8(pd, dir));
            const __m256i hue = _mm256_madd_epi16(_mm256_maddubs_epi16(bytes, ones8), ones16);
            e = _mm256_add_epi32(e, _mm256_slli_epi32(hue, 8));
            total = _mm256_add_epi32(total, _mm256_and_si256(e, active));
        }
        active = _mm256_and_si256(active, _mm256_cmpgt_epi32(bestV, total));
        if (_mm256_testz_si256(active, active))
            return 0;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(totals), total);
    return _mm256_movemask_ps(_mm256_castsi256_ps(active));
}

}  // namespace

void MP_StencilMatchWorker(TaskFuncParams task)
{
    StencilSearchJob& job = *static_cast<StencilSearchJob*>(task.job);
    TaskResult& result = job.results[task.taskIndex];
    result.found = false;
    const int w = job.width, h = job.height;
    const int n = MP_stencil_ring_count;
    const float r = (float)std::min(w, h) * job.radius;
    const int ri = MP_TruncToInt(r);
    float spokes = MP_stencil_spoke_density * kStencilTwoPi * r;
    if (!(spokes > 1.0f))
        spokes = 1.0f;
    const int S = std::min(MP_TruncToInt(spokes), 1 << 20);
    const float inner = MP_stencil_inner_ring_factor * r;
    const float outer = MP_stencil_outer_ring_factor * r;
    // A circle that does not fit has no candidate centre.
    if (n < 1 || ri < 0 || 2 * (int64_t)ri >= w || 2 * (int64_t)ri >= h)
        return;

    // The spokes whose outermost point lies inside the image around the
    // destination (the others never take part), in their order: the
    // outermost offset and, per point, the pixel offset and the destination
    // sample. A task that cannot have them reports nothing.
    const int xd = job.centreX, yd = job.centreY;
    std::vector<int> outerX, outerY;
    std::vector<int64_t> offsets;
    std::vector<Sample> samples;
    try {
        outerX.reserve(S);
        outerY.reserve(S);
        offsets.reserve((size_t)S * n);
        samples.reserve((size_t)S * n);
        for (int i = 0; i < S; ++i) {
            const float theta = kStencilTwoPi * (float)i / spokes;
            const float sn = sinf(theta), cs = cosf(theta);
            for (int j = 0; j < n; ++j) {
                const float rho = n > 1 ? ((float)j * inner + (float)(n - 1 - j) * outer) / (float)(n - 1) : outer;
                const int dx = MP_TruncToInt(rho * sn), dy = MP_TruncToInt(rho * cs);
                if (j == 0) {
                    if (xd + dx < 0 || xd + dx >= w || yd + dy < 0 || yd + dy >= h)
                        break;
                    outerX.push_back(dx);
                    outerY.push_back(dy);
                }
                // The inner points lie between the outermost one and the centre.
                const int64_t offset = (int64_t)dy * w + dx;
                const int64_t at = (int64_t)yd * w + xd + offset;
                const uint16_t* p = job.image + 3 * at;
                offsets.push_back(offset);
                samples.push_back(Sample{p[0], p[1], p[2], job.directions[at]});
            }
        }
    } catch (const std::bad_alloc&) {
        return;
    }
    const int spokesIn = (int)outerX.size();
    int reach = 0;
    for (int i = 0; i < spokesIn; ++i)
        reach = std::max({reach, std::abs(outerX[i]), std::abs(outerY[i])});

    // Partial totals only grow, so abandoning a candidate once it reaches the
    // best changes no result, only the work.
    const double start = (double)n * (double)spokes * 3.0 * 65535.0;
    int64_t best = (int64_t)std::ceil(start);
    int64_t bestPoints = 0;
    int bestX = 0, bestY = 0;
    bool found = false;
    if (spokesIn == 0)
        return;
    // Groups of eight candidates in AVX2 where every spoke fits around them
    // and 32-bit totals and indices cannot overflow; the rest one by one.
    const int T = task.taskCount;
    const int margin = std::max(ri, reach);
    const bool vector = MP_OperatorVectorPath() &&
                        (double)best + (double)n * 392445.0 < 2147483647.0 &&
                        3.0 * (double)w * (double)h + 3.0 < 2147483647.0;
    for (int y = ri; y + ri < h; ++y) {
        const bool rowInside = y >= reach && y + reach < h;
        for (int x = task.taskIndex; x + ri < w; x += T) {
            if (vector && rowInside && x >= margin && (int64_t)x + 7 * (int64_t)T + margin < w) {
                const unsigned char* maskRow = job.mask + (int64_t)y * w;
                int lanes = 0;
                for (int k = 0; k < 8; ++k)
                    if (!maskRow[x + k * T])
                        lanes |= 1 << k;
                int32_t totals[8];
                const int done = lanes ? groupTotals(job.image, job.directions, offsets.data(), samples.data(),
                                                     spokesIn, n, (int64_t)y * w + x, T, lanes, (int32_t)best, totals)
                                       : 0;
                for (int k = 0; k < 8; ++k)
                    if ((done >> k & 1) && totals[k] < best) {
                        best = totals[k];
                        bestPoints = (int64_t)spokesIn * n;
                        bestX = x + k * T;
                        bestY = y;
                        found = true;
                    }
                x += 7 * T;
                continue;
            }
            if (x < ri || job.mask[(int64_t)y * w + x])
                continue;
            const bool inside = rowInside && x >= reach && x + reach < w;
            const int64_t base = (int64_t)y * w + x;
            int64_t total = 0, points = 0;
            bool abandoned = false;
            for (int i = 0; i < spokesIn; ++i) {
                if (!inside) {
                    const int cx = x + outerX[i], cy = y + outerY[i];
                    if (cx < 0 || cx >= w || cy < 0 || cy >= h)
                        continue;
                }
                const size_t first = (size_t)i * n;
                for (int j = 0; j < n; ++j) {
                    const int64_t at = base + offsets[first + j];
                    total += sampleError(samples[first + j], job.image + 3 * at, job.directions[at]);
                }
                points += n;
                if (total >= best) {
                    abandoned = true;
                    break;
                }
            }
            // A candidate where no spoke could be compared says nothing.
            if (abandoned || points == 0)
                continue;
            best = total;
            bestPoints = points;
            bestX = x;
            bestY = y;
            found = true;
        }
    }
    if (!found)
        return;
    result.found = true;
    result.error = (float)best / 65535.0f / 3.0f / (float)bestPoints;
    result.x = (float)bestX / (float)w;
    result.y = (float)bestY / (float)h;
}

int MP_DrawStencilDisc(float x, float y, float radius, int width, int height, unsigned char* mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A centre that is not a number has no place to draw at.
    if (x != x || y != y)
        return MP_SUCCESS;
    float d = (float)std::min(width, height) * radius;
    const int e = MP_TruncToInt(d);
    if (!(d > 0.0f))
        d = 0.001f;
    const float d2 = d * d;
    const int cx = MP_StencilPixel(x, width), cy = MP_StencilPixel(y, height);
    const int64_t dyFirst = std::max<int64_t>(-(int64_t)e, -(int64_t)cy);
    const int64_t dyLast = std::min<int64_t>(e, height - 1 - cy);
    const int64_t dxFirst = std::max<int64_t>(-(int64_t)e, -(int64_t)cx);
    const int64_t dxLast = std::min<int64_t>(e, width - 1 - cx);
    for (int64_t dy = dyFirst; dy <= dyLast; ++dy) {
        const float limit = d2 - (float)(dy * dy);
        unsigned char* row = mask + (cy + dy) * (int64_t)width + cx;
        for (int64_t dx = dxFirst; dx <= dxLast; ++dx)
            if ((float)(dx * dx) < limit)
                row[dx] = 1;
    }
    return MP_SUCCESS;
}

int MP_StencilFindBestMatch(float scale, int count, int index, const float* destinationX, const float* destinationY,
                            const float* radius, int width, int height, const unsigned short* image, float* sourceX,
                            float* sourceY)
{
    const double stamp = MP_GetTimeStamp();
    int result = -3;
    float error = 0.0f;
    auto trace = [&] {
        if (radius && MP_UI_GetDebugOutput()) {
            printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                   MP_GetElapsedMs(stamp), index >= 0 && index < count ? radius[index] : 0.0f, error,
                   MP_stencil_ring_count);
            fflush(stdout);
        }
    };
    if (!destinationX || !destinationY || !radius || !image || !sourceX || !sourceY) {
        trace();
        return MP_ZEROPOINTER;
    }
    *sourceX = -1.0f;
    *sourceY = -1.0f;
    if (index < 0 || index >= count || width <= 0 || height <= 0 ||
        !MP_StencilCoordinateValid(destinationX[index]) || !MP_StencilCoordinateValid(destinationY[index])) {
        trace();
        return result;
    }

    // Working size: both sides shrink by 1 % until the area is at most
    // (0.9 scale + 0.1) of the image.
    int w = width, h = height;
    if (scale < 1.0f) {
        const float target = (0.9f * std::max(scale, 0.0f) + 0.1f) * (float)width * (float)height;
        float fw = (float)width, fh = (float)height;
        while (fw * fh > target) {
            fw *= 0.99f;
            fh *= 0.99f;
        }
        w = std::max(1, (int)fw);
        h = std::max(1, (int)fh);
    }
    MP_OperatorPlane working(MP_ImageBytes(w, h, 6));
    MP_OperatorPlane mask(MP_ImageBytes(w, h, 1));
    if (!working || !mask) {
        trace();
        return MP_OUTOFMEMORY;
    }
    uint16_t* work = working.as<uint16_t>();
    if (w == width && h == height) {
        std::memcpy(work, image, MP_ImageBytes(width, height, 6));
    } else if (MP_MT_ResampleImage((float)w, (float)h, (float)w, (float)width, (float)height, 0.0f, 0.0f,
                                   (float)width, (float)height, image, work) != MP_SUCCESS) {
        trace();
        return MP_OUTOFMEMORY;
    }
    MP_OperatorPlane directions(MP_ImageBytes(w, h, 4));
    if (!directions) {
        trace();
        return MP_OUTOFMEMORY;
    }
    DirectionJob directionJob{work, directions.as<uint32_t>(), w};
    TaskFuncParams rows{};
    rows.job = &directionJob;
    MP_RunBands(directionRowsWorker, &rows, h, std::max(1, MP_UI_GetIdealThreadCount()));
    unsigned char* excluded = mask.as<unsigned char>();
    std::memset(excluded, 0, MP_ImageBytes(w, h, 1));
    const float pixel = 1.0f / (float)std::min(width, height);
    for (int i = 0; i < count; ++i)
        MP_DrawStencilDisc(destinationX[i], destinationY[i], radius[i] + radius[index] + pixel, w, h, excluded);

    StencilSearchJob search{};
    search.width = w;
    search.height = h;
    search.radius = radius[index];
    search.centreX = MP_StencilPixel(destinationX[index], w);
    search.centreY = MP_StencilPixel(destinationY[index], h);
    search.mask = excluded;
    search.image = work;
    search.directions = directions.as<uint32_t>();
    const int tasks = std::clamp(MP_UI_GetIdealThreadCount(), 1, kStencilMaxTasks);
    for (int t = 0; t < tasks; ++t)
        search.results[t].found = false;
    TaskFuncParams templ{};
    templ.job = &search;
    templ.rowBegin = 0;
    templ.rowEnd = h;
    templ.colEnd = w;
    templ.taskCount = tasks;
    for (int t = 0; t < tasks; ++t) {
        templ.taskIndex = t;
        runTask(MP_StencilMatchWorker, &templ);
    }
    waitForTasks();

    // The smallest error; on equal errors the lower task.
    int chosen = -1;
    for (int t = 0; t < tasks; ++t)
        if (search.results[t].found && (chosen < 0 || search.results[t].error < search.results[chosen].error))
            chosen = t;
    if (chosen >= 0) {
        *sourceX = search.results[chosen].x;
        *sourceY = search.results[chosen].y;
        error = search.results[chosen].error;
        result = MP_SUCCESS;
    }
    trace();
    return result;
}
