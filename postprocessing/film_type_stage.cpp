// The film-type stage: the chosen film type, weakened by its strength, as up
// to thirteen fixed operator passes whose parameter rows the stage writes
// itself. Every pass uploads before and downloads after it; passes whose
// values are neutral are not run.

#include "postprocessing/film_types.h"
#include "postprocessing/post_processing.h"

#include "engine/params.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

// A difference of about 0.001 or more counts; NaN compares false and so passes as neutral.
bool awayFrom(float value, float neutral) { return std::fabs(value - neutral) >= 0.001f; }

// Writes x,y pairs into the first twelve values of a row. At most six y values may be given, as kX
// has six entries.
void setCurve(float* row, std::initializer_list<float> yValues)
{
    static const float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    int k = 0;
    for (float y : yValues) {
        row[2 * k] = kX[k];
        row[2 * k + 1] = y;
        ++k;
    }
}

}  // namespace

void CPostProcessing::ReadFilmTypeSettings()
{
    int id = 0;
    float strength = 0.0f;
    float grain = 0.0f;
    // On false the chain keeps its earlier settings, because the locals are copied only after
    // success.
    if (!PostProcessingHost()->ReadFilmTypeControls(&id, &strength, &grain))
        return;
    m_iFilmType = id;
    m_fFilmTypeStrength = strength;
    m_fFilmTypeGrain = grain;
}

void CPostProcessing::ProcessFilmType(int fullWidth, int fullHeight, bool secondary, uint16_t* buffer, int width,
                                      int height)
{
    Q_UNUSED(secondary);
    if (m_iFilmType < 1 || !buffer)
        return;
    const SFilmType* filmType = PostProcessingHost()->FilmType(m_iFilmType);
    if (!filmType)
        return;
    const float* v = filmType->values;
    const float s = m_fFilmTypeStrength;
    // Linear mix of the film type's value and the neutral one: strength 0 gives neutral, 1 the
    // full value. Temperature 0.5 at strength 0.5 becomes 0.25 + 0.18 = 0.43.
    const auto blend = [&](int index, float neutral) { return s * v[index] + (1.0f - s) * neutral; };

    const float gradation = blend(SFilmType::Gradation, 0.0f);
    const float brightness = blend(SFilmType::Brightness, 0.5f);
    const float contrast = blend(SFilmType::Contrast, 0.5f);
    const float denoiseSharp = blend(SFilmType::DenoiseSharp, 0.0f);
    const float saturation = blend(SFilmType::Saturation, 0.5f);
    const float temperature = blend(SFilmType::Temperature, 0.36f);
    const float infrared = blend(SFilmType::Infrared, 0.0f);
    const float colorize = blend(SFilmType::ColorizeIntensity, 0.0f);
    const float aura = blend(SFilmType::Aura, 0.0f);
    const float vignette = blend(SFilmType::Vignette, 0.0f);
    float palette[8];
    bool paletteActive = false;
    for (int k = 0; k < 8; ++k) {
        // The exponent lifts small deviations: value 0.75 at strength 0.25 gives x = 0.0625,
        // raised to 0.125, so the palette entry is 0.625. Sign and magnitude are split because pow
        // of a negative base with a fractional exponent is NaN.
        const float x = s * (v[SFilmType::PaletteRed + k] - 0.5f);
        const float sign = x > 0.0f ? 1.0f : x < 0.0f ? -1.0f : 0.0f;
        palette[k] = sign * std::pow(std::fabs(x), 0.75f) + 0.5f;
        paletteActive = paletteActive || awayFrom(palette[k], 0.5f);
    }
    // Grain comes from the chain's own setting, not from the film type's GrainStrength, and the
    // two points below are taken in full; the strength weakens none of the three.
    const float grain = m_fFilmTypeGrain;
    const float blackPoint = v[SFilmType::BlackPoint];
    const float whitePoint = v[SFilmType::WhitePoint];

    const auto params = std::make_unique<MP_Params>();
    // Filled once for all passes, since pass clears only the rows in p.
    FillBaseParameters(params.get(), fullWidth, fullHeight, width, height);
    float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    // fill writes rows 0 .. layerRow - 1; the layer row gets method 0 and
    // opacity 100, and the row after it stays zero: no geometry sets.
    const auto pass = [&](bool condition, const char* name, int layerRow, const auto& fill) {
        if (!condition)
            return;
        // Removes the rows of the pass before; it must precede fill, or the new values would be
        // lost.
        std::memset(params->p, 0, sizeof(params->p));
        fill();
        p[layerRow][1] = 100.0f;
        // Source and destination are the same buffer, so each pass works on the result of the one
        // before, and the order of the calls below shapes the image.
        RunPostProcessingPass(name, width, height, buffer, buffer, params.get(), false, 0.0f, 0.0f, true, true);
    };
    const auto onesCurve = [&](int row) { setCurve(p[row], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}); };

    pass(infrared > 0.005f, "MP_calcPixelHueExpose", 6, [&] {
        // At infrared 0.2, h is 0.4 and the rows are 0.4, 0.48, 0.6, 0.42, 0.4, 0.4; as infrared
        // nears 0 they all approach 0.5.
        const float h = (1.0f - infrared) * 0.5f;
        const float rows[6] = {h, h + 0.4f * infrared, h + infrared, h + 0.1f * infrared, h, h};
        for (int k = 0; k < 6; ++k)
            p[k][0] = rows[k];
    });
    pass(paletteActive, "MP_calcPixelColorPalette", 8, [&] {
        for (int k = 0; k < 8; ++k)
            p[k][0] = palette[k];
    });
    pass(awayFrom(colorize, 0.0f), "MP_calcPixelColorMix", 2, [&] {
        // Only the intensity carries the strength; the colour goes in as stored.
        p[0][0] = colorize;
        p[1][2] = v[SFilmType::ColorizeRed];
        p[1][3] = v[SFilmType::ColorizeGreen];
        p[1][4] = v[SFilmType::ColorizeBlue];
    });
    pass(awayFrom(vignette, 0.0f), "MP_calcPixelVignette", 5, [&] {
        // Moves the signed value to a scale centred on 0.5: -0.4 becomes 0.3, 0.4 becomes 0.7.
        p[0][0] = 0.5f * vignette + 0.5f;
        p[1][0] = 0.1f;
        p[2][0] = 1.0f;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        p[4][2] = p[4][3] = p[4][4] = 1.0f;
    });
    pass(awayFrom(gradation, 0.0f), "MP_calcPixelGradationLagrange", 1, [&] {
        // Gradation 0.1 gives y = 0, 0.1, 0.35, 0.65, 0.9, 1, lower below the middle and higher
        // above it; gradation 0 would give y = x.
        setCurve(p[0], {0.0f, 0.2f - gradation, 0.4f - 0.5f * gradation, 0.6f + 0.5f * gradation,
                        0.8f + gradation, 1.0f});
    });
    pass(awayFrom(brightness, 0.5f) || awayFrom(contrast, 0.5f), "MP_calcPixelBasicTools", 4, [&] {
        p[0][0] = brightness;
        p[1][0] = contrast;
        p[2][0] = 0.5f;
        onesCurve(3);
    });
    // One signed value drives two operators: negative denoises by its magnitude, positive
    // sharpens, so at most one of the two passes runs.
    pass(denoiseSharp <= -0.001f, "MP_calcPixelDeNoiseAverage", 2, [&] {
        p[0][0] = -denoiseSharp;
        onesCurve(1);
    });
    pass(denoiseSharp >= 0.001f, "MP_calcPixelSharpen", 2, [&] {
        p[0][0] = denoiseSharp;
        onesCurve(1);
    });
    pass(awayFrom(saturation, 0.5f), "MP_calcPixelColorIntensity", 2, [&] {
        p[0][0] = saturation;
        onesCurve(1);
    });
    pass(awayFrom(temperature, 0.36f), "MP_calcPixelColorTemperature", 2, [&] {
        p[0][0] = temperature;
        onesCurve(1);
    });
    pass(awayFrom(grain, 0.0f), "MP_calcPixelAddGrain", 3, [&] {
        p[0][0] = grain;
        p[1][0] = v[SFilmType::GrainSize];
        setCurve(p[2], {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});
    });
    pass(awayFrom(aura, 0.0f), "MP_calcPixelGaussAura", 3, [&] {
        p[0][0] = 0.2f;
        p[1][0] = aura;
        p[2][0] = 0.25f * aura;
    });
    pass(awayFrom(blackPoint, 0.0f) || awayFrom(whitePoint, 1.0f), "MP_calcPixelmanualbwpoint", 2, [&] {
        p[0][0] = blackPoint;
        p[1][0] = whitePoint;
    });
}
