#pragma once

// The parameter block as the dispatcher fills its header for a window
// operator (loop-step multiplier 8.75 as it gives local contrast); rows empty.

#include "engine/params.h"
#include "engine/pixel_math.h"

#include <cstring>
#include <memory>

namespace benchframe {

inline std::unique_ptr<MP_Params> windowBlock()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 4.0f;
    p->cpu_loopstep_mulitplier = 8.75f;
    return p;
}

// A flat curve of 1 in parameter row `row`.
inline void fillFlatCurve(MP_Params* p, int row)
{
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = 1.0f;
    }
}

}  // namespace benchframe
