#pragma once

// The patch cache: for every key of a 2 x 2 source block (SRpcbit bits a
// value, K = 2^(4 x SRpcbit) keys) the generation of its last store and the
// four output deltas stored. It lives across calls and videos until its
// allocation keys change or the zoom panel clears it.
//
// The ".stm" file holds the deltas alone: K records of four little-endian
// int16, no header. Records that were never stored are written as zeros.

#include <cstdint>

#define MP_SR_NEVER_STORED ((int32_t)0x80000001)

// Current cache generation: +1 per entry call while SRpclen >= 0.
extern int32_t MP_SR_patchCacheGeneration;

// Keeps the arrays when SRpcbit, the pass count and gammaaliasps match the
// allocation; otherwise frees them. With SRpclen >= 0 then allocates what is
// missing (stamps all never-stored, generation 0). When either allocation
// fails both arrays are freed: no cache rather than half a cache.
void MP_SR_AllocPatchCacheMemory(int passCount);
// The flush: frees the cache and the patch memory kept between calls.
void MP_SR_freePatchCache();

int32_t* MP_SR_getPatchCacheStamps();
int16_t* MP_SR_getPatchCacheEntries();
int MP_SR_getPatchCacheBits();
// Keys of the current allocation (0 when none).
int64_t MP_SR_getPatchCacheKeyCount();

// Writes the cache into `path` (created or replaced): records never stored
// are zeroed first. Returns MP_SUCCESS, MP_ZEROPOINTER without a cache, or
// MP_NOPATH when the file cannot be written completely.
int MP_SR_savePatchCache(const char* path);

// Reads a ".stm" file into the allocated cache. A file whose size is not
// exactly that of the current cache (short, long or made for other bits) is
// refused with a log line, and the cache starts empty. Records that are not
// all zero count as stored at the current generation. Returns MP_SUCCESS,
// MP_ZEROPOINTER without a cache, MP_NOPATH for an unreadable or refused file.
int MP_SR_loadPatchCache(const char* path);
