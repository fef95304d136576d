/*
 * Derives a blurred 16-bit RGB picture from a source picture and keeps it in one file-wide buffer.
 * A request whose key does not match releases the old buffer, allocates a new one, fills it
 * through the worker for its kind or by a plain copy, and blurs it in place. The buffer and its
 * key variables change without a lock, so requests and releases must not overlap.
 */
#include "engine/latent/create_mask_buffer.h"

#include "engine/filters/box_blur.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int64_t MP_createMaskBufferSize = 0;
int MP_createMaskBufferKind = -1;

namespace {

uint16_t* g_maskBuffer = nullptr;
// Both sides are kept because the public pixel count cannot tell 200 x 100 from 100 x 200.
int g_maskBufferWidth = 0;
int g_maskBufferHeight = 0;

struct CreateMaskJob {
    int width;
    int height;
    const uint16_t* picture;
    uint16_t* buffer;
};

// Squares each channel, adds 0.001 and divides by the length of the three, which largely drops
// brightness and keeps the colour ratio. White gives 1.001 / 1.734 in each channel, about 37,836;
// black gives the same, as the 0.001 keeps the length above 0.
void MP_CreateMaskColorWorker(TaskFuncParams band)
{
    const CreateMaskJob& job = *(const CreateMaskJob*)band.job;
    const float k = 1.0f / 65535.0f;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* c = job.picture + row + x * 3;
            uint16_t* d = job.buffer + row + x * 3;
            float s[3];
            for (int i = 0; i < 3; ++i) {
                const float v = (float)c[i] * k;
                s[i] = v * v + 0.001f;
            }
            const float length = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
            for (int i = 0; i < 3; ++i)
                d[i] = (uint16_t)(int)(65535.0f * s[i] / length);
        }
    }
}

void MP_CreateMaskDetailWorker(TaskFuncParams band)
{
    const CreateMaskJob& job = *(const CreateMaskJob*)band.job;
    const int w = job.width;
    const int h = job.height;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = job.picture + ((int64_t)y * w + x) * 3;
            int sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                // Beyond the border the nearest edge pixel stands in, so at a corner at least
                // three of the eight neighbours are the pixel itself and add 0.
                const int ny = y + dy < 0 ? 0 : (y + dy >= h ? h - 1 : y + dy);
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    const int nx = x + dx < 0 ? 0 : (x + dx >= w ? w - 1 : x + dx);
                    const uint16_t* n = job.picture + ((int64_t)ny * w + nx) * 3;
                    for (int i = 0; i < 3; ++i)
                        sum[i] += std::abs((int)c[i] - (int)n[i]);
                }
            }
            uint16_t* d = job.buffer + ((int64_t)y * w + x) * 3;
            for (int i = 0; i < 3; ++i)
                d[i] = (uint16_t)(sum[i] / 8);
        }
    }
}

}  // namespace

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(g_maskBuffer);
    g_maskBuffer = nullptr;
    g_maskBufferWidth = 0;
    g_maskBufferHeight = 0;
    MP_createMaskBufferSize = 0;
    MP_createMaskBufferKind = -1;
    if (MP_UI_GetDebugOutput() == 1)
        printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* picture, int kind)
{
    // The picture takes no part in the key: if its pixels change at the same size and kind, the
    // old buffer still comes back until a release or another key drops it.
    if (g_maskBuffer && width == g_maskBufferWidth && height == g_maskBufferHeight && kind == MP_createMaskBufferKind)
        return g_maskBuffer;
    // Released before the checks, so a null picture or a failed allocation also ends with no
    // buffer held.
    MP_UI_ReleaseCreateMaskBuffer();
    if (!picture || width <= 0 || height <= 0)
        return nullptr;
    const int64_t pixels = (int64_t)width * height;
    const uint64_t bytes = (uint64_t)pixels * 6;
    g_maskBuffer = MP_AllocationAllowed(bytes) ? (uint16_t*)std::malloc((size_t)bytes) : nullptr;
    if (!g_maskBuffer)
        return nullptr;
    g_maskBufferWidth = width;
    g_maskBufferHeight = height;
    MP_createMaskBufferSize = pixels;
    MP_createMaskBufferKind = kind;

    if (kind == 1 || kind == 2) {
        CreateMaskJob job{width, height, picture, g_maskBuffer};
        TaskFuncParams band = {};
        band.job = &job;
        MP_RunBands(kind == 1 ? MP_CreateMaskColorWorker : MP_CreateMaskDetailWorker, &band, height,
                    MP_UI_GetIdealThreadCount());
    } else {
        std::memcpy(g_maskBuffer, picture, (size_t)pixels * 6);
    }

    const double megapixels = (double)pixels / 1000000.0;
    // A 4000 x 3000 picture has 12 megapixels and gets radius 4.
    const int radius = megapixels < 3.0 ? 2 : (megapixels < 18.0 ? 4 : 6);
    MP_MT_BoxBlurRGB48(radius, 2, width, height, g_maskBuffer, g_maskBuffer, 6, 6);
    if (MP_UI_GetDebugOutput() == 1)
        printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", radius);
    return g_maskBuffer;
}
