/*
 * Checks MP_calcPixelLensFlare and MP_calcPixelLensGlow, first by single properties such as size
 * zero, frame time, the position of the light and a refused buffer, then byte for byte against
 * referenceLens. That function walks a table of elements placed on the line from the source point
 * through the picture centre and adds the light of each to the pixel in floating point. Because
 * the last test demands equal bytes, the order of the table and the form of each expression in
 * referenceLens are part of what is compared.
 */
#include "sky_fixture.h"

#include <span>

namespace {

using LensTest = SkyTest;

const int kLensFlareW = 64, kLensFlareH = 48;

TEST_F(LensTest, SizeZeroReturnsTheSource)
{
    const Image picture = skyImage(kLensFlareW, kLensFlareH);
    for (const char* name : {"MP_calcPixelLensFlare", "MP_calcPixelLensGlow"}) {
        auto params = lensParams();
        params->p[1][0] = 0.0f;
        EXPECT_LE(maxChannelDistance(runSucceeding(name, kLensFlareW, kLensFlareH, picture, *params), picture), 1) << name;
    }
}

TEST_F(LensTest, FlareBreathesWithTheFrameTimeWhileAVideoRuns)
{
    const Image picture = skyImage(kLensFlareW, kLensFlareH);
    auto params = lensParams();
    MP_UI_SetVideoFPS(1.0f);
    const Image stillFlare = runSucceeding("MP_calcPixelLensFlare", kLensFlareW, kLensFlareH, picture, *params);
    MP_UI_SetVideoProcessing(1);
    const Image flareAt0 = runSucceeding("MP_calcPixelLensFlare", kLensFlareW, kLensFlareH, picture, *params);
    const Image glowAt0 = runSucceeding("MP_calcPixelLensGlow", kLensFlareW, kLensFlareH, picture, *params);
    MP_SetFrameNumber(10);
    EXPECT_NE(runSucceeding("MP_calcPixelLensFlare", kLensFlareW, kLensFlareH, picture, *params), flareAt0);
    // The glow runs with the same block and frame number as the flare but must not react to the
    // time.
    EXPECT_EQ(runSucceeding("MP_calcPixelLensGlow", kLensFlareW, kLensFlareH, picture, *params), glowAt0);
    MP_UI_SetVideoProcessing(0);
    // The frame number is still 10 here, so equality with the first flare shows that the time
    // counts only while video processing is on.
    EXPECT_EQ(runSucceeding("MP_calcPixelLensFlare", kLensFlareW, kLensFlareH, picture, *params), stillFlare);
}

// The source pixel takes the full light of the two large glows; the ring
// around it leaves it alone. Far along the chain the small elements light
// pixels beyond the centre.
TEST_F(LensTest, ChainRunsFromTheSourceThroughTheCentre)
{
    const Image black = flatImage(kLensFlareW, kLensFlareH, 0);
    auto params = lensParams();
    params->p[5][0] = 0.25f;  // column 16
    params->p[5][1] = 0.25f;  // row 12
    params->p[1][0] = 0.3f;
    const Image flare = runSucceeding("MP_calcPixelLensFlare", kLensFlareW, kLensFlareH, black, *params);
    const Image glow = runSucceeding("MP_calcPixelLensGlow", kLensFlareW, kLensFlareH, black, *params);
    EXPECT_GT(pixelAt(flare, kLensFlareW, 16, 12)[0], 30000);
    EXPECT_GT(pixelAt(glow, kLensFlareW, 16, 12)[0], 20000);
    // Element 17 (f = 2.3) lies beyond the centre, out of the glow's reach.
    const int x17 = (int)(2.3f * (32.0f - 16.0f) + 16.0f), y17 = (int)(2.3f * (24.0f - 12.0f) + 12.0f);
    // 2.3 * 16 + 16 = 52.8 and 2.3 * 12 + 12 = 39.6 truncate to pixel (52, 39). The glow's radius
    // is 48 * 0.5 * 2 * 0.6 = 28.8, and the pixel is already 36 columns from the source.
    EXPECT_GT(pixelAt(flare, kLensFlareW, x17, y17)[0], 0);
    EXPECT_EQ(pixelAt(glow, kLensFlareW, x17, y17)[0], 0);
}

TEST_F(LensTest, RefusedScratchLeavesTheDestination)
{
    const Image picture = skyImage(kLensFlareW, kLensFlareH);
    for (const char* name : {"MP_calcPixelLensFlare", "MP_calcPixelLensGlow"}) {
        AllocationRefusal refusal((uint64_t)kLensFlareW * kLensFlareH * 6);
        int result = 0;
        const Image out = runOperator(name, kLensFlareW, kLensFlareH, picture, *lensParams(), false, &result);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << name;
    }
}

}  // namespace

namespace {

// One light of the chain: f is its place on the line (0 at the source, 1 at the picture centre,
// negative on the far side of the source), rf scales its radius, type picks the brightness
// profile, N sets how strongly rays modulate it, and w weights the three channels.
struct Element {
    float f, rf;
    int type;
    float N, w[3];
};

// Every element tried on every pixel, without the row and column culling.
Image referenceLens(const Image& picture, int w, int h, const MP_Params& params, bool flare)
{
    // Keep the order of the rows: float sums depend on it, and a test above refers to element 17
    // by its position.
    static const Element kFlare[] = {
        {-0.72f, 0.11f, 3, 0.5f, {0.12f, 0.12f, 0.26f}}, {-0.55f, 0.04f, 2, 0.2f, {0.12f, 0.28f, 0.16f}},
        {-0.3f, 0.15f, 1, 0.2f, {0.16f, 0.15f, 0.1f}},   {0.0f, 2.0f, 2, 1.0f, {0.8f, 0.8f, 0.8f}},
        {0.0f, 2.0f, 5, 0.0f, {0.8f, 0.8f, 0.8f}},       {0.0f, 0.43f, 4, 0.3f, {0.08f, 0.04f, 0.04f}},
        {0.55f, 0.1f, 3, 0.5f, {0.1f, 0.1f, 0.26f}},     {0.6f, 0.2f, 3, 0.5f, {0.12f, 0.12f, 0.26f}},
        {0.65f, 0.13f, 3, 0.5f, {0.15f, 0.2f, 0.25f}},   {0.9f, 0.11f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
        {1.05f, 0.01f, 2, 0.2f, {0.1f, 0.3f, 0.1f}},     {1.2f, 0.02f, 2, 0.2f, {0.1f, 0.2f, 0.1f}},
        {1.38f, 0.12f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.53f, 0.17f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
        {1.58f, 0.08f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.82f, 0.09f, 3, 0.5f, {0.08f, 0.14f, 0.06f}},
        {1.85f, 0.04f, 2, 0.2f, {0.06f, 0.08f, 0.16f}},  {2.3f, 0.28f, 3, 0.5f, {0.19f, 0.17f, 0.04f}},
        {2.7f, 0.5f, 4, 0.3f, {0.1f, 0.1f, 0.1f}},       {3.3f, 0.9f, 4, 0.3f, {0.09f, 0.05f, 0.03f}}};
    static const Element kGlow[] = {{0.0f, 2.0f, 2, 1.0f, {1, 1, 1}}, {0.0f, 2.0f, 5, 0.0f, {1, 1, 1}}};
    const auto& p = params.p;
    const float g = flare ? 2.0f * p[0][0] : p[0][0], s = p[1][0];
    // q is the exponent of the distance measure: p[2][0] = 0.5 gives 2, a circle, while 0.1 gives
    // 0.72, a pinched star, and 0.9 gives 3.28, a rounded square.
    float q = ((p[2][0] - 0.5f) * 0.8f + 0.5f) * 4.0f;
    // Snapping to exactly 2 lets pw below square the value instead of calling std::pow.
    if (flare && std::fabs(q - 2.0f) < 0.001f)
        q = 2.0f;
    // The flare needs a whole number of rays per turn, so that the sine meets itself where atan2
    // jumps from pi to -pi. At p[3][0] = 0.5 the flare gets 26 and the glow 26.5.
    const float k = flare ? (float)((int)((p[3][0] + 0.01f) * 47.0f) + 3) : p[3][0] * 47.0f + 3.0f;
    const float a = p[4][0], cx = p[5][0] * (float)w, cy = p[5][1] * (float)h;
    // The small offset keeps n above zero for a black colour, where c / n would otherwise be 0 /
    // 0.
    const float c[3] = {p[6][0] + 0.001f, p[6][1] + 0.001f, p[6][2] + 0.001f};
    const float n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    const float m = std::min((float)w, (float)h);
    auto pw = [q](float v) { return q == 2.0f ? v * v : std::pow(v, q); };
    Image out(picture.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* src = pixelAt(picture, w, x, y);
            float v[3] = {src[0] * 0.000015259022f, src[1] * 0.000015259022f, src[2] * 0.000015259022f};
            // The two tables differ in length and so in type; spans give the conditional one
            // common type.
            for (const Element& e : flare ? std::span<const Element>(kFlare) : std::span<const Element>(kGlow)) {
                const float xc = e.f * ((float)w / 2.0f - cx) + cx, yc = e.f * ((float)h / 2.0f - cy) + cy;
                const float r = m * 0.5f * e.rf * (2.0f * s);
                // Comparing powers saves a root for the distance test. At size zero R is 0, inv
                // falls back to 1, and M < R fails at every pixel, so the element adds nothing.
                const float R = std::pow(r, q), inv = R > 0.0f ? 1.0f / R : 1.0f;
                const float dx = xc - (float)x, dy = yc - (float)y;
                const float M = pw(std::fabs(dx)) + pw(std::fabs(dy));
                // Type 4 is a ring: pixels within 0.85 of the radius are skipped as well.
                if (!(M < R) || (e.type == 4 && !(M > std::pow(0.85f * r, q))))
                    continue;
                // The right factor falls from 1 at the element's centre to 0 at its edge. The ray
                // factor stays within 1 - N and 1 for p[4][0] up to 1, so N = 0 switches the rays
                // off.
                const float S = ((std::sin(std::atan2(dy, dx) * k) * a * 0.5f + 0.5f) * e.N + (1.0f - e.N)) *
                                (1.0f - std::sqrt(M * inv));
                // Rises to 1 at u = 0.9 and drops back to 0 at u = 1, which makes a bright rim; u
                // = 0.95 gives 0.5.
                auto rim = [](float u) { return u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f; };
                float P = 0.0f;
                if (e.type == 1)
                    P = rim(1.0f - S);
                else if (e.type == 2)
                    P = S * S;
                else if (e.type == 3)
                    P = rim(1.0f - std::sqrt(std::sqrt(S * S * S)));
                else if (e.type == 5)
                    P = S * S * S * S;
                else if (1.0f - S >= 0.9f)
                    P = 1.0f - S < 0.95f ? (1.0f - S - 0.9f) * 20.0f : 1.0f - (1.0f - S - 0.95f) * 20.0f;
                else
                    continue;
                for (int ch = 0; ch < 3; ++ch)
                    v[ch] += P * (e.w[ch] * (c[ch] / n) * g);
            }
            // The sum is clamped once, after the last element, and then truncated, not rounded:
            // 0.5 becomes 32767.
            uint16_t* d = &out[((size_t)y * w + x) * 3];
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = (uint16_t)(int)(std::min(1.0f, std::max(0.0f, v[ch])) * 65535.0f);
        }
    return out;
}

TEST_F(LensTest, SameBytesAsThePlainFormulas)
{
    const int w = 90, h = 60;
    const Image picture = skyImage(w, h);
    // 0.5 takes the squaring path of pw, the other two go through std::pow.
    for (float shape : {0.5f, 0.1f, 0.9f}) {
        auto params = lensParams();
        params->p[2][0] = shape;
        params->p[5][0] = 0.2f;
        params->p[5][1] = 0.35f;
        for (bool flare : {true, false}) {
            const char* name = flare ? "MP_calcPixelLensFlare" : "MP_calcPixelLensGlow";
            EXPECT_EQ(runSucceeding(name, w, h, picture, *params), referenceLens(picture, w, h, *params, flare))
                << name << " " << shape;
        }
    }
}

}  // namespace
