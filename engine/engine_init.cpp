#include "engine/engine_init.h"

#include "engine/filters/geometry_sets.h"
#include "engine/mask_planes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "engine/texture_store.h"

void MP_Init(const char* texturesPath, int threadCount, int screenWidth, int screenHeight)
{
    (void)texturesPath;  // the texture loader builds its own paths
    MP_InitSettings(threadCount, screenWidth, screenHeight);
    MP_FreeGeometrySetRows();
    MP_InitTextureStore();
    MP_UI_CalcZoomTable(1);
    MP_SR_initImageSlots();
}

void MP_Release()
{
    if (!MP_UI_GetVideoProcessing())
        MP_ClearBufferForced();
    MP_ReleaseTextureStore();
    MP_FreeGeometrySetRows();
    MP_FreeMaskPlanes();
    MP_SR_freeTrainImages();
    MP_SR_freePatchCache();
}
