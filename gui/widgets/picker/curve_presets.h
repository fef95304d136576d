#pragma once

// The curve editor's presets: for each family (0 gradation, 1 effect) eleven
// curves of six points, stored as full rows of 128 points whose points 6..127
// are (0, 0), and the translation keys of the preset box (index 0 "custom").

struct SCurvePoint {
    float x;
    float y;
};

constexpr int kCurveFamilies = 2;
constexpr int kCurvePresets = 11;
constexpr int kCurveRowPoints = 128;

extern const SCurvePoint g_aCurvePresets[kCurveFamilies][kCurvePresets][kCurveRowPoints];
extern const char* const g_aCurvePresetKeys[kCurveFamilies][kCurvePresets + 1];
