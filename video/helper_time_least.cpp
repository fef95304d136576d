/*
 * Splits a millisecond count into zero-padded fields by integer division; hours do not wrap.
 */
#include "video/helper_time_least.h"

namespace Helper {

QString MsecToTimeString(int ms)
{
    if (ms < 0)
        return QString();
    const int hours = ms / 3600000;
    const int minutes = ms / 60000 % 60;
    const int seconds = ms / 1000 % 60;
    // 90061 ms becomes 00:01:30.061.
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

}  // namespace Helper
