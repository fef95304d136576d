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

// At most `units` UTF-16 units of the text, never half a surrogate pair: a
// lone half is no character and cannot be written to a UTF-8 file.
QString LeftWhole(const QString& text, qsizetype units);

// The longest start of the text, cut between characters, whose UTF-8 form
// takes at most `bytes` bytes (a file name's limit counts bytes).
QString LeftWithinUtf8Bytes(const QString& text, qsizetype bytes);

}  // namespace Helper
