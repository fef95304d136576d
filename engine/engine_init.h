#pragma once

// Engine start and end. MP_Init runs once before any other engine call;
// MP_Release once after the last.

// Gives every engine setting its start value, empties the texture store and
// fills the lookup tables, the colour wheel and the fractal picture. The
// textures path is kept for the texture reader (MP_GetTexturesPath).
void MP_Init(const char* texturesPath, int threadCount, int screenWidth, int screenHeight);

// Frees what the engine holds; while a video is processed the scratch buffer
// is kept. Settings keep their values.
void MP_Release();

// The project reset's call: frees the auto-adapt buffers (none is ever
// allocated here) unless a video is processed.
void MP_ClearAutoAdaptBuffer();

// How many worker buffers of width x height x bytesPerPixel fit into memory
// at once, 1 to 64: trial blocks of n x size + 65,536 bytes for n = 2 .. 64
// until one fails or exceeds the available memory.
int MP_ProbeBufferCount(int width, int height, int bytesPerPixel);

// The two sizes of the blur-kernel estimation of the deblur operators (50 and 93 after start).
extern int MP_KernelEstimationSizes[2];
