#pragma once

// The local kernel sharpen pass of the super-resolution engine: the block
// kernels and stripes of the local kernel sharpen, then always the detail
// blend: the corrected image is mixed into the unprocessed one by the
// normalised detail of the unprocessed luminance (with layer method 33 at
// opacity 100 through the midtone weight). Not a catalogue effect; the engine
// calls it in place, repeatedly with falling radius. Result 0, or -1 when a
// buffer is null or the scratch or geometry state cannot be had.

struct MP_Params;

int MP_SR_LocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
