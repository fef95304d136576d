#pragma once

// Direct driver runs for the centre-based and colour-look tests, on the
// pictures and parameter blocks of the painting fixture.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/operators/frame/float_convention.h"

namespace centrelooks {

using namespace paintingtest;

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Runs `driver` at `threads` into a separate destination; `status` receives
// its result.
inline Image apply(Driver driver, const MP_Params& base, const Image& src, int threads = 3, int* status = nullptr)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params params = base;
    Image image = src;
    Image out{src.width, src.height, std::vector<uint16_t>(src.data.size(), 0)};
    const int result = driver(src.width, src.height, image.data.data(), out.data.data(), 6, 6, &params);
    if (status)
        *status = result;
    else
        EXPECT_EQ(result, MP_SUCCESS);
    MP_Release();
    return out;
}

// What the float round trip of the masked and pixel paths makes of a value.
inline uint16_t roundTrip(uint16_t v)
{
    return MP_FloatToChannel(MP_ChannelToFloat(v));
}

inline Image roundTrip(const Image& src)
{
    Image out = src;
    for (uint16_t& v : out.data)
        v = roundTrip(v);
    return out;
}

// Every value 0..65535 at least once, spread over the channels.
inline Image everyValue(int width = 256, int height = 86)
{
    Image image{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    for (size_t i = 0; i < image.data.size(); ++i)
        image.data[i] = (uint16_t)(i * 7919 % 65536);
    return image;
}

}  // namespace centrelooks
