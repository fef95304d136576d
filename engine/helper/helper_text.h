#pragma once

#include <QString>

namespace Helper {

// The text trimmed, inner whitespace runs collapsed, then every blank removed;
// empty for an empty text.
QString RemoveWhitespace(const QString& text);

}  // namespace Helper
