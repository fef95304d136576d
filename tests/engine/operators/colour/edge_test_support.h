#pragma once

// Fixtures of the neighbourhood colour operators (edge enhancing, local white
// balance): images, the parameter block as the operator dispatch fills it
// before a CPU run (loop step 1, loop-step multiplier 11.375, unit multiplier
// 0.5, the window shape of the catalogue's radius), and runs at a thread count.

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace edgetest {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

struct Operator {
    const char* name;
    Driver driver;
};

struct Image {
    int width, height;
    std::vector<uint16_t> data;
    Image(int w, int h, uint16_t fill = 0) : width(w), height(h), data((size_t)w * h * 3, fill) {}
    uint16_t* at(int x, int y) { return data.data() + ((size_t)y * width + x) * 3; }
    const uint16_t* at(int x, int y) const { return data.data() + ((size_t)y * width + x) * 3; }
    void set(int x, int y, float r, float g, float b)
    {
        uint16_t* p = at(x, y);
        p[0] = (uint16_t)std::clamp(r, 0.0f, 65535.0f);
        p[1] = (uint16_t)std::clamp(g, 0.0f, 65535.0f);
        p[2] = (uint16_t)std::clamp(b, 0.0f, 65535.0f);
    }
};

inline Image flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.set(x, y, r, g, b);
    return image;
}

inline Image noise(int w, int h, uint32_t seed)
{
    Image image(w, h);
    std::mt19937 rng(seed);
    for (uint16_t& v : image.data)
        v = (uint16_t)(4000 + rng() % 56000);
    return image;
}

inline Image rolled(const Image& src, int shift)
{
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            std::copy_n(src.at(x, y), 3, out.at(((x + shift) % src.width + src.width) % src.width, y));
    return out;
}

// The channel a factor-1 effect writes back.
inline uint16_t roundTrip(uint16_t v)
{
    return MP_FloatToChannel(MP_ChannelToFloat(v));
}

// A block for `name` with radius slider `radius`; the caller sets the rest,
// then calls shape() once the radius slider is final.
inline std::unique_ptr<MP_Params> params(float radius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->gpu_loopstep_mulitplier = 11.375f;
    p->p[0][0] = radius;
    return p;
}

// The half-widths the dispatch fills for the operator's radius.
inline void shape(const char* name, MP_Params* p)
{
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(name, p) * 0.5f)), p);
}

class EdgeFixture : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }

    static Image run(const Operator& op, const MP_Params& base, const Image& src, bool inPlace = false)
    {
        MP_Params p = base;
        Image image = src;
        Image out(src.width, src.height, 4321);
        EXPECT_EQ(op.driver(src.width, src.height, image.data.data(), inPlace ? image.data.data() : out.data.data(),
                            6, 6, &p),
                  MP_SUCCESS)
            << op.name;
        return inPlace ? image : out;
    }

    static Image runAt(int threads, const Operator& op, const MP_Params& base, const Image& src, bool inPlace)
    {
        const int panorama = MP_UI_GetPanoramaMode();
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        MP_UI_SetPanoramaMode(panorama);
        return run(op, base, src, inPlace);
    }
};

}  // namespace edgetest
