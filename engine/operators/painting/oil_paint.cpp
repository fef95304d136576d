#include "engine/operators/painting/oil_paint.h"

#include "engine/compute/kernel_shape.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/row_ring.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>

#include <immintrin.h>

namespace {

// Sums over the grid samples of pixel (x, y): count, channel sums and the
// number of samples whose channel sum lies below the centre's.
struct OilSamples {
    int n = 0;
    int below = 0;
    int64_t sum[3] = {0, 0, 0};
};

struct OilJob : MP_OperatorJob {
    const MP_Params* block = nullptr;
    int step = 1;
    int panorama = 0;
    // Planar copies of the source for the eight-pixel form: channels and the
    // channel sum of every pixel; null when that form does not run.
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    int32_t* sums = nullptr;
    OilSamples* rowSamples = nullptr;  // one row a band
};

// The first grid row of pixel row y: on the grid from -rr, or in panorama
// mode the first row inside the picture.
inline int firstGridRow(const OilJob& job, int y)
{
    const int rr = job.radius;
    const int s = job.step;
    int dy = -rr;
    if (job.panorama)
        dy = std::max(-rr, -y);
    else if (y + dy < 0)
        dy += (-(y + dy) + s - 1) / s * s;
    return dy;
}

inline OilSamples sampleAt(const OilJob& job, int x, int y, int centreSum)
{
    const int width = job.width;
    const int s = job.step;
    OilSamples out;
    const int bottom = std::min(job.radius, job.height - 1 - y);
    for (int dy = firstGridRow(job, y); dy <= bottom; dy += s) {
        const int h = MP_PaintingHalfWidth(job.block, dy);
        const uint16_t* row = job.source + (int64_t)(y + dy) * width * 3;
        auto add = [&](int column) {
            const uint16_t* p = row + 3 * (int64_t)column;
            out.sum[0] += p[0];
            out.sum[1] += p[1];
            out.sum[2] += p[2];
            if ((int)p[0] + p[1] + p[2] < centreSum)
                ++out.below;
            ++out.n;
        };
        if (job.panorama) {
            for (int dx = -h; dx <= h; dx += s)
                add(MP_WrapIndex(x + dx, width));
        } else {
            int dx = -h;
            if (x + dx < 0)
                dx += (-(x + dx) + s - 1) / s * s;
            const int right = std::min(h, width - 1 - x);
            for (; dx <= right; dx += s)
                add(x + dx);
        }
    }
    return out;
}

// Pixels x .. x + 7 whose grids lie wholly inside the row take the same
// samples at the same offsets; their integer sums are exact in any order.
MP_AVX2 void samples8(const OilJob& job, int x, int y, const int32_t* centres, OilSamples* out)
{
    const int64_t width = job.width;
    const int s = job.step;
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(centres));
    __m256i red = _mm256_setzero_si256(), green = red, blue = red, below = red;
    int n = 0;
    const int bottom = std::min(job.radius, job.height - 1 - y);
    for (int dy = firstGridRow(job, y); dy <= bottom; dy += s) {
        const int h = MP_PaintingHalfWidth(job.block, dy);
        const int64_t row = (y + dy) * width + x;
        for (int dx = -h; dx <= h; dx += s) {
            const int64_t at = row + dx;
            red = _mm256_add_epi32(red, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(job.red + at))));
            green = _mm256_add_epi32(green, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(job.green + at))));
            blue = _mm256_add_epi32(blue, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(job.blue + at))));
            const __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(job.sums + at));
            below = _mm256_sub_epi32(below, _mm256_cmpgt_epi32(centre, sum));
            ++n;
        }
    }
    alignas(32) int32_t r[8], g[8], b[8], d[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(r), red);
    _mm256_store_si256(reinterpret_cast<__m256i*>(g), green);
    _mm256_store_si256(reinterpret_cast<__m256i*>(b), blue);
    _mm256_store_si256(reinterpret_cast<__m256i*>(d), below);
    for (int i = 0; i < 8; ++i) {
        out[i].n = n;
        out[i].below = d[i];
        out[i].sum[0] = r[i];
        out[i].sum[1] = g[i];
        out[i].sum[2] = b[i];
    }
}

// The centre's channel sum: the integer sum in the direct step, from the
// float colour in the blended one.
inline int32_t centreSumOf(const OilJob& job, const uint16_t* p)
{
    if (job.masked) {
        const float3 c = MP_PixelToFloat(p);
        return (int)((c.x + c.y + c.z) * 65535.0f);
    }
    return (int)p[0] + p[1] + p[2];
}

// The samples of every pixel of row y.
void sampleRow(const OilJob& job, int y, OilSamples* out)
{
    const int width = job.width;
    const uint16_t* src = job.source + (int64_t)y * width * 3;
    int x = 0;
    if (job.sums) {
        int reach = 0;
        const int bottom = std::min(job.radius, job.height - 1 - y);
        for (int dy = firstGridRow(job, y); dy <= bottom; dy += job.step)
            reach = std::max(reach, MP_PaintingHalfWidth(job.block, dy));
        for (; x < reach && x < width; ++x)
            out[x] = sampleAt(job, x, y, centreSumOf(job, src + 3 * (int64_t)x));
        for (; x + 7 + reach < width; x += 8) {
            int32_t centres[8];
            for (int i = 0; i < 8; ++i)
                centres[i] = centreSumOf(job, src + 3 * (int64_t)(x + i));
            samples8(job, x, y, centres, out + x);
        }
    }
    for (; x < width; ++x)
        out[x] = sampleAt(job, x, y, centreSumOf(job, src + 3 * (int64_t)x));
}

void planesWorker(TaskFuncParams task)
{
    const OilJob& job = MP_JobOf<OilJob>(task);
    const int64_t begin = (int64_t)task.rowBegin * job.width;
    const int64_t end = (int64_t)task.rowEnd * job.width;
    for (int64_t i = begin; i < end; ++i) {
        const uint16_t* p = job.source + 3 * i;
        job.red[i] = p[0];
        job.green[i] = p[1];
        job.blue[i] = p[2];
        job.sums[i] = (int32_t)p[0] + p[1] + p[2];
    }
}

// Keep the centre unless it lies in the darkest or brightest quarter. A
// grid that misses a tiny image altogether has no mean and keeps it too.
inline bool keepsCentre(const OilSamples& samples)
{
    return samples.n == 0 || (samples.below > (samples.n >> 2) && samples.below < ((3 * samples.n) >> 2));
}

struct OilRow {
    const OilSamples* samples;

    float3 operator()(int x, float3 c) const
    {
        const OilSamples& at = samples[x];
        if (keepsCentre(at))
            return c;
        const float n = (float)at.n;
        return float3{(float)at.sum[0] * MP_FLOAT_PIXEL_UNIT / n, (float)at.sum[1] * MP_FLOAT_PIXEL_UNIT / n,
                      (float)at.sum[2] * MP_FLOAT_PIXEL_UNIT / n};
    }
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const OilSamples& at = samples[x];
        if (keepsCentre(at)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        const float inverse = 1.0f / (float)at.n;
        d[0] = (uint16_t)(int)((float)at.sum[0] * inverse);
        d[1] = (uint16_t)(int)((float)at.sum[1] * inverse);
        d[2] = (uint16_t)(int)((float)at.sum[2] * inverse);
    }
};

// Each row's samples are taken first into the band's row of samples.
struct OilRows {
    const OilJob& job;
    OilSamples* buffer;
    OilRow at(int y) const
    {
        sampleRow(job, y, buffer);
        return OilRow{buffer};
    }
};

void oilWorker(TaskFuncParams task)
{
    const OilJob& job = MP_JobOf<OilJob>(task);
    MP_RunRows(task, OilRows{job, MP_BandStorage(job.rowSamples, task, job.width)});
}

}  // namespace

int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->previewscalingfactor, params->unit_kernel_multiplier,
                            params->cpu_loopstep_mulitplier}))
        return MP_KeepInput(width, height, source, destination);
    // lx reaches 500 rows: a larger radius from a preset would read past it.
    int rr = MP_PaintingReach(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    const int step = std::max(1, MP_calcLoopstep(params->loopstep, rr, params));
    rr = std::max(rr - rr % step, 1);

    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    OilJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.radius = rr;
    job.block = params;
    job.step = step;
    job.panorama = MP_UI_GetPanoramaMode();
    MP_OperatorPlane rowSamples(MP_ImageBytes(width, MP_OperatorBands(), sizeof(OilSamples)));
    if (!rowSamples)
        return MP_OUTOFMEMORY;
    job.rowSamples = rowSamples.as<OilSamples>();
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The eight-pixel form sums channels in 32 bits: it runs while no grid
    // holds 32,768 samples, and only where its planes can be had.
    const int64_t across = 2 * (int64_t)rr / step + 1;
    const bool vector = MP_OperatorVectorPath() && across * across < 32768;
    MP_OperatorPlane planes(vector ? MP_ImageBytes(width, height, 10) : 0);
    if (planes) {
        const int64_t pixels = (int64_t)width * height;
        job.sums = planes.as<int32_t>();
        job.red = reinterpret_cast<uint16_t*>(job.sums + pixels);
        job.green = job.red + pixels;
        job.blue = job.green + pixels;
        MP_RunRowPass(planesWorker, &job, params, height);
    }
    MP_RunPaintingRows(oilWorker, &job, params, height);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}
