#pragma once

// Keeps the system from sleeping while a long job runs. This platform offers
// no switch the program may flip on its own, so the layer only keeps the
// execution state in memory; the remember-and-restore order and the log lines
// are what callers rely on.

namespace Helper {

// Asks for the continuous, system-required execution state, remembers the
// previous state and writes "Helper::DiableOSSleep() -> Sleep disabled.".
void DiableOSSleep();

// When a previous state is remembered, sets it again, forgets it and writes
// "Helper::RestoreOSSleepState() -> Sleep state restored."; else nothing.
void RestoreOSSleepState();

}  // namespace Helper
