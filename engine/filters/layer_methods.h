#pragma once

// Layer methods (blend modes) and opacity: how an operator's effect colour e
// is combined with the pixel's source colour o before it is written. Colours
// are float triples nominally in [0, 1] (a 16-bit channel divided by 65535).
// Method 0 is "Blendmode Normal" (the effect as it is); 1 to 47 are the
// methods below; every other number leaves the effect unchanged.
//
// Everything here runs per pixel inside the masked workers: inline, by value,
// no allocation, no global state. MP_BlendModePixel switches on the method;
// where the method is fixed for a whole image, MP_BlendModePixelOf<M> and
// MP_calcLayerMethodOpacityOf<M> give loops without that branch.

#include "engine/pixel_math.h"

#include <cmath>
#include <type_traits>

#define MP_LAYER_METHOD_COUNT 47

// The combo-box caption key of method 0 to 47 ("Blendmode Normal" for 0), or
// null for any other number.
const char* MP_LayerMethodCaption(int method);

namespace mp_blend {

// Clamp to [0, 1]; NaN gives 0, so a stored channel is always defined. Two
// plain selects, which compile to max and min without branches.
inline float clamp01(float v)
{
    v = v > 0.0f ? v : 0.0f;
    return v < 1.0f ? v : 1.0f;
}

template <class F>
inline float3 perChannel(float3 o, float3 e, F f)
{
    return float3{f(o.x, e.x), f(o.y, e.y), f(o.z, e.z)};
}

inline float mean(float3 c) { return 0.333f * (c.x + c.y + c.z); }

// o x (1 - w) + e x w with one weight for the three channels.
inline float3 weighted(float3 o, float3 e, float w)
{
    return perChannel(o, e, [w](float a, float b) { return a * (1.0f - w) + b * w; });
}

inline float vividLight(float o, float e)
{
    return o <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * o + 0.001f) : e / (2.0f * (1.0f - o) + 0.001f);
}

}  // namespace mp_blend

// Layer method M of source o and effect e; no clamp.
template <int M>
inline float3 MP_BlendModePixelOf(float3 o, float3 e)
{
    using namespace mp_blend;
    if constexpr (M == 1) {
        return perChannel(o, e, [](float a, float b) { return MP_MaxFloat(a, b); });
    } else if constexpr (M == 2) {
        return perChannel(o, e, [](float a, float b) { return MP_MinFloat(a, b); });
    } else if constexpr (M == 3) {
        return perChannel(o, e, [](float a, float b) { return a * b; });
    } else if constexpr (M == 4) {
        return perChannel(o, e, [](float a, float b) { return (a + b) * 0.5f; });
    } else if constexpr (M == 5) {
        return perChannel(o, e, [](float a, float b) { return std::sqrt(0.5f * (a + b) * a * b); });
    } else if constexpr (M == 6) {
        return perChannel(o, e, [](float a, float b) { return a + 2.0f * (b - a); });
    } else if constexpr (M == 7) {
        return perChannel(o, e, [](float a, float b) { return std::fabs(b - a); });
    } else if constexpr (M == 8) {
        return perChannel(o, e, [](float a, float b) { return 1.0f - std::fabs(1.0f - b - a); });
    } else if constexpr (M == 9) {
        return perChannel(o, e, [](float a, float b) { return 1.0f - (1.0f - a) * (1.0f - b); });
    } else if constexpr (M == 10) {
        return perChannel(o, e, [](float a, float b) { return a + b - 2.0f * a * b; });
    } else if constexpr (M == 11) {
        return perChannel(o, e, [](float a, float b) { return b > a ? a * a / (b + 0.001f) : b * b / (a + 0.001f); });
    } else if constexpr (M == 12) {
        return perChannel(o, e, [](float a, float b) {
            b = b < 0.0f ? 0.0f : b;
            return a <= 0.5f ? b + (2.0f * a - 1.0f) * (b - b * b) : b + (2.0f * a - 1.0f) * (std::sqrt(b) - b);
        });
    } else if constexpr (M == 13) {
        return perChannel(o, e, [](float a, float b) {
            return a <= 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
        });
    } else if constexpr (M == 14) {
        return perChannel(o, e, [](float a, float b) { return b / (1.0f - a + 0.001f); });
    } else if constexpr (M == 15) {
        return perChannel(o, e, [](float a, float b) { return 1.0f - (1.0f - b) / (a + 0.001f); });
    } else if constexpr (M == 16) {
        return perChannel(o, e, [](float a, float b) { return a + b; });
    } else if constexpr (M == 17) {
        return perChannel(o, e, [](float a, float b) { return a + b - 1.0f; });
    } else if constexpr (M == 18) {
        return perChannel(o, e, [](float a, float b) { return 2.0f * a + b - 1.0f; });
    } else if constexpr (M == 19) {
        return perChannel(o, e, [](float a, float b) { return vividLight(a, b); });
    } else if constexpr (M == 20) {
        return perChannel(o, e, [](float a, float b) {
            const float low = 2.0f * a - 1.0f;
            const float high = 2.0f * a;
            return b < low ? low : (b > high ? high : b);
        });
    } else if constexpr (M == 21) {
        return perChannel(o, e, [](float a, float b) { return vividLight(a, b) < 0.5f ? 0.0f : 1.0f; });
    } else if constexpr (M == 22) {
        return perChannel(o, e, [](float a, float b) { return b * b / (1.0f - a + 0.001f); });
    } else if constexpr (M == 23) {
        return perChannel(o, e, [](float a, float b) { return a * a / (MP_MaxFloat(0.0f, 1.0f - b) + 0.001f); });
    } else if constexpr (M == 24) {
        return perChannel(o, e, [](float a, float b) { return MP_MinFloat(a, b) - MP_MaxFloat(a, b) + 1.0f; });
    } else if constexpr (M == 25) {
        return perChannel(o, e, [](float a, float b) { return b / (a + 0.001f); });
    } else if constexpr (M == 26) {
        return perChannel(o, e, [](float a, float b) { return std::sqrt(b * b * b + a * a * a); });
    } else if constexpr (M == 27) {
        return perChannel(o, e, [](float a, float b) { return std::sqrt((b * b + a * a) * 0.5f); });
    } else if constexpr (M == 28) {
        const float me = mean(e);
        return perChannel(o, e, [me](float a, float b) { return b - (me - a) * 0.5f; });
    } else if constexpr (M == 29) {
        const float me = mean(e);
        return perChannel(o, e, [me](float a, float b) { return b + (me - a) * 0.5f; });
    } else if constexpr (M == 30) {
        if (0.33333f * (e.x + e.y + e.z) < 0.5f)
            return perChannel(o, e, [](float a, float b) { return 2.0f * a * b; });
        return perChannel(o, e, [](float a, float b) { return 1.0f - 2.0f * (1.0f - a) * (1.0f - b); });
    } else if constexpr (M == 31) {
        return perChannel(o, e, [](float a, float b) { return (1.0f - b) * b + a; });
    } else if constexpr (M == 32) {
        return weighted(o, e, 1.0f - mean(o));
    } else if constexpr (M == 33) {
        return weighted(o, e, 1.0f - 2.0f * std::fabs(0.5f - mean(o)));
    } else if constexpr (M == 34) {
        return weighted(o, e, mean(o));
    } else if constexpr (M == 35 || M == 36) {
        const float mo = mean(o);
        const float ro = 0.333f * (std::fabs(mo - o.x) + std::fabs(mo - o.y) + std::fabs(mo - o.z));
        if constexpr (M == 35) {
            const float t = 1.0f - ro;
            return weighted(o, e, t * t * t * t);
        } else {
            return weighted(o, e, std::sqrt(std::sqrt(ro)));
        }
    } else if constexpr (M == 37) {
        return float3{e.x, o.y, o.z};
    } else if constexpr (M == 38) {
        return float3{o.x, e.y, o.z};
    } else if constexpr (M == 39) {
        return float3{o.x, o.y, e.z};
    } else if constexpr (M == 40) {
        return float3{o.x, e.y, e.z};
    } else if constexpr (M == 41) {
        return float3{e.x, o.y, e.z};
    } else if constexpr (M == 42) {
        return float3{e.x, e.y, o.z};
    } else if constexpr (M == 43) {
        const float t = 1.0f - mean(o);
        return weighted(o, e, t * t);
    } else if constexpr (M == 44) {
        const float mo = mean(o);
        return weighted(o, e, mo * mo);
    } else if constexpr (M == 45) {
        return perChannel(o, e, [](float a, float b) { return MP_MinFloat(a + b, 1.0f); });
    } else if constexpr (M == 46) {
        const float mo = mean(o);
        return perChannel(o, e, [mo](float a, float b) { return MP_MinFloat(a + b * (1.0f - mo), 1.0f); });
    } else if constexpr (M == 47) {
        return perChannel(o, e, [](float a, float b) { return MP_MinFloat(b + std::fabs(b - a), 1.0f); });
    } else {
        return e;
    }
}

// Calls f with std::integral_constant<int, method> for 1 to 47 and with 0 for
// any other number, so that the method is a constant inside f.
template <class F>
inline decltype(auto) MP_WithLayerMethod(int method, F&& f)
{
#define MP_LAYER_CASE(n) \
    case n:              \
        return f(std::integral_constant<int, n>{});
    switch (method) {
    MP_LAYER_CASE(1) MP_LAYER_CASE(2) MP_LAYER_CASE(3) MP_LAYER_CASE(4) MP_LAYER_CASE(5)
    MP_LAYER_CASE(6) MP_LAYER_CASE(7) MP_LAYER_CASE(8) MP_LAYER_CASE(9) MP_LAYER_CASE(10)
    MP_LAYER_CASE(11) MP_LAYER_CASE(12) MP_LAYER_CASE(13) MP_LAYER_CASE(14) MP_LAYER_CASE(15)
    MP_LAYER_CASE(16) MP_LAYER_CASE(17) MP_LAYER_CASE(18) MP_LAYER_CASE(19) MP_LAYER_CASE(20)
    MP_LAYER_CASE(21) MP_LAYER_CASE(22) MP_LAYER_CASE(23) MP_LAYER_CASE(24) MP_LAYER_CASE(25)
    MP_LAYER_CASE(26) MP_LAYER_CASE(27) MP_LAYER_CASE(28) MP_LAYER_CASE(29) MP_LAYER_CASE(30)
    MP_LAYER_CASE(31) MP_LAYER_CASE(32) MP_LAYER_CASE(33) MP_LAYER_CASE(34) MP_LAYER_CASE(35)
    MP_LAYER_CASE(36) MP_LAYER_CASE(37) MP_LAYER_CASE(38) MP_LAYER_CASE(39) MP_LAYER_CASE(40)
    MP_LAYER_CASE(41) MP_LAYER_CASE(42) MP_LAYER_CASE(43) MP_LAYER_CASE(44) MP_LAYER_CASE(45)
    MP_LAYER_CASE(46) MP_LAYER_CASE(47)
    default:
        return f(std::integral_constant<int, 0>{});
    }
#undef MP_LAYER_CASE
}

// Layer method `method` of source o and effect e; works on copies, no clamp.
inline float3 MP_BlendModePixel(float3 o, float3 e, int method)
{
    return MP_WithLayerMethod(method, [&](auto m) { return MP_BlendModePixelOf<decltype(m)::value>(o, e); });
}

// The full blend step with the method fixed: the method (when above 0), the
// opacity mix toward o (when below 1), then a clamp of every channel to
// [0, 1]. The result is written back into e and returned.
template <int M>
inline float3 MP_calcLayerMethodOpacityOf(float3 o, float3& e, float opacity)
{
    float3 b = MP_BlendModePixelOf<M>(o, e);
    if (opacity < 1.0f) {
        const float keep = 1.0f - opacity;
        b = float3{keep * o.x + opacity * b.x, keep * o.y + opacity * b.y, keep * o.z + opacity * b.z};
    }
    e = float3{mp_blend::clamp01(b.x), mp_blend::clamp01(b.y), mp_blend::clamp01(b.z)};
    return e;
}

inline float3 MP_calcLayerMethodOpacity(float3 o, float3& e, int method, float opacity)
{
    return MP_WithLayerMethod(method, [&](auto m) { return MP_calcLayerMethodOpacityOf<decltype(m)::value>(o, e, opacity); });
}

// (1 - weight) x o + weight x b per channel, written back into b and returned; no clamp.
inline float3 MP_calcGeometryMethodBlend(float3 o, float3& b, float weight)
{
    const float keep = 1.0f - weight;
    b = float3{keep * o.x + weight * b.x, keep * o.y + weight * b.y, keep * o.z + weight * b.z};
    return b;
}

// (1 - t) x a + t x b per channel.
inline float3 MP_LerpPixel(float3 a, float3 b, float t)
{
    return MP_calcGeometryMethodBlend(a, b, t);
}
