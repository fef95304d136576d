#include "engine/superresolution/preview_zoom.h"

#include "engine/resample/region_resample.h"
#include "engine/settings.h"

#include <cstdio>

int MP_SR_MT_zoomDownscaledPicture(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                   float srcHeight, float left, float top, float right, float bottom,
                                   const uint16_t* src, uint16_t* dst)
{
    // The region resamplers already address pixels with 64-bit offsets; this
    // entry only adds the choice and the timing of the super-resolution engine.
    const double stamp = MP_GetTimeStamp();
    const char* step;
    int result;
    if (dstWidth == right - left && dstHeight == bottom - top) {
        step = "MP_SR_zoomPreviewPictureSimple";
        result = MP_ResampleImageCopy(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom,
                                      src, dst);
    } else if ((right - left) / dstWidth < 2.0f || (bottom - top) / dstHeight < 2.0f) {
        step = "MP_SR_MT_zoomPreviewPictureInterpolate";
        result = MP_MT_ResampleImageBilinear(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right,
                                             bottom, src, dst);
    } else {
        step = "MP_SR_MT_zoomPreviewPictureAreaQuantize";
        result = MP_MT_ResampleImageArea(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right,
                                         bottom, src, dst);
    }
    if (MP_UI_GetDebugOutput())
        printf("MP_SR_MT_zoomDownscaledPicture - %s: %6.3f ms \r\n", step, MP_GetElapsedMs(stamp));
    return result;
}
