#pragma once

// The luminance patch-similarity family: the luminance denoise in its HD,
// UHD, U2HD and iterated sizes, the luminance sharpen in three sizes and the
// masked forms. Every pixel gets the sums S = sum(w x colour) and W = sum(w)
// over the candidates of a diamond search window of radius L, each weighted
// by how much the luminance of the diamond patch of radius K around it
// resembles the patch around the pixel; the operators differ only in the
// output step that turns S and W into the stored colour.
//
// Working image: four floats a pixel (R, G, B times the float pixel unit,
// then Y = lumg G + lumr R + lumb B), in the engine scratch block, followed
// by the 16-bit result image of the pixel pass. Only a finished pass reaches
// the destination, so a cancel leaves it as it was.

#include "engine/operators/denoise/patch_similarity.h"
#include "engine/operators/frame/float_convention.h"

#include <cstdint>

// Largest radii the workers accept; larger values are clamped.
#define MP_LUM_MAX_K 5
#define MP_LUM_MAX_L 100

// A block of the pixel pass: MP_LUM_BLOCK_ROWS rows of MP_LUM_RUN pixels.
#define MP_LUM_RUN 32
#define MP_LUM_BLOCK_ROWS 16

struct MP_LumPatchJob : MP_PatchJob {
    int curveRow = 2;           // the "Maskierung" curve
    const float* work = nullptr;  // the working image
    float* slotBuffers = nullptr;  // per-task distance buffers, slotFloats each
    int64_t slotFloats = 0;
};

// Floats of one task's distance buffer for search radius L: the block's
// neighbourhood of luminance and colour, gathered once per block.
int64_t MP_LumPatchSlotFloats(int K, int L);

// Table worker: the weight table MP_PowerLUT from job.h and MP_CurveLUT from
// the six knots of job.curveRow, for the indices of the task.
void MP_MT_CalcDeNoiseLumTables(TaskFuncParams task);

// Row worker: the working image of the rows of the task from job.source and
// the luminance weights of the task's parameter block.
void MP_MT_CalcRGBYPlane(TaskFuncParams task);

// The search of one task. Pixels whose patch and search window lie inside the
// image (x - L - K >= 0, x + L + K < width, the same for y) take the interior
// path: per candidate the squared luminance differences D, the row sums H1 =
// D + e1 (D(x - 1) + D(x + 1)) and for K = 2 H2 = H1 + e4 (D(x - 2) + D(x + 2)),
// then the distance
//   K = 1: H1(y) + e1 (D(y - 1) + D(y + 1))
//   K = 2: (H2(y) + e1 (H1(y - 1) + H1(y + 1))) + e4 (D(y - 2) + D(y + 2))
// times 65535 / (sum of the patch weights), e1 = exp(-1), e4 = exp(-4).
// Blocks of interior pixels share D and the row sums between neighbouring
// pixels; a pixel computed alone gets the same bits. Every other pixel takes
// the clipped computation: the pixel's patch clipped to the image, and only
// candidates whose moved patch stays inside the image. The weight of a
// candidate is MP_PowerLUT at the truncated distance index (at most 65535).
template <int K>
class MP_LumPatchSearch {
public:
    MP_LumPatchSearch(const MP_LumPatchJob& job, float* slot);

    // Sums of the pixels of rows y0 .. y1-1 and columns x0 .. x1-1 (at most a
    // block): W of pixel (x0 + i, y0 + j) at W[j x MP_LUM_RUN + i], S of
    // channel c at S[(c x MP_LUM_BLOCK_ROWS + j) x MP_LUM_RUN + i].
    void sums(int y0, int y1, int x0, int x1, float* S, float* W) const;

    void clippedSums(int x, int y, float* S, float* W) const;
    void interiorSums(int x, int y, float* S, float* W) const;

private:
    const MP_LumPatchJob& m_job;
    float* m_slot;
    float m_G[2 * MP_LUM_MAX_K + 1][2 * MP_LUM_MAX_K + 1];
    float m_e1, m_e4, m_scale;

    bool interior(int x, int y) const;
    void interiorBlock(int y0, int rows, int x0, float* S, float* W) const;
};

// The output steps, per channel, from the pixel's own value c, its curve
// value f, the weight sum W and the channel's weighted sum S.
struct MP_LumDeNoiseOutput {
    static float apply(float c, float f, float W, float S) { return (1.0f - f) * c + (f / W) * S; }
};
struct MP_LumSharpenOutput {
    static float apply(float c, float f, float W, float S)
    {
        const float v = 1.0f / W;
        const float a = (c + c) - v * S;
        return (a + (a - c) * 0.2f) * f + (1.0f - f) * c;
    }
};

// The pixel workers: rows [rowBegin, rowEnd) of the wave, the column blocks
// taskIndex, taskIndex + taskCount, ... Plain workers store the result
// clamped; masked workers run it through the masked tail.
template <class Output, bool Masked, int K>
void MP_LumPatchWorker(TaskFuncParams task);

// What a driver of the family sets apart from the common sequence.
struct MP_LumPatchSpec {
    int K = 1;
    int L = 1;
    float hFactor = 0.09f;
    int curveRow = 2;
    int blendRow = 3;            // geometry in blendRow + 1
    bool wavesByRadius = false;  // UHD and U2HD: n x max(1, L / 8) waves
    TaskFunc plain[2] = {nullptr, nullptr};   // K = 1, K = 2
    TaskFunc masked[2] = {nullptr, nullptr};
};

// K and L of the HD size by quality step: K 1, 1, 2, ..., L = step + 1.
void MP_LumPatchSizeHD(const MP_Params* params, MP_LumPatchSpec* spec);
// The UHD size: K 2, L = step + 11, waves by radius.
void MP_LumPatchSizeUHD(const MP_Params* params, MP_LumPatchSpec* spec);
// The U2HD size: K 2, L = (int)(49 q + 1 + 0.001) within 0..100, waves by radius.
void MP_LumPatchSizeU2HD(const MP_Params* params, MP_LumPatchSpec* spec);

// Runs the tables, the working image and the pixel pass into the result image
// behind the working image, which *result then points at (scratch, valid
// until the next engine scratch request); *work, when given, points at the
// working image's 16 bytes a pixel, free for the caller once this returns. Settings that are not finite give
// a copy of the source. MP_SUCCESS, or MP_OUTOFMEMORY with nothing written
// when the scratch, the distance buffers or the geometry state cannot be had.
int MP_RunLumPatchPasses(int width, int height, const unsigned short* source, MP_Params* params,
                         const MP_LumPatchSpec& spec, uint16_t** result, void** work = nullptr);

// The plain driver: the passes, then the result into the destination unless
// the run was cancelled. Source and destination may be the same buffer.
int MP_RunLumPatchDriver(int width, int height, const unsigned short* source, unsigned short* destination,
                         MP_Params* params, const MP_LumPatchSpec& spec);
