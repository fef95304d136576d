#pragma once

// The contrast a text is drawn with, measured on a grabbed picture of a
// widget: what a person sees, whatever the style sheets declared.

#include "gui/mainwindow/style_presets.h"
#include "gui/mainwindow/text_contrast.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace testsupport {

// The contrast of a text drawn in `ink` on the area: the area's background is
// the colour most of its pixels have (the ink's edges are smoothed, so the
// drawn glyphs alone would understate it). Fails when no pixel of the area
// comes near the ink's contrast: the text was not drawn.
inline double DrawnContrast(const QImage& area, const QColor& ink)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // The glyphs are drawn in it: some pixel stands at least nearly as far.
    double drawn = 1.0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        drawn = std::max(drawn, ContrastRatio(QColor(it.key()), QColor(background)));
    const double declared = ContrastRatio(ink, QColor(background));
    EXPECT_GE(drawn, 0.9 * declared);
    return declared;
}

// The same for a child widget of a grabbed top-level picture, in the colour
// of its foreground role; `inset` leaves out a border.
inline double DrawnContrast(const QImage& top, const QWidget* topWidget, const QWidget* child, int inset = 0)
{
    const QRect area =
        QRect(child->mapTo(topWidget, QPoint(0, 0)), child->size()).adjusted(inset, inset, -inset, -inset);
    return DrawnContrast(top.copy(area), child->palette().color(child->foregroundRole()));
}

// A theme to check: its code and the colour the style state holds.
struct ThemeCase {
    const char* name;
    int code;
    int color;
};

// The seven presets and free colours: the first start's, the ends of the
// scale, the two greys where the light and the dark palette meet, pure hues
// and the colour field's brightest red.
inline std::vector<ThemeCase> EveryThemeCase()
{
    std::vector<ThemeCase> themes;
    for (const SStylePreset& preset : kStylePresets)
        themes.push_back({preset.caption, preset.code, preset.recordColor});
    for (const ThemeCase& free :
         {ThemeCase{"free default", 99, 0x63635B}, ThemeCase{"free white", 99, 0xFFFFFF},
          ThemeCase{"free black", 99, 0x000000}, ThemeCase{"free light grey", 99, 0x808080},
          ThemeCase{"free dark grey", 99, 0x7F7F7F}, ThemeCase{"free yellow", 99, 0xFFFF00},
          ThemeCase{"free blue", 99, 0x0000FF}, ThemeCase{"free red", 99, 0xFF0000},
          ThemeCase{"free field red", 99, 0xBD6666}})
        themes.push_back(free);
    return themes;
}

}  // namespace testsupport
