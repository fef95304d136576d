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
#include "engine/operators/painting/texture_overlay.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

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
        const float R = MP_ChannelToFloat(r16);
        const float G = MP_ChannelToFloat(g16);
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

// The same operations eight pixels at a time.
struct ProjectionVectorRow : ProjectionRow {
    MP_AVX2 void effect8(int x, const uint16_t*, __m256 out[3]) const
    {
        using namespace mp_sampler_avx2;
        const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f), zero = _mm256_setzero_ps();
        const __m256 u = _mm256_mul_ps(textureFrameColumns8(x), _mm256_set1_ps(1.0f / (float)job.width));
        __m256i r16 = _mm256_setzero_si256(), g16 = _mm256_setzero_si256(), unused = _mm256_setzero_si256();
        addBilinear8(_mm256_mul_ps(_mm256_set1_ps((float)job.textureWidth), u),
                     _mm256_set1_ps((float)job.textureHeight * v), job.textureWidth, job.textureHeight, job.texture,
                     _mm256_set1_epi32(-1), r16, g16, unused);
        const __m256 R = mp_avx2::channelToFloat(r16);
        const __m256 G = mp_avx2::channelToFloat(g16);
        const __m256 q = _mm256_div_ps(one, _mm256_add_ps(_mm256_set1_ps(job.enlargement + 1.0f), G));
        __m256 px = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(u, half), q), half);
        __m256 py = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(v - 0.5f), q), half);
        if (job.flip) {
            px = _mm256_sub_ps(one, px);
            py = _mm256_sub_ps(one, py);
        }
        const __m256 inside = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(px, zero, _CMP_GE_OQ), _mm256_cmp_ps(px, one, _CMP_LT_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(py, zero, _CMP_GE_OQ), _mm256_cmp_ps(py, one, _CMP_LT_OQ)));
        __m256i s[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        addBilinear8(_mm256_mul_ps(_mm256_set1_ps((float)job.width), px),
                     _mm256_mul_ps(_mm256_set1_ps((float)job.height), py), job.width, job.height, job.source,
                     _mm256_castps_si256(inside), s[0], s[1], s[2]);
        const __m256 a = _mm256_set1_ps(job.share);
        const __m256 dark = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, G), half), half);
        const __m256 wall = _mm256_mul_ps(_mm256_set1_ps(1.0f - job.share), R);
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const __m256 sample = _mm256_mul_ps(_mm256_cvtepi32_ps(s[c]), _mm256_set1_ps(mp_sampler_detail::kInv65535));
            out[c] = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(sample, a), wall), dark);
        }
    }
};

template <class Row>
struct ProjectionRowsOf {
    const TextureFrameJob& job;
    Row at(int y) const
    {
        const ProjectionRow row{job, (float)y / (float)job.height};
        return Row{row};
    }
};
using ProjectionRows = ProjectionRowsOf<ProjectionRow>;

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

int runTextureFrame(int slot, int layerRow, TaskFunc masked, TaskFunc plain, TextureFrameSetup setup, int width,
                    int height, uint16_t* source, uint16_t* destination, MP_Params* params, TextureFrameJob* job)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    std::unique_ptr<uint16_t, void (*)(void*)> texture(
        MP_WidenedTextureCopy(slot, &job->textureWidth, &job->textureHeight), MP_FreeOperatorPlane);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    auto* scratch = static_cast<uint16_t*>(texture ? MP_GetBuffer(imageBytes) : nullptr);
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
    MP_RunPaintingRows(job->masked ? masked : plain, job, params, height, MP_PROGRESS_EVERY_4TH_ROUND);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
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
    if (job.vectorSpans)
        MP_MaskedRows(task, ProjectionRowsOf<ProjectionVectorRow>{job});
    else
        MP_MaskedRows(task, ProjectionRows{job});
}

void MP_ProjectionWorker(TaskFuncParams task)
{
    const TextureFrameJob& job = MP_JobOf<TextureFrameJob>(task);
    if (job.vectorSpans)
        MP_PlainRows(task, ProjectionRowsOf<ProjectionVectorRow>{job});
    else
        MP_PlainRows(task, ProjectionRows{job});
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
    return runTextureFrame(MP_PaintingTextureSlot(params->p[0][0], 6, 340), 4, MP_ProjectionBlendWorker,
                           MP_ProjectionWorker, setProjection, width, height, source, destination, params, &job);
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
