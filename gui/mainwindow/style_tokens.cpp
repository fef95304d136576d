#include "gui/mainwindow/style_tokens.h"

#include <algorithm>

SStyleState& GetStyleState()
{
    static SStyleState state;
    return state;
}

namespace {

// The theme a first start uses (no style settings yet): free colour 0x63635B
// with square corners. The main window's theme state replaces it.
constexpr int kThemeColor = 0x63635B;
constexpr bool kThemeRounded = false;

enum Group {
    GroupBackground = 0x01,
    GroupBorder = 0x02,
    GroupBox = 0x04,
    GroupRadius = 0x08,
    GroupText = 0x10,
    GroupMain = 0x20,
    GroupProgressText = 0x40,
    GroupSelect = 0x80,
};

struct ShadeToken {
    const char* token;
    int group;
    bool fromGrey;  // text shades are neutral grey whatever the theme's hue
    float dark;
    float light;
};

// Within a stem, every suffixed token comes before the plain one, which is a
// prefix of them; the groups follow in the order they are replaced.
const ShadeToken kShades[] = {
    {"STYLE_BACKGROUND+9", GroupBackground, false, 1.0f, 0.89f},
    {"STYLE_BACKGROUND+6", GroupBackground, false, 0.8f, 0.86f},
    {"STYLE_BACKGROUND+5", GroupBackground, false, 0.65f, 0.85f},
    {"STYLE_BACKGROUND+4", GroupBackground, false, 0.6f, 0.84f},
    {"STYLE_BACKGROUND+3", GroupBackground, false, 0.55f, 0.83f},
    {"STYLE_BACKGROUND+2", GroupBackground, false, 0.5f, 0.82f},
    {"STYLE_BACKGROUND+1", GroupBackground, false, 0.45f, 0.81f},
    {"STYLE_BACKGROUND", GroupBackground, false, 0.4f, 0.8f},
    {"STYLE_BORDERCOLOR+3", GroupBorder, false, 0.38f, 0.73f},
    {"STYLE_BORDERCOLOR+2", GroupBorder, false, 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", GroupBorder, false, 0.36f, 0.71f},
    {"STYLE_BORDERCOLOR", GroupBorder, false, 0.25f, 0.7f},
    {"STYLE_BOXCOLOR+1", GroupBox, false, 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", GroupBox, false, 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", GroupBox, false, 0.5f, 0.9f},
    {"STYLE_TEXTCOLOR-9", GroupText, true, 1.55f, 0.31f},
    {"STYLE_TEXTCOLOR-8", GroupText, true, 1.6f, 0.32f},
    {"STYLE_TEXTCOLOR-4", GroupText, true, 1.8f, 0.36f},
    {"STYLE_TEXTCOLOR-1", GroupText, true, 1.95f, 0.39f},
    {"STYLE_TEXTCOLOR+1", GroupText, true, 2.05f, 0.41f},
    {"STYLE_TEXTCOLOR+2", GroupText, true, 2.1f, 0.42f},
    {"STYLE_TEXTCOLOR", GroupText, true, 2.0f, 0.4f},
    {"STYLE_MAINCOLOR-2", GroupMain, false, 0.78f, 0.98f},
    {"STYLE_MAINCOLOR-1", GroupMain, false, 0.79f, 0.99f},
    {"STYLE_MAINCOLOR+1", GroupMain, false, 0.81f, 1.01f},
    {"STYLE_MAINCOLOR+2", GroupMain, false, 0.82f, 1.02f},
    {"STYLE_MAINCOLOR+3", GroupMain, false, 0.83f, 1.03f},
    {"STYLE_MAINCOLOR+5", GroupMain, false, 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", GroupMain, false, 0.8f, 1.0f},
};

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

int scaleChannel(int channel, float factor)
{
    return std::clamp(static_cast<int>(static_cast<float>(channel) * factor), 0, 255);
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

}  // namespace

QString ColorToHex(int red, int green, int blue, float factor)
{
    const int rgb = scaleChannel(red, factor) * 65536 + scaleChannel(green, factor) * 256 + scaleChannel(blue, factor);
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

QString ExpandStyleTokens(QString text, int groupMask)
{
    const int r = (kThemeColor >> 16) & 0xFF;
    const int g = (kThemeColor >> 8) & 0xFF;
    const int b = kThemeColor & 0xFF;
    const int grey = (r + g + b) / 3;
    const bool light = grey >= 128;

    if (groupMask & GroupBackground)
        replaceShades(text, GroupBackground, light, r, g, b, grey);
    if (groupMask & GroupBorder)
        replaceShades(text, GroupBorder, light, r, g, b, grey);
    if (groupMask & GroupBox)
        replaceShades(text, GroupBox, light, r, g, b, grey);
    if (groupMask & GroupProgressText)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), light ? QLatin1String("212121") : QLatin1String("f1e7df"),
                     Qt::CaseSensitive);
    if (groupMask & GroupText)
        replaceShades(text, GroupText, light, r, g, b, grey);
    if (groupMask & GroupSelect)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), light ? QLatin1String("81ff44") : QLatin1String("59b02f"),
                     Qt::CaseSensitive);
    if (groupMask & GroupMain)
        replaceShades(text, GroupMain, light, r, g, b, grey);
    if (groupMask & GroupRadius) {
        for (const RadiusToken& radius : kRadii)
            text.replace(QLatin1String(radius.token), QLatin1String(kThemeRounded ? radius.rounded : radius.square),
                         Qt::CaseSensitive);
    }
    return text;
}
