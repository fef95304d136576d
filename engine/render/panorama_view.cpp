/*
 * Renders a perspective view by asking, for each output position, which panorama position it looks
 * at. The entry point builds the view axes once and hands bands of rows to tasks, whose worker
 * cuts them into blocks. drawBlock maps the block's corners with sourceAt and either steps
 * linearly between them or falls back to exactPixel. The tasks read one shared job and write
 * separate rows, so they need no locking.
 */
#include "engine/render/panorama_view.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>

namespace {

struct PanoramaJob {
    int W;
    int H;
    int stride;
    int srcW;
    int srcH;
    const uint16_t* src;
    uint32_t* dst;
    int block;
    float zoom;
    // Rows of the view basis: d = a u + b v + 0.7 w.
    float u[3], v[3], w[3];
};

const float kPanoramaPi = 3.14159265f;

inline void sourceAt(const PanoramaJob& job, float x, float y, float* sx, float* sy)
{
    // At zoom 1, b runs from -1 to 1 against a forward distance of 0.7, which makes the horizontal
    // field about 110 degrees; a covers half that range.
    const float a = ((float)y / (float)job.H - 0.5f) / job.zoom;
    const float b = (2.0f * x / (float)job.W - 1.0f) / job.zoom;
    float d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = a * job.u[i] + b * job.v[i] + 0.7f * job.w[i];
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Longitude pi maps to x = 0 and -pi to x = srcW, so the seam lies behind atan2's jump. With
    // yaw and pitch 0 the view's centre has d = (0, 0, 0.7) and lands at a quarter of the width
    // and half the height.
    const float lon = std::atan2(d[2], d[0]);
    float s = d[1] / length;
    // Rounding can push the quotient just past 1, where asin would return NaN.
    s = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
    const float lat = std::asin(s);
    *sx = (0.5f - lon / (2.0f * kPanoramaPi)) * (float)job.srcW;
    *sy = (0.5f - lat / kPanoramaPi) * (float)job.srcH;
}

inline uint32_t exactPixel(const PanoramaJob& job, float x, float y)
{
    float sx, sy;
    sourceAt(job, x, y, &sx, &sy);
    const float3 c = MP_getPixelNearestWrapF(sx, sy, job.srcW, job.srcH, job.src);
    const uint32_t r = (uint32_t)(int)(c.x * 65535.0f) >> 8;
    const uint32_t g = (uint32_t)(int)(c.y * 65535.0f) >> 8;
    const uint32_t b = (uint32_t)(int)(c.z * 65535.0f) >> 8;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void drawBlock(const PanoramaJob& job, int x0, int y0, int yEnd)
{
    // The corners are taken at the full block size even when the block is clipped, so the
    // interpolation steps don't depend on the clipping.
    const int n = job.block;
    const int x1 = x0 + n < job.W ? x0 + n : job.W;
    const int y1 = y0 + n < yEnd ? y0 + n : yEnd;
    float sx[4], sy[4];  // top-left, bottom-left, top-right, bottom-right
    sourceAt(job, (float)x0, (float)y0, &sx[0], &sy[0]);
    sourceAt(job, (float)x0, (float)(y0 + n), &sx[1], &sy[1]);
    sourceAt(job, (float)(x0 + n), (float)y0, &sx[2], &sy[2]);
    sourceAt(job, (float)(x0 + n), (float)(y0 + n), &sx[3], &sy[3]);
    float minX = sx[0], maxX = sx[0];
    bool awayFromPoles = true;
    for (int i = 0; i < 4; ++i) {
        minX = sx[i] < minX ? sx[i] : minX;
        maxX = sx[i] > maxX ? sx[i] : maxX;
        awayFromPoles = awayFromPoles && sy[i] > 0.05f * (float)job.srcH && sy[i] < 0.95f * (float)job.srcH;
    }
    // Across the seam x jumps by nearly the full width: corners at 3990 and 10 of 4000 would
    // interpolate through 2000, the opposite side. Within 5 percent of the top or bottom,
    // longitude turns too fast for linear steps.
    if (maxX - minX < (float)job.srcW * 0.5f && awayFromPoles) {
        // The top edge's step serves all rows, and the left edge supplies each row's start. The
        // bottom-right corner takes part in the test above but not in the interpolation.
        const float stepX = (sx[2] - sx[0]) / (float)n;
        const float stepY = (sy[2] - sy[0]) / (float)n;
        for (int y = y0; y < y1; ++y) {
            const float k = (float)(y - y0) / (float)n;
            float px = sx[0] + k * (sx[1] - sx[0]);
            float py = sy[0] + k * (sy[1] - sy[0]);
            uint32_t* out = job.dst + (int64_t)y * job.stride;
            for (int x = x0; x < x1; ++x, px += stepX, py += stepY) {
                int ix = (int)px, iy = (int)py;
                // A position can equal srcW exactly, and the steps can run slightly past the
                // corners, so the index is limited.
                ix = ix < 0 ? 0 : (ix >= job.srcW ? job.srcW - 1 : ix);
                iy = iy < 0 ? 0 : (iy >= job.srcH ? job.srcH - 1 : iy);
                const uint16_t* p = job.src + ((int64_t)iy * job.srcW + ix) * 3;
                out[x] = 0xFF000000u | ((uint32_t)(p[0] >> 8) << 16) | ((uint32_t)(p[1] >> 8) << 8) |
                         (uint32_t)(p[2] >> 8);
            }
        }
        return;
    }
    for (int y = y0; y < y1; ++y) {
        uint32_t* out = job.dst + (int64_t)y * job.stride;
        for (int x = x0; x < x1; ++x)
            out[x] = exactPixel(job, (float)x, (float)y);
    }
}

void MP_PanoramaViewWorker(TaskFuncParams band)
{
    const PanoramaJob& job = *(const PanoramaJob*)band.job;
    // Passing rowEnd as the limit keeps the last block from writing into the next band.
    for (int y = band.rowBegin; y < band.rowEnd; y += job.block)
        for (int x = 0; x < job.W; x += job.block)
            drawBlock(job, x, y, band.rowEnd);
}

}  // namespace

void MP_MT_RenderPanoramaView(float yaw, float pitch, float zoom, int W, int H, int stride, int srcW, int srcH,
                              const uint16_t* src, uint32_t* dst)
{
    if (!src || !dst || W <= 0 || H <= 0 || srcW <= 0 || srcH <= 0)
        return;
    if (!std::isfinite(yaw) || !std::isfinite(pitch) || !(zoom > 0.0f) || !std::isfinite(zoom))
        return;  // no view direction to draw
    PanoramaJob job{};
    const float s1 = std::sin(pitch), c1 = std::cos(pitch);
    const float s2 = std::sin(yaw), c2 = std::cos(yaw);
    // u points down the picture, v to the right and w along the view. They are perpendicular unit
    // vectors, so d is never shorter than 0.7 and the division by its length is defined.
    job.u[0] = s2 * s1, job.u[1] = -c1, job.u[2] = -c2 * s1;
    job.v[0] = c2, job.v[1] = 0.0f, job.v[2] = s2;
    job.w[0] = -s2 * c1, job.w[1] = -s1, job.w[2] = c2 * c1;
    job.W = W;
    job.H = H;
    job.stride = stride;
    job.srcW = srcW;
    job.srcH = srcH;
    job.src = src;
    job.dst = dst;
    job.zoom = zoom;
    job.block = W < 1600 ? 16 : 32;

    // Band ends are multiples of 32, so blocks never straddle two bands; the
    // last band takes the rows below the last multiple.
    TaskFuncParams band = {};
    band.job = &job;
    const int threads = MP_UI_GetIdealThreadCount();
    int start = 0;
    for (int i = 1; i <= threads; ++i) {
        // Clearing the low five bits rounds down to a multiple of 32, for example 270 to 256. A
        // band that becomes empty is skipped without moving start, so its rows pass to a later
        // one.
        int end = MP_BandEnd(i, H, threads) & ~31;
        if (i == threads)
            end = H;
        if (end <= start)
            continue;
        band.rowBegin = start;
        band.rowEnd = end;
        runTask(MP_PanoramaViewWorker, &band);
        start = end;
    }
    // The tasks read job from this stack frame, so they must finish before it goes away.
    waitForTasks();
}
