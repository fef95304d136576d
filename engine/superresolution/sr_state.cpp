#include "engine/superresolution/sr_state.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kTrainSlots = 10;
constexpr int kScaledLevels = 3;

struct TrainSlot {
    uint16_t* image;
    int32_t width;
    int32_t height;
};

struct ImageSlots {
    TrainSlot train[kTrainSlots];
    uint16_t* scaledTrain[kScaledLevels][kTrainSlots];
    void** threadLists;  // per-thread patch lists
    int32_t threadListCount;
};

struct PatchCache {
    uint32_t* stamps;
    void* entries;
    int32_t entryCount;
    int32_t currentEntry;
};

ImageSlots g_slots = {};
PatchCache g_cache = {nullptr, nullptr, 0, -1};

}  // namespace

void MP_SR_initImageSlots()
{
    g_slots = ImageSlots{};
}

void MP_SR_freeTrainImages()
{
    for (TrainSlot& slot : g_slots.train) {
        free(slot.image);
        slot = TrainSlot{};
    }
}

void MP_SR_freePatchCache()
{
    free(g_cache.stamps);
    free(g_cache.entries);
    g_cache = PatchCache{nullptr, nullptr, 0, -1};
}
