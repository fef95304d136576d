/*
 * Frames an alignment search from both ends. MP_AlignPrepare obtains the buffers, builds and blurs
 * the image's bitmap and turns down images whose thresholds leave too little to compare. The
 * pointers in SAlignWork are set only once acquire succeeds, and memory held in owned lasts no
 * longer than the struct. After the search, MP_AlignAccepts judges the gain and MP_AlignCopyBack
 * puts the result over the image.
 */
#include "engine/alignment/alignment_search_frame.h"

#include "engine/alignment/alignment_transforms.h"
#include "engine/alignment/align_settings.h"
#include "engine/alignment/median_threshold_bitmap.h"
#include "engine/settings.h"

#include <cmath>
#include <new>

bool SAlignWork::acquire(uint8_t* work, int width, int height)
{
    const size_t pixels = size_t(width) * size_t(height);
    if (!work) {
        owned.reset(new (std::nothrow) uint8_t[pixels * 8]);
        work = owned.get();
        if (!work)
            return false;
    }
    bitmap = work;
    scratch = work + pixels;
    // The target starts after two byte planes, at an even offset, so it keeps the 16-bit alignment
    // of the buffer start.
    target = reinterpret_cast<uint16_t*>(work + pixels * 2);
    return true;
}

void MP_AlignBlurredBitmap(int g, SAlignWork& work, const uint16_t* rgb, int width, int height, float* t1,
                           float* t2, float* t3)
{
    MP_CreateMTB(g, rgb, work.bitmap, width, height, t1, t2, t3);
    MP_BlurMTB(g, 2, width, height, work.bitmap, work.scratch);
}

int MP_AlignPrepare(int g, SAlignWork& work, uint8_t* buffer, const uint16_t* image, int width, int height,
                    const uint8_t* reference, bool flatIsEmpty)
{
    if (!reference || width <= 0 || height <= 0 || !work.acquire(buffer, width, height))
        return MP_ALIGN_NO_MEMORY;
    float t1 = 0, t2 = 0, t3 = 0;
    MP_AlignBlurredBitmap(g, work, image, width, height, &t1, &t2, &t3);
    if (t3 < 0.001f || t1 > 0.999f)
        return MP_ALIGN_NO_INFORMATION;
    if (flatIsEmpty && std::fabs(t1 - t2) < 0.0001f && std::fabs(t3 - t2) < 0.0001f)
        return MP_ALIGN_NO_INFORMATION;
    return MP_ALIGN_OK;
}

bool MP_AlignCancelled() { return MP_UI_GetCancelRequest() != 0; }

bool MP_AlignAccepts(float before, float after)
{
    // Both tests must pass: a clear gain over the old match, and a result that is good enough in
    // itself.
    return after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality;
}

void MP_AlignCopyBack(int g, const uint16_t* target, uint16_t* image, int width, int height)
{
    MP_CopyImageInGroupToCompletion(MP_UI_GetIdealThreadCount(), g, width, height, target, image);
}
