/*
 * Adds a tinted light texture to the picture. The entry point fills a power table in the first
 * shared int table, copies the texture through it into a square canvas, turns the canvas, and
 * stamps it into a plane as large as the picture. The row workers then add that plane to the
 * source and write to scratch, which is copied out last. One SpotJob serves both the stamp pass
 * and the row pass, so its texture, stamp, source and destination pointers have to be set again in
 * that order.
 */
#include "engine/operators/painting/light_spot.h"

#include "engine/filters/polar_warp.h"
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
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Twice 587, the factor that turns the spot's size into a half side when the stamp rectangle is
// worked out; the two numbers have to change together.
constexpr int kCanvas = 1174;
// The texture's last row and column land on canvas row and column 1,098.
constexpr int kCanvasEdge = 1099;

// Holds the factors twice: the blended rows multiply by the floats, the plain rows by the 15-bit
// integers. Both sets must come from the same settings, or the two paths would differ in
// brightness.
struct SpotJob : MP_TextureOverlayJob {
    float tint[3] = {0.0f, 0.0f, 0.0f};
    int tintFixed[3] = {0, 0, 0};  // 15-bit
    int intensityFixed = 0;        // 15-bit
};

struct SpotRow {
    static constexpr int kReach = 0;
    const SpotJob& job;
    const uint16_t* stamp;

    float3 operator()(int x, float3 c) const
    {
        const uint16_t* s = stamp + 3 * (int64_t)x;
        const float in[3] = {c.x, c.y, c.z};
        float out[3];
        // With factors that are not negative the sum can leave the range just at the top, so an
        // upper limit is enough: 0.5 x 1 x 0.5 + 0.9 = 1.15 becomes 1.
        for (int k = 0; k < 3; ++k)
            out[k] = std::min(1.0f, MP_ChannelToFloat(s[k]) * job.tint[k] * job.intensity + in[k]);
        return float3{out[0], out[1], out[2]};
    }
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const uint16_t* t = stamp + 3 * (int64_t)x;
        for (int k = 0; k < 3; ++k) {
            // Shifting after each product keeps the next one within 32 bits: 65,535 x 32,767 is
            // 2,147,385,345, just below the int limit. Truncation costs a little, so a white
            // sample at full tint and intensity adds 65,531.
            const int added = (job.intensityFixed * (((int)t[k] * job.tintFixed[k]) >> 15)) >> 15;
            d[k] = (uint16_t)std::min(65535, (int)s[k] + added);
        }
    }
};

struct SpotRows {
    const SpotJob& job;
    SpotRow at(int y) const { return SpotRow{job, job.stamp + (int64_t)y * job.width * 3}; }
};

// The texture into the cleared canvas through the power table.
void fillCanvas(uint16_t* canvas, const void* texture, int tw, int th, int bytesPerPixel)
{
    std::memset(canvas, 0, MP_ImageBytes(kCanvas, kCanvas, 6));
    const int32_t* L = MP_SharedIntTables[0];
    for (int y = 0; y < th; ++y) {
        // The offset puts the texture's lower right corner at a fixed place. One 1,000 wide and
        // 600 high starts at column 99, row 499; one larger than kCanvasEdge would give a negative
        // start, which the caller rules out.
        uint16_t* row = canvas + ((int64_t)(kCanvasEdge - th + y) * kCanvas + (kCanvasEdge - tw)) * 3;
        const int64_t offset = (int64_t)y * tw * 3;
        for (int i = 0; i < tw * 3; ++i) {
            // An 8-bit sample becomes a 16-bit table index, so 255 reads entry 65,280 and not the
            // last one.
            const int v = bytesPerPixel == 3 ? (int)static_cast<const uint8_t*>(texture)[offset + i] * 256
                                             : (int)static_cast<const uint16_t*>(texture)[offset + i];
            row[i] = (uint16_t)(L[v] & 0xFFFF);
        }
    }
}

}  // namespace

void MP_MT_CalcSpotPowerLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    // With an exponent of 4, entry 32,768 becomes about 4,096, so the spot's faint parts fade much
    // faster than its core.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_SharedIntTables[0][i] = (int)(powf((float)i * (1.0f / 65535.0f), job.exponent) * 65535.0f);
}

void MP_LightSpotBlendWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, SpotRows{MP_JobOf<SpotJob>(task)});
}

void MP_LightSpotWorker(TaskFuncParams task)
{
    MP_PlainRows(task, SpotRows{MP_JobOf<SpotJob>(task)});
}

int MP_calcPixelStructureSpot(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int slot = MP_PaintingTextureSlot(params->p[0][0], 24, 740);
    const void* texture = slot >= 0 ? MP_GetTextureData(slot) : nullptr;
    const int tw = MP_GetTextureWidth(slot);
    const int th = MP_GetTextureHeight(slot);
    const int bytesPerPixel = MP_GetTextureBytesPerPixel(slot);
    // A texture past the canvas edge would be written before the canvas.
    if (!texture || tw <= 0 || th <= 0 || tw > kCanvasEdge || th > kCanvasEdge ||
        (bytesPerPixel != 3 && bytesPerPixel != 6))
        return MP_OUTOFMEMORY;
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    // Starts at zero so that pixels the stamp does not reach add nothing. Each plane asks for zero
    // bytes once an earlier request has failed, which lets one test below cover all three.
    MP_OperatorPlane stamp(scratch ? imageBytes : 0, MP_OperatorPlane::Zeroed{});
    MP_OperatorPlane canvas(stamp ? MP_ImageBytes(kCanvas, kCanvas, 6) : 0);
    if (!scratch || !stamp || !canvas)
        return MP_OUTOFMEMORY;

    SpotJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const float size = 2.99f * MP_PaintingUnit(params->p[1][0]) + 0.01f;
    const float rotation = MP_PaintingUnit(params->p[2][0]) - 0.125f;
    job.intensity = powf(MP_PaintingUnit(params->p[3][0]), 0.8f);
    job.exponent = 3.0f * powf(MP_PaintingUnit(params->p[4][0]), 0.75f) + 1.0f;
    for (int c = 0; c < 3; ++c) {
        job.tint[c] = MP_PaintingUnit(params->p[6][2 + c]);
        job.tintFixed[c] = (int)(job.tint[c] * 32767.0f);
    }
    job.intensityFixed = (int)(job.intensity * 32767.0f);

    // The table must be complete before fillCanvas reads it.
    MP_RunTablePass(MP_MT_CalcSpotPowerLUT, &job, params, MP_UI_GetIdealThreadCount());
    fillCanvas(canvas.as<uint16_t>(), texture, tw, th, bytesPerPixel);
    // A warp that cannot run leaves the spot unturned.
    MP_MT_PolarWarp(kCanvas, kCanvas, canvas.as<uint16_t>(), canvas.as<uint16_t>(), rotation, 0.5f, 0.0f, 0.5f,
                    0.5f, 0);

    // Comes to max(width, height) x size / 2. For a 4,000 x 3,000 picture, a size of 0.01 gives 20
    // pixels and a size of 3 gives 6,000.
    const float d = (float)std::max(width, height) * size / (float)kCanvas * 587.0f;
    // The centre is not clamped, so the rectangle may lie partly or wholly outside the picture.
    const float cx = (float)width * params->p[5][0];
    const float cy = (float)height * params->p[5][1];
    job.rectX0 = MP_OverlayCoordinate(cx - d);
    job.rectX1 = MP_OverlayCoordinate(cx + d);
    job.rectY0 = MP_OverlayCoordinate(cy - d);
    job.rectY1 = MP_OverlayCoordinate(cy + d);
    job.texture = canvas.as<uint16_t>();
    job.textureWidth = kCanvas;
    job.textureHeight = kCanvas;
    job.stamp = stamp.as<uint16_t>();
    // For the stamp pass the output is the stamp plane; the row pass below needs it pointed at
    // scratch instead.
    job.destination = job.stamp;
    MP_RunTextureStamp(MP_TextureStampWorker, &job, params);
    MP_ReportOperatorProgress(0.4f);

    job.source = source;
    job.destination = scratch;
    MP_RunPaintingRows(job.masked ? MP_LightSpotBlendWorker : MP_LightSpotWorker, &job, params, height,
                       MP_PROGRESS_NEVER);
    MP_ReportOperatorProgress(0.9f);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}
