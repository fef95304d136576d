#include "engine/statistics/megapixel_fit.h"

#include "engine/settings.h"

void MP_FitSizeToMegapixels(float width, float height, float megapixels, float* outWidth, float* outHeight,
                            float* outScale)
{
    const float limit = megapixels * 1000000.0f;
    float w = width;
    float h = height;
    float s = 1.0f;
    // The first pass recomputes the unchanged size; the loop ends at the first
    // scale of 1.0, 0.9999, ... (accumulated in float) at which the size fits.
    while (w * h > limit) {
        if (s < 0.0002f)
            break;
        h = s * height;
        w = s * width;
        s = s - 0.0001f;
    }
    *outWidth = (float)(int)w;
    *outHeight = (float)(int)h;
    const float scale = width > 0.0f ? w / width : 1.0f;
    if (outScale)
        *outScale = scale;
    MP_UI_SetScalingFactor(scale);
}
