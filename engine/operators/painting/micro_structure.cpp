#include "engine/operators/painting/micro_structure.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"

#include <cmath>

namespace {

constexpr int kMicroTextures = 7;  // grey, red, yellow, green, cyan, blue, magenta
constexpr int kMicroFirstSlot = 1000;
constexpr int kMicroSets = 56;     // B = 0 .. 55

// The three scales of each texture, in the order of the slots.
constexpr float kMicroScales[kMicroTextures][3] = {
    {1.01f, 0.43f, 2.71f}, {0.97f, 0.59f, 2.93f}, {1.07f, 0.53f, 2.77f}, {1.03f, 0.47f, 2.63f},
    {0.89f, 0.37f, 3.13f}, {1.09f, 0.31f, 2.91f}, {1.13f, 0.61f, 3.07f},
};

// Three mid-grey samples (3 x 32,768) put the sum of a region on 0.
constexpr float kMicroMidSum = 98304.0f;

struct MP_MicroStructureJob : MP_ReliefJob {
    const uint8_t* textures[kMicroTextures] = {};
    float weights[kMicroTextures] = {};  // R x W of grey and the six regions
};

// The sum of the three samples of texture k at (x, y), centred on 0.
float microSamples(const MP_MicroStructureJob& job, int k, int x, int y)
{
    int sum = 0;
    for (float sigma : kMicroScales[k]) {
        const float tx = sigma * (float)x * job.kx - job.originX;
        const float ty = sigma * (float)y * job.ky - job.originY;
        sum += MP_getPixelBilinear8WrapGI(tx, ty, job.textureWidth, job.textureHeight, job.textures[k]);
    }
    return (float)sum - kMicroMidSum;
}

// The triangular weight of hue region k (1 red .. 6 magenta) at h degrees,
// 0 outside its open interval.
float microRegionWeight(int k, float h)
{
    if (k == 1) {
        const float w = h < 55.0f ? 1.0f - h / 55.0f : (h > 305.0f ? 1.0f - (360.0f - h) / 55.0f : 0.0f);
        return w >= 0.001f ? w : 0.0f;
    }
    const float centre = 60.0f * (float)(k - 1);
    if (!(h > centre - 55.0f && h < centre + 55.0f))
        return 0.0f;
    return 1.0f - std::fabs(centre - h) / 55.0f;
}

// The local contrast weight: 0 in flat areas, 1 where the root mean square
// luminance difference to the eight neighbours is 0.5.
float microContrast(const MP_MicroStructureJob& job, int x, int y, float3 centre)
{
    const float third = 0.333333f;
    const float l = (centre.x + centre.y + centre.z) * third;
    const int xs[2] = {x > 0 ? x - 1 : 0, x + 1 < job.width ? x + 1 : job.width - 1};
    const int ys[3] = {y > 0 ? y - 1 : 0, y, y + 1 < job.height ? y + 1 : job.height - 1};
    const int cols[3] = {xs[0], x, xs[1]};
    float sum = 0.0f;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1)
                continue;
            const uint16_t* n = job.source + ((int64_t)ys[j] * job.width + cols[i]) * 3;
            const float d = (float)(n[0] + n[1] + n[2]) * third * MP_FLOAT_PIXEL_UNIT - l;
            sum += d * d;
        }
    const float rho = std::sqrt(sum * 0.125f);
    const double w = 1.0 - std::fabs((double)(0.5f - rho)) * 2.0;
    return (float)std::sqrt(w > 0.0 ? w : 0.0);
}

float3 microEffect(const MP_MicroStructureJob& job, int x, int y)
{
    const float3 centre = MP_PixelToFloat(job.source + ((int64_t)y * job.width + x) * 3);
    const float c = microContrast(job, x, y, centre);
    float h, s, v;
    MP_RGBtoHSV(centre.x, centre.y, centre.z, &h, &s, &v);
    h *= 360.0f;
    float v2 = v;
    if (c > 0.0f && v > 0.0f) {
        float sigma = 0.0f;
        const float grey = job.weights[0] * (1.0f - std::pow(s, 0.125f));
        if (grey != 0.0f)
            sigma += microSamples(job, 0, x, y) * grey;
        const float saturation = std::sqrt(s);
        for (int k = 1; k < kMicroTextures; ++k) {
            const float weight = microRegionWeight(k, h);
            if (weight > 0.0f && job.weights[k] != 0.0f && saturation > 0.0f)
                sigma += microSamples(job, k, x, y) * job.weights[k] * weight * saturation;
        }
        const float v1 = v + sigma * std::sqrt(v) * c * MP_FLOAT_PIXEL_UNIT;
        const float q = (float)std::sqrt(std::fabs((double)(v1 - v)));
        v2 = MP_ClampFloat((1.0f - q) * v1 + q * v, 0.0f, 1.0f);
    }
    // A hue of exactly 360 degrees is red, as 0 is.
    float hue = h / 360.0f;
    if (hue >= 1.0f)
        hue -= 1.0f;
    float3 out{v2, v2, v2};
    MP_HSVtoRGB(hue, s, v2, &out.x, &out.y, &out.z);
    return out;
}

// The seven textures of set `first`: all filled, 8-bit RGB and of one size.
bool readMicroTextures(MP_MicroStructureJob* job, int first)
{
    if (first < 0 || !MP_ReadReliefTexture(job, first))
        return false;
    for (int k = 0; k < kMicroTextures; ++k) {
        const int slot = first + k;
        job->textures[k] = static_cast<const uint8_t*>(MP_GetTextureData(slot));
        if (!job->textures[k] || MP_GetTextureBytesPerPixel(slot) != 3 ||
            MP_GetTextureWidth(slot) != job->textureWidth || MP_GetTextureHeight(slot) != job->textureHeight)
            return false;
    }
    return true;
}

}  // namespace

void MP_MicroStructureWorker(TaskFuncParams task)
{
    const auto& job = MP_JobOf<MP_MicroStructureJob>(task);
    MP_ReliefDirectRows(task, [&](int x, int y) { return microEffect(job, x, y); });
}

void MP_MicroStructureBlendWorker(TaskFuncParams task)
{
    const auto& job = MP_JobOf<MP_MicroStructureJob>(task);
    MP_ReliefBlendedRows(task, [&](int x, int y) { return microEffect(job, x, y); });
}

int MP_calcPixelAddMicroStructure(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_MicroStructureJob job;
    if (!readMicroTextures(&job, MP_PaintingTextureSlot(params->p[0][0], kMicroSets, kMicroFirstSlot)) ||
        MP_PrepareReliefRun(&job, width, height, source, params, 9) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Only the pixel position is scaled, not the centring term.
    const float a = (float)(width > height ? width : height) / 2000.0f;
    const float m = (float)(width < height ? width : height);
    job.kx = (float)job.textureWidth * a / m;
    job.ky = (float)job.textureHeight * a / m;
    job.originX = (float)width * 0.5f * job.kx;
    job.originY = (float)height * 0.5f * job.ky;
    const float r = std::pow(MP_PaintingUnit(params->p[1][0]), 1.5f) * 3.0f;
    const float e = std::sqrt(params->previewscalingfactor);
    for (int k = 0; k < kMicroTextures; ++k)
        job.weights[k] = r * (MP_PaintingUnit(params->p[2 + k][0]) * 6.0f * e);
    MP_RunReliefRows(&job, params, MP_MicroStructureWorker, MP_MicroStructureBlendWorker);
    MP_FinishReliefRun(&job, destination);
    return MP_SUCCESS;
}
