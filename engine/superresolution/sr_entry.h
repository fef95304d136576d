#pragma once

// The super-resolution entry: enlarges one 16-bit RGB image (a still or a
// video frame) by a zoom factor. Denoise, contrast, brightness and colour run
// once on the work image; every 2x step then deblurs, adds grain, learns its
// patch lists and reconstructs in its alias passes, fills the border and
// normalises the colour; the result is scaled to the exact size, sharpened,
// given grain and, on request, split-screen overlays. The result stays in
// SRimage (MP_SR_getFinalImage); the base image is never changed.
//
// The settings are outside input (presets, projects): values that would size
// memory, shift or index a table are clamped to the ranges the zoom panel
// offers, and a non-finite float takes its neutral value.
//
// sequenceMem 1: the caller (a video job) keeps the patch memory and the
// threaded patch memory allocated across frames; recalcTable 1 rebuilds the
// cost tables, tone curves and bucket maps (a video: its first frame only).

#include <cstdint>

void MP_SR_CalcSuperResolution(float zoom, float contrast, float tone, float saturation, float artifacts,
                               float sharpen, int sharpenlocal, int sharpenodrv, float grain, int grainspace,
                               int mode, int SRpclen, int SRpcbit, int SRpcmp, int SRpds, int patchtype, int SRpfcd,
                               float SRpfcf, int denoisealias, float SRpdnv, int qualityalias, int gammaalias,
                               int gammaadaptive, int gammaaliasps, int symalias, int multiexp, int subpixel,
                               int SRmse, int SReq, int SRbc, int SRpr, int SRpmthd, int SRpmal, int searchtype,
                               int colornorm, int SRavg, int SRrefl, int SRrskp, int SRpapr, int SRpgpd, int SRpm,
                               int metricType, float SRpstp, int materialMask, int SRbps, int SRbpgs, int SRbpvh,
                               int SRbpvlMode, int SRbppw, int SRbpbw, int SRbpbm, int SRbpty, const uint16_t* source,
                               int width, int height, int progressCategory, int sequenceMem, int recalcTable,
                               int splitFlags);

// All alias passes of one symmetric pass of a zoom step into SRimage; with a
// stack, SRimage is added into it after every alias pass.
void CalcSuperResolution_doCalc(int step, int variantCount, int buildFlag, uint32_t* stack, uint16_t* workImage,
                                int width, int height, int searchtype, int patchtype, int totalShift,
                                int progressCategory, float progressOffset, float progressSpan);

// One alias pass: the work image reconstructed into SRimage for every gamma
// image. Nothing for a patch type outside 0..39 or a gamma count that is not
// a power of two up to 256.
void MP_SR_CalcGammaAlias(int step, int variantCount, int buildFlag, uint16_t* workImage, int width, int height,
                          int searchtype, int patchtype, int totalShift, int progressCategory, float progressOffset,
                          float progressSpan);
