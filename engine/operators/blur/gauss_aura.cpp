/*
 * Lays a blurred copy of the source over its darkened version and stretches the result in
 * luminance. Both public forms end in gaussAura and differ in where the blur lives: in the
 * engine's scratch buffer, or in two buffers the caller brings. There the source is blurred first,
 * a table pass fills the darkening curve, and the row pass then turns the blurred image into the
 * aura in place. Only after that image is copied to the destination is the parameter block
 * rewritten for the stretch, so everything the aura needs from the block has to be read before.
 */
#include "engine/operators/blur/gauss_aura.h"

#include "engine/filters/box_blur.h"
#include "engine/operators/blur/box_blur_smoothing.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/statistics/luminance_stats.h"

#include <cstring>

namespace {

// The darkening curve, rebuilt by every run; one run at a time.
float g_auraPowerTable[65536];

struct AuraJob : MP_OperatorJob {
    float strength = 0.0f;
};

// l + k x (screen(b, l) - l) of the darkened source l and the blurred b.
inline float aura(float l, float b, float k)
{
    // The difference screen - l equals b x (1 - l), so for k from 0 up the blur can only brighten,
    // and a black blur leaves l as it is. With l = 0.2, b = 0.5 and k = 0.5 the screen is 1 - 0.5
    // x 0.8 = 0.6 and the result 0.2 + 0.5 x 0.4 = 0.4.
    const float screen = 1.0f - (1.0f - b) * (1.0f - l);
    return l + k * (screen - l);
}

// Rows of the aura. The job's destination is the blurred image itself:
// each pixel reads its blurred value before the result replaces it.
struct AuraRows {
    const AuraJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const float* table;
        const uint16_t* blurred;
        float k;
        // Masked rows: the table at the float convention's index of the source.
        float3 operator()(int x, float3 c) const
        {
            const float3 b = MP_PixelToFloat(blurred + 3 * (int64_t)x);
            // The index is cut off, not rounded, and stays inside the table only while c lies
            // within 0..1: 0.5 reads entry 32767 and 1.0 the last one, 65535.
            return float3{aura(table[(int)(c.x * 65535.0f)], b.x, k), aura(table[(int)(c.y * 65535.0f)], b.y, k),
                          aura(table[(int)(c.z * 65535.0f)], b.z, k)};
        }
        // Plain rows: the table at the source value itself.
        void plain(int, const uint16_t* s, uint16_t* d) const
        {
            // On entry d still holds the blurred pixel, so all three channels must be loaded
            // before the store below overwrites them.
            const float3 b = MP_PixelToFloat(d);
            MP_StoreFloatPixel(d, float3{aura(table[s[0]], b.x, k), aura(table[s[1]], b.y, k),
                                         aura(table[s[2]], b.z, k)});
        }
        // The plain form for eight pixels. Both loads come before the store because d is input and
        // output here too.
        MP_AVX2 void vector8(int, const uint16_t* s, uint16_t* d) const
        {
            const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
            const mp_avx2::Channels8 q = mp_avx2::loadPixels8(d);
            const __m256 one = _mm256_set1_ps(1.0f);
            const __m256 kk = _mm256_set1_ps(k);
            auto channel = [&](__m256i source, __m256i blur) MP_AVX2 {
                // The 16-bit source values serve directly as indices, so no lane can leave the
                // 65,536 entries; the scale of 4 is the size of a float in bytes.
                const __m256 l = _mm256_i32gather_ps(table, source, 4);
                const __m256 b = mp_avx2::channelToFloat(blur);
                const __m256 screen =
                    _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, b), _mm256_sub_ps(one, l)));
                // Written in the same order of operations as aura(), so a change to the formula
                // has to be made in both places.
                return _mm256_add_ps(l, _mm256_mul_ps(kk, _mm256_sub_ps(screen, l)));
            };
            mp_avx2::storeFloatPixels8(d, channel(p.r, q.r), channel(p.g, q.g), channel(p.b, q.b));
        }
    };
    Row at(int y) const { return Row{job.table, job.destination + (int64_t)y * job.width * 3, job.strength}; }
};

void MP_GaussAuraWorker(TaskFuncParams task)
{
    MP_RunRows(task, AuraRows{MP_JobOf<AuraJob>(task)});
}

// Shared body of both forms. A null temporary selects the box blur that takes no temporary from
// the caller. blurred must hold width x height x 6 bytes.
int gaussAura(int passes, int width, int height, unsigned short* source, unsigned short* destination,
              int sourceBytes, int destinationBytes, MP_Params* params, uint16_t* blurred, uint16_t* temporary)
{
    // An empty image counts as success and leaves the parameter block as it was.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Saves the geometry row, since the block is cleared before the stretch needs it as its row 1.
    float regionRow[256];
    std::memcpy(regionRow, params->p[4], sizeof regionRow);
    // A failed blur leaves no defined blurred image: stop before anything is written.
    const int radius = MP_BoxBlurSmoothingRadius(width, height, params->p[0][0]);
    const int blurResult = temporary ? MP_MT_BoxBlurRGB48Temp(radius, passes, width, height, source, blurred,
                                                              6, 6, temporary)
                                     : MP_MT_BoxBlurRGB48(radius, passes, width, height, source, blurred, 6, 6);
    if (blurResult != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    AuraJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = blurred;
    job.table = g_auraPowerTable;
    // A slider of 0 gives exponent 1, which leaves the source undarkened; 0.5 gives 2.5 and 1
    // gives 4.
    job.exponent = params->p[2][0] * 3.0f + 1.0f;
    job.strength = params->p[1][0];
    // Takes blend row 3 while the block still holds the caller's values. A failure here returns
    // with the destination unwritten, although the blur has already been made.
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The whole table must stand before the first row is worked on, because any pixel may look up
    // any entry.
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, MP_TablePassBands());
    MP_RunRounds(MP_GaussAuraWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_4TH_ROUND);
    // The source is last read in the row pass, which is why it may share its buffer with the
    // destination.
    MP_CopyScratchToDestination(blurred, destination, MP_ImageBytes(width, height, 6));

    // The block becomes the stretch's: no blend, full opacity, the aura's geometry.
    std::memset(params->p, 0, sizeof params->p);
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], regionRow, sizeof regionRow);
    // Measures the finished aura in the destination, not the source, and has to come before the
    // stretch, which works from these two limits.
    MP_MT_GetMinMaxLuminance((float)width, (float)height, destination, &params->lummin, &params->lummax);
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, sourceBytes, destinationBytes, params);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelGaussAura(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytes, int destinationBytes, MP_Params* params)
{
    auto* blurred = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    // A null buffer is an error only when there are pixels to hold; for an empty image the call
    // goes on and gaussAura returns success.
    if (!blurred && width > 0 && height > 0)
        return MP_OUTOFMEMORY;
    return gaussAura(passes, width, height, source, destination, sourceBytes, destinationBytes, params, blurred,
                     nullptr);
}

int MP_calcPixelGaussAuraIter(int passes, int width, int height, unsigned short* source,
                              unsigned short* destination, int sourceBytes, int destinationBytes, MP_Params* params,
                              unsigned short* blurBuffer, unsigned short* temporary)
{
    return MP_calcPixelGaussAuraIterBody(passes, width, height, source, destination, sourceBytes, destinationBytes,
                                         params, blurBuffer, temporary);
}

int MP_calcPixelGaussAuraIterBody(int passes, int width, int height, unsigned short* source,
                                  unsigned short* destination, int sourceBytes, int destinationBytes,
                                  MP_Params* params, unsigned short* blurBuffer, unsigned short* temporary)
{
    if (!blurBuffer)
        return MP_OUTOFMEMORY;
    // Without this test a null temporary would silently switch gaussAura to its other blur. Both
    // buffer tests precede the size test, so a null buffer fails even for an empty image.
    if (!temporary)
        return MP_OUTOFMEMORY;
    return gaussAura(passes, width, height, source, destination, sourceBytes, destinationBytes, params, blurBuffer,
                     temporary);
}
