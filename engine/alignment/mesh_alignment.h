#pragma once

// Mesh alignment for local misalignment left after the rigid searches: a
// regular n x n grid of control points over the reference, each looking for
// the small displacement under which a diamond patch of the image's bitmap
// best matches the reference bitmap; the displacements are smoothed 1-2-1
// and the image is warped triangle by triangle (in row bands of g, each band
// writing only its rows, so the bytes do not depend on the cut). Arguments, buffers and
// result codes as the rigid searches (rigid_search.h); no valid rectangle,
// no log line. A run that sees the cancel flag returns -5, image untouched.
//
// q sets the patch radius min(64, 10 + (int)(54 q)); r the largest
// displacement 4 + (int)(0.005 (width + height) r); c the grid spacing
// (n = (int)sqrt(width * height / (c * c) + 1), limited to 2..101); f, the
// least share of matching patch samples, is limited to 0.8 .. 0.99999988.

#include <cstddef>
#include <cstdint>
#include <vector>

// The control points: regular positions (x0, y0) and displaced ones (x1, y1),
// row-major n x n.
struct SAlignMesh {
    int n = 0;
    std::vector<float> x0, y0, x1, y1;
    size_t at(int i, int j) const { return size_t(i) * size_t(n) + size_t(j); }
};

int AlignDetail(int g, uint8_t* work, const uint16_t* master, uint16_t* image, int width, int height,
                int interpolation, float q, float r, int c, float f, float* before, float* after,
                const uint8_t* reference);

// AlignDetail with a fine grid and small patches: q = 0, r = 0, c = 10, f = 0.9.
int AlignMikro(int g, uint8_t* work, const uint16_t* master, uint16_t* image, int width, int height,
               int interpolation, float* before, float* after, const uint8_t* reference);

// The grid size AlignDetail lays for cell size c.
int MP_AlignMeshGridSize(int width, int height, int c);

// Lays the grid of AlignDetail over the reference, searches every control
// point's displacement in the blurred bitmap of the image and smooths the
// field. False for a null plane or when the cancel flag ends the search.
bool MP_BuildAlignMesh(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float q, float r,
                       int c, float f, SAlignMesh& mesh);
