/*
 * Lights a picture through a window texture in two passes of the same row code.
 * MP_calcPixelLightWindow turns the window, builds three shared tables, stamps the window into a
 * light image and composites picture and light into a scratch image. It then blurs the light and
 * composites once more over the scratch. One job serves the stamp and both passes, with its
 * source, destination and intensity reassigned in between, so the order of the steps matters. The
 * destination is written only by the last copy.
 */
#include "engine/operators/painting/window_light.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/polar_warp.h"
#include "engine/filters/spline_curve.h"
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

struct WindowLightJob : MP_TextureOverlayJob {
    float darkExponent = 1.0f;  // TB; job.exponent is TA's
    MP_OverlayRecolour recolour{0.0f, 0.0f, false, true, false};
};

struct WindowLightRow {
    // The row code reads no neighbouring pixel of the picture, which lets the glow pass use one
    // buffer as both source and destination.
    static constexpr int kReach = 0;
    const WindowLightJob& job;
    const uint16_t* light;  // this row of the light image

    float3 operator()(int x, float3 c) const
    {
        const MP_Params* params = job.tail.params;
        const uint16_t* lp = light + 3 * (int64_t)x;
        float l[3] = {MP_ChannelToFloat(lp[0]), MP_ChannelToFloat(lp[1]), MP_ChannelToFloat(lp[2])};
        // A black light pixel bypasses the recolouring and stays exactly zero, so a is 0 and only
        // the darkening curve acts there.
        if (lp[0] > 0 || lp[1] > 0 || lp[2] > 0) {
            float t[3];
            job.recolour.apply(l, t);
            l[0] = t[0];
            l[1] = t[1];
            l[2] = t[2];
        }
        const float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
        // The curve value at the pixel's luminance sets how far the result moves from the input
        // toward lit.
        const float w = MP_SharedFloatTable2[(int)(lum * 65535.0f) & 0xFFFF];
        const float s[3] = {c.x, c.y, c.z};
        float e[3];
        for (int k = 0; k < 3; ++k) {
            const float a = l[k] * job.intensity;
            // This index is used without a mask, so the channels have to lie within 0..1.
            const int i = (int)(s[k] * 65535.0f);
            // With both exponents at their largest, a channel of 0.5 reads about 0.287 from the
            // dark table and 0.218 from the other; a = 0.5 then gives 0.144 + 0.109 + 0.5, about
            // 0.75. Strong light can pass 1, hence the cap below.
            const float lit = (1.0f - a) * MP_SharedFloatTable3[i] + a * MP_SharedFloatTable1[i] + a;
            e[k] = std::min(1.0f, (1.0f - w) * s[k] + w * lit);
        }
        return float3{e[0], e[1], e[2]};
    }
};

struct WindowLightRows {
    const WindowLightJob& job;
    // The cast makes the row offset 64-bit before it is multiplied by the width and the three
    // channels.
    WindowLightRow at(int y) const { return WindowLightRow{job, job.stamp + (int64_t)y * job.width * 3}; }
};

}  // namespace

void MP_MT_CalcLightWindowLUTs(TaskFuncParams task)
{
    const WindowLightJob& job = MP_JobOf<WindowLightJob>(task);
    const float* p = task.params->p[5];
    // Row 5 alternates two kinds of value: the even entries are passed first, then the odd ones.
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_SharedFloatTable2, p[0], p[2], p[4], p[6], p[8], p[10], p[1],
                        p[3], p[5], p[7], p[9], p[11]);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * (1.0f / 65535.0f);
        // Each task fills only its own index range, and both exponents must already be in the job.
        MP_SharedFloatTable1[i] = powf(x, job.exponent);
        MP_SharedFloatTable3[i] = powf(x, job.darkExponent);
    }
}

void MP_LightWindowWorker(TaskFuncParams task)
{
    MP_PlainRows(task, WindowLightRows{MP_JobOf<WindowLightJob>(task)});
}

void MP_LightWindowBlendWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, WindowLightRows{MP_JobOf<WindowLightJob>(task)});
}

int MP_calcPixelLightWindow(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    WindowLightJob job;
    job.width = width;
    job.height = height;
    std::unique_ptr<uint16_t, void (*)(void*)> window(
        MP_WidenedTextureCopy(MP_PaintingTextureSlot(params->p[0][0], 10, 790), &job.textureWidth,
                              &job.textureHeight),
        MP_FreeOperatorPlane);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    // Failures chain: no window means no scratch, and no scratch asks for a light plane of size 0,
    // so the single test of light covers all three.
    auto* scratch = static_cast<uint16_t*>(window ? MP_GetBuffer(imageBytes) : nullptr);
    // Zeroed, so a pixel the stamp does not write counts as unlit.
    MP_OperatorPlane light(scratch ? imageBytes : 0, MP_OperatorPlane::Zeroed{});
    if (!light)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The turn about the window's centre; a warp that cannot run leaves the
    // window upright. Turns a whole turn apart are handed to the warp as one
    // value, so that they give the same bytes.
    float rotation = 1.0f - (MP_PaintingUnit(params->p[2][0]) + 0.5f);
    // Settings 0 and 1 both end at 0.5 (1 first gives -0.5), and 0.75 gives -0.25, which becomes
    // 0.75.
    if (rotation < 0.0f)
        rotation += 1.0f;
    MP_MT_PolarWarp(job.textureWidth, job.textureHeight, window.get(), window.get(), rotation, 0.5f, 0.0f, 0.5f,
                    0.5f, 0);
    // The warp keeps its sine table where TA goes: build after it.
    const float intensity = MP_PaintingUnit(params->p[3][0]);
    // Glow sets both the blur size and the second pass's strength: at glow 1 a 3000 x 2000 picture
    // gets 2000 * 0.3 * 0.5 * 0.25 = 75 and strength 0.25.
    const float glow = MP_PaintingUnit(params->p[4][0]);
    // Intensity 0 makes both exponents 1, so the tables return their input; intensity 1 gives 2.2
    // and 1.8. The glow pass reads the same tables, not rebuilt, on the already lit pixels.
    job.exponent = 1.2f * intensity + 1.0f;
    job.darkExponent = 0.8f * intensity + 1.0f;
    MP_RunTablePass(MP_MT_CalcLightWindowLUTs, &job, params, MP_UI_GetIdealThreadCount());

    // The window over size S of the picture, centred, into the light image.
    const float size = MP_PaintingUnit(params->p[1][0]) + 1.0f;
    // The texture width cancels out, leaving half of width * size: a width of 1000 at size 1.5
    // gives 750, so the rectangle runs from -250 to 1250, past both picture edges.
    const float hw = (float)job.textureWidth * 0.5f * ((float)width * size / (float)job.textureWidth);
    const float hh = (float)job.textureHeight * 0.5f * ((float)height * size / (float)job.textureHeight);
    job.rectX0 = MP_OverlayCoordinate((float)width * 0.5f - hw);
    job.rectX1 = MP_OverlayCoordinate((float)width * 0.5f + hw);
    job.rectY0 = MP_OverlayCoordinate((float)height * 0.5f - hh);
    job.rectY1 = MP_OverlayCoordinate((float)height * 0.5f + hh);
    job.texture = window.get();
    job.stamp = light.as<uint16_t>();
    // The light image is the destination for the stamp alone; the compositing passes below write
    // to scratch.
    job.destination = job.stamp;
    MP_RunTextureStamp(MP_TextureStampWorker, &job, params);
    MP_ReportOperatorProgress(0.25f);

    const TaskFunc worker = job.masked ? MP_LightWindowBlendWorker : MP_LightWindowWorker;
    job.source = source;
    job.destination = scratch;
    job.intensity = intensity;
    // This pass needs the sharp light, so it has to finish before the blur overwrites job.stamp in
    // place.
    MP_RunPaintingRows(worker, &job, params, height, MP_PROGRESS_NEVER);
    MP_ReportOperatorProgress(0.5f);

    // A blur that cannot run leaves the glow sharp.
    MP_MT_BoxBlurRGB48((int)((float)std::min(width, height) * 0.3f * 0.5f * (glow * 0.25f)), 4, width, height,
                       job.stamp, job.stamp, 6, 6);
    MP_ReportOperatorProgress(0.75f);

    // Glow pass, in place on the scratch image: no layer method, full
    // opacity; the geometry weight stays.
    job.source = scratch;
    job.intensity = glow * 0.25f;
    // The method and its blend run change together, so that the tail stays consistent. The first
    // pass has already used the caller's layer settings.
    job.tail.method = 0;
    job.tail.blend = MP_SelectBlendRun(0);
    job.tail.opacity = 1.0f;
    MP_RunPaintingRows(worker, &job, params, height, MP_PROGRESS_NEVER);
    MP_ReportOperatorProgress(1.0f);

    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
