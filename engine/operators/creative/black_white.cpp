// Local black-and-white threshold: a pixel is pushed towards white when its
// luminance reaches a chosen quantile of the 8-bit luminances around it, and
// towards black otherwise, by the strength curve at its luminance.

#include "engine/compute/kernel_shape.h"
#include "engine/float_to_int.h"
#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

// State of one run, read by the row workers. The block is the caller's and must outlive the
// rounds, since the half-widths are looked up in it for each window row.
struct BlackWhiteJob : MP_OperatorJob {
    const MP_Params* block = nullptr;  // lx, the half-width of each row
    int step = 1;                      // sampling step of rows and columns
    float quantile = 0.5f;
    int panorama = 0;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// First offset of -reach, -reach + step, ... that lands at index 0 or after
// when added to `at`.
inline int firstInside(int reach, int at, int step)
{
    // Moves the start by whole steps, so the samples stay on the grid counted from -reach. With
    // reach 6, at 4 and step 3, the start -6 would land at -2, so -3 is returned and lands at
    // index 1.
    const int first = -reach;
    return at + first >= 0 ? first : first + (-(at + first) + step - 1) / step * step;
}

// The row functor behind both the plain and the masked worker, so the effect is written once and
// the blending is left to the row runner.
struct BlackWhiteRows {
    const BlackWhiteJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const BlackWhiteJob& job;
        int y;
        // The luminance below which a share `quantile` of the window lies, as bins / 256.
        float threshold(int x) const
        {
            const int W = job.width, H = job.height, r = job.radius, s = job.step;
            // The histogram is built afresh on the stack for each pixel, so threads share nothing,
            // and the cost grows with the number of window samples.
            int histogram[256] = {};
            int samples = 0;
            // Rows are cut at the top and bottom in both modes. With y = 3, r = 6 and s = 2,
            // panorama mode starts at offset -3, row 0, while the other mode keeps to the grid and
            // starts at -2, row 1.
            const int dy0 = job.panorama ? (y - r < 0 ? -y : -r) : firstInside(r, y, s);
            const int dy1 = y + r < H - 1 ? r : H - 1 - y;
            // Reduced below the width so that one subtraction is enough to bring the column back
            // into the row, even when the step exceeds the width.
            const int wrapStep = s % W;
            for (int dy = dy0; dy <= dy1; dy += s) {
                const int h = MP_ReliefHalfWidth(job.block, dy);
                const uint16_t* row = job.luminancePlane + (int64_t)(y + dy) * W;
                if (job.panorama) {
                    // Columns wrap across the left and right border. A window wider than the
                    // picture counts some columns more than once.
                    int column = MP_WrapIndex(x - h, W);
                    for (int dx = -h; dx <= h; dx += s) {
                        ++histogram[row[column] >> 8];
                        ++samples;
                        column += wrapStep;
                        if (column >= W)
                            column -= W;
                    }
                } else {
                    const int dx1 = x + h < W - 1 ? h : W - 1 - x;
                    for (int dx = firstInside(h, x, s); dx <= dx1; dx += s) {
                        ++histogram[row[x + dx] >> 8];
                        ++samples;
                    }
                }
            }
            // Rank of the wanted sample: 25 samples at quantile 0.5 give t = 12, and the loop
            // stops at the bin holding the 13th darkest.
            const int t = MP_TruncToInt((float)samples * job.quantile);
            int bin = 0;
            if (t >= 0) {
                int sum = 0;
                do
                    sum += histogram[bin++];
                while (sum <= t && bin < 256);
            }
            // The bin has already been advanced, so this is the upper edge of the bin where the
            // count passed t. A negative t gives 0, and a quantile of 1 runs through the 256 bins
            // and gives 1.
            return (float)bin / 256.0f;
        }
        float3 operator()(int x, float3 c) const
        {
            const float lum = c.x * job.lumr + c.y * job.lumg + c.z * job.lumb;
            const float m = lum >= threshold(x) ? 1.0f : 0.0f;
            const float v = MP_CurveLUT[MP_TruncToInt(lum * 65535.0f) & 0xFFFF];
            // Strength v moves each channel towards m: a channel of 0.4 with m = 1 and v = 0.25
            // becomes 0.3 + 0.25 = 0.55. At v = 0 the pixel is kept, at v = 1 it becomes pure
            // black or white.
            return float3{c.x * (1.0f - v) + m * v, c.y * (1.0f - v) + m * v, c.z * (1.0f - v) + m * v};
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

void MP_BlackWhiteWorker(TaskFuncParams task)
{
    MP_PlainRows(task, BlackWhiteRows{MP_JobOf<BlackWhiteJob>(task)});
}

void MP_BlackWhiteMaskedWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, BlackWhiteRows{MP_JobOf<BlackWhiteJob>(task)});
}

}  // namespace

int MP_calcPixelBlackWhite(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    uint16_t* plane = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 4)));
    if (!plane)
        return MP_OUTOFMEMORY;

    BlackWhiteJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.luminancePlane = plane;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The plane must be complete before the rounds, since a window reads rows that other tasks
    // handle. Taking the windows from the plane also keeps them unaffected by pixels already
    // written when source and destination are one buffer.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    // Fills the strength curve that the row functor looks up, so it too has to run before the
    // rounds.
    MP_RunTablePass(MP_MT_CalcSplineLUTRow2, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));

    // The window stays within the 500 rows either side that lx describes.
    const int r0 = std::clamp(
        MP_TruncToInt(p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier), 0,
        MP_FALLOFF_REACH);
    // At least 1, since the step is a divisor below and the increment of the window loops.
    job.step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    // Rounded down to a multiple of the step so that the grid starting at -radius passes through
    // the pixel's own row: 17 with step 4 becomes 16.
    job.radius = std::max(1, r0 - r0 % job.step);
    job.block = params;
    job.quantile = p[1][0];
    job.panorama = MP_UI_GetPanoramaMode();
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    MP_RunRounds(job.masked ? MP_BlackWhiteMaskedWorker : MP_BlackWhiteWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_4TH_ROUND);
    return MP_SUCCESS;
}
