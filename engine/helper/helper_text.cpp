/*
 * Returns changed copies of texts; the two cutting functions count differently, in UTF-16 units or
 * UTF-8 bytes, yet both keep a surrogate pair whole.
 */
#include "engine/helper/helper_text.h"

namespace Helper {

QString RemoveWhitespace(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // simplified() turns tabs and line breaks into plain spaces, so removing that one character is
    // enough.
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

QString LeftWhole(const QString& text, qsizetype units)
{
    if (units >= text.size())
        return text;
    if (units <= 0)
        return QString();
    // text[units] exists, as units is below the size here; a pair at the very start with units = 1
    // gives an empty text.
    if (text[units - 1].isHighSurrogate() && text[units].isLowSurrogate())
        --units;
    return text.left(units);
}

QString LeftWithinUtf8Bytes(const QString& text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        // A pair takes 4 bytes, a lone surrogate counts as 3.
        const int size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (used + size > bytes)
            break;
        used += size;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

}  // namespace Helper
