// Artefact removal: box means over growing squares, mixed back towards the
// pixel by the local RMS difference, then requantised with the error
// diffused by flatness. Dithering: the same diffusion on the picture itself.

#include "engine/float_to_int.h"
#include "engine/operators/band_rounds.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/gradation/column_tables.h"
#include "engine/operators/gradation/error_diffusion.h"
#include "engine/operators/gradation/window_operators.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

#define ARTIFACTS_MAX_SCALES 11

// Read by all row jobs at once. The pointers refer to planes held by the driver, which have to
// outlive the passes; each job writes only the entries of its own rows.
struct ArtifactsJob : MP_OperatorJob {
    float falloff = 1.0f;            // e = 1 - p0
    int scales = 1;                  // n, 1..11
    const int32_t* columns = nullptr;  // clamped column offsets, 5 x width
    // One value per pixel, 65535 where the samples around it equal the pixel's brightness and
    // lower the more they differ. The smoothing pass writes it and the error diffusion receives
    // it.
    uint16_t* flatness = nullptr;
    uint16_t* channels = nullptr;  // the source as three planes (vector form), or null
};

// The sampling step of a square of radius b: 1 below 4, else the largest
// power of two not above b / 2, at most 256.
inline int samplingStep(int b)
{
    // Keeps the sample count of large squares low: b = 7 gives step 2, b = 15 gives 4, and b =
    // 2047 is held at 256.
    if (b < 4)
        return 1;
    int h = 2;
    while (h * 2 <= b / 2 && h < 256)
        h *= 2;
    return h;
}

// The scale weights G_j = (1 - j / (2n + 1))^(8e + 1), j = 0..n.
void scaleWeights(const ArtifactsJob& job, float weights[ARTIFACTS_MAX_SCALES + 1])
{
    const int n = job.scales;
    // A larger falloff favours the small squares. The base never drops below (n + 1) / (2n + 1),
    // which is above one half, so even the largest square keeps a positive weight. With n = 1 and
    // falloff 0 the weights are 1 and 2/3.
    const float exponent = 8.0f * job.falloff + 1.0f;
    for (int j = 0; j <= n; ++j)
        weights[j] = powf(1.0f - (float)j / (float)(2 * n + 1), exponent);
}

// Brings the sum of three 16-bit channels, at most 196605, to about 0.9999, so a brightness
// difference stays within -1 .. 1 and its mean square within 0 .. 1.
constexpr float kChannelSumUnit = 5.085832e-6f;

// Reference form for one pixel. Each square contributes its channel means times its weight, while
// the squared brightness differences of all samples go into one unweighted sum. artifactsPixels8
// repeats these steps in the same order, so a change to the arithmetic here has to be made there
// too.
void artifactsPixel(const ArtifactsJob& job, const float* weights, int x, int y)
{
    const int W = job.width, H = job.height, n = job.scales;
    const float k = kChannelSumUnit;
    // Moves the pointer to the entry of column 0, so that x + kx may be negative or beyond the
    // last column; the table then returns the edge column.
    const int32_t* columns = job.columns + 2 * W;
    const uint16_t* pixel = job.source + 3 * ((int64_t)y * W + x);
    const float centre = (float)(pixel[0] + pixel[1] + pixel[2]) * k;
    float d = 0.0f, a0 = 0.0f, a1 = 0.0f, a2 = 0.0f, gamma = 0.0f;
    int count = 0;
    for (int j = 0; j <= n; ++j) {
        // The half widths run 0, 1, 3, 7 and so on. The first square is the pixel itself and is
        // always taken, so gamma and count cannot be 0 in the divisions below.
        const int b = (1 << j) - 1;
        if (b >= W)
            break;
        const int h = samplingStep(b);
        // Samples per side, which has to match the loops below. For b = 15 and h = 4 it is 30 / 4
        // + 1 = 8, the offsets -15, -11 .. 13; the far edge need not be hit.
        const int l = 2 * b / h + 1;
        // An int is enough: the largest square takes 16 x 16 samples, at most 16776960 per
        // channel, which a float also holds exactly.
        int s0 = 0, s1 = 0, s2 = 0;
        for (int i = -b; i <= b; i += h) {
            const uint16_t* row = job.source + 3 * (int64_t)std::clamp(y + i, 0, H - 1) * W;
            for (int kx = -b; kx <= b; kx += h) {
                const uint16_t* q = row + columns[x + kx];
                s0 += q[0];
                s1 += q[1];
                s2 += q[2];
                const float diff = (float)(q[0] + q[1] + q[2]) * k - centre;
                d += diff * diff;
            }
        }
        const float mean = weights[j] / (float)(l * l);
        a0 += (float)s0 * mean;
        a1 += (float)s1 * mean;
        a2 += (float)s2 * mean;
        gamma += weights[j];
        count += l * l;
    }
    d = d / (float)count;
    const int64_t at = (int64_t)y * W + x;
    job.flatness[at] = (uint16_t)MP_TruncToU16((1.0f - d) * 65535.0f);
    // The more the surroundings differ, the more of the pixel survives, which protects edges. An
    // RMS difference of 0.2 keeps 30 percent of the pixel and takes 70 percent of the mean; from
    // 2/3 upwards the pixel stays as it is.
    const float mix = std::min(1.0f, 1.5f * std::sqrt(d)), keep = 1.0f - mix;
    uint16_t* out = job.destination + 3 * at;
    out[0] = (uint16_t)MP_TruncToU16((a0 / gamma) * keep + mix * (float)pixel[0]);
    out[1] = (uint16_t)MP_TruncToU16((a1 / gamma) * keep + mix * (float)pixel[1]);
    out[2] = (uint16_t)MP_TruncToU16((a2 / gamma) * keep + mix * (float)pixel[2]);
}

MP_AVX2 inline __m256i loadWide8(const uint16_t* v)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v)));
}

MP_AVX2 inline __m256i artefactTruncToU16(__m256 v)
{
    // The limits come before the conversion, so each lane fits 16 bits when it is packed. With v
    // as the first operand of the maximum, a NaN turns into 0.
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// Pixels x .. x + 7 of row y whose largest square lies inside the picture
// across: artifactsPixel lane by lane, the samples read from the channel
// planes. The integer sums are exact; the float sums keep their order.
MP_AVX2 __attribute__((flatten)) void artifactsPixels8(const ArtifactsJob& job, const float* weights, int x, int y)
{
    const int64_t W = job.width, size = W * job.height;
    const int H = job.height, n = job.scales;
    const __m256 k = _mm256_set1_ps(kChannelSumUnit);
    const uint16_t* R = job.channels;
    const uint16_t* G = R + size;
    const uint16_t* B = G + size;
    const int64_t at = y * W + x;
    const __m256i x0 = loadWide8(R + at), x1 = loadWide8(G + at), x2 = loadWide8(B + at);
    const __m256 centre =
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(x0, x1), x2)), k);
    __m256 d = _mm256_setzero_ps(), a0 = d, a1 = d, a2 = d;
    float gamma = 0.0f;
    int count = 0;
    for (int j = 0; j <= n; ++j) {
        const int b = (1 << j) - 1;
        if (b >= W)
            break;
        const int h = samplingStep(b);
        const int l = 2 * b / h + 1;
        __m256i s0 = _mm256_setzero_si256(), s1 = s0, s2 = s0;
        for (int i = -b; i <= b; i += h) {
            // Only the row is clamped. The caller has to make sure that x - b and x + 7 + b are
            // columns of the picture, or the loads would take pixels of a neighbouring row.
            const int64_t row = (int64_t)std::clamp(y + i, 0, H - 1) * W + x;
            for (int kx = -b; kx <= b; kx += h) {
                const __m256i r = loadWide8(R + row + kx), g = loadWide8(G + row + kx), bl = loadWide8(B + row + kx);
                s0 = _mm256_add_epi32(s0, r);
                s1 = _mm256_add_epi32(s1, g);
                s2 = _mm256_add_epi32(s2, bl);
                const __m256 diff = _mm256_sub_ps(
                    _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(r, g), bl)), k), centre);
                d = _mm256_add_ps(d, _mm256_mul_ps(diff, diff));
            }
        }
        const __m256 mean = _mm256_set1_ps(weights[j] / (float)(l * l));
        a0 = _mm256_add_ps(a0, _mm256_mul_ps(_mm256_cvtepi32_ps(s0), mean));
        a1 = _mm256_add_ps(a1, _mm256_mul_ps(_mm256_cvtepi32_ps(s1), mean));
        a2 = _mm256_add_ps(a2, _mm256_mul_ps(_mm256_cvtepi32_ps(s2), mean));
        gamma += weights[j];
        count += l * l;
    }
    d = _mm256_div_ps(d, _mm256_set1_ps((float)count));
    const __m256i flat = artefactTruncToU16(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), d), _mm256_set1_ps(65535.0f)));
    // The two 128-bit halves are packed by hand because the 256-bit pack works within each half
    // and would leave the pixels out of order.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(job.flatness + at),
                     _mm_packus_epi32(_mm256_castsi256_si128(flat), _mm256_extracti128_si256(flat, 1)));
    const __m256 mix = mp_avx2::stdMin(_mm256_set1_ps(1.0f), _mm256_mul_ps(_mm256_set1_ps(1.5f), _mm256_sqrt_ps(d)));
    const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), mix), g = _mm256_set1_ps(gamma);
    const __m256 sums[3] = {a0, a1, a2};
    const __m256i centres[3] = {x0, x1, x2};
    __m256i out[3];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        out[c] = artefactTruncToU16(_mm256_add_ps(_mm256_mul_ps(_mm256_div_ps(sums[c], g), keep),
                                          _mm256_mul_ps(mix, _mm256_cvtepi32_ps(centres[c]))));
    mp_avx2::storePixels8(job.destination + 3 * at, out[0], out[1], out[2]);
}

void MP_RemoveArtifactsWorker(TaskFuncParams task)
{
    const ArtifactsJob& job = MP_JobOf<ArtifactsJob>(task);
    const int W = job.width;
    float weights[ARTIFACTS_MAX_SCALES + 1];
    scaleWeights(job, weights);
    // The largest square a pixel samples decides which pixels need no clamp.
    int reach = 0;
    // Stops at the same width limit as the pixel functions, so reach is the half width they really
    // use.
    for (int j = 0; j <= job.scales && (1 << j) - 1 < W; ++j)
        reach = (1 << j) - 1;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        int x = 0;
        // The vector form needs room for at least one block of eight between the two margins. For
        // W = 1000 and reach = 31 the reference form takes columns 0 .. 30, 117 blocks cover 31 ..
        // 966, and the last loop finishes 967 .. 999.
        if (job.channels && W - 2 * reach >= 8) {
            for (; x < reach; ++x)
                artifactsPixel(job, weights, x, y);
            for (; x + 8 <= W - reach; x += 8)
                artifactsPixels8(job, weights, x, y);
        }
        for (; x < W; ++x)
            artifactsPixel(job, weights, x, y);
    }
}

// The source as three channel planes, for the vector form.
void artifactsChannelsWorker(TaskFuncParams task)
{
    const ArtifactsJob& job = MP_JobOf<ArtifactsJob>(task);
    const int64_t size = (int64_t)job.width * job.height;
    // The planes lie one after another, so green of pixel i is at size + i; artifactsPixels8
    // derives its three pointers from the same layout.
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i)
        for (int c = 0; c < 3; ++c)
            job.channels[c * size + i] = job.source[3 * i + c];
}

// Smoothing rounds report in 0..0.7 of the operator's share.
void smoothingRoundDone(int rowReached, int height, void*)
{
    // The remaining 0.3 of the share is left for the diffusion that follows.
    ProgressSetEngineValue(g_iProgressStageId,
                           (float)rowReached / (float)height * 0.7f * g_fProgressScale + g_fProgressOffset);
}

}  // namespace

// Both operators read the picture from the source, which is the destination
// in every in-place call; with two buffers that is the picture the
// destination would hold after a copy, so the result is the same.
int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    ArtifactsJob job;
    job.width = width;
    job.height = height;
    job.falloff = 1.0f - p[0][0];
    // The scale weights hold 12 entries: n stays within 1..11.
    job.scales = std::clamp(MP_TruncToInt(8.0f * p[1][0] + 1.0f), 1, ARTIFACTS_MAX_SCALES);
    // The tiny exponent pushes nearly every positive setting close to 1, so levels falls steeply
    // at first: setting 0 gives 65535, 0.5 about 59 and 1 gives 14. The lower limit of 0 keeps
    // powf from returning NaN for a negative setting.
    const float b = powf(std::max(0.0f, p[2][0]), 0.001f);

    // Smoothing needs its own output plane: each window reads neighbours from the source, and
    // writing in place would feed it pixels that are already smoothed.
    MP_OperatorPlane smoothed(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane flatness(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane columns((uint64_t)width * 5 * sizeof(int32_t));
    if (!smoothed || !flatness || !columns)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FillClampedColumnOffsets(columns.as<int32_t>(), width);
    job.columns = columns.as<int32_t>();
    job.source = source;
    job.destination = smoothed.as<uint16_t>();
    job.flatness = flatness.as<uint16_t>();
    // The vector form reads the samples from channel planes; without them
    // (or without AVX2) every pixel takes the reference form.
    MP_OperatorPlane channels(MP_OperatorVectorPath() ? MP_ImageBytes(width, height, 6) : 0);
    // The planes have to be filled before the smoothing rounds start, as the vector form takes no
    // sample from job.source.
    if (channels) {
        job.channels = channels.as<uint16_t>();
        MP_RunRowPass(artifactsChannelsWorker, &job, params, height);
    }
    const TaskFuncParams task = MP_OperatorTask(&job, params);
    MP_RunBandRounds(MP_RemoveArtifactsWorker, &task, height, smoothingRoundDone);
    // Smoothing jobs that never ran left the smoothed image unwritten.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    // The smoothed picture is the one to be requantised, with the untouched source passed beside
    // it. The pass holds plain pointers into the planes and into job.tail, so these must live
    // until the diffusion returns.
    MP_DiffusionPass pass;
    pass.width = width;
    pass.height = height;
    pass.unprocessed = source;
    pass.working = smoothed.as<uint16_t>();
    pass.destination = destination;
    pass.flatness = flatness.as<uint16_t>();
    pass.levels = (1.0f - b) * 65521.0f + 14.0f;
    pass.errorScale = 128;
    pass.tail = &job.tail;
    MP_RunErrorDiffusion(pass);
    return MP_SUCCESS;
}

int MP_calcPixelDitherFS(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    // Same curve as in the artefact removal but with a floor of 32: setting 0 gives 65535 levels,
    // 0.5 about 77 and 1 gives 32.
    const float b = powf(std::max(0.0f, p[0][0]), 0.001f);
    uint16_t* working = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    if (!working)
        return MP_OUTOFMEMORY;
    MP_OperatorJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The diffusion gets a copy to work in, because the source is also needed unchanged as the
    // unprocessed picture. No flatness plane is set in this pass.
    MP_CopyFrame(source, working, MP_ImageBytes(width, height, 6));

    MP_DiffusionPass pass;
    pass.width = width;
    pass.height = height;
    pass.unprocessed = source;
    pass.working = working;
    pass.destination = destination;
    pass.levels = (1.0f - b) * 65503.0f + 32.0f;
    pass.errorScale = 512;
    pass.tail = &job.tail;
    MP_RunErrorDiffusion(pass);
    return MP_SUCCESS;
}
