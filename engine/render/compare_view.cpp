/*
 * Renders the visible area of an original and an enlarged image into one target, choosing the
 * source of each pixel by layout and split column. The entry function checks the job and hands it
 * to row bands, which map target positions to fractions of the image, so the pictures line up
 * whatever their pixel sizes. Layouts 0 and 1 use one mapping across the target, while 2 and 3
 * restart it at the split.
 */
#include "engine/render/compare_view.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/render/render_support.h"
#include "engine/result_codes.h"

namespace {

// Needs a size of at least 1, which the entry function ensures before any band runs.
inline int clampIndex(int v, int size) { return v < 0 ? 0 : (v > size - 1 ? size - 1 : v); }

inline float atLeastZero(float v) { return v > 0.0f ? v : 0.0f; }

void MP_CompareViewWorker(TaskFuncParams band)
{
    const MP_CompareViewJob& job = *(const MP_CompareViewJob*)band.job;
    const int oW = job.originalWidth, oH = job.originalHeight;
    const int pW = job.processedWidth, pH = job.processedHeight;
    const bool bilinear = job.interpolation == 1;
    const bool sideBySide = job.layout == 2 || job.layout == 3;
    const float width = job.right - job.left;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const float fy = job.top + (float)y * (job.bottom - job.top) / (float)job.targetHeight;
        const uint16_t* originalRow = job.original + (int64_t)clampIndex((int)((float)oH * fy), oH) * oW * 3;
        uint32_t* out = job.target + (int64_t)y * job.targetWidth;
        for (int x = 0; x < job.targetWidth; ++x) {
            bool processed;
            float fx;
            if (sideBySide) {
                const float r = width / (float)job.targetWidth;
                const bool beyond = x >= job.split;
                processed = job.layout == 2 ? !beyond : beyond;
                // Both parts start at job.left and keep the scale of the full target. With 800
                // columns, split 400 and a visible range of 0 to 1, columns 0 and 400 both give 0
                // and column 399 gives 0.49875.
                fx = job.left + (float)(beyond ? x - job.split : x) * r;
                // Written as a negation so that a NaN position is blanked too. Exactly 1.0 passes,
                // and clampIndex brings it back to the last column for the nearest original.
                if (!(fx >= 0.0f && fx <= 1.0f)) {
                    out[x] = 0;
                    continue;
                }
            } else {
                fx = job.left + (float)x * width / (float)job.targetWidth;
                // A layout outside 0 to 3 leaves this false in each column, so only the original
                // is shown.
                processed = (job.layout == 0 && x < job.split) || (job.layout == 1 && x >= job.split);
            }
            int r, g, b;
            if (processed) {
                // Bilinear positions are shifted by half a pixel so that whole numbers fall on
                // pixel centres: pW = 100 and fx = 0.5 give 49.5. At fx = 0 the shift would give
                // -0.5, which atLeastZero raises to 0.
                if (bilinear)
                    MP_getPixelBilinearViewI(atLeastZero((float)pW * fx - 0.5f), atLeastZero((float)pH * fy - 0.5f),
                                             pW, pH, job.processed, &r, &g, &b);
                else
                    MP_getPixelNearestViewI((float)pW * fx, (float)pH * fy, pW, pH, job.processed, &r, &g, &b);
            } else if (bilinear) {
                unsigned short sr, sg, sb;
                MP_getPixelBilinearS(atLeastZero((float)oW * fx - 0.5f), atLeastZero((float)oH * fy - 0.5f), oW, oH,
                                     job.original, &sr, &sg, &sb);
                r = sr;
                g = sg;
                b = sb;
            } else {
                const uint16_t* p = originalRow + (int64_t)clampIndex((int)((float)oW * fx), oW) * 3;
                r = p[0];
                g = p[1];
                b = p[2];
            }
            // The high byte of g already sits in bits 8 to 15, so masking is enough: 0xABCD
            // becomes 0xAB00. The sum needs channels within 16 bits, or a carry would spill into
            // the next one.
            out[x] = 0xFF000000u + (uint32_t)(r >> 8) * 65536u + ((uint32_t)g & 0xFF00u) + (uint32_t)(b >> 8);
        }
    }
}

}  // namespace

int MP_MT_RenderCompareView(MP_CompareViewJob* job)
{
    if (!job || !job->target || !job->original || !job->processed)
        return MP_ZEROPOINTER;
    // An empty size counts as success with nothing drawn, and leaving here keeps zero divisors
    // away from the worker.
    if (job->targetWidth <= 0 || job->targetHeight <= 0 || job->originalWidth <= 0 || job->originalHeight <= 0 ||
        job->processedWidth <= 0 || job->processedHeight <= 0)
        return MP_SUCCESS;
    MP_RunRenderBands(MP_CompareViewWorker, job, 0, job->targetHeight);
    return MP_SUCCESS;
}
