/*
 * Sizes things by the engine's screen width against the limits 2,560 and 3,840; only the desktop
 * maximum asks Qt's screen list instead.
 */
#include "gui/widgets/screen_scaling.h"

#include "engine/helper/helper_numbers.h"
#include "engine/settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

int ScaledSize(int n, float f)
{
    const int width = MP_UI_GetScreenWidth();
    const float size = static_cast<float>(n);
    float extra = 0.0f;
    if (width >= 3840)
        extra = size * 0.25f;
    else if (width >= 2560)
        extra = size / 12.0f;
    // Below 2,560 the extra is 0, so f has no effect. At 3,840, n = 22 and f = 1.5 give 5.5 * 1.5
    // + 22 = 30.25, hence 30.
    return Helper::Round(extra * f + size);
}

int ScreenSizeStep()
{
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? 150 : width >= 2560 ? 100 : 50;
}

int UnscaledSize(int n) { return n; }

QSize GUI::MaxScreenSize()
{
    QSize largest(0, 0);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize size = screen->geometry().size();
        largest = QSize(std::max(largest.width(), size.width()), std::max(largest.height(), size.height()));
    }
    return largest;
}

void ThirdScreenSize(int& width, int& height)
{
    width = MP_UI_GetScreenWidth() / 3;
    // Uses the width just divided: 1,920 gives 640 by 480.
    height = width * 3 / 4;
}
