// Halftone: dots drawn one after another in the calling thread, then the
// final blend when the blend row or a geometry set asks for one.

#include "engine/operators/creative/overlay_operators.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Presets may ask for cells far past the slider's 50 pixels; beyond this
// one cell covers any picture anyway.
#define MP_HALFTONE_MAX_CELL 16777216

struct HalftoneScreen {
    int width, height;
    float size;         // s
    int unit;           // m
    float strength;     // k
    float response;     // q
    float smallestDot;  // the preview scale: dots up to this radius are not drawn
};

// The integer mean of (R + 2G + B) >> 2 over the window.
int windowLevel(const uint16_t* source, int width, int x0, int x1, int y0, int y1)
{
    int64_t sum = 0;
    for (int y = y0; y <= y1; ++y) {
        const uint16_t* p = source + ((int64_t)y * width + x0) * 3;
        for (int x = x0; x <= x1; ++x, p += 3)
            sum += (p[0] + 2 * p[1] + p[2]) >> 2;
    }
    return (int)(sum / ((int64_t)(x1 - x0 + 1) * (y1 - y0 + 1)));
}

void drawDot(const HalftoneScreen& screen, int64_t x, int64_t y, const uint16_t* source, uint16_t* output)
{
    const int w = screen.width, h = screen.height, m = screen.unit;
    const int64_t wx0 = std::max<int64_t>(0, x - m), wx1 = std::min<int64_t>(x + m, w - 1);
    const int64_t wy0 = std::max<int64_t>(0, y - m), wy1 = std::min<int64_t>(y + m, h - 1);
    if (wx0 > wx1 || wy0 > wy1)
        return;
    const int a = windowLevel(source, w, (int)wx0, (int)wx1, (int)wy0, (int)wy1);
    const float r = std::pow((float)(65535 - a) / 65535.0f, screen.response) * (screen.size * 1.414f);
    if (!(r > screen.smallestDot))
        return;
    const int64_t reach = MP_TruncToInt(r);
    const int64_t r2 = MP_TruncToInt(r * r);
    const float f1 = 1.0f / (r * r) * screen.strength * 16384.0f;
    const float f0 = (1.0f - screen.strength) * 16384.0f;
    const int64_t px0 = std::max<int64_t>(0, x - reach), px1 = std::min<int64_t>(x + reach, w - 1);
    const int64_t py0 = std::max<int64_t>(0, y - reach), py1 = std::min<int64_t>(y + reach, h - 1);
    for (int64_t py = py0; py <= py1; ++py) {
        const int64_t dy2 = (py - y) * (py - y);
        for (int64_t px = px0; px <= px1; ++px) {
            const int64_t d = (px - x) * (px - x) + dy2;
            if (d >= r2)
                continue;
            // A strength outside 0..1 from a preset would leave the channel range.
            const int64_t factor = std::max<int64_t>(0, MP_TruncToInt((float)d * f1 + f0));
            const int64_t at = (py * w + px) * 3;
            for (int c = 0; c < 3; ++c)
                output[at + c] = (uint16_t)std::min<int64_t>(65535, (source[at + c] * factor) >> 14);
        }
    }
}

// Dot rows 2m apart from -2m, every other row shifted by half a step; rows
// from the top, dots from the left.
void drawScreen(const HalftoneScreen& screen, const uint16_t* source, uint16_t* output)
{
    const int64_t step = 2 * (int64_t)screen.unit;
    int row = 0;
    for (int64_t y = -step; y < screen.height + step; y += step, ++row) {
        const int64_t start = row % 2 == 0 ? -(int64_t)screen.unit : -step;
        for (int64_t x = start; x < screen.width + step; x += step)
            drawDot(screen, x, y, source, output);
        if ((y & 1023) == 0)
            MP_ReportOperatorProgress((float)y / (float)screen.height);
    }
}

}  // namespace

int MP_calcPixelHalftone(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = (uint16_t*)MP_GetBuffer(bytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_FinalBlendJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.composite = scratch;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    HalftoneScreen screen;
    screen.width = width;
    screen.height = height;
    screen.smallestDot = params->previewscalingfactor;
    screen.size = std::min(params->p[0][0] * 48.0f * screen.smallestDot + 2.0f, (float)MP_HALFTONE_MAX_CELL);
    screen.unit = std::clamp(MP_TruncToInt(screen.size + 0.05f), 1, MP_HALFTONE_MAX_CELL);
    screen.strength = params->p[1][0];
    screen.response = (params->p[2][0] + 1.0f) * (params->p[2][0] + 1.0f);

    uint16_t* output = job.masked ? scratch : destination;
    if (output != source)
        MP_CopyFrame(source, output, bytes);
    drawScreen(screen, source, output);
    if (!job.masked || MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_RunRounds(MP_FinalBlendWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
