/*
 * Picks one of three resamplers from the ratio of window to target and passes the arguments on
 * unchanged. The two public zoom functions both go through zoomPicture and differ only in the name
 * they log. The three path functions can also be called directly; they forward to the region
 * resamplers and make no choice of their own.
 */
#include "engine/superresolution/preview_zoom.h"

#include "engine/resample/region_resample.h"
#include "engine/settings.h"

#include <cstdio>

namespace {

// The caller and step strings serve the debug line alone. The resampler's result is returned as it
// is, so an out-of-memory code reaches the caller.
int zoomPicture(const char* caller, float dstWidth, float dstHeight, float dstStride, float srcWidth,
                float srcHeight, float left, float top, float right, float bottom, const uint16_t* src,
                uint16_t* dst)
{
    const double stamp = MP_GetTimeStamp();
    const char* step;
    int result;
    // Both axes must match exactly as floats. A window that differs by a fraction of a pixel is
    // not copied but goes to interpolation or averaging.
    if (dstWidth == right - left && dstHeight == bottom - top) {
        step = "MP_SR_zoomPreviewPictureSimple";
        result = MP_SR_zoomPreviewPictureSimple(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top,
                                                right, bottom, src, dst);
    } else if ((right - left) / dstWidth < 2.0f || (bottom - top) / dstHeight < 2.0f) {
        step = "MP_SR_MT_zoomPreviewPictureInterpolate";
        result = MP_SR_MT_zoomPreviewPictureInterpolate(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left,
                                                        top, right, bottom, src, dst);
    } else {
        step = "MP_SR_MT_zoomPreviewPictureAreaQuantize";
        result = MP_SR_MT_zoomPreviewPictureAreaQuantize(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left,
                                                         top, right, bottom, src, dst);
    }
    if (MP_UI_GetDebugOutput())
        printf("%s - %s: %6.3f ms \r\n", caller, step, MP_GetElapsedMs(stamp));
    return result;
}

}  // namespace

// Nothing here checks that the picture really grows; a shrinking window simply takes the path its
// ratio asks for.
int MP_SR_MT_zoomUpscaledPicture(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                 float left, float top, float right, float bottom, const uint16_t* src,
                                 uint16_t* dst)
{
    return zoomPicture("MP_SR_MT_zoomUpscaledPicture", dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left,
                       top, right, bottom, src, dst);
}

int MP_SR_MT_zoomDownscaledPicture(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                   float srcHeight, float left, float top, float right, float bottom,
                                   const uint16_t* src, uint16_t* dst)
{
    return zoomPicture("MP_SR_MT_zoomDownscaledPicture", dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left,
                       top, right, bottom, src, dst);
}

// No scaling takes place on this path, so a direct caller has to pass a window of the target's
// size, the condition zoomPicture tests first.
int MP_SR_zoomPreviewPictureSimple(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                   float srcHeight, float left, float top, float right, float bottom,
                                   const uint16_t* src, uint16_t* dst)
{
    return MP_ResampleImageCopy(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom, src,
                                dst);
}

int MP_SR_MT_zoomPreviewPictureInterpolate(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                           float srcHeight, float left, float top, float right, float bottom,
                                           const uint16_t* src, uint16_t* dst)
{
    return MP_MT_ResampleImageBilinearCentred(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top,
                                              right, bottom, src, dst);
}

// Meant for windows at least twice the target on both axes, which is when zoomPicture comes here;
// a direct caller has to make that choice itself.
int MP_SR_MT_zoomPreviewPictureAreaQuantize(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                            float srcHeight, float left, float top, float right, float bottom,
                                            const uint16_t* src, uint16_t* dst)
{
    return MP_MT_ResampleImageArea(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom,
                                   src, dst);
}
