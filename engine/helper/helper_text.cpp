#include "engine/helper/helper_text.h"

namespace Helper {

QString RemoveWhitespace(const QString& text)
{
    if (text.isEmpty())
        return QString();
    return text.simplified().remove(QLatin1Char(' '));
}

QString PadRight(const QString& text, int width, QChar c)
{
    QString result = text;
    while (result.size() < width)
        result.append(c);
    return result;
}

QString QuoteString(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace Helper
