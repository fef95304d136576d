#include "engine/operators/blur/directional_blur.h"

#include "engine/filters/box_blur.h"
#include "engine/float_to_int.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Where the samples of a pixel lie: from (x - ex/8, y - ey/8) `count` steps
// along the line, the position advanced by float addition and truncated.
struct LineSampling {
    float halfX = 0.0f, halfY = 0.0f;  // ex / 8, ey / 8
    float stepX = 0.0f, stepY = 0.0f;
    int count = 1;
    float norm = MP_FLOAT_PIXEL_UNIT;  // stride / span / 65535
};

LineSampling lineSampling(float ex, float ey, float previewScale)
{
    LineSampling s;
    const float qx = ex / 4.0f, qy = ey / 4.0f;
    const int quarter = MP_TruncToInt(std::sqrt(qx * qx + qy * qy));
    // Quarter lengths above 1,255 pixels take every second pixel or fewer.
    const int stride = std::max(1, MP_TruncToInt(powf((float)std::max(quarter - 1000, 0), 0.125f)));
    const int span = std::max(1, std::min(MP_TruncToInt(previewScale * 500.0f), quarter));
    s.count = span / stride + (span % stride != 0 ? 1 : 0);
    s.stepX = qx * (float)stride / (float)span;
    s.stepY = qy * (float)stride / (float)span;
    s.norm = (float)stride / (float)span * MP_FLOAT_PIXEL_UNIT;
    s.halfX = ex / 8.0f;
    s.halfY = ey / 8.0f;
    return s;
}

struct DirectionalJob : MP_OperatorJob {
    LineSampling line;
    bool panorama = false;
    float amount = 0.0f;  // glow of the blurs, strength of the sharpen
    float lum[3] = {0.0f, 0.0f, 0.0f};
    const uint16_t* blurred = nullptr;  // the box-blurred copy (HorBlur, VerBlur)
    bool vector = false;  // interior blocks of eight pixels sample in AVX2
};

bool insideMargin(float px, float py, int width, int height)
{
    return px >= 2.0f && px < (float)(width - 2) && py >= 2.0f && py < (float)(height - 2);
}

// The directional average of pixel (x, y), channel by channel (0..1 for the
// usual spans; above 1 when the stride overshoots the span).
float3 directionalAverage(const DirectionalJob& job, int x, int y)
{
    const LineSampling& L = job.line;
    const int width = job.width, height = job.height;
    const uint16_t* src = job.source;
    float px = (float)x - L.halfX, py = (float)y - L.halfY;
    int64_t r = 0, g = 0, b = 0;
    if (insideMargin(px, py, width, height) && insideMargin((float)x + L.halfX, (float)y + L.halfY, width, height)) {
        // Every sample lies between the two ends, so no edge rule is needed.
        int k = 0;
        for (; k + 1 < L.count; k += 2) {
            const uint16_t* a = src + ((int64_t)(int)py * width + (int)px) * 3;
            px += L.stepX;
            py += L.stepY;
            const uint16_t* c = src + ((int64_t)(int)py * width + (int)px) * 3;
            px += L.stepX;
            py += L.stepY;
            r += a[0] + c[0];
            g += a[1] + c[1];
            b += a[2] + c[2];
        }
        if (k < L.count) {
            const uint16_t* a = src + ((int64_t)(int)py * width + (int)px) * 3;
            r += a[0];
            g += a[1];
            b += a[2];
        }
    } else {
        for (int k = 0; k < L.count; ++k) {
            int cx = MP_TruncToInt(px), cy = MP_TruncToInt(py);
            if (job.panorama) {
                if (cx < 0)
                    cx += width;
                else if (cx >= width)
                    cx -= width;
            }
            // A line longer than the picture leaves it even after the wrap.
            cx = std::clamp(cx, 0, width - 1);
            cy = std::clamp(cy, 0, height - 1);
            const uint16_t* a = src + ((int64_t)cy * width + cx) * 3;
            r += a[0];
            g += a[1];
            b += a[2];
            px += L.stepX;
            py += L.stepY;
        }
    }
    return float3{(float)r * L.norm, (float)g * L.norm, (float)b * L.norm};
}

// The directional averages of the eight pixels x0 .. x0 + 7 of row y: each
// lane walks its pixel's positions with the same float additions and
// truncations, and the integer sums fit 32 bits, so every lane gives the
// scalar bits. `checked` applies the edge rule (panorama wrap, clamp) to
// positions that stay within +-2^30; otherwise the block lies inside the margin.
template <bool checked>
MP_AVX2 void directionalAverages8(const DirectionalJob& job, int x0, int y, float out[3][8])
{
    const LineSampling& L = job.line;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256 px = _mm256_sub_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0), lanes)),
                              _mm256_set1_ps(L.halfX));
    __m256 py = _mm256_set1_ps((float)y - L.halfY);
    const __m256 sx = _mm256_set1_ps(L.stepX), sy = _mm256_set1_ps(L.stepY);
    const __m256i rowValues = _mm256_set1_epi32(job.width * 3);
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const int* base = reinterpret_cast<const int*>(job.source);
    __m256i r = _mm256_setzero_si256(), g = r, b = r;
    const __m256i width = _mm256_set1_epi32(job.width), lastColumn = _mm256_set1_epi32(job.width - 1);
    const __m256i lastRow = _mm256_set1_epi32(job.height - 1), zero = _mm256_setzero_si256();
    for (int k = 0; k < L.count; ++k) {
        __m256i ix = _mm256_cvttps_epi32(px), iy = _mm256_cvttps_epi32(py);
        if constexpr (checked) {
            if (job.panorama) {
                const __m256i left = _mm256_cmpgt_epi32(zero, ix), right = _mm256_cmpgt_epi32(ix, lastColumn);
                ix = _mm256_sub_epi32(_mm256_add_epi32(ix, _mm256_and_si256(left, width)),
                                      _mm256_and_si256(right, width));
            }
            ix = _mm256_max_epi32(zero, _mm256_min_epi32(ix, lastColumn));
            iy = _mm256_max_epi32(zero, _mm256_min_epi32(iy, lastRow));
        }
        const __m256i index =
            _mm256_add_epi32(_mm256_mullo_epi32(iy, rowValues), _mm256_add_epi32(ix, _mm256_slli_epi32(ix, 1)));
        // 32 bits at a channel: red and green, then blue and the next value.
        const __m256i rg = _mm256_i32gather_epi32(base, index, 2);
        const __m256i bx = _mm256_i32gather_epi32(base, _mm256_add_epi32(index, _mm256_set1_epi32(2)), 2);
        r = _mm256_add_epi32(r, _mm256_and_si256(rg, low));
        g = _mm256_add_epi32(g, _mm256_srli_epi32(rg, 16));
        b = _mm256_add_epi32(b, _mm256_and_si256(bx, low));
        px = _mm256_add_ps(px, sx);
        py = _mm256_add_ps(py, sy);
    }
    const __m256 norm = _mm256_set1_ps(L.norm);
    _mm256_storeu_ps(out[0], _mm256_mul_ps(_mm256_cvtepi32_ps(r), norm));
    _mm256_storeu_ps(out[1], _mm256_mul_ps(_mm256_cvtepi32_ps(g), norm));
    _mm256_storeu_ps(out[2], _mm256_mul_ps(_mm256_cvtepi32_ps(b), norm));
}

// The averages of a row, eight at a time where the block lies inside the
// margin (pixels are asked for left to right), one at a time elsewhere.
struct AverageBlock {
    mutable int first = -1;  // x of the block held, or -1
    mutable float values[3][8];

    float3 at(const DirectionalJob& job, int x, int y) const
    {
        const int x0 = x & ~7;
        if (first != x0 && job.vector) {
            first = -1;
            const LineSampling& L = job.line;
            const float hx = L.halfX, hy = L.halfY;
            const float ends[4][2] = {{(float)x0 - hx, (float)y - hy},
                                      {(float)x0 + hx, (float)y + hy},
                                      {(float)(x0 + 7) - hx, (float)y - hy},
                                      {(float)(x0 + 7) + hx, (float)y + hy}};
            bool inside = true, bounded = true;
            for (const auto& e : ends) {
                inside = inside && insideMargin(e[0], e[1], job.width, job.height);
                bounded = bounded && std::fabs(e[0]) < 1.0e9f && std::fabs(e[1]) < 1.0e9f;
            }
            if (x0 + 8 <= job.width && (inside || bounded)) {
                if (inside)
                    directionalAverages8<false>(job, x0, y, values);
                else
                    directionalAverages8<true>(job, x0, y, values);
                first = x0;
            }
        }
        if (first == x0)
            return float3{values[0][x - x0], values[1][x - x0], values[2][x - x0]};
        return directionalAverage(job, x, y);
    }
};

// Masking-curve weight of a source colour.
float curveWeight(const DirectionalJob& job, float3 s)
{
    const float l = s.y * job.lum[1] + s.x * job.lum[0] + s.z * job.lum[2];
    return MP_SharedFloatTable1[MP_TruncToInt(l * 65535.0f) & 0xFFFF];
}

// The blur's mix of a channel with its average (or box-blurred value) a.
float glowMix(float s, float a, float w, float g)
{
    const float q = std::min((a * a + s * s) * 0.707f, 1.0f);
    return (1.0f - w) * s + w * ((1.0f - g) * a + g * q);
}

float sharpenChannel(float s, float a, float w, float f)
{
    // An average above 1 (a stride past the span) would index past the table.
    const int index = std::min(MP_TruncToInt(std::fabs(a - s) * 65535.0f), 65535);
    const float t = MP_CurveLUT[index];
    const float sharpened = s <= a ? s - t : s + t;
    return w * (s * (1.0f - f) + sharpened * f) + s * (1.0f - w);
}

struct DirBlurRow {
    static constexpr int kReach = 0;  // the samples are read from the job's source
    const DirectionalJob& job;
    int y;
    AverageBlock averages{};
    float3 operator()(int x, float3 s) const
    {
        const float3 a = averages.at(job, x, y);
        const float w = curveWeight(job, s);
        const float g = job.amount;
        return float3{glowMix(s.x, a.x, w, g), glowMix(s.y, a.y, w, g), glowMix(s.z, a.z, w, g)};
    }
};

struct BoxGlowRow {
    static constexpr int kReach = 0;
    const DirectionalJob& job;
    const uint16_t* blurred;
    float3 operator()(int x, float3 s) const
    {
        const float3 a = MP_PixelToFloat(blurred + (int64_t)x * 3);
        const float w = curveWeight(job, s);
        const float g = job.amount;
        return float3{glowMix(s.x, a.x, w, g), glowMix(s.y, a.y, w, g), glowMix(s.z, a.z, w, g)};
    }
};

struct DirectionalSharpenRow {
    static constexpr int kReach = 0;
    const DirectionalJob& job;
    int y;
    AverageBlock averages{};
    float3 operator()(int x, float3 s) const
    {
        const float3 a = averages.at(job, x, y);
        const float w = curveWeight(job, s);
        const float f = job.amount;
        return float3{sharpenChannel(s.x, a.x, w, f), sharpenChannel(s.y, a.y, w, f),
                      sharpenChannel(s.z, a.z, w, f)};
    }
};

template <class Row>
struct LineRows {
    const DirectionalJob& job;
    Row at(int y) const { return Row{job, y, {}}; }
};

struct BoxGlowRows {
    const DirectionalJob& job;
    BoxGlowRow at(int y) const { return BoxGlowRow{job, job.blurred + (int64_t)y * job.width * 3}; }
};

void dirBlurWorker(TaskFuncParams task)
{
    MP_RunRows(task, LineRows<DirBlurRow>{MP_JobOf<DirectionalJob>(task)});
}

void boxGlowWorker(TaskFuncParams task)
{
    MP_RunRows(task, BoxGlowRows{MP_JobOf<DirectionalJob>(task)});
}

void sharpenWorker(TaskFuncParams task)
{
    MP_RunRows(task, LineRows<DirectionalSharpenRow>{MP_JobOf<DirectionalJob>(task)});
}

// The curve table of the sharpen beside the masking curve.
void sharpenTablesWorker(TaskFuncParams task)
{
    MP_MT_CalcPowerLUT(task);
    MP_MT_CalcSplineLUTRow2A(task);
}

enum class DirectionalKind { Line, Rows, Columns, Sharpen };

int runDirectional(DirectionalKind kind, int width, int height, unsigned short* source, unsigned short* destination,
                   MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* line = params->p[1];
    if (!MP_SettingsFinite({params->p[0][0], line[0], line[1], line[2], line[3], params->previewscalingfactor,
                            params->lumr, params->lumg, params->lumb}))
        return MP_KeepInput(width, height, source, destination);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* scratch = (uint16_t*)MP_GetBuffer(bytes);
    if (!scratch)
        return MP_OUTOFMEMORY;

    const float x1 = (float)width * line[0], y1 = (float)height * line[1];
    const float x2 = (float)width * line[2], y2 = (float)height * line[3];
    DirectionalJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.amount = params->p[0][0];
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    job.panorama = MP_UI_GetPanoramaMode() != 0;
    job.line = lineSampling(x2 - x1, y2 - y1, params->previewscalingfactor);
    // The vector sums hold 32 bits and its indices address the picture in 32 bits.
    job.vector = MP_OperatorVectorPath() && job.line.count <= 32768 && (int64_t)width * height * 3 < (1ll << 31);

    if (kind == DirectionalKind::Rows || kind == DirectionalKind::Columns) {
        const double extent = kind == DirectionalKind::Rows ? std::fabs((double)(x2 - x1)) : std::fabs((double)(y2 - y1));
        const int radius = MP_TruncToInt((float)extent * 0.125f);
        int status = MP_SUCCESS;
        if (radius <= 0)
            MP_CopyFrame(source, scratch, bytes);
        else if (kind == DirectionalKind::Rows)
            status = MP_MT_BoxBlurRGB48Rows(radius, width, height, source, scratch);
        else
            status = MP_MT_BoxBlurRGB48Columns(radius, width, height, source, scratch);
        // A blur that did not run leaves the copy undefined: nothing is written.
        if (status != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        job.blurred = scratch;
        job.destination = destination;
    } else {
        job.destination = scratch;
    }
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    if (kind == DirectionalKind::Sharpen) {
        job.table = MP_CurveLUT;
        job.exponent = 0.65f;
        MP_RunTablePass(sharpenTablesWorker, &job, params, threads);
    } else {
        MP_RunTablePass(MP_MT_CalcSplineLUTRow2A, &job, params, threads);
    }
    const TaskFunc worker =
        kind == DirectionalKind::Line ? dirBlurWorker : (kind == DirectionalKind::Sharpen ? sharpenWorker : boxGlowWorker);
    MP_RunRounds(worker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    if (job.destination == scratch)
        MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelDirBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return runDirectional(DirectionalKind::Line, width, height, source, destination, params);
}

int MP_calcPixelHorBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return runDirectional(DirectionalKind::Rows, width, height, source, destination, params);
}

int MP_calcPixelVerBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return runDirectional(DirectionalKind::Columns, width, height, source, destination, params);
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return runDirectional(DirectionalKind::Sharpen, width, height, source, destination, params);
}
