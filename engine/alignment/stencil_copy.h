#pragma once

// Stencils: circular retouching patches. The picture inside a circle around
// a source point is blended over a circle of the same size around a
// destination point, fully at the centre and fading to nothing at the rim
// (weight 1 - (d^2 / r^2)^2 in steps of 1/4096). Points are relative to the
// image width and height, the radius to its smaller side; images are
// interleaved 16-bit RGB.

// One stencil; destination and source image may be one buffer. 0, or -2
// (MP_ZEROPOINTER) when an image is null. Every read and write stays inside
// the image.
int MP_CopyStencil(float destinationX, float destinationY, float radius, float sourceX, float sourceY, int width,
                   int height, unsigned short* destinationImage, const unsigned short* sourceImage);

// Every stencil in index order (a later one blends over an earlier one);
// stencils with a coordinate outside [0, 1] are skipped. Nothing happens
// when an array is null.
void MP_CopyStencils(int count, const float* destinationX, const float* destinationY, const float* radius,
                     const float* sourceX, const float* sourceY, int width, int height,
                     unsigned short* destinationImage, const unsigned short* sourceImage);
