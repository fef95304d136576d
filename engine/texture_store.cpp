/*
 * Keeps a fixed table of texture slots, each owning one malloc block with its dimensions, plus a
 * copy of the textures path. Calls find their slot through slotAt, which turns a number out of
 * range into null; they then do nothing or return a default. MP_InitTextureStore overwrites the
 * data pointers without freeing them, so it has to run before any slot is filled.
 */
#include "engine/texture_store.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Null data marks an empty slot. The requested flag is independent of it: filling or freeing a
// slot leaves the flag as it was.
struct TextureSlot {
    void* data;
    int width;
    int height;
    int bytesPerPixel;
    int kind;
    int requested;
};

TextureSlot g_textureSlots[MP_TEXTURE_SLOTS];
std::string g_texturesPath;

// Slot numbers come from catalogues and add-ons: compared unsigned, so a
// negative number counts as out of range too.
TextureSlot* slotAt(int slot)
{
    // For example, -1 converts to 4,294,967,295 and gives null, while 1,279 is the last number
    // that resolves.
    return (unsigned)slot < (unsigned)MP_TEXTURE_SLOTS ? &g_textureSlots[slot] : nullptr;
}

void emptySlot(TextureSlot& s)
{
    s.data = nullptr;
    s.width = -1;
    s.height = -1;
    s.bytesPerPixel = 0;
    s.kind = -1;
}

}  // namespace

void MP_InitTextureStore()
{
    for (TextureSlot& s : g_textureSlots) {
        emptySlot(s);
        s.requested = 0;
    }
}

void MP_SetTexturesPath(const char* path) { g_texturesPath = path ? path : ""; }

const char* MP_GetTexturesPath() { return g_texturesPath.c_str(); }

void MP_ReleaseTextureStore()
{
    for (TextureSlot& s : g_textureSlots) {
        std::free(s.data);
        s.data = nullptr;
        s.width = -1;
        s.height = -1;
    }
}

void MP_SetTextureRequested(int slot, int flag)
{
    if (TextureSlot* s = slotAt(slot))
        s->requested = flag;
}

int MP_GetTextureRequested(int slot)
{
    const TextureSlot* s = slotAt(slot);
    return s ? s->requested : 0;
}

void MP_FreeTexture(int slot)
{
    TextureSlot* s = slotAt(slot);
    if (!s || !s->data)
        return;
    std::free(s->data);
    emptySlot(*s);
}

void MP_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind)
{
    TextureSlot* s = slotAt(slot);
    if (!s)
        return;
    // The old block goes first, so a refused size or a failed malloc leaves the slot empty instead
    // of holding the previous texture.
    MP_FreeTexture(slot);
    const int64_t bytes = (int64_t)width * height * bytesPerPixel;
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0 || (uint64_t)bytes > SIZE_MAX)
        return;
    void* data = std::malloc((size_t)bytes);
    if (!data)
        return;
    s->data = data;
    s->width = width;
    s->height = height;
    s->bytesPerPixel = bytesPerPixel;
    s->kind = kind;
}

void MP_SetTexture(int slot, int width, int height, void* data, int bytesPerPixel)
{
    TextureSlot* s = slotAt(slot);
    if (!s)
        return;
    // Installing the pointer the slot already holds must not free it, or the slot would keep a
    // dangling block. The kind stays unchanged, since this call takes none.
    if (s->data != data)
        std::free(s->data);
    s->data = data;
    s->width = width;
    s->height = height;
    s->bytesPerPixel = bytesPerPixel;
}

void* MP_GetTextureData(int slot)
{
    const TextureSlot* s = slotAt(slot);
    return s ? s->data : nullptr;
}

int MP_GetTextureWidth(int slot)
{
    const TextureSlot* s = slotAt(slot);
    // Dimensions count only while data is present, so empty and out-of-range slots both report -1.
    return s && s->data ? s->width : -1;
}

int MP_GetTextureHeight(int slot)
{
    const TextureSlot* s = slotAt(slot);
    return s && s->data ? s->height : -1;
}

int MP_GetTextureBytesPerPixel(int slot)
{
    const TextureSlot* s = slotAt(slot);
    return s ? s->bytesPerPixel : 0;
}

int MP_GetTextureKind(int slot)
{
    const TextureSlot* s = slotAt(slot);
    return s ? s->kind : -1;
}

double MP_GetTextureMemory()
{
    double total = 0.0;
    for (const TextureSlot& s : g_textureSlots) {
        if (s.data)
            total += (double)(int32_t)((uint32_t)s.width * (uint32_t)s.height * (uint32_t)s.bytesPerPixel);
    }
    return total;
}
