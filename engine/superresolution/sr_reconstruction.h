#pragma once

// Pixel reconstruction of one zoom step: every 2 x 2 block of the source
// finds the solid patch whose four key levels match it best and adds that
// patch's details into the 2 x 2 block of SRimage under it (output pixels
// 2x+1..2x+2, 2y+1..2y+2; row 0, column 0 and the last row and column are
// left to the border fill). Flat blocks take a bilinear fill, channels that
// copy another channel up to an offset or a ratio take that channel's
// result, and the patch cache serves blocks whose quantised key it knows.
//
// Passes only add (16-bit wrap-around) scaled by 2^-J, J the total shift of
// the step; the patch details are already divided by 2^J.
//
// The drivers return without work, log or progress when the source, the
// scaled images, SRimage, the patch list or the class list is missing. Under
// the cancel request the remaining packs add nothing; progress and log still
// run. Search types other than 0, 1 and 2 submit no task.

#include "engine/task_runner.h"

#include <cstdint>

// One source image: the work image mapped through the current gamma table.
void MP_SR_MT_SuperResolution(int trainSelect, int variantCount, int buildPatchLists, int searchType, int listArg1,
                              int listArg2, int listArg3, const uint16_t* source, int sourceWidth, int sourceHeight,
                              int totalShift, int progressId, float progressBase, float progressSpan);

// Gamma images firstGamma..lastGamma in one call: every block is mapped
// through each gamma table by the workers (the source is the unmapped image).
void MP_SR_MT_SuperResolutionGammaSet(int trainSelect, int variantCount, int firstGamma, int lastGamma,
                                      int buildPatchLists, int searchType, int listArg1, int listArg2, int listArg3,
                                      const uint16_t* source, int sourceWidth, int sourceHeight, int totalShift,
                                      int progressId, float progressBase, float progressSpan);

// Workers (rows rowBegin..rowEnd, columns taskIndex + k x taskCount). Family 0
// matches a patch as stored, family 1 also turned and mirrored (six
// orientations), family 2 in all 24 arrangements of its four key levels.
// Average: SRpds > 0 (an average that accepted nothing is a bilinear fill).
void MP_SR_taskSearchType0(TaskFuncParams task);
void MP_SR_taskSearchType0Average(TaskFuncParams task);
void MP_SR_taskSearchType0GammaSet(TaskFuncParams task);
void MP_SR_taskSearchType0AverageGammaSet(TaskFuncParams task);
void MP_SR_taskSearchType1(TaskFuncParams task);
void MP_SR_taskSearchType1Average(TaskFuncParams task);
void MP_SR_taskSearchType1GammaSet(TaskFuncParams task);
void MP_SR_taskSearchType1AverageGammaSet(TaskFuncParams task);
void MP_SR_taskSearchType2(TaskFuncParams task);
void MP_SR_taskSearchType2Average(TaskFuncParams task);
void MP_SR_taskSearchType2GammaSet(TaskFuncParams task);
void MP_SR_taskSearchType2AverageGammaSet(TaskFuncParams task);

// The family-0 single-best search walks eight patches at a time where the
// processor allows it (the default); 0 makes it walk one at a time, the
// reference form. Both give the same bytes.
void MP_SR_setVectorSearch(int on);
