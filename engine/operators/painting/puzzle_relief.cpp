/*
 * Scales each pixel by a light factor looked up from the angle between a texture normal and a
 * light direction. The entry function loads the texture, fills the shared light table from the
 * contrast exponent, maps picture coordinates to the texture and sets the light before it starts
 * the rows. Both workers call pieceLight and read the same table; the direct one writes 16-bit
 * values itself, the blended one hands its colour to MP_MaskedRow with the job's tail.
 */
#include "engine/operators/painting/puzzle_relief.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

float* const kLightTable = MP_SharedFloatTable1;

struct PuzzleJob : MP_ReliefJob {
    float repeats = 1.0f;  // f: the texture's repeats across the picture
};

// The light factor of pixel (x, y); the piece normal is (a, b, 2).
float pieceLight(const PuzzleJob& job, int x, int y)
{
    const float3 T = MP_ReliefTexture8(job, x, y);
    const float a = T.x - 0.5f, b = T.z - 0.5f;
    const float lx = job.light[0], ly = job.light[1];
    // The light vector is (lx, ly, 1), so the constant 2 is the product of the two z parts. A flat
    // texel of 0.5 under a centred light gives 2 / sqrt(4) = 1, the top table entry.
    const float dot = b * ly + a * lx + 2.0f;
    // Written as a negated test so that a NaN also ends here, along with pieces turned away from
    // the light.
    if (!(dot > 0.0f))
        return 0.0f;
    const float q = dot / sqrtf((a * a + b * b + 4.0f) * (lx * lx + ly * ly + 1.0f));
    // q is a cosine, at most 1 up to rounding; a light from a file may still
    // make it NaN or push it over.
    const float v = q * 65535.0f;
    // A NaN fails the first comparison and takes entry 0, so it is never converted to an integer
    // index.
    return kLightTable[v > 0.0f ? (v < 65535.0f ? (int)v : 65535) : 0];
}

}  // namespace

// With exponent 0 all entries are 1.2, the first included, because powf(0, 0) is 1; zero contrast
// thus brightens evenly.
void MP_MT_CalcPuzzleLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        kLightTable[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent) * 1.2f;
}

void MP_PuzzleWorker(TaskFuncParams task)
{
    const PuzzleJob& job = MP_JobOf<PuzzleJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* in = job.source + row;
        uint16_t* out = job.destination + row;
        for (int x = 0; x < job.width; ++x) {
            const float F = pieceLight(job, x, y);
            // The factor can reach 1.2, so bright values need the cap: 60000 would become 72000
            // and not fit 16 bits.
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = (uint16_t)(int)std::min(F * (float)in[3 * x + c], 65535.0f);
        }
    }
}

void MP_PuzzleBlendWorker(TaskFuncParams task)
{
    const PuzzleJob& job = MP_JobOf<PuzzleJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3, [&](int x, float3 o) {
            const float F = pieceLight(job, x, y);
            return float3{F * o.x, F * o.y, F * o.z};
        });
    }
}

int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    PuzzleJob job;
    job.width = width;
    job.height = height;
    if (!MP_ReadReliefTexture(&job, MP_PaintingTextureSlot(params->p[0][0], 7, 33)) ||
        MP_PrepareReliefRun(&job, width, height, source, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The table pass reads this exponent from the job, so it has to be set first.
    job.exponent = 4.0f * MP_PaintingUnit(params->p[2][0]);
    MP_RunTablePass(MP_MT_CalcPuzzleLUT, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));

    // The texture stretched to the picture's shape and repeated.
    job.kx = 1.0f / (float)width;
    job.ky = 1.0f / (float)height;
    job.repeats = MP_PaintingUnit(params->p[1][0]) * 3.0f + 1.0f;
    // For width 1000, two repeats and a texture 512 wide, x = 250 maps to 256 and x = 750 to 768,
    // halfway through the second repeat.
    if (MP_MapReliefTexture(
            &job, [&job](int x) { return (float)x * job.kx * job.repeats * (float)job.textureWidth; },
            [&job](int y) { return (float)y * job.ky * (float)job.textureHeight * job.repeats; }) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // A setting of 0.5 puts the light straight above the picture. These values are not clamped,
    // which is why pieceLight guards its table index.
    job.light[0] = params->p[3][0] - 0.5f;
    job.light[1] = params->p[3][1] - 0.5f;
    MP_RunReliefRows(&job, params, MP_PuzzleWorker, MP_PuzzleBlendWorker);
    MP_FinishReliefRun(&job, destination);
    return MP_SUCCESS;
}
