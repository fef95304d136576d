#pragma once

// Black and white points: each channel is stretched from a black level to a
// white level (lummin, lummax of the block, on the 0..1 scale) through a
// table of 65,536 16-bit entries, filled once per call. The passes below are
// shared with the histogram-driven points and the composite operators, which
// fill an MP_BWPointJob and launch them themselves.
//
// Drivers: arguments (width, height, source, destination, bytes per pixel of
// source and destination, block); pixels are always three 16-bit channels and
// the byte counts are not read. Source and destination may be one buffer.
// Result 0, or -1 (MP_OUTOFMEMORY) when the table, the scratch buffer or the
// geometry state cannot be had; the destination is then not written.
//
//   MP_calcPixelbwpoint           levels of the block; no blending
//   MP_calcPixelautomaticbwpoint  levels of the block; blend row 0, geometry row 1
//   MP_calcPixelmanualbwpoint     black p[0][0], white p[1][0] (sliders 0..1);
//                                 blend row 2, geometry row 3
//   MP_calcPixelManualRGBpoint    black and white of red p[0][0], p[1][0],
//                                 green p[2][0], p[3][0], blue p[4][0], p[5][0];
//                                 blend row 6, geometry row 7
//   MP_calcHalfBWPoint            levels of the block; the integer mean of the
//                                 stretched and the source value; no blending
//
// A slider b, w becomes the levels b x 0.499 and w x 0.499 + 0.501. The manual
// drivers leave the levels they used in the caller's block (manual RGB: the
// blue pair). Crossed levels (lummax <= lummin) leave the image as it is,
// except in manual RGB, which then stretches by the factor 1 from the black
// level. Levels that are not finite numbers leave the image as it is.

#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

#define MP_BW_TABLE_SIZE 65536

int MP_calcPixelbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcHalfBWPoint(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// What the table passes hold, for their fast form, which computes the entry
// in place of the look-up where the table is a stretch (same operations, same
// bits): any table (look-up only), the identity, or per channel
// trunc(clamp((v x unit - black) x factor, 0, 1) x 65535).
enum MP_StretchForm : int { MP_STRETCH_ANY_TABLE = 0, MP_STRETCH_IDENTITY, MP_STRETCH_MULTIPLY };

// What the shared passes read besides the operator job.
struct MP_BWPointJob : MP_OperatorJob {
    uint16_t* lut = nullptr;                  // the table a fill writes and a one-table pass reads
    const uint16_t* channelLut[3] = {};       // red, green and blue tables of the per-channel pass
    const uint16_t* effect = nullptr;         // finished effect image of the blend and mix passes
    int32_t* histograms = nullptr;            // 8 x 65,536 counters of the histogram band pass
    bool crossedScaleOne = false;             // crossed levels stretch by 1 instead of the identity
    int stretchForm = MP_STRETCH_ANY_TABLE;   // what the tables of the table passes hold
    float stretchBlack[3] = {0.0f, 0.0f, 0.0f};
    float stretchFactor[3] = {1.0f, 1.0f, 1.0f};
};

// A job over the whole picture, source to destination.
inline MP_BWPointJob MP_BWPointJobFor(int width, int height, uint16_t* source, uint16_t* destination)
{
    return MP_ColourJobFor<MP_BWPointJob>(width, height, source, destination);
}

// Records in the job the stretch that MP_MT_CalcBWPointLUT fills from the
// levels, for channel `channel` (0..2) or, with -1, for all three.
void MP_DescribeBWPointStretch(MP_BWPointJob* job, int channel, float lummin, float lummax);

// Table entries [rowBegin, rowEnd) of job.lut from lummin and lummax of the
// task's block: trunc(clamp((i x unit - lummin) x (1 / d), 0, 1) x 65535) with
// d = lummax - lummin; for d <= 0 the identity (or, with crossedScaleOne,
// the same formula with the factor 1).
void MP_MT_CalcBWPointLUT(TaskFuncParams task);

// Rows [rowBegin, rowEnd): every channel of the source through job.lut.
void MP_ApplyChannelLUTWorker(TaskFuncParams task);
// The same, each value then averaged with its source value.
void MP_ApplyHalfChannelLUTWorker(TaskFuncParams task);

// Rows [rowBegin, rowEnd): each channel through its own table of job.channelLut.
void MP_ApplyChannelLUTsWorker(TaskFuncParams task);

// The per-channel table pass over the values [begin, end) of s into d
// (begin at a pixel), for tables of 16-bit values held in any integer type.
template <class Entry>
inline void MP_ApplyChannelTables(const uint16_t* s, uint16_t* d, int64_t begin, int64_t end, const Entry* r,
                                  const Entry* g, const Entry* b)
{
    for (int64_t i = begin; i < end; i += 3) {
        d[i] = (uint16_t)r[s[i]];
        d[i + 1] = (uint16_t)g[s[i + 1]];
        d[i + 2] = (uint16_t)b[s[i + 2]];
    }
}

// Rows [rowBegin, rowEnd): the masked sequence with the effect colour
// job.lut[v] per channel (job.channelLut[c] with MP_MaskedChannelLUTsWorker).
void MP_MaskedChannelLUTWorker(TaskFuncParams task);
void MP_MaskedChannelLUTsWorker(TaskFuncParams task);

// Rows [rowBegin, rowEnd): clears histogram taskIndex (0..7) of
// job.histograms and counts R, G and B of every pixel into it.
void MP_HistogramBandWorker(TaskFuncParams task);

// Rows [rowBegin, rowEnd): job.effect combined with the source into the
// destination by the masked sequence of the job's tail (its layer method,
// opacity and geometry row, which the driver prepared).
void MP_BlendEffectImageWorker(TaskFuncParams task);

// Rows [rowBegin, rowEnd): (k x E + (16384 - k) x S) >> 14 per channel with
// k = trunc(opacity x 16384) of the job's tail, limited to 0..16384.
void MP_MixEffectImageWorker(TaskFuncParams task);

