/*
 * Draws the source picture into its letterbox, optionally dimmed under a veil that shows the
 * geometry sets. The entry point works out the box, prepares a private parameter block from the
 * given row and picks one of three modes; bands of rows then read the shared job and write
 * separate output rows. The sets must be prepared at the box size before the bands start, because
 * the opacity of each pixel is asked for in box coordinates.
 */
#include "engine/render/geometry_view.h"

#include "engine/filters/geometry_sets.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/params.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_support.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cstring>

namespace {

struct GeometryViewJob {
    uint32_t* dst;
    int W;
    int sw;
    int sh;
    const uint16_t* src;
    MP_LetterboxRect box;
    int mode;  // 0 plain, 1 dimmed, 2 dimmed with sets
    int v;     // overlay strength, 0..256
    const MP_Params* params;
};

void MP_GeometryViewWorker(TaskFuncParams band)
{
    const GeometryViewJob& job = *(const GeometryViewJob*)band.job;
    // Dividing by width + 1 keeps the last sample inside the source: sw = 1000 and a box 499 wide
    // give a step of 2, and column 498 reads position 996.
    const float fx = (float)job.sw / (float)(job.box.width() + 1);
    const float fy = (float)job.sh / (float)(job.box.height() + 1);
    const int lbW = job.box.width();
    const int lbH = job.box.height();
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint32_t* out = job.dst + (int64_t)y * job.W;
        const int ly = y - job.box.top;
        const float sy = (float)ly * fy;
        for (int x = job.box.left; x < job.box.right; ++x) {
            const int lx = x - job.box.left;
            int c[3];
            MP_getPixelBilinearI((float)lx * fx, sy, job.sw, job.sh, job.src, &c[0], &c[1], &c[2]);
            uint32_t channel[3];
            if (job.mode == 0) {
                for (int i = 0; i < 3; ++i)
                    channel[i] = (uint32_t)c[i] >> 8;
            } else if (job.mode == 1) {
                // The shift by 17 removes the 8 bits of the weight, reduces 16 bits to 8 and
                // halves the result: white with v = 0 gives 127, with v = 128 it gives 63.
                for (int i = 0; i < 3; ++i)
                    channel[i] = (uint32_t)(((256 - job.v) * c[i]) >> 17);
            } else {
                const float w = MP_calcGeometryMethodOpacity(lx, ly, lbW, lbH, 0, job.params);
                // At w = 1 and v = 128, a channel of 20000 becomes (128 * 20000 + 128 * 65535) >>
                // 17 = 83. The two weights add up to at most 256, so the sum fits an int.
                const int veil = job.v * (int)(w * 65535.0f);
                for (int i = 0; i < 3; ++i)
                    channel[i] = (uint32_t)(((256 - job.v) * c[i] + veil) >> 17);
            }
            out[x] = 0xFF000000u | (channel[0] << 16) | (channel[1] << 8) | channel[2];
        }
    }
}

}  // namespace

int MP_MT_RenderGeometryView(int W, int H, uint32_t* dst, int sw, int sh, const uint16_t* src,
                             const float* geometryRow, int rowLength, float opacity)
{
    if (MP_UI_GetCalcRunning() || !dst || !src || W <= 0 || H <= 0 || sw <= 0 || sh <= 0)
        return 0;
    GeometryViewJob job{};
    job.box = MP_LetterboxOf(W, H, sw, sh);
    MP_Params params;
    // A row shorter than the full length leaves its remaining parameters at zero.
    std::memset(&params, 0, sizeof(params));
    job.mode = 0;
    if (geometryRow) {
        const int n = rowLength < 0 ? 0 : (rowLength > MP_MAX_PARAMETERSETS ? MP_MAX_PARAMETERSETS : rowLength);
        std::memcpy(params.p[0], geometryRow, (size_t)n * sizeof(float));
        // A failure returns before the output is touched. The geometry_needed flag is read only
        // after this call, since the block was cleared above.
        if (MP_MT_PrepareGeometrySets(job.box.width(), job.box.height(), 0, &params) != MP_SUCCESS)
            return 0;
        job.mode = params.geometry_needed ? 2 : 1;
    }
    // The negated comparison also turns a NaN opacity into 0.
    const float o = !(opacity > 0.0f) ? 0.0f : (opacity > 1.0f ? 1.0f : opacity);
    job.v = (int)(o * 256.0f);
    job.dst = dst;
    job.W = W;
    job.sw = sw;
    job.sh = sh;
    job.src = src;
    // The bands use this local block through the pointer, so they must all have finished before
    // the function returns.
    job.params = &params;
    MP_FillOutsideRect(dst, W, H, W, job.box, MP_BackgroundFill());
    MP_RunRenderBands(MP_GeometryViewWorker, &job, job.box.top, job.box.bottom);
    return 1;
}
