/*
 * Builds two looks out of the spline curve operators. Sliders become six-point curves, the curves
 * go into the rows of a private parameter copy, and the colour and luminance gradation operators
 * run one after another into a work image. One look places its curves by the median luminance of
 * the source; the other uses three reference levels and can draw its curves over the result. The
 * work image is blended with the source into the destination last, so the source has to stay
 * unchanged until then.
 */
#include "engine/operators/colour/tone_curve_looks.h"

#include "engine/filters/spline_curve.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int kLookBins = 16384;
constexpr int kTableSize = 65536;

bool active(float q)
{
    return std::fabs(q) > 0.001f;
}

// Rows 0 .. 10 of the copy cleared before every curve operator.
void clearCurveRows(MP_Params* copy)
{
    // The copy starts with the caller's sliders in these rows and later holds the last step's
    // curves; left there, they could be read as settings of the next operator.
    for (int row = 0; row <= 10; ++row)
        MP_ClearCompositeRow(copy, row);
}

typedef void (*ToningShape)(float, float, float*, float*);

// One channel-curve step of the toning: red, green and blue curves of `shape`.
void colourStep(MP_Params* copy, ToningShape shape, float v, const float L[3])
{
    clearCurveRows(copy);
    for (int c = 0; c < 3; ++c) {
        float x[6], y[6];
        shape(v, L[c], x, y);
        MP_SetCompositeCurve(copy, c, x, y);
    }
    MP_SetCompositeNoBlend(copy, 3);
}

void luminanceStep(MP_Params* copy, ToningShape shape, float v, float L)
{
    clearCurveRows(copy);
    float x[6], y[6];
    shape(v, L, x, y);
    MP_SetCompositeCurve(copy, 0, x, y);
    MP_SetCompositeNoBlend(copy, 1);
}

// The ends stay at 0 and 1 and the inner points leave the diagonal by lift x L, so L = 0 changes
// nothing.
void toningCurve(const float inner[4], const float lift[4], float L, float x[6], float y[6])
{
    x[0] = y[0] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        x[k + 1] = inner[k];
        y[k + 1] = inner[k] + lift[k] * L;
    }
    x[5] = y[5] = 1.0f;
}

float bend(float x, float k)
{
    // Goes the fraction k of the way to 1, or to 0 for a negative k. x = 0.4 gives 0.7 for k = 0.5
    // and 0.2 for k = -0.5.
    return k >= 0.0f ? x + k * (1.0f - x) : x * (1.0f + k);
}

float clampReference(float t)
{
    // At a reference of 0 or 1 several points of MP_CalibrationCurve would fall on one x, so both
    // ends are kept off.
    return std::clamp(t, 0.01f, 0.99f);
}

}  // namespace

float MP_ToningMedianOffset(int width, int height, const uint16_t* source, const MP_Params* params)
{
    const int64_t wr = (int64_t)(params->lumr * 16383.0f);
    const int64_t wg = (int64_t)(params->lumg * 16383.0f);
    const int64_t wb = (int64_t)(params->lumb * 16383.0f);
    auto counter = std::make_unique<int32_t[]>(kLookBins);
    int64_t samples = 0;
    for (int y = 0; y < height; y += 3) {
        const uint16_t* row = source + (int64_t)y * width * 3;
        for (int x = 0; x < width; x += 3, ++samples) {
            const uint16_t* s = row + (int64_t)x * 3;
            // Weights that sum above 1 (or below 0) would index outside the bins.
            const int64_t bin = (s[1] * wg + s[2] * wb + s[0] * wr) >> 16;
            ++counter[std::clamp<int64_t>(bin, 0, kLookBins - 1)];
        }
    }
    const int64_t half = samples / 2;
    int u = 8192;
    int64_t running = 0;
    for (int k = 0; k < kLookBins; ++k) {
        running += counter[k];
        if (running >= half) {
            u = k;
            break;
        }
    }
    // Maps the median bin to -1 .. 1: bin 4,096 gives -0.5, 8,192 gives 0 and 12,288 gives 0.5.
    return ((float)u / 16384.0f - 0.5f) * 2.0f;
}

void MP_ToningHighlightCurve(float v, float L, float x[6], float y[6])
{
    // A brighter picture (larger v) shifts the points to the right, and the lift grows toward the
    // highlights. v = 0.5 and L = 1 give x = 0.225, 0.56, 0.695, 0.82 and y = 0.245, 0.61, 0.795,
    // 0.97.
    const float inner[4] = {0.2f + 0.05f * v, 0.5f + 0.12f * v, 0.65f + 0.09f * v, 0.8f + 0.04f * v};
    const float lift[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    toningCurve(inner, lift, L, x, y);
}

void MP_ToningShadowCurve(float v, float L, float x[6], float y[6])
{
    // Here a larger v shifts the points to the left, and the lift is greatest at the dark end.
    const float inner[4] = {0.2f - 0.04f * v, 0.35f - 0.09f * v, 0.5f - 0.12f * v, 0.8f - 0.05f * v};
    const float lift[4] = {0.15f, 0.1f, 0.05f, 0.02f};
    toningCurve(inner, lift, L, x, y);
}

void MP_CalibrationCurve(float t, float c, float s, float x[6], float y[6])
{
    x[0] = 0.0f;
    x[1] = 0.54f * t;
    x[2] = 0.9f * t;
    x[3] = t + 0.1f * (1.0f - t);
    x[4] = t + 0.46f * (1.0f - t);
    x[5] = 1.0f;
    const float f = c > 0.0f ? t : 1.0f - t;
    // The outer points bend by D and the inner ones by E; only D depends on s. With t = 0.5, c =
    // 0.4 and s = 0.15, D is 0.03 and E is 0.1, so x of 0.27, 0.45, 0.55, 0.73 gives y of 0.2919,
    // 0.505, 0.595, 0.7381.
    const float D = s * c * f;
    const float E = 0.5f * c * f;
    y[0] = 0.0f;
    y[1] = bend(x[1], D);
    y[2] = bend(x[2], E);
    y[3] = bend(x[3], E);
    y[4] = bend(x[4], D);
    y[5] = 1.0f;
}

void MP_DrawCalibrationDiagram(int width, int height, uint16_t* image, const float* const tables[4])
{
    // Every mark reaches one pixel to each side: below 3 x 3 it would leave the picture.
    if (width < 3 || height < 3)
        return;
    for (int i = 0; i < kTableSize; ++i) {
        const int x = std::clamp((int)((int64_t)width * i / 65536), 1, width - 2);
        const uint16_t g = (uint16_t)(int)(((float)i / 65536.0f * 0.5f + 0.5f) * 65535.0f);
        for (int curve = 0; curve < 4; ++curve) {
            // Row 0 is at the top, so larger values are drawn higher: at a height of 100, 0.5
            // gives row 49, while 1 gives -1 and is held at 1.
            int y = height - (int)((float)height * tables[curve][i]) - 1;
            y = std::max(y, 1);
            if (y >= height - 1)
                y = height - 2;
            const int marks[5][2] = {{x, y}, {x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
            for (const auto& m : marks) {
                uint16_t* pixel = image + ((int64_t)m[1] * width + m[0]) * 3;
                // The fourth curve goes into all three channels and shows grey; the others write
                // one channel each, so crossing curves mix and the picture stays in the remaining
                // channels.
                if (curve == 3)
                    pixel[0] = pixel[1] = pixel[2] = g;
                else
                    pixel[curve] = g;
            }
        }
    }
}

int MP_calcPixelBWcorrection(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    const MP_CompositeProgress progress;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    float q[8];
    // The middle setting, 0.5, gives 0. Rows 0 and 4 rise with the setting and the other six fall:
    // 0.75 gives 0.55 for q[0] and -0.55 for q[1].
    for (int k = 0; k < 8; ++k)
        q[k] = (k == 0 || k == 4 ? 2.0f * params->p[k][0] - 1.0f : 1.0f - 2.0f * params->p[k][0]) * 1.1f;
    MP_OperatorPlane work(MP_ImageBytes(width, height, 6));
    if (!work) {
        progress.report(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t* image = work.as<uint16_t>();
    // Measured once on the source, so all four steps place their curves by the same median,
    // whatever the earlier ones changed.
    const float v = MP_ToningMedianOffset(width, height, source, params);
    auto copy = std::make_unique<MP_Params>(*params);
    bool ran = false;
    // Each step reads what the earlier steps made, or the source before any ran.
    auto step = [&](MP_CompositeDriver driver) {
        MP_RunCompositeCurve(driver, width, height, ran ? image : source, image, copy.get());
        ran = true;
    };

    if (active(q[1]) || active(q[2]) || active(q[3])) {
        // Each channel takes the mean of two of the three sliders. q[1] = -0.55 alone gives 0,
        // -0.275, -0.275: green and blue drop and the highlights turn toward red.
        const float L[3] = {(q[3] + q[2]) / 2.0f, (q[3] + q[1]) / 2.0f, (q[2] + q[1]) / 2.0f};
        colourStep(copy.get(), MP_ToningHighlightCurve, v, L);
        step(MP_calcPixelColorGradation);
    }
    progress.narrow(0.0f, 1.0f);
    progress.report(0.3f);
    if (active(q[0])) {
        luminanceStep(copy.get(), MP_ToningHighlightCurve, v, q[0]);
        step(MP_calcPixelGradationLagrange);
    }
    progress.narrow(0.0f, 1.0f);
    progress.report(0.5f);
    if (active(q[5]) || active(q[6]) || active(q[7])) {
        const float L[3] = {(q[7] + q[6]) / 2.0f, (q[7] + q[5]) / 2.0f, (q[6] + q[5]) / 2.0f};
        colourStep(copy.get(), MP_ToningShadowCurve, v, L);
        step(MP_calcPixelColorGradation);
    }
    progress.narrow(0.0f, 1.0f);
    progress.report(0.8f);
    if (active(q[4])) {
        luminanceStep(copy.get(), MP_ToningShadowCurve, v, q[4]);
        step(MP_calcPixelGradationLagrange);
    }
    progress.narrow(0.0f, 1.0f);
    progress.report(0.9f);

    // Nothing to blend: the source itself, bit for bit, masked or not.
    if (!ran) {
        progress.report(1.0f);
        return MP_KeepInput(width, height, source, destination);
    }
    // Takes params and not the copy, whose row 8 was cleared by the steps.
    const int result = MP_FinishComposite(width, height, source, image, destination, params, 8);
    progress.report(1.0f);
    return result;
}

int MP_calcPixelToneCalibrate(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params)
{
    const MP_CompositeProgress progress;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    float c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = 2.0f * params->p[k][0] - 1.0f;
    const float s = (0.4f * params->p[4][0] + 0.1f) * 0.5f;
    const bool diagram = params->p[5][0] >= 0.5f;
    float t[4] = {clampReference(params->p[6][2]), clampReference(params->p[6][3]),
                  clampReference(params->p[6][4]), 0.0f};
    t[3] = (t[0] + t[1] + t[2]) / 3.0f;
    MP_OperatorPlane work(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane tables((uint64_t)4 * kTableSize * sizeof(float));
    if (!work || !tables) {
        progress.report(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t* image = work.as<uint16_t>();
    auto copy = std::make_unique<MP_Params>(*params);
    float x[4][6], y[4][6];
    for (int k = 0; k < 4; ++k)
        MP_CalibrationCurve(t[k], c[k], s, x[k], y[k]);

    clearCurveRows(copy.get());
    for (int k = 0; k < 3; ++k)
        MP_SetCompositeCurve(copy.get(), k, x[k], y[k]);
    MP_SetCompositeNoBlend(copy.get(), 3);
    // The work image is blended only when this first step wrote it.
    if (MP_RunCompositeCurve(MP_calcPixelColorGradation, width, height, source, image, copy.get()) != MP_SUCCESS) {
        progress.report(1.0f);
        return MP_OUTOFMEMORY;
    }
    // Row 0 is reused for the luminance curve, and the green and blue curves must not stay behind
    // in rows 1 and 2.
    clearCurveRows(copy.get());
    MP_SetCompositeCurve(copy.get(), 0, x[3], y[3]);
    MP_SetCompositeNoBlend(copy.get(), 1);
    MP_RunCompositeCurve(MP_calcPixelGradationLagrange, width, height, image, image, copy.get());

    // Drawn into the work image before the final blend, so the diagram is blended with the source
    // just as the picture is.
    if (diagram) {
        float* table = tables.as<float>();
        const float* curves[4];
        for (int k = 0; k < 4; ++k) {
            float* t = table + (int64_t)k * kTableSize;
            MP_splineToFloatLUT(0, kTableSize, t, x[k][0], x[k][1], x[k][2], x[k][3], x[k][4], x[k][5], y[k][0],
                                y[k][1], y[k][2], y[k][3], y[k][4], y[k][5]);
            curves[k] = t;
        }
        MP_DrawCalibrationDiagram(width, height, image, curves);
    }
    progress.narrow(0.0f, 1.0f);
    progress.report(0.9f);
    const int result = MP_FinishComposite(width, height, source, image, destination, params, 7);
    progress.report(1.0f);
    return result;
}
