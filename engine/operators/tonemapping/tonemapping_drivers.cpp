/*
 * Passes fourteen tone-mapping operators to MP_REGISTER_DRIVER from a single function, so a new
 * operator of this family needs its own line here. The macro takes bare tokens, not strings, so
 * each spelling must match exactly.
 */
#include "engine/compute/operator_registry.h"
#include "engine/operators/tonemapping/iterative_tm.h"
#include "engine/operators/tonemapping/retinex.h"
#include "engine/operators/tonemapping/tone_mapping.h"

void MP_RegisterToneMappingDrivers()
{
    MP_REGISTER_DRIVER(TMmeandiff);
    MP_REGISTER_DRIVER(TMmeanlog);
    MP_REGISTER_DRIVER(TMmeanlin);
    MP_REGISTER_DRIVER(TMmeanexp);
    MP_REGISTER_DRIVER(TMfattal);
    MP_REGISTER_DRIVER(TMintense);
    MP_REGISTER_DRIVER(TMgradlum);
    MP_REGISTER_DRIVER(TMconstgradlum);
    MP_REGISTER_DRIVER(TMsigmoid);
    MP_REGISTER_DRIVER(TMlummeangrad);
    MP_REGISTER_DRIVER(Retinex);
    MP_REGISTER_DRIVER(LumRetinex);
    MP_REGISTER_DRIVER(TMitercontrast);
    MP_REGISTER_DRIVER(TMiterbrillance);
}
