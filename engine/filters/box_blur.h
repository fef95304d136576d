#pragma once

// Separable running-sum box blurs of planes and images.
//
// Every blur pass is a horizontal half (the rows of the pass input) followed
// by a vertical half (the columns of that result) into the destination. The
// first pass reads the source, later passes read the destination, so source
// and destination may be the same buffer. Each pass costs the same whatever
// its radius.
//
// The members differ on purpose: their radius rules, normalisations and edge
// rules are each fixed to the last bit and must not be merged.
//   - Radius of a pass: radius / passes (integer) for most members; the
//     "split" members share the radius out as ceil(radius / passes) pieces
//     (5 over 2 passes blurs 3 then 2). A pass radius of width or more is
//     reduced to width - 1.
//   - 16-bit planes and the RB48 blur: ((sum >> 8) * (65536 / n)) >> 8, which
//     drops the low bits (a constant 65535 comes back as 65364 after one pass).
//   - 16-bit RGB: (sum * (16777816 / n)) >> 24 saturated at 65535, which gains
//     up to two levels a pass on bright values (60000 becomes 60004).
//   - Float members: see each declaration.
// Edges are replicated, except in the Wrap members where the image is a torus.
//
// The multithreaded (MP_MT_) members share one job descriptor: only one may
// run at a time. They need working storage of about (radius + 1) rows, which
// the Temp members take from the caller's temporary (width x height
// elements) and the others allocate for the call; the calling-thread members
// use a whole temporary image. Results: 0; MP_OUTOFMEMORY (-1) when working
// storage or the column sums cannot be had, checked before anything is
// written; -99 for an empty 16-bit RGB image. The bytes-per-element
// arguments follow the engine's call convention and are not needed.

struct MP_Params;

// Signed 16-bit plane, calling thread, wraps both axes. Reads the total
// radius from p[0][0] and the pass count from p[1][0]; the pass radius is
// trunc(p[0][0] / p[1][0]) in float, the pass count trunc(p[1][0]).
int MP_BoxBlurSigned16Wrap(int width, int height, const short* source, short* destination, int sourceBytes,
                           int destinationBytes, const MP_Params* params);
// The same blur with the rows and the columns of each pass in bands on the
// engine's threads; the same results.
int MP_MT_BoxBlurSigned16Wrap(int width, int height, const short* source, short* destination, int sourceBytes,
                              int destinationBytes, const MP_Params* params);
// Signed 16-bit plane, calling thread, replicated edges: the blur of ghost
// maps, brush windows and the stencil edge plane. Reads the total radius
// p[0][0] and the pass count p[1][0]; pass radius trunc(p[0][0] / p[1][0]),
// limited to width - 1. Every pass reads the source and writes the
// destination, so passes compound only in place (as every caller has it).
// A pass radius or count of 0 or less leaves the plane; -1 with nothing
// written when the working plane cannot be had.
int MP_BoxBlurSigned16(int width, int height, const short* source, short* destination, int sourceBytes,
                       int bytesPerSample, const MP_Params* params);
// Signed 16-bit plane, replicated edges, radius / passes.
int MP_MT_BoxBlurSigned16(int radius, int passes, int width, int height, const short* source, short* destination,
                          int sourceBytes, int destinationBytes);
// As above with the caller's temporary plane of width x height elements (-1 when
// null); its contents are overwritten.
int MP_MT_BoxBlurSigned16Temp(int radius, int passes, int width, int height, const short* source,
                              short* destination, int sourceBytes, int destinationBytes, short* temporary);

// Unsigned 16-bit plane, calling thread, wraps both axes; the truncated
// p[0][0] is split over the truncated p[1][0] passes.
int MP_BoxBlurGrey16Wrap(int width, int height, const unsigned short* source, unsigned short* destination,
                         int sourceBytes, int destinationBytes, const MP_Params* params);
// Unsigned 16-bit plane, replicated edges, radius split over the passes.
int MP_MT_BoxBlurGrey16(int radius, int passes, int width, int height, const unsigned short* source,
                        unsigned short* destination, int sourceBytes, int destinationBytes);
// Unsigned 16-bit plane with the caller's temporary plane; radius / passes
// (not split, unlike MP_MT_BoxBlurGrey16).
int MP_MT_BoxBlurGrey16Temp(int radius, int passes, int width, int height, const unsigned short* source,
                            unsigned short* destination, int sourceBytes, int destinationBytes,
                            unsigned short* temporary);

// Interleaved 16-bit RGB, radius / passes. With a pass radius of 0 the source
// is copied into a distinct destination.
int MP_MT_BoxBlurRGB48(int radius, int passes, int width, int height, const unsigned short* source,
                       unsigned short* destination, int sourceBytes, int destinationBytes);
int MP_MT_BoxBlurRGB48Temp(int radius, int passes, int width, int height, const unsigned short* source,
                           unsigned short* destination, int sourceBytes, int destinationBytes,
                           unsigned short* temporary);
// Only the horizontal, respectively only the vertical half of one 16-bit RGB
// pass, source into destination. A radius of 0 or less writes nothing.
int MP_MT_BoxBlurRGB48Rows(int radius, int width, int height, const unsigned short* source,
                           unsigned short* destination);
int MP_MT_BoxBlurRGB48Columns(int radius, int width, int height, const unsigned short* source,
                              unsigned short* destination);
// Channels 1 and 3 of a 16-bit RGB image with the plane normalisation; the
// second channel of the destination is not written.
int MP_MT_BoxBlurRB48(int radius, int passes, int width, int height, const unsigned short* source,
                      unsigned short* destination, int sourceBytes, int destinationBytes);

// Float plane (one float an element), calling thread: every half multiplies
// its window sum by 1/n; the vertical half writes 0 for a negative result.
int MP_BoxBlurFloatRGB(int radius, int passes, int width, int height, const float* source, float* destination,
                       int sourceBytes, int destinationBytes);
// Interleaved float RGB: the horizontal half keeps raw window sums, the
// vertical half scales once by 1/n/n. No clamping.
int MP_MT_BoxBlurFloatRGB(int radius, int passes, int width, int height, const float* source, float* destination,
                          int sourceBytes, int destinationBytes);
