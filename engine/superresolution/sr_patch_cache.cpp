/*
 * Owns the one patch cache of the program, two parallel arrays with a stamp and four deltas a key,
 * and decides when it is kept, emptied, freed, saved or loaded. MP_SR_AllocPatchCacheMemory has to
 * succeed first: until then the array getters give null, the key count is 0, and saving and
 * loading return MP_ZEROPOINTER. In memory a record counts as stored by its stamp, in the file by
 * its non-zero deltas, so saving and loading translate between the two.
 */
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"

#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t MP_SR_patchCacheGeneration = 0;

namespace {

struct PatchCache {
    int32_t* stamps;
    int16_t* entries;  // four deltas a key
    int32_t bits;       // SRpcbit of the allocation, 0 = none
    int32_t passCount;
};

PatchCache g_cache = {};

uint64_t keyCount(int bits)
{
    // Four values share a key, so 6 bits give 2^24 = 16,777,216 keys and 7 bits 2^28, whose 8-byte
    // records no longer fit a signed 32-bit size.
    return (uint64_t)1 << (4 * bits);
}

void startEmpty(uint64_t keys)
{
    for (uint64_t k = 0; k < keys; ++k)
        g_cache.stamps[k] = MP_SR_NEVER_STORED;
    memset(g_cache.entries, 0, (size_t)(keys * 8));
    MP_SR_patchCacheGeneration = 0;
}

void freeCache()
{
    MP_SR_settings.allocatedGammaaliasps = -1;
    free(g_cache.stamps);
    free(g_cache.entries);
    g_cache = PatchCache{};
}

}  // namespace

void MP_SR_AllocPatchCacheMemory(int passCount)
{
    MP_SR_Settings& s = MP_SR_settings;
    // This test comes before the one on SRpclen, so a negative SRpclen drops a cache made for
    // other settings but leaves a matching one in place.
    if (s.SRpcbit != g_cache.bits || passCount != g_cache.passCount ||
        s.gammaaliasps != s.allocatedGammaaliasps) {
        freeCache();
    }
    if (s.SRpclen < 0)
        return;
    // Only 6 and 7 bits are offered; anything else would size the arrays from a stray value.
    if (s.SRpcbit < 1 || s.SRpcbit > 7)
        return;
    const uint64_t keys = keyCount(s.SRpcbit);
    if (!g_cache.stamps)
        g_cache.stamps = (int32_t*)MP_SR_Alloc(keys * 4);
    if (g_cache.stamps && !g_cache.entries) {
        g_cache.entries = (int16_t*)MP_SR_Alloc(keys * 8);
        // Runs only for newly allocated entries; a call with matching settings keeps the stored
        // deltas.
        if (g_cache.entries)
            startEmpty(keys);
    }
    if (!g_cache.stamps || !g_cache.entries) {
        freeCache();
        return;
    }
    g_cache.bits = s.SRpcbit;
    g_cache.passCount = passCount;
    s.allocatedGammaaliasps = s.gammaaliasps;
    if (MP_UI_GetDebugOutput())
        printf("MP_SR_AllocPatchCacheMemory - SRpcbit: %d - Shifts: %d \r\n", s.SRpcbit, passCount);
}

void MP_SR_freePatchCache()
{
    freeCache();
    MP_SR_freeKeptPatchMemory();
}

int32_t* MP_SR_getPatchCacheStamps()
{
    return g_cache.stamps;
}

int16_t* MP_SR_getPatchCacheEntries()
{
    return g_cache.entries;
}

int MP_SR_getPatchCacheBits()
{
    return MP_SR_settings.SRpcbit;
}

int64_t MP_SR_getPatchCacheKeyCount()
{
    return g_cache.entries ? (int64_t)keyCount(g_cache.bits) : 0;
}

int MP_SR_savePatchCache(const char* path)
{
    if (!g_cache.stamps || !g_cache.entries)
        return MP_ZEROPOINTER;
    const uint64_t keys = keyCount(g_cache.bits);
    // MP_SR_NEVER_STORED is negative as an int32, so the sign alone picks the records to clear.
    for (uint64_t k = 0; k < keys; ++k)
        if (g_cache.stamps[k] < 0)
            memset(g_cache.entries + k * 4, 0, 8);
    FILE* file = path ? fopen(path, "wb") : nullptr;
    if (!file)
        return MP_NOPATH;
    const bool written = fwrite(g_cache.entries, 8, (size_t)keys, file) == (size_t)keys;
    // Buffered bytes may reach the file only at fclose, so its result counts as much as that of
    // fwrite.
    const bool closed = fclose(file) == 0;
    return written && closed ? MP_SUCCESS : MP_NOPATH;
}

int MP_SR_loadPatchCache(const char* path)
{
    if (!g_cache.stamps || !g_cache.entries)
        return MP_ZEROPOINTER;
    const uint64_t keys = keyCount(g_cache.bits);
    const uint64_t expected = keys * 8;
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (!file) {
        printf("MP_SR_loadPatchCache() -> cannot open %s\n", path ? path : "(null)");
        return MP_NOPATH;
    }
    // No header: the size is all that tells a cache file of these bits from anything else.
    long long size = -1;
    if (fseeko(file, 0, SEEK_END) == 0)
        size = (long long)ftello(file);
    bool ok = size >= 0 && (uint64_t)size == expected && fseeko(file, 0, SEEK_SET) == 0 &&
              fread(g_cache.entries, 8, (size_t)keys, file) == (size_t)keys;
    fclose(file);
    if (!ok) {
        printf("MP_SR_loadPatchCache() -> %s refused: %lld bytes, a %d-bit cache holds %llu\n", path, size,
               g_cache.bits, (unsigned long long)expected);
        // A failed read may have replaced part of the entries under their old stamps, so stamps,
        // entries and generation are reset together.
        startEmpty(keys);
        return MP_NOPATH;
    }
    for (uint64_t k = 0; k < keys; ++k) {
        const int16_t* e = g_cache.entries + k * 4;
        const bool stored = e[0] | e[1] | e[2] | e[3];
        g_cache.stamps[k] = stored ? MP_SR_patchCacheGeneration : MP_SR_NEVER_STORED;
    }
    return MP_SUCCESS;
}
