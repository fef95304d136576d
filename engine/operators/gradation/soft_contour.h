#pragma once

// The soft members whose plane is not a blurred luminance. All three work in
// place on the destination (the source argument is not read) and return 0, or
// -1 (MP_OUTOFMEMORY) with the destination untouched when the plane, the
// geometry state or the blur's working storage cannot be had.
//
//   MP_calcPixelSoftContour  p[0][0] radius, p[1][0] strength (6 p - 3): a
//       plane that marks each pixel brighter or darker than its 7 x 7
//       window, blurred; lifts the bright side of contours and lowers the
//       dark one (the reverse below 0.5). Curve row 2, blend row 3, geometry
//       row 4.
//   MP_calcPixelSoftRGBContrast  p[0][0] radius, p[1][0] strength (2 p): each
//       channel against its own blurred plane. Rows as the contour.
//   MP_calcPixelSoftBorderlight  p[0][0] radius, p[1][0] strength (8 p - 4),
//       p[2..5][0] the levels of the first and last column and the first and
//       last row (parameter 1 darkens that edge, 0 brightens it); curve row
//       6, blend row 7, geometry row 8. Never wraps round in panorama mode.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelSoftContour(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Plane workers over a SoftJob (soft_family.h), rows [rowBegin, rowEnd):
// the contour plane of job.source into job.luminancePlane (32767, 16384, 1
// for brighter, equal, darker than the window mean; 0, 16383, 32766 when
// job.invert); the three channel planes, one after the other from
// job.luminancePlane (X >> 1, or 32767 minus it when job.invert); the border
// plane from job.levels (the whole plane, whatever the rows).
void MP_SoftContourPlaneWorker(TaskFuncParams task);
void MP_SoftChannelPlanesWorker(TaskFuncParams task);
void MP_SoftBorderPlaneWorker(TaskFuncParams task);
