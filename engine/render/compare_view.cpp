#include "engine/render/compare_view.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/render/render_support.h"
#include "engine/result_codes.h"

namespace {

inline int clampIndex(int v, int size) { return v < 0 ? 0 : (v > size - 1 ? size - 1 : v); }

inline float atLeastZero(float v) { return v > 0.0f ? v : 0.0f; }

void MP_CompareViewWorker(TaskFuncParams band)
{
    const MP_CompareViewJob& job = *(const MP_CompareViewJob*)band.job;
    const int pW = job.processedWidth, pH = job.processedHeight;
    const int uW = job.unprocessedWidth, uH = job.unprocessedHeight;
    const bool bilinear = job.interpolation == 1;
    const bool sideBySide = job.layout == 2 || job.layout == 3;
    const float width = job.right - job.left;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const float fy = job.top + (float)y * (job.bottom - job.top) / (float)job.targetHeight;
        const uint16_t* processedRow = job.processed + (int64_t)clampIndex((int)((float)pH * fy), pH) * pW * 3;
        uint32_t* out = job.target + (int64_t)y * job.targetWidth;
        for (int x = 0; x < job.targetWidth; ++x) {
            bool original;
            float fx;
            if (sideBySide) {
                const float r = width / (float)job.targetWidth;
                const bool beyond = x >= job.split;
                original = job.layout == 2 ? !beyond : beyond;
                fx = job.left + (float)(beyond ? x - job.split : x) * r;
                if (!(fx >= 0.0f && fx <= 1.0f)) {
                    out[x] = 0;
                    continue;
                }
            } else {
                fx = job.left + (float)x * width / (float)job.targetWidth;
                original = (job.layout == 0 && x < job.split) || (job.layout == 1 && x >= job.split);
            }
            int r, g, b;
            if (original) {
                if (bilinear)
                    MP_getPixelBilinearViewI(atLeastZero((float)uW * fx - 0.5f), atLeastZero((float)uH * fy - 0.5f),
                                             uW, uH, job.unprocessed, &r, &g, &b);
                else
                    MP_getPixelNearestViewI((float)uW * fx, (float)uH * fy, uW, uH, job.unprocessed, &r, &g, &b);
            } else if (bilinear) {
                unsigned short sr, sg, sb;
                MP_getPixelBilinearS(atLeastZero((float)pW * fx - 0.5f), atLeastZero((float)pH * fy - 0.5f), pW, pH,
                                     job.processed, &sr, &sg, &sb);
                r = sr;
                g = sg;
                b = sb;
            } else {
                const uint16_t* p = processedRow + (int64_t)clampIndex((int)((float)pW * fx), pW) * 3;
                r = p[0];
                g = p[1];
                b = p[2];
            }
            out[x] = 0xFF000000u + (uint32_t)(r >> 8) * 65536u + ((uint32_t)g & 0xFF00u) + (uint32_t)(b >> 8);
        }
    }
}

}  // namespace

int MP_MT_RenderCompareView(MP_CompareViewJob* job)
{
    if (!job || !job->target || !job->processed || !job->unprocessed)
        return MP_ZEROPOINTER;
    if (job->targetWidth <= 0 || job->targetHeight <= 0 || job->processedWidth <= 0 || job->processedHeight <= 0 ||
        job->unprocessedWidth <= 0 || job->unprocessedHeight <= 0)
        return MP_SUCCESS;
    MP_RunRenderBands(MP_CompareViewWorker, job, 0, job->targetHeight);
    return MP_SUCCESS;
}
