#include "gui/mainwindow/style_tokens.h"

#include "engine/settings.h"
#include "gui/mainwindow/text_contrast.h"

#include <QColor>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

SStyleState& GetStyleState()
{
    static SStyleState state;
    return state;
}

namespace {

struct ShadeToken {
    const char* token;
    int group;
    bool fromGrey;  // text shades are neutral grey whatever the theme's hue
    float dark;
    float light;
};

// Within a stem, every suffixed token comes before the plain one, which is a
// prefix of them.
const ShadeToken kShades[] = {
    {"STYLE_BACKGROUND+9", STYLE_GROUP_BACKGROUND, false, 1.0f, 0.89f},
    {"STYLE_BACKGROUND+6", STYLE_GROUP_BACKGROUND, false, 0.8f, 0.86f},
    {"STYLE_BACKGROUND+5", STYLE_GROUP_BACKGROUND, false, 0.65f, 0.85f},
    {"STYLE_BACKGROUND+4", STYLE_GROUP_BACKGROUND, false, 0.6f, 0.84f},
    {"STYLE_BACKGROUND+3", STYLE_GROUP_BACKGROUND, false, 0.55f, 0.83f},
    {"STYLE_BACKGROUND+2", STYLE_GROUP_BACKGROUND, false, 0.5f, 0.82f},
    {"STYLE_BACKGROUND+1", STYLE_GROUP_BACKGROUND, false, 0.45f, 0.81f},
    {"STYLE_BACKGROUND", STYLE_GROUP_BACKGROUND, false, 0.4f, 0.8f},
    {"STYLE_BORDERCOLOR+3", STYLE_GROUP_BORDER, false, 0.38f, 0.73f},
    {"STYLE_BORDERCOLOR+2", STYLE_GROUP_BORDER, false, 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", STYLE_GROUP_BORDER, false, 0.36f, 0.71f},
    {"STYLE_BORDERCOLOR", STYLE_GROUP_BORDER, false, 0.25f, 0.7f},
    {"STYLE_BOXCOLOR+1", STYLE_GROUP_BOX, false, 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", STYLE_GROUP_BOX, false, 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", STYLE_GROUP_BOX, false, 0.5f, 0.9f},
    {"STYLE_TEXTCOLOR-9", STYLE_GROUP_TEXT, true, 1.55f, 0.31f},
    {"STYLE_TEXTCOLOR-8", STYLE_GROUP_TEXT, true, 1.6f, 0.32f},
    {"STYLE_TEXTCOLOR-4", STYLE_GROUP_TEXT, true, 1.8f, 0.36f},
    {"STYLE_TEXTCOLOR-1", STYLE_GROUP_TEXT, true, 1.95f, 0.39f},
    {"STYLE_TEXTCOLOR+1", STYLE_GROUP_TEXT, true, 2.05f, 0.41f},
    {"STYLE_TEXTCOLOR+2", STYLE_GROUP_TEXT, true, 2.1f, 0.42f},
    {"STYLE_TEXTCOLOR", STYLE_GROUP_TEXT, true, 2.0f, 0.4f},
    {"STYLE_MAINCOLOR-2", STYLE_GROUP_MAIN, false, 0.78f, 0.98f},
    {"STYLE_MAINCOLOR-1", STYLE_GROUP_MAIN, false, 0.79f, 0.99f},
    {"STYLE_MAINCOLOR+1", STYLE_GROUP_MAIN, false, 0.81f, 1.01f},
    {"STYLE_MAINCOLOR+2", STYLE_GROUP_MAIN, false, 0.82f, 1.02f},
    {"STYLE_MAINCOLOR+3", STYLE_GROUP_MAIN, false, 0.83f, 1.03f},
    {"STYLE_MAINCOLOR+5", STYLE_GROUP_MAIN, false, 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", STYLE_GROUP_MAIN, false, 0.8f, 1.0f},
};

// The decimal text colour shares the factors of the plain text colour.
constexpr float kTextRgbDark = 2.0f;
constexpr float kTextRgbLight = 0.4f;

// The background factors of the engine's view colour ("STYLE_BACKGROUND").
constexpr float kEngineBackgroundDark = 0.4f;
constexpr float kEngineBackgroundLight = 0.8f;
constexpr int kEngineLineDark = 0xAFAFAF;
constexpr int kEngineLineLight = 0x5F5F5F;

struct RadiusToken {
    const char* token;
    const char* rounded;
    const char* square;
};

const RadiusToken kRadii[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"},
    {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"},
    {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Font sizes in px by font size index; below / from a screen width of 3,840.
struct FontSizeToken {
    const char* token;
    int normal[5];
    int veryLarge[5];
};

const FontSizeToken kFontSizes[] = {
    {"STYLE_FONTSIZEMENU", {11, 14, 17, 20, 24}, {14, 17, 21, 24, 28}},
    {"STYLE_FONTSIZETOOLTIP", {10, 12, 14, 16, 18}, {16, 17, 18, 19, 20}},
    {"STYLE_FONTSIZEHEADLINE", {10, 12, 14, 15, 16}, {12, 14, 16, 18, 20}},
    {"STYLE_FONTSIZESPINBOX", {11, 12, 13, 13, 14}, {12, 14, 16, 18, 20}},
};

// Base colours of the preset themes 0..6 (they always have square corners).
const int kPresetColors[] = {0x585565, 0x64614B, 0x656565, 0xBFBFBF, 0x4F4F64, 0x644545, 0x645446};

int scaleChannel(int channel, float factor)
{
    return std::clamp(static_cast<int>(static_cast<float>(channel) * factor), 0, 255);
}

int scaleColor(int red, int green, int blue, float factor)
{
    return scaleChannel(red, factor) * 65536 + scaleChannel(green, factor) * 256 + scaleChannel(blue, factor);
}

// The shades ordinary texts are drawn in, and the backgrounds they are drawn on
// unless the template names others.
const char* const kStyleOrdinaryTexts[] = {"STYLE_TEXTCOLOR-1", "STYLE_TEXTCOLOR", "STYLE_TEXTCOLOR+1",
                                           "STYLE_TEXTCOLOR+2"};
const char* const kStyleTextBackgrounds[] = {"STYLE_BACKGROUND", "STYLE_BACKGROUND+1", "STYLE_BACKGROUND+2",
                                             "STYLE_BACKGROUND+3"};

// The shade of a colour token of the base colour's palette, text shades
// taken from `grey`; invalid for a name that is no shade.
QColor styleShadeColour(const QString& token, bool light, int r, int g, int b, int grey)
{
    for (const ShadeToken& shade : kShades) {
        if (token != QLatin1String(shade.token))
            continue;
        const float factor = light ? shade.light : shade.dark;
        return QColor::fromRgb(QRgb(shade.fromGrey ? scaleColor(grey, grey, grey, factor) : scaleColor(r, g, b, factor)));
    }
    return QColor();
}

// The grey the text shades are drawn from: the base colour's own, unless the
// ordinary texts would not read on the backgrounds (pure black gives black
// on black). Then it moves as far as they need to read at the theme's text
// contrast, brighter in the dark palette and darker in the light one, and at
// most to the end of the scale.
int styleReadableTextGrey(int r, int g, int b, int grey, bool light)
{
    QColor backgrounds[std::size(kStyleTextBackgrounds)];
    for (size_t i = 0; i < std::size(kStyleTextBackgrounds); ++i)
        backgrounds[i] = styleShadeColour(QLatin1String(kStyleTextBackgrounds[i]), light, r, g, b, grey);
    const auto reads = [&](int candidate) {
        for (const char* token : kStyleOrdinaryTexts) {
            const QColor ink = styleShadeColour(QLatin1String(token), light, r, g, b, candidate);
            for (const QColor& background : backgrounds) {
                if (ContrastRatio(ink, background) < kThemeTextContrast)
                    return false;
            }
        }
        return true;
    };
    const int step = light ? -1 : 1;
    int candidate = grey;
    while (!reads(candidate) && candidate + step >= 0 && candidate + step <= 255)
        candidate += step;
    return candidate;
}

// The colours a list of backgrounds ("#6f8f6f" or a shade token) names.
std::vector<QColor> styleFillsOf(const QStringList& backgrounds, bool light, int r, int g, int b, int textGrey)
{
    std::vector<QColor> fills;
    for (const QString& background : backgrounds) {
        const QColor fill = background.startsWith(QLatin1Char('#'))
                                ? QColor(background)
                                : styleShadeColour(background, light, r, g, b, textGrey);
        if (fill.isValid())
            fills.push_back(fill);
    }
    return fills;
}

// A text shade as it is drawn on `backgrounds`: itself where it reads at the
// theme's text contrast, else the nearest shade that does.
QColor styleTextOn(const QString& text, const QStringList& backgrounds, bool light, int r, int g, int b,
                   int textGrey)
{
    const std::vector<QColor> fills = styleFillsOf(backgrounds, light, r, g, b, textGrey);
    const QColor own = styleShadeColour(text, light, r, g, b, textGrey);
    return ReadableTextColourOnAll(own, fills, kThemeTextContrast);
}

// Texts with the backgrounds they are drawn on: "STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR #6f8f6f]".
void replaceTextsOnBackgrounds(QString& text, bool light, int r, int g, int b, int textGrey)
{
    static const QRegularExpression pattern(QStringLiteral("(STYLE_TEXTCOLOR(?:[+-]\\d)?)\\[([^\\]]*)\\]"));
    QRegularExpressionMatch match;
    int from = 0;
    while ((match = pattern.match(text, from)).hasMatch()) {
        const QStringList backgrounds = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString value =
            styleTextOn(match.captured(1), backgrounds, light, r, g, b, textGrey).name().mid(1);
        text.replace(match.capturedStart(), match.capturedLength(), value);
        from = match.capturedStart() + value.size();
    }
}

// Disabled texts with the backgrounds they are drawn on:
// "STYLE_DISABLEDTEXT[STYLE_BACKGROUND+4 STYLE_BACKGROUND+5]", the ordinary
// text there made fainter as far as it still reads.
void replaceDisabledTexts(QString& text, bool light, int r, int g, int b, int textGrey)
{
    if (!text.contains(QLatin1String("STYLE_DISABLEDTEXT[")))
        return;
    static const QRegularExpression pattern(QStringLiteral("STYLE_DISABLEDTEXT\\[([^\\]]*)\\]"));
    QRegularExpressionMatch match;
    int from = 0;
    while ((match = pattern.match(text, from)).hasMatch()) {
        const QStringList backgrounds = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const std::vector<QColor> fills = styleFillsOf(backgrounds, light, r, g, b, textGrey);
        const QColor enabled = styleTextOn(QStringLiteral("STYLE_TEXTCOLOR"), backgrounds, light, r, g, b, textGrey);
        const QString value = DisabledTextColour(enabled, fills).name().mid(1);
        text.replace(match.capturedStart(), match.capturedLength(), value);
        from = match.capturedStart() + value.size();
    }
}

// The ordinary texts read on the ordinary backgrounds whatever the theme,
// also where the grey alone cannot (a grey base colour where the two
// palettes meet wants light text on its light palette).
void replaceOrdinaryTexts(QString& text, bool light, int r, int g, int b, int textGrey)
{
    QStringList backgrounds;
    for (const char* background : kStyleTextBackgrounds)
        backgrounds << QLatin1String(background);
    for (const char* token : kStyleOrdinaryTexts) {
        if (text.contains(QLatin1String(token)))
            text.replace(QRegularExpression(QRegularExpression::escape(QLatin1String(token)) + QStringLiteral("(?![+-]\\d)")),
                         styleTextOn(QLatin1String(token), backgrounds, light, r, g, b, textGrey).name().mid(1));
    }
}

void replaceShades(QString& text, int group, bool light, int r, int g, int b, int grey)
{
    for (const ShadeToken& shade : kShades) {
        if (shade.group != group)
            continue;
        const float factor = light ? shade.light : shade.dark;
        const QString value = shade.fromGrey ? ColorToHex(grey, grey, grey, factor) : ColorToHex(r, g, b, factor);
        text.replace(QLatin1String(shade.token), value, Qt::CaseSensitive);
    }
}

void replaceFontSizes(QString& text, int sizeIndex)
{
    if (sizeIndex < 0 || sizeIndex > 4)
        return;  // the declarations stay invalid and Qt ignores them
    for (const FontSizeToken& font : kFontSizes) {
        const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;
        const int size = veryLarge ? font.veryLarge[sizeIndex] : font.normal[sizeIndex];
        text.replace(QLatin1String(font.token), QString::number(size) + QLatin1String("px"), Qt::CaseSensitive);
    }
}

}  // namespace

QString ColorToHex(int red, int green, int blue, float factor)
{
    return QStringLiteral("%1").arg(scaleColor(red, green, blue, factor), 6, 16, QLatin1Char('0'));
}

QString ColorToRgbText(int red, int green, int blue, float factor)
{
    return QStringLiteral("%1,%2,%3")
        .arg(scaleChannel(red, factor))
        .arg(scaleChannel(green, factor))
        .arg(scaleChannel(blue, factor));
}

QString BuildStylePalette(QString text, int red, int green, int blue, bool rounded, int groupMask, bool readableText)
{
    const int grey = (red + green + blue) / 3;
    const bool light = grey >= 128;
    // The palette follows the base colour's grey; only the texts may take another.
    const bool hasText = (groupMask & STYLE_GROUP_TEXT) && text.contains(QLatin1String("STYLE_TEXT"));
    const int textGrey = readableText && hasText ? styleReadableTextGrey(red, green, blue, grey, light) : grey;

    // Before the backgrounds: a text names the ones it is drawn on by their tokens.
    if ((groupMask & STYLE_GROUP_TEXT) && readableText) {
        replaceTextsOnBackgrounds(text, light, red, green, blue, textGrey);
        replaceDisabledTexts(text, light, red, green, blue, textGrey);
        replaceOrdinaryTexts(text, light, red, green, blue, textGrey);
    }
    if (groupMask & STYLE_GROUP_BACKGROUND)
        replaceShades(text, STYLE_GROUP_BACKGROUND, light, red, green, blue, grey);
    if (groupMask & STYLE_GROUP_BORDER)
        replaceShades(text, STYLE_GROUP_BORDER, light, red, green, blue, grey);
    if (groupMask & STYLE_GROUP_ENGINE_COLORS) {
        MP_UI_SetBackgroundColor(
            scaleColor(red, green, blue, light ? kEngineBackgroundLight : kEngineBackgroundDark));
        MP_UI_SetLineColor(light ? kEngineLineLight : kEngineLineDark);
    }
    if (groupMask & STYLE_GROUP_BOX)
        replaceShades(text, STYLE_GROUP_BOX, light, red, green, blue, grey);
    if (groupMask & STYLE_GROUP_PROGRESS_TEXT)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), light ? QLatin1String("212121") : QLatin1String("f1e7df"),
                     Qt::CaseSensitive);
    if (groupMask & STYLE_GROUP_TEXT) {
        replaceShades(text, STYLE_GROUP_TEXT, light, red, green, blue, textGrey);
        text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"),
                     ColorToRgbText(textGrey, textGrey, textGrey, light ? kTextRgbLight : kTextRgbDark),
                     Qt::CaseSensitive);
    }
    if (groupMask & STYLE_GROUP_SELECT)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), light ? QLatin1String("81ff44") : QLatin1String("59b02f"),
                     Qt::CaseSensitive);
    if (groupMask & STYLE_GROUP_MAIN)
        replaceShades(text, STYLE_GROUP_MAIN, light, red, green, blue, grey);
    if (groupMask & STYLE_GROUP_RADIUS) {
        for (const RadiusToken& radius : kRadii)
            text.replace(QLatin1String(radius.token), QLatin1String(rounded ? radius.rounded : radius.square),
                         Qt::CaseSensitive);
    }
    return text;
}

QString ExpandStyleTokens(QString text, int groupMask)
{
    const SStyleState& state = GetStyleState();
    // Presets have fixed colours and square corners. The free colour theme,
    // and any code an edited settings file may hold, uses the stored colour
    // and corner style as the user chose them, whatever colour that is. In
    // every theme the texts are kept readable on what they are drawn on.
    int color = state.m_iStyleColor;
    bool rounded = state.m_bStyleBorder;
    const bool preset = state.m_iStyleCode >= 0 && state.m_iStyleCode <= 6;
    if (preset) {
        color = kPresetColors[state.m_iStyleCode];
        rounded = false;
    }

    text = BuildStylePalette(std::move(text), (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF, rounded,
                             groupMask, true);
    replaceFontSizes(text, state.m_iStyleFontSize);
    text.replace(QLatin1String("STYLE_FONTFAMILY"), state.m_strStyleFontFamily, Qt::CaseSensitive);
    return text;
}
