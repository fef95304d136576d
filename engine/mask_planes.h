#pragma once

// The three 16-bit planes the mask operators build while an effect chain with a
// mask runs: the image plane (RGB), the accumulated mask plane and the work plane.

// Allocates the planes for width x height unless all three exist already (then
// they keep their size). After a partial failure no plane exists. A fresh mask
// plane is filled with 65,535.
void MP_AllocMaskPlanes(int width, int height);
void MP_FreeMaskPlanes();
unsigned short* MP_GetMaskImagePlane();
unsigned short* MP_GetMaskPlane();
unsigned short* MP_GetMaskWorkPlane();
int MP_GetMaskPlaneWidth();
int MP_GetMaskPlaneHeight();
