#include "engine/helper/helper_text.h"

namespace Helper {

QString RemoveWhitespace(const QString& text)
{
    if (text.isEmpty())
        return QString();
    return text.simplified().remove(QLatin1Char(' '));
}

}  // namespace Helper
