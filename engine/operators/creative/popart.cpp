// Pop art and psychedelic colours: both turn hues through the HSV round
// trip and write a scratch image that is copied over at the end (pop art
// reads pixels far from the one it writes).

#include "engine/operators/creative/poster_operators.h"
#include "engine/operators/creative/poster_steps.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <bit>
#include <cstdint>

namespace {

#define MP_POPART_MAX_TILES 10

struct PosterHueJob : MP_OperatorJob {
    float hueOffset = 0.0f;         // in turns from the middle: p - 0.5
    float saturationOffset = 0.0f;  // added to the saturation
    float spread = 0.0f;            // Psycho: a, turns per luminance unit
    int tiles = 1;                  // Popart: k
    float tileHueStep = 0.0f;       // Popart: d
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// MP_PosterHsvRoundTrip for eight colours at once, operation for operation,
// so every lane gives the scalar bits, in two halves: the HSV form with the
// saturation moved, then the turn and the way back, which pop art takes once
// for each tile that shows the same source pixel.
struct Hsv8 {
    __m256 hue, s, v;
};

MP_AVX2 inline Hsv8 hsvForward8(const __m256 c[3], float saturationOffset)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 full = _mm256_set1_ps(360.0f);
    const __m256 mx = _mm256_max_ps(c[0], _mm256_max_ps(c[1], c[2]));
    const __m256 mn = _mm256_min_ps(c[0], _mm256_min_ps(c[1], c[2]));
    __m256 delta = _mm256_sub_ps(mx, mn);
    delta = mp_avx2::select(_mm256_cmp_ps(delta, zero, _CMP_LE_OQ), _mm256_set1_ps(0.001f), delta);
    // One division, of the winning channel's difference; red's quotient is
    // taken as it is (adding 0 would turn -0 into +0).
    const __m256 redWins = _mm256_cmp_ps(c[0], mx, _CMP_EQ_OQ);
    const __m256 greenWins = _mm256_cmp_ps(c[1], mx, _CMP_EQ_OQ);
    const __m256 difference = mp_avx2::select(
        redWins, _mm256_sub_ps(c[1], c[2]),
        mp_avx2::select(greenWins, _mm256_sub_ps(c[2], c[0]), _mm256_sub_ps(c[0], c[1])));
    const __m256 quotient = _mm256_div_ps(difference, delta);
    const __m256 offset = mp_avx2::select(greenWins, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f));
    __m256 hue = mp_avx2::select(redWins, quotient, _mm256_add_ps(quotient, offset));
    hue = _mm256_mul_ps(hue, _mm256_set1_ps(60.0f));
    hue = mp_avx2::select(_mm256_cmp_ps(hue, zero, _CMP_LT_OQ), _mm256_add_ps(hue, full), hue);
    const __m256 black = _mm256_cmp_ps(mx, zero, _CMP_EQ_OQ);
    hue = mp_avx2::select(black, zero, hue);
    __m256 s = mp_avx2::select(black, zero, _mm256_div_ps(delta, mx));
    const __m256 v = mp_avx2::select(black, zero, _mm256_min_ps(_mm256_max_ps(mx, zero), one));

    s = _mm256_add_ps(s, _mm256_set1_ps(saturationOffset));
    s = mp_avx2::select(_mm256_cmp_ps(s, one, _CMP_GT_OQ), one, s);
    s = mp_avx2::select(_mm256_cmp_ps(s, _mm256_set1_ps(0.001f), _CMP_NGE_UQ), _mm256_set1_ps(0.001f), s);
    return Hsv8{hue, s, v};
}

// The second half: the hue turned by hueShift, back to RGB. False, with
// nothing written, when a lane's turned hue lies too far out for the plain
// wrap (the caller then takes the scalar form for all eight).
MP_AVX2 inline bool hsvTurn8(const Hsv8& hsv, __m256 hueShift, __m256 out[3])
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 full = _mm256_set1_ps(360.0f);
    const __m256 s = hsv.s, v = hsv.v;
    __m256 hue = _mm256_add_ps(hsv.hue, hueShift);
    const __m256 far = _mm256_cmp_ps(_mm256_andnot_ps(_mm256_set1_ps(-0.0f), hue), _mm256_set1_ps(36000.0f),
                                     _CMP_NLT_UQ);
    if (_mm256_movemask_ps(far) != 0)
        return false;
    for (__m256 low = _mm256_cmp_ps(hue, zero, _CMP_LT_OQ); _mm256_movemask_ps(low) != 0;
         low = _mm256_cmp_ps(hue, zero, _CMP_LT_OQ))
        hue = mp_avx2::select(low, _mm256_add_ps(hue, full), hue);
    for (__m256 high = _mm256_cmp_ps(hue, full, _CMP_GE_OQ); _mm256_movemask_ps(high) != 0;
         high = _mm256_cmp_ps(hue, full, _CMP_GE_OQ))
        hue = mp_avx2::select(high, _mm256_sub_ps(hue, full), hue);

    const __m256 scaled = _mm256_mul_ps(hue, _mm256_set1_ps(std::bit_cast<float>(0x3C888888u)));
    const __m256 sector = _mm256_floor_ps(scaled);
    const __m256 f = _mm256_sub_ps(scaled, sector);
    const __m256 p = _mm256_mul_ps(_mm256_sub_ps(one, s), v);
    const __m256 q = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(f, s)), v);
    const __m256 t = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), s)), v);
    // Sectors 0 to 5 give (v t p) (q v p) (p v t) (p q v) (t p v) (v p q).
    // The hue lies in [0, 360) here and 0.016666666 is below 1 / 60, so the
    // sector is one of these six and the scalar form's other case (the
    // colour kept) cannot occur: three selects a channel suffice.
    __m256 in[6];
    for (int k = 0; k < 6; ++k)
        in[k] = _mm256_cmp_ps(sector, _mm256_set1_ps((float)k), _CMP_EQ_OQ);
    using mp_avx2::select;
    out[0] = select(in[1], q, select(in[4], t, select(_mm256_or_ps(in[2], in[3]), p, v)));
    out[1] = select(in[0], t, select(in[3], q, select(_mm256_or_ps(in[1], in[2]), v, p)));
    out[2] = select(in[2], t, select(in[5], q, select(_mm256_or_ps(in[3], in[4]), v, p)));
    return true;
}

MP_AVX2 bool hsvRoundTrip8(const __m256 c[3], float saturationOffset, __m256 hueShift, __m256 out[3])
{
    return hsvTurn8(hsvForward8(c, saturationOffset), hueShift, out);
}

// Eight source pixels of a sample row in HSV with their posterize gain.
struct PopartSample8 {
    Hsv8 hsv;
    __m256 gain;
};

// The pixels at `column` (eight lanes, within the row) of `row`; `first` is
// the first lane's column, for the prefetch.
MP_AVX2 inline PopartSample8 popartSample8(const PosterHueJob& job, const uint16_t* row, int first, __m256i column)
{
    // The gathers below train no prefetcher: the lines of the group eight
    // groups on are asked for here (a prefetch never faults, past the
    // row's end included).
    const char* ahead = reinterpret_cast<const char*>(row + 3 * (int64_t)first) + 384 * job.tiles;
    for (int b = 0; b < 48 * job.tiles; b += 64)
        _mm_prefetch(ahead + b, _MM_HINT_T0);
    // Two 32-bit reads a pixel, at its red and at its green value, so no
    // read passes the pixel's own six bytes.
    const __m256i offset = _mm256_mullo_epi32(column, _mm256_set1_epi32(6));
    const __m256i redGreen = _mm256_i32gather_epi32((const int*)row, offset, 1);
    const __m256i greenBlue = _mm256_i32gather_epi32((const int*)(row + 1), offset, 1);
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const __m256 unit = _mm256_set1_ps(1.0f / 65535.0f);
    const __m256 c[3] = {_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(redGreen, low)), unit),
                         _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(greenBlue, low)), unit),
                         _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(greenBlue, 16)), unit)};
    const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[1], _mm256_set1_ps(job.lumg)),
                                                   _mm256_mul_ps(c[0], _mm256_set1_ps(job.lumr))),
                                     _mm256_mul_ps(c[2], _mm256_set1_ps(job.lumb)));
    const __m256i index = _mm256_and_si256(mp_avx2::truncToInt(_mm256_mul_ps(lum, _mm256_set1_ps(65535.0f))),
                                           _mm256_set1_epi32(0xFFFF));
    return PopartSample8{hsvForward8(c, job.saturationOffset), _mm256_i32gather_ps(MP_SharedFloatTable1, index, 4)};
}

// The hue turn of tile `tile` (eight lanes).
MP_AVX2 inline __m256 popartTileShift(const PosterHueJob& job, __m256i tile)
{
    const __m256 tileHue = _mm256_mul_ps(
        _mm256_sub_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(tile), _mm256_set1_ps(job.tileHueStep)), _mm256_set1_ps(0.4f)),
        _mm256_set1_ps(360.0f));
    return _mm256_add_ps(tileHue, _mm256_set1_ps(job.hueOffset * 360.0f));
}

// The effect colours of eight samples in their tiles' hue; false as hsvTurn8.
MP_AVX2 inline bool popartTurn8(const PosterHueJob& job, const PopartSample8& sample, __m256 shift, __m256 out[3])
{
    __m256 turned[3];
    if (!hsvTurn8(sample.hsv, shift, turned))
        return false;
    const __m256 one = _mm256_set1_ps(1.0f);
#pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = _mm256_min_ps(one, _mm256_mul_ps(sample.gain, turned[ch]));
    return true;
}

// Rows of output pixel y: the tile row, its hue share and the sample row.
struct PopartRow {
    static constexpr int kReach = 0;
    const PosterHueJob& job;
    int tileRow;    // k x the number of tile rows above
    float sampleY;  // the source row the tile row samples
    int sampleRow;  // the same as a row index, wrapped as the sampler does

    float3 operator()(int x, float3) const
    {
        const int w = job.width;
        float sampleX = (float)x * (float)job.tiles;
        int tile = tileRow;
        for (int j = 1; j <= 9; ++j)
            tile += sampleX >= (float)(j * w) ? 1 : 0;
        while (sampleX > (float)w)
            sampleX -= (float)w;
        const float3 sample = MP_getPixelBilinearWrapF(sampleX, sampleY, w, job.height, job.source);
        const float lum = MP_PosterLuminance(sample, job.lumr, job.lumg, job.lumb);
        const float tileHue = ((float)tile * job.tileHueStep - 0.4f) * 360.0f;
        const float3 turned = MP_PosterHsvRoundTrip(sample, job.saturationOffset, tileHue + job.hueOffset * 360.0f);
        const float gain = MP_SharedFloatTable1[MP_PosterTableIndex(lum)];
        return float3{MP_MinFloat(1.0f, gain * turned.x), MP_MinFloat(1.0f, gain * turned.y),
                      MP_MinFloat(1.0f, gain * turned.z)};
    }

    // Eight pixels at once. The sample positions are whole numbers, where
    // the bilinear sampler reads the one pixel at (x k mod W, y k mod H);
    // the tile column is x k / W.
    MP_AVX2 void effect8(int x, const uint16_t*, __m256 out[3]) const
    {
        const int w = job.width;
        // x k < 10 w fits an int; one division for the eight, then steps of k
        // taken back by w where they pass the row.
        const int reach = x * job.tiles;
        __m256i column = _mm256_add_epi32(_mm256_set1_epi32(reach % w),
                                          _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                                             _mm256_set1_epi32(job.tiles)));
        __m256i tileColumn = _mm256_set1_epi32(reach / w);
        const __m256i width = _mm256_set1_epi32(w), lastColumn = _mm256_set1_epi32(w - 1);
        for (__m256i past = _mm256_cmpgt_epi32(column, lastColumn); !_mm256_testz_si256(past, past);
             past = _mm256_cmpgt_epi32(column, lastColumn)) {
            column = _mm256_sub_epi32(column, _mm256_and_si256(past, width));
            tileColumn = _mm256_sub_epi32(tileColumn, past);
        }
        const uint16_t* row = job.source + (int64_t)sampleRow * w * 3;
        const PopartSample8 sample = popartSample8(job, row, reach % w, column);
        const __m256i tile =
            _mm256_add_epi32(_mm256_set1_epi32(tileRow), _mm256_min_epi32(tileColumn, _mm256_set1_epi32(9)));
        if (!popartTurn8(job, sample, popartTileShift(job, tile), out))
            scalar8(x, out);
    }

    // The scalar form for pixels x .. x + 7.
    MP_AVX2 void scalar8(int x, __m256 out[3]) const
    {
        alignas(32) float channel[3][8];
        for (int i = 0; i < 8; ++i) {
            const float3 e = (*this)(x + i, float3{});
            channel[0][i] = e.x;
            channel[1][i] = e.y;
            channel[2][i] = e.z;
        }
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = _mm256_load_ps(channel[ch]);
    }
};

struct PopartRows {
    const PosterHueJob& job;
    PopartRow at(int y) const
    {
        float sampleY = (float)y * (float)job.tiles;
        int rows = 0;
        for (int j = 1; j <= 9; ++j)
            rows += sampleY >= (float)(j * job.height) ? 1 : 0;
        while (sampleY > (float)job.height)
            sampleY -= (float)job.height;
        const int sampleRow = (int)sampleY < job.height ? (int)sampleY : 0;
        return PopartRow{job, job.tiles * rows, sampleY, sampleRow};
    }
};

void MP_PopartWorker(TaskFuncParams task)
{
    MP_RunRows(task, PopartRows{MP_JobOf<PosterHueJob>(task)});
}

// Whether the k x k tiles divide the picture evenly (and a tile is at least
// eight pixels wide): output pixel (v + s W / k, u + t H / k) then shows source
// pixel (v k, u k) in tile k t + s, for every s and t below k.
bool popartEvenTiles(const PosterHueJob& job)
{
    const int k = job.tiles;
    return k > 1 && job.width % k == 0 && job.height % k == 0 && job.width / k >= 8;
}

// Plain rows of evenly divided tiles, vector form: the rows of the pass are
// the sample rows u, and each group of eight samples is read and taken to
// HSV once, then turned and written for each of its k x k tiles; the same
// operations on the same values as PopartRow::effect8 at each of them.
MP_AVX2 void popartEvenTileRows(const TaskFuncParams& task, const PosterHueJob& job)
{
    const int k = job.tiles;
    const int w = job.width;
    const int tileWidth = w / k, tileHeight = job.height / k;
    const int groupEnd = tileWidth - tileWidth % 8;
    const PopartRows rows{job};
    __m256 shift[MP_POPART_MAX_TILES * MP_POPART_MAX_TILES];
    for (int i = 0; i < k * k; ++i)
        shift[i] = popartTileShift(job, _mm256_set1_epi32(i));
    const __m256i lanes = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(k));
    for (int u = task.rowBegin; u < task.rowEnd; ++u) {
        int outRow[MP_POPART_MAX_TILES];
        int tileRow[MP_POPART_MAX_TILES];
        for (int t = 0; t < k; ++t) {
            outRow[t] = t * tileHeight + u;
            tileRow[t] = rows.at(outRow[t]).tileRow;
        }
        const uint16_t* sampleRow = job.source + (int64_t)rows.at(u).sampleRow * w * 3;
        for (int v = 0; v < groupEnd; v += 8) {
            const int first = v * k;
            const PopartSample8 sample =
                popartSample8(job, sampleRow, first, _mm256_add_epi32(_mm256_set1_epi32(first), lanes));
            for (int t = 0; t < k; ++t) {
                uint16_t* out = job.destination + (int64_t)outRow[t] * w * 3;
                for (int c = 0; c < k; ++c) {
                    const int x = c * tileWidth + v;
                    __m256 colour[3];
                    if (!popartTurn8(job, sample, shift[tileRow[t] + c], colour))
                        rows.at(outRow[t]).scalar8(x, colour);
                    mp_avx2::storeFloatPixels8(out + 3 * (int64_t)x, colour[0], colour[1], colour[2]);
                }
            }
        }
        for (int t = 0; t < k; ++t) {
            const PopartRow row = rows.at(outRow[t]);
            uint16_t* out = job.destination + (int64_t)outRow[t] * w * 3;
            for (int c = 0; c < k; ++c)
                for (int x = c * tileWidth + groupEnd; x < (c + 1) * tileWidth; ++x)
                    MP_StoreFloatPixel(out + 3 * (int64_t)x, row(x, float3{}));
        }
    }
}

void MP_PopartEvenTileWorker(TaskFuncParams task)
{
    popartEvenTileRows(task, MP_JobOf<PosterHueJob>(task));
}

struct PsychoPixel {
    const PosterHueJob& job;
    float3 operator()(float3 c) const
    {
        const float lum = MP_PosterLuminance(c, job.lumr, job.lumg, job.lumb);
        const float shift = (lum - 0.5f) * job.spread * 360.0f + job.hueOffset * 360.0f;
        const float3 turned = MP_PosterHsvRoundTrip(c, job.saturationOffset, shift);
        const float t = MP_CurveLUT[MP_PosterTableIndex(lum)];
        return float3{(1.0f - t) * c.x + t * turned.x, (1.0f - t) * c.y + t * turned.y,
                      (1.0f - t) * c.z + t * turned.z};
    }

    // Eight pixels at once, operation for operation as above.
    MP_AVX2 void effect8(const uint16_t* s, __m256 out[3]) const
    {
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        const __m256 c[3] = {mp_avx2::channelToFloat(p.r), mp_avx2::channelToFloat(p.g), mp_avx2::channelToFloat(p.b)};
        const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[1], _mm256_set1_ps(job.lumg)),
                                                       _mm256_mul_ps(c[0], _mm256_set1_ps(job.lumr))),
                                         _mm256_mul_ps(c[2], _mm256_set1_ps(job.lumb)));
        const __m256 shift = _mm256_add_ps(
            _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(lum, _mm256_set1_ps(0.5f)), _mm256_set1_ps(job.spread)),
                          _mm256_set1_ps(360.0f)),
            _mm256_set1_ps(job.hueOffset * 360.0f));
        __m256 turned[3];
        if (!hsvRoundTrip8(c, job.saturationOffset, shift, turned)) {
            alignas(32) float channel[3][8];
            for (int ch = 0; ch < 3; ++ch)
                _mm256_store_ps(channel[ch], c[ch]);
            for (int i = 0; i < 8; ++i) {
                const float3 e = (*this)(float3{channel[0][i], channel[1][i], channel[2][i]});
                channel[0][i] = e.x;
                channel[1][i] = e.y;
                channel[2][i] = e.z;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = _mm256_load_ps(channel[ch]);
            return;
        }
        const __m256i index = _mm256_and_si256(
            mp_avx2::truncToInt(_mm256_mul_ps(lum, _mm256_set1_ps(65535.0f))), _mm256_set1_epi32(0xFFFF));
        const __m256 t = _mm256_i32gather_ps(MP_CurveLUT, index, 4);
        const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), t);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = _mm256_add_ps(_mm256_mul_ps(keep, c[ch]), _mm256_mul_ps(t, turned[ch]));
    }
};

void MP_PsychoWorker(TaskFuncParams task)
{
    MP_RunPixelRows(task, PsychoPixel{MP_JobOf<PosterHueJob>(task)});
}

// The common run: scratch first (nothing written without it), geometry,
// the table, the rows into the scratch, the copy.
int runIntoScratch(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                   PosterHueJob& job, int blendRow, TaskFunc tableWorker, TaskFunc rowWorker)
{
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = (uint16_t*)MP_GetBuffer(bytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(tableWorker, &job, params, MP_UI_GetIdealThreadCount());
    if (rowWorker == MP_PopartWorker && !job.masked && MP_OperatorVectorPath() && popartEvenTiles(job))
        MP_RunRounds(MP_PopartEvenTileWorker, &job, params, height / job.tiles, MP_ROUND_ROWS_PER_THREAD,
                     MP_PROGRESS_EVERY_8TH_ROUND);
    else
        MP_RunEffectRounds(rowWorker, &job, params);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    PosterHueJob job;
    job.tiles = MP_ClampInt(MP_TruncToInt(params->p[0][0] * 9.01f + 1.0f), 1, MP_POPART_MAX_TILES);
    job.hueOffset = params->p[1][0] - 0.5f;
    job.saturationOffset = params->p[2][0] * 2.0f - 1.0f;
    job.tileHueStep = (params->p[3][0] * 10.0f + 1.0f) * 0.8f / (float)(job.tiles * job.tiles);
    job.exponent = (0.5f - params->p[4][0] * 0.5f) * 0.99f + 0.005f;  // the level step
    return runIntoScratch(width, height, source, destination, params, job, 5, MP_MT_CalcPosterizeLUT,
                          MP_PopartWorker);
}

int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    PosterHueJob job;
    job.hueOffset = params->p[0][0] - 0.5f;
    job.saturationOffset = params->p[1][0] * 2.0f - 1.0f;
    job.spread = params->p[2][0] * 10.0f;
    return runIntoScratch(width, height, source, destination, params, job, 4, MP_MT_CalcSplineLUTRow3B,
                          MP_PsychoWorker);
}
