#pragma once

// Three-dimensional colour tables: a grid of N x N x N entries of three
// floats (red, green, blue, nominally 0 .. 1); the entry of grid indices
// (r, g, b) starts at float index (b x N x N + g x N + r) x 3, red fastest.
// Its grid colour is (r, g, b) / (N - 1). A 17-point table is 58,956 bytes.
// N below 2 is refused: both functions then do nothing.
//
// MP_calcLUTtoLUTCalc grades a source table into an output table (a
// different one) with a fixed set of colour controls; a control acts only
// when it lies more than 0.001 from its neutral value. MP_calcLUTtoImage
// applies a table to a 16-bit RGB image in place by trilinear interpolation,
// optionally through a layer method. Both split their work over the task
// runner and print their duration while the engine's debug output is on.

inline constexpr int MP_LUT3D_SETTINGS = 56;
inline constexpr double MP_LUT3D_TEMPERATURE_NEUTRAL = 0.353851852;

void MP_calcLUTtoImage(int width, int height, int gridSize, const float* table, int blendMode,
                       unsigned short* image);

// Settings, in order (neutral value in brackets):
//   intensity (always used: 0 gives the grid, 1 the source entry),
//   brightness [0.5], contrast [0.5], saturation [0.5],
//   lightness towards middle grey [0], levels white [1], levels black [0],
//   shadow gain [0.5], mid-tone gain [0.5],
//   balance of the whole range, the shadows and the highlights, each red,
//   green, blue [0.5], temperature [MP_LUT3D_TEMPERATURE_NEUTRAL], hue [0.5],
//   mixer colour model (0 HSL, otherwise HSV),
//   mixer: six hue ranges (red, yellow, green, cyan, blue, magenta) of hue,
//   saturation, lightness, contrast [0.5 each],
//   protections [0]: highlight, mid-tone, shadow, saturation, skin, sky,
//   foliage.
void MP_calcLUTtoLUTCalc(int gridSize, const float* source, float* output, float intensity, float brightness,
                         float contrast, float saturation, float lightness, float levelsWhite, float levelsBlack,
                         float shadowGain, float midtoneGain, float balanceRed, float balanceGreen, float balanceBlue,
                         float balanceTemperature, float balanceHue, float shadowRed, float shadowGreen,
                         float shadowBlue, float shadowTemperature, float shadowHue, float highlightRed,
                         float highlightGreen, float highlightBlue, float highlightTemperature, float highlightHue,
                         int mixerModel, float mixHue1, float mixSaturation1, float mixLightness1, float mixContrast1,
                         float mixHue2, float mixSaturation2, float mixLightness2, float mixContrast2, float mixHue3,
                         float mixSaturation3, float mixLightness3, float mixContrast3, float mixHue4,
                         float mixSaturation4, float mixLightness4, float mixContrast4, float mixHue5,
                         float mixSaturation5, float mixLightness5, float mixContrast5, float mixHue6,
                         float mixSaturation6, float mixLightness6, float mixContrast6, float highlightProtection,
                         float midtoneProtection, float shadowProtection, float saturationProtection,
                         float skinProtection, float skyProtection, float foliageProtection);

// The same with the settings as one array in the order above (the mixer
// model as a float, truncated).
void MP_GradeLUT3D(int gridSize, const float* source, float* output, const float settings[MP_LUT3D_SETTINGS]);
