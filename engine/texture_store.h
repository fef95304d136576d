#pragma once

// The engine's 1,280 texture slots. Slot numbers come from catalogues and
// add-ons: every call ignores a slot outside 0..1,279 (compared unsigned).

#define MP_TEXTURE_SLOTS 1280

void MP_InitTextureStore();
// The program's textures folder as start-up hands it to MP_Init (8-bit text,
// ending in "/"); the engine keeps a copy and never reads it itself: the
// texture reader looks there last. Empty until set.
void MP_SetTexturesPath(const char* path);
const char* MP_GetTexturesPath();
void MP_ReleaseTextureStore();
void MP_SetTextureRequested(int slot, int flag);
int MP_GetTextureRequested(int slot);
void MP_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind);
// Installs caller-allocated data (from malloc); the store owns it from then on.
void MP_SetTexture(int slot, int width, int height, void* data, int bytesPerPixel);
void MP_FreeTexture(int slot);
void* MP_GetTextureData(int slot);
int MP_GetTextureWidth(int slot);
int MP_GetTextureHeight(int slot);
int MP_GetTextureBytesPerPixel(int slot);
int MP_GetTextureKind(int slot);
double MP_GetTextureMemory();
