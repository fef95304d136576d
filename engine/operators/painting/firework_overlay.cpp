/*
 * Lays a firework texture over the picture as glowing light. The texture is warped, then stamped
 * with small random displacements into a black image of the picture's size, and that stamp is
 * added three times: sharp, blurred and blurred further. The first pass reads the source and the
 * later ones build on the scratch image. The shared power table and the jitter field are filled by
 * the driver before the workers that read them, and one job object is changed between passes,
 * never during one.
 */
#include "engine/operators/painting/firework_overlay.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/filters/polar_warp.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/texture_overlay.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct FireworkJob : MP_TextureOverlayJob {
    const uint16_t* jitter = nullptr;  // (dx, dy) per texel in the first two channels
    MP_OverlayRecolour recolour{};
};

// Adds the recoloured stamp pixel to the incoming colour. It needs only the pixel at its own
// position, so a pass may read and write the same image.
struct FireworkRow {
    static constexpr int kReach = 0;
    const FireworkJob& job;
    const uint16_t* stamp;  // this row of the stamp image

    float3 operator()(int x, float3 c) const
    {
        const uint16_t* sp = stamp + 3 * (int64_t)x;
        float s[3] = {MP_ChannelToFloat(sp[0]), MP_ChannelToFloat(sp[1]), MP_ChannelToFloat(sp[2])};
        // A black stamp pixel skips the recolouring; its a is then 0 and the formula below returns
        // the input colour.
        if (sp[0] > 0 || sp[1] > 0 || sp[2] > 0) {
            float t[3];
            job.recolour.apply(s, t);
            s[0] = t[0];
            s[1] = t[1];
            s[2] = t[2];
        }
        const float in[3] = {c.x, c.y, c.z};
        float e[3];
        for (int k = 0; k < 3; ++k) {
            const float a = s[k] * job.intensity;
            // Mixes the input with its table value by a, then adds a as light: a = 0.5, input 0.2
            // and a table value of 0.1 give 0.05 + 0.1 + 0.5 = 0.65. From a = 1 upward the sum is
            // at least 1 and is cut to 1. The input must lie in 0 to 1, since it indexes the
            // table.
            const float r = a * MP_SharedFloatTable1[(int)(in[k] * 65535.0f)] + (1.0f - a) * in[k] + a;
            e[k] = r > 1.0f ? 1.0f : r;
        }
        return float3{e[0], e[1], e[2]};
    }
};

struct FireworkRows {
    const FireworkJob& job;
    FireworkRow at(int y) const { return FireworkRow{job, job.stamp + (int64_t)y * job.width * 3}; }
};

// One jitter value: 16384 moved by up to n x 16383 / 1000 either way.
uint16_t fireworkJitterValue(int n)
{
    const int magnitude = n * (MP_Random() & 0x3FFF) / 1000;
    // With n at most 1000 the result stays within 1 to 32767; n = 0 always gives 16384, the
    // middle.
    return (uint16_t)((MP_Random() & 1) ? 16384 - magnitude : 16384 + magnitude);
}

// The field drawn from the engine generator by the driver alone, so every
// run with the same parameters draws the same one.
void fillFireworkJitter(uint16_t* field, int64_t texels, int n)
{
    MP_SetRandomSeed(0x12345678);
    // n sets the number of reseeds as well as the amplitude, so moving the slider changes the
    // pattern too. The two draws are separate statements because C++ does not fix their order
    // within one expression.
    for (int i = 0; i < n; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(a * 32768 + b);
    }
    for (int64_t i = 0; i < texels; ++i) {
        field[3 * i] = fireworkJitterValue(n);
        field[3 * i + 1] = fireworkJitterValue(n);
        field[3 * i + 2] = 0;
    }
}

// Rows [*begin, *end) grown by `radius` within the picture, then blurred in place.
void blurFireworkRows(FireworkJob* job, int radius, int* begin, int* end)
{
    *begin = std::max(0, *begin - radius);
    *end = std::min(job->height, *end + radius);
    // The range can still be empty after growing when the firework lies outside the picture and
    // the radius is 0.
    if (*end <= *begin)
        return;
    uint16_t* rows = job->stamp + (int64_t)*begin * job->width * 3;
    // A blur that cannot run leaves the stamp sharp.
    MP_MT_BoxBlurRGB48(radius, 3, job->width, *end - *begin, rows, rows, 6, 6);
}

}  // namespace

void MP_FireworkStampWorker(TaskFuncParams task)
{
    const FireworkJob& job = MP_JobOf<FireworkJob>(task);
    const int tw = job.textureWidth, th = job.textureHeight;
    const float twf = (float)tw, thf = (float)th;
    // Rectangles from presets may reach 2^30 on either side: differences in 64 bits.
    const float inverseX = 1.0f / (float)((int64_t)job.rectX1 - job.rectX0);
    const float inverseY = 1.0f / (float)((int64_t)job.rectY1 - job.rectY0);
    const float shift = 1.0f / 32767.0f;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const float v0 = inverseY * thf * (float)((int64_t)y - job.rectY0);
        // Sampling needs a following texel, hence the limit of one below the height. The negated
        // form also rejects NaN, which an empty rectangle can produce from infinity times 0.
        if (!(v0 > 0.0f && v0 < thf - 1.0f))
            continue;
        uint16_t* row = job.stamp + (int64_t)y * job.width * 3;
        for (int x = job.columnBegin; x < job.columnEnd; ++x) {
            float u = inverseX * twf * (float)((int64_t)x - job.rectX0);
            if (!(u > 0.0f && u < twf - 1.0f))
                continue;
            // The jitter is looked up at the undisplaced position and moves the sample by up to 5
            // texels each way: 16384 is close to no shift, 24576 about 2.5 texels.
            unsigned short dx, dy;
            MP_getPixelBilinearRGS(u, v0, tw, th, job.jitter, &dx, &dy);
            u = u + (float)dx * shift * 10.0f - 5.0f;
            // The displacement may have left the texture, so the limits are tested again. Skipped
            // pixels keep the black of the zeroed stamp.
            if (!(u > 0.0f && u < twf - 1.0f))
                continue;
            const float v = v0 + (float)dy * shift * 10.0f - 5.0f;
            if (!(v > 0.0f && v < thf - 1.0f))
                continue;
            uint16_t* d = row + 3 * (int64_t)x;
            MP_getPixelBilinearS(u, v, tw, th, job.texture, d, d + 1, d + 2);
        }
    }
}

void MP_FireworkBlendWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, FireworkRows{MP_JobOf<FireworkJob>(task)});
}

void MP_FireworkWorker(TaskFuncParams task)
{
    MP_PlainRows(task, FireworkRows{MP_JobOf<FireworkJob>(task)});
}

int MP_calcPixelStructureFirework(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    FireworkJob job;
    job.width = width;
    job.height = height;
    // A copy owned by this call, since the warp below writes over it; it is released on every
    // return.
    std::unique_ptr<uint16_t, void (*)(void*)> texture(
        MP_WidenedTextureCopy(MP_PaintingTextureSlot(params->p[0][0], 18, 720), &job.textureWidth,
                              &job.textureHeight),
        MP_FreeOperatorPlane);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    // Each buffer is requested only if the one before was obtained, so the single test of jitter
    // covers all four.
    auto* scratch = static_cast<uint16_t*>(texture ? MP_GetBuffer(imageBytes) : nullptr);
    // Must start black: the stamp worker leaves pixels outside the firework untouched.
    MP_OperatorPlane stamp(scratch ? imageBytes : 0, MP_OperatorPlane::Zeroed{});
    MP_OperatorPlane jitter(stamp ? MP_ImageBytes(job.textureWidth, job.textureHeight, 6) : 0);
    if (!jitter)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // A warp that cannot run leaves the firework upright.
    MP_MT_PolarWarp(job.textureWidth, job.textureHeight, texture.get(), texture.get(),
                    1.0f - MP_PaintingUnit(params->p[2][0]), 0.5f, 0.0f, 0.5f, 0.5f, 0);
    // The warp keeps its sine table where the power table goes: build after it.
    const float intensity = 1.9f * MP_PaintingUnit(params->p[3][0]);
    // Between 1 and 3.28, as intensity is at most 1.9.
    job.exponent = 1.2f * intensity + 1.0f;
    job.table = MP_SharedFloatTable1;
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, MP_UI_GetIdealThreadCount());

    const int n = (int)(MP_PaintingUnit(params->p[6][0]) * 1000.0f);
    fillFireworkJitter(jitter.as<uint16_t>(), (int64_t)job.textureWidth * job.textureHeight, n);
    job.jitter = jitter.as<uint16_t>();
    job.texture = texture.get();

    const float size = 0.39f * MP_PaintingUnit(params->p[1][0]) + 0.01f;
    // Picture pixels per texel. At 4000 x 3000 with the slider at 0.5, size is 0.205 and the
    // firework 820 pixels wide; its height follows the texture's proportions.
    const float d = (float)std::max(width, height) * size / (float)job.textureWidth;
    // The centre is not clamped, so the firework may lie partly or wholly outside the picture.
    const float cx = (float)width * params->p[7][0];
    const float cy = (float)height * params->p[7][1];
    const float hw = (float)job.textureWidth * 0.5f * d;
    const float hh = (float)job.textureHeight * 0.5f * d;
    job.rectX0 = MP_OverlayCoordinate(cx - hw);
    job.rectX1 = MP_OverlayCoordinate(hw + cx);
    job.rectY0 = MP_OverlayCoordinate(cy - hh);
    job.rectY1 = MP_OverlayCoordinate(hh + cy);
    job.stamp = stamp.as<uint16_t>();
    // Only for the stamping run; the passes below set the destination to the scratch image.
    job.destination = job.stamp;
    MP_RunTextureStamp(MP_FireworkStampWorker, &job, params);
    MP_ReportOperatorProgress(0.25f);

    job.intensity = intensity;
    job.hueShift = MP_PaintingUnit(params->p[4][0]) - 0.5f;
    job.saturationOffset = 2.0f * MP_PaintingUnit(params->p[5][0]) - 1.0f;
    job.recolour = MP_OverlayRecolour{job.saturationOffset, job.hueShift, true, true, true};
    const TaskFunc worker = job.masked ? MP_FireworkBlendWorker : MP_FireworkWorker;
    // Rows of the stamp that can hold light. The blur widens this range, and the second blur
    // starts from the widened one.
    int rowBegin = std::clamp(job.rectY0, 0, height);
    int rowEnd = std::clamp(job.rectY1, 0, height);
    const int shorter = std::min(width, height);
    for (int pass = 0; pass < 3; ++pass) {
        job.source = pass == 0 ? source : scratch;
        job.destination = scratch;
        // The chosen layer method applies to the sharp pass alone; both glow passes use method 0.
        if (pass == 1) {
            job.tail.method = 0;
            job.tail.blend = MP_SelectBlendRun(0);
        }
        MP_RunPaintingRows(worker, &job, params, height, MP_PROGRESS_NEVER);
        if (pass == 0) {
            // The blur runs after the pass, so the sharp stamp is used first. For a shorter side
            // of 1000 the radius is 20.
            blurFireworkRows(&job, (int)((float)shorter * 0.02f), &rowBegin, &rowEnd);
            MP_ReportOperatorProgress(0.5f);
        } else if (pass == 1) {
            // Blurs the already blurred stamp again, with a radius of 60 for the same picture, for
            // the widest glow in the last pass.
            blurFireworkRows(&job, (int)((float)shorter * 0.06f), &rowBegin, &rowEnd);
            MP_ReportOperatorProgress(0.75f);
        }
    }
    MP_ReportOperatorProgress(1.0f);
    // The destination is written only here, after all passes have read what they need from the
    // source.
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
