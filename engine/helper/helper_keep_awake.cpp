#include "engine/helper/helper_keep_awake.h"

#include <iostream>

namespace Helper {

namespace {

constexpr unsigned kStateContinuous = 0x80000000u;
constexpr unsigned kStateSystemRequired = 0x00000001u;

// The process's execution state as the layer sees it; a process starts in
// the plain continuous state, so a remembered state is never 0.
unsigned g_executionState = kStateContinuous;
unsigned g_previousState = 0;

unsigned setExecutionState(unsigned state)
{
    const unsigned previous = g_executionState;
    g_executionState = state;
    return previous;
}

}  // namespace

void DiableOSSleep()
{
    g_previousState = setExecutionState(kStateContinuous | kStateSystemRequired);
    std::cout << "Helper::DiableOSSleep() -> Sleep disabled." << std::endl;
}

void RestoreOSSleepState()
{
    if (g_previousState == 0)
        return;
    setExecutionState(g_previousState);
    g_previousState = 0;
    std::cout << "Helper::RestoreOSSleepState() -> Sleep state restored." << std::endl;
}

}  // namespace Helper
