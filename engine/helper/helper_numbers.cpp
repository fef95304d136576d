#include "engine/helper/helper_numbers.h"

namespace Helper {

int Round(float x)
{
    return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f);
}

}  // namespace Helper
