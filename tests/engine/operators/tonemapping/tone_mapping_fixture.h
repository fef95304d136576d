#pragma once

// Shared set-up of the local tone-mapping tests: the ten members, parameter
// blocks filled as the operator dispatch fills them before a CPU run (loop
// step 1, loop-step multiplier 10.2375, unit multiplier 0.5, the kernel shape
// of the catalogue's radius), and small images.

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/tonemapping/tone_mapping.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace tmtest {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

struct Member {
    const char* name;
    Driver driver;
};

inline const Member kMembers[] = {
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad},
};

using Image = std::vector<uint16_t>;

inline Image flat(int w, int h, uint16_t v)
{
    return Image((size_t)w * h * 3, v);
}

inline Image noise(int w, int h, uint32_t seed)
{
    Image image((size_t)w * h * 3);
    for (uint16_t& v : image) {
        seed = seed * 1664525u + 1013904223u;
        v = (uint16_t)(seed >> 16);
    }
    return image;
}

inline void setCurve(MP_Params* p, float y)
{
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * (float)k;
        p->p[5][2 * k + 1] = y;
    }
}

// radius slider, strength, curve 1, no layer method, opacity 100; the kernel
// shape the dispatch makes: the catalogue's radius of `name` x the unit
// multiplier (the local pass takes meandiff's, whose rule it shares).
inline std::unique_ptr<MP_Params> params(const char* name, float radius, float strength)
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->loopstep = 1;
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 10.2375f;
    p->gpu_loopstep_mulitplier = 10.2375f;
    p->tmedgeprotectexp = 0.5f;
    p->tmedgeprotectmul = 0.0f;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = 0.5f;
    setCurve(p.get(), 1.0f);
    p->p[6][1] = 100.0f;
    MP_CalcKernelShapeTable(
        std::max(1, MP_TruncToInt((float)MP_getKernelRadius(name, p.get()) * p->unit_kernel_multiplier)), p.get());
    return p;
}

inline Image run(const Member& m, const Image& in, int w, int h, const MP_Params& base)
{
    Image out(in.size(), 1);
    MP_Params p = base;
    EXPECT_EQ(m.driver(w, h, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, &p), MP_SUCCESS) << m.name;
    return out;
}

// The local pass with buffers of its own.
inline Image runLocal(const Image& in, int w, int h, const MP_Params& base)
{
    Image out(in.size(), 1);
    std::vector<uint16_t> plane((size_t)w * h), copy((size_t)w * h * 3);
    MP_Params p = base;
    EXPECT_EQ(MP_calcPixelTMlocalCore(w, h, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, &p, plane.data(),
                                      copy.data()),
              MP_SUCCESS);
    return out;
}

inline const uint16_t* at(const Image& image, int w, int x, int y)
{
    return image.data() + ((size_t)y * w + x) * 3;
}

}  // namespace tmtest
