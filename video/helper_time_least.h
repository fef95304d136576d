#pragma once

// Least form of the time text that the video job needs from the engine
// core's Helper namespace before that namespace is complete. The engine
// core's own helper takes its place when it lands.

#include <QString>

namespace Helper {

// "HH:MM:SS.mmm"; empty for a negative value.
QString MsecToTimeString(int ms);

}  // namespace Helper
