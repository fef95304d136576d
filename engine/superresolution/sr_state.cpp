/*
 * Defines the engine's shared globals and manages the memory behind its images. Image buffers only
 * grow: a request that fits keeps the old block, a larger one frees it and allocates anew through
 * MP_SR_Alloc. Freeing also nulls the pointer and zeroes the capacity, so a later request
 * allocates again and a second free does nothing. MP_SR_initImageSlots sets the starting state,
 * and MP_SR_freeImageMemory builds on MP_SR_freeStepMemory, which leaves the result image alone.
 */
#include "engine/superresolution/sr_state.h"

#include "engine/convert/freeimage_conversion.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_tables.h"
#include "engine/superresolution/sr_transforms.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Values are matched to the fields of MP_SR_Settings by position, so a field added or moved there
// needs the same change here.
const MP_SR_Settings kDefaultSettings = {
    0xF800, 40, 1, 99, 0x4000, 0x8000, 0x300, 25, -1, 200, 6, 0.22f, 255, 0x200, 0.008f,
    1, 2, 1, 1, 2.0f, 1.5f, 100, 0.5f, 1, 1, 255, 1, 1, 1, -1,
};

// Indexed by MP_SR_Timing, so the order must follow that enum; a missing name would leave a null
// pointer at the end.
const char* const kTimingNames[MP_SR_TIMING_COUNT] = {
    "DeNoise", "Microdetail", "Brightness", "Deblur-sharpen", "Color", "Grain", "Alloc Patch Memory",
    "Clear Patch Memory", "Clear Threaded Patch Memory", "Create Scaled Base", "Create Scaled Materials",
    "Create Scaled TrainImages", "Gamma Table", "Gamma Images", "Flip Images", "Mirror Images",
    "RotateLeft Images", "RotateRight Images", "Stacking", "Create Main Patchlist", "Prepare Patchlist",
    "Base as Train to Patchlist", "Materials to Patchlist", "Trainimages to Patchlist", "Solid Patches",
    "Create Patch Classes", "Solid Patch Classes", "Linearize Patchclass List", "Merge Threaded Patchlists",
    "Calc Super-Resolution Pixel", "Color Normalization",
};

void freeImage(MP_SR_Image& image)
{
    free(image.data);
    image.data = nullptr;
    image.capacity = 0;
}

// Grow-only: keeps the buffer (and its contents) when it is large enough.
bool growImage(MP_SR_Image& image, uint64_t bytes)
{
    if (image.data && image.capacity >= bytes)
        return true;
    // The old block goes first, so both are never held at once. Its contents are lost, and if the
    // allocation fails the image is left with null data and capacity 0.
    freeImage(image);
    image.data = (uint16_t*)MP_SR_Alloc(bytes);
    if (!image.data)
        return false;
    image.capacity = bytes;
    return true;
}

void freeScaledSet(MP_SR_ScaledSet& set)
{
    for (uint16_t*& level : set.level) {
        free(level);
        level = nullptr;
    }
    set.capacity = 0;
}

void freeScaledTrain()
{
    for (auto& levels : MP_SR_scaledTrain)
        for (uint16_t*& image : levels) {
            free(image);
            image = nullptr;
        }
}

}  // namespace

MP_SR_Settings MP_SR_settings = kDefaultSettings;
// Starts all zero, so bucketMap is null until MP_SR_ResetSettings or another writer sets it.
MP_SR_Values MP_SR_values = {};
MP_SR_Image MP_SR_SRimage = {};
MP_SR_Image MP_SR_workImage = {};
MP_SR_BaseImage MP_SR_base = {};
uint32_t* MP_SR_SRstack = nullptr;
MP_SR_TrainSlot MP_SR_trainImages[MP_SR_TRAIN_SLOTS] = {};
uint16_t* MP_SR_scaledTrain[MP_SR_SCALED_LEVELS][MP_SR_TRAIN_SLOTS] = {};
MP_SR_ScaledSet MP_SR_scaledImage = {};
MP_SR_ScaledSet MP_SR_scaledBase = {};
MP_SR_ScaledSet MP_SR_scaledMaterial = {};
MP_SR_Job MP_SR_job = {};
double MP_SR_timing[MP_SR_TIMING_COUNT] = {};
double MP_SR_overdriveTiming = 0.0;

void MP_SR_ResetSettings()
{
    MP_SR_settings = kDefaultSettings;
    MP_SR_values = MP_SR_Values{};
    MP_SR_values.bucketMap = MP_SR_bucketMaps[0];
    // Copies the 16-bit value into both halves of the word: 0xF800 x 0x10001 = 0xF800F800. The
    // cast keeps the product unsigned, as it does not fit a signed 32-bit integer.
    MP_SR_values.SRprPair = (uint32_t)MP_SR_settings.SRpr * 0x10001u;
    MP_SR_patchSlotCount = MP_SR_SLOTS_20BIT;
}

TaskFuncParams MP_SR_TaskTemplate()
{
    TaskFuncParams templ{};
    templ.job = &MP_SR_job;
    return templ;
}

const char* MP_SR_TimingName(int total)
{
    return total >= 0 && total < MP_SR_TIMING_COUNT ? kTimingNames[total] : "";
}

void* MP_SR_Alloc(uint64_t bytes)
{
    // The SIZE_MAX test matters where size_t has 32 bits: without it the cast below would cut the
    // size and return a block that is too small.
    if (bytes == 0 || bytes > (uint64_t)SIZE_MAX || !MP_AllocationAllowed(bytes))
        return nullptr;
    return malloc((size_t)bytes);
}

// The sizes outlive the pixels: after MP_SR_freeImageMemory this still reports the last width and
// height, with a null pointer.
uint16_t* MP_SR_getFinalImage(int* width, int* height)
{
    if (width)
        *width = MP_SR_SRimage.width;
    if (height)
        *height = MP_SR_SRimage.height;
    return MP_SR_SRimage.data;
}

float* MP_SR_widenFinalImageToFileFloat()
{
    MP_SR_Image& image = MP_SR_SRimage;
    if (!image.data || image.width < 1 || image.height < 1)
        return nullptr;
    // Three values a pixel, each growing from 2 to 4 bytes: 1000 x 1000 pixels are 3000000 values
    // and 12000000 bytes.
    const uint64_t values = (uint64_t)image.width * (uint64_t)image.height * 3;
    const uint64_t bytes = values * sizeof(float);
    if (bytes > (uint64_t)SIZE_MAX || !MP_AllocationAllowed(bytes))
        return nullptr;
    // Large blocks grow by remapping their pages, without a copy beside them.
    void* grown = realloc(image.data, (size_t)bytes);
    // A failed realloc leaves the old block valid, and image.data still points to it, so the
    // 16-bit result is kept.
    if (!grown)
        return nullptr;
    image.data = (uint16_t*)grown;
    image.capacity = bytes;
    MP_MT_WidenRGB48ToFileFloat(grown, values);
    return (float*)grown;
}

int MP_SR_AllocImageMemory(int w, int h, int clear)
{
    // The sizes are stored before any check, so they change even when the call returns 0. A width
    // or height of 0 or less leaves the buffer itself as it was.
    MP_SR_SRimage.width = 2 * w;
    MP_SR_SRimage.height = 2 * h;
    if (w <= 0 || h <= 0)
        return 0;
    // Six bytes a pixel at twice the size each way: w = 1000, h = 500 gives 2000 x 1000 x 6 =
    // 12000000 bytes.
    const uint64_t bytes = (uint64_t)(2 * (int64_t)w) * (uint64_t)(2 * (int64_t)h) * 6;
    if (!growImage(MP_SR_SRimage, bytes))
        return 0;
    // Without `clear` the pixels are whatever the kept block held, or undefined in a new one.
    if (clear) {
        const double stamp = MP_GetTimeStamp();
        MP_SR_MT_ClearImage(MP_SR_SRimage.data, 2 * w, 2 * h);
        if (MP_UI_GetDebugOutput())
            printf("%11.4f ms Clear Image Memory \r\n", MP_GetElapsedMs(stamp));
    }
    return 1;
}

int MP_SR_AllocWorkImage(int w, int h)
{
    // With no valid size nothing is allocated; the result only tells whether a work image already
    // exists.
    if (w <= 0 || h <= 0)
        return MP_SR_workImage.data != nullptr;
    return growImage(MP_SR_workImage, (uint64_t)w * (uint64_t)h * 6) ? 1 : 0;
}

void MP_SR_freeImageMemory()
{
    MP_SR_freeStepMemory();
    freeImage(MP_SR_SRimage);
    // The patch memory stays for the next call; only the 24-bit one, several
    // GB, is not worth holding.
    if (MP_SR_patchEntryCount > MP_SR_SLOTS_20BIT || MP_SR_threadSlotCount > MP_SR_SLOTS_20BIT)
        MP_SR_freeKeptPatchMemory();
}

void MP_SR_freeStepMemory()
{
    freeScaledSet(MP_SR_scaledImage);
    freeScaledSet(MP_SR_scaledBase);
    freeScaledSet(MP_SR_scaledMaterial);
    freeScaledTrain();
    freeImage(MP_SR_workImage);
    MP_ClearBuffer();
}

// Pointers are dropped without being freed, so this belongs where the slots own nothing yet. It
// also resets the settings and values.
void MP_SR_initImageSlots()
{
    for (MP_SR_TrainSlot& slot : MP_SR_trainImages)
        slot = MP_SR_TrainSlot{};
    for (auto& levels : MP_SR_scaledTrain)
        for (uint16_t*& image : levels)
            image = nullptr;
    MP_SR_ResetSettings();
}

void MP_SR_freeTrainImages()
{
    for (MP_SR_TrainSlot& slot : MP_SR_trainImages) {
        // The image must come from malloc or its relatives; an empty slot is fine, as free ignores
        // null. The scaled copies are not touched here but in MP_SR_freeStepMemory.
        free(slot.image);
        slot = MP_SR_TrainSlot{};
    }
}
