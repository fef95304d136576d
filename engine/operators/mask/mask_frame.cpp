/*
 * Common ground for the mask operators: it hands out the two mask planes, turns slider values into
 * working numbers, runs workers over rows and ends each operator with one of several finishes. An
 * operator fetches the planes, fills the work plane and then calls a finish. The finish conditions
 * the work plane, lowers the accumulated mask to the minimum of both and paints the result over
 * the destination. The finishes differ in whether they normalise, blur, filter or erode, and a
 * cancelled run ends before the accumulated mask is touched.
 */
#include "engine/operators/mask/mask_frame.h"
#include "engine/float_to_int.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/filters/plane_filters_3x3.h"
#include "engine/mask_planes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>

namespace maskop {

// The pointers are set even when the size check fails, so callers must go by the return value.
bool fetchPlanes(int width, int height, Planes* planes)
{
    planes->work = MP_GetMaskWorkPlane();
    planes->mask = MP_GetMaskPlane();
    if (!planes->work || !planes->mask)
        return false;
    // Planes made for another image would be read and written out of bounds.
    return MP_GetMaskPlaneWidth() == width && MP_GetMaskPlaneHeight() == height;
}

// Signed square around the slider's middle: 0.5 gives 0, 0.75 gives 0.25 and 0.25 gives -0.25, so
// settings near the middle act gently.
float coupling(float t)
{
    const float a = (t - 0.5f) * 2.0f;
    const float c = a * a;
    return t < 0.5f ? -c : c;
}

// Truncation after adding 0.4 puts the switch at about 0.6: a slider of 0.5 still gives 0.
int invertFlag(float slider) { return (int)(slider + 0.4f); }

int displayStrength(float slider) { return (int)(slider * 16384.0f); }

float blurRadius(float slider, const MP_Params* params) { return slider * 50.0f * params->previewscalingfactor; }

Curve curveOf(float s)
{
    Curve curve;
    curve.offset = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    if (s >= 0.5f) {
        const float a = (s - 0.5f) * 1.999f;
        curve.power = 1.0f - a * a;
    } else {
        const float a = (0.5f - s) * 1.999f;
        curve.power = a * a * 4.0f + 1.0f;
    }
    return curve;
}

namespace {

int maskFrameBandCount()
{
    const int n = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    return n > 0 ? n : 1;
}

}  // namespace

uint32_t applyCurve(const Curve& curve, float v)
{
    // The offset keeps the base above 0 for v = 0 and still maps v = 1 to 1. At s = 1 the power is
    // so small that even v = 0 comes out at about 0.99 of full scale.
    return MP_TruncToU16(powf(v * (1.0f - curve.offset) + curve.offset, curve.power) * 65535.0f);
}

// A positive c lifts pixels with luminance above the middle, a negative c those below it; the term
// is never negative. Luminance 49152 with c 0.5 adds 16384, and 16384 with c -0.5 adds 16383. The
// sum stops at 65535.
uint32_t addCoupling(uint32_t v, uint32_t luminance, float c)
{
    float term = 0.0f;
    if (c > 0.0f)
        term = (float)(luminance > 32768u ? luminance - 32768u : 0u) * 2.0f * c;
    else if (c < 0.0f)
        term = (float)((int)(luminance < 32767u ? luminance : 32767u) * 2 - 65534) * c;
    else
        return v;
    const uint32_t sum = v + MP_TruncToU16(term);
    return sum > 65535u ? 65535u : sum;
}

void runRows(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height)
{
    TaskFuncParams t{};
    t.job = job;
    t.params = params;
    MP_RunBands(worker, &t, height, maskFrameBandCount());
}

// Splits the rows into portions and hands them out in turn, each in bands: 2160 rows with 8
// threads make 4 portions of 540. The end of one portion is computed like the start of the next,
// so no row is missed or done twice, and the 64-bit products cannot overflow.
void runPortions(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height)
{
    const int threads = MP_UI_GetIdealThreadCount();
    int portions = (int)((int64_t)height / (64 * (int64_t)threads));
    if (portions < 1)
        portions = 1;
    const int bands = maskFrameBandCount();
    TaskFuncParams t{};
    t.job = job;
    t.params = params;
    t.taskCount = bands;
    for (int j = 0; j < portions; ++j) {
        const int first = (int)((int64_t)j * height / portions);
        const int last = (int)((int64_t)(j + 1) * height / portions);
        MP_RunBandsRange(worker, &t, first, last, bands);
    }
}

bool reserveFilterScratch(int width, int height)
{
    // Asks for 2 bytes a pixel ahead of time, so that an operator can refuse before it changes the
    // work plane.
    return MP_GetBuffer((uint64_t)width * (uint64_t)height * 2) != nullptr;
}

namespace {

// The last two steps of every finish: minimum into the accumulated plane
// (unless the run was cancelled, whose work plane may be partial), then
// optional normalising and painting.
int mergeAndPaint(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
                  bool normaliseMask, bool erodeMask, float displaySlider)
{
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    // The minimum comes first, so normalising, erosion and painting act on the accumulated mask
    // and not on this operator's part alone.
    MP_MT_MinMaskPlanes(planes.mask, planes.work, width, height, params);
    if (normaliseMask)
        MP_MT_NormalizeMaskPlane(planes.mask, width, height, params);
    if (erodeMask && MP_MT_ErodeGrey16Soft(1, width, height, planes.mask) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_MT_PaintMaskOverImage(destination, planes.mask, width, height, displayStrength(displaySlider), params);
    return MP_SUCCESS;
}

}  // namespace

// `luminance` goes to the blur as its temporary plane, so the caller must be done with its values.
// The second normalising restores the range that the blur has narrowed.
int finishA(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            uint16_t* luminance, float blurSlider, float invertSlider, float displaySlider)
{
    MP_MT_NormalizeMaskPlane(planes.work, width, height, params);
    MP_BlurMaskPlaneWithTemp(planes.work, width, height, blurRadius(blurSlider, params), luminance);
    MP_MT_NormalizeMaskPlane(planes.work, width, height, params);
    MP_MT_InvertMaskPlane(planes.work, width, height, invertFlag(invertSlider), params);
    return mergeAndPaint(width, height, destination, params, planes, true, false, displaySlider);
}

int finishB(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            uint16_t* luminance, float blurSlider, float invertSlider, float displaySlider)
{
    MP_MT_NormalizeMaskPlane(planes.work, width, height, params);
    MP_BlurMaskPlaneWithTemp(planes.work, width, height, blurRadius(blurSlider, params), luminance);
    MP_MT_NormalizeMaskPlane(planes.work, width, height, params);
    // The flag is reversed against the other finishes: a slider of 0 inverts the plane and 1
    // leaves it.
    MP_MT_InvertMaskPlane(planes.work, width, height, invertFlag(invertSlider) == 0 ? 1 : 0, params);
    return mergeAndPaint(width, height, destination, params, planes, true, true, displaySlider);
}

int finishC(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            float invertSlider, float displaySlider)
{
    MP_MT_NormalizeMaskPlane(planes.work, width, height, params);
    MP_MT_InvertMaskPlane(planes.work, width, height, invertFlag(invertSlider), params);
    return mergeAndPaint(width, height, destination, params, planes, true, false, displaySlider);
}

// Without normalising or blur the work plane's values reach the merge as the operator wrote them,
// apart from the inversion.
int finishD(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            float invertSlider, float displaySlider)
{
    MP_MT_InvertMaskPlane(planes.work, width, height, invertFlag(invertSlider), params);
    return mergeAndPaint(width, height, destination, params, planes, false, false, displaySlider);
}

int finishE(int width, int height, uint16_t* destination, MP_Params* params, const Planes& planes,
            float blurSlider, float invertSlider, float displaySlider)
{
    // The median runs before the blur so that stray single pixels are removed and not spread. If
    // it runs out of memory, the accumulated mask and the destination are still unchanged.
    if (MP_MT_MedianGrey16(1, width, height, planes.work) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_BlurMaskPlane(planes.work, width, height, blurRadius(blurSlider, params));
    MP_MT_InvertMaskPlane(planes.work, width, height, invertFlag(invertSlider), params);
    return mergeAndPaint(width, height, destination, params, planes, false, false, displaySlider);
}

}  // namespace maskop
