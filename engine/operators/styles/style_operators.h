#pragma once

// The composite looks. Each is an operator driver that the dispatcher runs by
// name; the rows each reads:
//
//   StyleButtercream  s0 strength, s1 dynamic luminance, s2 grain, s3[2..4] mixing colour; blend 4, region 5
//   StyleHolga        s0 strength, s1 dynamic luminance, s2 grain, s3[0..1] lens centre; blend 4, region 5
//   StyleOrton        s0 strength, s1 dynamic luminance, s2 grain; blend 3, region 4
//   StyleLomo         s0 strength, s1 dynamic luminance, s2 grain, s3[0..1] lens centre; blend 4, region 5
//   StyleDragan       s0 strength, s1 dynamic luminance, s2 enhance share, s3 bleach; blend 4, region 5
//   StyleLithPrint    s0 strength, s1 dynamic luminance, s2 grain, s3[2..4] toning colour; blend 4, region 5
//   StyleInfrared     s0 strength, s1 dynamic luminance, s2 grain; blend 3, region 4
//   StyleHighKey      s0 brightening, s1 coarse and s3 fine local contrast, s2 colour intensity, s4 tint;
//                     blend 5, region 6
//   StyleLowKey       s0 darkening, s1 coarse and s3 fine local contrast, s2 colour intensity; blend 4, region 5
//   StyleCross        s0..s2 red, green, blue balance (0.5 neutral), s3 dynamic luminance, s4 grain,
//                     s5 border light; blend 6, region 7
//   StyleIndianSummer s0 hue pull, s1 value and s2 saturation shift (0.5 neutral), s3 grain and s4 bloom
//                     (off at 0.001 or below); blend 5, region 6
//   Aging             s0 age, s1 grain pattern, s2[2..4] tone colour; blend 3, region 4
//   Daytime           p0 hour of the day (x 24), row 1 mask curve over luminance; blend 2, region 3
//   Yeartime          p0 season position; blend 1, region 2
//
// Source and destination may be one buffer. Result 0, or -1 when the working
// image cannot be had (the destination is then untouched).

#include "engine/task_runner.h"

struct MP_Params;

#define MP_STYLE_DRIVER(Op)                                                                          \
    int MP_calcPixel##Op(int width, int height, unsigned short* source, unsigned short* destination, \
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)

MP_STYLE_DRIVER(StyleButtercream);
MP_STYLE_DRIVER(StyleHolga);
MP_STYLE_DRIVER(StyleOrton);
MP_STYLE_DRIVER(StyleLomo);
MP_STYLE_DRIVER(StyleDragan);
MP_STYLE_DRIVER(StyleLithPrint);
MP_STYLE_DRIVER(StyleInfrared);
MP_STYLE_DRIVER(StyleHighKey);
MP_STYLE_DRIVER(StyleLowKey);
MP_STYLE_DRIVER(StyleCross);
MP_STYLE_DRIVER(StyleIndianSummer);
MP_STYLE_DRIVER(Aging);
MP_STYLE_DRIVER(Daytime);
MP_STYLE_DRIVER(Yeartime);

#undef MP_STYLE_DRIVER

// The hue worker of IndianSummer: pulls yellow-greens towards orange and
// shifts their value and saturation; blue-dominated, grey and black pixels
// are copied unchanged.
void MP_StyleIndianSummerWorker(TaskFuncParams task);

// The table and row workers of Daytime.
void MP_DaytimeTableWorker(TaskFuncParams task);
void MP_DaytimeWorker(TaskFuncParams task);
void MP_DaytimeMaskedWorker(TaskFuncParams task);
