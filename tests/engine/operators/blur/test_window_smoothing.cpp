#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/chromatic_aberration.h"
#include "engine/operators/blur/color_clouds.h"
#include "engine/operators/blur/image_smooth.h"
#include "engine/operators/blur/veiling_glare.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using SmoothingDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// One of the five operators with the rows that steer it.
struct SmoothingOperator {
    const char* name;
    SmoothingDriver driver;
    int blendRow;
    float radiusScale;  // pixels per unit of p[0][0]
    // Sets the operator's strength rows: 0 no effect, 1 full effect.
    void (*setStrength)(MP_Params*, float);
};

void setCurve(MP_Params* p, int row, float y)
{
    const float curve[12] = {0, y, 0.2f, y, 0.4f, y, 0.6f, y, 0.8f, y, 1, y};
    std::memcpy(p->p[row], curve, sizeof curve);
}

const SmoothingOperator kImageSmooth{"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, 3, 500.0f,
                            [](MP_Params* p, float s) {
                                p->p[1][0] = 0.5f;
                                setCurve(p, 2, s);
                            }};
const SmoothingOperator kChannelSmooth{"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, 4, 500.0f,
                              [](MP_Params* p, float s) { p->p[1][0] = p->p[2][0] = p->p[3][0] = s; }};
const SmoothingOperator kAberration{"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, 2, 30.0f,
                           [](MP_Params* p, float s) { p->p[1][0] = s; }};
const SmoothingOperator kGlare{"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, 3, 500.0f, [](MP_Params* p, float s) {
                          p->p[1][0] = s;
                          setCurve(p, 2, 1.0f);
                      }};
const SmoothingOperator kClouds{"MP_calcPixelColorClouds", MP_calcPixelColorClouds, 3, 500.0f, [](MP_Params* p, float s) {
                           p->p[1][0] = 1.0f;
                           setCurve(p, 2, s);
                       }};
const SmoothingOperator kAll[] = {kImageSmooth, kChannelSmooth, kAberration, kGlare, kClouds};

// The block as the dispatcher fills it for `pixels` of radius: lx for that
// radius, full opacity, the given strength.
std::unique_ptr<MP_Params> smoothingBlock(const SmoothingOperator& op, float pixels, float strength)
{
    auto p = windowBlock();
    p->p[0][0] = pixels / op.radiusScale;
    p->p[op.blendRow][1] = 100.0f;
    op.setStrength(p.get(), strength);
    MP_CalcKernelShapeTable(std::max(1, (int)pixels), p.get());
    return p;
}

// A layer method at 70 % opacity and one geometry set.
void addSmoothingMask(MP_Params* p, int blendRow)
{
    p->p[blendRow][0] = 3.0f;
    p->p[blendRow][1] = 70.0f;
    float* set = p->p[blendRow + 1];
    set[0] = 1.0f;
    set[1] = set[2] = 0.25f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

Pixels runSmoothing(const SmoothingOperator& op, int w, int h, const Pixels& in, MP_Params params, int threads, bool inPlace = false,
          int panorama = 0)
{
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetPanoramaMode(panorama);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(op.driver(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params), MP_SUCCESS) << op.name;
    MP_Release();
    return inPlace ? src : dst;
}

uint16_t& at(Pixels& img, int w, int x, int y, int c)
{
    return img[((size_t)y * w + x) * 3 + c];
}

// The integer luminance of the plane.
int smoothingLuminance(const uint16_t* px)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return (int)((px[0] * (int)(r * 16384) + px[1] * (int)(g * 16384) + px[2] * (int)(b * 16384)) >> 14);
}

// A colour of luminance L with a red-blue offset of `chroma`.
void colourOfLuminance(uint16_t* px, int L, int chroma)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    const float R = (float)L + (float)chroma, B = (float)L - (float)chroma;
    const float G = ((float)L - r * R - b * B) / g;
    px[0] = (uint16_t)std::clamp(R, 0.0f, 65535.0f);
    px[1] = (uint16_t)std::clamp(G, 0.0f, 65535.0f);
    px[2] = (uint16_t)std::clamp(B, 0.0f, 65535.0f);
}

// Mean over the pixels of |channel - luminance| summed over the channels.
double chromaSpread(const Pixels& img)
{
    double sum = 0;
    for (size_t i = 0; i < img.size(); i += 3) {
        const int L = smoothingLuminance(&img[i]);
        sum += std::abs(img[i] - L) + std::abs(img[i + 1] - L) + std::abs(img[i + 2] - L);
    }
    return sum / (double)(img.size() / 3);
}

}  // namespace

TEST(WindowSmoothing, FlatImagesAndNeutralSettings)
{
    constexpr int W = 40, H = 30;
    Pixels flat((size_t)W * H * 3);
    for (size_t i = 0; i < flat.size(); i += 3) {
        flat[i] = 41000;
        flat[i + 1] = 23000;
        flat[i + 2] = 12000;
    }
    for (const SmoothingOperator& op : kAll) {
        const Pixels out = runSmoothing(op, W, H, flat, *smoothingBlock(op, 3.0f, 1.0f), 3);
        if (&op == &kAll[4]) {
            // Colour clouds rescale the mean colour to the pixel's luminance.
            const double L = smoothingLuminance(flat.data());
            float r, g, b;
            MP_UI_GetLuminanceWeights(&r, &g, &b);
            const double f = L / (41000.0 * r + 23000.0 * g + 12000.0 * b + 0.001);
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], flat[i] * f, 1.0) << i;
            continue;
        }
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_LE(std::abs((int)out[i] - (int)flat[i]), 1) << op.name << " " << i;
    }

    // Settings without effect give the source bit for bit on the plain path.
    const Pixels in = texturedImage(W, H);
    for (const SmoothingOperator& op : kAll)
        EXPECT_EQ(runSmoothing(op, W, H, in, *smoothingBlock(op, 3.0f, 0.0f), 2), in) << op.name;

    // Channel smoothing (1, 0, 0) smooths red only.
    auto red = smoothingBlock(kChannelSmooth, 3.0f, 0.0f);
    red->p[1][0] = 1.0f;
    const Pixels out = runSmoothing(kChannelSmooth, W, H, in, *red, 2);
    int moved = 0;
    for (size_t i = 0; i < in.size(); i += 3) {
        ASSERT_EQ(out[i + 1], in[i + 1]);
        ASSERT_EQ(out[i + 2], in[i + 2]);
        moved += out[i] != in[i];
    }
    EXPECT_GT(moved, 100);
}

TEST(WindowSmoothing, ImageSmoothingCalmsNoiseAndKeepsAStep)
{
    constexpr int W = 60, H = 40;
    const auto params = smoothingBlock(kImageSmooth, 3.0f, 1.0f);
    ASSERT_EQ(params->p[1][0], 0.5f);

    Pixels noisy((size_t)W * H * 3);
    std::mt19937 rng(5);
    std::normal_distribution<float> noise(0.0f, 1000.0f);
    for (auto& v : noisy)
        v = (uint16_t)std::clamp(30000.0f + noise(rng), 0.0f, 65535.0f);
    auto spread = [&](const Pixels& img) {
        double s = 0, s2 = 0;
        int n = 0;
        for (int y = 5; y < H - 5; ++y)
            for (int x = 5; x < W - 5; ++x, ++n) {
                const double v = img[((size_t)y * W + x) * 3 + 1];
                s += v;
                s2 += v * v;
            }
        return std::sqrt(s2 / n - (s / n) * (s / n));
    };
    EXPECT_LT(spread(runSmoothing(kImageSmooth, W, H, noisy, *params, 3)), 0.5 * spread(noisy));

    // A 20,000-unit step stays steeper than under a box blur of the radius.
    Pixels step((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                at(step, W, x, y, c) = x < W / 2 ? 20000 : 40000;
    const Pixels smoothed = runSmoothing(kImageSmooth, W, H, step, *params, 3);
    auto steepest = [&](const std::function<double(int)>& value) {
        double best = 0;
        for (int x = 1; x < W; ++x)
            best = std::max(best, value(x) - value(x - 1));
        return best;
    };
    const int y = H / 2;
    const double box = steepest([&](int x) {
        double s = 0;
        for (int k = -3; k <= 3; ++k)
            s += at(step, W, std::clamp(x + k, 0, W - 1), y, 1);
        return s / 7;
    });
    Pixels& s = const_cast<Pixels&>(smoothed);
    EXPECT_GT(steepest([&](int x) { return (double)at(s, W, x, y, 1); }), 1.5 * box);
}

TEST(WindowSmoothing, ColourCorrections)
{
    constexpr int W = 48, H = 36;
    MP_Init("", 1, 1920, 1080);
    MP_Release();

    // A saturated pixel among greys of its luminance turns grey at strength 1.
    Pixels greys((size_t)W * H * 3);
    uint16_t saturated[3];
    colourOfLuminance(saturated, 30000, 12000);
    const int L = smoothingLuminance(saturated);
    for (size_t i = 0; i < greys.size(); ++i)
        greys[i] = (uint16_t)L;
    std::copy(saturated, saturated + 3, &at(greys, W, 20, 15, 0));
    const Pixels grey = runSmoothing(kAberration, W, H, greys, *smoothingBlock(kAberration, 3.0f, 1.0f), 2);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(at(const_cast<Pixels&>(grey), W, 20, 15, c), L, 1) << c;

    // Random colours of one luminance lose at least half their chroma spread.
    Pixels random((size_t)W * H * 3);
    std::mt19937 rng(9);
    for (size_t i = 0; i < random.size(); i += 3)
        colourOfLuminance(&random[i], 30000, (int)(rng() % 16000) - 8000);
    EXPECT_LT(chromaSpread(runSmoothing(kAberration, W, H, random, *smoothingBlock(kAberration, 3.0f, 1.0f), 2)),
              0.5 * chromaSpread(random));

    // Colour blobs of 4 x 4 on flat grey of their luminance: colour clouds
    // smooth them away and keep the luminance within 1 %.
    constexpr int CW = 120, CH = 100;
    Pixels blobs((size_t)CW * CH * 3, 30000);
    for (int by = 10; by < CH - 10; by += 16)
        for (int bx = 10; bx < CW - 10; bx += 16)
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x)
                    colourOfLuminance(&at(blobs, CW, x, y, 0), 30000, (bx + by) % 32 ? 9000 : -9000);
    auto clouds = smoothingBlock(kClouds, 50.0f, 1.0f);
    const Pixels calm = runSmoothing(kClouds, CW, CH, blobs, *clouds, 4);
    auto blobSpread = [&](const Pixels& img) {
        Pixels pixels;
        for (size_t i = 0; i < img.size(); i += 3)
            if (blobs[i] != 30000 || blobs[i + 2] != 30000)
                pixels.insert(pixels.end(), &img[i], &img[i] + 3);
        return chromaSpread(pixels);
    };
    EXPECT_LT(blobSpread(calm), 0.5 * blobSpread(blobs));
    for (size_t i = 0; i < calm.size(); i += 3)
        ASSERT_NEAR(smoothingLuminance(&calm[i]), smoothingLuminance(&blobs[i]), 300) << i;
    // A grey neighbourhood keeps a grey pixel grey.
    const Pixels plainGrey = runSmoothing(kClouds, CW, CH, Pixels((size_t)CW * CH * 3, 20000), *clouds, 4);
    for (size_t i = 0; i < plainGrey.size(); i += 3) {
        ASSERT_EQ(plainGrey[i], plainGrey[i + 1]);
        ASSERT_EQ(plainGrey[i], plainGrey[i + 2]);
    }
}

TEST(WindowSmoothing, VeilingGlarePushesAwayFromTheMean)
{
    constexpr int W = 30, H = 30;
    Pixels img((size_t)W * H * 3, 30000);
    for (int c = 0; c < 3; ++c) {
        at(img, W, 15, 15, c) = 30000 + 655;  // 1 % above its mean
        at(img, W, 5, 5, c) = 64000;          // bright among darker
    }
    const Pixels out = runSmoothing(kGlare, W, H, img, *smoothingBlock(kGlare, 5.0f, 1.0f), 2);
    Pixels& o = const_cast<Pixels&>(out);
    for (int c = 0; c < 3; ++c) {
        // 65535 x sqrt(0.01), a little less as the pixel's own weight lifts its mean.
        EXPECT_NEAR(at(o, W, 15, 15, c) - 30000 - 655, 6553, 200) << c;
        EXPECT_EQ(at(o, W, 5, 5, c), 65535) << c;
    }
}

TEST(WindowSmoothing, ChannelAmountsOutsideTheRangeAreHeld)
{
    constexpr int W = 20, H = 10;
    Pixels edge((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                at(edge, W, x, y, c) = x < W / 2 ? 2000 : 63000;
    auto p = smoothingBlock(kChannelSmooth, 3.0f, 0.0f);
    p->p[1][0] = -2.0f;  // 3 c - 2 mean: overshoots beyond both ends at the edge
    Pixels out = runSmoothing(kChannelSmooth, W, H, edge, *p, 2);
    const int y = H / 2;
    EXPECT_EQ(at(out, W, W / 2 - 1, y, 0), 0);
    EXPECT_EQ(at(out, W, W / 2, y, 0), 65535);
    // Far from the edge the mean is the pixel: unchanged.
    EXPECT_EQ(at(out, W, 0, y, 0), 2000);
    EXPECT_EQ(at(out, W, W - 1, y, 0), 63000);
}

TEST(WindowSmoothing, SameBytesAtAnyThreadCountInPlaceAndMasked)
{
    constexpr int W = 37, H = 150;
    const Pixels in = texturedImage(W, H);
    for (const SmoothingOperator& op : kAll)
        for (bool masked : {false, true})
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(testing::Message() << op.name << " masked " << masked << " panorama " << panorama);
                auto p = smoothingBlock(op, 4.0f, 0.8f);
                if (masked)
                    addSmoothingMask(p.get(), op.blendRow);
                const Pixels one = runSmoothing(op, W, H, in, *p, 1, false, panorama);
                EXPECT_NE(one, in);
                EXPECT_EQ(runSmoothing(op, W, H, in, *p, 3, false, panorama), one);
                EXPECT_EQ(runSmoothing(op, W, H, in, *p, 8, false, panorama), one);
                EXPECT_EQ(runSmoothing(op, W, H, in, *p, 3, true, panorama), one);
            }
}

TEST(WindowSmoothing, MaskedPathAgreesWithThePlainEffect)
{
    // Half opacity, no layer method: halfway between the source and the plain result.
    constexpr int W = 40, H = 30;
    const Pixels in = texturedImage(W, H);
    for (const SmoothingOperator& op : kAll) {
        auto p = smoothingBlock(op, 3.0f, 0.8f);
        const Pixels effect = runSmoothing(op, W, H, in, *p, 2);
        p->p[op.blendRow][1] = 50.0f;
        const Pixels half = runSmoothing(op, W, H, in, *p, 2);
        // Colour clouds guard their rescale by 0.001 of full scale on the
        // masked path, which darkens by about 0.001 / luminance.
        const bool guard = &op == &kAll[4];
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_NEAR(half[i], (in[i] + effect[i]) / 2.0, guard ? 2.0 + 0.006 * in[i] : 2.0) << op.name << " " << i;
    }
}

TEST(WindowSmoothing, EveryRowWrittenAndPanoramaRollsWithTheImage)
{
    // 1,001 rows at 7 threads: the neutral settings copy every row.
    constexpr int TW = 5, TH = 1001;
    Pixels tall((size_t)TW * TH * 3);
    for (size_t i = 0; i < tall.size(); ++i)
        tall[i] = (uint16_t)(1000 + i % 50000);
    for (const SmoothingOperator& op : kAll)
        EXPECT_EQ(runSmoothing(op, TW, TH, tall, *smoothingBlock(op, 2.0f, 0.0f), 7), tall) << op.name;

    // With panorama on, rolling the input by k columns rolls the output alike.
    constexpr int W = 31, H = 20;
    const Pixels in = texturedImage(W, H);
    auto roll = [&](const Pixels& img, int k) {
        Pixels r(img.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    r[((size_t)y * W + (x + k) % W) * 3 + c] = img[((size_t)y * W + x) * 3 + c];
        return r;
    };
    for (const SmoothingOperator& op : kAll) {
        auto p = smoothingBlock(op, 6.0f, 0.9f);
        const Pixels base = runSmoothing(op, W, H, in, *p, 3, false, 1);
        for (int k : {1, 7, W - 1})
            EXPECT_EQ(runSmoothing(op, W, H, roll(in, k), *p, 3, false, 1), roll(base, k)) << op.name << " roll " << k;
    }
}

TEST(WindowSmoothing, LargestRadiiStayInsideTheTables)
{
    // p[0][0] = 30 from a preset, with the widest lx the block can carry.
    constexpr int W = 24, H = 18;
    const Pixels in = texturedImage(W, H);
    for (const SmoothingOperator& op : kAll)
        for (int panorama : {0, 1}) {
            auto p = smoothingBlock(op, 3.0f, 1.0f);
            p->p[0][0] = 30.0f;
            for (short& h : p->lx)
                h = 32767;
            p->lx_max = 32767;
            const Pixels out = runSmoothing(op, W, H, in, *p, 3, false, panorama);
            EXPECT_EQ(out.size(), in.size()) << op.name;
        }
}

TEST(WindowSmoothing, RefusedBuffersAndCancelLeaveTheDestination)
{
    constexpr int W = 30, H = 20;
    const Pixels in = texturedImage(W, H);
    static int allowed = 0;
    for (const SmoothingOperator& op : kAll) {
        auto p = smoothingBlock(op, 3.0f, 1.0f);
        addSmoothingMask(p.get(), op.blendRow);
        for (int grant : {0, 1}) {
            MP_Init("", 2, 1920, 1080);
            MP_ClearBufferForced();
            allowed = grant;
            MP_SetAllocationHook([](uint64_t) { return allowed-- > 0; });
            Pixels src = in, dst(in.size(), 777);
            MP_Params params = *p;
            EXPECT_EQ(op.driver(W, H, src.data(), dst.data(), 6, 6, &params), MP_OUTOFMEMORY) << op.name << grant;
            MP_SetAllocationHook(nullptr);
            EXPECT_EQ(dst, Pixels(in.size(), 777)) << op.name;
            MP_Release();
        }
        MP_Init("", 2, 1920, 1080);
        MP_UI_SetCancelRequest(1);
        Pixels src = in, dst(in.size(), 777);
        MP_Params params = *p;
        op.driver(W, H, src.data(), dst.data(), 6, 6, &params);
        MP_UI_SetCancelRequest(0);
        EXPECT_EQ(dst, Pixels(in.size(), 777)) << op.name << " cancelled";
        MP_Release();
    }
}

TEST(WindowSmoothing, DispatchedByName)
{
    constexpr int W = 20, H = 16;
    const Pixels in = texturedImage(W, H);
    for (const SmoothingOperator& op : kAll) {
        auto p = smoothingBlock(op, 3.0f, 1.0f);
        const Pixels direct = runSmoothing(op, W, H, in, *p, 2);
        MP_Init("", 2, 1920, 1080);
        Pixels src = in, dst(in.size(), 0);
        EXPECT_EQ(MP_calcCPUKernel(op.name, W, H, src.data(), dst.data(), 6, 6, p.get(), 0, 0.0f, 1.0f), MP_SUCCESS) << op.name;
        MP_Release();
        EXPECT_EQ(dst, direct) << op.name;
    }
}

namespace {

// The window sums of (x, y) in double precision, straight from the rules:
// rows on the step grid from -r (from the top row in panorama mode), columns
// within lx, clipped or wrapped; weight exp(-(kx^2 + ky^2) / spread), the
// exponent capped at 1 as the kernel table caps it, over (|d| / 65535 + 0.05).
// term(n) is summed with the weight. The drivers truncate a float result, so
// they may lie a unit and a little below the exact value.
struct ReferenceSums {
    double weight = 0, term = 0, c[3] = {0, 0, 0};
};

template <class Term>
ReferenceSums referenceWindow(const Pixels& img, int w, int h, int x, int y, int r, int step, double spread,
                              const MP_Params& p, bool panorama, Term&& term)
{
    ReferenceSums s;
    const int L0 = smoothingLuminance(&img[((size_t)y * w + x) * 3]);
    int y0 = -r;
    if (y - r < 0)
        y0 = panorama ? -y : y0 + ((-y - y0 + step - 1) / step) * step;
    for (int ky = y0; ky <= r && y + ky < h; ky += step) {
        const int hw = p.lx[500 + ky];
        for (int kx = -hw; kx <= hw; kx += step) {
            int col = x + kx;
            if (panorama)
                col = ((col % w) + w) % w;
            else if (col < 0 || col >= w)
                continue;
            const uint16_t* n = &img[((size_t)(y + ky) * w + col) * 3];
            const int Ln = smoothingLuminance(n);
            const double weight = std::exp(-std::min(1.0, (double)(kx * kx + ky * ky) / spread)) /
                                  (std::abs(Ln - L0) / 65535.0 + 0.05);
            s.weight += weight;
            s.term += weight * term(n, Ln - L0);
            for (int c = 0; c < 3; ++c)
                s.c[c] += weight * n[c];
        }
    }
    return s;
}

}  // namespace

TEST(WindowSmoothing, FollowTheirFormulasInDoublePrecision)
{
    constexpr int W = 23, H = 17;
    const Pixels in = texturedImage(W, H, 4000);
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        // Image smoothing at radius 6 with step 2, edge control 0.3, curve 0.7.
        auto p = smoothingBlock(kImageSmooth, 6.0f, 0.7f);
        p->cpu_loopstep_mulitplier = 4.0f;  // step 1 + 6 / 4 = 2
        p->p[1][0] = 0.3f;
        const double e = (0.3 * 0.999 + 0.001) * 2;
        const Pixels smooth = runSmoothing(kImageSmooth, W, H, in, *p, 2, false, panorama);
        // Chromatic aberration at radius 3 (every pixel), strength 0.2.
        auto q = smoothingBlock(kAberration, 3.0f, 0.2f);
        const Pixels grey = runSmoothing(kAberration, W, H, in, *q, 2, false, panorama);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t* c0 = &in[((size_t)y * W + x) * 3];
                const ReferenceSums s = referenceWindow(in, W, H, x, y, 6, 2, 2.0 * 36, *p, panorama,
                                                        [&](const uint16_t*, int d) {
                                                            return std::pow(std::abs(d) / 65535.0, e);
                                                        });
                const double t = s.term / s.weight;
                for (int c = 0; c < 3; ++c) {
                    const double expected = c0[c] * (1 - 0.7 + 0.7 * t) + 0.7 * (1 - t) * s.c[c] / s.weight;
                    ASSERT_NEAR(smooth[((size_t)y * W + x) * 3 + c], expected, 1.5) << x << "," << y;
                }
                const ReferenceSums a = referenceWindow(in, W, H, x, y, 3, 1, 9.0, *q, panorama,
                                                        [&](const uint16_t* n, int) {
                                                            return (double)(std::abs(c0[0] - n[0]) +
                                                                            std::abs(c0[1] - n[1]) +
                                                                            std::abs(c0[2] - n[2]));
                                                        });
                const double pull = std::clamp((a.term * 0.3333 / 65535 / a.weight - 0.02) * 0.2 * 20, 0.0, 1.0);
                const int L0 = smoothingLuminance(c0);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(grey[((size_t)y * W + x) * 3 + c], c0[c] * (1 - pull) + L0 * pull, 1.5)
                        << x << "," << y;
            }
    }
}

TEST(WindowSmoothing, AnEmptyWindowKeepsThePixel)
{
    // Radius 1 on a grid of step 2 samples rows -1 and +1 only: a one-row
    // image leaves every window empty, which must keep the pixel rather
    // than divide by a zero weight or darken it.
    constexpr int W = 12, H = 1;
    const Pixels in = texturedImage(W, H);
    for (const SmoothingOperator& op : {kImageSmooth, kChannelSmooth, kGlare, kClouds}) {
        auto p = smoothingBlock(op, 1.0f, 1.0f);
        p->loopstep = 2;
        EXPECT_EQ(runSmoothing(op, W, H, in, *p, 2), in) << op.name;
    }
}
