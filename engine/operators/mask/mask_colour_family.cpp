// Mask operators that classify each pixel's colour: skin, protected skin,
// sky and grass. No luminance plane is built.
#include "engine/operators/mask/mask_frame.h"
#include "engine/float_to_int.h"
#include "engine/operators/mask/mask_operators.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"

#include <cmath>

using namespace maskop;

namespace {

using Classifier = float (*)(float h, float s, float v, float d);

// Job shared by the bands of classifyWorker. `work` is borrowed from the mask planes, and `weight`
// is the function that sets one colour class apart from another.
struct ColourMaskJob : MP_OperatorJob {
    uint16_t* work;
    Classifier weight;
    float tolerance;
    float horizon;  // sky only; 0 for none
};

inline float colourUnit(uint16_t v) { return (float)v / 65535.0f; }

// Converts each pixel to hue, saturation and value and stores the classifier's weight in the work
// plane, one 16-bit value a pixel. Each band writes only its own rows.
void classifyWorker(TaskFuncParams t)
{
    const ColourMaskJob& job = MP_JobOf<ColourMaskJob>(t);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        // Sky fades out towards the horizon and is 0 below it.
        float fade = 1.0f;
        if (job.horizon > 0.0f) {
            if ((float)y / (float)job.height < job.horizon) {
                // a runs from 0 at the top row to 1 at the horizon, and the fourth power holds the
                // fade back until close to it: with height 1000 and horizon 0.5, row 250 keeps
                // 0.9375 and row 450 about 0.34.
                const float a = (float)y / ((float)job.height * job.horizon);
                fade = 1.0f - a * a * a * a;
            } else {
                fade = 0.0f;
            }
        }
        const uint16_t* px = job.source + (size_t)y * job.width * 3;
        uint16_t* out = job.work + (size_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3) {
            float h, s, v;
            MP_RGBtoHSV(colourUnit(px[0]), colourUnit(px[1]), colourUnit(px[2]), &h, &s, &v);
            float w = job.weight(h, s, v, job.tolerance);
            if (job.horizon > 0.0f)
                w *= fade;
            out[x] = (uint16_t)MP_TruncToU16(w * 65535.0f);
        }
    }
}

// p[0][0] tolerance, p[1][0] blur, p[2][0] invert, p[3][0] display; sky
// also p[4][1] horizon.
int classifyMask(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
                 Classifier weight, bool complement, bool sky)
{
    Planes planes;
    // Must come first: it confirms that the planes have this picture's size, on which the worker's
    // indexing relies.
    if (!fetchPlanes(width, height, &planes))
        return MP_ZEROPOINTER;
    // The median of the finish needs the scratch buffer.
    if (!reserveFilterScratch(width, height))
        return MP_OUTOFMEMORY;
    ColourMaskJob job{};
    job.width = width;
    job.height = height;
    job.source = source;
    job.work = planes.work;
    job.weight = weight;
    // The power below 1 lifts small settings: 0.0625 becomes 0.125, while 0 and 1 stay put.
    job.tolerance = powf(params->p[0][0], 0.75f);
    // The floor matters because the worker takes 0 as no horizon. A sky setting of 0 thus blanks
    // nearly the whole mask and does not switch the fade off.
    job.horizon = sky ? fmaxf(0.001f, params->p[4][1]) : 0.0f;
    runPortions(classifyWorker, &job, params, height);
    // Inverts the raw weights before the finish, separately from the user's invert setting, which
    // finishE applies after the blur.
    if (complement)
        MP_MT_InvertMaskPlane(planes.work, width, height, 1, params);
    // This finish does no normalising, so a picture with only faint matches keeps a faint mask.
    return finishE(width, height, destination, params, planes, params->p[1][0], params->p[2][0], params->p[3][0]);
}

}  // namespace

int MP_calcPixelMaskSkin(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    return classifyMask(width, height, source, destination, params, MP_CalcSkinWeight, false, false);
}

int MP_calcPixelMaskProtectSkin(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    // Uses the same weights as the skin mask, complemented, so skin comes out low and the rest
    // high.
    return classifyMask(width, height, source, destination, params, MP_CalcSkinWeight, true, false);
}

int MP_calcPixelMaskSky(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return classifyMask(width, height, source, destination, params, MP_CalcSkyWeight, false, true);
}

int MP_calcPixelMaskGrass(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return classifyMask(width, height, source, destination, params, MP_CalcGrassWeight, false, false);
}
