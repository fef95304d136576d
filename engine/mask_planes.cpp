/*
 * Owns three process-wide 16-bit planes and the size they were made for. The planes exist all
 * together or not at all, with width and height at 0 while they do not. The getters hand out the
 * raw pointers, which go stale once MP_FreeMaskPlanes runs.
 */
#include "engine/mask_planes.h"

#include <cstdint>
#include <cstdlib>

namespace {

unsigned short* g_imagePlane = nullptr;
unsigned short* g_maskPlane = nullptr;
unsigned short* g_workPlane = nullptr;
int g_width = 0;
int g_height = 0;

unsigned short* allocPlane(int64_t values)
{
    if (values <= 0)
        return nullptr;
    return static_cast<unsigned short*>(std::malloc((size_t)values * sizeof(unsigned short)));
}

}  // namespace

void MP_FreeMaskPlanes()
{
    std::free(g_imagePlane);
    std::free(g_maskPlane);
    std::free(g_workPlane);
    g_imagePlane = g_maskPlane = g_workPlane = nullptr;
    g_width = g_height = 0;
}

void MP_AllocMaskPlanes(int width, int height)
{
    if (g_imagePlane && g_maskPlane && g_workPlane)
        return;
    // Clears leftovers first, so a plane that exists without the others is not leaked when its
    // pointer is overwritten.
    MP_FreeMaskPlanes();
    const int64_t pixels = (int64_t)width * (int64_t)height;
    g_imagePlane = allocPlane(pixels * 3);
    g_maskPlane = allocPlane(pixels);
    g_workPlane = allocPlane(pixels);
    if (!g_imagePlane || !g_maskPlane || !g_workPlane) {
        MP_FreeMaskPlanes();
        return;
    }
    // The size is recorded only now, so a nonzero size means all three planes exist.
    g_width = width;
    g_height = height;
    for (int64_t i = 0; i < pixels; ++i)
        g_maskPlane[i] = 65535;
}

unsigned short* MP_GetMaskImagePlane() { return g_imagePlane; }
unsigned short* MP_GetMaskPlane() { return g_maskPlane; }
unsigned short* MP_GetMaskWorkPlane() { return g_workPlane; }
int MP_GetMaskPlaneWidth() { return g_width; }
int MP_GetMaskPlaneHeight() { return g_height; }
