#pragma once

// What the mask drivers share: the planes, the slider rules, the band
// launches and the finishing sequences that merge a work plane into the
// accumulated mask.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

namespace maskop {

struct Planes {
    uint16_t* work;
    uint16_t* mask;
};

// The work and accumulated planes when both exist for this image size.
bool fetchPlanes(int width, int height, Planes* planes);

// Luminance coupling of a slider t: ((t - 0.5) x 2)^2 with the sign of t - 0.5.
float coupling(float t);
// Invert slider: on from 0.6.
int invertFlag(float slider);
// Display slider: painting strength.
int displayStrength(float slider);
// Blur slider: radius in pixels of the current image.
float blurRadius(float slider, const MP_Params* params);

// The tone curve of the curve slider s: trunc(pow(v (1 - u) + u, P) x 65535).
struct Curve {
    float offset;
    float power;
};
Curve curveOf(float s);
uint32_t applyCurve(const Curve& curve, float v);

// The luminance coupling term of a 16-bit luminance added to v, capped.
uint32_t addCoupling(uint32_t v, uint32_t luminance, float c);

// Rows in engine threads x jobs per thread bands, then wait.
void runRows(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height);
// Rows in max(1, height / (64 x threads)) successive portions, each in
// threads x jobs bands; waits after every portion.
void runPortions(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height);

// The step after the work plane is ready; each returns the driver's result.
// A: normalise, blur (luminance plane as temporary), normalise, invert,
//    minimum into the accumulated plane, normalise it, paint.
int finishA(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            uint16_t* luminance, float blurSlider, float invertSlider, float displaySlider);
// B: as A with the invert rule reversed and one soft erosion of the
//    accumulated plane before painting.
int finishB(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            uint16_t* luminance, float blurSlider, float invertSlider, float displaySlider);
// C: normalise, invert, minimum, normalise the accumulated plane, paint.
int finishC(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            float invertSlider, float displaySlider);
// D: invert, minimum, paint.
int finishD(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            float invertSlider, float displaySlider);
// E: one 3x3 median, blur, invert, minimum, paint.
int finishE(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            float blurSlider, float invertSlider, float displaySlider);

// Holds the engine scratch buffer at the size the 3x3 filters of a finish
// need, so that running out of memory shows before any plane is touched.
bool reserveFilterScratch(int width, int height);

}  // namespace maskop
