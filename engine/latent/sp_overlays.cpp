/*
 * Lays composite pictures and repeating textures over the result, in place and limited to the work
 * area. A composite gets a luminance curve table first, then each masked pixel samples the
 * picture, adjusts its colour and blends it in. Textures share one blurred luminance map and its
 * gradients; each active texture then refills the power tables and the bump map before its column
 * tasks run. The tables and the scratch buffer are engine-wide, so stages must run one after
 * another and each must finish before the next refills them.
 */
#include "engine/latent/sp_overlays.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/latent/sp_params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/task_runner.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int spOverlayBands() { return 3 * MP_UI_GetIdealThreadCount(); }

// ---- composite pictures ------------------------------------------------------

struct SPCompositeJob {
    const MP_SPParams* p;
    int index;
    MP_SPWorkArea area;
    float exponent;  // of the luminance curve
    // 1024 leaves the contrast unchanged.
    int contrast;    // Q10
    // 0 leaves the colour unchanged, -1024 turns it grey.
    int saturation;  // Q10
    // How many picture widths fit across the result, so a larger value shows the picture smaller;
    // scaleV does the same for the height.
    float scaleH;
    float scaleV;
    int weight;  // trunc(opacity x 16384)
};

// Fills part of a 65536-entry power curve. The rows index it with finished colour values, so it
// must be complete before they start.
void MP_CalcSPCompositeTableRows(TaskFuncParams band)
{
    const SPCompositeJob& job = *(const SPCompositeJob*)band.job;
    int32_t* table = MP_SharedIntTables[0];
    for (int k = band.rowBegin; k < band.rowEnd; ++k)
        table[k] = (int32_t)(std::pow((float)k / 65535.0f, job.exponent) * 65535.0f);
}

// Contrast around mid-grey, strongest there, then saturation around the mean.
inline void MP_CalcSPCompositeColor(const SPCompositeJob& job, const int in[3], int out[3])
{
    int c1[3];
    for (int c = 0; c < 3; ++c) {
        const int v = in[c];
        // Blend weight of the contrast, 1024 at mid-grey and 0 at both ends. With contrast 2048, v
        // = 49152 has k = 512; the contrasted 65536 and the old 49152 mix to 57344.
        const int k = (32768 - std::abs(32768 - v)) >> 5;
        c1[c] = (((((job.contrast * (v - 32768)) >> 10) + 32768) * k + (1024 - k) * v) >> 10);
    }
    const int l = (c1[0] + c1[1] + c1[2]) / 3;
    // Saturation may push a channel out of range, and the clamp makes the result a valid index for
    // the curve table.
    for (int c = 0; c < 3; ++c)
        out[c] = std::clamp(c1[c] + ((job.saturation * (c1[c] - l)) >> 10), 0, 65535);
}

void MP_CalcSPCompositeRows(TaskFuncParams band)
{
    const SPCompositeJob& job = *(const SPCompositeJob*)band.job;
    const MP_SPParams& p = *job.p;
    const int W = (int)p.uiWidth;
    const int H = (int)p.uiHeight;
    const int Mw = p.iMaskWidth;
    const int Mh = p.iMaskHeight;
    const uint16_t* mask = p.pCompositeMask[job.index];
    // Sampled below as a picture of mask size, Mw x Mh.
    const uint16_t* picture = p.pCompositeImage[job.index];
    const bool tiling = p.iCompositeTiling[job.index] != 0;
    const float scrollH = p.fCompositeScrollH[job.index];
    const float scrollV = p.fCompositeScrollV[job.index];
    const int32_t* table = MP_SharedIntTables[0];
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        // Scales around the centre of the picture. A scroll of 1 moves it down by half the height
        // of the result, whatever the scale, because the scroll term is multiplied by scaleV too.
        const float v =
            (((float)y / (float)H - 0.5f) * job.scaleV + 0.5f - scrollV * job.scaleV * 0.5f) * (float)Mh;
        // v depends on the row alone, so without tiling a row beyond the picture is skipped as a
        // whole.
        const bool rowOutside = v < 0.0f || v > (float)(Mh - 1);
        if (rowOutside && !tiling)
            continue;
        const uint16_t* maskRow = mask + (int64_t)job.area.rowMap[y] * Mw;
        uint16_t* row = p.pResult + (int64_t)y * W * 3;
        for (int x = job.area.firstColumn; x < job.area.endColumn; ++x) {
            const int m = maskRow[job.area.columnMap[x]];
            if (m == 0)
                continue;
            const float u =
                (((float)x / (float)W - 0.5f) * job.scaleH + 0.5f - scrollH * job.scaleH * 0.5f) * (float)Mw;
            int sample[3];
            if (tiling) {
                MP_getPixelBilinearWrapI(u, v, Mw, Mh, picture, &sample[0], &sample[1], &sample[2]);
            } else {
                if (u < 0.0f || u > (float)(Mw - 1))
                    continue;
                MP_getPixelBilinearI(u, v, Mw, Mh, picture, &sample[0], &sample[1], &sample[2]);
            }
            int colour[3];
            MP_CalcSPCompositeColor(job, sample, colour);
            // Reaches 16383 for a full mask at opacity 1. The old pixel's share is 16383 - w, so
            // it is then exactly 0 and just the composite remains.
            const int w = (job.weight * m) >> 16;
            uint16_t* px = row + x * 3;
            for (int c = 0; c < 3; ++c)
                px[c] = (uint16_t)(((16383 - w) * px[c] + w * table[colour[c] & 0xFFFF]) >> 14);
        }
    }
}

// ---- textures ----------------------------------------------------------------

struct SPTextureJob {
    const MP_SPParams* p;
    int index;
    MP_SPWorkArea area;
    uint16_t* lum;        // blurred luminance, W x H
    uint16_t* gradients;  // (gx, gy) per pixel, W x H x 2
    // Both the blur radius and the width by which the luminance is computed beyond the work area.
    int margin;
    float gradientScale;
    // Bump map
    const unsigned char* texture;
    // Three bytes a texture pixel: horizontal slope, grey level, vertical slope. 128 means no
    // slope.
    unsigned char* bump;
    int tw;
    int th;
    // Half-width of the slope window, 3 or 4.
    int window;
    // Phong and gamma
    float specularExponent;
    float gamma[3];
    // Sampling
    int sampleCount;
    int sampleRow[21];
    int sampleColumn[21];
    // Distance between samples in result pixels.
    float spacing;
    // Texture pixels per result pixel, shift per luminance level, and fixed offset.
    float stepX, stepY, dispX, dispY, offX, offY;
    float gloss, relief, structure, bright, contrast, colorSource;
    int weight;  // trunc(opacity x 16384)
};

void MP_CalcSPLuminanceMapRows(TaskFuncParams band)
{
    const SPTextureJob& job = *(const SPTextureJob*)band.job;
    const int W = (int)job.p->uiWidth;
    // Unlike the packed planes of the effects, this map keeps the full W x H layout, with values
    // just around the work area.
    const int x0 = std::max(0, job.area.firstColumn - job.margin);
    const int x1 = std::min(W, job.area.endColumn + job.margin);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const uint16_t* src = job.p->pResult + ((int64_t)y * W + x0) * 3;
        uint16_t* dst = job.lum + (int64_t)y * W;
        for (int x = x0; x < x1; ++x, src += 3)
            dst[x] = (uint16_t)(((src[0] + src[1] + src[2]) * 5461) >> 14);
    }
}

void MP_CalcGradientFromLuminanceMapRows(TaskFuncParams band)
{
    const SPTextureJob& job = *(const SPTextureJob*)band.job;
    const int W = (int)job.p->uiWidth;
    const int H = (int)job.p->uiHeight;
    const int x0 = std::max(0, job.area.firstColumn - 1);
    const int x1 = std::min(W, job.area.endColumn + 1);
    const uint16_t* L = job.lum;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        // Rows and columns wrap to the opposite edge of the picture, so the first and last pixels
        // have neighbours too.
        const int64_t up = (int64_t)(y == 0 ? H - 1 : y - 1) * W;
        const int64_t mid = (int64_t)y * W;
        const int64_t down = (int64_t)(y == H - 1 ? 0 : y + 1) * W;
        uint16_t* out = job.gradients + mid * 2;
        for (int x = x0; x < x1; ++x) {
            const int l = x == 0 ? W - 1 : x - 1;
            const int r = x == W - 1 ? 0 : x + 1;
            // Sum of the three pixels on the right minus the three on the left; gy does the same
            // for below and above.
            const int gx = L[mid + r] + L[up + r] + L[down + r] - L[mid + l] - L[up + l] - L[down + l];
            const int gy = L[down + x] + L[down + l] + L[down + r] - L[up + x] - L[up + l] - L[up + r];
            // The sum lies within 196605 either way and gradientScale is at most 1, so after the
            // shift the value stays between 20480 and 45055 around the zero point 32768.
            out[x * 2] = (uint16_t)(32768 + ((int)((float)gx * job.gradientScale) >> 4));
            out[x * 2 + 1] = (uint16_t)(32768 + ((int)((float)gy * job.gradientScale) >> 4));
        }
    }
}

void MP_CalcSPPhongTableRows(TaskFuncParams band)
{
    const SPTextureJob& job = *(const SPTextureJob*)band.job;
    for (int k = band.rowBegin; k < band.rowEnd; ++k) {
        const float t = (float)k / 65535.0f;
        // Runs from 0.5 at entry 0 to 1.5 at entry 65535, so the light can darken as well as
        // brighten.
        MP_SharedFloatTable1[k] = std::pow(t, job.specularExponent) - 0.5f + 1.0f;
        MP_SharedFloatTable2[k] = std::pow(t, job.gamma[0]);
        MP_SharedFloatTable3[k] = std::pow(t, job.gamma[1]);
        MP_SharedFloatTable4[k] = std::pow(t, job.gamma[2]);
    }
}

void MP_CalcSPUVMapGreyRows(TaskFuncParams band)
{
    const SPTextureJob& job = *(const SPTextureJob*)band.job;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const unsigned char* t = job.texture + (int64_t)y * job.tw * 3;
        unsigned char* b = job.bump + (int64_t)y * job.tw * 3;
        // The grey level goes into the middle byte. The slope pass reads it from rows of other
        // bands, so this pass must be finished first; slopes fill bytes 0 and 2 and leave the grey
        // intact.
        for (int x = 0; x < job.tw; ++x)
            b[x * 3 + 1] = (unsigned char)((t[x * 3] + t[x * 3 + 1] + t[x * 3 + 2]) / 3);
    }
}

inline int spWrap(int v, int size)
{
    // The remainder of a negative number is negative in C++, so -1 with size 100 becomes 99 after
    // the correction.
    v %= size;
    return v < 0 ? v + size : v;
}

// Window sums of the grey levels: the right minus the left half-window and
// the lower minus the upper, from column sums over the window's rows.
void MP_CalcSPUVMapSlopeRows(TaskFuncParams band)
{
    const SPTextureJob& job = *(const SPTextureJob*)band.job;
    const int tw = job.tw;
    const int th = job.th;
    const int n = job.window;
    // Holds n extra columns on each side, so that the window around the first and last pixel needs
    // no wrapping of its own.
    std::vector<int> columnSum(tw + 2 * n), rowDifference(tw + 2 * n);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        for (int j = 0; j < tw + 2 * n; ++j) {
            const int x = spWrap(j - n, tw);
            int sum = 0, difference = 0;
            for (int dy = -n; dy <= n; ++dy)
                sum += job.bump[((int64_t)spWrap(y + dy, th) * tw + x) * 3 + 1];
            // Rows below minus rows above; the pixel's own row cancels out and is left out.
            for (int dy = 1; dy <= n; ++dy)
                difference += job.bump[((int64_t)spWrap(y + dy, th) * tw + x) * 3 + 1] -
                              job.bump[((int64_t)spWrap(y - dy, th) * tw + x) * 3 + 1];
            columnSum[j] = sum;
            rowDifference[j] = difference;
        }
        unsigned char* out = job.bump + (int64_t)y * tw * 3;
        for (int x = 0; x < tw; ++x) {
            const int c = x + n;
            // The centre column counts for the vertical slope but not for the horizontal one.
            int sx = 0, sy = rowDifference[c];
            for (int d = 1; d <= n; ++d) {
                sx += columnSum[c + d] - columnSum[c - d];
                sy += rowDifference[c + d] + rowDifference[c - d];
            }
            // The shift grows with the window. A step from 0 to 100 with n = 3 sums to 3 * 7 * 100
            // = 2100, which shifts to 131, is limited to 127 and stored as 255.
            out[x * 3] = (unsigned char)(std::clamp(sx >> (n + 1), -127, 127) + 128);
            out[x * 3 + 2] = (unsigned char)(std::clamp(sy >> (n + 1), -127, 127) + 128);
        }
    }
}

// Task t takes column blocks t, t + T, ... of every row: a narrow brush
// square still keeps every thread busy, and blocks of several cache lines keep
// the tasks from writing into the same lines of the result.
constexpr int kSPTextureBlock = 32;

void MP_CalcSPTextureColumns(TaskFuncParams task)
{
    const SPTextureJob& job = *(const SPTextureJob*)task.job;
    const MP_SPParams& p = *job.p;
    const int W = (int)p.uiWidth;
    const int H = (int)p.uiHeight;
    const int Mw = p.iMaskWidth;
    const uint16_t* mask = p.pTextureMask[job.index];
    // Brings a sum over the samples, each counted up to 65535, to 0..1.
    const float P = 1.0f / ((float)job.sampleCount * 65535.0f);
    const float halfW = (float)W * 0.5f;
    const float halfH = (float)H * 0.5f;
    const float* specular = MP_SharedFloatTable1;
    const float* gammaR = MP_SharedFloatTable2;
    const float* gammaG = MP_SharedFloatTable3;
    const float* gammaB = MP_SharedFloatTable4;
    for (int y = job.area.firstRow; y < job.area.endRow; ++y) {
        const uint16_t* maskRow = mask + (int64_t)job.area.rowMap[y] * Mw;
        uint16_t* row = p.pResult + (int64_t)y * W * 3;
        const int first = job.area.firstColumn;
        const int skip = (task.taskCount - 1) * kSPTextureBlock;
        // At the end of a block x jumps over the blocks of the other tasks. With four tasks and
        // first = 0, task 1 covers 32 to 63 and goes on at 160.
        for (int x = first + task.taskIndex * kSPTextureBlock; x < job.area.endColumn;
             x += (x + 1 - first) % kSPTextureBlock == 0 ? 1 + skip : 1) {
            const int m = maskRow[job.area.columnMap[x]];
            if (m == 0)
                continue;
            uint16_t* px = row + x * 3;
            const float wt = (float)((m * job.weight) >> 14) / 65535.0f;
            const float r = (float)px[0] / 65535.0f;
            const float g = (float)px[1] / 65535.0f;
            const float b = (float)px[2] / 65535.0f;
            const int64_t at = (int64_t)y * W + x;
            // The luminance comes from the map made before the first texture, whereas r, g and b
            // already contain the textures applied before this one.
            const float L = (float)job.lum[at];
            int sums[5] = {0, 0, 0, 0, 0};
            for (int s = 0; s < job.sampleCount; ++s) {
                // Position relative to the picture's centre in texture pixels; brightness then
                // shifts the lookup, so the texture appears to follow the picture's shapes.
                const float u = ((float)x + (float)job.sampleColumn[s] * job.spacing - halfW) * job.stepX -
                                L * job.dispX - job.offX;
                const float v = ((float)y + (float)job.sampleRow[s] * job.spacing - halfH) * job.stepY -
                                L * job.dispY - job.offY;
                // Accumulates over the samples: the first three sums are used below as texture
                // colour, the last two as slopes.
                MP_addPixelBilinear8WrapPair(u, v, job.tw, job.th, job.texture, job.bump, sums);
            }
            float t[3];
            for (int c = 0; c < 3; ++c) {
                const float tc = (float)sums[c] * P;
                // Contrast around 0.5, where -0.75 leaves a quarter of the distance.
                t[c] = std::clamp(tc + (tc - 0.5f) * job.contrast, 0.0f, 1.0f);
            }
            const float TR = gammaR[(int)(t[0] * 65535.0f) & 0xFFFF];
            const float TG = gammaG[(int)(t[1] * 65535.0f) & 0xFFFF];
            const float TB = gammaB[(int)(t[2] * 65535.0f) & 0xFFFF];
            const float du = (float)sums[3] * P;
            const float dv = (float)sums[4] * P;
            // Slope of the picture, scaled by structure, minus the slope of the texture brought to
            // -1..1.
            const float nx = (float)(job.gradients[at * 2] - 32768) * job.structure - (2.0f * du - 1.0f);
            const float ny = (float)(job.gradients[at * 2 + 1] - 32768) * job.structure - (2.0f * dv - 1.0f);
            // A flat spot looks up entry 65535 and gets 1.5, while steeper slopes move towards
            // 0.5. relief fades this between no effect at 0 and full effect at 1.
            const float light =
                (job.relief * specular[(int)(65535.0f / (nx * nx + ny * ny + 1.0f)) & 0xFFFF] + (1.0f - job.relief)) *
                wt;
            const float N = (L / 65535.0f * 1.5f + job.gloss + std::max(r, std::max(g, b))) * job.bright;
            float sum = r + g + b;
            // A black pixel would otherwise divide by zero in keep.
            if (!(sum > 0.0f))
                sum = 0.001f;
            const float cs = job.colorSource;
            // Scales the picture's own colour so that its channels add up to the brightness of the
            // lit texture. colorSource 0 thus keeps the picture's hue, and 1 takes the texture's
            // colour.
            const float keep = (1.0f - cs) * (TR * N + TG * N + TB * N) / sum;
            const float T[3] = {TR, TG, TB};
            const float in[3] = {r, g, b};
            for (int c = 0; c < 3; ++c) {
                // light already contains wt, so the second term must not be weighted again.
                const float value = (1.0f - wt) * in[c] + light * (keep * in[c] + cs * T[c] * N);
                px[c] = (uint16_t)(int)(std::clamp(value, 0.0f, 1.0f) * 65535.0f);
            }
        }
    }
}

// Sample offsets of the five antialiasing patterns: half-widths per row.
void spSamplingPattern(int pattern, SPTextureJob& job)
{
    static const int kHalfWidths[5][5] = {{0}, {0, 1, 0}, {1, 1, 1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
    static const int kHalfHeights[5] = {0, 1, 1, 2, 2};
    // An unknown pattern falls back to a single sample at the pixel itself.
    if (pattern < 0 || pattern > 4)
        pattern = 0;
    const int hh = kHalfHeights[pattern];
    job.sampleCount = 0;
    for (int j = -hh; j <= hh; ++j) {
        const int hw = kHalfWidths[pattern][j + hh];
        for (int k = -hw; k <= hw; ++k) {
            job.sampleRow[job.sampleCount] = j;
            job.sampleColumn[job.sampleCount] = k;
            ++job.sampleCount;
        }
    }
    const int c = kHalfWidths[pattern][hh];
    // Keeps the samples within the pixel: pattern 1 gives 1/3, and pattern 4 gives 0.2, so its
    // outermost samples lie 0.4 from the centre.
    job.spacing = pattern == 0 ? 0.0f : (1.0f - 1.0f / (float)(2 * c + 1)) * 0.5f / (float)std::max(1, hh);
}

float spStretch(float value)
{
    const float s = value + 1.0f;
    // 0 maps to 1 on both branches. Negative values shrink linearly, down to 0.1 at -1, while
    // positive ones grow fast: 0.5 gives 4 and 1 gives 9.
    if (s < 1.0f)
        return s * 0.9f + 0.1f;
    const float q = (s - 1.0f) * 2.0f + 1.0f;
    return q * q;
}

void spLogStage(double stamp, const char* name)
{
    if (MP_UI_GetDebugOutput())
        printf("%6.2f ms - %s \r\n", MP_GetElapsedMs(stamp), name);
}

// Blurred luminance of the result around the work area and its gradients,
// shared by every texture of the call. False when the blur found no memory.
bool spMakePictureMaps(SPTextureJob& job)
{
    const MP_SPParams& p = *job.p;
    const int W = (int)p.uiWidth;
    const int H = (int)p.uiHeight;
    TaskFuncParams templ = {};
    templ.job = &job;
    const int T = MP_UI_GetIdealThreadCount();

    double stamp = MP_GetTimeStamp();
    job.margin = (int)((float)std::max(W, H) * 0.02f);
    // The plane may still hold an earlier blur, and the box blur below runs over the whole
    // picture, so what the luminance pass does not fill must be cleared.
    std::memset(job.lum, 0, (size_t)W * H * 2);
    MP_RunBandsRange(MP_CalcSPLuminanceMapRows, &templ, std::max(0, job.area.firstRow - job.margin),
                     std::min(H, job.area.endRow + job.margin), spOverlayBands());
    spLogStage(stamp, "MP_CalcSPLuminanceMap");

    stamp = MP_GetTimeStamp();
    const int blurred = MP_MT_BoxBlurGrey16(job.margin, 2, W, H, job.lum, job.lum, 2, 2);
    spLogStage(stamp, "MP_MT_BlurUnsignedShortBufferKernelSize");
    if (blurred != MP_SUCCESS)
        return false;

    stamp = MP_GetTimeStamp();
    const float ratio = (float)std::max(W, H) / (float)std::max(p.iMaskWidth, p.iMaskHeight);
    // Weakens the gradients when the picture is smaller than the mask: a ratio of 0.25 gives about
    // 0.29. From a ratio of 1 on the scale stays 1.
    job.gradientScale = std::clamp(std::pow(ratio, 0.9f), 0.001f, 1.0f);
    MP_RunBandsRange(MP_CalcGradientFromLuminanceMapRows, &templ, std::max(0, job.area.firstRow - 1),
                     std::min(H, job.area.endRow + 1), T);
    spLogStage(stamp, "MP_CalcGradientFromLuminanceMap");
    return true;
}

void MP_CalcSPPhongTable(SPTextureJob& job)
{
    const MP_SPParams& p = *job.p;
    const int i = job.index;
    const double stamp = MP_GetTimeStamp();
    // Picture pixels per mask pixel; a larger picture raises the exponent and narrows the
    // highlights. The added 1 rules out a zero divisor.
    const float q = (float)((int64_t)p.uiWidth * p.uiHeight) / (float)((int64_t)p.iMaskWidth * p.iMaskHeight + 1);
    // A specularity below 1 would raise a negative base to a fractional power.
    const float gloss = std::max(0.0f, (p.fTextureSpecularity[i] - 1.0f) / 255.0f);
    const float ex = std::pow(gloss, 1.5f);
    // With q = 1 a specularity of 1 gives 1.2, and 256 gives 52.2.
    job.specularExponent = q * (ex * 255.0f + 1.0f) * 0.2f + 1.0f;
    float g[3] = {p.fTextureGammaR[i], p.fTextureGammaG[i], p.fTextureGammaB[i]};
    // 0.5 is neutral and becomes exponent 1; 0 becomes 1.995 and 1 becomes 0.005.
    for (float& v : g)
        v = (1.0f - v) * 1.99f + 0.005f;
    // Each channel loses half of the distance by which the other two left 1. If just red goes to
    // 1.995, green and blue drop to about 0.50 and red stays.
    job.gamma[0] = std::clamp(g[0] - (std::fabs(1.0f - g[1]) + std::fabs(1.0f - g[2])) * 0.5f, 0.0f, 4.0f);
    job.gamma[1] = std::clamp(g[1] - (std::fabs(1.0f - g[0]) + std::fabs(1.0f - g[2])) * 0.5f, 0.0f, 4.0f);
    job.gamma[2] = std::clamp(g[2] - (std::fabs(1.0f - g[0]) + std::fabs(1.0f - g[1])) * 0.5f, 0.0f, 4.0f);
    TaskFuncParams templ = {};
    templ.job = &job;
    MP_RunBands(MP_CalcSPPhongTableRows, &templ, 65536, MP_UI_GetIdealThreadCount());
    spLogStage(stamp, "Phongtable");
}

// The texture's bump map in the scratch buffer; null without texture data or
// scratch memory.
unsigned char* MP_CalcSPUVMap(SPTextureJob& job, int slot)
{
    const double stamp = MP_GetTimeStamp();
    unsigned char* bump = nullptr;
    job.texture = (const unsigned char*)MP_GetTextureData(slot);
    job.tw = MP_GetTextureWidth(slot);
    job.th = MP_GetTextureHeight(slot);
    // The bump map is built just for textures with 3 bytes a pixel, the layout the passes below
    // step through.
    if (job.texture && job.tw > 0 && job.th > 0 && MP_GetTextureBytesPerPixel(slot) == 3)
        bump = (unsigned char*)MP_GetBuffer((uint64_t)job.tw * job.th * 3);
    if (bump) {
        job.bump = bump;
        job.window = job.tw > 499 ? 4 : 3;
        TaskFuncParams templ = {};
        templ.job = &job;
        const int T = MP_UI_GetIdealThreadCount();
        MP_RunBands(MP_CalcSPUVMapGreyRows, &templ, job.th, T);
        MP_RunBands(MP_CalcSPUVMapSlopeRows, &templ, job.th, T);
    }
    spLogStage(stamp, "Create UV-Map");
    return bump;
}

}  // namespace

void MP_CalcSPCompositeStage(const MP_SPParams* params, int i, const MP_SPWorkArea& area)
{
    const MP_SPParams& p = *params;
    if (!p.pCompositeMask[i] || !p.pCompositeImage[i] || p.iCompositeActive[i] != 1 ||
        !(p.fCompositeOpacity[i] > 0.0f))
        return;
    const int T = MP_UI_GetIdealThreadCount();
    SPCompositeJob job{};
    job.p = &p;
    job.index = i;
    job.area = area;
    TaskFuncParams templ = {};
    templ.job = &job;

    double stamp = MP_GetTimeStamp();
    float exponent = 2.0f - p.fCompositeLuminance[i];
    // Luminance 1 leaves the curve straight. 0 gives exponent 4 and darkens, 2 gives 0.25 and
    // brightens.
    exponent = exponent > 1.0f ? exponent * exponent : (exponent - 1.0f) * 0.75f + 1.0f;
    job.exponent = exponent;
    MP_RunBands(MP_CalcSPCompositeTableRows, &templ, 65536, T);
    spLogStage(stamp, "Composite create table");

    stamp = MP_GetTimeStamp();
    // The fifth power makes the scale steep: scale 2 shows 1/32 of the picture's width, so it
    // appears 32 times larger.
    const float C = 1.0f / std::pow(p.fCompositeScale[i], 5.0f);
    job.contrast = (int)(p.fCompositeContrast[i] * 2.0f * 1024.0f);
    // 0.5 is neutral at 1024. Lower settings are compressed so that even 0 keeps 204, about a
    // fifth of the contrast.
    if (job.contrast < 1024)
        job.contrast = job.contrast * 80 / 100 + 204;
    job.saturation = (int)((p.fCompositeSaturation[i] - 0.5f) * 2.0f * 1024.0f);
    // 0.5 is neutral and 0 gives grey. Above that the effect is doubled, so 1 triples the distance
    // from the mean.
    if (job.saturation > 0)
        job.saturation *= 2;
    float a = p.fCompositeAspect[i];
    if (p.iCompositeAutoAspect[i] == 1) {
        const float maskAspect = (float)std::max(p.iMaskWidth, 1) / (float)std::max(p.iMaskHeight, 1);
        const float pictureAspect =
            (float)std::max(p.iCompositeImageWidth[i], 1) / (float)std::max(p.iCompositeImageHeight[i], 1);
        a = std::sqrt(maskAspect / pictureAspect);
    }
    // Both branches meet at 1: 1.2 becomes 1.44 and 0.81 becomes 0.9.
    if (a > 1.0f)
        a = a * a;
    else if (a < 1.0f)
        a = std::sqrt(a);
    // Multiplying one axis and dividing the other changes the proportions but not the covered
    // area.
    job.scaleH = C * a;
    job.scaleV = C / a;
    job.weight = (int)(p.fCompositeOpacity[i] * 16384.0f);
    MP_RunBandsRange(MP_CalcSPCompositeRows, &templ, area.firstRow, area.endRow, spOverlayBands());
    if (MP_UI_GetDebugOutput())
        printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n", MP_GetElapsedMs(stamp),
               i, p.iCompositeActive[i], p.fCompositeScale[i], p.fCompositeScrollH[i], p.fCompositeScrollV[i]);
}

void MP_CalcSPTextureStages(const MP_SPParams* params, const MP_SPWorkArea& area, uint16_t* workPlane)
{
    const MP_SPParams& p = *params;
    const int W = (int)p.uiWidth;
    const int H = (int)p.uiHeight;
    const int T = MP_UI_GetIdealThreadCount();
    SPTextureJob job{};
    job.p = &p;
    job.area = area;
    job.lum = workPlane;
    // One plane of luminance and two of gradients fill exactly the three values a pixel that the
    // caller allocated.
    job.gradients = workPlane + (int64_t)W * H;
    bool mapsMade = false;
    for (int i = 0; i < MP_SP_TEXTURES; ++i) {
        const int slot = p.iTextureIndex[i];
        if (!p.pTextureMask[i] || p.iTextureActive[i] != 1 || !(p.fTextureOpacity[i] > 0.0f) || slot < 0 ||
            slot >= MP_TEXTURE_SLOTS)
            continue;
        job.index = i;
        if (!mapsMade) {
            // Made at the first texture that really runs, so a call without one costs nothing.
            // Without the maps no texture can be drawn, hence the return.
            if (!spMakePictureMaps(job))
                return;
            mapsMade = true;
        }
        MP_CalcSPPhongTable(job);
        unsigned char* bump = MP_CalcSPUVMap(job, slot);

        const double stamp = MP_GetTimeStamp();
        if (bump) {
            spSamplingPattern(p.iTextureSampling[i], job);
            const float maxSide = (float)std::max(W, H);
            const float scale = std::pow(p.fTextureScale[i], 1.1f);
            // Both axes divide by the longer side. At scale 1 without stretch a texture 1000 wide
            // on a side of 4000 advances 0.25 pixels a step and spans that side once.
            job.stepX = (float)job.tw / maxSide * scale * spStretch(p.fTextureScaleH[i]);
            job.stepY = (float)job.th / maxSide * scale * spStretch(p.fTextureScaleV[i]);
            const float distortion = p.fTextureScale[i] * 0.25f + 1.0f;
            // Divided by 65535 because it is multiplied by a luminance level; full white shifts by
            // the texture's width times the distortion.
            job.dispX = (float)job.tw / 65535.0f * p.fTextureDistortH[i] * distortion;
            job.dispY = (float)job.th / 65535.0f * p.fTextureDistortV[i] * distortion;
            job.offX = (float)job.tw * p.fTextureOffsetH[i];
            job.offY = (float)job.th * p.fTextureOffsetV[i];
            const float specularity = p.fTextureSpecularity[i];
            const float structure = p.fTextureImageStructure[i];
            job.gloss = specularity / 2048.0f;
            // The stronger of structure and specularity sets the relief; the inner limits keep
            // negative values out of the roots.
            job.relief = std::max(std::sqrt(std::max(0.0f, structure * 0.5f)),
                                  std::sqrt(std::max(0.0f, (specularity - 1.0f) / 255.0f)));
            job.structure = structure * 0.015259022f;
            // Luminance 1 gives about 0.71 and 2 gives 2.
            job.bright = 2.0f * std::pow(p.fTextureLuminance[i] * 0.5f, 1.5f);
            const float contrast = p.fTextureContrast[i];
            job.contrast = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
            job.colorSource = p.fTextureColorSource[i];
            job.weight = (int)(p.fTextureOpacity[i] * 16384.0f);
            TaskFuncParams task = {};
            task.job = &job;
            task.taskCount = T;
            for (int t = 0; t < T; ++t) {
                task.taskIndex = t;
                runTask(MP_CalcSPTextureColumns, &task);
            }
            // The tasks read job, the shared tables and the bump buffer, which the next texture
            // overwrites, and job lives on this stack frame. So they must be done before the loop
            // goes on or the function returns.
            waitForTasks();
        }
        if (MP_UI_GetDebugOutput())
            printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", MP_GetElapsedMs(stamp), i,
                   slot, p.fTextureScale[i], p.fTextureSpecularity[i]);
    }
}
