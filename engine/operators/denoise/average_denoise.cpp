#include "engine/operators/denoise/average_denoise.h"

#include "engine/float_to_int.h"
#include "engine/operators/denoise/denoise_avx512.h"
#include "engine/operators/frame/column_sums.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/row_ring.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/kept_tables.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct AverageJob : MP_OperatorJob {
    int32_t* bandRows = nullptr;  // per band: three luminance rows, then three column-sum rows
    bool flatCurve = false;       // every curve entry holds the bits of curveValue
    float curveValue = 0.0f;
    bool stream = false;  // the result plane's stores bypass the cache
};

// D[i] = (i / 65535)^exponent and the row-1 curve.
void averageTableWorker(TaskFuncParams task)
{
    const AverageJob& job = MP_JobOf<AverageJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = i == 0 ? 0.0f : powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent);
    MP_MT_CalcSplineLUTRow1(task);
}

uint32_t averageFloatBits(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The power table of the last exponent (kept_tables.h): 65,536 powf calls
// cost more than a quarter of a megabyte copied, and the exponent rarely
// changes between frames.
alignas(64) float g_averageKeptPower[1][MP_KEPT_TABLE_SIZE];
MP_KeptTableKey g_averageKeptKey;
bool g_averageKeptValid = false;

// Fills MP_PowerLUT and MP_CurveLUT: the power table from the kept one when
// the exponent is the kept one, else built whole (even when cancelled, since
// it is kept) and kept.
void fillAverageTables(AverageJob* job, MP_Params* params, int threads)
{
    MP_KeptTableKey key;
    key.add(job->exponent);
    float* const shared[1] = {MP_PowerLUT};
    const bool kept = g_averageKeptValid && key == g_averageKeptKey;
    if (kept) {
        MP_RunTablePass(MP_MT_CalcSplineLUTRow1, job, params, threads);
    } else {
        g_averageKeptValid = false;
        const TaskFuncParams task = MP_OperatorTask(job, params);
        MP_RunBandsToCompletion(averageTableWorker, &task, MP_TABLE_PASS_SIZE, std::max(1, threads));
    }
    MP_SyncKeptTables(g_averageKeptPower, shared, 1, kept, std::max(1, threads));
    g_averageKeptKey = key;
    g_averageKeptValid = true;
    // A flat curve (the usual one) needs no read a pixel.
    const uint32_t first = averageFloatBits(MP_CurveLUT[0]);
    job->flatCurve = true;
    for (int i = 1; i < MP_OPERATOR_LUT_SIZE && job->flatCurve; ++i)
        job->flatCurve = averageFloatBits(MP_CurveLUT[i]) == first;
    job->curveValue = MP_CurveLUT[0];
}

// The neighbours' luminance takes weights of 16383, not the frame's 16384.
struct AverageWeights {
    int64_t r, g, b;
    explicit AverageWeights(const MP_Params* params)
        : r(MP_TruncToInt(params->lumr * 16383.0f)),
          g(MP_TruncToInt(params->lumg * 16383.0f)),
          b(MP_TruncToInt(params->lumb * 16383.0f))
    {
    }
    int32_t of(const uint16_t* s) const { return (int32_t)((g * s[1] + b * s[2] + r * s[0]) >> 14); }
};

// Luminance weights within [0, 1] keep every luminance and difference of the
// formula inside 32 bits, which the vector form needs.
bool averageVectorWeights(const MP_Params* params)
{
    for (float w : {params->lumr, params->lumg, params->lumb})
        if (!(w >= 0.0f && w <= 1.0f))
            return false;
    return true;
}

// One output row: the three source rows, their luminances and the sums of
// each column's three pixels, per channel.
struct AverageRow {
    static constexpr int kReach = 1;
    const MP_Params* params;
    const int32_t* lum[3];
    const int32_t* sums[3];  // channel planes
    const uint16_t* rows[3];  // the source rows
    int width;
    int panorama;
    bool flatCurve;
    float curveValue;

    // The pixel's result, unclamped, in the float convention. The eight
    // neighbours are summed row by row, left to right.
    float3 operator()(int x, float3 c) const
    {
        const int xl = MP_NeighbourColumn(x - 1, width, panorama);
        const int xr = MP_NeighbourColumn(x + 1, width, panorama);
        const int64_t N =
            MP_TruncToInt((c.y * params->lumg + c.x * params->lumr + c.z * params->lumb) * 65535.0f);
        auto D = [&](const int32_t* l, int col) { return MP_PowerLUT[(uint16_t)std::abs(N - l[col])]; };
        const float Wd = D(lum[0], xl) + D(lum[0], x) + D(lum[0], xr) + D(lum[1], xl) + D(lum[1], xr) +
                         D(lum[2], xl) + D(lum[2], x) + D(lum[2], xr);
        const float a = Wd * 0.11111111f;
        const float k = MP_CurveLUT[(uint16_t)N];
        auto mix = [&](const int32_t* sum, float v) {
            const int32_t S = sum[xl] + sum[x] + sum[xr];
            return (1.0f - k) * v + ((float)S * (1.0f - a) * kMeanFactor + a * v) * k;
        };
        return float3{mix(sums[0], c.x), mix(sums[1], c.y), mix(sums[2], c.z)};
    }

    // Wd of pixels x .. x + 7, each lane's eight terms added in the scalar
    // order. The table indices go through memory and every lane sums its
    // terms with scalar adds that read the table themselves: two
    // instructions a term, where putting eight table values into a vector
    // costs four a term and a gather is slower still on the processors
    // measured.
    MP_AVX2 __m256 neighbourWeights(__m256i N, int x) const
    {
        const int32_t* const at[8] = {lum[0] + x - 1, lum[0] + x, lum[0] + x + 1, lum[1] + x - 1,
                                      lum[1] + x + 1, lum[2] + x - 1, lum[2] + x, lum[2] + x + 1};
        alignas(32) uint32_t index[8][8];  // [neighbour][lane]
#pragma GCC unroll 8
        for (int n = 0; n < 8; ++n) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at[n]));
            _mm256_store_si256(reinterpret_cast<__m256i*>(index[n]),
                               _mm256_and_si256(_mm256_abs_epi32(_mm256_sub_epi32(N, v)), _mm256_set1_epi32(0xFFFF)));
        }
        // Left alone, the compiler takes the indices back out of the
        // registers lane by lane, which costs more than the loads.
        asm volatile("" : : "r"(index) : "memory");
        float Wd[8];
#pragma GCC unroll 8
        for (int lane = 0; lane < 8; ++lane) {
            float w = MP_PowerLUT[index[0][lane]];
#pragma GCC unroll 8
            for (int n = 1; n < 8; ++n)
                w += MP_PowerLUT[index[n][lane]];
            Wd[lane] = w;
        }
        // Joined in registers: a vector load of eight scalar stores would
        // wait for the stores to leave the core.
        return _mm256_setr_ps(Wd[0], Wd[1], Wd[2], Wd[3], Wd[4], Wd[5], Wd[6], Wd[7]);
    }

    MP_AVX2 static __m256 mixed(const int32_t* sum, int x, __m256 v, __m256 a, __m256 k)
    {
        const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sum + x - 1));
        const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sum + x));
        const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sum + x + 1));
        const __m256 S = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(left, centre), right));
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 mean = _mm256_mul_ps(_mm256_mul_ps(S, _mm256_sub_ps(one, a)), _mm256_set1_ps(kMeanFactor));
        return _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, k), v),
                             _mm256_mul_ps(_mm256_add_ps(mean, _mm256_mul_ps(a, v)), k));
    }

    MP_AVX2 void effect8(int x, const uint16_t* s, __m256 out[3]) const
    {
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        const __m256 cr = mp_avx2::channelToFloat(p.r);
        const __m256 cg = mp_avx2::channelToFloat(p.g);
        const __m256 cb = mp_avx2::channelToFloat(p.b);
        const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(cg, _mm256_set1_ps(params->lumg)),
                                                     _mm256_mul_ps(cr, _mm256_set1_ps(params->lumr))),
                                       _mm256_mul_ps(cb, _mm256_set1_ps(params->lumb)));
        const __m256i N = mp_avx2::truncToInt(_mm256_mul_ps(l, _mm256_set1_ps(65535.0f)));
        const __m256 a = _mm256_mul_ps(neighbourWeights(N, x), _mm256_set1_ps(0.11111111f));
        const __m256 k = flatCurve ? _mm256_set1_ps(curveValue)
                                   : mp_avx2::readTable8(MP_CurveLUT, _mm256_and_si256(N, _mm256_set1_epi32(0xFFFF)));
        out[0] = mixed(sums[0], x, cr, a, k);
        out[1] = mixed(sums[1], x, cg, a, k);
        out[2] = mixed(sums[2], x, cb, a, k);
    }

    static constexpr float kMeanFactor = 1.0f / (9.0f * 65535.0f);
};

// GCC 12 warns of the undefined start register inside the AVX-512
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

// AverageRow::effect8 and the float convention's store on sixteen lanes,
// step for step, so the bits of the eight-lane form, for the pixels
// 1 .. width - 2 (width at least 18) with the window sums of
// mp_denoise16::windowSums16 (integers, the same as the column-sum planes
// give). Each lane's eight table values are added in the scalar order by
// scalar adds that read the table themselves, with the indices packed to
// 16 bits and taken four at a time into general registers: no index goes
// through memory. On the 4K noise frame the reads miss the first
// level cache either way; this form ran a tenth faster than sixteen-lane
// gathers, and the arithmetic around them runs at twice the width.
MP_AVX512 void averageSpan16(const AverageRow& row, int width, const uint16_t* s, uint16_t* d, bool stream)
{
    const MP_Params* params = row.params;
    const __m512 unit = _mm512_set1_ps(0.000015259022f);
    const __m512 lumr = _mm512_set1_ps(params->lumr), lumg = _mm512_set1_ps(params->lumg),
                 lumb = _mm512_set1_ps(params->lumb);
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512i low16 = _mm512_set1_epi32(0xFFFF);
    const __m512 flatK = _mm512_set1_ps(row.curveValue);
    const int32_t* const at[8] = {row.lum[0] - 1, row.lum[0], row.lum[0] + 1, row.lum[1] - 1,
                                  row.lum[1] + 1, row.lum[2] - 1, row.lum[2], row.lum[2] + 1};
    auto group = [&](int g, const __m512i sums[3]) MP_AVX512 __attribute__((always_inline)) {
        const mp_avx512::Channels16 p = mp_avx512::loadPixels16(s + 3 * (int64_t)g);
        const __m512 c[3] = {_mm512_mul_ps(_mm512_cvtepi32_ps(p.r), unit), _mm512_mul_ps(_mm512_cvtepi32_ps(p.g), unit),
                             _mm512_mul_ps(_mm512_cvtepi32_ps(p.b), unit)};
        const __m512 l = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(c[1], lumg), _mm512_mul_ps(c[0], lumr)),
                                       _mm512_mul_ps(c[2], lumb));
        // mp_avx2::truncToInt: NaN gives 0, values from 2^31 saturate.
        const __m512 v = _mm512_mul_ps(l, _mm512_set1_ps(65535.0f));
        __m512i N = _mm512_maskz_cvttps_epi32(_mm512_cmp_ps_mask(v, v, _CMP_ORD_Q), v);
        N = _mm512_mask_mov_epi32(N, _mm512_cmp_ps_mask(v, _mm512_set1_ps(2147483648.0f), _CMP_GE_OQ),
                                  _mm512_set1_epi32(0x7FFFFFFF));
        // The sixteen 16-bit indices of each neighbour, taken into general
        // registers four at a time as the adds need them.
        __m256i packed[8];
#pragma GCC unroll 8
        for (int n = 0; n < 8; ++n)
            packed[n] = _mm512_cvtepi32_epi16(
                _mm512_and_si512(_mm512_abs_epi32(_mm512_sub_epi32(N, _mm512_loadu_si512(at[n] + g))), low16));
        float w[16];
        auto quarter = [&]<int Q>() MP_AVX512 __attribute__((always_inline)) {
            auto word = [&](int n) MP_AVX512 __attribute__((always_inline)) {
                const __m128i half = Q < 2 ? _mm256_castsi256_si128(packed[n]) : _mm256_extracti128_si256(packed[n], 1);
                return (uint64_t)(Q % 2 == 0 ? _mm_cvtsi128_si64(half) : _mm_extract_epi64(half, 1));
            };
            const uint64_t first = word(0);
            float w0 = MP_PowerLUT[first & 0xFFFF], w1 = MP_PowerLUT[(first >> 16) & 0xFFFF],
                  w2 = MP_PowerLUT[(first >> 32) & 0xFFFF], w3 = MP_PowerLUT[first >> 48];
#pragma GCC unroll 7
            for (int n = 1; n < 8; ++n) {
                const uint64_t next = word(n);
                w0 += MP_PowerLUT[next & 0xFFFF];
                w1 += MP_PowerLUT[(next >> 16) & 0xFFFF];
                w2 += MP_PowerLUT[(next >> 32) & 0xFFFF];
                w3 += MP_PowerLUT[next >> 48];
            }
            w[4 * Q] = w0;
            w[4 * Q + 1] = w1;
            w[4 * Q + 2] = w2;
            w[4 * Q + 3] = w3;
        };
        quarter.template operator()<0>();
        quarter.template operator()<1>();
        quarter.template operator()<2>();
        quarter.template operator()<3>();
        // Joined in registers: a vector load of the scalar stores would
        // wait for the stores to leave the core.
        const __m512 Wd = _mm512_setr_ps(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11],
                                         w[12], w[13], w[14], w[15]);
        const __m512 a = _mm512_mul_ps(Wd, _mm512_set1_ps(0.11111111f));
        const __m512 k =
            row.flatCurve ? flatK : _mm512_i32gather_ps(_mm512_and_si512(N, low16), MP_CurveLUT, 4);
        const __m512 oneMinusA = _mm512_sub_ps(one, a);
        const __m512 oneMinusK = _mm512_sub_ps(one, k);
        __m512i out[3];
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            const __m512 S = _mm512_cvtepi32_ps(sums[ch]);
            const __m512 mean = _mm512_mul_ps(_mm512_mul_ps(S, oneMinusA), _mm512_set1_ps(AverageRow::kMeanFactor));
            const __m512 r = _mm512_add_ps(_mm512_mul_ps(oneMinusK, c[ch]),
                                           _mm512_mul_ps(_mm512_add_ps(mean, _mm512_mul_ps(a, c[ch])), k));
            out[ch] = mp_avx512::toChannel16(r);
        }
        mp_avx512::streamPixels16(stream, d + 3 * (int64_t)g, out[0], out[1], out[2]);
    };
    mp_denoise16::windowSums16(row.rows, width, stream ? mp_avx512::streamStart(d) : 1, group);
}

#pragma GCC diagnostic pop

// The scalar form alone, for luminance weights outside [0, 1].
struct ScalarAverageRow : AverageRow {
    void effect8(int, const uint16_t*, __m256*) const = delete;
};

// Weights.of eight pixels at a time; with luminance weights within [0, 1]
// (the vector rows' condition) every product and sum fits 32 unsigned bits.
MP_AVX2 int luminances8(const AverageWeights& w, const uint16_t* s, int32_t* out, int width)
{
    const __m256i r = _mm256_set1_epi32((int)w.r), g = _mm256_set1_epi32((int)w.g), b = _mm256_set1_epi32((int)w.b);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s + 3 * (int64_t)x);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(g, p.g), _mm256_mullo_epi32(b, p.b)),
                                             _mm256_mullo_epi32(r, p.r));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_srli_epi32(sum, 14));
    }
    return x;
}

// luminances8 sixteen pixels at a time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
MP_AVX512 int luminances16(const AverageWeights& w, const uint16_t* s, int32_t* out, int width)
{
    const __m512i r = _mm512_set1_epi32((int)w.r), g = _mm512_set1_epi32((int)w.g), b = _mm512_set1_epi32((int)w.b);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const mp_avx512::Channels16 p = mp_avx512::loadPixels16(s + 3 * (int64_t)x);
        const __m512i sum = _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(g, p.g), _mm512_mullo_epi32(b, p.b)),
                                             _mm512_mullo_epi32(r, p.r));
        _mm512_storeu_si512(out + x, _mm512_srli_epi32(sum, 14));
    }
    return x;
}
#pragma GCC diagnostic pop

template <class Row>
struct AverageRows {
    const AverageJob& job;
    const MP_Params* params;
    AverageWeights weights;
    int panorama;
    bool vector;
    // The sixteen-lane rows: their spans add their own window sums, so the
    // column-sum planes hold only the edge columns the scalar pixels read.
    bool wide;
    mutable MP_RowRing3<int32_t> ring;
    int32_t* sums;

    AverageRows(const AverageJob& j, const TaskFuncParams& task)
        : job(j),
          params(task.params),
          weights(task.params),
          panorama(MP_UI_GetPanoramaMode()),
          vector(MP_OperatorVectorPath()),
          wide(false),
          ring(MP_BandStorage(j.bandRows, task, 6 * (int64_t)j.width), j.width, j.height),
          sums(MP_BandStorage(j.bandRows, task, 6 * (int64_t)j.width) + 3 * (int64_t)j.width)
    {
    }

    Row at(int y) const
    {
        const int64_t stride = (int64_t)job.width * 3;
        const uint16_t* rows[3];
        for (int j = 0; j < 3; ++j)
            rows[j] = job.source + MP_NeighbourRow(y - 1 + j, job.height) * stride;
        Row row{};
        row.params = params;
        row.width = job.width;
        row.panorama = panorama;
        row.flatCurve = job.flatCurve;
        row.curveValue = job.curveValue;
        ring.rows(
            y,
            [&](int r, int32_t* out) {
                const uint16_t* s = job.source + r * stride;
                int x = 0;
                if constexpr (MP_EffectRow<Row>)
                    x = wide ? luminances16(weights, s, out, job.width)
                             : (vector ? luminances8(weights, s, out, job.width) : 0);
                for (; x < job.width; ++x)
                    out[x] = weights.of(s + 3 * (int64_t)x);
            },
            row.lum);
        int32_t* const plane[3] = {sums, sums + job.width, sums + 2 * (int64_t)job.width};
        if (wide) {
            for (const int x : {0, 1, job.width - 2, job.width - 1})
                for (int ch = 0; ch < 3; ++ch)
                    plane[ch][x] = (int32_t)rows[0][3 * (int64_t)x + ch] + rows[1][3 * (int64_t)x + ch] +
                                   rows[2][3 * (int64_t)x + ch];
        } else {
            MP_ColumnSums(rows, 3, job.width, plane);
        }
        for (int ch = 0; ch < 3; ++ch) {
            row.sums[ch] = plane[ch];
            row.rows[ch] = rows[ch];
        }
        return row;
    }
};

// Plain rows with the sixteen-lane span inside, as MP_PlainRows runs them.
// Rows of at least 18 pixels.
void averageWideRows(const TaskFuncParams& task, AverageRows<AverageRow>&& rows)
{
    const AverageJob& job = rows.job;
    const int width = job.width;
    rows.wide = true;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const AverageRow row = rows.at(y);
        const uint16_t* s = job.source + (int64_t)y * width * 3;
        uint16_t* d = job.destination + (int64_t)y * width * 3;
        averageSpan16(row, width, s, d, job.stream);
        mp_rows::plainPixel(row, 0, s, d);
        mp_rows::plainPixel(row, width - 1, s, d);
    }
    mp_avx512::streamFence();
}

void averageWorker(TaskFuncParams task)
{
    const AverageJob& job = MP_JobOf<AverageJob>(task);
    if (averageVectorWeights(task.params) && !job.masked && job.width >= 18 && MP_OperatorWideLanes())
        averageWideRows(task, AverageRows<AverageRow>(job, task));
    else if (averageVectorWeights(task.params))
        MP_RunRows(task, AverageRows<AverageRow>(job, task));
    else
        MP_RunRows(task, AverageRows<ScalarAverageRow>(job, task));
}

}  // namespace

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    uint16_t* result = (uint16_t*)MP_GetBuffer(imageBytes);
    MP_OperatorPlane bandRows((uint64_t)MP_TaskSlots() * 6 * MP_ImageBytes(width, 1, sizeof(int32_t)));
    if (!result || !bandRows)
        return MP_OUTOFMEMORY;
    AverageJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.bandRows = bandRows.as<int32_t>();
    job.stream = imageBytes >= mp_avx512::kStreamFrom;
    job.exponent = params->p[0][0] + 0.005f;
    job.table = MP_PowerLUT;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    fillAverageTables(&job, params, MP_UI_GetIdealThreadCount());
    MP_RunRoundsFine(averageWorker, &job, params, height, MP_PROGRESS_EVERY_4TH_ROUND);
    MP_StreamScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
