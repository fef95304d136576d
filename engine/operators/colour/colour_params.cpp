#include "engine/operators/colour/colour_params.h"

#include "engine/params.h"
#include "engine/result_codes.h"

#include <cmath>
#include <cstring>

bool MP_AllFinite(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool MP_CurveRowFinite(const MP_Params* params, int row)
{
    for (int i = 0; i < 12; ++i)
        if (!std::isfinite(params->p[row][i]))
            return false;
    return true;
}

int MP_KeepSourceImage(int width, int height, const uint16_t* source, uint16_t* destination)
{
    if (source != destination && width > 0 && height > 0)
        std::memmove(destination, source, (size_t)width * (size_t)height * 3 * sizeof(uint16_t));
    return MP_SUCCESS;
}
