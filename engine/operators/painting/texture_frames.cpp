#include "engine/operators/painting/texture_frames.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/filters/pixel_samplers_avx2.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/texel_rows_avx2.h"
#include "engine/operators/painting/texture_overlay.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct TextureFrameJob : MP_TextureOverlayJob {
    float share = 0.0f;        // film frame k, projection a
    float enlargement = 0.0f;  // projection z
    bool flip = false;
    float strength = 0.0f;     // vignette c
    float windowX = 0.0f;      // vignette window position
    float windowY = 0.0f;
    // The eight-pixel spans may run: both images have two columns or more
    // and few enough values for 32-bit element offsets.
    bool vectorSpans = false;
    // Projection's spans read the slot's own data (8- or 16-bit RGB) a row
    // at a time instead of a widened copy of it.
    const void* slotData = nullptr;
    int slotBytes = 0;
    // Projection's column terms for those spans where the driver has room
    // for them (16 bytes a column): u and the texel cell of every column.
    void* columnMemory = nullptr;
    const float* columnU = nullptr;
    const int32_t* columnCell = nullptr;  // first texel, next texel, weight: width entries each
};

// Whether an image of this size can be sampled by the eight-pixel spans.
bool textureFrameSpansFit(int width, int height)
{
    return width >= 2 && height >= 1 && (int64_t)width * height * 3 < INT32_MAX - 2;
}

// Columns x .. x + 7 as floats.
MP_AVX2 inline __m256 textureFrameColumns8(int x)
{
    return _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
}

// ---- film frame --------------------------------------------------------------

struct FilmframeRow {
    static constexpr int kReach = 0;
    const TextureFrameJob& job;
    float ty;

    float3 operator()(int x, float3 c) const
    {
        const float tx = (1.0f / (float)job.width) * (float)job.textureWidth * (float)x;
        const float3 t = MP_getPixelBilinear(tx, ty, job.textureWidth, job.textureHeight, job.texture);
        const float k = job.share;
        return float3{t.x * c.x * k + (1.0f - k) * c.x, t.y * c.y * k + (1.0f - k) * c.y,
                      t.z * c.z * k + (1.0f - k) * c.z};
    }
};

// The same operations eight pixels at a time.
struct FilmframeVectorRow : FilmframeRow {
    MP_AVX2 void effect8(int x, const uint16_t* s, __m256 out[3]) const
    {
        using namespace mp_sampler_avx2;
        const __m256 tx = _mm256_mul_ps(_mm256_set1_ps((1.0f / (float)job.width) * (float)job.textureWidth),
                                        textureFrameColumns8(x));
        __m256i t[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        addBilinear8(tx, _mm256_set1_ps(ty), job.textureWidth, job.textureHeight, job.texture,
                     _mm256_set1_epi32(-1), t[0], t[1], t[2]);
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        const __m256i channel[3] = {p.r, p.g, p.b};
        const __m256 k = _mm256_set1_ps(job.share);
        const __m256 rest = _mm256_set1_ps(1.0f - job.share);
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const __m256 value = mp_avx2::channelToFloat(channel[c]);
            const __m256 frame = _mm256_mul_ps(_mm256_cvtepi32_ps(t[c]), _mm256_set1_ps(mp_sampler_detail::kInv65535));
            out[c] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(frame, value), k), _mm256_mul_ps(rest, value));
        }
    }
};

template <class Row>
struct FilmframeRowsOf {
    const TextureFrameJob& job;
    Row at(int y) const
    {
        const FilmframeRow row{job, (float)y / (float)job.height * (float)job.textureHeight};
        return Row{row};
    }
};


// ---- projection --------------------------------------------------------------

struct ProjectionRow {
    static constexpr int kReach = 0;
    const TextureFrameJob& job;
    float v;  // y / height

    float3 operator()(int x, float3) const
    {
        const float u = (float)x * (1.0f / (float)job.width);
        unsigned short r16, g16;
        MP_getPixelBilinearRGS((float)job.textureWidth * u, (float)job.textureHeight * v, job.textureWidth,
                               job.textureHeight, job.texture, &r16, &g16);
        return shade(u, MP_ChannelToFloat(r16), MP_ChannelToFloat(g16));
    }

    // The colour at column u from the wall's red R and green G there.
    float3 shade(float u, float R, float G) const
    {
        const float q = 1.0f / (job.enlargement + 1.0f + G);
        float px = (u - 0.5f) * q + 0.5f;
        float py = (v - 0.5f) * q + 0.5f;
        if (job.flip) {
            px = 1.0f - px;
            py = 1.0f - py;
        }
        float3 s{0.0f, 0.0f, 0.0f};
        if (px >= 0.0f && px < 1.0f && py >= 0.0f && py < 1.0f)
            s = MP_getPixelBilinear((float)job.width * px, (float)job.height * py, job.width, job.height, job.source);
        const float a = job.share;
        const float dark = (1.0f - G) * 0.5f + 0.5f;
        const float wall = (1.0f - a) * R;
        return float3{(s.x * a + wall) * dark, (s.y * a + wall) * dark, (s.z * a + wall) * dark};
    }
};

struct ProjectionRows {
    const TextureFrameJob& job;
    ProjectionRow at(int y) const { return ProjectionRow{job, (float)y / (float)job.height}; }
};

// Red and green of texel column c blended between the row's two texel rows
// (the sampler's vertical step on the widened values), red in the low half.
// The horizontal step then reads two entries instead of a 2 x 2 cell, and
// the slot is read in place.
// Columns 0 .. a whole number of eights of an 8-bit row for which ten
// texels follow; returns the first column left.
MP_AVX2 int projectionTextureRow8(const uint8_t* top, const uint8_t* bottom, int wy, int textureWidth, uint32_t* out)
{
    int c = 0;
    for (; c + 10 <= textureWidth; c += 8) {
        const __m256i r = MP_BlendTexelRows8(top + 3 * c, bottom + 3 * c, 0, wy, 8, 14);
        const __m256i g = MP_BlendTexelRows8(top + 3 * c, bottom + 3 * c, 1, wy, 8, 14);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + c), _mm256_or_si256(r, _mm256_slli_epi32(g, 16)));
    }
    return c;
}

void projectionTextureRow(const TextureFrameJob& job, float ty, uint32_t* out)
{
    int y0, y1;
    const int wy = mp_sampler_detail::fixedFraction(mp_sampler_detail::clampAxis(ty, job.textureHeight, &y0, &y1));
    const size_t rowValues = (size_t)job.textureWidth * 3;
    if (job.slotBytes == 3) {
        const auto* top = static_cast<const uint8_t*>(job.slotData) + (size_t)y0 * rowValues;
        const auto* bottom = static_cast<const uint8_t*>(job.slotData) + (size_t)y1 * rowValues;
        const int first = MP_OperatorVectorPath() ? projectionTextureRow8(top, bottom, wy, job.textureWidth, out) : 0;
        for (int c = first; c < job.textureWidth; ++c) {
            const int r = ((top[3 * c] << 8) * (16384 - wy) + (bottom[3 * c] << 8) * wy) >> 14;
            const int g = ((top[3 * c + 1] << 8) * (16384 - wy) + (bottom[3 * c + 1] << 8) * wy) >> 14;
            out[c] = (uint32_t)r | ((uint32_t)g << 16);
        }
    } else {
        const auto* top = static_cast<const uint16_t*>(job.slotData) + (size_t)y0 * rowValues;
        const auto* bottom = static_cast<const uint16_t*>(job.slotData) + (size_t)y1 * rowValues;
        for (int c = 0; c < job.textureWidth; ++c) {
            const int r = ((int)top[3 * c] * (16384 - wy) + (int)bottom[3 * c] * wy) >> 14;
            const int g = ((int)top[3 * c + 1] * (16384 - wy) + (int)bottom[3 * c + 1] * wy) >> 14;
            out[c] = (uint32_t)r | ((uint32_t)g << 16);
        }
    }
}

// u = x / width of columns x .. x + 7.
MP_AVX2 inline __m256 projectionColumnU8(const TextureFrameJob& job, int x)
{
    return _mm256_mul_ps(textureFrameColumns8(x), _mm256_set1_ps(1.0f / (float)job.width));
}

// Fills the column terms into the job's column memory, eight columns at a
// time (the last eight overlap the ones before where the width is not a
// multiple of eight); the span computes the same values.
MP_AVX2 void projectionColumns(TextureFrameJob* job)
{
    auto* u = static_cast<float*>(job->columnMemory);
    auto* cell = reinterpret_cast<int32_t*>(u + job->width);
    for (int x = 0; x < job->width; x += 8) {
        const int at = std::min(x, job->width - 8);
        const __m256 ux = projectionColumnU8(*job, at);
        const mp_sampler_avx2::Axis8 ax = mp_sampler_avx2::clampAxis8(
            _mm256_mul_ps(_mm256_set1_ps((float)job->textureWidth), ux), job->textureWidth);
        _mm256_storeu_ps(u + at, ux);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cell + at), ax.i0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cell + job->width + at), ax.i1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cell + 2 * job->width + at), ax.weight);
    }
    job->columnU = u;
    job->columnCell = cell;
}

// The eight-pixel form of projection over values read from the job once a
// row: as far as the compiler knows, the streaming stores of the plain
// span loop may change the job, so it would read them again for every
// eight pixels.
struct ProjectionSpan {
    const float* columnU;       // the column table, or null
    const int32_t* columnCell;  // first texel, next texel, weight: width entries each
    const uint32_t* texels;
    const uint16_t* source;
    int width, height, textureWidth;
    float zoom;  // enlargement + 1
    float v, share;
    bool flip;

    // ProjectionRow's colour at columns u from the texel cells `ax` of the
    // blended texel row. The sample positions are always finite (the wall
    // green G is at most 1, so q is), so the sampler does not test them.
    MP_AVX2 inline __attribute__((always_inline)) void shade8(__m256 u, const mp_sampler_avx2::Axis8& ax,
                                                               __m256 out[3]) const
    {
        using namespace mp_sampler_avx2;
        const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f), zero = _mm256_setzero_ps();
        const int* base = reinterpret_cast<const int*>(texels);
        const __m256i left = _mm256_i32gather_epi32(base, ax.i0, 4);
        const __m256i right = _mm256_i32gather_epi32(base, ax.i1, 4);
        const __m256i low = _mm256_set1_epi32(0xFFFF);
        const __m256i r16 = blend14(_mm256_and_si256(left, low), _mm256_and_si256(right, low), ax.weight);
        const __m256i g16 = blend14(_mm256_srli_epi32(left, 16), _mm256_srli_epi32(right, 16), ax.weight);
        const __m256 R = mp_avx2::channelToFloat(r16);
        const __m256 G = mp_avx2::channelToFloat(g16);
        const __m256 q = _mm256_div_ps(one, _mm256_add_ps(_mm256_set1_ps(zoom), G));
        __m256 px = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(u, half), q), half);
        __m256 py = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(v - 0.5f), q), half);
        if (flip) {
            px = _mm256_sub_ps(one, px);
            py = _mm256_sub_ps(one, py);
        }
        const __m256 inside = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(px, zero, _CMP_GE_OQ), _mm256_cmp_ps(px, one, _CMP_LT_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(py, zero, _CMP_GE_OQ), _mm256_cmp_ps(py, one, _CMP_LT_OQ)));
        __m256i s[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        addFiniteBilinear8(_mm256_mul_ps(_mm256_set1_ps((float)width), px),
                           _mm256_mul_ps(_mm256_set1_ps((float)height), py), width, height, source,
                           _mm256_castps_si256(inside), s[0], s[1], s[2]);
        const __m256 a = _mm256_set1_ps(share);
        const __m256 dark = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, G), half), half);
        const __m256 wall = _mm256_mul_ps(_mm256_set1_ps(1.0f - share), R);
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const __m256 sample = _mm256_mul_ps(_mm256_cvtepi32_ps(s[c]), _mm256_set1_ps(mp_sampler_detail::kInv65535));
            out[c] = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(sample, a), wall), dark);
        }
    }

    // Columns x .. x + 7: their u and texel cells from the column table
    // where the driver has one, else computed as the table holds them.
    // `Table`: whether columnU is set, for a loop that decides it once.
    template <bool Table>
    MP_AVX2 inline __attribute__((always_inline)) void effect8(int x, __m256 out[3]) const
    {
        using namespace mp_sampler_avx2;
        if (Table) {
            const int32_t* cell = columnCell + x;
            shade8(_mm256_loadu_ps(columnU + x),
                   Axis8{_mm256_loadu_si256(reinterpret_cast<const __m256i*>(cell)),
                         _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cell + width)),
                         _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cell + 2 * width))},
                   out);
            return;
        }
        const __m256 u = _mm256_mul_ps(textureFrameColumns8(x), _mm256_set1_ps(1.0f / (float)width));
        shade8(u, clampAxis8(_mm256_mul_ps(_mm256_set1_ps((float)textureWidth), u), textureWidth), out);
    }
};

// The projection row over a row of projectionTextureRow: the same values
// as ProjectionRow's texture sample.
struct ProjectionTextureRow : ProjectionRow {
    const uint32_t* texels;

    float3 operator()(int x, float3 c) const
    {
        const float u = (float)x * (1.0f / (float)job.width);
        int x0, x1;
        const int wx = mp_sampler_detail::fixedFraction(
            mp_sampler_detail::clampAxis((float)job.textureWidth * u, job.textureWidth, &x0, &x1));
        const uint32_t left = texels[x0], right = texels[x1];
        const int r16 = ((int)(left & 0xFFFF) * (16384 - wx) + (int)(right & 0xFFFF) * wx) >> 14;
        const int g16 = ((int)(left >> 16) * (16384 - wx) + (int)(right >> 16) * wx) >> 14;
        return shade(u, MP_ChannelToFloat((uint16_t)r16), MP_ChannelToFloat((uint16_t)g16));
    }

    inline ProjectionSpan span() const;
    MP_AVX2 void effect8(int x, const uint16_t*, __m256 out[3]) const;
};

ProjectionSpan ProjectionTextureRow::span() const
{
    return ProjectionSpan{job.columnU,       job.columnCell,           texels, job.source, job.width, job.height,
                          job.textureWidth, job.enlargement + 1.0f, v,      job.share,  job.flip};
}

MP_AVX2 void ProjectionTextureRow::effect8(int x, const uint16_t*, __m256 out[3]) const
{
    const ProjectionSpan span = this->span();
    if (span.columnU)
        span.effect8<true>(x, out);
    else
        span.effect8<false>(x, out);
}

// Rows for the spans; `texels` is the task's own row of textureWidth
// entries, refilled for every row.
struct ProjectionTextureRows {
    const TextureFrameJob& job;
    uint32_t* texels;
    ProjectionTextureRow at(int y) const
    {
        const ProjectionRow row{job, (float)y / (float)job.height};
        projectionTextureRow(job, (float)job.textureHeight * row.v, texels);
        return ProjectionTextureRow{row, texels};
    }
};

// Pixels 0 .. a whole number of eights of a row whose start lies on 16
// bytes, stored as MP_PlainRows stores them but around the cache, sixteen
// at a time while sixteen remain: the scratch plane is read only by the
// final copy, and the lines need not be read before they are written.
// Returns the first column left.
template <bool Table>
MP_AVX2 __attribute__((flatten)) int projectionStreamSpan(const ProjectionTextureRow& row, int width, uint16_t* d)
{
    // Built here, so that the compiler sees the stores cannot change it.
    const ProjectionSpan span = row.span();
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        __m256 first[3], second[3];
        span.effect8<Table>(x, first);
        span.effect8<Table>(x + 8, second);
        MP_StreamFloatPixels16(d + 3 * (int64_t)x, first, second);
    }
    for (; x + 8 <= width; x += 8) {
        __m256 out[3];
        span.effect8<Table>(x, out);
        alignas(16) uint16_t packed[24];
        mp_avx2::storeFloatPixels8(packed, out[0], out[1], out[2]);
#pragma GCC unroll 3
        for (int i = 0; i < 3; ++i)
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 3 * (int64_t)x + 8 * i),
                             _mm_load_si128(reinterpret_cast<const __m128i*>(packed + 8 * i)));
    }
    return x;
}

// MP_PlainRows of the projection with the streamed spans where a row
// allows them.
void projectionPlainRows(const TaskFuncParams& task, const TextureFrameJob& job, uint32_t* texels)
{
    const ProjectionTextureRows rows{job, texels};
    if (!MP_OperatorVectorPath() || job.width < 8) {
        MP_PlainRows(task, rows);
        return;
    }
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + offset;
        if ((reinterpret_cast<uintptr_t>(d) & 15) != 0) {
            TaskFuncParams one = task;
            one.rowBegin = y;
            one.rowEnd = y + 1;
            MP_PlainRows(one, rows);
            continue;
        }
        const ProjectionTextureRow row = rows.at(y);
        const uint16_t* src = job.source + offset;
        const int first = job.columnU ? projectionStreamSpan<true>(row, job.width, d)
                                      : projectionStreamSpan<false>(row, job.width, d);
        for (int x = first; x < job.width; ++x)
            mp_rows::plainPixel(row, x, src, d);
    }
    _mm_sfence();
}

// ---- vignette ----------------------------------------------------------------

struct VignetteRow {
    static constexpr int kReach = 0;
    const TextureFrameJob& job;
    float ty;

    // The factor on every channel at column x.
    float factor(int x) const
    {
        const float d = ((float)x / (float)job.width - 0.5f) * 2.0f;
        const float mx = d >= 0.0f ? MP_SharedFloatTable1[(int)(d * 65535.0f) & 0xFFFF]
                                   : -MP_SharedFloatTable1[(int)(d * -65535.0f) & 0xFFFF];
        const float tx = ((mx * 0.5f + 0.5f) * 0.75f + (1.0f - job.windowX) * 0.25f) * (float)job.textureWidth;
        const float t = (float)MP_getPixelBilinearGI(tx, ty, job.textureWidth, job.textureHeight, job.texture) *
                        (1.0f / 65535.0f);
        const float c = job.strength;
        return c >= 0.0f ? t * c + 1.0f - c : (2.0f - t) * (-c) + 1.0f + c;
    }
    float3 operator()(int x, float3 c) const
    {
        const float f = factor(x);
        const bool darken = job.strength >= 0.0f;
        auto one = [&](float v) {
            const float r = v * f;
            return darken ? std::max(r, 0.0f) : std::min(r, 1.0f);
        };
        return float3{one(c.x), one(c.y), one(c.z)};
    }
    // On the 16-bit values as floats.
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const float f = factor(x);
        const bool darken = job.strength >= 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float r = (float)s[k] * f;
            d[k] = (uint16_t)(int)(darken ? std::max(r, 0.0f) : std::min(r, 65535.0f));
        }
    }
};

struct VignetteRows {
    const TextureFrameJob& job;
    float exponent;
    VignetteRow at(int y) const
    {
        const float b = ((float)y / (float)job.height - 0.5f) * 2.0f;
        const float my = b >= 0.0f ? powf(b, exponent) : -powf(-b, exponent);
        return VignetteRow{job, ((my * 0.5f + 0.5f) * 0.75f + (1.0f - job.windowY) * 0.25f) *
                                    (float)job.textureHeight};
    }
};

// ---- the skeleton ------------------------------------------------------------

using TextureFrameSetup = void (*)(TextureFrameJob*, MP_Params*);

// Whether the vector spans can read the slot in place (projection): the
// slot holds 8- or 16-bit RGB and both images suit the spans.
bool textureFrameReadsSlot(int slot, int width, int height, TextureFrameJob* job)
{
    const void* data = slot >= 0 ? MP_GetTextureData(slot) : nullptr;
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    const int bytes = MP_GetTextureBytesPerPixel(slot);
    if (!data || tw <= 0 || th <= 0 || (bytes != 3 && bytes != 6) || !MP_OperatorVectorPath() ||
        !textureFrameSpansFit(width, height) || !textureFrameSpansFit(tw, th))
        return false;
    job->slotData = data;
    job->slotBytes = bytes;
    job->textureWidth = tw;
    job->textureHeight = th;
    return true;
}

int runTextureFrame(int slot, int layerRow, TaskFunc masked, TaskFunc plain, TextureFrameSetup setup, int width,
                    int height, uint16_t* source, uint16_t* destination, MP_Params* params, TextureFrameJob* job,
                    bool slotRows = false)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const bool inPlaceTexture = slotRows && textureFrameReadsSlot(slot, width, height, job);
    std::unique_ptr<uint16_t, void (*)(void*)> texture(
        inPlaceTexture ? nullptr : MP_WidenedTextureCopy(slot, &job->textureWidth, &job->textureHeight),
        MP_FreeOperatorPlane);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    auto* scratch = static_cast<uint16_t*>(texture || inPlaceTexture ? MP_GetBuffer(imageBytes) : nullptr);
    if (!scratch)
        return MP_OUTOFMEMORY;
    job->width = width;
    job->height = height;
    if (MP_PrepareOperatorTail(job, params, layerRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job->texture = texture.get();
    setup(job, params);
    job->vectorSpans = textureFrameSpansFit(width, height) &&
                       textureFrameSpansFit(job->textureWidth, job->textureHeight);
    job->source = source;
    job->destination = scratch;
    MP_RunRoundsFine(job->masked ? masked : plain, job, params, height, MP_PROGRESS_EVERY_4TH_ROUND);
    MP_StreamScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}

void setFilmframe(TextureFrameJob* job, MP_Params* params)
{
    job->share = MP_PaintingUnit(params->p[1][0]);
}

void setProjection(TextureFrameJob* job, MP_Params* params)
{
    job->share = 0.8f * MP_PaintingUnit(params->p[1][0]) + 0.1f;
    job->enlargement = 1.0f - sqrtf(0.9f * MP_PaintingUnit(params->p[2][0]) + 0.1f);
    job->flip = params->p[3][0] > 0.5f;
    if (job->columnMemory && job->slotData && job->width >= 8 && MP_OperatorVectorPath())
        projectionColumns(job);
}

void setVignette(TextureFrameJob* job, MP_Params* params)
{
    job->strength = 4.0f * MP_PaintingUnit(params->p[1][0]) - 2.0f;
    job->windowX = MP_PaintingUnit(params->p[3][0]);
    job->windowY = MP_PaintingUnit(params->p[3][1]);
    // The column curve as a table in the first shared float table.
    job->exponent = MP_PaintingUnit(params->p[2][0]) + 1.0f;
    job->table = MP_SharedFloatTable1;
    MP_RunTablePass(MP_MT_CalcPowerLUT, job, params, MP_UI_GetIdealThreadCount());
}

}  // namespace

void MP_FilmframeBlendWorker(TaskFuncParams task)
{
    const TextureFrameJob& job = MP_JobOf<TextureFrameJob>(task);
    if (job.vectorSpans)
        MP_MaskedRows(task, FilmframeRowsOf<FilmframeVectorRow>{job});
    else
        MP_MaskedRows(task, FilmframeRowsOf<FilmframeRow>{job});
}

void MP_FilmframeWorker(TaskFuncParams task)
{
    const TextureFrameJob& job = MP_JobOf<TextureFrameJob>(task);
    if (job.vectorSpans)
        MP_PlainRows(task, FilmframeRowsOf<FilmframeVectorRow>{job});
    else
        MP_PlainRows(task, FilmframeRowsOf<FilmframeRow>{job});
}

void MP_ProjectionBlendWorker(TaskFuncParams task)
{
    const TextureFrameJob& job = MP_JobOf<TextureFrameJob>(task);
    if (job.slotData) {
        std::vector<uint32_t> texels((size_t)job.textureWidth);
        MP_MaskedRows(task, ProjectionTextureRows{job, texels.data()});
    } else {
        MP_MaskedRows(task, ProjectionRows{job});
    }
}

void MP_ProjectionWorker(TaskFuncParams task)
{
    const TextureFrameJob& job = MP_JobOf<TextureFrameJob>(task);
    if (job.slotData) {
        std::vector<uint32_t> texels((size_t)job.textureWidth);
        projectionPlainRows(task, job, texels.data());
    } else {
        MP_PlainRows(task, ProjectionRows{job});
    }
}

void MP_VignetteTextureBlendWorker(TaskFuncParams task)
{
    const TextureFrameJob& job = MP_JobOf<TextureFrameJob>(task);
    MP_MaskedRows(task, VignetteRows{job, job.exponent});
}

void MP_VignetteTextureWorker(TaskFuncParams task)
{
    const TextureFrameJob& job = MP_JobOf<TextureFrameJob>(task);
    MP_PlainRows(task, VignetteRows{job, job.exponent});
}

int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    TextureFrameJob job;
    return runTextureFrame(MP_PaintingTextureSlot(params->p[0][0], 30, 300), 2, MP_FilmframeBlendWorker,
                           MP_FilmframeWorker, setFilmframe, width, height, source, destination, params, &job);
}

int MP_calcPixelStructureProjection(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    TextureFrameJob job;
    const MP_OperatorPlane columns((uint64_t)std::max(width, 0) * 16);
    job.columnMemory = columns.as<void>();
    return runTextureFrame(MP_PaintingTextureSlot(params->p[0][0], 6, 340), 4, MP_ProjectionBlendWorker,
                           MP_ProjectionWorker, setProjection, width, height, source, destination, params, &job,
                           true);
}

int MP_calcPixelStructureVignette(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    TextureFrameJob job;
    return runTextureFrame(MP_PaintingTextureSlot(params->p[0][0], 21, 240), 4, MP_VignetteTextureBlendWorker,
                           MP_VignetteTextureWorker, setVignette, width, height, source, destination, params, &job);
}
