/*
 * Applies three gradation curves to the colour channels of a picture, in a direct and a squared
 * variant. Both entry points check the size and the curve points and then share
 * runColourGradation, which first turns the curves into lookup tables and then runs the row
 * workers that use them. The variants differ only in the curve points given to the table job.
 */
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/gradation_gains.h"
#include "engine/operators/gradation/gradation_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <cstring>

namespace {

// `curves` holds the three curve rows the table job reads; params the layer
// and geometry rows.
int runColourGradation(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params,
                       MP_Params* curves)
{
    // One buffer holds the tables of all three curves. It is requested before any row is
    // processed, so a failure here leaves the destination unwritten.
    float* tables = static_cast<float*>(MP_GetBuffer(3 * MP_GRADATION_TABLE_BYTES));
    if (!tables)
        return MP_OUTOFMEMORY;
    MP_GradationJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.table = tables;
    // The tables must be complete before the rounds below read them through job.table. This pass
    // gets curves, the rounds get params, so squared points never reach the row workers.
    MP_RunTablePass(MP_MT_CalcColorGradationGainLUTs, &job, curves, MP_TablePassBands());
    MP_RunRounds(MP_GradationWorker(job, MP_GradationPlain::Channels), &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}

// Covers rows 0 .. 2, the same rows that the squared variant changes.
bool curvesFinite(const MP_Params* params)
{
    return MP_CurveRowFinite(params, 0) && MP_CurveRowFinite(params, 1) && MP_CurveRowFinite(params, 2);
}

}  // namespace

int MP_calcPixelColorGradation(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!curvesFinite(params))
        return MP_KeepInput(width, height, source, destination);
    return runColourGradation(width, height, source, destination, params, params);
}

int MP_calcPixelLogColorGradation(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!curvesFinite(params))
        return MP_KeepInput(width, height, source, destination);
    // Squared on a copy: the caller's points stay as they were.
    MP_Params squared;
    // The whole structure is copied, then only the 36 curve values are squared, both coordinates
    // of a point alike: 0.5 becomes 0.25, while 0 and 1 stay in place.
    std::memcpy(&squared, params, sizeof(MP_Params));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 12; ++i)
            squared.p[row][i] *= squared.p[row][i];
    return runColourGradation(width, height, source, destination, params, &squared);
}
