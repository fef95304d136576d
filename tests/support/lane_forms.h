#pragma once

// The settings of the sixteen-lane (AVX-512) forms a recorded-bytes case
// runs under: on and then off where the processor has them, so both forms
// are held to the same recorded bytes; elsewhere only the forms it runs.

#include "engine/operators/frame/fast_path.h"

#include <vector>

namespace testsupport {

inline std::vector<bool> WideLaneSettings()
{
    if (MP_ProcessorHasWideLanes())
        return {true, false};
    return {true};
}

}  // namespace testsupport
