/*
 * Turns black and white levels into 16-bit tables and sends the rows through them. Each driver
 * returns early for an empty picture or numbers that are not finite, obtains table memory,
 * describes the stretch in the job and runs the table pass before the row pass that reads it. The
 * fill takes its levels from the parameter block, not from the job, so the manual drivers have to
 * store theirs there first.
 */
#include "engine/operators/colour/bw_point.h"

#include "engine/operators/colour/bw_point_avx2.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint64_t kTableBytes = MP_BW_TABLE_SIZE * sizeof(uint16_t);

// The table stretch of bwpoint and the half variant with the block's levels.
int runBlockLevels(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params, bool half)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->lummin, params->lummax}))
        return MP_KeepInput(width, height, source, destination);

    uint16_t* lut;
    // The half form borrows the engine's buffer and must not free it. The other form owns its
    // table and releases it after the row pass, the last reader.
    if (half)
        lut = static_cast<uint16_t*>(MP_GetBuffer(kTableBytes));
    else
        lut = MP_AllocationAllowed(kTableBytes) ? static_cast<uint16_t*>(std::malloc(kTableBytes)) : nullptr;
    if (!lut)
        return MP_OUTOFMEMORY;

    MP_BWPointJob job = MP_BWPointJobFor(width, height, source, destination);
    job.lut = lut;
    MP_DescribeBWPointStretch(&job, -1, params->lummin, params->lummax);
    MP_RunTablePass(MP_MT_CalcBWPointLUT, &job, params, MP_TablePassBands());
    MP_RunRowPass(half ? MP_ApplyHalfChannelLUTWorker : MP_ApplyChannelLUTWorker, &job, params, height);
    if (!half)
        std::free(lut);
    return MP_SUCCESS;
}

// One table from the block's levels (written there first by the manual
// driver), then the plain or masked pass of blend row blendRow.
int runOneTable(int width, int height, uint16_t* source, uint16_t* destination, MP_Params* params, int blendRow,
                const float* sliders)
{
    uint16_t* lut = static_cast<uint16_t*>(MP_GetBuffer(kTableBytes));
    if (!lut)
        return MP_OUTOFMEMORY;
    MP_BWPointJob job = MP_BWPointJobFor(width, height, source, destination);
    job.lut = lut;
    // Prepared before the sliders are converted, so a failure here leaves the caller's lummin and
    // lummax as they were.
    if (MP_PrepareOperatorTail(&job, params, blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (sliders) {
        // Sliders within 0..1 cannot cross: black reaches 0.499 at most and white 0.501 at least.
        // Sliders 0.2 and 0.9 give the levels 0.0998 and 0.9501.
        params->lummin = sliders[0] * 0.499f;
        params->lummax = sliders[1] * 0.499f + 0.501f;
    }
    // The description gets the levels as arguments while the fill reads them from the block. Both
    // must see the same pair, or the computed and the looked-up values would differ.
    MP_DescribeBWPointStretch(&job, -1, params->lummin, params->lummax);
    MP_RunTablePass(MP_MT_CalcBWPointLUT, &job, params, MP_UI_GetIdealThreadCount());
    MP_RunRowPass(job.masked ? MP_MaskedChannelLUTWorker : MP_ApplyChannelLUTWorker, &job, params, height);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelbwpoint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return runBlockLevels(width, height, source, destination, params, false);
}

int MP_calcHalfBWPoint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    return runBlockLevels(width, height, source, destination, params, true);
}

int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // runOneTable tests nothing itself, so its callers have to rule out empty pictures and bad
    // numbers. Here the block's levels are the input; the manual driver tests its sliders instead,
    // since it replaces those levels.
    if (!MP_SettingsFinite({params->lummin, params->lummax}))
        return MP_KeepInput(width, height, source, destination);
    return runOneTable(width, height, source, destination, params, 0, nullptr);
}

int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float sliders[2] = {params->p[0][0], params->p[1][0]};
    if (!MP_SettingsFinite({sliders[0], sliders[1]}))
        return MP_KeepInput(width, height, source, destination);
    const int result = runOneTable(width, height, source, destination, params, 2, sliders);
    // The closing progress report is left out when the run failed for lack of memory or geometry
    // state.
    if (result == MP_SUCCESS)
        MP_ReportOperatorProgress(1.0f);
    return result;
}

int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    for (int row = 0; row < 6; ++row)
        if (!MP_SettingsFinite({params->p[row][0]}))
            return MP_KeepInput(width, height, source, destination);

    // One block holds the three tables end to end, red at entry 0, green at 65,536 and blue at
    // 131,072.
    uint16_t* tables = static_cast<uint16_t*>(MP_GetBuffer(3 * kTableBytes));
    if (!tables)
        return MP_OUTOFMEMORY;
    MP_BWPointJob job = MP_BWPointJobFor(width, height, source, destination);
    if (MP_PrepareOperatorTail(&job, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Has to be set before the first fill, which reads it when a channel's levels cross.
    job.crossedScaleOne = true;
    const int threads = MP_UI_GetIdealThreadCount();
    // The channels are filled one after another because the block's levels and job.lut hold only
    // one channel at a time. Each table pass must end before the next turn changes them;
    // channelLut keeps the three tables for the row pass.
    for (int c = 0; c < 3; ++c) {
        params->lummin = params->p[2 * c][0] * 0.499f;
        params->lummax = params->p[2 * c + 1][0] * 0.499f + 0.501f;
        job.lut = tables + c * MP_BW_TABLE_SIZE;
        job.channelLut[c] = job.lut;
        MP_DescribeBWPointStretch(&job, c, params->lummin, params->lummax);
        MP_RunTablePass(MP_MT_CalcBWPointLUT, &job, params, threads);
    }
    MP_RunRowPass(job.masked ? MP_MaskedChannelLUTsWorker : MP_ApplyChannelLUTsWorker, &job, params, height);
    return MP_SUCCESS;
}
