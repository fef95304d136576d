#include "gui/widgets/screen_scaling.h"

#include "engine/settings.h"

int ScaledSize(int n, float f)
{
    const int width = MP_UI_GetScreenWidth();
    const float size = static_cast<float>(n);
    float extra = 0.0f;
    if (width >= 3840)
        extra = size * 0.25f;
    else if (width >= 2560)
        extra = size / 12.0f;
    const float value = extra * f + size;
    return static_cast<int>(value >= 0.0f ? value + 0.5f : value - 0.5f);
}

int UnscaledSize(int n) { return n; }
