#pragma once

// Waiting in the GUI thread without freezing it: long tool runs sleep in
// short slices and let pending Qt events through between them.

namespace Helper {

// Processes the events that are pending now (all kinds), once.
void ProcessPendingEvents();

// Sleeps the calling thread, then processes pending events when asked.
void SleepAndProcessEvents(int milliseconds, bool processEvents);

}  // namespace Helper
