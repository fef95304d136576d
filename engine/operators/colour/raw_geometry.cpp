#include "engine/operators/colour/raw_geometry.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/filters/pixel_samplers_avx2.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

#define RAW_GEOMETRY_MAX_BANDS 64

struct GeometryJob : MP_OperatorJob {
    MP_RAWGeometryMap map{};
    // The fit: one counter per band of a wave; `outside` lets the other
    // tasks and the later waves stop once any border pixel is outside.
    mutable int counters[RAW_GEOMETRY_MAX_BANDS] = {};
    mutable std::atomic<bool> outside{false};
};

const double kGeometryPi = 3.14159265358979323846;

// Inside exactly when the bilinear sample is taken; a position that is not a
// number is outside.
inline bool geometryInside(const MP_RAWGeometryMap& map, float sx, float sy)
{
    return sx >= 0.0f && sy >= 0.0f && sx < map.W - 1.0f && sy < map.H - 1.0f;
}

// Whether the fit finds a border pixel outside the source at magnification B.
bool borderOutside(GeometryJob* job, MP_Params* params, float magnification)
{
    MP_SetRAWGeometryMap(&job->map, job->width, job->height, params, magnification);
    std::fill(std::begin(job->counters), std::end(job->counters), 0);
    job->outside = false;
    const int threads = MP_UI_GetIdealThreadCount();
    const int bands = std::min(RAW_GEOMETRY_MAX_BANDS, MP_OperatorBands());
    MP_RunMainPass(MP_RAWGeometryFitWorker, job, params, job->height,
                   MP_MainPassWaves(job->height, (float)(threads * 64)), bands, MP_PROGRESS_NEVER);
    int count = 0;
    for (int c : job->counters)
        count += c;
    return count > 0;
}

// The smallest magnification (within 5 / 2^19) that keeps the border inside.
float fittedMagnification(GeometryJob* job, MP_Params* params)
{
    float trial = 5.01f;
    float delta = 5.0f;
    float fitted = 5.01f;
    for (int i = 0; i < 20; ++i) {
        if (!borderOutside(job, params, trial)) {
            fitted = trial;
            delta = -std::fabs(delta);
        } else {
            delta = std::fabs(delta);
        }
        trial += delta;
        delta /= 2.0f;
    }
    return fitted;
}

}  // namespace

void MP_SetRAWGeometryMap(MP_RAWGeometryMap* map, int width, int height, const MP_Params* params,
                          float magnification)
{
    const float W = (float)width;
    const float H = (float)height;
    map->W = W;
    map->H = H;
    map->cx = W * params->p[7][0];
    map->cy = H * params->p[7][1];
    const float L = params->p[0][0];
    map->lens = L != 0.5f;
    map->lensOutward = L > 0.5f;
    map->mu = 1.0f / std::min(W, H);
    const float d = std::fabs(2.0f * (L - 0.5f));
    const float sign = L > 0.5f ? 1.0f : (L < 0.5f ? -1.0f : 0.0f);
    const float s = 0.5f + 0.5f * sign * powf(d, 0.5f);
    const float u = 9.5f * powf(std::fabs(2.0f * (s - 0.5f)), 0.25f);
    map->q = 10.0f - u;
    map->c = map->q * map->q;
    const float d4 = 0.4f * d * d * d * d;
    map->f = L > 0.5f ? 1.0f + d4 : 1.0f / (1.0f + d4);
    map->av = params->p[1][0] - 0.5f;
    map->ah = params->p[2][0] - 0.5f;
    // The angle is 3 pi / 2 - beta: a neutral setting (beta = 0) gives the
    // sine -1 and the cosine 0 exactly, so no turn at all. The matrix takes
    // the place of the polar form (radius, atan2, then sine and cosine a
    // pixel): the same mapping with fewer roundings and no per-pixel
    // transcendentals.
    const double beta = 2.0 * kGeometryPi * ((double)params->p[3][0] - 0.5) / 9.0;
    const float rho = 0.9995f / magnification;
    map->turnSin = (float)(-std::cos(beta) * rho);
    map->turnCos = (float)(-std::sin(beta) * rho);
    map->alpha = (params->p[5][0] - 0.5f) * 0.4f;
    map->shiftX = (params->p[6][0] - 0.5f) * 0.4f;
    map->shiftY = (params->p[6][1] - 0.5f) * 0.4f;
    map->m = 1.0f - 2.0f * params->p[9][0];
    map->n = 1.0f - 2.0f * params->p[9][1];
    map->e = 1.0f - 2.0f * params->p[9][2];
    map->o = 1.0f - 2.0f * params->p[9][3];
}

// The position chain in single precision, one pixel at a time.
namespace mp_raw_geometry_scalar {
using GeometryNumber = float;
inline float geometrySqrt(float v) { return sqrtf(v); }
inline float geometryLog(float v) { return logf(v); }
#define RAW_GEOMETRY_CHAIN_TARGET
#include "engine/operators/colour/raw_geometry_chain.inc"
#undef RAW_GEOMETRY_CHAIN_TARGET
}  // namespace mp_raw_geometry_scalar

// The same chain eight pixels at a time: every operator is the lane-wise
// single-precision operation, the logarithm the scalar one on each lane.
namespace mp_raw_geometry_avx2 {
struct GeometryNumber {
    __m256 v;
};
MP_AVX2 inline GeometryNumber operator+(GeometryNumber a, GeometryNumber b) { return {_mm256_add_ps(a.v, b.v)}; }
MP_AVX2 inline GeometryNumber operator-(GeometryNumber a, GeometryNumber b) { return {_mm256_sub_ps(a.v, b.v)}; }
MP_AVX2 inline GeometryNumber operator*(GeometryNumber a, GeometryNumber b) { return {_mm256_mul_ps(a.v, b.v)}; }
MP_AVX2 inline GeometryNumber operator/(GeometryNumber a, GeometryNumber b) { return {_mm256_div_ps(a.v, b.v)}; }
MP_AVX2 inline GeometryNumber lanes(float a) { return {_mm256_set1_ps(a)}; }
MP_AVX2 inline GeometryNumber operator+(GeometryNumber a, float b) { return a + lanes(b); }
MP_AVX2 inline GeometryNumber operator-(GeometryNumber a, float b) { return a - lanes(b); }
MP_AVX2 inline GeometryNumber operator*(GeometryNumber a, float b) { return a * lanes(b); }
MP_AVX2 inline GeometryNumber operator/(GeometryNumber a, float b) { return a / lanes(b); }
MP_AVX2 inline GeometryNumber operator+(float a, GeometryNumber b) { return lanes(a) + b; }
MP_AVX2 inline GeometryNumber operator-(float a, GeometryNumber b) { return lanes(a) - b; }
MP_AVX2 inline GeometryNumber operator*(float a, GeometryNumber b) { return lanes(a) * b; }
MP_AVX2 inline GeometryNumber operator/(float a, GeometryNumber b) { return lanes(a) / b; }
MP_AVX2 inline GeometryNumber geometrySqrt(GeometryNumber a) { return {_mm256_sqrt_ps(a.v)}; }
MP_AVX2 inline GeometryNumber geometryLog(GeometryNumber a)
{
    alignas(32) float lane[8];
    _mm256_store_ps(lane, a.v);
    for (float& v : lane)
        v = logf(v);
    return {_mm256_load_ps(lane)};
}
#define RAW_GEOMETRY_CHAIN_TARGET MP_AVX2
#include "engine/operators/colour/raw_geometry_chain.inc"
#undef RAW_GEOMETRY_CHAIN_TARGET
}  // namespace mp_raw_geometry_avx2

void MP_RAWGeometrySourcePosition(const MP_RAWGeometryMap& map, float x, float y, float* sx, float* sy)
{
    mp_raw_geometry_scalar::geometrySourcePosition(map, x, y, sx, sy);
}

namespace {

// Pixels [x0, x1) of row y, one at a time.
void geometryPixels(const GeometryJob& job, int y, int x0, int x1)
{
    uint16_t* out = job.destination + ((int64_t)y * job.width + x0) * 3;
    for (int x = x0; x < x1; ++x, out += 3) {
        float sx, sy;
        MP_RAWGeometrySourcePosition(job.map, (float)x, (float)y, &sx, &sy);
        if (geometryInside(job.map, sx, sy)) {
            MP_StoreFloatPixel(out, MP_getPixelBilinear(sx, sy, job.width, job.height, job.source));
        } else {
            out[0] = out[1] = out[2] = 0;
        }
    }
}

// The same pixels eight at a time: the chain on eight positions, then the
// eight-lane sampler on them; lanes outside the source are black.
MP_AVX2 void geometryRowAVX2(const GeometryJob& job, int y)
{
    using mp_raw_geometry_avx2::GeometryNumber;
    const __m256 zero = _mm256_setzero_ps();
    const __m256 lastX = _mm256_set1_ps(job.map.W - 1.0f), lastY = _mm256_set1_ps(job.map.H - 1.0f);
    const __m256 unit = _mm256_set1_ps(mp_sampler_detail::kInv65535);
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const GeometryNumber row{_mm256_set1_ps((float)y)};
    const int vectorEnd = job.width - job.width % 8;
    uint16_t* out = job.destination + (int64_t)y * job.width * 3;
    for (int x = 0; x < vectorEnd; x += 8, out += 24) {
        const GeometryNumber column{_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), steps))};
        GeometryNumber px, py;
        mp_raw_geometry_avx2::geometrySourcePosition(job.map, column, row, &px, &py);
        // geometryInside(): ordered compares, so a position that is not a number is outside.
        const __m256 in = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(px.v, zero, _CMP_GE_OQ), _mm256_cmp_ps(py.v, zero, _CMP_GE_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(px.v, lastX, _CMP_LT_OQ), _mm256_cmp_ps(py.v, lastY, _CMP_LT_OQ)));
        if (_mm256_movemask_ps(in) == 0) {
            std::fill(out, out + 24, (uint16_t)0);
            continue;
        }
        __m256i r = _mm256_setzero_si256(), g = r, b = r;
        mp_sampler_avx2::addBilinear8(px.v, py.v, job.width, job.height, job.source, _mm256_castps_si256(in), r, g,
                                      b);
        mp_avx2::storeFloatPixels8(out, _mm256_mul_ps(_mm256_cvtepi32_ps(r), unit),
                                   _mm256_mul_ps(_mm256_cvtepi32_ps(g), unit),
                                   _mm256_mul_ps(_mm256_cvtepi32_ps(b), unit));
    }
    geometryPixels(job, y, vectorEnd, job.width);
}

}  // namespace

void MP_RAWGeometryRowWorker(TaskFuncParams task)
{
    const GeometryJob& job = MP_JobOf<GeometryJob>(task);
    // The eight-lane sampler addresses values with 32-bit offsets and reads
    // pairs of columns.
    const bool vector =
        MP_OperatorVectorPath() && job.width >= 2 && (int64_t)job.width * job.height * 3 < 2147483647 - 2;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        if (vector)
            geometryRowAVX2(job, y);
        else
            geometryPixels(job, y, 0, job.width);
    }
}

void MP_RAWGeometryFitWorker(TaskFuncParams task)
{
    const GeometryJob& job = MP_JobOf<GeometryJob>(task);
    if (job.outside.load(std::memory_order_relaxed))
        return;
    int& counter = job.counters[task.taskIndex];
    counter = 0;
    auto test = [&](int x, int y) {
        float sx, sy;
        MP_RAWGeometrySourcePosition(job.map, (float)x, (float)y, &sx, &sy);
        if (!geometryInside(job.map, sx, sy))
            ++counter;
    };
    const int last = job.width - 1;
    for (int y = task.rowBegin; y < task.rowEnd && counter == 0; ++y) {
        if (y == 0 || y == job.height - 1) {
            for (int x = 0; x <= last && counter == 0; ++x)
                test(x, y);
        } else {
            test(0, y);
            if (last > 0 && counter == 0)
                test(last, y);
        }
    }
    if (counter > 0)
        job.outside.store(true, std::memory_order_relaxed);
}

int MP_calcPixelRAWGeometry(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    uint16_t* scratch = (uint16_t*)MP_GetBuffer(imageBytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    GeometryJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    float magnification = params->p[4][0] + 1.0f;
    // On when the setting truncates to a non-zero integer (NaN: off).
    if (params->p[8][0] >= 1.0f || params->p[8][0] <= -1.0f)
        magnification = params->p[4][0] + fittedMagnification(&job, params);
    MP_SetRAWGeometryMap(&job.map, width, height, params, magnification);
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(MP_RAWGeometryRowWorker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                   std::min(RAW_GEOMETRY_MAX_BANDS, MP_OperatorBands()), MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}

#undef RAW_GEOMETRY_MAX_BANDS
