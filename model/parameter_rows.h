#pragma once

// Parameter rows that the model's operator calls share: the flat and mid
// masks (six x/y points), the normal blend and a zeroed row.

#include "engine/params.h"

#include <cstring>

inline void SetFlatMaskRow(MP_Params& params, int row)
{
    static constexpr float kMask[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(params.p[row], kMask, sizeof kMask);
}

// No effect in the deepest shadows and the brightest lights.
inline void SetMidMaskRow(MP_Params& params, int row)
{
    static constexpr float kMask[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    std::memcpy(params.p[row], kMask, sizeof kMask);
}

// Layer method 0 at opacity 100.
inline void SetNormalBlendRow(MP_Params& params, int row)
{
    params.p[row][0] = 0.0f;
    params.p[row][1] = 100.0f;
}

inline void ZeroParameterRow(MP_Params& params, int row) { std::memset(params.p[row], 0, sizeof params.p[row]); }
