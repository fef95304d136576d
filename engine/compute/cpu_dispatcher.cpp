/*
 * An array of driver slots, parallel to the operator table, turns operator names into driver
 * calls. The operator families fill it once, on first use, and later calls may replace single
 * entries. A name lookup gives an index that fits both arrays, and whichever pointer the slot
 * holds decides whether a pass count from the table goes in front of the other arguments.
 */
#include "engine/compute/cpu_dispatcher.h"

#include "engine/compute/operator_registry.h"
#include "engine/compute/operator_table.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"

#include <cstdio>
#include <mutex>

// The family list is included twice: here it declares one registration function per family, in
// registerFamilies it calls them, so a family added to the list gets both.
#define MP_OPERATOR_FAMILY(Family) void MP_Register##Family##Drivers();
#include "engine/compute/operator_families.inc"
#undef MP_OPERATOR_FAMILY

namespace {

// Indexed like MP_OperatorTable. The setters fill one pointer and null the other; both null means
// the operator has no driver.
MP_DriverSlot g_driverSlots[MP_OPERATOR_COUNT];

// Set on the thread that runs the registration: the families' own
// MP_SetOperatorDriver calls must not wait for the registration they are
// part of (a nested call_once never returns).
thread_local bool g_registering = false;

void registerFamilies()
{
    g_registering = true;
#define MP_OPERATOR_FAMILY(Family) MP_Register##Family##Drivers();
#include "engine/compute/operator_families.inc"
#undef MP_OPERATOR_FAMILY
    g_registering = false;
}

// Families register before the first dispatch and before any slot is read or
// replaced, so a slot set by hand is never overwritten by a late registration.
void ensureRegistered()
{
    if (g_registering)
        return;
    static std::once_flag once;
    std::call_once(once, registerFamilies);
}

int slotIndex(const char* name, bool withPasses, const char* caller)
{
    const int index = MP_FindOperator(name);
    if (index < 0) {
        printf("%s() -> not an operator: %.64s\n", caller, name ? name : "(null)");
        return -1;
    }
    // A driver with a pass count fits only operators whose leadingPasses is above 0, and a plain
    // driver only the rest; otherwise it would miss the count or get a 0.
    if ((MP_OperatorTable[index].leadingPasses > 0) != withPasses) {
        printf("%s() -> driver signature does not fit %s\n", caller, MP_OperatorTable[index].name);
        return -1;
    }
    return index;
}

}  // namespace

bool MP_SetOperatorDriver(const char* name, MP_OperatorDriver driver)
{
    ensureRegistered();
    const int index = slotIndex(name, false, "MP_SetOperatorDriver");
    if (index < 0)
        return false;
    g_driverSlots[index] = MP_DriverSlot{driver, nullptr};
    return true;
}

bool MP_SetOperatorDriver(const char* name, MP_PassesOperatorDriver driver)
{
    ensureRegistered();
    const int index = slotIndex(name, true, "MP_SetOperatorDriver");
    if (index < 0)
        return false;
    g_driverSlots[index] = MP_DriverSlot{nullptr, driver};
    return true;
}

MP_DriverSlot MP_GetOperatorDriver(const char* name)
{
    ensureRegistered();
    const int index = MP_FindOperator(name);
    return index < 0 ? MP_DriverSlot{nullptr, nullptr} : g_driverSlots[index];
}

int MP_calcCPUKernel(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int progressId,
                     float progressOffset, float progressScale)
{
    g_iProgressStageId = progressId;
    g_fProgressOffset = progressOffset;
    g_fProgressScale = progressScale;
    if (!source || !destination)
        return MP_ZEROPOINTER;

    ensureRegistered();
    const int index = MP_FindOperator(name);
    if (index < 0)
        return MP_SUCCESS;
    const MP_DriverSlot& slot = g_driverSlots[index];
    if (!slot.driver && !slot.passesDriver)
        return MP_SUCCESS;
    // Checked after the lookup, so an unknown name or an empty slot gives 0 even with null params.
    if (!params)
        return MP_ZEROPOINTER;
    if (slot.passesDriver)
        return slot.passesDriver(MP_OperatorTable[index].leadingPasses, width, height, source, destination,
                                 sourceBytesPerPixel, destinationBytesPerPixel, params);
    return slot.driver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
}
