#pragma once

// Style tokens of the application's style-sheet templates. Every colour and
// corner radius of a template is written as a token ("#STYLE_BACKGROUND+2",
// "STYLE_BORDERRADIUS-1", ...); ExpandStyleTokens turns the template into a
// concrete style sheet for the active theme.

#include <QString>

// The theme the main window holds: style code (0..6, 99 = free colour), the
// free colour, rounded corners, font size index and font family. Until the
// theme settings are read, the values of a first start.
struct SStyleState {
    int m_iStyleCode = 99;
    int m_iStyleColor = 0x63635B;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 2;
    QString m_strStyleFontFamily;
};
SStyleState& GetStyleState();

// All token groups; what nearly every caller passes.
constexpr int STYLE_ALL_GROUPS = 0x7FFFFFFF;

// Returns the text with every colour and radius token of the selected groups
// replaced by the theme's value: colours as six lower-case hexadecimal digits
// without "#", radii as "<n>px". Text that matches no token stays unchanged;
// the call cannot fail.
QString ExpandStyleTokens(QString text, int groupMask = STYLE_ALL_GROUPS);

// Six lower-case hexadecimal digits of (red, green, blue) each scaled by the
// single-precision factor, truncated and clamped to 0..255.
QString ColorToHex(int red, int green, int blue, float factor);
