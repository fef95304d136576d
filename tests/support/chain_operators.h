#pragma once

// An effect of a chain as a test writes it: the kernel and its parameter
// blocks, each block's values from the first on.

#include "postprocessing/post_processing.h"

#include <algorithm>
#include <vector>

namespace testsupport {

inline SPPOperator ChainOperator(const char* kernel, const std::vector<std::vector<float>>& rows, bool active = true)
{
    SPPOperator op;
    op.strKernel = kernel;
    op.bActive = active;
    for (const std::vector<float>& values : rows) {
        SPPParameter block;
        std::copy(values.begin(), values.end(), block.pfValues);
        op.Parameters.append(block);
    }
    return op;
}

// A masking curve that keeps the effect everywhere, and a layer of normal
// mode at full opacity.
inline const std::vector<float> kChainOnesCurve = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f,
                                                   0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
inline const std::vector<float> kChainFullLayer = {0.0f, 100.0f};

}  // namespace testsupport
