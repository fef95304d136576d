/*
 * Checks the style sheets that the button setters write and, for disabled switches, the pixels
 * drawn from them. The sheet tests call a setter on a button that is never shown and compare the
 * text: the fills, the order of the state rules, and that no STYLE_ token is left unexpanded.
 * Colours come from the global style state, which the fixture sets before each test and resets
 * afterwards. A test that changes the theme must therefore write that state before it applies a
 * sheet or shows a widget. The line widget is tested here too, as it takes its colours when shown.
 */
#include "engine/settings.h"
#include "gui/mainwindow/style_sheet.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/text_contrast.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/line.h"
#include "tests/support/drawn_contrast.h"
#include "tests/support/text_readout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Puts the settings and the style state on the dark theme, code 2, for each test. The state is
// global, so TearDown returns it to the defaults; otherwise a theme picked in one test would leak
// into the next.
class ButtonStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_InitSettings(2, 1920, 1080);
        GetStyleState() = SStyleState();
        GetStyleState().m_iStyleCode = 2;
    }
    void TearDown() override { GetStyleState() = SStyleState(); }
};

}  // namespace

TEST_F(ButtonStyles, CheckableButtonMixesTheEngineBackgroundWithGreen)
{
    QWidget window;
    ApplyStyleSheetFromCSS(&window);  // hands the engine its background (40, 40, 40)
    // The fills expected below hold only for this background (0x28 = 40), so the test stops here
    // if it differs. That is also why the window's sheet is applied before the button's.
    ASSERT_EQ(MP_UI_GetBackgroundColor(), 0x282828);

    QPushButton button;
    SetCheckableButtonStyle(&button);
    const QString sheet = button.styleSheet();
    // The fills fit a mix of the background with the checked fill (111, 143, 111). At 35 percent,
    // 40 x 0.65 + 111 x 0.35 = 64.85 gives 64 and 40 x 0.65 + 143 x 0.35 = 76.05 gives 76. At 80
    // percent it is 96 and 122 for hover. Hover on a checked button fits 1.1 times the checked
    // fill: 122 and 157.
    EXPECT_TRUE(sheet.startsWith("QPushButton { background-color: rgb(64, 76, 64);")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("QPushButton:hover { background-color: rgb(96, 122, 96);"));
    EXPECT_TRUE(sheet.contains("QPushButton:hover:checked { background-color: rgb(122, 157, 122);"));
    EXPECT_TRUE(sheet.contains("QPushButton:checked { background-color: rgb(111, 143, 111);"));
    EXPECT_FALSE(sheet.contains("STYLE_"));
}

// The normal state's text is the shade that reads on its own fill.
TEST_F(ButtonStyles, RedDiffersFromGreenOnlyInTheNormalState)
{
    QPushButton green;
    QPushButton red;
    SetGreenButtonStyle(&green);
    SetRedButtonStyle(&red);
    const QString greenSheet = green.styleSheet();
    EXPECT_TRUE(greenSheet.startsWith("QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                      "stop: 0 #6f8f6f, stop: 1 #5f7f5f);"));
    EXPECT_FALSE(greenSheet.contains("STYLE_"));
    EXPECT_TRUE(red.styleSheet().startsWith("QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
                                            "y2: 1, stop: 0 #8f6f6f, stop: 1 #7f5f5f);"));
    // Cuts the sheet from its first disabled rule to the end. The normal rule with the red or
    // green fill opens the sheet, so it falls outside the cut and the rest can be compared as a
    // whole.
    const auto otherStates = [](const QString& sheet) { return sheet.mid(sheet.indexOf("QPushButton:disabled")); };
    EXPECT_FALSE(otherStates(greenSheet).isEmpty());
    EXPECT_EQ(otherStates(red.styleSheet()), otherStates(greenSheet));
}

TEST_F(ButtonStyles, DisabledAccentButtonFollowsTheTheme)
{
    QPushButton green;
    SetGreenButtonStyle(&green);
    // Code 2, dark: background+4 = 101 x 0.6; the text is the theme's
    // disabled text on the two fills.
    const QString disabled = green.styleSheet().mid(green.styleSheet().indexOf("QPushButton:disabled"));
    // 60.6 is cut to 60, which is 3c in hexadecimal.
    EXPECT_TRUE(disabled.startsWith("QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, "
                                    "x2: 0, y2: 1, stop: 0 #3c3c3c, stop: 1 #414141);"));
    const QColor text = StyleTokenColour("STYLE_DISABLEDTEXT[STYLE_BACKGROUND+4 STYLE_BACKGROUND+5]");
    // Only the text up to the first closing brace is searched, so a colour in a later rule cannot
    // satisfy the check.
    EXPECT_TRUE(disabled.left(disabled.indexOf('}')).contains("color: " + text.name() + ";")) << disabled.toStdString();
    // Measured on the lighter of the two gradient stops, which is the harder one for text lighter
    // than its fill.
    EXPECT_GE(ContrastRatio(text, QColor(0x41, 0x41, 0x41)), kMinimumDisabledTextContrast);
}

// Switches (checkable buttons, plain and tinted) disabled in every theme, on
// their drawn pixels: the text a disabled text, fainter than the enabled look
// and unlike it, and a checked one still on a fill of its own.
TEST_F(ButtonStyles, DisabledSwitchesLookDisabledAndKeepTheirStateInEveryTheme)
{
    // A ratio of 1 means equal luminance. Two looks count as different when either the fill or the
    // text moves by at least 1.3; one of the two is enough.
    const auto unlike = [](const testsupport::SInkReadout& a, const testsupport::SInkReadout& b) {
        return ContrastRatio(a.background, b.background) >= 1.3 || ContrastRatio(a.ink, b.ink) >= 1.3;
    };
    const auto looks = [](const testsupport::SInkReadout& ink) {
        return ink.ink.name().toStdString() + " on " + ink.background.name().toStdString() + " (" +
               QString::number(ink.contrast, 'f', 2).toStdString() + ")";
    };
    for (const testsupport::ThemeCase& theme : testsupport::EveryThemeCase()) {
        SCOPED_TRACE(theme.name);
        // The theme has to be chosen before the window's sheet and the tinted button's sheet are
        // made, since both are built from it.
        GetStyleState().m_iStyleCode = theme.code;
        GetStyleState().m_iStyleColor = theme.color;
        QWidget window;
        ApplyStyleSheetFromCSS(&window);
        auto* row = new QHBoxLayout(&window);
        // The plain switch gets its look from the window's sheet alone, while the tinted one also
        // carries a sheet of its own, so both paths are covered.
        auto* plain = new QPushButton("Qualität hoch", &window);
        auto* tinted = new QPushButton("Qualität hoch", &window);
        SetCheckableButtonStyle(tinted);
        for (QPushButton* button : {plain, tinted}) {
            button->setCheckable(true);
            button->setFixedSize(120, 26);
            row->addWidget(button);
        }
        window.show();
        for (QPushButton* button : {plain, tinted}) {
            const char* what = button == plain ? "plain" : "tinted";
            // Sets both flags on every call, so a readout does not depend on the state the
            // previous one left behind.
            const auto look = [&window, button](bool checked, bool enabled) {
                button->setChecked(checked);
                button->setEnabled(enabled);
                return testsupport::ReadButtonText(&window, button).value();
            };
            const testsupport::SInkReadout on = look(true, true), off = look(false, true);
            const testsupport::SInkReadout onLocked = look(true, false), offLocked = look(false, false);
            // Each pair has the same checked state and differs only in being enabled, so the
            // contrast drop measured here comes from disabling alone.
            for (const auto& [enabled, disabled] : {std::pair{on, onLocked}, std::pair{off, offLocked}}) {
                EXPECT_GE(disabled.contrast, kMinimumDisabledTextContrast) << what << ": " << looks(disabled);
                EXPECT_LT(disabled.contrast, enabled.contrast) << what << ": " << looks(disabled) << ", enabled " << looks(enabled);
                EXPECT_TRUE(unlike(enabled, disabled)) << what << ": " << looks(disabled) << ", enabled " << looks(enabled);
            }
            // Checked keeps a fill of its own, where the enabled switch has one.
            if (on.background != off.background)
                EXPECT_NE(onLocked.background, offLocked.background)
                    << what << ": checked " << looks(onLocked) << ", unchecked " << looks(offLocked);
        }
    }
}

TEST_F(ButtonStyles, ColourStyleTakesItsFillsInTheirOrder)
{
    QPushButton button;
    // Twelve different numbers make each fill recognisable. The arguments run checked, hover,
    // hover and checked, normal, while the sheet starts with the normal fill.
    SetButtonColorStyle(&button, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    const QString sheet = button.styleSheet();
    const qsizetype normal = sheet.indexOf("rgb(10, 11, 12)");
    const qsizetype hover = sheet.indexOf("rgb(4, 5, 6)");
    const qsizetype hoverChecked = sheet.indexOf("rgb(7, 8, 9)");
    const qsizetype checked = sheet.indexOf("rgb(1, 2, 3)");
    // A missing fill gives -1; the first test and the strict increase rule that out for all four.
    // The order matters because a later rule wins between selectors of equal weight, so :checked
    // beats a plain :hover, while :hover:checked is more specific than either.
    EXPECT_TRUE(normal >= 0 && normal < hover && hover < hoverChecked && hoverChecked < checked) << sheet.toStdString();
}

TEST_F(ButtonStyles, NullButtonIsIgnored)
{
    // There is nothing to compare: the test passes if the calls return without touching a null
    // button.
    SetGreenButtonStyle(nullptr);
    SetRedButtonStyle(nullptr);
    SetButtonColorStyle(nullptr, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    SetCheckableButtonStyle(nullptr);
}

TEST_F(ButtonStyles, LineTakesTheThemeWhenShown)
{
    QWidget window;
    GUI::CLine* line = new GUI::CLine(&window);
    // The sheet below selects by #CLine, which matches the object name, so the line would lose its
    // colours if it were renamed.
    EXPECT_EQ(line->objectName(), QString("CLine"));
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    EXPECT_TRUE(line->styleSheet().isEmpty());
    window.show();
    EXPECT_EQ(line->styleSheet(), QString("#CLine { background-color:#323232; color:#191919; }"));

    // The second show has to write the sheet again for the new theme code, not keep the one from
    // the first show.
    window.hide();
    GetStyleState().m_iStyleCode = 3;
    window.show();
    EXPECT_EQ(line->styleSheet(), QString("#CLine { background-color:#ababab; color:#858585; }"));
}
