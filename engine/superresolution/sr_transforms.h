#pragma once

// Clear, copy and orientation changes of the super-resolution images, each
// over the task runner: 16-bit RGB images (the work image, SRimage, training
// sources) and the 32-bit SRstack, whose pixels are three uint32 sums.
//
// All transforms move whole pixels and work in place except copy. A
// transform never leaves an image half done: under the cancel request the
// mirror, flip and 180-degree launchers do nothing, and a rotation whose
// tiles were cut short by it leaves the image as it was.

#include <cstdint>

// Every value 0 / destination = source. Nothing for a null pointer; the
// tasks test the cancel request.
void MP_SR_MT_ClearImage(uint16_t* image, int width, int height);
void MP_SR_MT_CopyImage(const uint16_t* source, uint16_t* destination, int width, int height);
void MP_SR_MT_CopyStack(const uint32_t* source, uint32_t* destination, int width, int height);

// Left-right, top-bottom and 180 degrees. Return the elapsed milliseconds
// (half of it for 180 degrees, whose time goes half to the mirror and half to
// the flip total); nothing for a null image or while the cancel request is set.
double MP_SR_MT_MirrorImage(uint16_t* image, int width, int height);
double MP_SR_MT_MirrorStack(uint32_t* stack, int width, int height);
double MP_SR_MT_FlipImage(uint16_t* image, int width, int height);
double MP_SR_MT_FlipStack(uint32_t* stack, int width, int height);
// The same two, run to the end even under the cancel request: for images the
// engine only borrows and must hand back in their own orientation.
double MP_SR_MT_MirrorImageUncancelled(uint16_t* image, int width, int height);
double MP_SR_MT_FlipImageUncancelled(uint16_t* image, int width, int height);
double MP_SR_MT_Rotate180Image(uint16_t* image, int width, int height);
double MP_SR_MT_Rotate180Stack(uint32_t* stack, int width, int height);

// Quarter turns in the same buffer: afterwards the image is `height` wide and
// `width` tall, and the caller swaps its recorded sizes. Left: new(y, W-1-x)
// = old(x, y); right: new(H-1-y, x) = old(x, y). Return true when the
// temporary image could be had (also when the cancel request kept every pixel
// in place), false for a null image or out of memory (image unchanged).
bool MP_SR_MT_RotateLeftImage(uint16_t* image, int width, int height);
bool MP_SR_MT_RotateLeftStack(uint32_t* stack, int width, int height);
bool MP_SR_MT_RotateRightImage(uint16_t* image, int width, int height);
bool MP_SR_MT_RotateRightStack(uint32_t* stack, int width, int height);
