#pragma once

// The fusion presets (an operator row and the relative values of its first
// five parameters) and the smoothing choices of parameter position 4.

#include <array>

struct SFusionPreset {
    const char* name;  // translation key, context HDROperatorDockWidget; null for the sentinel
    float operatorRow;  // a whole number; -1 for "no preset"
    float values[5];
};

// Row 0 stands for "no preset"; rows 1..78 are the presets in the order of the
// choice. The operator rows never decrease along the table.
inline constexpr int kFusionPresetRows = 79;
extern const std::array<SFusionPreset, kFusionPresetRows> kFusionPresets;

// The row of a preset choice index; index -1 (no entry) gives the sentinel.
const SFusionPreset& FusionPresetForIndex(int index);

struct SFusionSmoothingChoice {
    const char* name;  // translation key, context HDROperatorDockWidget
    float value;
};

// "individuell" first (-1), then the four fixed values.
extern const std::array<SFusionSmoothingChoice, 5> kFusionSmoothingChoices;
