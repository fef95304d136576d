#include "engine/operators/frame/operator_planes.h"

#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdlib>
#include <cstring>

void* MP_AllocOperatorPlane(uint64_t bytes)
{
    if (bytes == 0 || bytes > SIZE_MAX || !MP_AllocationAllowed(bytes))
        return nullptr;
    return std::malloc((size_t)bytes);
}

void MP_FreeOperatorPlane(void* plane)
{
    std::free(plane);
}

bool MP_CopyScratchToDestination(const void* scratch, void* destination, uint64_t bytes)
{
    if (MP_UI_GetCancelRequest())
        return false;
    if (scratch != destination && bytes > 0)
        std::memcpy(destination, scratch, (size_t)bytes);
    return true;
}
