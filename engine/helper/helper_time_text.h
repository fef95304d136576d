#pragma once

// Time texts "hh:mm:ss.zzz" of the video tools' positions and durations.

#include <QString>

namespace Helper {

// "01:02:03.004" for 3,723,004 ms; hours take more digits when needed.
// Empty for a negative time.
QString MsecToTimeString(int ms);

// Reads hours, minutes, seconds and milliseconds from the characters 0-1,
// 3-4, 6-7 and 9-11; a short last part counts as leading digits ("45" is
// 450 ms). 0 for an empty text or a negative part.
int TimeStringToMsec(const QString& text);

}  // namespace Helper
