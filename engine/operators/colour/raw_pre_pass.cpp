/*
 * Works out each pixel separately in floats: its 3 x 3 neighbourhood gives a luminance gain, then
 * the dark areas, the white factors and the matrices follow, and only the end result is cut to 16
 * bits. The entry function fills one job for all bands, lets the row worker write the scratch and
 * copies that over the destination afterwards. A row also reads the rows above and below it, which
 * may belong to another band, so the worker's output must not overlap its source.
 */
#include "engine/operators/colour/raw_pre_pass.h"

#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>

namespace {

struct PrePassJob : MP_OperatorJob {
    int panorama = 0;
};

// Starts from the opposite extremes, so the first sample sets both. The pixel itself is always
// among the samples, so count is at least 1 when it divides.
struct Statistics {
    int largest = 0;
    int smallest = 65535;
    int64_t sum = 0;
    int count = 0;
};

inline float clampChannel(float v)
{
    // A NaN fails the first comparison and becomes 0, which keeps the later cast to 16 bits
    // defined.
    return v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f;
}

}  // namespace

void MP_CombinedPrePassRowWorker(TaskFuncParams task)
{
    const PrePassJob& job = MP_JobOf<PrePassJob>(task);
    const MP_Params* p = task.params;
    const float sigma0 = p->p[0][0];
    const float P = p->p[1][0];
    const float U = powf(sigma0, 4.0f);
    const float gamma = powf(sigma0, 0.25f);
    // Fixed-point weights with 14 fraction bits: if they add up to 1, the largest sum is 65535 x
    // 16383 = 1,073,659,905, which fits an int.
    const int qR = (int)(p->lumr * 16383.0f);
    const int qG = (int)(p->lumg * 16383.0f);
    const int qB = (int)(p->lumb * 16383.0f);
    const float white[3] = {p->p[2][0], p->p[2][1], p->p[2][2]};
    // Equal white values are close to neutral: three times 0.5 gives m = 1.499995 and factors of
    // 0.999995. With 0.2, 0, 0 red is scaled by about 0.867, green and blue by about 1.067.
    const float m = (white[0] + white[1] + white[2]) * 0.33333f + 1.0f;
    const float* M1 = p->p[3];
    const float* M2 = p->p[4];
    const int w = job.width;
    const int h = job.height;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* row = job.source + (int64_t)y * w * 3;
        uint16_t* out = job.destination + (int64_t)y * w * 3;
        for (int x = 0; x < w; ++x) {
            float R = row[3 * x], G = row[3 * x + 1], B = row[3 * x + 2];
            // A negative sigma0 switches the smoothing off; gamma is NaN then and must not be used
            // outside this branch.
            if (sigma0 >= 0.0f) {
                const int l = (int)((G * p->lumg + R * p->lumr + B * p->lumb) * (1.0f / 65535.0f) * 65535.0f);
                Statistics s;
                for (int yy = y - 1; yy <= y + 1; ++yy) {
                    if (yy < 0 || yy >= h)
                        continue;
                    const uint16_t* line = job.source + (int64_t)yy * w * 3;
                    for (int xx = x - 1; xx <= x + 1; ++xx) {
                        int column = xx;
                        if (job.panorama) {
                            // The remainder keeps the sign of xx, so column -1 needs w added to
                            // become the last one. Rows do not wrap in either mode.
                            column = xx % w;
                            if (column < 0)
                                column += w;
                        } else if (xx < 0 || xx >= w) {
                            continue;
                        }
                        const uint16_t* n = line + 3 * column;
                        const int lambda = (qG * n[1] + qB * n[2] + qR * n[0]) >> 14;
                        s.largest = lambda > s.largest ? lambda : s.largest;
                        s.smallest = lambda < s.smallest ? lambda : s.smallest;
                        s.sum += lambda;
                        ++s.count;
                    }
                }
                // Without any spread there is nothing to smooth, and the 0.001 in L would slightly
                // darken the pixel.
                if (s.largest - s.smallest > 0) {
                    // Edges are spared: at sigma0 = 0.5 the factor is 10.375, so from a spread of
                    // about 6317 on K is 0 and the pixel keeps its value.
                    float K0 = (1.0f + 10.0f * (1.0f - U)) * (float)(s.largest - s.smallest) / 65535.0f;
                    K0 = K0 < 1.0f ? K0 : 1.0f;
                    const float K = 1.0f - K0;
                    const float L =
                        ((float)s.sum / (float)s.count / 65535.0f) / ((float)l / 65535.0f + 0.001f);
                    // The same gain L for all three channels keeps their ratios. gamma is the
                    // share of the smoothed value, 0 at sigma0 = 0 and 1 at sigma0 = 1.
                    R = (1.0f - gamma) * R + gamma * (L * R * K + (1.0f - K) * R);
                    G = (1.0f - gamma) * G + gamma * (L * G * K + (1.0f - K) * G);
                    B = (1.0f - gamma) * B + gamma * (L * B * K + (1.0f - K) * B);
                }
            }
            const float E = (G * p->lumg + R * p->lumr + B * p->lumb) / 65535.0f;
            if (E < 0.5f) {
                // The weight starts at 0 where E is 0.5, so there is no step at the limit: E =
                // 0.25 gives F = 0.5 and F2 = 0.25.
                const float F = (0.5f - E) * 2.0f;
                const float F2 = F * F;
                R = (1.0f - P) * R + P * ((1.0f - F2) * R + E * F2);
                G = (1.0f - P) * G + P * ((1.0f - F2) * G + E * F2);
                B = (1.0f - P) * B + P * ((1.0f - F2) * B + E * F2);
            }
            R *= m - white[0];
            G *= m - white[1];
            B *= m - white[2];
            const float R1 = M1[0] * R + M1[1] * G + M1[2] * B;
            const float G1 = M1[3] * R + M1[4] * G + M1[5] * B;
            const float B1 = M1[6] * R + M1[7] * G + M1[8] * B;
            // The first matrix's result is not clamped, so the second can still bring a negative
            // or too large value back into range.
            const float R2 = M2[0] * R1 + M2[1] * G1 + M2[2] * B1;
            const float G2 = M2[3] * R1 + M2[4] * G1 + M2[5] * B1;
            const float B2 = M2[6] * R1 + M2[7] * G1 + M2[8] * B1;
            out[3 * x] = (uint16_t)clampChannel(R2);
            out[3 * x + 1] = (uint16_t)clampChannel(G2);
            out[3 * x + 2] = (uint16_t)clampChannel(B2);
        }
    }
}

int MP_calcPixelCombinedPrePass(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    uint16_t* scratch = (uint16_t*)MP_GetBuffer(imageBytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    PrePassJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.panorama = MP_UI_GetPanoramaMode();
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(MP_CombinedPrePassRowWorker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                   MP_OperatorBands(), MP_PROGRESS_NEVER);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
