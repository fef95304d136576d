/*
 * Converts between milliseconds and time texts; parsing goes by position and ignores the
 * separators, so it reads back what formatting wrote while the hours have two digits.
 */
#include "engine/helper/helper_time_text.h"

#include "engine/helper/helper_text.h"

namespace Helper {

QString MsecToTimeString(int ms)
{
    if (ms < 0)
        return QString();
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, zero)
        .arg(ms / 60000 % 60, 2, 10, zero)
        .arg(ms / 1000 % 60, 2, 10, zero)
        .arg(ms % 1000, 3, 10, zero);
}

int TimeStringToMsec(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QChar zero(QLatin1Char('0'));
    // A missing part pads to "00", and toInt gives 0 for one that is no number.
    const int h = PadRight(text.mid(0, 2), 2, zero).toInt();
    const int m = PadRight(text.mid(3, 2), 2, zero).toInt();
    const int s = PadRight(text.mid(6, 2), 2, zero).toInt();
    const int z = PadRight(text.mid(9, 3), 3, zero).toInt();
    if (h < 0 || m < 0 || s < 0 || z < 0)
        return 0;
    // Two characters keep h at 99 or less, so this fits an int.
    return (h * 3600 + m * 60 + s) * 1000 + z;
}

}  // namespace Helper
