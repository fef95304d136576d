#include "engine/superresolution/big_pattern_matching.h"

#include <cstdio>

void MP_SR_ApplyBigPatternMatching()
{
    printf("MP_SR_ApplyBigPatternMatching() -> not available, image unchanged\r\n");
}
