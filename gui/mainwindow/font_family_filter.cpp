/*
 * Walks the given families once and tests each name against two word tables with the same
 * substring search. A refused word outweighs a wanted one.
 */
#include "gui/mainwindow/font_family_filter.h"

namespace {

const char* const kWanted[] = {"arial", "calibri", "courier", "lucida", "verdana", "vrinda", "tahoma",
                               "times", "bold", "regular", "sans", "century gothic", "myriad pro", "trebuchet ms"};

const char* const kRefused[] = {"book",  "haettenschweiler", "marlett",     "mistral", "webdings", "wingdings",
                                "Mono",  "ms outlook",       "curlz",       "light",   "black",    "semi",
                                "italic", "outline",         "serif",       "hand",    "script",   "brush",
                                "ultra", "extra",            "symbol",      "calligraphy", "adobe", "rosewood",
                                "cond",  "narrow"};

// N is deduced from the table, so words can be added without touching the loop.
template <size_t N>
bool containsAny(const QString& family, const char* const (&words)[N])
{
    for (const char* word : words) {
        if (family.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace

QStringList SelectMenuFontFamilies(const QStringList& families, int maxCount)
{
    QStringList offered;
    for (const QString& family : families) {
        // Checked before the append, so a maxCount of 0 or less gives an empty list.
        if (offered.size() >= maxCount)
            break;
        // "Arial" passes; "Arial Black" matches "arial" but is dropped by "black".
        if (containsAny(family, kWanted) && !containsAny(family, kRefused))
            offered << family;
    }
    return offered;
}
