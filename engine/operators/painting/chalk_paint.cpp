/*
 * Paints chalk marks along a picture's edges over a paper tone, in stages that share one ChalkJob.
 * A smoothed copy yields a plane of chalk colours and, through a lookup curve, a plane of edge
 * strengths. The strengths grow into round marks, which are grained, stretched to full range and
 * then used as the mix between paper tone and chalk colour. Order matters: the effect stage
 * overwrites the smoothed copy with its result, so colours and edges must be taken first.
 */
#include "engine/operators/painting/chalk_paint.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/denoise/minmax_denoise.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/structure_blend.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Filled before the workers run and shared by them. Its pointers lead into planes local to
// MP_calcPixelChalkPaint and into the texture's data, so the job must not outlive that call.
struct ChalkJob : MP_StructureBlendJob {
    uint16_t* smooth = nullptr;  // A: the smoothed picture, later the effect image
    uint16_t* chalk = nullptr;   // C
    uint16_t* edges = nullptr;   // E
    uint16_t* marks = nullptr;   // S
    float* curve = nullptr;      // T
    float exponent = 1.0f;
    int lift = 0;                // J, 14-bit
    float coneScale = 0.0f;      // a
    int coneReach = 0;           // the widest cone radius
    const uint8_t* grain = nullptr;
    int grainWidth = 0;
    int grainHeight = 0;
    float grainScale = 0.0f;  // q
    int longer = 1;           // L
    float keep = 0.0f;        // share of the picture in the paper tone
    // Already multiplied by 65535 x (1 - keep), so the effect stage just adds it to the picture's
    // share.
    float paper[3] = {0.0f, 0.0f, 0.0f};
};

// C: every channel lifted towards white, the triple stretched so that its
// brightest channel becomes 65535 with the ratios kept.
void chalkColourWorker(TaskFuncParams task)
{
    const ChalkJob& job = MP_JobOf<ChalkJob>(task);
    const int J = job.lift;
    const int64_t begin = (int64_t)task.rowBegin * job.width;
    const int64_t end = (int64_t)task.rowEnd * job.width;
    for (int64_t i = begin; i < end; ++i) {
        const uint16_t* a = job.smooth + 3 * i;
        float c[3];
        // A 14-bit mix with 65535: J = 8192 takes a channel of 0 to 32767. The added 1 keeps a
        // black pixel's length above 0, which the division below needs; with J = 0 its three equal
        // channels stretch to white, not black.
        for (int k = 0; k < 3; ++k)
            c[k] = (float)(((J * 65535 + (int)a[k] * (16384 - J)) >> 14) + 1) * MP_FLOAT_PIXEL_UNIT;
        const float length = sqrtf(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (float& v : c)
            v = v / length;
        const float stretch = 65535.0f / std::max(c[0], std::max(c[1], c[2]));
        uint16_t* out = job.chalk + 3 * i;
        // The cap keeps a product rounded above 65535 from wrapping round in the 16-bit store.
        for (int k = 0; k < 3; ++k)
            out[k] = (uint16_t)std::min(65535, (int)(c[k] * stretch));
    }
}

// T[i] = max(0, (i / 65535)^e - 0.2) / 0.8 x 65535.
void edgeCurveWorker(TaskFuncParams task)
{
    const ChalkJob& job = MP_JobOf<ChalkJob>(task);
    // The exponent lies in 0.25..0.9, so entry 0 gives 0, and subtracting 0.2 drops weak
    // differences altogether. At exponent 0.25 the entries up to 104 are 0, since (104 /
    // 65535)^0.25 is just under 0.2.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        job.curve[i] = std::max(0.0f, powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent) - 0.2f) / 0.8f * 65535.0f;
}

// Up to 3 x 65535 = 196605, too large for 16 bits, hence the int.
inline int channelSum(const uint16_t* p)
{
    return (int)p[0] + p[1] + p[2];
}

// E: the curve over the summed differences of the channel sums to the eight
// neighbours, edges clamped.
void edgePlaneWorker(TaskFuncParams task)
{
    const ChalkJob& job = MP_JobOf<ChalkJob>(task);
    const int width = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* rows[3] = {job.smooth + (int64_t)MP_NeighbourRow(y - 1, job.height) * width * 3,
                                   job.smooth + (int64_t)y * width * 3,
                                   job.smooth + (int64_t)MP_NeighbourRow(y + 1, job.height) * width * 3};
        uint16_t* out = job.edges + (int64_t)y * width;
        for (int x = 0; x < width; ++x) {
            const int64_t columns[3] = {3 * (int64_t)MP_ClampIndex(x - 1, width), 3 * (int64_t)x,
                                        3 * (int64_t)MP_ClampIndex(x + 1, width)};
            const int centre = channelSum(rows[1] + columns[1]);
            // The centre adds 0, so H is at most 8 x 196605, and the shift by 3 and division by 3
            // bring it back to an index of at most 65535. A black pixel beside a straight white
            // edge has three differing neighbours: H = 589815, index 24575.
            int H = 0;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    H += std::abs(centre - channelSum(rows[r] + columns[c]));
            out[x] = (uint16_t)(int)job.curve[(H >> 3) / 3];
        }
    }
}

// S over the band's rows: the maximum of every cone that reaches them. The
// band reads the edge values of the rows within the widest cone around it
// and writes only its own rows, so no two tasks write one value and the
// maximum does not depend on the banding.
void chalkMarkWorker(TaskFuncParams task)
{
    const ChalkJob& job = MP_JobOf<ChalkJob>(task);
    const int width = job.width;
    // A cone centred outside the band can still reach into it, so neighbouring tasks visit the
    // same centres and each keeps just the part in its own rows. The reach must be no smaller than
    // the largest r below, or marks would break at band borders.
    const int first = std::max(0, task.rowBegin - job.coneReach);
    const int last = std::min(job.height, task.rowEnd + job.coneReach);
    for (int y = first; y < last; ++y) {
        const uint16_t* edgeRow = job.edges + (int64_t)y * width;
        for (int x = 0; x < width; ++x) {
            const int u = edgeRow[x];
            // Radius and height both grow with the edge value. With a scale of 7, values below
            // 9363 give radius 0 and leave no mark.
            const int r = (int)((float)u * MP_FLOAT_PIXEL_UNIT * job.coneScale);
            if (r <= 0)
                continue;
            const int rr = r * r;
            const float inverse = 1.0f / (float)rr;
            const float height = (float)u;
            // Rows at distance r or more are left out, which keeps rr - dy2 positive for the
            // square root.
            const int y0 = std::max(y - r + 1, task.rowBegin);
            const int y1 = std::min(y + r, task.rowEnd);
            for (int Y = y0; Y < y1; ++Y) {
                const int dy2 = (Y - y) * (Y - y);
                // w becomes the largest offset strictly inside the circle; the two loops correct
                // the float root in exact integers. For r = 5 and dy2 = 9 the root is 4, but 16 +
                // 9 is not below 25, so w = 3.
                int w = (int)sqrtf((float)(rr - dy2));
                while (w > 0 && w * w + dy2 >= rr)
                    --w;
                while ((w + 1) * (w + 1) + dy2 < rr)
                    ++w;
                const int x0 = std::max(x - w, 0);
                const int x1 = std::min(x + w + 1, width);
                uint16_t* out = job.marks + (int64_t)Y * width;
                for (int X = x0; X < x1; ++X) {
                    const int d2 = (X - x) * (X - x) + dy2;
                    // The height falls with the squared distance: at r = 5 and d2 = 9 the mark
                    // keeps 0.64 of its centre value.
                    const int v = (int)((1.0f - (float)d2 * inverse) * height);
                    if (v > out[X])
                        out[X] = (uint16_t)v;
                }
            }
        }
    }
}

// S times the chalk grain, sampled wrapping around the texture.
void chalkGrainWorker(TaskFuncParams task)
{
    const ChalkJob& job = MP_JobOf<ChalkJob>(task);
    const float L = (float)job.longer;
    const float tw = (float)job.grainWidth;
    const float th = (float)job.grainHeight;
    const float q = job.grainScale;
    // Both axes are divided by the longer side, so one texture tile covers L / q pixels each way:
    // 500 pixels for L = 1000 and q = 2.
    const float step = (1.0f / L) * tw * q;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* row = job.marks + (int64_t)y * job.width;
        const float ty = ((float)y / L - 0.5f) * th * q;
        // Restarts for each row, so the rounding gathered by adding step does not depend on the
        // banding. Coordinates begin at minus half the span, so the sampler has to wrap negative
        // values too.
        float tx = (0.0f / L - 0.5f) * tw * q;
        for (int x = 0; x < job.width; ++x, tx += step) {
            const int g = MP_getPixelBilinear8WrapGI(tx, ty, job.grainWidth, job.grainHeight, job.grain);
            // Cutting a 16-bit sample to 14 bits keeps the product within int.
            row[x] = (uint16_t)(((g >> 2) * (int)row[x]) >> 14);
        }
    }
}

// A: the paper tone where there is no chalk, the chalk colour where it is full.
void chalkEffectWorker(TaskFuncParams task)
{
    const ChalkJob& job = MP_JobOf<ChalkJob>(task);
    const int64_t begin = (int64_t)task.rowBegin * job.width;
    const int64_t end = (int64_t)task.rowEnd * job.width;
    for (int64_t i = begin; i < end; ++i) {
        const float m = (float)job.marks[i] * MP_FLOAT_PIXEL_UNIT;
        for (int c = 0; c < 3; ++c) {
            // Reads the unsmoothed source, while the result replaces the smoothed picture. With
            // keep 0.5, a source of 40000 and full paper colour, the bare tone is 20000 + 32767.5,
            // stored as 52767.
            const float v = ((float)job.source[3 * i + c] * job.keep + job.paper[c]) * (1.0f - m) +
                            (float)job.chalk[3 * i + c] * m;
            job.smooth[3 * i + c] = (uint16_t)std::clamp((int)v, 0, 65535);
        }
    }
}

}  // namespace

int MP_calcPixelChalkPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int slot = MP_PaintingTextureSlot(params->p[0][0], 4, 510);
    const auto* grain = static_cast<const uint8_t*>(MP_GetTextureData(slot));
    const int tw = MP_GetTextureWidth(slot);
    const int th = MP_GetTextureHeight(slot);
    if (slot < 0 || !grain || tw <= 0 || th <= 0 || MP_GetTextureBytesPerPixel(slot) != 3)
        return MP_OUTOFMEMORY;
    // All working planes are obtained before any stage runs, so a shortage returns early.
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    MP_OperatorPlane smooth(imageBytes);
    MP_OperatorPlane chalk(imageBytes);
    MP_OperatorPlane edges(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane marks(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane curve((uint64_t)MP_TABLE_PASS_SIZE * sizeof(float));
    MP_OperatorPlane block(sizeof(MP_Params));
    if (!smooth || !chalk || !edges || !marks || !curve || !block)
        return MP_OUTOFMEMORY;

    ChalkJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.smooth = smooth.as<uint16_t>();
    job.chalk = chalk.as<uint16_t>();
    job.edges = edges.as<uint16_t>();
    job.marks = marks.as<uint16_t>();
    job.curve = curve.as<float>();
    job.grain = grain;
    job.grainWidth = tw;
    job.grainHeight = th;

    // Smoothing: the min/max denoise at full strength with a flat curve,
    // no blend and no geometry, on a copy of the block.
    auto* smoothing = block.as<MP_Params>();
    // The caller's block must stay as it is, because the later stages still read their own
    // settings from the same rows.
    std::memcpy(smoothing, params, sizeof(MP_Params));
    smoothing->p[0][0] = 1.0f;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(smoothing->p[1], flat, sizeof flat);
    smoothing->p[2][0] = 0.0f;
    smoothing->p[2][1] = 100.0f;
    std::memset(smoothing->p[3], 0, sizeof smoothing->p[3]);
    // On failure the full copy also replaces anything the denoise may have left in the plane.
    if (MP_calcPixelDeNoiseMinMax(width, height, source, job.smooth, sourceBytesPerPixel, destinationBytesPerPixel,
                                  smoothing) != MP_SUCCESS)
        MP_CopyFrame(source, job.smooth, imageBytes);

    const float width01 = MP_PaintingUnit(params->p[2][0]);
    job.lift = (int)(MP_PaintingUnit(params->p[3][0]) * 16384.0f);
    // Contrast 0 gives 0.9, 0.25 gives 0.575 and 1 gives 0.25; a lower exponent raises weak edges.
    job.exponent = (1.0f - sqrtf(MP_PaintingUnit(params->p[1][0]))) * 0.65f + 0.25f;
    job.longer = std::max(width, height);
    // A higher setting narrows the marks: for a longer side of 1000 the scale falls from 20 at 0
    // to 10 at 1.
    job.coneScale = std::max(7.0f, (float)job.longer * 0.02f) * ((1.0f - width01) * 0.5f + 0.5f);
    // The radius at the highest edge value, plus one row of margin.
    job.coneReach = (int)(65535.0f * MP_FLOAT_PIXEL_UNIT * job.coneScale) + 1;
    const int k = slot - 510;
    // The same setting repeats the grain more often, 2 to 22 times along the longer side, or 0.4
    // of that for the second and third textures.
    job.grainScale = (width01 * 20.0f + 2.0f) * (k == 1 || k == 2 ? 0.4f : 1.0f);
    job.keep = MP_PaintingUnit(params->p[4][0]);
    for (int c = 0; c < 3; ++c)
        job.paper[c] = MP_PaintingUnit(params->p[5][2 + c]) * 65535.0f * (1.0f - job.keep);

    MP_RunPaintingRows(chalkColourWorker, &job, params, height, MP_PROGRESS_NEVER);
    // The curve must be complete before the edge stage looks values up in it.
    MP_RunTablePass(edgeCurveWorker, &job, params, MP_TablePassBands());
    MP_RunPaintingRows(edgePlaneWorker, &job, params, height, MP_PROGRESS_NEVER);
    // The mark stage stores a value only where it exceeds what is there, so the plane has to start
    // at zero.
    std::memset(job.marks, 0, MP_ImageBytes(width, height, 2));
    MP_RunPaintingRows(chalkMarkWorker, &job, params, height);
    MP_RunPaintingRows(chalkGrainWorker, &job, params, height, MP_PROGRESS_NEVER);

    const int64_t pixels = (int64_t)width * height;
    // The maximum is taken after graining and over the whole picture, so the strongest remaining
    // mark reaches about full chalk. With a largest value of 40000, a mark of 20000 becomes about
    // 32767.
    int largest = 0;
    for (int64_t i = 0; i < pixels; ++i)
        largest = std::max(largest, (int)job.marks[i]);
    float f = (float)largest * MP_FLOAT_PIXEL_UNIT;
    // With no marks at all this avoids dividing by zero; the zeros stay zeros and the result is
    // plain paper tone.
    if (!(f > 0.0f))
        f = 0.001f;
    const float stretch = 1.0f / f;
    for (int64_t i = 0; i < pixels; ++i)
        job.marks[i] = (uint16_t)std::min(65535, (int)((float)job.marks[i] * stretch));

    MP_RunPaintingRows(chalkEffectWorker, &job, params, height, MP_PROGRESS_NEVER);

    // Comes before the first write to the destination, so a failure here still leaves the caller's
    // picture as it was.
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The blend reads each pixel's own source and effect value, so it can
    // write over A; the destination is written only by the final copy.
    if (job.masked) {
        job.effect = job.smooth;
        job.destination = job.smooth;
        MP_RunStructureBlend(&job, params);
    }
    // Without masking, the effect picture goes out as it stands.
    MP_CopyScratchToDestination(job.smooth, destination, imageBytes);
    return MP_SUCCESS;
}
