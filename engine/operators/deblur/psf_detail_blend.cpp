/*
 * Mixes a sharpening result with the saved original, weighted by the detail plane. The workers
 * share forRows and differ in the mix: plain, with layer opacity and geometry, or limited to
 * midtones. The result is read from the destination and written back there, so a blend must run
 * once per pixel and only after sharpening has finished.
 */
#include "engine/operators/deblur/psf_detail_blend.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/float_to_int.h"
#include "engine/operators/deblur/psf_family.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Runs pixel(o, r, D, out) over the task's rows: base, result and output
// pixel pointers and the detail value.
template <class Pixel>
void forRows(const TaskFuncParams& task, Pixel&& pixel)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    // Covers the full width and ignores the task's column range. Tasks must therefore split the
    // image by rows, or pixels would be blended twice.
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = first + x;
            pixel(x, y, job.savedCopy + 3 * i, job.destination + 3 * i, job.detailPlane[i]);
        }
    }
}

void detailBlendMasked(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    const MP_MaskedTail& tail = job.tail;
    forRows(task, [&](int x, int y, const uint16_t* o, uint16_t* r, uint16_t D) {
        const float w = tail.geometryNeeded
                            ? MP_calcGeometryMethodOpacity(x, y, job.width, job.height, tail.geometryRow, task.params)
                            : 1.0f;
        const float3 base = MP_PixelToFloat(o);
        float3 e = base;
        // At w = 0, e remains the original and the pixel loses its sharpening; from w = 1 on, no
        // geometry blend is needed.
        if (w > 0.0f) {
            e = MP_PixelToFloat(r);
            MP_calcLayerMethodOpacity(base, e, tail.method, tail.opacity);
            if (w < 1.0f)
                MP_calcGeometryMethodBlend(base, e, w);
        }
        const float d = (float)D * MP_FLOAT_PIXEL_UNIT;
        r[0] = MP_FloatToChannel((1.0f - d) * base.x + d * e.x);
        r[1] = MP_FloatToChannel((1.0f - d) * base.y + d * e.y);
        r[2] = MP_FloatToChannel((1.0f - d) * base.z + d * e.z);
    });
}

}  // namespace

void MP_PSFDetailBlendWorker(TaskFuncParams task)
{
    forRows(task, [](int, int, const uint16_t* o, uint16_t* r, uint16_t D) {
        // D = 0 keeps the original; at d = 0.25 an original of 20000 and a result of 24000 give
        // 21000.
        const float d = (float)D * MP_FLOAT_PIXEL_UNIT;
        for (int c = 0; c < 3; ++c)
            r[c] = (uint16_t)MP_TruncToU16((1.0f - d) * (float)o[c] + d * (float)r[c]);
    });
}

void MP_PSFDetailBlendMaskedWorker(TaskFuncParams task)
{
    detailBlendMasked(task);
}

void MP_PSFLocalDetailBlendMaskedWorker(TaskFuncParams task)
{
    detailBlendMasked(task);
}

void MP_PSFLocalMidtoneBlendWorker(TaskFuncParams task)
{
    forRows(task, [](int, int, const uint16_t* o, uint16_t* r, uint16_t D) {
        int64_t q = 32767 - ((int64_t)o[0] + o[1] + o[2]) / 3;
        // The first factor peaks at mid grey and reaches 0 at both ends. A mean of 65535 makes q
        // -32768, and the limit of 32767 keeps the factor from turning negative. A mean of 16383
        // gives a factor of 16383, about half weight.
        q = ((32767 - std::min<int64_t>(32767, std::llabs(q))) * (int64_t)(MP_maskNormalizeTable[D] >> 1)) >> 15;
        const int64_t u = 32767 - q;
        for (int c = 0; c < 3; ++c) {
            const int64_t v = (q * r[c] + u * o[c]) >> 15;
            r[c] = (uint16_t)std::clamp<int64_t>(v, 0, 65535);
        }
    });
}

void MP_PSFMidtoneDetailBlendWorker(TaskFuncParams task)
{
    forRows(task, [](int, int, const uint16_t* o, uint16_t* r, uint16_t D) {
        const float3 of = MP_PixelToFloat(o);
        const float3 rf = MP_PixelToFloat(r);
        // Midtone weight: 0.5 in all channels gives 1 - 0.0005 * 2 = 0.999, black gives 0 and
        // white 0.002. The detail weight comes on top, so the result enters with m * d.
        const float m = 1.0f - std::fabs(0.5f - (of.x + of.y + of.z) * 0.333f) * 2.0f;
        const float d = (float)D * MP_FLOAT_PIXEL_UNIT;
        const float e[3] = {(1.0f - m) * of.x + m * rf.x, (1.0f - m) * of.y + m * rf.y, (1.0f - m) * of.z + m * rf.z};
        const float b[3] = {of.x, of.y, of.z};
        for (int c = 0; c < 3; ++c)
            r[c] = MP_FloatToChannel((1.0f - d) * b[c] + d * e[c]);
    });
}
