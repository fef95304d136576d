#include "engine/operators/sharpen/highlight_operators.h"

#include "engine/filters/box_blur.h"
#include "engine/float_to_int.h"
#include "engine/lookup_tables.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// The contrast table of the brightness map and the square table.
int32_t* const kContrastLUT = MP_SharedIntTables[0];
int32_t* const kSquareLUT = MP_SharedIntTables[1];

constexpr int kIterations = 4;

struct HighlightRecoverJob : MP_OperatorJob {
    int strength = 0;  // (int)(s x 16384)
    const uint16_t* map = nullptr;
    bool tablesInline = false;  // the vector steps compute both tables' values (see tablesComputable)
    bool strengthInRange = false;  // 0 <= strength <= 16384 (see RecoverRow::lifted)
};

void MP_HighlightRecoverTableWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        kContrastLUT[i] = std::clamp(MP_TruncToInt(powf(x, job.exponent) * 65535.0f), 0, 65535);
        kSquareLUT[i] = (int)(powf(x, 2.0f) * 65535.0f);
    }
}

// True when both tables hold exactly what the vector steps would compute
// in their place: four random reads of two 256 KB tables a pixel and step
// cost more than the arithmetic. The square root is IEEE's, so it always
// matches; the square table comes from powf, which is checked.
bool tablesComputable()
{
    for (int i = 0; i < 65536; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        if (kSquareLUT[i] != (int)(x * x * 65535.0f) || MP_SqrtLUT[i] != sqrtf((float)i / 65535.0f))
            return false;
    }
    return true;
}

// The contrast table over values [i, end), eight at a time; returns the index after the last one done.
MP_AVX2 int64_t mapValues8(uint16_t* plane, int64_t i, int64_t end)
{
    for (; i + 8 <= end; i += 8) {
        const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + i)));
        const __m256i m = _mm256_i32gather_epi32(kContrastLUT, v, 4);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + i),
                         _mm_packus_epi32(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1)));
    }
    return i;
}

// The map's rows before the blur: each row's luminance through the contrast
// table while the row is still in cache.
void MP_HighlightMapWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* row = job.luminancePlane + (int64_t)y * job.width;
        MP_LuminanceRow(task.params, job.source + (int64_t)y * job.width * 3, row, job.width);
        int64_t i = vector ? mapValues8(row, 0, job.width) : 0;
        for (; i < job.width; ++i)
            row[i] = (uint16_t)kContrastLUT[row[i]];
    }
}

// One recovery step of the pixel at `in` into `out` (may be the same pixel).
inline void recoverPixel(const HighlightRecoverJob& job, int m, const uint16_t* in, uint16_t* out)
{
    const int d = (job.strength * m) >> 16;
    const int a = 16384 - d;
    const int R = in[0], G = in[1], B = in[2];
    const int v = (int)(MP_SqrtLUT[(R + 2 * G + B) >> 2] * 16384.0f);
    const int w = 16384 - v;
    int c2[3];
    const int c[3] = {R, G, B};
    for (int k = 0; k < 3; ++k)
        c2[k] = (v * ((kSquareLUT[c[k]] * d + a * c[k]) >> 14) + w * c[k]) >> 14;
    const int lo = std::min({c2[0], c2[1], c2[2]});
    const int hi = std::max({c2[0], c2[1], c2[2]});
    const float H = sqrtf((float)(hi - lo) / (float)std::max(1, hi));
    const float I = (float)(c2[0] + c2[1] + c2[2]) * 0.3333f;
    const float u = std::max(0.001f, (float)(R + G + B) * 0.3333f);
    // I / u first: it is exactly 1 where nothing changed, so the four
    // truncating iterations do not wear an untouched pixel down.
    const float scale = I / u * (1.0f - H);
    for (int k = 0; k < 3; ++k)
        out[k] = (uint16_t)(int)std::min(65535.0f, (float)c[k] * scale + (float)c2[k] * H);
}

// The four recovery steps of a row, for the frame's vector spans. A step
// reads only its own pixel and the map, so the four run on one pixel after
// another; each step's result is the 16-bit value the next one reads.
struct RecoverRow {
    static constexpr int kReach = 0;
    const HighlightRecoverJob* job;
    const uint16_t* map;  // the row's map values

    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        uint16_t pixel[3] = {s[0], s[1], s[2]};
        for (int j = 0; j < kIterations; ++j)
            recoverPixel(*job, map[x], pixel, pixel);
        d[0] = pixel[0];
        d[1] = pixel[1];
        d[2] = pixel[2];
    }

    // c2 of one channel: (v x ((S[c] x d + a x c) >> 14) + w x c) >> 14.
    template <bool computed>
    MP_AVX2 static __m256i squareOf(__m256i c)
    {
        if constexpr (!computed)
            return _mm256_i32gather_epi32(kSquareLUT, c, 4);
        const __m256 x = _mm256_mul_ps(_mm256_cvtepi32_ps(c), _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT));
        return _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_mul_ps(x, x), _mm256_set1_ps(65535.0f)));
    }

    template <bool computed>
    MP_AVX2 static __m256 squareRootOf(__m256i i)
    {
        if constexpr (!computed)
            return _mm256_i32gather_ps(MP_SqrtLUT, i, 4);
        return _mm256_sqrt_ps(_mm256_div_ps(_mm256_cvtepi32_ps(i), _mm256_set1_ps(65535.0f)));
    }

    template <bool computed, bool inRange>
    MP_AVX2 static __m256i lifted(__m256i c, __m256i d, __m256i a, __m256i v, __m256i w)
    {
        const __m256i square = squareOf<computed>(c);
        if constexpr (inRange) {
            // With a = 16384 - d the inner sum is 16384 c + d (S - c), and
            // with w = 16384 - v the outer one 16384 c + v (inner - c): each
            // shift is c plus the shifted difference term, exactly, while no
            // product wraps, which holds for 0 <= d < 16384, 0 <= v <= 16384
            // and values of 0 .. 65535.
            const __m256i inner = _mm256_srai_epi32(_mm256_mullo_epi32(d, _mm256_sub_epi32(square, c)), 14);
            return _mm256_add_epi32(c, _mm256_srai_epi32(_mm256_mullo_epi32(v, inner), 14));
        }
        const __m256i mixed =
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(square, d), _mm256_mullo_epi32(a, c)), 14);
        return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(v, mixed), _mm256_mullo_epi32(w, c)), 14);
    }

    MP_AVX2 static __m256i channel(__m256i c, __m256i c2, __m256 scale, __m256 H)
    {
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(c), scale), _mm256_mul_ps(_mm256_cvtepi32_ps(c2), H));
        const __m256i t = _mm256_cvttps_epi32(mp_avx2::stdMin(_mm256_set1_ps(65535.0f), v));
        return _mm256_and_si256(t, _mm256_set1_epi32(0xFFFF));
    }

    template <bool computed, bool inRange>
    MP_AVX2 static mp_avx2::Channels8 step(const mp_avx2::Channels8& c, __m256i d, __m256i a)
    {
        const __m256i one = _mm256_set1_epi32(16384);
        const __m256i index =
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(c.r, _mm256_slli_epi32(c.g, 1)), c.b), 2);
        const __m256i v = _mm256_cvttps_epi32(
            _mm256_mul_ps(squareRootOf<computed>(index), _mm256_set1_ps(16384.0f)));
        const __m256i w = _mm256_sub_epi32(one, v);
        const __m256i r2 = lifted<computed, inRange>(c.r, d, a, v, w);
        const __m256i g2 = lifted<computed, inRange>(c.g, d, a, v, w);
        const __m256i b2 = lifted<computed, inRange>(c.b, d, a, v, w);
        const __m256i lo = _mm256_min_epi32(_mm256_min_epi32(r2, g2), b2);
        const __m256i hi = _mm256_max_epi32(_mm256_max_epi32(r2, g2), b2);
        const __m256 H = _mm256_sqrt_ps(_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(hi, lo)),
                                                      _mm256_cvtepi32_ps(_mm256_max_epi32(hi, _mm256_set1_epi32(1)))));
        const __m256 I = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(r2, g2), b2)),
                                       _mm256_set1_ps(0.3333f));
        const __m256 u = mp_avx2::stdMax(
            _mm256_set1_ps(0.001f),
            _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(c.r, c.g), c.b)), _mm256_set1_ps(0.3333f)));
        const __m256 scale = _mm256_mul_ps(_mm256_div_ps(I, u), _mm256_sub_ps(_mm256_set1_ps(1.0f), H));
        return mp_avx2::Channels8{channel(c.r, r2, scale, H), channel(c.g, g2, scale, H), channel(c.b, b2, scale, H)};
    }

    // The map's weights d and a of pixels x .. x + 7.
    MP_AVX2 void weights(int x, __m256i& d, __m256i& a) const
    {
        const __m256i m = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(map + x)));
        d = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(job->strength), m), 16);
        a = _mm256_sub_epi32(_mm256_set1_epi32(16384), d);
    }

    template <bool computed, bool inRange>
    MP_AVX2 void steps8(int x, const uint16_t* s, uint16_t* out) const
    {
        __m256i d, a;
        weights(x, d, a);
        mp_avx2::Channels8 c = mp_avx2::loadPixels8(s);
        for (int j = 0; j < kIterations; ++j)
            c = step<computed, inRange>(c, d, a);
        mp_avx2::storePixels8(out, c.r, c.g, c.b);
    }

    // Two groups of eight side by side: the four steps of a group are one
    // long chain of dependent divisions and square roots, and the other
    // group's chain fills its waits.
    template <bool computed, bool inRange>
    MP_AVX2 void steps16(int x, const uint16_t* s, uint16_t* out) const
    {
        __m256i d[2], a[2];
        weights(x, d[0], a[0]);
        weights(x + 8, d[1], a[1]);
        mp_avx2::Channels8 c[2] = {mp_avx2::loadPixels8(s), mp_avx2::loadPixels8(s + 24)};
        for (int j = 0; j < kIterations; ++j) {
            c[0] = step<computed, inRange>(c[0], d[0], a[0]);
            c[1] = step<computed, inRange>(c[1], d[1], a[1]);
        }
        mp_avx2::storePixels8(out, c[0].r, c[0].g, c[0].b);
        mp_avx2::storePixels8(out + 24, c[1].r, c[1].g, c[1].b);
    }

    MP_AVX2 void vector8(int x, const uint16_t* s, uint16_t* out) const
    {
        if (job->tablesInline)
            job->strengthInRange ? steps8<true, true>(x, s, out) : steps8<true, false>(x, s, out);
        else
            job->strengthInRange ? steps8<false, true>(x, s, out) : steps8<false, false>(x, s, out);
    }

    MP_AVX2 void vector16(int x, const uint16_t* s, uint16_t* out) const
    {
        if (job->tablesInline)
            job->strengthInRange ? steps16<true, true>(x, s, out) : steps16<true, false>(x, s, out);
        else
            job->strengthInRange ? steps16<false, true>(x, s, out) : steps16<false, false>(x, s, out);
    }
};

struct RecoverRows {
    const HighlightRecoverJob& job;
    RecoverRow at(int y) const { return RecoverRow{&job, job.map + (int64_t)y * job.width}; }
};

// job.source -> job.destination, pixel by pixel.
void MP_HighlightRecoverWorker(TaskFuncParams task)
{
    const HighlightRecoverJob& job = MP_JobOf<HighlightRecoverJob>(task);
    MP_PlainRows(task, RecoverRows{job});
}

// The tail: the destination's pixel is the source, the working image's the result.
void MP_HighlightRecoverMaskedWorker(TaskFuncParams task)
{
    const HighlightRecoverJob& job = MP_JobOf<HighlightRecoverJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* result = job.rgbPlane + row;
        MP_MaskedRow(job.tail, y, 0, job.width, job.destination + row, 3, job.destination + row, 3,
                     [&](int x, float3) { return MP_PixelToFloat(result + (int64_t)x * 3); });
    }
}

// The blurred brightness map of the image.
void buildMap(HighlightRecoverJob* job, MP_Params* params, uint16_t* map)
{
    job->luminancePlane = map;
    MP_RunRowPass(MP_HighlightMapWorker, job, params, job->height);
    const float g = params->p[1][0];
    const int rad = 2 * MP_TruncToInt((float)std::max(job->width, job->height) * (g * g * 0.15f + 0.001f) * 0.5f);
    if (MP_UI_GetPanoramaMode()) {
        MP_Params blur;
        std::memset(&blur, 0, sizeof blur);
        blur.p[0][0] = (float)rad;
        blur.p[1][0] = 2.0f;
        MP_BoxBlurGrey16Wrap(job->width, job->height, map, map, 2, 2, &blur);
    } else {
        // rad is even, so its split over two passes is the Temp member's
        // rad / 2 each; the working image, not yet written, lends the blur
        // its storage.
        MP_MT_BoxBlurGrey16Temp(rad, 2, job->width, job->height, map, map, 2, 2, job->rgbPlane);
    }
    job->map = map;
}

}  // namespace

int MP_calcPixelHighlightRecover(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                 MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_OperatorPlane map(MP_ImageBytes(width, height, 2));
    auto* work = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    if (!map || !work)
        return MP_OUTOFMEMORY;

    HighlightRecoverJob job;
    job.width = width;
    job.height = height;
    // Strengths beyond the slider would overflow the integer step.
    job.strength = (int)(std::clamp(params->p[0][0], 0.0f, 1.0f) * 16384.0f);
    job.strengthInRange = job.strength >= 0 && job.strength <= 16384;
    job.exponent = params->p[2][0] + 1.0f;
    job.rgbPlane = work;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The operator works on the destination's content: a separate source is
    // brought there first, so two buffers never process a stale image.
    if (source != destination)
        MP_CopyFrame(source, destination, MP_ImageBytes(width, height, 6));
    MP_RunTablePass(MP_HighlightRecoverTableWorker, &job, params, MP_TablePassBands());
    // Both tables are the same on every complete table pass: one look at
    // them is enough (a cancelled pass may have left the square table stale).
    static std::atomic<int> computable{-1};
    if (computable.load(std::memory_order_relaxed) < 0 && !MP_UI_GetCancelRequest())
        computable.store(tablesComputable() ? 1 : 0, std::memory_order_relaxed);
    job.tablesInline = MP_OperatorVectorPath() && computable.load(std::memory_order_relaxed) == 1;

    job.source = destination;
    buildMap(&job, params, map.as<uint16_t>());
    // The four iterations in one pass (see RecoverRow), progress as its rows finish.
    job.destination = job.masked ? work : destination;
    // The usual waves, each cut into more bands than threads: a thread that
    // finishes early takes the next band instead of waiting at the wave's end.
    const float rowsPerWave = (float)(MP_ROUND_ROWS_PER_THREAD * std::max(1, MP_UI_GetIdealThreadCount()));
    MP_RunMainPass(MP_HighlightRecoverWorker, &job, params, height, MP_MainPassWaves(height, rowsPerWave),
                   4 * MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    if (job.masked) {
        job.destination = destination;
        MP_RunRounds(MP_HighlightRecoverMaskedWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                     MP_PROGRESS_NEVER);
    }
    return MP_SUCCESS;
}
