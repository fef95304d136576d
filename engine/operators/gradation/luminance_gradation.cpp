/*
 * Drives the curves that use one gain table for the three channels. Each driver checks the size
 * and the settings, gets its memory and prepares the layer tail before it writes a pixel, so a
 * failure leaves the destination as it was. The optional prefilter reads the source first, then
 * the table is filled, and last the row workers read both. The Lagrange driver keeps its table in
 * shared memory and runs one round of bands; the other two go through runScratchTableDriver and
 * run in several rounds.
 */
#include "engine/filters/detail_prefilter.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/gradation_gains.h"
#include "engine/operators/gradation/gradation_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/spline_sampling.h"

#include <cstring>

namespace {

// The detail prefilter's strength for the gradation curves.
constexpr float kPrefilterRadius = 0.25f;

// Sets the size and the two images; the table, the weights and the tail remain for the driver to
// fill in.
MP_GradationJob gradationJobFor(int width, int height, uint16_t* source, uint16_t* destination)
{
    MP_GradationJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    return job;
}

// Runs the prefilter into `plane` when the flags ask for it; the weights the
// workers read, or null for the fixed ones.
const uint16_t* prefilterWeights(uint16_t* plane, uint16_t* source, int width, int height, int sourceBpp,
                                 int destinationBpp)
{
    if (!plane || MP_UI_GetPreFilterFlags() <= 0)
        return nullptr;
    // A prefilter that reports failure is no error for the driver: null sends the workers back to
    // the fixed weights.
    return MP_MT_CalcDetailPrefilter(kPrefilterRadius, source, plane, width, height, sourceBpp, destinationBpp)
               ? plane
               : nullptr;
}

// The scratch-table drivers (Log variant and levels): the table and a
// prefilter image must both be had before anything runs.
template <class FillTable>
int runScratchTableDriver(int width, int height, uint16_t* source, uint16_t* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params, int layerRow, MP_GradationPlain plain,
                          FillTable fillTable)
{
    float* table = static_cast<float*>(MP_GetBuffer(MP_GRADATION_TABLE_BYTES));
    // Six bytes a pixel hold three 16-bit weights. The plane belongs to this function and has to
    // last until the rounds below are done.
    MP_OperatorPlane prefilter(MP_ImageBytes(width, height, 6));
    if (!table || !prefilter)
        return MP_OUTOFMEMORY;

    MP_GradationJob job = gradationJobFor(width, height, source, destination);
    // Must come before the rounds: when source and destination are one buffer, the prefilter would
    // otherwise see altered pixels.
    job.weights = prefilterWeights(prefilter.as<uint16_t>(), source, width, height, sourceBpp, destinationBpp);
    if (MP_PrepareOperatorTail(&job, params, layerRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.table = table;
    // The callback gets the job with its table pointer set and must leave finished gains in it,
    // not curve values.
    fillTable(&job);
    MP_RunRounds(MP_GradationWorker(job, plain), &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Checked before the table is built, since one NaN point could spread through the spline into
    // many entries.
    if (!MP_CurveRowFinite(params, 0))
        return MP_KeepInput(width, height, source, destination);

    MP_GradationJob job = gradationJobFor(width, height, source, destination);
    // Without its image the prefilter is left out: the fixed weights serve.
    MP_OperatorPlane prefilter(MP_UI_GetPreFilterFlags() > 0 ? MP_ImageBytes(width, height, 6) : 0);
    job.weights = prefilterWeights(prefilter.as<uint16_t>(), source, width, height, sourceBytesPerPixel,
                                   destinationBytesPerPixel);
    // Row 1 holds the layer method and opacity for this driver; the levels driver passes row 8.
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The relief operators put their power table in the same memory, so its content does not last
    // from one operator to the next and is rebuilt on each run.
    job.table = MP_SharedFloatTable1;
    // The gains have to be complete before the next pass, as a pixel in any band may need any
    // entry.
    MP_RunTablePass(MP_MT_CalcGradationGainLUT, &job, params, MP_TablePassBands());
    MP_RunSingleRound(MP_GradationWorker(job, MP_GradationPlain::RawSums), &job, params, height);
    return MP_SUCCESS;
}

int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_CurveRowFinite(params, 0))
        return MP_KeepInput(width, height, source, destination);

    // The squares go into a copy that only the table job reads, so the
    // caller's block keeps its points for the next run.
    MP_Params squared;
    std::memcpy(&squared, params, sizeof(MP_Params));
    // Both coordinates are squared: a point (0.5, 0.8) becomes (0.25, 0.64).
    for (int i = 0; i < 12; ++i)
        squared.p[0][i] *= squared.p[0][i];

    // The workers get the caller's params for weights and layer; the squared copy goes to the
    // table pass alone.
    return runScratchTableDriver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                 params, 1, MP_GradationPlain::RawSums, [&](MP_GradationJob* job) {
                                     MP_RunTablePass(MP_MT_CalcGradationGainLUT, job, &squared,
                                                     MP_TablePassBands());
                                 });
}

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    float xs[10];
    float ys[10];
    for (int k = 0; k < 10; ++k)
        xs[k] = (float)k / 9.0f;
    ys[0] = 0.0f;
    ys[9] = 1.0f;
    // The eight sliders fill the inner points, shifted by one: p[0][0] is the curve at 1/9,
    // p[7][0] at 8/9. Sliders at (k + 1) / 9 put the ten points on the diagonal.
    for (int k = 0; k < 8; ++k)
        ys[k + 1] = params->p[k][0];
    if (!MP_SettingsFinite({ys[1], ys[2], ys[3], ys[4], ys[5], ys[6], ys[7], ys[8]}))
        return MP_KeepInput(width, height, source, destination);

    return runScratchTableDriver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                 params, 8, MP_GradationPlain::FloatLuminance,
                                 [&](MP_GradationJob* job) {
                                     // Sampled on the calling thread in one call, so the
                                     // conversion to gains covers the whole table at once, not
                                     // band by band as in the table jobs.
                                     MP_CalcSplineSamples(0.0f, 1.0f, 65535, job->table, 10, xs, ys);
                                     MP_CurveToGains(job->table, 0, MP_GRADATION_TABLE_SIZE);
                                 });
}
