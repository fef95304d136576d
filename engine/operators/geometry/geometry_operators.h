#pragma once

// The geometry operators: each moves pixels instead of changing colours. All
// take the effect driver call (width, height, source, destination, source and
// destination bytes per pixel, parameter block), allow source == destination,
// and return 0, or -1 with nothing written when the scratch image, their own
// images or the geometry state cannot be had. After a cancel the destination
// keeps its input. Rows by operator (pN = p[N][0]; the last two are the blend
// row, layer method and opacity in percent, and the region row of geometry sets):
//
//   Horizon          p0 tilt (+-10 degrees), p1 zoom, p[2][0..1] centre; 3, 4
//   Rotate           p0 angle, p1 twist, p2 zoom, p[3][0..1] centre; 4, 5
//   AddFrame         p0 picture size (0.5 .. 1), p[1][0..1] centre; 2, 3
//   Offset           p0, p1 horizontal and vertical shift (0.5 none); 2, 3
//   Trapez           p0, p1 vertical and horizontal keystone, p2, p3 scales; 4, 5
//   Dissolve         p0 passes, p1 draws, p2 smoothing; 3, 4
//   HorMirror        p0 direction and strength, p[1][0] axis; 2, 3
//   VerMirror        p0 direction and strength, p[1][1] axis; 2, 3
//   Perspective      p0, p1 vertical and horizontal tilt, p2 zoom, p[3] centre; 4, 5
//   Scissor          p0, p1 horizontal and vertical shear, p2 zoom, p[3] centre; 4, 5
//   Stretch          p0, p1 width and height factor, p2 zoom, p[3] centre; 4, 5
//   Magnet           p0 strength, p1 radius, p2 zoom, p[3] centre; 4, 5
//   LensCorrection   p0 strength (0.5 none), p[1][0..1] position; 2, 3
//   ChromaticMove    p0 strength, p1..p3 red, green, blue offsets, p[4] position; 5, 6
//   Airbag           p0 inflation, p1 zoom, p[2] centre; 3, 4
//   Twirl            p0 disc radius, p1 twist (0.5 none), p2 zoom, p[3] centre; 4, 5
//   GlasStruct       p0 texture scale, p1 strength, p[2] light direction; 3, 4
//                    (texture slot 2, 16-bit RGB; -1 without it)
//   WaveDistort      p0, p1 horizontal and vertical frequency, p2, p3 amplitudes,
//                    p4 zoom, p[5] reflection curve; 6, 7 (moves with the frame
//                    time and the parameter block's anim_count)
//
// Centres and positions are fractions of width and height.

struct MP_Params;

#define MP_GEOMETRY_DRIVER(Op)                                                                                   \
    int MP_calcPixel##Op(int width, int height, unsigned short* source, unsigned short* destination,          \
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)

MP_GEOMETRY_DRIVER(Horizon);
MP_GEOMETRY_DRIVER(Rotate);
MP_GEOMETRY_DRIVER(AddFrame);
MP_GEOMETRY_DRIVER(Offset);
MP_GEOMETRY_DRIVER(Trapez);
MP_GEOMETRY_DRIVER(Dissolve);
MP_GEOMETRY_DRIVER(HorMirror);
MP_GEOMETRY_DRIVER(VerMirror);
MP_GEOMETRY_DRIVER(Perspective);
MP_GEOMETRY_DRIVER(Scissor);
MP_GEOMETRY_DRIVER(Stretch);
MP_GEOMETRY_DRIVER(Magnet);
MP_GEOMETRY_DRIVER(LensCorrection);
MP_GEOMETRY_DRIVER(ChromaticMove);
MP_GEOMETRY_DRIVER(Airbag);
MP_GEOMETRY_DRIVER(Twirl);
MP_GEOMETRY_DRIVER(GlasStruct);
MP_GEOMETRY_DRIVER(WaveDistort);
