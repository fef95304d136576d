#pragma once

#include <cstdint>

// The picture of the curve and position editor, PW x PH ARGB32. It starts
// from the background colour (fillBackground) and/or the image of W x H scaled
// over the picture (drawImage; a null image is not drawn), then draws the one
// kind that is set:
//   position: a 4 x 4 grid and, by positionType, 0 a crosshair, 1 a sun of
//     rays (no crosshair), 2 the fractal picture behind the crosshair, 3 a
//     horizon line with the crosshair; other types only the grid; the marker
//     at point 1 goes with the crosshair;
//   line: the grid, the line through points 1 and 2 extended across the
//     picture, markers at both;
//   triangle: the three sides between points 1, 2, 3 and their markers;
//   curve: the picture turned into a half-bright grey preview through the
//     curve of the six points, a ramp bar in the curve kind's colour at the
//     bottom, an optional diagonal reference and the curve diagram;
//   colour: the colour wheel with the chosen colour (p2, p3, p4) in the
//     corners and the crosshair and marker at point 1.
// points: point k is (points[2k], points[2k+1]), fractions of the picture.
// Draws in the engine's scratch buffer. Returns 0; -2 when out or points is
// null or the scratch buffer cannot be had (out is then unchanged).
int MP_RenderPositionPicker(int W, int H, const uint16_t* image, int PW, int PH, uint32_t* out, const float* points,
                            int backgroundR, int backgroundG, int backgroundB, bool fillBackground, bool drawImage,
                            bool positionMode, bool lineMode, bool triangleMode, bool curveMode, bool colourMode,
                            int positionType, int curveKind, bool diagonal);
