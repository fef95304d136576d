/*
 * Lays a texture, seen through a window half its size, over the picture, with each pixel weighted
 * by a curve table indexed by its luminance. Both entry points fill a WindowJob, build the table,
 * run the rows into scratch and copy the result out. They share one row template, whose flags
 * choose between adding light and mixing, and between masked and plain output. The light path then
 * reuses the caller's parameter block for a second stage on the destination, while the double
 * exposure may first write the source picture into its texture slot.
 */
#include "engine/operators/painting/light_textures.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/float_to_int.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/texture_overlay.h"
#include "engine/params.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/statistics/luminance_stats.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cstring>

namespace {

// The window pointer refers to memory of the texture store, which the job does not own. Its size
// sits in the inherited textureWidth and textureHeight.
struct WindowJob : MP_TextureOverlayJob {
    const void* window = nullptr;  // the texture in the store
    int bytesPerPixel = 0;         // 3 or 6
    float windowX = 0.0f;          // (1 - p[4][0]) x 0.5
    float windowY = 0.0f;
    float contrast = 1.0f;
    MP_OverlayRecolour recolour{};
};

// The three choices are template arguments, so the pixel loop carries no run-time test for them.
// Bytes must match the job's bytesPerPixel, because it decides how the window pointer is cast.
template <bool Light, bool Masked, int Bytes>
struct WindowRow {
    static constexpr int kReach = 0;
    const WindowJob& job;
    float ty;

    float3 operator()(int x, float3 c) const
    {
        const MP_Params* params = job.tail.params;
        // The picture's width spans half the texture. With a picture 1,000 wide, a texture 800
        // wide and windowX 0.25, x = 0 reads at 200 and x = 500 at 400.
        const float tx = ((float)x * (0.5f / (float)job.width) + job.windowX) * (float)job.textureWidth;
        float3 s;
        if constexpr (Bytes == 6)
            s = MP_getPixelBilinear(tx, ty, job.textureWidth, job.textureHeight,
                                    static_cast<const uint16_t*>(job.window));
        else
            s = MP_getPixelBilinear8F(tx, ty, job.textureWidth, job.textureHeight,
                                      static_cast<const uint8_t*>(job.window));
        const float lum = (params->lumr * c.x + params->lumg * c.y + params->lumb * c.z) * 65535.0f;
        // D is the share of the effect at this brightness. The mask keeps the index within 0 to
        // 65,535.
        const float D = MP_SharedFloatTable2[MP_TruncToInt(lum) & 0xFFFF];
        const float in[3] = {s.x, s.y, s.z};
        float colour[3];
        job.recolour.apply(in, colour);
        const float xs[3] = {c.x, c.y, c.z};
        float e[3];
        for (int k = 0; k < 3; ++k) {
            if constexpr (Light) {
                // Reduces to the picture plus D x colour x intensity, limited to 1. With D 0.5,
                // colour 0.4, intensity 1 and a picture value of 0.3 the result is 0.5.
                e[k] = std::min(1.0f, (1.0f - D) * xs[k] + D * (colour[k] * job.intensity + xs[k]));
            } else {
                // Contrast turns about mid grey: a factor of 2 moves 0.75 to 1, and a factor of 0
                // leaves a flat 0.5.
                const float c2 = (colour[k] - 0.5f) * job.contrast + 0.5f;
                float mix = (1.0f - job.intensity) * xs[k] + job.intensity * c2;
                // Plain rows clamp before D is applied, masked rows cap the finished value, so the
                // two can differ. With a mix of 1.2, D 0.5 and a picture value of 0.9, plain gives
                // 0.95 and masked gives 1.
                if constexpr (!Masked)
                    mix = std::clamp(mix, 0.0f, 1.0f);
                e[k] = (1.0f - D) * xs[k] + D * mix;
                if constexpr (Masked)
                    e[k] = std::min(1.0f, e[k]);
            }
        }
        return float3{e[0], e[1], e[2]};
    }
};

template <bool Light, bool Masked, int Bytes>
struct WindowRows {
    const WindowJob& job;
    WindowRow<Light, Masked, Bytes> at(int y) const
    {
        // The vertical texture position is the same for the whole row, so it is worked out once
        // here.
        return {job, ((float)y / (float)job.height * 0.5f + job.windowY) * (float)job.textureHeight};
    }
};

// Turns the texture's run-time format into the template argument once per task. Formats other than
// 3 and 6 must be refused earlier, since whatever is not 6 is read as 8-bit.
template <bool Light, bool Masked>
void composeWindow(const TaskFuncParams& task)
{
    const WindowJob& job = MP_JobOf<WindowJob>(task);
    auto run = [&](const auto& rows) {
        if constexpr (Masked)
            MP_MaskedRows(task, rows);
        else
            MP_PlainRows(task, rows);
    };
    if (job.bytesPerPixel == 6)
        run(WindowRows<Light, Masked, 6>{job});
    else
        run(WindowRows<Light, Masked, 3>{job});
}

struct WindowTexture {
    int slot = -1;
    void* data = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
};

// A null data pointer is the one sign of an unusable texture: an empty slot, a bad size and an
// unknown format all end there, so callers need not test the other fields.
WindowTexture readTexture(int slot)
{
    WindowTexture t;
    t.slot = slot;
    t.data = slot >= 0 ? MP_GetTextureData(slot) : nullptr;
    t.width = MP_GetTextureWidth(slot);
    t.height = MP_GetTextureHeight(slot);
    t.bytesPerPixel = MP_GetTextureBytesPerPixel(slot);
    if (t.width <= 0 || t.height <= 0 || (t.bytesPerPixel != 3 && t.bytesPerPixel != 6))
        t.data = nullptr;
    return t;
}

// Everything but the texture and the tail from the rows of the block.
void readWindowRows(WindowJob* job, const WindowTexture& texture, const MP_Params* params)
{
    job->window = texture.data;
    job->bytesPerPixel = texture.bytesPerPixel;
    job->textureWidth = texture.width;
    job->textureHeight = texture.height;
    job->saturationOffset = 2.0f * MP_PaintingUnit(params->p[3][0]) - 1.0f;
    // Lies between 0 and 0.5, so the half-wide window stays inside the texture: 1 gives its left
    // half, 0 its right half.
    job->windowX = (1.0f - MP_PaintingUnit(params->p[4][0])) * 0.5f;
    job->windowY = (1.0f - MP_PaintingUnit(params->p[4][1])) * 0.5f;
}

// The curve pass has to finish before the rows start, because each pixel takes its weight from the
// table.
void composeIntoScratch(WindowJob* job, MP_Params* params, TaskFunc masked, TaskFunc plain)
{
    MP_RunTablePass(MP_MT_CalcCurveLUTRow5, job, params, MP_UI_GetIdealThreadCount());
    MP_RunPaintingRows(job->masked ? masked : plain, job, params, job->height, MP_PROGRESS_EVERY_4TH_ROUND);
}

}  // namespace

void MP_StructureLightBlendWorker(TaskFuncParams task)
{
    composeWindow<true, true>(task);
}

void MP_StructureLightWorker(TaskFuncParams task)
{
    composeWindow<true, false>(task);
}

void MP_DoubleExposureBlendWorker(TaskFuncParams task)
{
    composeWindow<false, true>(task);
}

void MP_DoubleExposureWorker(TaskFuncParams task)
{
    composeWindow<false, false>(task);
}

int MP_calcPixelStructureLight(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const WindowTexture texture = readTexture(MP_PaintingTextureSlot(params->p[0][0], 30, 110));
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    // Scratch is requested just for a usable texture, so the null test below covers both failures.
    auto* scratch = static_cast<uint16_t*>(texture.data ? MP_GetBuffer(imageBytes) : nullptr);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // Row 7 is saved now because the second stage clears the parameter rows before it needs these
    // sets again.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[7], sizeof geometry);

    WindowJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    readWindowRows(&job, texture, params);
    job.intensity = MP_PaintingUnit(params->p[1][0]);
    // Ranges from -0.5 to 0.5; a setting of 0.5 leaves the hue unturned.
    job.hueShift = MP_PaintingUnit(params->p[2][0]) - 0.5f;
    job.recolour = MP_OverlayRecolour{job.saturationOffset, job.hueShift, true, true, true};
    job.source = source;
    job.destination = scratch;
    composeIntoScratch(&job, params, MP_StructureLightBlendWorker, MP_StructureLightWorker);
    // The second stage works in place on the destination, so it is skipped when the copy reports
    // that it did not take place.
    if (!MP_CopyScratchToDestination(scratch, destination, imageBytes))
        return MP_SUCCESS;

    // The composed picture's luminance range stretched to the full range,
    // blended as the overlay was.
    const int method = job.tail.method;
    // Taken from the tail before the rows are cleared. The tail holds a fraction and the next
    // stage reads percent, so 0.4 is passed on as 40.
    const float opacity = job.tail.opacity;
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
        std::memset(params->p[row], 0, sizeof params->p[row]);
    params->p[0][0] = (float)method;
    params->p[0][1] = opacity * 100.0f;
    std::memcpy(params->p[1], geometry, sizeof geometry);
    // Measured on the composed picture, not on the source, and stored in the block before the
    // stretch that follows is given it.
    MP_MT_GetMinMaxLuminance((float)width, (float)height, destination, &params->lummin, &params->lummax);
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, sourceBytesPerPixel,
                                 destinationBytesPerPixel, params);
    return MP_SUCCESS;
}

int MP_calcPixelStructureDouble(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const WindowTexture texture = readTexture(MP_PaintingTextureSlot(params->p[0][0], 12, 280));
    // Slot 280 stands for the picture itself. Just this choice needs the reduced plane, so for the
    // others an empty plane does not count as a failure below.
    const bool itself = texture.slot == 280;
    MP_OperatorPlane reduced(texture.data && itself ? MP_ImageBytes(texture.width, texture.height, 6) : 0);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    auto* scratch = static_cast<uint16_t*>(texture.data && (reduced || !itself) ? MP_GetBuffer(imageBytes) : nullptr);
    if (!scratch)
        return MP_OUTOFMEMORY;

    WindowJob job;
    job.width = width;
    job.height = height;
    // Comes before the slot is overwritten, so a failure here leaves the stored texture unchanged.
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (itself) {
        // The first choice is the picture itself, squeezed into the slot.
        // A reduction that could not run, or that a cancel cut short, leaves
        // the slot as it was.
        uint16_t* image = reduced.as<uint16_t>();
        if (MP_MT_ResampleImage((float)texture.width, (float)texture.height, (float)texture.width, (float)width,
                                (float)height, 0.0f, 0.0f, (float)width, (float)height, source, image) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        if (MP_UI_GetCancelRequest())
            return MP_SUCCESS;
        // Counts samples, three to a pixel, hence the factor 2 for bytes in the 16-bit copy.
        const int64_t values = (int64_t)texture.width * texture.height * 3;
        if (texture.bytesPerPixel == 3) {
            auto* bytes = static_cast<uint8_t*>(texture.data);
            for (int64_t i = 0; i < values; ++i)
                bytes[i] = (uint8_t)(image[i] >> 8);
        } else {
            std::memcpy(texture.data, image, (size_t)values * 2);
        }
    }
    readWindowRows(&job, texture, params);
    // The mix stops at 0.75, so at least a quarter of the picture's own value goes into it.
    job.intensity = 0.75f * MP_PaintingUnit(params->p[1][0]);
    // A setting of 0.5 gives a factor of 1, which leaves the texture's contrast as it is.
    job.contrast = 2.0f * MP_PaintingUnit(params->p[2][0]);
    job.recolour = MP_OverlayRecolour{job.saturationOffset, 0.0f, false, false, false};
    job.source = source;
    job.destination = scratch;
    composeIntoScratch(&job, params, MP_DoubleExposureBlendWorker, MP_DoubleExposureWorker);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
