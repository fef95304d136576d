/*
 * Runs four light overlays through one function, runLightOverlay, with the Overlay value choosing
 * texture family, stamp rectangle, parameter rows and blur. A private copy of the texture is
 * turned, stamped into a black image and added to the picture in a scratch image; then the stamp
 * is blurred and added to that scratch image again. One job carries the whole run, and its source,
 * destination, intensity and layer settings are rewritten between the steps, so their order
 * matters. The destination is written once, at the end.
 */
#include "engine/operators/painting/light_overlays.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/polar_warp.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/texture_overlay.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

enum class Overlay { Glow, Border, Laser, Fault };

// Frees the texture on each way out of runLightOverlay. Keep a single owner, since a copy would
// free the same plane twice.
struct PlaneOwner {
    void* plane;
    ~PlaneOwner() { MP_FreeOperatorPlane(plane); }
};

int overlaySlot(Overlay overlay, float choice)
{
    switch (overlay) {
    case Overlay::Glow:
        return MP_PaintingTextureSlot(choice, 24, 600);
    case Overlay::Border:
        return MP_PaintingTextureSlot(choice, 24, 630);
    case Overlay::Laser:
        return MP_PaintingTextureSlot(choice, 12, 930);
    default:
        return MP_PaintingTextureSlot(choice, 10, 680);
    }
}

// The stamp rectangle: the glow keeps the texture's aspect and sits at the
// chosen centre; the others are stretched to the picture and centred.
void placeStamp(Overlay overlay, MP_TextureOverlayJob* job, const MP_Params* params, float size)
{
    const float w = (float)job->width;
    const float h = (float)job->height;
    const float tw = (float)job->textureWidth;
    const float th = (float)job->textureHeight;
    float cx = w * 0.5f, cy = h * 0.5f, hw, hh;
    if (overlay == Overlay::Glow) {
        // The stamp's width is a share of the picture's longer side. For 1000 x 800, size 0.5 and
        // a 500 x 250 texture, scale is 1000 * 1.255 / 500 = 2.51 and the stamp 1255 x 627.5.
        const float scale = (float)std::max(job->width, job->height) * (2.49f * size + 0.01f) / tw;
        hw = tw * 0.5f * scale;
        hh = th * 0.5f * scale;
        cx = w * params->p[6][0];
        cy = h * params->p[6][1];
    } else {
        // At 1 the stamp just fills the picture; it grows to 1.5 times that, or 1.999 times for
        // the laser.
        float s = 0.5f * size + 1.0f;
        if (overlay == Overlay::Laser)
            s = 0.999f * size + 1.0f;
        else if (overlay == Overlay::Fault)
            s = std::clamp(s, 1.0f, 1.5f);
        // The texture size cancels out, leaving half the picture side times s. At w = 1000 and s =
        // 1.5, hw is 750 and the stamp spans columns -250 to 1250.
        hw = tw * 0.5f * (w * s / tw);
        hh = th * 0.5f * (h * s / th);
    }
    job->rectX0 = MP_OverlayCoordinate(cx - hw);
    job->rectX1 = MP_OverlayCoordinate(hw + cx);
    job->rectY0 = MP_OverlayCoordinate(cy - hh);
    job->rectY1 = MP_OverlayCoordinate(hh + cy);
}

void composeRows(Overlay overlay, MP_TextureOverlayJob* job, MP_Params* params)
{
    const TaskFunc worker = job->masked ? MP_LightTextureBlendWorker : MP_LightTextureWorker;
    if (overlay == Overlay::Fault)
        MP_RunRowPass(worker, job, params, job->height);
    else
        MP_RunPaintingRows(worker, job, params, job->height, MP_PROGRESS_NEVER);
}

int runLightOverlay(Overlay overlay, int width, int height, uint16_t* source, uint16_t* destination,
                    MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_TextureOverlayJob job;
    job.width = width;
    job.height = height;
    const int slot = overlaySlot(overlay, params->p[0][0]);
    PlaneOwner texture{MP_WidenedTextureCopy(slot, &job.textureWidth, &job.textureHeight)};
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    // Each buffer is asked for only when the one before it was had, so an empty slot costs no
    // image memory and the one test below covers the three.
    auto* scratch = static_cast<uint16_t*>(texture.plane ? MP_GetBuffer(imageBytes) : nullptr);
    MP_OperatorPlane stamp(scratch ? imageBytes : 0, MP_OperatorPlane::Zeroed{});
    if (!texture.plane || !scratch || !stamp)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.texture = static_cast<uint16_t*>(texture.plane);
    job.stamp = stamp.as<uint16_t>();

    const float size = MP_PaintingUnit(params->p[1][0]);
    const float turn = MP_PaintingUnit(params->p[2][0]);
    const float strength = MP_PaintingUnit(params->p[3][0]);
    // Used only by the stretched overlays; for the glow, row 4 is the hue.
    const float glow = 3.0f * MP_PaintingUnit(params->p[4][0]);
    const bool isGlow = overlay == Overlay::Glow;
    job.hueShift = MP_PaintingUnit(params->p[isGlow ? 4 : 5][0]) - 0.5f;
    job.saturationOffset = 2.0f * MP_PaintingUnit(isGlow ? params->p[5][0] : params->p[6][0]) - 1.0f;

    // The turn about the texture centre; a warp that cannot run leaves the
    // texture upright.
    const float rotation = isGlow ? 1.0f - turn : 1.0f - (turn + 0.5f);
    // At turn 0.5 the rotation is 0.5 for the glow and 0 for the others. The warp works in place,
    // as both pointers name the same plane.
    MP_MT_PolarWarp(job.textureWidth, job.textureHeight, job.texture, static_cast<uint16_t*>(texture.plane), rotation,
                    0.5f, 0.0f, 0.5f, 0.5f, 0);
    // The warp keeps its sine table where the power table goes: build after it.
    job.exponent = 1.2f * strength + 1.0f;
    MP_RunTablePass(MP_MT_CalcLightTextureLUTs, &job, params, MP_UI_GetIdealThreadCount());

    placeStamp(overlay, &job, params, size);
    job.destination = job.stamp;
    MP_RunTextureStamp(overlay == Overlay::Fault ? MP_FaultExposureStampWorker : MP_TextureStampWorker, &job,
                       params);
    MP_ReportOperatorProgress(0.25f);

    // Sharp pass: the picture with the stamp's light into the scratch image.
    job.source = source;
    job.destination = scratch;
    job.intensity = strength;
    composeRows(overlay, &job, params);
    MP_ReportOperatorProgress(0.5f);

    const int shorter = std::min(width, height);
    // The blur overwrites the stamp, so the sharp pass must be done by now. With a shorter side of
    // 1000 the radius is 480 for the glow and 150 * glow for the others, that is 0 to 450.
    if (isGlow)
        MP_MT_BoxBlurRGB48((int)((float)shorter * 0.48f), 3, width, height, job.stamp, job.stamp, 6, 6);
    else
        MP_MT_BoxBlurRGB48((int)((float)shorter * 0.3f * 0.5f * glow), 4, width, height, job.stamp, job.stamp, 6, 6);
    MP_ReportOperatorProgress(0.75f);

    // Glow pass, in place on the scratch image: no layer method, and for the
    // stretched overlays full opacity; the geometry weight stays.
    job.source = scratch;
    // The layer method has already been applied in the sharp pass. The blend run is selected from
    // the method, so the two are changed together.
    job.tail.method = 0;
    job.tail.blend = MP_SelectBlendRun(0);
    // The glow overlay keeps its strength and the opacity of row 8 here.
    if (!isGlow) {
        job.intensity = glow;
        job.tail.opacity = 1.0f;
    }
    composeRows(overlay, &job, params);
    MP_ReportOperatorProgress(1.0f);

    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}

}  // namespace

// The byte counts are ignored: pixels are taken as three 16-bit channels, 6 bytes each.
int MP_calcPixelStructureGlow(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return runLightOverlay(Overlay::Glow, width, height, source, destination, params);
}

int MP_calcPixelLightBorder(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return runLightOverlay(Overlay::Border, width, height, source, destination, params);
}

int MP_calcPixelStructureLaser(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return runLightOverlay(Overlay::Laser, width, height, source, destination, params);
}

// The one overlay with its own stamp worker, and the one composed by MP_RunRowPass.
int MP_calcPixelFaultExposure(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return runLightOverlay(Overlay::Fault, width, height, source, destination, params);
}
