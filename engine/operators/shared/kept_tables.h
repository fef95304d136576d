#pragma once

// Tables an operator keeps between its calls. A video, a preview or a batch
// runs the same settings frame after frame, and the 65,536-entry power and
// curve tables of a per-pixel operator can cost up to a fifth of its pixel
// pass; an operator builds them once per settings key into its own storage,
// its workers read them there, and every call copies them into the shared
// tables that callers may read after the run.

#include <cstdint>
#include <cstring>

#define MP_KEPT_TABLE_SIZE 65536

// Copies `count` (up to four) tables of MP_KEPT_TABLE_SIZE floats between
// an operator's kept tables and the shared ones: into the shared tables when
// `toShared`, else (after a build into the shared tables) into the kept ones.
// Whole, in `bands` tasks: bands the cancel flag kept from starting run on
// the calling thread, so a kept table never stands half copied.
void MP_SyncKeptTables(float (*kept)[MP_KEPT_TABLE_SIZE], float* const shared[], int count, bool toShared,
                       int bands);

// The settings key of kept tables: the bits of up to 16 floats, so a NaN or a
// signed zero never matches a different setting.
struct MP_KeptTableKey {
    uint32_t bits[16] = {};
    int count = 0;

    void add(float v)
    {
        if (count < 16)
            std::memcpy(&bits[count++], &v, sizeof v);
    }
    bool operator==(const MP_KeptTableKey& other) const
    {
        return count == other.count && std::memcmp(bits, other.bits, sizeof bits) == 0;
    }
};
