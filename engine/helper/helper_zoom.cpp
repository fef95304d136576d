/*
 * Steps the upper zoom limit with the screen width; the lower one is constant.
 */
#include "engine/helper/helper_zoom.h"

#include "engine/settings.h"

namespace Helper {

float GetMinZoomFactor()
{
    return 1.0f;
}

float GetMaxZoomFactor()
{
    const int width = MP_UI_GetScreenWidth();
    // Widest first, as 3840 also passes the 2560 test.
    if (width >= 3840)
        return 20.0f;
    if (width >= 2560)
        return 15.0f;
    return 10.0f;
}

}  // namespace Helper
