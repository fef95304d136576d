#pragma once

// Driver slots of the operator table. Each family fills the slots of its own
// operators from one registration function in its own folder:
//
//     void MP_RegisterDeNoiseDrivers()
//     {
//         MP_REGISTER_DRIVER(DeNoiseAverage);
//         ...
//     }
//
// and adds the line MP_OPERATOR_FAMILY(DeNoise) to
// engine/compute/operator_families.inc. The families are registered once,
// before the first dispatch or slot access. A name whose slot stays empty is
// dispatched like an unknown name.

#include "engine/compute/cpu_dispatcher.h"

// One slot; at most one of the two is set, as the table says for the operator.
struct MP_DriverSlot {
    MP_OperatorDriver driver;
    MP_PassesOperatorDriver passesDriver;
};

// Fills (or, with null, empties) the slot of `name`. Returns false and changes
// nothing when the name is not in the table or the driver's signature is not
// the one the table gives for it.
bool MP_SetOperatorDriver(const char* name, MP_OperatorDriver driver);
bool MP_SetOperatorDriver(const char* name, MP_PassesOperatorDriver driver);

// The slot of `name` (both null for an unknown name or an empty slot).
MP_DriverSlot MP_GetOperatorDriver(const char* name);

// Ties the driver to the name it must be registered under.
#define MP_REGISTER_DRIVER(Op) MP_SetOperatorDriver("MP_calcPixel" #Op, &MP_calcPixel##Op)
