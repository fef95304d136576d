/*
 * Mixes, compares and rescales colours channel by channel. The blends leave the interpolation to
 * the shared integer helpers, while the grey and contrast functions work on packed values and pass
 * alpha through untouched.
 */
#include "engine/helper/helper_colors.h"

#include "engine/helper/helper_numbers.h"

#include <algorithm>
#include <cstdlib>

namespace Helper {

QColor LerpColor(const QColor& a, const QColor& b, float f)
{
    return QColor(LerpInt(a.red(), b.red(), f), LerpInt(a.green(), b.green(), f), LerpInt(a.blue(), b.blue(), f),
                  LerpInt(a.alpha(), b.alpha(), f));
}

QColor PingPongColor(const QColor& a, const QColor& b, float f)
{
    return QColor(PingPongLerpInt(a.red(), b.red(), f), PingPongLerpInt(a.green(), b.green(), f),
                  PingPongLerpInt(a.blue(), b.blue(), f), PingPongLerpInt(a.alpha(), b.alpha(), f));
}

int ColorDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor NormalizeColor(const QColor& c)
{
    QColor result = c;
    if (c.spec() != QColor::Rgb)
        return result;
    const float m = std::max({c.redF(), c.greenF(), c.blueF()});
    // Black is skipped because it would divide by zero. For (51, 102, 0) the largest channel is
    // 0.4, which gives (0.5, 1, 0).
    if (m > 0.0f)
        result.setRgbF(std::clamp(c.redF() / m, 0.0f, 1.0f), std::clamp(c.greenF() / m, 0.0f, 1.0f),
                       std::clamp(c.blueF() / m, 0.0f, 1.0f), c.alphaF());
    return result;
}

QRgb GreyOfRgb(QRgb c)
{
    // The weights add up to 32, so the shift keeps white at 255; pure red gives 2805 >> 5 = 87.
    const int g = (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) >> 5;
    return qRgba(g, g, g, qAlpha(c));
}

QRgb ContrastRgb(QRgb c, float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Amount 0.5 gives the band 64..192: channel 0 becomes 64 and 128 stays 128.
    const float lo = (256.0f - 256.0f * amount) / 2.0f;
    const float hi = 256.0f - lo;
    const auto channel = [&](int v) {
        const float x = std::clamp(static_cast<float>(v) / 256.0f * (hi - lo) + lo, lo, hi);
        return std::clamp(Round(x), 0, 255);
    };
    return qRgba(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)), qAlpha(c));
}

}  // namespace Helper
