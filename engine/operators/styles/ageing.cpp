// Ageing: grain, faded colours, a tone in the darker parts, flattened
// contrast and a second, weaker grain of another pattern, as a chain of five
// steps. The progress scale stays divided by five when it returns.

#include "engine/operators/styles/style_chain.h"
#include "engine/operators/styles/style_operators.h"

#include <cmath>

namespace mp_style {
namespace {

// A fractal grain step: strength, pattern variant and level count, weighted
// towards the midtones.
void ageingGrain(MP_Params* p, float strength, float pattern, float age)
{
    set(p, 0, strength);
    set(p, 1, pattern);
    set(p, 2, age * 0.5f + 0.5f);
    midtoneBell(p, 3);
    blend(p, 4, 0.0f, 100.0f);
}

const MP_StyleStep kAgeingSteps[] = {
    {&kFractalGrain, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         ageingGrain(p, s.s[0][0] * 0.13f, std::pow(s.s[1][0], 0.81f), s.s[0][0]);
     }},
    {&kColorIntensity, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         set(p, 0, 0.5f - s.s[0][0] * 0.25f);
         flatCurve(p, 1);
         blend(p, 2, 0.0f, 100.0f);
     }},
    {&kSepia, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         const float a = s.s[0][0];
         curve(p, 0, a, a * 0.9f, a * 0.6f, a * 0.4f, a * 0.1f, 0.0f);
         for (int e = 2; e <= 4; ++e)
             p->p[1][e] = s.s[2][e];
         blend(p, 2, 0.0f, 100.0f);
     }},
    {&kBasicTools, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         set(p, 0, 0.5f);
         set(p, 1, 0.5f - s.s[0][0] * 0.2f);
         set(p, 2, 0.5f);
         flatCurve(p, 3);
         blend(p, 4, 0.0f, 100.0f);
     }},
    {&kFractalGrain, 0,
     [](MP_Params* p, const MP_StyleValues& s) {
         ageingGrain(p, s.s[0][0] * 0.11f, std::pow(1.0f - s.s[1][0], 0.75f), s.s[0][0]);
     }},
};

}  // namespace
}  // namespace mp_style

int MP_calcPixelAging(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    const MP_StyleChain chain{mp_style::kAgeingSteps, 5, 4};
    return MP_RunStyleChain(chain, width, height, source, destination, sourceBytesPerPixel,
                            destinationBytesPerPixel, params);
}
