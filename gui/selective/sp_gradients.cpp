/*
 * Computes the gradient pictures from their number alone. The number splits into a family, which
 * sets the shape, and a place k within it, which sets the reach and the direction; each pixel's
 * distance from the white part then becomes a grey value.
 */
#include "gui/selective/sp_gradients.h"

#include <algorithm>
#include <cmath>

namespace {

// How far the white (or, inverted, the black) reaches in picture k of a
// family, as a share of the distance that spans the picture.
float sePaGradientReach(int k)
{
    // Falls and rises again, so k and 7 - k share a reach; k must be 0 to 7.
    static const float kReach[8] = {1.0f, 0.75f, 0.5f, 0.25f, 0.25f, 0.5f, 0.75f, 1.0f};
    return kReach[k];
}

}  // namespace

QString SePa_GradientName(int number)
{
    return QString::asprintf("Gradient%02d", number);
}

QImage SePa_GradientPicture(int number)
{
    if (number < 1 || number > kSePaGradientCount)
        return QImage();
    // Number 14 is family 1, k = 5: the second half, reach 0.5, hence white at the right edge and
    // black from the middle leftwards.
    const int family = (number - 1) / 8;
    const int k = (number - 1) % 8;
    const bool second = k >= 4;
    const float reach = sePaGradientReach(k);
    const float n = float(kSePaGradientSide);

    QImage image(kSePaGradientSide, kSePaGradientSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSePaGradientSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSePaGradientSide; ++x) {
            // Pixel centres in 0..1.
            const float u = (float(x) + 0.5f) / n;
            const float v = (float(y) + 0.5f) / n;
            float distance = 0.0f;  // from where the picture is white (0..1 spans it)
            bool invert = false;
            switch (family) {
            case 0:
                distance = second ? 1.0f - v : v;
                break;
            case 1:
                distance = second ? 1.0f - u : u;
                break;
            case 2:
                // Divided by the diagonal, so that the opposite corner is at distance 1.
                distance = std::hypot(second ? 1.0f - u : u, v) / std::sqrt(2.0f);
                break;
            case 3:
                distance = std::hypot(second ? 1.0f - u : u, 1.0f - v) / std::sqrt(2.0f);
                break;
            case 4:
                distance = std::fabs(v - 0.5f) * 2.0f;
                // Mirroring would not change a symmetric shape, so in this and the following
                // families the second half swaps black and white instead.
                invert = second;
                break;
            case 5:
                distance = std::fabs(u - 0.5f) * 2.0f;
                invert = second;
                break;
            default:
                // Distance 1 is reached at the middle of each side; the corners lie beyond it, and
                // the clamp below takes care of them.
                distance = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
                invert = second;
                break;
            }
            // With reach 0.5 a distance of 0.3 gives 0.4, grey 102, or 153 when inverted; beyond
            // the reach the value stays 0.
            float value = std::clamp(1.0f - distance / reach, 0.0f, 1.0f);
            if (invert)
                value = 1.0f - value;
            const int grey = int(std::lround(value * 255.0f));
            line[x] = qRgb(grey, grey, grey);
        }
    }
    return image;
}
