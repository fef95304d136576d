#pragma once

// Texts that stay readable on the theme's colours. The theme's palette is
// computed from one base colour, and some base colours (a light grey, pure
// black) give text shades too close to the background; the windows that must
// stay readable in every theme draw their texts in the nearest shade that
// keeps at least kMinimumTextContrast.

#include <QColor>
#include <QPalette>
#include <QString>

#include <vector>

// What every readable text keeps against its background, in every theme.
inline constexpr double kMinimumTextContrast = 4.5;
// What the theme's text colours are chosen for: the minimum with room to
// spare, since the smoothed glyphs of a thin font never quite reach the ink
// they are drawn in.
inline constexpr double kThemeTextContrast = 5.0;
// What a disabled text keeps: still a text, but fainter than the enabled ones.
inline constexpr double kMinimumDisabledTextContrast = 3.0;

// The contrast ratio of two colours by their relative luminance, as the web
// accessibility guidelines define it: 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);
// `text` when it has at least `minimum` contrast on `background`; else the
// first shade on the way from it to black or to white (whichever stands
// further from the background) that has.
QColor ReadableTextColour(const QColor& text, const QColor& background, double minimum);

// The same for a text drawn on several backgrounds (a gradient's stops, the
// states of a button): a shade readable on each of them, else black or white,
// whichever reads better on the worst.
QColor ReadableTextColourOnAll(const QColor& text, const std::vector<QColor>& backgrounds, double minimum);

// The disabled form of a text drawn on the backgrounds: the text moved
// toward them as far as it still reads at kMinimumDisabledTextContrast, with
// the room the smoothed glyphs need.
QColor DisabledTextColour(const QColor& text, const std::vector<QColor>& backgrounds);

// A colour of its own (a channel's red, a highlight) as a text of the active
// theme: itself where it reads at kThemeTextContrast on each of the
// backgrounds (style tokens), else the nearest shade that does.
QColor ReadableHue(const QColor& hue, const std::vector<const char*>& backgroundTokens);

// A colour of the active theme by its style token ("STYLE_BACKGROUND+3").
QColor StyleTokenColour(const char* token);

// The application palette of the active theme, for what the style sheets give
// no colour of their own (the file dialogs' views, links in rich texts): its
// backgrounds, and texts and links that read on them.
QPalette ReadableThemePalette();

// Rules for the window's style sheet that give every message box below it
// the theme's background with readable texts and buttons.
QString ReadableBoxStyleSheet();
