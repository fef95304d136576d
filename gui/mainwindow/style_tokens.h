#pragma once

// Style tokens of the application's style-sheet templates. Every colour,
// corner radius, font size and the font family of a template is written as a
// token ("#STYLE_BACKGROUND+2", "STYLE_BORDERRADIUS-1", "STYLE_FONTSIZEMENU",
// ...); ExpandStyleTokens turns the template into a concrete style sheet for
// the active theme. Nothing is cached: every call reads the theme afresh, so a
// widget that expands its template again follows a theme change.

#include <QString>

// The theme the main window holds: style code (0..6 presets, 99 = free
// colour), the free colour 0xRRGGBB, rounded corners (free colour only), font
// size index 0..4 and font family (empty = default font). Until the theme
// settings are read, the values of a first start.
struct SStyleState {
    int m_iStyleCode = 99;
    int m_iStyleColor = 0x63635B;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 2;
    QString m_strStyleFontFamily;
};
SStyleState& GetStyleState();

// Groups of tokens a caller may select; bits of the group mask.
enum EStyleGroup {
    STYLE_GROUP_BACKGROUND = 0x01,
    STYLE_GROUP_BORDER = 0x02,
    STYLE_GROUP_BOX = 0x04,
    STYLE_GROUP_RADIUS = 0x08,
    STYLE_GROUP_TEXT = 0x10,
    STYLE_GROUP_MAIN = 0x20,
    STYLE_GROUP_PROGRESS_TEXT = 0x40,
    STYLE_GROUP_SELECT = 0x80,
    // No token: hands the engine its view background and line colours.
    STYLE_GROUP_ENGINE_COLORS = 0x8000000,
};

// All token groups; what nearly every caller passes.
constexpr int STYLE_ALL_GROUPS = 0x7FFFFFFF;

// Returns the text with the tokens of the selected groups replaced by the
// active theme's values (colours as six lower-case hexadecimal digits without
// "#", "STYLE_TEXTRGBCOLOR" as "r,g,b", radii as "<n>px"); the font-size and
// font-family tokens are replaced whatever the mask. Text that matches no
// token stays unchanged.
QString ExpandStyleTokens(QString text, int groupMask = STYLE_ALL_GROUPS);

// The palette step of ExpandStyleTokens for an explicit base colour and corner
// style: dark palette when the integer grey average is below 128, else light.
// With STYLE_GROUP_ENGINE_COLORS in the mask it also sets the engine's view
// background and line colours. With readableText (every theme the window
// draws) the texts read at kThemeTextContrast on what they are drawn on: the
// text shades are drawn from a grey moved as far as the ordinary texts need
// on STYLE_BACKGROUND to STYLE_BACKGROUND+3, an ordinary text the grey alone
// cannot carry takes the nearest shade that reads, and a text token followed
// by the backgrounds it is drawn on in brackets ("STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR
// STYLE_MAINCOLOR+1]", a background may also be "#rrggbb") reads on each of
// them. The base colour and its background shades stay as they are.
QString BuildStylePalette(QString text, int red, int green, int blue, bool rounded, int groupMask,
                          bool readableText = false);

// Each channel scaled by the single-precision factor, truncated toward zero
// and clamped to 0..255: as six lower-case hexadecimal digits "rrggbb", or as
// decimal "r,g,b" for use inside rgba().
QString ColorToHex(int red, int green, int blue, float factor);
QString ColorToRgbText(int red, int green, int blue, float factor);
