#pragma once

// Least form of the helpers that the video job needs from the engine core's
// Helper namespace before that namespace is complete: the time text of ffmpeg
// arguments, the job's log file and keeping the system awake. The engine
// core's own helpers take their place when they land.

#include <QString>

namespace Helper {

// "HH:MM:SS.mmm"; empty for a negative value.
QString MsecToTimeString(int ms);

// Sends standard output (file descriptor 1) into "<name>.log" in the user
// folder; an empty name only ends the redirection.
void StartLogging(const QString& name);
// Ends the redirection, first writing "Helper::StopLogging()" when asked.
void StopLogging(bool log);

// Nothing keeps a Linux desktop from sleeping here; only the order of
// remembering and restoring and its log lines remain.
void DiableOSSleep();
void RestoreOSSleepState();

}  // namespace Helper
