#pragma once

// Fixtures of the tonal operator tests (black and white points, light and
// shadow, balance): a runner that keeps the block the driver changed, a
// runner for direct entries, and an allocation hook that refuses chosen sizes.

#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/engine_init.h"
#include "engine/scratch_buffer.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace tonaltest {

using colourtest::Image;

typedef int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

struct Outcome {
    Image image;
    MP_Params params;
    int result;
};

// Runs `driver` (or, with a name, the dispatcher) on `threads` threads into a
// separate destination filled with `fill`, or in place; keeps the block.
inline Outcome runDriver(const std::function<int(int, int, uint16_t*, uint16_t*, MP_Params*)>& call, int threads,
                     const MP_Params& base, const Image& source, int width, int height, bool inPlace = false,
                     uint16_t fill = 0)
{
    MP_Init("", threads, 1920, 1080);
    Outcome run{source, base, 0};
    Image out(source.size(), fill);
    uint16_t* destination = inPlace ? run.image.data() : out.data();
    run.result = call(width, height, run.image.data(), destination, &run.params);
    MP_Release();
    if (!inPlace)
        run.image = out;
    return run;
}

inline Outcome runNamed(const char* name, int threads, const MP_Params& base, const Image& source, int width,
                        int height, bool inPlace = false, uint16_t fill = 0)
{
    return runDriver(
        [name](int w, int h, uint16_t* s, uint16_t* d, MP_Params* p) {
            return MP_calcCPUKernel(name, w, h, s, d, 6, 6, p, -1, 0.0f, 1.0f);
        },
        threads, base, source, width, height, inPlace, fill);
}

inline Outcome runDirect(Driver driver, int threads, const MP_Params& base, const Image& source, int width, int height,
                     bool inPlace = false, uint16_t fill = 0)
{
    return runDriver(
        [driver](int w, int h, uint16_t* s, uint16_t* d, MP_Params* p) { return driver(w, h, s, d, 6, 6, p); }, threads,
        base, source, width, height, inPlace, fill);
}

// Sizes the allocation hook refuses (exact byte counts); empty refuses nothing.
inline std::vector<uint64_t>& refusedSizes()
{
    static std::vector<uint64_t> sizes;
    return sizes;
}

inline bool refuseChosenSizes(uint64_t size)
{
    const auto& sizes = refusedSizes();
    return std::find(sizes.begin(), sizes.end(), size) == sizes.end();
}

struct RefuseSizes {
    explicit RefuseSizes(std::initializer_list<uint64_t> sizes)
    {
        refusedSizes() = sizes;
        MP_SetAllocationHook(refuseChosenSizes);
    }
    ~RefuseSizes()
    {
        MP_SetAllocationHook(nullptr);
        refusedSizes().clear();
    }
};

// A horizontal grey gradient from `low` to `high` of full scale with the
// given additive cast per channel (fractions of full scale).
inline Image gradient(int width, int height, float low, float high, float castR = 0.0f, float castB = 0.0f)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float g = low + (high - low) * (float)x / (float)(width - 1);
            const float c[3] = {g + castR, g, g + castB};
            for (int k = 0; k < 3; ++k) {
                const float v = std::min(1.0f, std::max(0.0f, c[k]));
                image[3 * ((size_t)y * width + x) + k] = (uint16_t)(v * 65535.0f + 0.5f);
            }
        }
    return image;
}

}  // namespace tonaltest
