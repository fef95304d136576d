/*
 * Measures how well one colour reads on another and moves text colours until they do.
 * ReadableTextColour walks toward black or white for one background, ReadableTextColourOnAll
 * repeats that over several, and DisabledTextColour walks back toward the backgrounds.
 * StyleTokenColour brings in the active theme through ExpandStyleTokens, which in turn calls
 * ReadableTextColourOnAll and DisabledTextColour for its text tokens. The palette and the box
 * rules are built from such expansions, so they hold the theme of the moment and must be built
 * again after it changes.
 */
#include "gui/mainwindow/text_contrast.h"

#include "gui/mainwindow/style_tokens.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the gamma of each channel first, because the weights apply to linear light. They sum to
// 1, so black gives 0 and white gives 1; alpha plays no part.
double textContrastLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = textContrastLuminance(first);
    const double b = textContrastLuminance(second);
    // Lighter over darker, so the order of the arguments does not matter. The 0.05 keeps the
    // divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColour(const QColor& text, const QColor& background, double minimum)
{
    if (ContrastRatio(text, background) >= minimum)
        return text;
    const QColor target =
        ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int kSteps = 64;
    // Every step is tested because the contrast need not rise steadily: a light text on a slightly
    // darker background that calls for black first passes the background's own luminance, where
    // the ratio drops to about 1.
    for (int step = 1; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        const QColor shade = QColor::fromRgbF(float(text.redF() + t * (target.redF() - text.redF())),
                                              float(text.greenF() + t * (target.greenF() - text.greenF())),
                                              float(text.blueF() + t * (target.blueF() - text.blueF())));
        // Rounded to the 8-bit colour that is drawn.
        const QColor drawn(shade.red(), shade.green(), shade.blue());
        if (ContrastRatio(drawn, background) >= minimum)
            return drawn;
    }
    // Returned without a test against the minimum. The better of black and white has a ratio of at
    // least about 4.58 on any background, so a minimum of 5.0 is out of reach on some middle
    // tones.
    return target;
}

QColor ReadableTextColourOnAll(const QColor& text, const std::vector<QColor>& backgrounds, double minimum)
{
    const auto worst = [&backgrounds](const QColor& colour) {
        // 21 is the highest possible ratio, so an empty list counts as readable and the text comes
        // back unchanged.
        double lowest = 21.0;
        for (const QColor& background : backgrounds)
            lowest = std::min(lowest, ContrastRatio(colour, background));
        return lowest;
    };
    QColor shade = text;
    // Each step only moves the shade further from the background it failed on.
    for (int pass = 0; pass < 3 && worst(shade) < minimum; ++pass)
        for (const QColor& background : backgrounds)
            shade = ReadableTextColour(shade, background, minimum);
    if (worst(shade) >= minimum)
        return shade;
    // Reached when the backgrounds pull in opposite directions, a dark one toward white and a
    // light one toward black, so that correcting for one undoes the other.
    return worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

// First brings the text up to the aim on every background, then fades it in 64ths toward their
// average and keeps the last shade that still passed. The aim is 3.0 * 5.0 / 4.5, about 3.33.
QColor DisabledTextColour(const QColor& text, const std::vector<QColor>& backgrounds)
{
    // The room kThemeTextContrast leaves above the enabled minimum.
    constexpr double kAim = kMinimumDisabledTextContrast * kThemeTextContrast / kMinimumTextContrast;
    // Without backgrounds there is no average to fade toward, and n below would be a zero divisor.
    if (backgrounds.empty())
        return text;
    const QColor start = ReadableTextColourOnAll(text, backgrounds, kAim);
    double r = 0.0, g = 0.0, b = 0.0;
    for (const QColor& background : backgrounds) {
        r += background.redF();
        g += background.greenF();
        b += background.blueF();
    }
    const double n = double(backgrounds.size());
    QColor faintest = start;
    constexpr int kSteps = 64;
    for (int step = 1; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        const QColor shade(int(std::lround(255.0 * (start.redF() + t * (r / n - start.redF())))),
                           int(std::lround(255.0 * (start.greenF() + t * (g / n - start.greenF())))),
                           int(std::lround(255.0 * (start.blueF() + t * (b / n - start.blueF())))));
        for (const QColor& background : backgrounds) {
            // One failing background ends the fade, even if the others would allow a fainter text.
            if (ContrastRatio(shade, background) < kAim)
                return faintest;
        }
        faintest = shade;
    }
    return faintest;
}

// The token may carry its backgrounds in brackets, as the palette's texts do. A name the expansion
// does not know stays in the string, which then is no colour, and the result is an invalid QColor.
QColor StyleTokenColour(const char* token)
{
    // Reading a colour hands the engine no view colours.
    return QColor(ExpandStyleTokens(QStringLiteral("#") + QLatin1String(token),
                                    STYLE_ALL_GROUPS & ~STYLE_GROUP_ENGINE_COLORS));
}

QColor ReadableHue(const QColor& hue, const std::vector<const char*>& backgroundTokens)
{
    std::vector<QColor> backgrounds;
    for (const char* token : backgroundTokens)
        backgrounds.push_back(StyleTokenColour(token));
    return ReadableTextColourOnAll(hue, backgrounds, kThemeTextContrast);
}

QPalette ReadableThemePalette()
{
    const QColor background = StyleTokenColour("STYLE_BACKGROUND");
    const QColor button = StyleTokenColour("STYLE_BACKGROUND+3");
    // Palette texts can land on any of these fills, so one shade has to read on all six.
    const QColor text = StyleTokenColour(
        "STYLE_TEXTCOLOR-1[STYLE_BACKGROUND STYLE_BACKGROUND+1 STYLE_BACKGROUND+2 STYLE_BACKGROUND+3 "
        "STYLE_BOXCOLOR STYLE_BOXCOLOR+1]");
    // The accent green, moved as far as it needs to read where rich texts are
    // drawn: boxes, text views and labels.
    const QColor link = ReadableHue(QColor(89, 176, 47), {"STYLE_BACKGROUND", "STYLE_BACKGROUND+6", "STYLE_BACKGROUND+9",
                                                          "STYLE_BOXCOLOR", "STYLE_BOXCOLOR+1"});
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, background);
    palette.setColor(QPalette::AlternateBase, StyleTokenColour("STYLE_BACKGROUND+2"));
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ToolTipBase, button);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, text);
    palette.setColor(QPalette::ButtonText, StyleTokenColour("STYLE_TEXTCOLOR+1[STYLE_BACKGROUND+3]"));
    palette.setColor(QPalette::ToolTipText, StyleTokenColour("STYLE_TEXTCOLOR+1[STYLE_BACKGROUND+3]"));
    palette.setColor(QPalette::Highlight, StyleTokenColour("STYLE_MAINCOLOR"));
    palette.setColor(QPalette::HighlightedText, StyleTokenColour("STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR]"));
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    // Has no bracketed backgrounds and is not among the ordinary texts, so it is the plain shade
    // of the text grey, not corrected per background.
    const QColor faint = StyleTokenColour("STYLE_TEXTCOLOR-4");
    palette.setColor(QPalette::PlaceholderText, faint);
    // Disabled texts stay texts: fainter than the enabled ones, still readable.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DisabledTextColour(text, {background, button}));
    // Setting a role without a group fills all groups, so the Disabled entries have to come after
    // the general ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledTextColour(text, {background, button}));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     DisabledTextColour(palette.color(QPalette::ButtonText), {button}));
    return palette;
}

// The leading space lets the rules be appended to another sheet. The hover and focus border comes
// last because, between equally specific rules, the later one wins.
QString ReadableBoxStyleSheet()
{
    // Flat colours in every state, so that the one text colour per part holds
    // wherever the pointer is; hover and focus show in the border only.
    return ExpandStyleTokens(
        QStringLiteral(" QMessageBox { background-color: #STYLE_BACKGROUND; }"
                       " QMessageBox QLabel { background-color: transparent; color: #STYLE_TEXTCOLOR[STYLE_BACKGROUND]; }"
                       " QMessageBox QPushButton, QMessageBox QPushButton:hover, QMessageBox QPushButton:pressed"
                       " { background-color: #STYLE_BACKGROUND+3; color: #STYLE_TEXTCOLOR+1[STYLE_BACKGROUND+3];"
                       " border: 1px solid #STYLE_BORDERCOLOR+1; }"
                       " QMessageBox QPushButton:hover, QMessageBox QPushButton:focus { border: 1px solid #STYLE_MAINCOLOR+3; }"),
        STYLE_ALL_GROUPS & ~STYLE_GROUP_ENGINE_COLORS);
}
