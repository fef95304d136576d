/*
 * Draws a texture scaled into a rectangle of a 16-bit plane, then composites that drawn image into
 * the picture as light. MP_RunTextureStamp clips the rectangle and spreads its rows over a stamp
 * worker; the light compositor later reads the stamp at the picture's own coordinates, so it needs
 * a stamp of the picture's size, finished beforehand. Both curve tables must be filled before
 * compositing too, as every pixel looks them up. They are shared between runs, so their contents
 * have to stay put until the compositor is done.
 */
#include "engine/operators/painting/texture_overlay.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/shared_tables.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int MP_OverlayCoordinate(float value)
{
    const float limit = 1073741824.0f;
    // Only NaN differs from itself. It has to be caught here because std::clamp would pass it on
    // to the int conversion.
    if (!(value == value))
        return 0;
    return MP_TruncToInt(std::clamp(value, -limit, limit));
}

void MP_MT_CalcLightTextureLUTs(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const float* p = task.params->p[7];
    // Row 7 interleaves the curve's points: the even entries go in first, then the odd ones. Each
    // band fills only its own entries, so bands need no locking.
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_SharedFloatTable2, p[0], p[2], p[4], p[6], p[8], p[10], p[1],
                        p[3], p[5], p[7], p[9], p[11]);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_SharedFloatTable1[i] = powf((float)i * (1.0f / 65535.0f), job.exponent);
}

namespace {

// Draws texture row ty into destination row y over [x0, x1); with `inside`
// only where the texture column lies strictly inside the texture.
template <bool Inside>
void stampRow(const MP_TextureOverlayJob& job, int y, int x0, int x1)
{
    const float tw = (float)job.textureWidth;
    const float th = (float)job.textureHeight;
    // Rectangles from presets may reach 2^30 on either side: differences in 64 bits.
    const float ty = (float)((int64_t)y - job.rectY0) / (float)((int64_t)job.rectY1 - job.rectY0) * th;
    // In that example row 109 gives 49.5, which is not below 49, so it is skipped: no row follows
    // to blend with.
    if (!(ty >= 0.0f && ty < th - 1.0f))
        return;
    const float inverse = 1.0f / (float)((int64_t)job.rectX1 - job.rectX0);
    uint16_t* row = job.destination + (int64_t)y * job.width * 3;
    for (int x = x0; x < x1; ++x) {
        const float tx = (float)((int64_t)x - job.rectX0) * inverse * tw;
        if constexpr (Inside) {
            if (!(tx > 0.0f && tx < tw - 1.0f))
                continue;
        }
        uint16_t* d = row + 3 * (int64_t)x;
        MP_getPixelBilinearS(tx, ty, job.textureWidth, job.textureHeight, job.texture, d, d + 1, d + 2);
    }
}

}  // namespace

void MP_TextureStampWorker(TaskFuncParams task)
{
    const MP_TextureOverlayJob& job = MP_JobOf<MP_TextureOverlayJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        stampRow<true>(job, y, job.columnBegin, job.columnEnd);
}

void MP_FaultExposureStampWorker(TaskFuncParams task)
{
    const MP_TextureOverlayJob& job = MP_JobOf<MP_TextureOverlayJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        stampRow<false>(job, y, task.colBegin, task.colEnd);
}

void MP_RunTextureStamp(TaskFunc stamp, MP_TextureOverlayJob* job, MP_Params* params)
{
    job->columnBegin = std::clamp(job->rectX0, 0, job->width);
    job->columnEnd = std::clamp(job->rectX1, 0, job->width);
    const int rowBegin = std::clamp(job->rectY0, 0, job->height);
    const int rowEnd = std::clamp(job->rectY1, 0, job->height);
    // Rectangles wholly outside the picture end here, and so do empty or reversed ones, which
    // keeps the stamp's divisions by width and height away from zero.
    if (job->columnEnd <= job->columnBegin || rowEnd <= rowBegin)
        return;
    TaskFuncParams task = MP_OperatorTask(job, params);
    // One stamp worker takes its columns from the job, the other from the task, so both are
    // filled.
    task.colBegin = job->columnBegin;
    task.colEnd = job->columnEnd;
    MP_RunBandsRange(stamp, &task, rowBegin, rowEnd, MP_OperatorBands());
}

namespace {

struct LightRow {
    static constexpr int kReach = 0;
    const MP_TextureOverlayJob& job;
    const MP_OverlayRecolour& recolour;
    const uint16_t* stamp;  // this row of the stamp image

    float3 operator()(int x, float3 c) const
    {
        const MP_Params* params = job.tail.params;
        const float lum = (params->lumr * c.x + params->lumg * c.y + params->lumb * c.z) * 65535.0f;
        const float D = MP_SharedFloatTable2[MP_TruncToInt(lum) & 0xFFFF];
        const uint16_t* sp = stamp + 3 * (int64_t)x;
        float s[3] = {MP_ChannelToFloat(sp[0]), MP_ChannelToFloat(sp[1]), MP_ChannelToFloat(sp[2])};
        // Black would come out black anyway, since a value of 0 zeroes every channel; the test
        // saves that work wherever nothing was drawn.
        if (sp[0] > 0 || sp[1] > 0 || sp[2] > 0) {
            float t[3];
            recolour.apply(s, t);
            s[0] = t[0];
            s[1] = t[1];
            s[2] = t[2];
        }
        const float in[3] = {c.x, c.y, c.z};
        float out[3];
        for (int k = 0; k < 3; ++k) {
            const float a = s[k] * job.intensity;
            const float x0 = in[k];
            // Equals x0 + a * (1 - x0 + P[x0]), so a black stamp leaves the pixel unchanged. With
            // x0 = 0.5, exponent 2 and a = 0.5 it is about 0.875, and D = 0.5 then gives 0.6875.
            // The index is not masked, so channels must arrive within [0, 1].
            const float added = a * MP_SharedFloatTable1[(int)(x0 * 65535.0f)] + (1.0f - a) * x0 + a;
            const float r = (1.0f - D) * x0 + D * added;
            out[k] = r > 1.0f ? 1.0f : r;
        }
        return float3{out[0], out[1], out[2]};
    }
};

// The rows it hands out refer to its job and recolour, so it must outlive them.
struct LightRows {
    const MP_TextureOverlayJob& job;
    MP_OverlayRecolour recolour;
    LightRow at(int y) const { return LightRow{job, recolour, job.stamp + (int64_t)y * job.width * 3}; }
};

LightRows lightRows(const MP_TextureOverlayJob& job)
{
    return LightRows{job, MP_OverlayRecolour{job.saturationOffset, job.hueShift, true, true, true}};
}

}  // namespace

void MP_LightTextureBlendWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, lightRows(MP_JobOf<MP_TextureOverlayJob>(task)));
}

void MP_LightTextureWorker(TaskFuncParams task)
{
    MP_PlainRows(task, lightRows(MP_JobOf<MP_TextureOverlayJob>(task)));
}

uint16_t* MP_WidenedTextureCopy(int slot, int* width, int* height)
{
    const void* data = slot >= 0 ? MP_GetTextureData(slot) : nullptr;
    const int tw = MP_GetTextureWidth(slot);
    const int th = MP_GetTextureHeight(slot);
    const int bytes = MP_GetTextureBytesPerPixel(slot);
    // Only three-channel layouts pass, as the copy below counts three values per pixel. On failure
    // width and height stay unwritten.
    if (!data || tw <= 0 || th <= 0 || (bytes != 3 && bytes != 6))
        return nullptr;
    auto* copy = static_cast<uint16_t*>(MP_AllocOperatorPlane(MP_ImageBytes(tw, th, 6)));
    if (!copy)
        return nullptr;
    const int64_t values = (int64_t)tw * th * 3;
    // Widening by a shift takes 255 to 65280, so 8-bit white stays just under full scale.
    if (bytes == 3) {
        const auto* bytesIn = static_cast<const uint8_t*>(data);
        for (int64_t i = 0; i < values; ++i)
            copy[i] = (uint16_t)(bytesIn[i] << 8);
    } else {
        std::memcpy(copy, data, (size_t)values * 2);
    }
    *width = tw;
    *height = th;
    return copy;
}
