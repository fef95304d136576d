// Flags and motifs: an 8-bit picture of the texture store sampled at every
// pixel and mixed in (flags) or multiplied in (motifs).

#include "engine/operators/creative/overlay_operators.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cstdint>

namespace {

// A family is its first slot and its slot count. The flags take slots 360 to 391.
#define MP_FLAG_FIRST_SLOT 360
#define MP_FLAG_COUNT 32
// Slots 420 to 429.
#define MP_MOTIV_FIRST_SLOT 420
#define MP_MOTIV_COUNT 10
// Slots 480 to 497.
#define MP_HWMOTIV_FIRST_SLOT 480
#define MP_HWMOTIV_COUNT 18

// One job serves both families: a flag run sets only the steps and a motif run only one of the
// scales, the other fields keeping their defaults. The picture belongs to the texture store.
struct OverlayJob : MP_OperatorJob {
    const uint8_t* picture = nullptr;  // 8-bit RGB
    int pictureWidth = 0, pictureHeight = 0;
    float strength = 0.0f;             // c
    float scaleX = 1.0f, scaleY = 1.0f;  // motif: the share of the picture in use
    float stepX = 0.0f, stepY = 0.0f;  // flag: picture texels per pixel
};

// The flag stretched over the whole picture, mixed in by c.
struct FlagRow {
    static constexpr int kReach = 0;
    const OverlayJob& job;
    // Vertical texel position, the same for the whole row.
    float ty;
    float3 operator()(int x, float3 c) const
    {
        const float3 s =
            MP_getPixelBilinear8WrapF(job.stepX * (float)x, ty, job.pictureWidth, job.pictureHeight, job.picture);
        const float keep = 1.0f - job.strength;
        return float3{keep * c.x + job.strength * s.x, keep * c.y + job.strength * s.y,
                      keep * c.z + job.strength * s.z};
    }
};

// Builds the functor for one row, so that the pixel loop works out only the horizontal position.
struct FlagRows {
    const OverlayJob& job;
    FlagRow at(int y) const { return FlagRow{job, job.stepY * (float)y}; }
};

void MP_FlagsWorker(TaskFuncParams task)
{
    MP_RunRows(task, FlagRows{MP_JobOf<OverlayJob>(task)});
}

// The motif centred on the picture, multiplied in by c.
struct MotivRow {
    static constexpr int kReach = 0;
    const OverlayJob& job;
    float ty;
    float3 operator()(int x, float3 c) const
    {
        // Scales about the centre so that the excess is cut equally at both ends. With scaleX =
        // 0.5, a width of 200 and a motif 400 texels wide, x = 0 reads texel 100 and x = 100 reads
        // texel 200.
        const float tx = (((float)x / (float)job.width - 0.5f) * job.scaleX + 0.5f) * (float)job.pictureWidth;
        const float3 s = MP_getPixelBilinear8WrapF(tx, ty, job.pictureWidth, job.pictureHeight, job.picture);
        const float keep = 1.0f - job.strength;
        // Equal to c * (keep + strength * s): a sample of 1 leaves the colour as it is, and a
        // sample of 0 leaves only the share keep.
        return float3{keep * c.x + job.strength * s.x * c.x, keep * c.y + job.strength * s.y * c.y,
                      keep * c.z + job.strength * s.z * c.z};
    }
};

struct MotivRows {
    const OverlayJob& job;
    // The vertical counterpart of the horizontal mapping in MotivRow, worked out once per row.
    MotivRow at(int y) const
    {
        return MotivRow{job, (((float)y / (float)job.height - 0.5f) * job.scaleY + 0.5f) * (float)job.pictureHeight};
    }
};

void MP_MotivWorker(TaskFuncParams task)
{
    MP_RunRows(task, MotivRows{MP_JobOf<OverlayJob>(task)});
}

// The picture of slot first + int(p0 x (count - 1) + 0.05), kept inside the
// family's slots; false when it is empty or not 8-bit RGB.
bool takePicture(OverlayJob& job, const MP_Params* params, int first, int count)
{
    // The 0.05 lifts products that rounding left just under a whole number, so 9.9999 still
    // selects picture 10. p0 = 1 gives 31.05 for the flags, hence slot 391; the clamp holds
    // settings outside 0 to 1 inside the family.
    const int slot = first + std::clamp(MP_TruncToInt(params->p[0][0] * (float)(count - 1) + 0.05f), 0, count - 1);
    job.picture = (const uint8_t*)MP_GetTextureData(slot);
    job.pictureWidth = MP_GetTextureWidth(slot);
    job.pictureHeight = MP_GetTextureHeight(slot);
    // The samplers read three bytes a texel, so another format must be refused. The job's picture
    // fields are already overwritten by then, and the caller has to drop the job on false.
    return job.picture && MP_GetTextureBytesPerPixel(slot) == 3 && job.pictureWidth > 0 && job.pictureHeight > 0;
}

// Shared body of the three drivers. The result is built in the scratch block and copied at the
// end, so source and destination may be one buffer and an early failure leaves the destination
// unwritten.
int runOverlay(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
               int firstSlot, int count, bool motif)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    OverlayJob job;
    if (!takePicture(job, params, firstSlot, count))
        return MP_OUTOFMEMORY;
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = (uint16_t*)MP_GetBuffer(bytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.height = height;
    job.source = source;
    // The workers write to the scratch block; the caller's destination is reached only by the
    // final copy.
    job.destination = scratch;
    job.strength = params->p[1][0];
    if (motif) {
        // Shrinks the share in use on one axis only, so that the motif covers the picture
        // undistorted. A 200 x 100 picture with a square motif gets scaleY = 1 / 2, which cuts a
        // quarter of the motif at the top and at the bottom.
        const float pictureAspect = (float)width / (float)height;
        const float motifAspect = (float)job.pictureWidth / (float)job.pictureHeight;
        if (pictureAspect >= motifAspect)
            job.scaleY = motifAspect / pictureAspect;
        else
            job.scaleX = pictureAspect / motifAspect;
    } else {
        // Each axis is stretched on its own, so a flag does not keep its proportions. A flag 100
        // texels wide on 200 pixels advances half a texel per pixel.
        job.stepX = 1.0f / (float)width * 1.0f * (float)job.pictureWidth;
        job.stepY = 1.0f / (float)height * 1.0f * (float)job.pictureHeight;
    }
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRounds(motif ? MP_MotivWorker : MP_FlagsWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_EVERY_4TH_ROUND);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelFlags(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    return runOverlay(width, height, source, destination, params, MP_FLAG_FIRST_SLOT, MP_FLAG_COUNT, false);
}

int MP_calcPixelMotiv(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    return runOverlay(width, height, source, destination, params, MP_MOTIV_FIRST_SLOT, MP_MOTIV_COUNT, true);
}

int MP_calcPixelHWMotiv(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return runOverlay(width, height, source, destination, params, MP_HWMOTIV_FIRST_SLOT, MP_HWMOTIV_COUNT, true);
}
