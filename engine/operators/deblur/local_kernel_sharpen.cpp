/*
 * Sharpens each pixel against a weighted mean of its neighbours, with weights found per 2 x 2
 * block from patch similarity. runLocalKernelPasses checks the input, saves the source, builds the
 * noise weight table and the detail plane, and then runs MP_PSFLocalWorker over stripes cut into
 * column ranges. For each block the worker computes the kernel at the upper left pixel and reuses
 * it for the other three. Table and plane must be complete before the first stripe, as the write
 * step looks up its noise weight through both. The caller's blend runs last.
 */
#include "engine/operators/deblur/local_kernel_sharpen.h"

#include "engine/filters/geometry_sets.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/float_to_int.h"
#include "engine/operators/deblur/psf_family.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSide = 2 * MP_LOCAL_KERNEL_MAX_RADIUS + 1;
constexpr float kPatchScale = 2.3283775e-10f;  // nearest float to 1 / 65535^2

// The kernel of one block: three weights per offset (0 where the block
// computed none) and the block's three weight sums.
struct LocalKernel {
    float w[kSide * kSide][3];
    float sum[3];

    // The stride is kSide whatever radius is in use: offset (0, 0) is entry 10 * 21 + 10 = 220 and
    // (-10, -10) is entry 0. An offset beyond 10 would leave its row, so the radius must stay
    // clamped.
    float* at(int dx, int dy) { return w[(dy + MP_LOCAL_KERNEL_MAX_RADIUS) * kSide + dx + MP_LOCAL_KERNEL_MAX_RADIUS]; }
};

struct LocalContext {
    const MP_PsfJob& job;
    const uint16_t* image;  // the saved copy of the source
    int R;

    const uint16_t* pixel(int x, int y) const { return image + ((int64_t)y * job.width + x) * 3; }

    // Computes the block kernel at (x, y) and the sums S of its taps.
    void computeKernel(int x, int y, LocalKernel* k, float S[3]) const
    {
        // One kernel object serves all blocks of a task, so old taps must go. The zeros also stand
        // for the centre and for offsets that lie outside the image at this block, which pixelSums
        // may still read for the other three pixels.
        std::fill(&k->w[0][0], &k->w[0][0] + kSide * kSide * 3, 0.0f);
        S[0] = S[1] = S[2] = 0.0f;
        k->sum[0] = k->sum[1] = k->sum[2] = 0.0f;
        const int W = job.width;
        const int H = job.height;
        for (int dy = -R; dy <= R; ++dy) {
            if (y + dy < 0 || y + dy >= H)
                continue;
            // Keeps the patch rows inside the image around both centres. With y = 1, dy = -1 and R
            // = 3 the lower limits are -3, -1 and 0, so j starts at 0 and the patch loses its
            // three upper rows. Both centres lie inside, so j = 0 is always left.
            const int j0 = std::max({-R, -y, -y - dy});
            const int j1 = std::min({R, H - 1 - y, H - 1 - y - dy});
            for (int dx = -R; dx <= R; ++dx) {
                if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= W)
                    continue;
                const int i0 = std::max({-R, -x, -x - dx});
                const int i1 = std::min({R, W - 1 - x, W - 1 - x - dx});
                float ssd[3] = {0.0f, 0.0f, 0.0f};
                for (int j = j0; j <= j1; ++j) {
                    const uint16_t* a = pixel(x + i0, y + j);
                    const uint16_t* b = pixel(x + dx + i0, y + dy + j);
                    // Channels are interleaved, so one run of 3 values per pixel covers the patch
                    // row and c % 3 sorts the squares by channel.
                    for (int n = 3 * (i1 - i0 + 1), c = 0; c < n; ++c) {
                        const float d = (float)a[c] - (float)b[c];
                        ssd[c % 3] += d * d;
                    }
                }
                // Dividing by the pixel count of the overlap turns the sum into a mean, so patches
                // cut at a border stay comparable with whole ones.
                const float A = std::max(1.0f, (float)(j1 - j0 + 1) * (float)(i1 - i0 + 1));
                float* tap = k->at(dx, dy);
                const uint16_t* n = pixel(x + dx, y + dy);
                for (int c = 0; c < 3; ++c) {
                    // Equal patches weigh 1, and the weight falls with the mean squared
                    // difference: a constant difference of 13107, a fifth of the range, gives 1 -
                    // 0.04 = 0.96, and one of 65535 gives about 0.
                    tap[c] = 1.0f - ssd[c] * kPatchScale / A;
                    S[c] += tap[c] * (float)n[c];
                    k->sum[c] += tap[c];
                }
            }
        }
    }

    // Sums of a pixel that is not its block's upper left one.
    void pixelSums(int x, int y, LocalKernel* k, float S[3], float Wt[3]) const
    {
        const int W = job.width;
        const int H = job.height;
        S[0] = S[1] = S[2] = 0.0f;
        // With the whole window inside, the block's stored weight sums hold for this pixel too.
        // Taps the block did not compute are 0 and add nothing to either sum; the centre tap is 0
        // as well, so it needs no test.
        if (x - R >= 0 && x + R < W && y - R >= 0 && y + R < H) {
            for (int dy = -R; dy <= R; ++dy)
                for (int dx = -R; dx <= R; ++dx) {
                    const float* tap = k->at(dx, dy);
                    const uint16_t* n = pixel(x + dx, y + dy);
                    for (int c = 0; c < 3; ++c)
                        S[c] += tap[c] * (float)n[c];
                }
            Wt[0] = k->sum[0];
            Wt[1] = k->sum[1];
            Wt[2] = k->sum[2];
            return;
        }
        // At a border some of the block's taps can fall outside for this pixel, so the weights are
        // summed again over those that count. With k->sum the divisor would be too large and the
        // surround would seem darker than it is.
        Wt[0] = Wt[1] = Wt[2] = 0.0f;
        for (int dy = std::max(-R, -y); dy <= std::min(R, H - 1 - y); ++dy)
            for (int dx = std::max(-R, -x); dx <= std::min(R, W - 1 - x); ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const float* tap = k->at(dx, dy);
                const uint16_t* n = pixel(x + dx, y + dy);
                for (int c = 0; c < 3; ++c) {
                    S[c] += tap[c] * (float)n[c];
                    Wt[c] += tap[c];
                }
            }
    }

    void write(int x, int y, const float S[3], const float Wt[3]) const
    {
        const int64_t i = (int64_t)y * job.width + x;
        const float e = MP_psfNoiseWeightTable[job.detailPlane[i]];
        const float D = job.strength;
        const float a = job.artefactWeight;
        const uint16_t* m = image + 3 * i;
        uint16_t* out = job.destination + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const float M = (float)m[c];
            // The surround's mean divided by the pixel, less 1, is the surround's relative excess;
            // D scales it with reversed sign and e fades the change out. A surround at 0.9 of the
            // pixel with D = 1 and e = 1 gives N = 1.1. The added 1 keeps the divisor from being
            // zero at black pixels.
            const float N = (1.0f - (S[c] / (M * Wt[c] + 1.0f) - 1.0f) * D) * e + (1.0f - e);
            // Damps large changes: the four squarings give the 16th power, so a scaled change of
            // 0.03 leaves 0.97^16 = 0.61. With a = 1, N = 1.1 then acts as about 1.06; with a = 0,
            // z is 1 and N acts in full.
            float z = 1.0f - std::fabs((N - 1.0f) * M * MP_FLOAT_PIXEL_UNIT);
            z = z * z;
            z = z * z;
            z = z * z;
            z = z * z;
            z = z * a + (1.0f - a);
            out[c] = (uint16_t)MP_TruncToU16((N * z + (1.0f - z)) * M);
        }
    }
};

// Stripe count: more stripes for larger kernels and taller images.
int stripeCount(int height, float e)
{
    // The table turns the unclamped radius value into a tap count, with 441 = 21 x 21 above 9.1.
    // For 4096 rows and e = 5.05 that is r = 5 with 121 taps, and 0.5 * 121 / 9 = 6.7 gives 6
    // stripes.
    const float u = (float)height * (1.0f / 8192.0f);
    static const float limits[] = {1.1f, 2.1f, 3.1f, 4.1f, 5.1f, 6.1f, 7.1f, 8.1f, 9.1f};
    int m = 441;
    for (int r = 1; r <= 9; ++r)
        if (e <= limits[r - 1]) {
            m = (2 * r + 1) * (2 * r + 1);
            break;
        }
    const int v = MP_TruncToInt(u * (float)m / 9.0f);
    return v <= 0 ? 1 : v;
}

float radiusValue(const MP_Params* params)
{
    // Slider 0.5 at scale 1 gives 4.5 + 1.05 = 5.55, hence radius 5; at scale 0.5 it gives 3.3,
    // hence radius 3.
    return std::min(127.0f, 9.0f * params->p[0][0] * params->previewscalingfactor + 1.0f + 0.05f);
}

inline int evenBelow(int v)
{
    return v & ~1;
}

}  // namespace

int MP_LocalKernelRadius(const MP_Params* params)
{
    return std::clamp(MP_TruncToInt(radiusValue(params)), 1, MP_LOCAL_KERNEL_MAX_RADIUS);
}

void MP_PSFLocalWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    const LocalContext context{job, job.savedCopy, job.radius};
    const bool geometry = job.tail.geometryNeeded != 0;
    // Written as not greater than 0, so that an opacity that is not a number also skips the pixel.
    auto skipped = [&](int x, int y) {
        return geometry &&
               !(MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.tail.geometryRow, task.params) > 0.0f);
    };
    LocalKernel kernel;
    for (int by = task.rowBegin; by < task.rowEnd; by += 2)
        for (int bx = task.colBegin; bx < task.colEnd; bx += 2) {
            if (skipped(bx, by))
                continue;
            float S[3];
            // Has to run before pixelSums, which reads the taps and weight sums this call leaves
            // in the kernel.
            context.computeKernel(bx, by, &kernel, S);
            context.write(bx, by, S, kernel.sum);
            const int others[3][2] = {{bx, by + 1}, {bx + 1, by}, {bx + 1, by + 1}};
            for (const auto& p : others) {
                // With an odd width or height the last block has only one column or row; the other
                // ranges end on even numbers.
                if (p[0] >= task.colEnd || p[1] >= task.rowEnd || skipped(p[0], p[1]))
                    continue;
                float Wt[3];
                context.pixelSums(p[0], p[1], &kernel, S, Wt);
                context.write(p[0], p[1], S, Wt);
            }
        }
}

namespace {

int runLocalKernelPasses(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                         MP_PsfJob* job, MP_PsfScratch* scratch, bool* ran)
{
    *ran = false;
    if (!source || !destination)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[3][0],
                            params->previewscalingfactor})) {
        MP_KeepInput(width, height, source, destination);
        return MP_SUCCESS;
    }
    if (!MP_TakePsfScratch(width, height, scratch))
        return MP_OUTOFMEMORY;
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = destination;
    // The last step on this path that can fail. It stands before the stripes, so a failure leaves
    // the destination without any sharpened pixel.
    if (MP_PrepareOperatorTail(job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    *ran = true;

    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    // Source and destination may be one buffer, so the copy has to exist before a stripe writes;
    // the kernel and the sums read their pixels from it alone.
    MP_PsfSaveSource(job, scratch->savedCopy);
    job->noiseWeight = params->p[3][0];
    MP_FillPsfNoiseWeightTable(job, params, MP_TablePassBands());

    job->luminancePlane = scratch->plane;
    job->detailPlane = scratch->detail;
    const TaskFuncParams planeTask = MP_OperatorTask(job, params);
    MP_RunBands(MP_LuminancePlaneWorker, &planeTask, height, threads);
    MP_MT_CalcDetailPlane(0.5f, 0.0f, 1.0f, 1, threads, width, height, job->luminancePlane, job->detailPlane, params);
    MP_MT_NormalizeMaskPlane(job->detailPlane, width, height, params);

    job->radius = MP_LocalKernelRadius(params);
    job->strength = params->p[1][0];
    job->artefactWeight = params->p[2][0];
    const int stripes = stripeCount(height, radiusValue(params));
    const int tasks = 4 * MP_OperatorBands();
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = tasks;
    for (int j = 0; j < stripes; ++j) {
        // The end of one stripe and the begin of the next come from the same expression, so no row
        // is lost or done twice. With end rows excluded, 1000 rows in 3 stripes give 0 .. 332, 332
        // .. 666 and 666 .. 1000.
        task.rowBegin = evenBelow(std::min(height, (int)((float)j / (float)stripes * (float)height)));
        task.rowEnd = j == stripes - 1 ? height
                                       : evenBelow(std::min(height, (int)((float)(j + 1) / (float)stripes * (float)height)));
        if (task.rowEnd > task.rowBegin) {
            for (int k = 0; k < tasks; ++k) {
                task.colBegin = evenBelow(std::min(width, (int)((float)k / (float)tasks * (float)width)));
                task.colEnd = k == tasks - 1 ? width
                                             : evenBelow(std::min(width, (int)((float)(k + 1) / (float)tasks * (float)width)));
                task.taskIndex = k;
                if (task.colEnd > task.colBegin)
                    runTask(MP_PSFLocalWorker, &task);
            }
            waitForTasks();
        }
        MP_ReportOperatorProgress((float)(j + 1) / (float)stripes);
    }
    return MP_SUCCESS;
}

void blendMasked(MP_PsfJob& job, const MP_PsfScratch&, MP_Params* params)
{
    if (job.masked)
        MP_RunMainPass(MP_PSFBlendWorker, &job, params, job.height,
                       MP_MainPassWaves(job.height, (float)(MP_UI_GetIdealThreadCount() * 64)), MP_OperatorBands(),
                       MP_PROGRESS_NEVER);
}

}  // namespace

int MP_RunLocalKernelSharpen(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                             MP_LocalKernelBlend blend)
{
    MP_PsfJob job;
    // The job points into the scratch planes, so both live here until the blend and the finish are
    // done.
    MP_PsfScratch scratch;
    bool ran = false;
    const int result = runLocalKernelPasses(width, height, source, destination, params, &job, &scratch, &ran);
    if (result != MP_SUCCESS || !ran)
        return result;
    blend(job, scratch, params);
    return MP_PsfFinish(job);
}

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_RunLocalKernelSharpen(width, height, source, destination, params, blendMasked);
}
