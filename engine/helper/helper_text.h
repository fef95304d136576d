#pragma once

#include <QChar>
#include <QString>

namespace Helper {

// The text trimmed, inner whitespace runs collapsed, then every blank removed;
// empty for an empty text.
QString RemoveWhitespace(const QString& text);

// The text with c appended until it is width characters long.
QString PadRight(const QString& text, int width, QChar c);

// The text between two double quotes, for log lines and displayed texts.
// It does not escape: programs are started with argument lists instead.
QString QuoteString(const QString& text);

}  // namespace Helper
