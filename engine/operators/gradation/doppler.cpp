// Doppler: each pixel moves towards the mean colour of its window, every
// neighbour counted by how far its luminance lies from the pixel's own, so
// flat areas keep their colour and the two sides of an edge pull at each other.

#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/column_tables.h"
#include "engine/operators/gradation/window_operators.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Smooths a 16-bit RGB picture by blending each pixel with a weighted mean of its window, where a
// neighbour counts more the further its luminance is from the centre's. MP_calcPixelDoppler turns
// the settings into a DopplerJob, has the luminance plane and curve table prepared, then runs one
// of two row workers into a scratch image that is copied to the destination last. The formula
// exists twice, as DopplerRows::Row for single pixels and as dopplerPixels8 for eight at once, and
// a change to one must be made in the other. The workers share the job read-only and write
// separate rows.
#define DOPPLER_MAX_REACH 20
#define DOPPLER_SIDE (2 * DOPPLER_MAX_REACH + 1)

struct DopplerJob : MP_OperatorJob {
    float sigma = 1.0f;
    float share = 0.0f;            // m, the Gaussian's share of the weight
    int reach = 1;                 // rho, the window radius the jobs use
    const int32_t* wrap = nullptr;  // panorama column table, or null
    // Red, green and blue follow each other, each width x height values long. Null sends the plain
    // worker down the single-pixel route.
    uint16_t* channels = nullptr;   // the source as three planes (vector form), or null
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// The spatial weights of one row job, row 20 + dy, column 20 + dx.
struct SpatialWeights {
    float w[DOPPLER_SIDE][DOPPLER_SIDE];
};

void fillSpatialWeights(const DopplerJob& job, SpatialWeights* weights)
{
    const float sigma2 = job.sigma * job.sigma;
    const float flat = 1.0f - job.share;
    for (int dy = -job.reach; dy <= job.reach; ++dy)
        for (int dx = -job.reach; dx <= job.reach; ++dx)
            weights->w[DOPPLER_MAX_REACH + dy][DOPPLER_MAX_REACH + dx] =
                job.share * std::exp(-(float)(dx * dx + dy * dy) / sigma2) + flat;
}

// Hands out one pixel function per row, used by the plain rows, the masked rows and the edges of
// the vector rows. It holds references, so the job and the weights must outlive it.
struct DopplerRows {
    const DopplerJob& job;
    const SpatialWeights& weights;
    struct Row {
        static constexpr int kReach = 0;
        const DopplerJob& job;
        const SpatialWeights& weights;
        int y;
        // The pulled colour of pixel x from its own colour c.
        float3 operator()(int x, float3 c) const
        {
            const int W = job.width, rho = job.reach;
            // The colour is in 0..1 here, so the factor 65535 brings the luminance to the scale of
            // the integer plane it is compared with.
            const int a = MP_TruncToInt((job.lumr * c.x + job.lumg * c.y + job.lumb * c.z) * 65535.0f);
            // The window is cut off at the top and bottom even in a panorama, which wraps sideways
            // only.
            const int y0 = std::max(0, y - rho), y1 = std::min(y + rho, job.height - 1);
            int dx0 = -rho, dx1 = rho;
            // Without a wrap table the columns are clipped too: at x = 3 with a radius of 10, dx
            // runs from -3.
            if (!job.wrap) {
                dx0 = std::max(-rho, -x);
                dx1 = std::min(rho, W - 1 - x);
            }
            float s = 0.0f, sum0 = 0.0f, sum1 = 0.0f, sum2 = 0.0f;
            for (int yy = y0; yy <= y1; ++yy) {
                const uint16_t* plane = job.luminancePlane + (int64_t)yy * W;
                const uint16_t* row = job.source + (int64_t)yy * W * 3;
                // Points at the middle of the weight row, so that w[dx] is valid for negative dx.
                const float* w = weights.w[DOPPLER_MAX_REACH + yy - y] + DOPPLER_MAX_REACH;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    // The table spans three picture widths and is entered in the middle one. With
                    // reach at most W - 1 the index stays between 1 and 3W - 2.
                    const int xx = job.wrap ? job.wrap[W + x + dx] : x + dx;
                    const int p = plane[xx];
                    if (p != a) {
                        // With a = 30000 and equal spatial weights, a neighbour at 30100 counts
                        // 100 and one at 33000 counts 3000, thirty times as much.
                        const float weight = (float)std::abs(p - a) * w[dx];
                        const uint16_t* q = row + 3 * (int64_t)xx;
                        s += weight;
                        sum0 += weight * (float)q[0];
                        sum1 += weight * (float)q[1];
                        sum2 += weight * (float)q[2];
                    }
                }
            }
            // In a window of one single luminance s stays 0 and there is nothing to divide by, so
            // the pixel's own colour serves as the mean.
            float3 mean = c;
            if (s > 0.0f) {
                // One factor both divides by the weight sum and brings the 16-bit sums to the
                // float pixel scale.
                const float f = MP_FLOAT_PIXEL_UNIT / s;
                mean = float3{sum0 * f, sum1 * f, sum2 * f};
            }
            // The curve at the pixel's own luminance sets the pull: 0 keeps the colour, 1 gives
            // the mean. With t = 0.25, a value of 0.4 and a mean of 0.8 give 0.5. The mask keeps
            // the index inside the 65536 entries.
            const float t = MP_CurveLUT[a & 0xFFFF], rest = 1.0f - t;
            return float3{rest * c.x + t * mean.x, rest * c.y + t * mean.y, rest * c.z + t * mean.z};
        }
    };
    Row at(int y) const { return Row{job, weights, y}; }
};

MP_AVX2 inline __m256 loadFloats8(const uint16_t* v)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v))));
}

// Pixels x .. x + 7 of row y, the whole window inside the picture: the
// operations of DopplerRows::Row lane by lane, the neighbours read from the
// channel planes. A neighbour of the centre's own luminance weighs 0 and
// adds 0, as the reference form leaves it out.
MP_AVX2 __attribute__((flatten)) void dopplerPixels8(const DopplerJob& job, const SpatialWeights& weights, int x,
                                                     int y, uint16_t* d)
{
    const int64_t W = job.width;
    const int64_t planeSize = W * job.height;
    const mp_avx2::Channels8 c = mp_avx2::loadPixels8(job.source + (y * W + x) * 3);
    const __m256 x0 = mp_avx2::channelToFloat(c.r), x1 = mp_avx2::channelToFloat(c.g),
                 x2 = mp_avx2::channelToFloat(c.b);
    const __m256 lum = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(job.lumr), x0), _mm256_mul_ps(_mm256_set1_ps(job.lumg), x1)),
        _mm256_mul_ps(_mm256_set1_ps(job.lumb), x2));
    // Same order of products and same truncation as in the single-pixel form; a different rounding
    // would change the weights and show where the two forms meet.
    const __m256i a = mp_avx2::truncToInt(_mm256_mul_ps(lum, _mm256_set1_ps(65535.0f)));
    const int rho = job.reach;
    const int y0 = std::max(0, y - rho), y1 = std::min(y + rho, job.height - 1);
    __m256 s = _mm256_setzero_ps(), sum0 = s, sum1 = s, sum2 = s;
    for (int yy = y0; yy <= y1; ++yy) {
        const int64_t at = yy * W + x;
        const uint16_t* plane = job.luminancePlane + at;
        const uint16_t* r = job.channels + at;
        const uint16_t* g = r + planeSize;
        const uint16_t* b = g + planeSize;
        const float* w = weights.w[DOPPLER_MAX_REACH + yy - y] + DOPPLER_MAX_REACH;
        for (int dx = -rho; dx <= rho; ++dx) {
            // One unaligned load fetches the neighbour at offset dx for all eight centres, so the
            // loops walk over window offsets, not over pixels.
            const __m256i p = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + dx)));
            const __m256 weight =
                _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(p, a))), _mm256_set1_ps(w[dx]));
            s = _mm256_add_ps(s, weight);
            sum0 = _mm256_add_ps(sum0, _mm256_mul_ps(weight, loadFloats8(r + dx)));
            sum1 = _mm256_add_ps(sum1, _mm256_mul_ps(weight, loadFloats8(g + dx)));
            sum2 = _mm256_add_ps(sum2, _mm256_mul_ps(weight, loadFloats8(b + dx)));
        }
    }
    // Lanes with s = 0 divide by zero below and yield infinities or NaN. This mask makes the
    // select take the centre colour there, as the branch of the single-pixel form does.
    const __m256 any = _mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 f = _mm256_div_ps(_mm256_set1_ps(MP_FLOAT_PIXEL_UNIT), s);
    const __m256 t = _mm256_i32gather_ps(MP_CurveLUT, _mm256_and_si256(a, _mm256_set1_epi32(0xFFFF)), 4);
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), t);
    const __m256 centre[3] = {x0, x1, x2}, sums[3] = {sum0, sum1, sum2};
    __m256 out[3];
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        const __m256 mean = mp_avx2::select(any, _mm256_mul_ps(sums[k], f), centre[k]);
        out[k] = _mm256_add_ps(_mm256_mul_ps(rest, centre[k]), _mm256_mul_ps(t, mean));
    }
    mp_avx2::storeFloatPixels8(d, out[0], out[1], out[2]);
}

void MP_DopplerWorker(TaskFuncParams task)
{
    const DopplerJob& job = MP_JobOf<DopplerJob>(task);
    // Each task builds its own table on its stack, about 6.6 KB, so nothing is shared for writing.
    SpatialWeights weights;
    fillSpatialWeights(job, &weights);
    if (!job.channels) {
        MP_PlainRows(task, DopplerRows{job, weights});
        return;
    }
    const DopplerRows rows{job, weights};
    const int W = job.width, rho = job.reach;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const auto row = rows.at(y);
        const uint16_t* s = job.source + (int64_t)y * W * 3;
        uint16_t* d = job.destination + (int64_t)y * W * 3;
        auto scalar = [&](int x) { MP_StoreFloatPixel(d + 3 * (int64_t)x, row(x, MP_PixelToFloat(s + 3 * (int64_t)x))); };
        int x = 0;
        // The first rho columns have windows that leave the picture or wrap, which the vector form
        // cannot read.
        for (; x < rho; ++x)
            scalar(x);
        // The bound keeps the rightmost neighbour, x + 7 + rho, at or below W - 1. With W = 100
        // and rho = 11, blocks start at 11, 19 and so on to 75, and columns 83 to 99 fall to the
        // loop below.
        for (; x + 8 <= W - rho; x += 8)
            dopplerPixels8(job, weights, x, y, d + 3 * (int64_t)x);
        for (; x < W; ++x)
            scalar(x);
    }
}

// The source as three channel planes, for the vector form.
void dopplerChannelsWorker(TaskFuncParams task)
{
    const DopplerJob& job = MP_JobOf<DopplerJob>(task);
    const int64_t size = (int64_t)job.width * job.height;
    // A task fills the same pixel range in all three planes, so tasks with separate rows never
    // write the same element.
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i)
        for (int c = 0; c < 3; ++c)
            job.channels[c * size + i] = job.source[3 * i + c];
}

// Works from the interleaved source alone; channel planes are not built for masked jobs.
void MP_DopplerMaskedWorker(TaskFuncParams task)
{
    const DopplerJob& job = MP_JobOf<DopplerJob>(task);
    SpatialWeights weights;
    fillSpatialWeights(job, &weights);
    MP_MaskedRows(task, DopplerRows{job, weights});
}

}  // namespace

int MP_calcPixelDoppler(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0]}) || !MP_CurveRowFinite(params, 2))
        return MP_KeepInput(width, height, source, destination);
    // Negative settings from a preset would give a radius or a width of 0.
    const float size = std::max(0.0f, p[0][0]), shape = std::max(0.0f, p[1][0]);
    // The added 1.01 keeps the radius at 1 or more: size 0 gives 1, size 0.5 gives 5 and size 1
    // gives 10.
    const int radius = MP_TruncToInt(9.0f * size + 1.01f);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;

    DopplerJob job;
    job.width = width;
    job.height = height;
    // Uses the radius before it is limited, so a size beyond the largest window still flattens the
    // Gaussian. Shape 0 gives half the radius, shape 1 the whole.
    job.sigma = (0.5f * shape + 0.5f) * (float)radius;
    // A negative base would make powf return NaN; the clamp of shape above rules that out.
    job.share = powf(shape, 0.75f);
    job.reach = std::clamp(radius, 0, DOPPLER_MAX_REACH);
    // The wrapped window of a narrow panorama stays within one turn.
    if (panorama)
        job.reach = std::min(job.reach, width - 1);

    // The job keeps bare pointers into these blocks, so their owners must live until the last pass
    // has ended.
    MP_OperatorPlane plane(MP_ImageBytes(width, height, 2));
    uint16_t* scratch = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    MP_OperatorPlane wrap(panorama ? (uint64_t)width * 3 * sizeof(int32_t) : 0);
    // The wrap block is requested with 0 bytes outside panorama mode, so its absence counts as a
    // failure only within it.
    if (!plane || !scratch || (panorama && !wrap))
        return MP_OUTOFMEMORY;
    job.source = source;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (panorama) {
        MP_FillWrapColumns(wrap.as<int32_t>(), width);
        job.wrap = wrap.as<int32_t>();
    }
    job.luminancePlane = plane.as<uint16_t>();
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    // The luminance plane and the curve table must both be complete before the rounds start, since
    // any row reads plane rows above and below its own.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    MP_RunTablePass(MP_MT_CalcSplineLUTRow2, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));

    // The vector form reads the neighbours from channel planes; without them
    // (or without AVX2) every pixel takes the reference form.
    auto usual = [](float w) { return w >= -4.0f && w <= 4.0f; };
    // The width test guarantees at least one block of eight between the two edges. The weight
    // limits bound the luminance to about 786,000 in size, well within a 32-bit integer, and a NaN
    // weight fails them as well.
    const bool vector = !job.masked && MP_OperatorVectorPath() && usual(job.lumr) && usual(job.lumg) &&
                        usual(job.lumb) && width >= 2 * job.reach + 8;
    // A failed allocation is no error here: channels stays null in the job and the slower form
    // does the work.
    MP_OperatorPlane channels(vector ? MP_ImageBytes(width, height, 6) : 0);
    if (channels) {
        job.channels = channels.as<uint16_t>();
        MP_RunRowPass(dopplerChannelsWorker, &job, params, height);
    }
    // Windows read source rows that neighbouring tasks may already have finished, so results go to
    // a separate image and reach the destination only after the rounds.
    job.destination = scratch;
    MP_RunRounds(job.masked ? MP_DopplerMaskedWorker : MP_DopplerWorker, &job, params, height,
                 MP_WINDOW_ROUND_ROWS_PER_THREAD, radius > 4 ? MP_PROGRESS_EVERY_4TH_ROUND : MP_PROGRESS_EVERY_8TH_ROUND);
    MP_CopyScratchToDestination(scratch, destination, MP_ImageBytes(width, height, 6));
    return MP_SUCCESS;
}
