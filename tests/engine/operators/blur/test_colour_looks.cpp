/*
 * Checks four colour looks against arithmetic repeated in the tests: white balance, black and
 * white points, bleach bypass, and the Sin City look with its inverse. Each test fills a parameter
 * block, runs the driver on a flat, textured or single-pixel picture, and compares the result with
 * a formula or with the source. Most comparisons allow a count or two for rounding; exact ones are
 * kept for cases where the effect must vanish or collapse to one tone.
 */
#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/filters/spline_curve.h"
#include "engine/operators/blur/colour_looks.h"

#include <cmath>

namespace {

using namespace centrelooks;

// One pixel through a driver (plain unless the block says otherwise).
std::array<int, 3> pixelOf(Driver driver, const MP_Params& p, uint16_t r, uint16_t g, uint16_t b)
{
    const Image out = apply(driver, p, flat(1, 1, r, g, b));
    return {out.data[0], out.data[1], out.data[2]};
}

void diagonalCurve(MP_Params* p, int row)
{
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = 0.2f * (float)k;
    }
}

// Block for both Sin City drivers: a constant curve supplies the grey tone, the key colour sits in
// row 1, and opacity is 100.
std::unique_ptr<MP_Params> sinCity(float r, float g, float b, float grey)
{
    auto p = block(1);
    flatCurve(p.get(), 0, grey);
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    p->p[2][1] = 100.0f;
    return p;
}

// The Sin City effect of a pixel with a flat grey tone, in double precision.
std::array<int, 3> referenceSinCity(const std::array<double, 3>& key, const std::array<uint16_t, 3>& px, double grey,
                                    bool inverse)
{
    const double c[3] = {px[0] / 65535.0, px[1] / 65535.0, px[2] / 65535.0};
    // The 0.001 offsets keep both lengths above zero, so a black pixel or key does not divide by
    // zero.
    const double kl = std::sqrt((key[0] + 0.001) * (key[0] + 0.001) + (key[1] + 0.001) * (key[1] + 0.001) +
                                (key[2] + 0.001) * (key[2] + 0.001));
    const double ul = std::sqrt((c[0] + 0.001) * (c[0] + 0.001) + (c[1] + 0.001) * (c[1] + 0.001) +
                                (c[2] + 0.001) * (c[2] + 0.001));
    double delta = 0.0, f[3], fs = 0.0;
    for (int k = 0; k < 3; ++k) {
        // Mean channel difference of the two unit vectors, so it compares hue and saturation and
        // nearly ignores brightness.
        delta += std::fabs((key[k] + 0.001) / kl - (c[k] + 0.001) / ul) / 3.0;
        // Cubing log2(1 + c) pulls weak channels down more than strong ones. The 1e-9 stops a
        // product such as 39321 from truncating to 39320.
        f[k] = std::pow(std::log(1.0 + (int)(c[k] * 65535.0 + 1e-9) / 65535.0) / std::log(2.0), 3.0);
        fs += f[k];
    }
    // Scales the cubed values back to the pixel's channel sum. For 0.6, 0.3, 0.1 they are about
    // 0.312, 0.054, 0.003, F is about 2.71, and the colour becomes about 0.85, 0.15, 0.01. Black
    // has no sum to divide by and takes 1.
    const double F = fs > 0.0 ? (c[0] + c[1] + c[2]) / fs : 1.0;
    double a;
    // The share of colour kept. The normal look falls steeply with distance from the key; the
    // inverse stays at 0 until delta passes 1/6, then rises towards 1.
    if (!inverse)
        a = std::pow(1.0 - delta, 8.0);
    else
        a = 1.0 - std::pow(1.0 - std::max(0.0, delta * 1.2 - 0.2), 4.0);
    std::array<int, 3> out{};
    for (int k = 0; k < 3; ++k)
        out[k] = (int)((std::min(1.0, f[k] * F) * a + (1.0 - a) * grey) * 65535.0);
    return out;
}

}  // namespace

TEST(Whitebalance, GreyReferenceKeepsTheSourceAndAColourReferenceScalesTheChannels)
{
    const Image every = everyValue();
    for (const float opacity : {100.0f, 99.999f}) {
        auto p = block(1);
        // An equal reference of 0.4 gives the gain (1.2 x 0.33333 + 1 - 0.4) squared, about
        // 0.999992. White then truncates to 65534, hence the tolerance of 1.
        p->p[0][2] = p->p[0][3] = p->p[0][4] = 0.4f;
        p->p[1][1] = opacity;
        EXPECT_LE(largestDifference(every, apply(MP_calcPixelWhitebalance, *p, every)), 1) << opacity;
    }
    auto p = block(1);
    p->p[0][2] = 0.5f;
    p->p[0][3] = 0.25f;
    p->p[0][4] = 0.25f;
    p->p[1][1] = 100.0f;
    // The reference channels sum to 1, so m is 1.33333. The gains are about 0.694 for red and
    // 1.174 for green and blue: 40000 becomes 27777, 30000 becomes 35208, and 60000 would reach
    // 70416 and clamps.
    const double m = 1.0 * 0.33333 + 1.0;
    const double gains[3] = {(m - 0.5) * (m - 0.5), (m - 0.25) * (m - 0.25), (m - 0.25) * (m - 0.25)};
    const auto out = pixelOf(MP_calcPixelWhitebalance, *p, 40000, 30000, 60000);
    const uint16_t in[3] = {40000, 30000, 60000};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[k], (int)std::min(65535.0, in[k] * gains[k]), 1) << k;
}

TEST(PercentBWPoint, PointsComeFromTheHistogram)
{
    // A tenth of the pixels dark, the rest at one level: a black share of
    // 0.33 puts the black point at that level, and the dark pixels go black.
    Image src = flat(20, 10, 30000, 30000, 30000);
    for (int x = 0; x < 20; ++x)
        for (int k = 0; k < 3; ++k)
            src.at(x, 0, k) = 500;
    auto p = block(1);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f;
    p->p[3][1] = 100.0f;
    const Image out = apply(MP_calcPixelpercentbwpoint, *p, src);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out.at(3, 0, k), 0);
    // All three points at the level's histogram index, so the level pixel
    // sits at the white point: Y' = 0.5 + 0.5 (1 - t^2), t = white - Y.
    const int index = (int)((30000LL * (4898 + 9616 + 1867)) >> 14);
    const double white = index / 65536.0;
    const float Yf = 0.299f * MP_ChannelToFloat(30000) + 0.587f * MP_ChannelToFloat(30000) +
                     0.114f * MP_ChannelToFloat(30000);
    const double t = white - Yf;
    const double curved = 0.5 + 0.5 * (1.0 - t * t);
    // With t almost 0 the curve gives nearly 1, and the 0.001 in the divisor holds the result
    // slightly below white, near 65390.
    const int expected = (int)(std::min(1.0, 30000 / 65535.0 * curved / (Yf + 0.001)) * 65535.0);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out.at(5, 5, k), expected, 2);
}

TEST(BleachBypass, CurveGainDesaturationAndMix)
{
    const Image src = textured(50, 30);
    // One pixel by hand: gain of the S-curve at its luminance, desaturation,
    // mix by the curve's 0.8.
    auto one = block(1);
    one->p[0][0] = 0.6f;
    one->p[1][0] = 0.3f;
    flatCurve(one.get(), 2, 0.8f);
    one->p[3][1] = 100.0f;
    const double c[3] = {30000, 20000, 10000};
    // Luminance is truncated to a whole level before the curve is read, and the gain has to start
    // from the same value.
    const int L = (int)(30000 * 0.299f + 20000 * 0.587f + 10000 * 0.114f);
    // The upper knots are 1 - q and 1 - h, which makes the S-curve symmetric about the middle.
    // Dividing its value by the luminance gives one gain for all three channels.
    const float h = powf(0.2f, 1.6f), q = powf(0.4f, 1.6f);
    const double gain = MP_evalSpline(L / 65535.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, h, q, 1.0f - q,
                                      1.0f - h, 1.0f, 1) /
                        (L / 65535.0);
    const double grey = (c[0] * gain * 0.299 + c[1] * gain * 0.587 + c[2] * gain * 0.114) * 0.3;
    const auto out = pixelOf(MP_calcPixelBleachBypass, *one, 30000, 20000, 10000);
    // Desaturation 0.3 keeps 0.7 of the colour and adds 0.3 of its grey; the mix then takes 0.8 of
    // that and 0.2 of the source.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[k], (int)((c[k] * gain * 0.7 + grey) * 0.8 + 0.2 * c[k]), 2) << k;
    for (const float opacity : {100.0f, 99.99f}) {
        auto grey = block(1);
        grey->p[0][0] = 0.7f;
        // Full desaturation makes the three channels equal. Just under full opacity a trace of
        // source colour returns, so only that case gets a tolerance.
        grey->p[1][0] = 1.0f;
        flatCurve(grey.get(), 2, 1.0f);
        grey->p[3][1] = opacity;
        const Image out = apply(MP_calcPixelBleachBypass, *grey, src);
        for (int i = 0; i < 50 * 30; ++i) {
            ASSERT_NEAR(out.data[3 * i], out.data[3 * i + 1], opacity < 100.0f ? 5 : 0) << i;
            ASSERT_NEAR(out.data[3 * i], out.data[3 * i + 2], opacity < 100.0f ? 5 : 0) << i;
        }
    }
    // A mix curve of 0 keeps the source.
    auto none = block(1);
    none->p[0][0] = 0.7f;
    none->p[1][0] = 0.5f;
    flatCurve(none.get(), 2, 0.0f);
    none->p[3][1] = 100.0f;
    EXPECT_TRUE(sameImage(src, apply(MP_calcPixelBleachBypass, *none, src)));
}

TEST(SinCity, KeyColourStaysAndOtherColoursTurnGrey)
{
    const struct {
        const char* what;
        std::array<double, 3> key;
        std::array<uint16_t, 3> pixel;
        bool inverse;
    } cases[] = {
        {"key colour itself", {0.6, 0.3, 0.1}, {39321, 19660, 6553}, false},
        {"mid-grey against a red key", {1.0, 0.0, 0.0}, {32768, 32768, 32768}, false},
        {"orange against a red key", {1.0, 0.0, 0.0}, {50000, 20000, 3000}, false},
        {"inverse: key colour", {0.6, 0.3, 0.1}, {39321, 19660, 6553}, true},
        {"inverse: grey against a red key", {1.0, 0.0, 0.0}, {32768, 32768, 32768}, true},
        {"inverse: near the key", {1.0, 0.0, 0.0}, {50000, 8000, 5000}, true},
    };
    for (const auto& c : cases) {
        const auto p = sinCity((float)c.key[0], (float)c.key[1], (float)c.key[2], 0.2f);
        const Driver driver = c.inverse ? MP_calcPixelInvSinCity : MP_calcPixelSinCity;
        const auto out = pixelOf(driver, *p, c.pixel[0], c.pixel[1], c.pixel[2]);
        const auto expected = referenceSinCity(c.key, c.pixel, 0.2, c.inverse);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[k], expected[k], 2) << c.what << " channel " << k;
    }
    // Within 1/6 of the key the inverse look gives exactly the grey tone.
    const auto grey = pixelOf(MP_calcPixelInvSinCity, *sinCity(1.0f, 0.0f, 0.0f, 0.2f), 50000, 8000, 5000);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(grey[k], (int)(0.2f * 65535.0f));
    // A mid-grey pixel under a red key is nearly its grey tone (a = 0.0026).
    const auto mid = pixelOf(MP_calcPixelSinCity, *sinCity(1.0f, 0.0f, 0.0f, 0.2f), 32768, 32768, 32768);
    // The pixel's own 0.5 differs from the tone by 0.3, and 0.3 x 0.0026 x 65535 is about 51
    // counts, inside the 98 allowed.
    EXPECT_NEAR(mid[0], 0.2 * 65535.0, 0.003 * 65535.0 * 0.5);
}
