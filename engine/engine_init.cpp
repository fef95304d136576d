#include "engine/engine_init.h"

#include "engine/alignment/align_settings.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/filters/geometry_sets.h"
#include "engine/latent/create_mask_buffer.h"
#include "engine/lookup_tables.h"
#include "engine/mask_planes.h"
#include "engine/render/paint_stamp.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/texture_store.h"

#include <cstdint>
#include <cstdlib>

int MP_KernelEstimationSizes[2] = {50, 93};

void MP_Init(const char* texturesPath, int threadCount, int screenWidth, int screenHeight)
{
    // Thread count, timer, screen size and the settings' defaults.
    MP_InitSettings(threadCount, screenWidth, screenHeight);
    MP_StampShape = 0;
    MP_SetStencilQuality(1);
    MP_KernelEstimationSizes[0] = 50;
    MP_KernelEstimationSizes[1] = 93;

    MP_CM_InitHSVTable();
    MP_SetAlignQuality(1);
    MP_UI_SetVideoProcessing(0);
    MP_FreeGeometrySetRows();
    MP_InitTextureStore();
    MP_SetTexturesPath(texturesPath);
    MP_InitLookupTables();
    MP_InitColorDirectionTable();
    MP_UI_CalcZoomTable(1);
    MP_InitColorWheelTable();
    MP_InitFractalPicture();  // through the task runner: needs the thread count above
    MP_SR_initImageSlots();
}

void MP_ClearAutoAdaptBuffer()
{
    // Nothing in the engine allocates the auto-adapt buffers; the call stays
    // for the project reset, which runs it whatever the mode.
}

void MP_Release()
{
    if (!MP_UI_GetVideoProcessing()) {
        MP_ClearBufferForced();
        MP_ClearAutoAdaptBuffer();
    }
    MP_ReleaseTextureStore();
    MP_FreeGeometrySetRows();
    MP_FreePaintStamp();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_FreeMaskPlanes();
    MP_SR_freeTrainImages();
    MP_SR_freePatchCache();
}

int MP_ProbeBufferCount(int width, int height, int bytesPerPixel)
{
    // Linux promises memory it may not have: never count past what is available.
    float availableMB = 0.0f;
    MP_GetMemoryStatus(nullptr, &availableMB);
    const double available = (double)availableMB * 1048576.0;
    const double size = (double)width * (double)height * (double)bytesPerPixel;
    int count = 1;
    for (int n = 2; n <= 64; ++n) {
        const double block = (double)n * size + 65536.0;
        if (size < 0.0 || block > available || block > (double)SIZE_MAX)
            break;
        void* trial = std::malloc((size_t)block);
        if (!trial)
            break;
        std::free(trial);
        count = n;
    }
    return count;
}
