// Air and soap bubbles: a swarm of sprites from the bubble textures, drawn
// in a fixed order from a fixed seed into the destination, then blended
// with the kept original when the blend row or a geometry set asks for it.

#include "engine/operators/creative/bubble_operators.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cstdint>

namespace {

#define MP_BUBBLE_FIRST_SLOT 40
#define MP_BUBBLE_TEXTURES 6
#define MP_AIR_BUBBLE_SEED 0x12345678
#define MP_SOAP_BUBBLE_SEED ((int)0x86315279u)

struct BubbleTextures {
    const uint16_t* texels[MP_BUBBLE_TEXTURES];
    int width, height;  // of slot 40, used for all six
};

// All six, 16-bit and at least as large as slot 40; false draws no sprite.
bool takeTextures(BubbleTextures& t)
{
    t.width = MP_GetTextureWidth(MP_BUBBLE_FIRST_SLOT);
    t.height = MP_GetTextureHeight(MP_BUBBLE_FIRST_SLOT);
    if (t.width <= 0 || t.height <= 0)
        return false;
    for (int i = 0; i < MP_BUBBLE_TEXTURES; ++i) {
        const int slot = MP_BUBBLE_FIRST_SLOT + i;
        t.texels[i] = (const uint16_t*)MP_GetTextureData(slot);
        if (!t.texels[i] || MP_GetTextureBytesPerPixel(slot) != 6 || MP_GetTextureWidth(slot) != t.width
            || MP_GetTextureHeight(slot) < t.height)
            return false;
    }
    return true;
}

struct Sprite {
    int x, y, radius;
    const uint16_t* texels;
};

struct SpriteCanvas {
    int width, height;
    uint16_t* pixels;
    bool panorama;
    int gain;  // g, 14-bit fixed point
    const BubbleTextures* textures;
};

inline float unitRandom(int r)
{
    return (float)(r & 0x7FF) / 2047.0f;
}

// Draws the sprite's square, rows cut at the top and bottom, columns wrapped
// once in panorama mode and cut otherwise. The texel of offset (dx, dy) is
// that of the scaled offset from the texture's centre; soap bubbles show
// their texture upside down.
template <bool Soap>
void drawSprite(const SpriteCanvas& canvas, const Sprite& s)
{
    if (s.radius <= 0)
        return;
    const int tw = canvas.textures->width, th = canvas.textures->height;
    const float sx = (float)((tw >> 1) - 1) * (1.0f / (float)s.radius);
    const float sy = (float)((th >> 1) - 1) * (1.0f / (float)s.radius);
    const int64_t w = canvas.width;
    // Columns outside [-w, 2w) are never drawn, wrapped or not.
    const int64_t left = std::max<int64_t>((int64_t)s.x - s.radius, canvas.panorama ? -w : 0);
    const int64_t right = std::min<int64_t>((int64_t)s.x + s.radius, canvas.panorama ? 2 * w - 1 : w - 1);
    const int64_t top = std::max<int64_t>((int64_t)s.y - s.radius, 0);
    const int64_t bottom = std::min<int64_t>((int64_t)s.y + s.radius, canvas.height - 1);
    for (int64_t y = top; y <= bottom; ++y) {
        const int offset = MP_TruncToInt((float)(y - s.y) * sy);
        const int ty = Soap ? th - 1 - (th >> 1) - offset : (th >> 1) + offset;
        if (ty < 0 || ty >= th)
            continue;
        uint16_t* row = canvas.pixels + y * w * 3;
        const uint16_t* texRow = s.texels + (int64_t)ty * tw * 3;
        for (int64_t x = left; x <= right; ++x) {
            int64_t px = x;
            if (canvas.panorama) {
                if (px < 0)
                    px += w;
                else if (px >= w)
                    px -= w;
            }
            if (px < 0 || px >= w)
                continue;
            const int tx = (tw >> 1) + MP_TruncToInt((float)(x - s.x) * sx);
            if (tx < 0 || tx >= tw)
                continue;
            const uint16_t* t = texRow + (int64_t)tx * 3;
            uint16_t* p = row + px * 3;
            if constexpr (Soap) {
                for (int c = 0; c < 3; ++c)
                    p[c] = (uint16_t)std::clamp<int64_t>(p[c] + (((int64_t)t[c] * canvas.gain) >> 14), 0, 65535);
            } else {
                const int64_t lum = (t[0] + 2 * t[1] + t[2]) >> 2;
                if (lum <= 128)
                    continue;
                const int64_t add = (lum * canvas.gain) >> 14;
                for (int c = 0; c < 3; ++c)
                    p[c] = (uint16_t)std::clamp<int64_t>(p[c] + add, 0, 65535);
            }
        }
    }
}

struct SwarmSettings {
    int count;      // N
    float size;     // a
    float spread;   // of the swarm around its centre
    float centreX, centreY;
    float scale;    // preview scale
};

// Air bubbles: seven random values per sprite; k drift steps rise the bubble
// and slow its sideways drift.
void drawAirBubbles(const SpriteCanvas& canvas, const SwarmSettings& swarm)
{
    const BubbleTextures& t = *canvas.textures;
    for (int i = 0; i < swarm.count; ++i) {
        float x = (unitRandom(MP_Random()) - 0.5f) * swarm.spread + swarm.centreX;
        float y = (unitRandom(MP_Random()) - 0.5f) * swarm.spread + swarm.centreY;
        float vx = (unitRandom(MP_Random()) - 0.5f) * 0.002f;
        float vy = (unitRandom(MP_Random()) + 0.1f) * 0.001f;
        const int steps = MP_Random() & 0xFF;
        for (int k = 0; k < steps; ++k) {
            x = x + vx;
            vx = vx * 0.99f;
            y = y - vy;
            vy = vy + 0.0001f;
        }
        const int radius =
            MP_TruncToInt((float)(MP_Random() & 0xFF) / 256.0f * swarm.size * swarm.scale * (float)t.width);
        const int texture = MP_Random() % MP_BUBBLE_TEXTURES;
        const Sprite sprite{MP_TruncToInt((float)canvas.width * x), MP_TruncToInt((float)canvas.height * y), radius,
                            t.texels[texture]};
        drawSprite<false>(canvas, sprite);
        if (i % 256 == 0)
            MP_ReportOperatorProgress((float)i / (float)swarm.count);
    }
}

// Soap bubbles: four random values per sprite, no drift, twice the size.
void drawSoapBubbles(const SpriteCanvas& canvas, const SwarmSettings& swarm)
{
    const BubbleTextures& t = *canvas.textures;
    for (int i = 0; i < swarm.count; ++i) {
        const float x = (unitRandom(MP_Random()) - 0.5f) * swarm.spread + swarm.centreX;
        const float y = (unitRandom(MP_Random()) - 0.5f) * swarm.spread + swarm.centreY;
        const int radius = MP_TruncToInt((float)(MP_Random() & 0xFF) / 256.0f * swarm.size * swarm.scale *
                                         (float)t.width * 2.0f);
        const int texture = MP_Random() % MP_BUBBLE_TEXTURES;
        const Sprite sprite{MP_TruncToInt((float)canvas.width * x), MP_TruncToInt((float)canvas.height * y), radius,
                            t.texels[texture]};
        drawSprite<true>(canvas, sprite);
        if (i % 128 == 0)
            MP_ReportOperatorProgress((float)i / (float)swarm.count);
    }
}

// The kept original comes first: without it nothing is drawn. The sprites go
// into the destination (a copy of the source when they differ), so a
// distinct source is only read. A cancelled blend leaves the original.
int runSwarm(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
             bool soap)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    auto* kept = (uint16_t*)MP_GetBuffer(bytes);
    if (!kept)
        return MP_OUTOFMEMORY;
    MP_FinalBlendJob job;
    job.width = width;
    job.height = height;
    job.source = kept;
    job.destination = destination;
    job.composite = destination;
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_CopyFrame(source, kept, bytes);
    if (destination != source)
        MP_CopyFrame(source, destination, bytes);

    SwarmSettings swarm;
    swarm.count = std::max(0, MP_TruncToInt((params->p[0][0] * 0.99f + 0.01f) * 1000.0f));
    swarm.size = params->p[1][0] * 0.99f + 0.01f;
    swarm.spread = soap ? params->p[3][0] : params->p[3][0] * 0.5f;
    swarm.centreX = params->p[4][0];
    swarm.centreY = params->p[4][1];
    swarm.scale = params->previewscalingfactor;
    BubbleTextures textures;
    SpriteCanvas canvas{width, height, destination, MP_UI_GetPanoramaMode() != 0,
                        MP_TruncToInt(params->p[2][0] * 16383.0f), &textures};
    MP_SetRandomSeed(soap ? MP_SOAP_BUBBLE_SEED : MP_AIR_BUBBLE_SEED);
    if (takeTextures(textures)) {
        if (soap)
            drawSoapBubbles(canvas, swarm);
        else
            drawAirBubbles(canvas, swarm);
    }
    if (!job.masked)
        return MP_SUCCESS;
    // The final blend reads the effect pixel from the destination before it
    // writes it there.
    MP_RunRounds(MP_FinalBlendWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    if (MP_UI_GetCancelRequest())
        MP_CopyFrame(kept, destination, bytes);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelAirBubbles(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return runSwarm(width, height, source, destination, params, false);
}

int MP_calcPixelSoapBubbles(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return runSwarm(width, height, source, destination, params, true);
}
