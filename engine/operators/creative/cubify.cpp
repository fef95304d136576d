#include "engine/operators/creative/cubify.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

#define MP_CUBE_TEXTURE_SLOT 3
#define MP_CUBE_BAND_ROWS 64

struct CubifyJob : MP_OperatorJob {
    const uint16_t* cubes = nullptr;  // the cube picture, black outside every cube
};

struct CubeTexture {
    const uint16_t* texels;
    int width;
    int firstRow;  // of the style's band
};

// The cube whose centre is (cx, cy) and half side t: the mean of the source
// under the texture's mask, then every masked pixel shaded by the texels.
void drawCube(const CubeTexture& tex, int cx, int cy, int t, float own, int width, int height,
              const uint16_t* source, uint16_t* cubes)
{
    const int left = cx - t, top = cy - t;
    const int x0 = std::max(0, left), x1 = std::min(width, cx + t);
    const int y0 = std::max(0, top), y1 = std::min(height, cy + t);
    if (x0 >= x1 || y0 >= y1)
        return;
    auto texel = [&](int x, int y) {
        return tex.texels + ((int64_t)(tex.firstRow + y - top) * tex.width + (x - left)) * 3;
    };
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (texel(x, y)[0] != 0) {
                const uint16_t* s = source + ((int64_t)y * width + x) * 3;
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
                ++count;
            }
    if (count == 0)
        return;
    const float mean[3] = {(float)(sum[0] / count), (float)(sum[1] / count), (float)(sum[2] / count)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint16_t* shade = texel(x, y);
            if (shade[0] == 0)
                continue;
            const int64_t at = ((int64_t)y * width + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const float v =
                    ((float)source[at + c] * own + (1.0f - own) * mean[c]) * ((float)shade[c] * 1.5f / 65535.0f);
                cubes[at + c] = v >= 65535.0f ? 65535 : v > 0.0f ? (uint16_t)v : 0;
            }
        }
}

// Rows of cubes every 2t - s pixels from -2t, every other row shifted by half
// a cube; later cubes over earlier ones.
void drawCubes(const CubeTexture& tex, int s, int t, float own, int width, int height, const uint16_t* source,
               uint16_t* cubes)
{
    const int step = 2 * t - s;
    int row = 0;
    for (int a = -2 * t; a < height + 2 * t; a += step, ++row) {
        const bool shifted = row % 2 != 0;
        for (int e = shifted ? -t : -2 * t; e < width + (shifted ? 3 * t : 2 * t); e += 2 * t)
            drawCube(tex, e, a, t, own, width, height, source, cubes);
    }
}

// The share u of the cube picture comes from the curve at the pixel's mean
// channel value.
inline float3 cubifyColour(const CubifyJob& job, int64_t at)
{
    const uint16_t* s = job.source + at;
    const uint16_t* c = job.cubes + at;
    const int index = (int)(((float)s[1] + (float)s[0] + (float)s[2]) * 0.33333f);
    const float u = MP_SharedFloatTable1[index];
    const float k = 1.0f / 65535.0f;
    float3 out;
    float* o = &out.x;
    for (int ch = 0; ch < 3; ++ch)
        o[ch] = std::min(1.0f, (u * (float)c[ch] + (1.0f - u) * (float)s[ch]) * k);
    return out;
}

void MP_CubifyWorker(TaskFuncParams band)
{
    const CubifyJob& job = MP_JobOf<CubifyJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x) {
            const int64_t at = row + (int64_t)x * 3;
            const float3 out = cubifyColour(job, at);
            job.destination[at] = (uint16_t)(int)(out.x * 65535.0f);
            job.destination[at + 1] = (uint16_t)(int)(out.y * 65535.0f);
            job.destination[at + 2] = (uint16_t)(int)(out.z * 65535.0f);
        }
    }
}

void MP_CubifyMaskedWorker(TaskFuncParams band)
{
    const CubifyJob& job = MP_JobOf<CubifyJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, const float3&) { return cubifyColour(job, row + (int64_t)x * 3); });
    }
}

// Style and size from the settings, confined to the texture's eight bands
// and the sizes they hold (a preset value outside 0 .. 1, or not a number,
// takes the nearest end).
int clampedSetting(float v, int low, int high)
{
    if (!(v >= (float)low))
        return low;
    return v < (float)high ? (int)v : high;
}

}  // namespace

int MP_calcPixelCubify(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int s = clampedSetting(params->p[0][0] * 7.0f + 1.0f, 1, 8);
    const float own = params->p[1][0];
    const int t = clampedSetting(params->p[2][0] * 8.0f + 0.05f, 0, 8) + 2 * s + 1;
    CubeTexture tex{(const uint16_t*)MP_GetTextureData(MP_CUBE_TEXTURE_SLOT), MP_GetTextureWidth(MP_CUBE_TEXTURE_SLOT),
                    MP_CUBE_BAND_ROWS * (s - 1)};
    // The cube reads 2t x 2t texels from the top of its band.
    if (!tex.texels || MP_GetTextureBytesPerPixel(MP_CUBE_TEXTURE_SLOT) != 6 || tex.width < 2 * t
        || MP_GetTextureHeight(MP_CUBE_TEXTURE_SLOT) < tex.firstRow + 2 * t)
        return MP_OUTOFMEMORY;
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    auto* cubes = (uint16_t*)MP_GetBuffer(bytes);
    if (!cubes)
        return MP_OUTOFMEMORY;
    CubifyJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.cubes = cubes;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3A, &job, params, MP_UI_GetIdealThreadCount());
    std::memset(cubes, 0, (size_t)bytes);
    drawCubes(tex, s, t, own, width, height, source, cubes);
    MP_RunEffectRounds(job.masked ? MP_CubifyMaskedWorker : MP_CubifyWorker, &job, params);
    return MP_SUCCESS;
}
