#pragma once

// The patch-similarity family: denoise in three sizes, HD sharpen and the
// sharpen overdrive share one driver sequence and one search. Every output
// pixel gets, per channel, the weighted mean m of the candidates of a diamond
// search window of radius L, each weighted by how much the diamond patch of
// radius K around it resembles the patch around the pixel; the operators
// differ in how they turn m into the stored value.
//
// Driver sequence: scratch (the float plane), geometry of row 4, the range
// weight and mix-curve tables, the float plane, then the main pass in waves.
// Parameters: p[0][0] strength, p[1][0] quality, row 2 the mix curve over the
// pixel's luminance, p[3][0], p[3][1] layer method and opacity, row 4 geometry.

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/float_convention.h"

#include <algorithm>

#include <cstdint>

struct MP_Params;

// Largest radii the workers accept; larger values are clamped.
#define MP_PATCH_MAX_K 20
#define MP_PATCH_MAX_L 50

struct MP_PatchJob : MP_OperatorJob {
    float h = 0.0f;         // filter width of the range weights
    float a = 1.0f;         // width of the spatial patch weights
    float strength = 0.0f;  // the overdrive's strength
    int K = 0;              // patch radius
    int L = 0;              // search radius
    int planes = 3;         // float planes: R, G, B (and R + G + B for the overdrive)
    const float* detailGain = nullptr;  // the overdrive's gain table
};

// The float plane: channel c of pixel (x, y) times the float pixel unit at
// floatPlane[c x width x height + y x width + x]; with four planes the fourth
// holds (R + G + B) of each pixel.
inline const float* MP_PatchPlane(const MP_OperatorJob& job, int channel)
{
    return job.floatPlane + (int64_t)channel * job.width * job.height;
}

// Filter width h = 0.000001 + factor x s^2 x psf x (1 - (1 - psf)^0.5), in
// single precision with the power function; psf is taken within [0, 1]. The
// RGB family uses the factor 0.27, the luminance family 0.09.
float MP_PatchFilterWidth(float strength, float psf, float factor = 0.27f);

// Quality step (int)(q x 9 + 0.1), limited to 0..9 so that a value from a
// preset file never indexes past the ten-entry radius tables.
int MP_PatchQualityStep(float quality);

// Table worker: MP_PowerLUT[i] = expf(-(i k)^2 x (1 / h^2)) with job.h, and
// MP_CurveLUT[i] the mix curve of row 2, for the indices of the task.
void MP_MT_CalcPatchWeightLUT(TaskFuncParams task);
// The same with the mix curve of parameter row `curveRow`.
void MP_FillPatchWeightTables(const TaskFuncParams& task, int curveRow);

// Row worker: the float planes of the rows of the task from job.source.
void MP_FloatRGBPlaneWorker(TaskFuncParams task);

#define MP_PATCH_TABLE_SIDE (2 * MP_PATCH_MAX_K + 1)

// A block of means: at most MP_PATCH_BLOCK_ROWS rows of MP_PATCH_RUN pixels.
#define MP_PATCH_RUN 32
#define MP_PATCH_BLOCK_ROWS 16

// The search of one task. The spatial patch weights G(u, v) = exp(-(u^2 +
// v^2) / a^2) are filled when the task starts. A candidate's weight is
// MP_PowerLUT at the truncated distance index, per channel, and the mean is
// c + sum(w x (P - c)) / sum(w) with c the pixel's own value: the same mean,
// but exact where all candidates equal the pixel, so a flat area keeps its
// value (a plain sum of equal floats rounds).
//
// A pixel whose patch lies inside the image (K <= x <= width - 1 - K, the
// same for y) takes the unclipped path for K = 1 and 2, over the candidates
// whose patch lies inside the image too (the clipped window). Its patch
// distance is the separable diamond sum
//   K = 1: s x (H1(y) + e1 (D(y - 1) + D(y + 1)))
//   K = 2: s x ((H2(y) + e1 (H1(y - 1) + H1(y + 1))) + e4 (D(y - 2) + D(y + 2)))
// of the squared differences D at the pixel's column, with the row sums
// H1 = D + e1 (D(x - 1) + D(x + 1)), H2 = H1 + e4 (D(x - 2) + D(x + 2)),
// e1 = exp(-1 / a^2), e4 = exp(-4 / a^2) and s = 65535 / (sum of G over the
// diamond). It equals the clipped computation up to the last bits. Blocks of
// interior pixels share the squared differences and row sums of each
// candidate between neighbouring pixels, eight pixels at a time where the
// processor has AVX2; a single pixel computes the same expressions alone and
// gets the same bits. Every other pixel takes the clipped computation.
class MP_PatchSearch {
public:
    explicit MP_PatchSearch(const MP_PatchJob& job);

    // Means of the pixels of rows y0 .. y1-1 and columns x0 .. x1-1 (at most
    // MP_PATCH_BLOCK_ROWS x MP_PATCH_RUN): channel c of pixel (x0 + i, y0 + j)
    // at m[(c x MP_PATCH_BLOCK_ROWS + j) x MP_PATCH_RUN + i].
    void means(int y0, int y1, int x0, int x1, float* m) const;

    // Means of one pixel by the clipped computation, and by the unclipped
    // one (pixels whose patch is whole, K of 1 or 2, only).
    void clippedMean(int x, int y, float* mean) const;
    void interiorMean(int x, int y, float* mean) const;

private:
    const MP_PatchJob& m_job;
    const float* m_plane[3];
    float m_G[MP_PATCH_TABLE_SIDE * MP_PATCH_TABLE_SIDE];
    float m_e1, m_e4, m_scale;
    bool m_unrolled;  // K is 1 or 2
    int m_xLow, m_xHigh, m_yLow, m_yHigh;  // pixels whose patch is whole, inclusive

    float G(int u, int v) const { return m_G[(v + MP_PATCH_MAX_K) * MP_PATCH_TABLE_SIDE + u + MP_PATCH_MAX_K]; }
    void interiorBlock(int y0, int y1, int x0, int x1, float* m, int row0, int column0) const;
};

// Calls row(y, x0, x1, m) for every row piece of the rows [rowBegin, rowEnd),
// block by block: channel c of the means of pixel x at
// m[c x MP_PATCH_BLOCK_ROWS x MP_PATCH_RUN + x - x0].
template <class Row>
void MP_ForPatchBlockRows(const MP_PatchJob& job, int rowBegin, int rowEnd, const MP_PatchSearch& search, Row&& row)
{
    float m[3 * MP_PATCH_BLOCK_ROWS * MP_PATCH_RUN];
    for (int y0 = rowBegin; y0 < rowEnd; y0 += MP_PATCH_BLOCK_ROWS) {
        const int y1 = std::min(rowEnd, y0 + MP_PATCH_BLOCK_ROWS);
        for (int x0 = 0; x0 < job.width; x0 += MP_PATCH_RUN) {
            const int x1 = std::min(job.width, x0 + MP_PATCH_RUN);
            search.means(y0, y1, x0, x1, m);
            for (int y = y0; y < y1; ++y)
                row(y, x0, x1, m + (y - y0) * MP_PATCH_RUN);
        }
    }
}

// Calls pixel(x, y, c, m) for every pixel of the rows [rowBegin, rowEnd),
// block by block: c the pixel's own float colour, m its three means.
template <class Pixel>
void MP_ForPatchBlocks(const MP_PatchJob& job, int rowBegin, int rowEnd, const MP_PatchSearch& search, Pixel&& pixel)
{
    const float* R = MP_PatchPlane(job, 0);
    const float* G = MP_PatchPlane(job, 1);
    const float* B = MP_PatchPlane(job, 2);
    constexpr int plane = MP_PATCH_BLOCK_ROWS * MP_PATCH_RUN;
    MP_ForPatchBlockRows(job, rowBegin, rowEnd, search, [&](int y, int x0, int x1, const float* mr) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = x0; x < x1; ++x) {
            const int i = x - x0;
            const float c[3] = {R[row + x], G[row + x], B[row + x]};
            const float mean[3] = {mr[i], mr[plane + i], mr[2 * plane + i]};
            pixel(x, y, c, mean);
        }
    });
}

// The masked worker's rows: the shared masked sequence with effect(x, y, c,
// m) giving the effect colour of pixel (x, y) from its own float colour c
// and its means m. Pixels outside every geometry set are not searched.
template <class Effect>
void MP_MaskedPatchRows(const MP_PatchJob& job, int rowBegin, int rowEnd, const MP_PatchSearch& search, Effect&& effect)
{
    float m[3 * MP_PATCH_BLOCK_ROWS * MP_PATCH_RUN];
    constexpr int plane = MP_PATCH_BLOCK_ROWS * MP_PATCH_RUN;
    const float* R = MP_PatchPlane(job, 0);
    const float* G = MP_PatchPlane(job, 1);
    const float* B = MP_PatchPlane(job, 2);
    for (int y = rowBegin; y < rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3) {
                         search.means(y, y + 1, x, x + 1, m);
                         const float c[3] = {R[row + x], G[row + x], B[row + x]};
                         const float mean[3] = {m[0], m[plane], m[2 * plane]};
                         return effect(x, y, c, mean);
                     });
    }
}

// The mix factor of a pixel: MP_CurveLUT at its float luminance x 65535, the
// index taken modulo 65,536.
float MP_PatchMixFactor(const MP_Params* params, float r, float g, float b);

// The plain and the masked worker of a patch operator whose result per
// channel is Mix(f, mean, own value), f the pixel's mix factor.
template <float (*Mix)(float, float, float)>
void MP_PatchMixWorker(TaskFuncParams task)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const MP_PatchSearch search(job);
    const MP_Params* params = task.params;
    MP_ForPatchBlocks(job, task.rowBegin, task.rowEnd, search, [&](int x, int y, const float* c, const float* m) {
        const float f = MP_PatchMixFactor(params, c[0], c[1], c[2]);
        MP_StoreFloatPixel(job.destination + ((int64_t)y * job.width + x) * 3,
                           float3{Mix(f, m[0], c[0]), Mix(f, m[1], c[1]), Mix(f, m[2], c[2])});
    });
}

template <float (*Mix)(float, float, float)>
void MP_PatchMixMaskedWorker(TaskFuncParams task)
{
    const MP_PatchJob& job = MP_JobOf<MP_PatchJob>(task);
    const MP_PatchSearch search(job);
    const MP_Params* params = task.params;
    MP_MaskedPatchRows(job, task.rowBegin, task.rowEnd, search, [&](int, int, const float* c, const float* m) {
        const float f = MP_PatchMixFactor(params, c[0], c[1], c[2]);
        return float3{Mix(f, m[0], c[0]), Mix(f, m[1], c[1]), Mix(f, m[2], c[2])};
    });
}

// What a patch-similarity driver sets apart from the common sequence.
struct MP_PatchDriverSpec {
    int K = 1;
    int L = 1;
    float h = 0.0f;
    float strength = 0.0f;
    int planes = 3;
    int waves = 1;  // main pass
    int bands = 1;
    int cadence = 1;
    TaskFunc plain = nullptr;
    TaskFunc masked = nullptr;
    const float* detailGain = nullptr;
};

// The HD size, for the HD denoise and the HD sharpen: K by quality step 1, 1,
// 2, 2, 2, 2, 2, 2, 2, 2; L = step + 1; waves of about 16 rows; progress after
// every wave from step 5 on, else after every 4th. Workers not set.
MP_PatchDriverSpec MP_PatchSpecHD(int height, const MP_Params* params);

// Runs the common driver sequence. Result 0, or MP_OUTOFMEMORY with nothing
// written when the scratch or the geometry state cannot be had. After a
// cancel the destination keeps its input (the cancel flag tells the caller).
int MP_RunPatchDriver(int width, int height, const unsigned short* source, unsigned short* destination,
                      MP_Params* params, const MP_PatchDriverSpec& spec);

// The vector forms (AVX2) of the search and of the overdrive's per-pixel
// step are on by default where the processor has them; they compute exactly
// what the scalar forms compute. Tests switch them off to compare.
bool MP_PatchVectorSearchAvailable();
void MP_SetPatchVectorSearch(bool enabled);
bool MP_PatchVectorSearchOn();
