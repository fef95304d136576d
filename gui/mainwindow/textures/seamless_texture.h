#pragma once

// Edge matching of user textures: 1024 x 1024 interleaved 16-bit RGB
// pictures made to tile without visible seams. A holds the picture and the
// result, B is a second picture of the same size used as work space.

#include <cstdint>
#include <functional>
#include <vector>

inline constexpr int kSeamlessSide = 1024;
inline constexpr int kSeamlessHalf = kSeamlessSide / 2;

// Edge-matching methods, in the numbering of the method question.
enum ESeamlessMethod : int {
    eSEAMLESS_NONE = 0,
    eSEAMLESS_MIRROR = 1,
    eSEAMLESS_RADIAL = 2,
    eSEAMLESS_STENCIL = 3,
};

// Each border pixel half-and-half with the pixel at the opposite border; the
// mirrored share falls off with the square root towards the centre.
void SeamlessMirrorBlend(uint16_t* a, uint16_t* b);
// The centre disc (radius 256) keeps the picture, everything from 512 out
// is the picture shifted by half.
void SeamlessRadialBlend(uint16_t* a, uint16_t* b);

// The stencils that zig-zag along both centre lines of the half-shifted
// picture for a structure size t (radius relative to the smaller side).
struct SSeamlessStencils {
    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> radius;
    std::vector<float> sourceX;
    std::vector<float> sourceY;
    int Count() const { return int(x.size()); }
};
SSeamlessStencils SeamlessStencilLayout(float t);
// Repairs the seams by stencils found in the picture itself; report(f) is
// called with the progress 0.5 .. 0.8.
void SeamlessStencilRepair(uint16_t* a, uint16_t* b, float t, const std::function<void(float)>& report);

// B = A shifted by half along x and/or y (p -> (p + 512) mod 1024).
void SeamlessShiftHalf(const uint16_t* source, uint16_t* destination, bool shiftX, bool shiftY);
