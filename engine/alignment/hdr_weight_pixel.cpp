// The per-pixel weight members: each pixel's weight from that pixel alone,
// through a table of 65,536 entries filled per call.

#include "engine/alignment/hdr_weight_frame.h"
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <cmath>

namespace {

using PixelWeightJob = MP_HDRWeightJob;

// Rows lie end to end without padding, so a band of rows is one flat run: rows 2 up to 5 of a
// plane 100 wide start at entry 200 and cover 300 entries.
void averageRows(TaskFuncParams task)
{
    const PixelWeightJob& job = MP_JobOf<PixelWeightJob>(task);
    uint16_t* out = job.destination + (int64_t)task.rowBegin * job.width;
    const int64_t count = (int64_t)(task.rowEnd - task.rowBegin) * job.width;
    for (int64_t i = 0; i < count; ++i)
        out[i] = job.fill;
}

// The weight formula is a template argument, so one worker body serves several formulas without an
// indirect call for each entry. Here rowBegin and rowEnd count table indices, not image rows.
template <float (*Weight)(const PixelWeightJob&, int)>
void weightTableWorker(TaskFuncParams task)
{
    const PixelWeightJob& job = MP_JobOf<PixelWeightJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        job.weightTable[i] = MP_HDRWeightValue(Weight(job, i));
}

// The last factor falls towards zero as the curved value c nears 1, so highlights get little
// weight. With daynight 0.5 and globalev and weight 1, a sample at a quarter of full scale gives
// 0.75 x 0.75 = 0.5625.
float entropyWeight(const PixelWeightJob& job, int i)
{
    const float c = MP_PowFloat((float)i * MP_HDR_INV65535, job.globalev);
    return (1.0f - fabsf(job.daynight - c)) * (job.globalev * job.weight * fabsf(1.0f - c));
}

// The -c x log2(c) term is largest near c = 0.37, about 0.53, and falls to zero at both ends.
float maxEntropyWeight(const PixelWeightJob& job, int i)
{
    // The small offset keeps the logarithm's argument above zero at index 0, where log2(0) would
    // have no finite value.
    const float c = MP_PowFloat(((float)i * 0.999f + 0.001f) * MP_HDR_INV65535, job.globalev);
    const float h = -c * MP_Log2Float(c);
    return (1.0f - fabsf(job.daynight - h)) * h * job.weight;
}

// For a daynight of zero or more, t is at least 1, so the distance to t shrinks as the sample
// brightens. With daynight 0.5, t is 1.25; a mid-scale sample with weight and globalev 1 gives 1 x
// 0.75 / 1.25 = 0.6.
float absDistWeight(const PixelWeightJob& job, int i)
{
    const float x = (float)i * MP_HDR_INV65535;
    const float t = 1.0f + 0.5f * job.daynight;
    return (1.0f - fabsf(job.daynight - x)) * job.weight * (fabsf(t - x) * job.globalev / t);
}

float distanceWeight(const PixelWeightJob& job, int i)
{
    const float q = MP_PowFloat((float)i * MP_HDR_INV65535, job.globalev);
    // The inner part is a tent that is 1 at q = 0.5 and 0 at q = 0 and q = 1. Adding 1 before the
    // logarithm keeps the result in 0..1: q = 0.25 gives log2(1.5), about 0.585, before the power
    // is taken.
    const float c = MP_PowFloat(MP_Log2Float(1.0f - 2.0f * fabsf(0.5f - q) + 1.0f), job.bilateralpower);
    return (1.0f - fabsf(job.daynight - c)) * c * job.weight;
}

// Destination = table[luminance index, 16383 factors].
void luminanceRows(TaskFuncParams task)
{
    const PixelWeightJob& job = MP_JobOf<PixelWeightJob>(task);
    const uint16_t* table = job.weightTable;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3)
            out[x] = table[MP_HDRLumIndex(job.lum16383, px)];
    }
}

// Destination = table[max(R, G, B)].
void maximumRows(TaskFuncParams task)
{
    const PixelWeightJob& job = MP_JobOf<PixelWeightJob>(task);
    const uint16_t* table = job.weightTable;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3)
            out[x] = table[MP_HDRMax3(px[0], px[1], px[2])];
    }
}

// Fills two tables that are not held in the job: the power of the colour difference and the weight
// of the luminance. rgrbgbRows multiplies an entry of one by an entry of the other, so this pass
// has to finish first.
void rgrbgbTables(TaskFuncParams task)
{
    const PixelWeightJob& job = MP_JobOf<PixelWeightJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_HDR_INV65535;
        MP_FloatLUT[i] = MP_PowFloat(x, job.bilateralpower);
        MP_CurveLUT[i] = (1.0f - fabsf(job.daynight - MP_PowFloat(x, job.globalev))) * job.weight;
    }
}

void rgrbgbRows(TaskFuncParams task)
{
    const PixelWeightJob& job = MP_JobOf<PixelWeightJob>(task);
    const uint32_t fr = (uint32_t)job.lum16384[0], fg = (uint32_t)job.lum16384[1], fb = (uint32_t)job.lum16384[2];
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3) {
            const int r = px[0], g = px[1], b = px[2];
            // Each channel difference is scaled by the factor of the channel it leaves out. With
            // factors 4096, 8192 and 4096, the pixel (40000, 20000, 20000) gives d = 15000 and, on
            // the next line, l = 25000. A grey pixel gives d = 0.
            uint32_t d = (fb * (uint32_t)abs(r - g) + fg * (uint32_t)abs(r - b) + fr * (uint32_t)abs(g - b)) >> 14;
            uint32_t l = (fr * (uint32_t)r + fg * (uint32_t)g + fb * (uint32_t)b) >> 14;
            // Factors that add up to more than 16384 could push a bright pixel past the last table
            // entry, so both indices are capped.
            d = d < 65535u ? d : 65535u;
            l = l < 65535u ? l : 65535u;
            out[x] = MP_HDRWeightValue(MP_FloatLUT[d] * MP_CurveLUT[l]);
        }
    }
}

// Table pass with `tableWorker` into the 16-bit weight table, then the rows.
int runTableMember(TaskFunc tableWorker, TaskFunc rowWorker, int width, int height, unsigned short* source,
                   unsigned short* destination, MP_Params* params)
{
    PixelWeightJob job;
    MP_HDRReadParameters(&job, params, width, height, source, destination);
    // The table is obtained before either pass runs, so a failure returns with the destination
    // untouched.
    job.weightTable = static_cast<uint16_t*>(MP_GetBuffer(65536 * sizeof(uint16_t)));
    if (!job.weightTable)
        return MP_OUTOFMEMORY;
    MP_HDRRunTablePass(tableWorker, &job, params);
    // The rows read entries from all over the table, so the table pass must be complete before
    // this one starts.
    MP_HDRRunRowPass(rowWorker, &job, params);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelHDRaverage(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    PixelWeightJob job;
    MP_HDRReadParameters(&job, params, width, height, source, destination);
    // The constant is converted to a 16-bit weight once here, and the rows merely copy it. No
    // table is needed, so there is no out-of-memory path.
    job.fill = MP_HDRWeightValue(params->p[2][0]);
    MP_HDRRunRowPass(averageRows, &job, params);
    return MP_SUCCESS;
}

int MP_calcPixelFastHDRentropy(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return runTableMember(weightTableWorker<entropyWeight>, luminanceRows, width, height, source, destination,
                          params);
}

// Looks up by the largest channel, so one bright channel decides the weight even where the
// luminance is low.
int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    return runTableMember(weightTableWorker<maxEntropyWeight>, maximumRows, width, height, source, destination,
                          params);
}

int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return runTableMember(weightTableWorker<absDistWeight>, luminanceRows, width, height, source, destination,
                          params);
}

// Uses the same table as the luminance variant; just the index differs. A pixel (10, 200, 30)
// reads entry 200 here.
int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    return runTableMember(weightTableWorker<absDistWeight>, maximumRows, width, height, source, destination,
                          params);
}

int MP_calcPixelFastHDRdistance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    return runTableMember(weightTableWorker<distanceWeight>, luminanceRows, width, height, source, destination,
                          params);
}

// Skips runTableMember because its tables hold floats and two of them are combined per pixel, with
// the conversion to a 16-bit weight left to the rows.
int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    PixelWeightJob job;
    MP_HDRReadParameters(&job, params, width, height, source, destination);
    MP_HDRRunTablePass(rgrbgbTables, &job, params);
    MP_HDRRunRowPass(rgrbgbRows, &job, params);
    return MP_SUCCESS;
}
