/*
 * Builds style sheets for push buttons and applies them. Each path fills the colours into a
 * template first and expands the theme tokens second, so the fills are already in the brackets
 * behind the text colour tokens when these are expanded. The accent styles vary only the normal
 * gradient, while the colour style takes separate fills for four states. The checkable style
 * computes its fills from the theme background and hands them to the colour style. A sheet holds
 * the theme's values at the time of the call, so a theme change needs a new call.
 */
#include "gui/widgets/button_styles.h"

#include "engine/settings.h"
#include "gui/mainwindow/style_tokens.h"

#include <QPushButton>

namespace {

// The accent buttons share every state but the normal fill; %1 is its stops,
// %2 the fills its text is drawn on.
const char* const kAccentTemplate =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, %1); "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 #3f3f3f); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1[%2]; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_DISABLEDTEXT[STYLE_BACKGROUND+4 STYLE_BACKGROUND+5]; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); "
    "border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR STYLE_MAINCOLOR+1 STYLE_MAINCOLOR+3]; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); "
    "border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR STYLE_MAINCOLOR+1 STYLE_MAINCOLOR+3]; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); "
    "border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR STYLE_MAINCOLOR+1 STYLE_MAINCOLOR+3]; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR-2 STYLE_MAINCOLOR-1]; }";

// Fills in the order normal, hover, hover and checked, checked (%1 to %4,
// as "rgb(r, g, b)"); each text reads on its own fill (%5 to %8, as "#rrggbb").
const char* const kColorTemplate =
    "QPushButton { background-color: %1; "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+3); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1[%5]; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_DISABLEDTEXT[STYLE_BACKGROUND+4 STYLE_BACKGROUND+5]; } "
    "QPushButton:hover { background-color: %2; "
    "border: 1px solid #STYLE_MAINCOLOR+1; border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1[%6]; } "
    "QPushButton:hover:checked { background-color: %3; "
    "border: 1px solid #STYLE_MAINCOLOR+1; border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1[%7]; } "
    "QPushButton:checked { background-color: %4; "
    "border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1[%8]; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1[STYLE_MAINCOLOR-2 STYLE_MAINCOLOR-1]; } "
    "QPushButton:checked:disabled { background-color: %4; "
    "border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_DISABLEDTEXT[%8]; }";

// The checked green of the checkable style and the mix towards it.
constexpr int kGreen[3] = {111, 143, 111};
// About a tenth brighter than kGreen, 111 to 122 and 143 to 157, so a checked button still reacts
// to the pointer.
constexpr int kHoverCheckedGreen[3] = {122, 157, 122};

// Sets a vertical gradient from top to bottom as the normal fill. Both ends also go into the
// brackets of the text colour, because the text lies across the whole gradient. A null button is
// ignored.
void setAccentStyle(QPushButton* button, const QColor& top, const QColor& bottom)
{
    if (!button)
        return;
    // For the green style this gives "stop: 0 #6f8f6f, stop: 1 #5f7f5f", and the brackets receive
    // "#6f8f6f #5f7f5f".
    const QString stops = QStringLiteral("stop: 0 %1, stop: 1 %2").arg(top.name(), bottom.name());
    button->setStyleSheet(
        ExpandStyleTokens(QString::fromLatin1(kAccentTemplate).arg(stops, top.name() + ' ' + bottom.name())));
}

// Writes the channels as given, without limiting them; fillName gives the limited form of the same
// fill for the text colour.
QString fillText(int red, int green, int blue)
{
    return QString::asprintf("rgb(%d, %d, %d)", red, green, blue);
}

// The fill as it is drawn, channels held to their range.
QString fillName(int red, int green, int blue)
{
    // QColor turns invalid when a channel is out of range and its name would then be black,
    // whatever the other channels are. Limiting first turns 300 into 255 and keeps the rest.
    return QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255)).name();
}

}  // namespace

void SetGreenButtonStyle(QPushButton* button) { setAccentStyle(button, QColor(0x6f8f6f), QColor(0x5f7f5f)); }

void SetRedButtonStyle(QPushButton* button) { setAccentStyle(button, QColor(0x8f6f6f), QColor(0x7f5f5f)); }

// The colours come in the order checked, hover, hover and checked, normal, which differs from the
// template's order. All twelve are plain ints, so the compiler does not notice swapped groups.
void SetButtonColorStyle(QPushButton* button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                         int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                         int normalG, int normalB)
{
    if (!button)
        return;
    // One arg() call with all eight texts replaces the markers in a single pass. The checked fill,
    // %4 and %8, is used twice, since a checked button keeps it while disabled and changes only
    // its text colour.
    const QString sheet = QString::fromLatin1(kColorTemplate)
                              .arg(fillText(normalR, normalG, normalB), fillText(hoverR, hoverG, hoverB),
                                   fillText(hoverCheckedR, hoverCheckedG, hoverCheckedB),
                                   fillText(checkedR, checkedG, checkedB), fillName(normalR, normalG, normalB),
                                   fillName(hoverR, hoverG, hoverB),
                                   fillName(hoverCheckedR, hoverCheckedG, hoverCheckedB),
                                   fillName(checkedR, checkedG, checkedB));
    button->setStyleSheet(ExpandStyleTokens(sheet));
}

// Tints the theme background towards kGreen, so an unchecked button blends with the theme and its
// hover state comes close to the checked one.
void SetCheckableButtonStyle(QPushButton* button)
{
    if (!button)
        return;
    const int background = MP_UI_GetBackgroundColor();
    // The background is packed as 0xRRGGBB; masking drops anything above the red byte.
    const int b[3] = {(background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF};
    int normal[3];
    int hover[3];
    // Normal is 65% background and 35% green, hover is one fifth background and four fifths green.
    // The weights add up to the divisor, so results stay within 0..255, and fractions are cut off.
    // Background 0x202020, 32 per channel, gives a normal red of (2080 + 3885) / 100 = 59 and
    // green of 70; hover gets 95 and 120.
    for (int i = 0; i < 3; ++i) {
        normal[i] = (65 * b[i] + 35 * kGreen[i]) / 100;
        hover[i] = (b[i] + 4 * kGreen[i]) / 5;
    }
    // Passed as checked, hover, hover and checked, normal, to match the parameter order.
    SetButtonColorStyle(button, kGreen[0], kGreen[1], kGreen[2], hover[0], hover[1], hover[2], kHoverCheckedGreen[0],
                        kHoverCheckedGreen[1], kHoverCheckedGreen[2], normal[0], normal[1], normal[2]);
}
