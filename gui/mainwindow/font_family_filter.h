#pragma once

// Which installed font families the font menu offers: a family is offered
// when its name contains one of the wanted words and none of the refused
// words (substrings, case ignored). The word lists suit the common desktop
// families and drop decorative, symbol and narrow cuts.

#include <QStringList>

// The offered families of the list, in its order, at most maxCount of them.
QStringList SelectMenuFontFamilies(const QStringList& families, int maxCount);
