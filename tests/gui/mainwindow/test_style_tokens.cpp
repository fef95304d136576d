/*
 * Expands style tokens in short texts and compares the result with exact colours, radii and font
 * sizes. The input is the global style state plus the screen width given to MP_InitSettings(), so
 * a test sets these first and expands afterwards. A full expansion also writes two view colours
 * into the engine, which some tests read back. The last test measures contrast ratios instead of
 * fixed shades, over presets and free colours alike.
 */
#include "engine/settings.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/text_contrast.h"

#include <QColor>
#include <gtest/gtest.h>

#include <vector>

namespace {

class StyleTokens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_InitSettings(2, 1920, 1080);
        GetStyleState() = SStyleState();
    }
    // The settings are restored as well as the style state, because the font size test changes the
    // screen width.
    void TearDown() override
    {
        GetStyleState() = SStyleState();
        MP_InitSettings(2, 1920, 1080);
    }

    static void usePreset(int code) { GetStyleState().m_iStyleCode = code; }
    // Code 99 takes the colour and the corner flag from the stored state. A preset ignores the
    // flag, so rounded corners can be tested only through this helper.
    static void useFreeColour(int colour, bool rounded = false)
    {
        GetStyleState().m_iStyleCode = 99;
        GetStyleState().m_iStyleColor = colour;
        GetStyleState().m_bStyleBorder = rounded;
    }
};

struct TokenCase {
    int code;
    int colour;  // free colour, used with code 99
    const char* text;
    const char* expected;
};

}  // namespace

TEST_F(StyleTokens, ResolvesThemesToTheirShades)
{
    // The rows run one after another on the same global state, so each row sets its own code
    // before it expands. For the presets the colour column is 0 and isn't used.
    const TokenCase cases[] = {
        {2, 0, "#STYLE_BACKGROUND", "#282828"},
        {2, 0, "rgba(STYLE_TEXTRGBCOLOR,102)", "rgba(202,202,202,102)"},
        {2, 0, "STYLE_TEXTCOLOR", "cacaca"},
        {2, 0, "STYLE_BACKGROUND+9", "656565"},
        {2, 0, "STYLE_BORDERCOLOR", "191919"},
        {3, 0, "STYLE_BACKGROUND", "989898"},
        // The light preset's own text shade, 4c4c4c, reads at 2.98:1 on its
        // 989898: it moves as far as reading at 5:1 needs.
        {3, 0, "STYLE_TEXTCOLOR", "272727"},
        // A text that names the background it is drawn on reads on that one.
        {2, 0, "STYLE_TEXTCOLOR+1 STYLE_TEXTCOLOR+1[STYLE_BACKGROUND+9]", "cfcfcf eeeeee"},
        {3, 0, "STYLE_SELECTCOLOR", "81ff44"},
        {3, 0, "STYLE_PROBARTEXTCOL", "212121"},
        {2, 0, "STYLE_PROBARTEXTCOL STYLE_SELECTCOLOR", "f1e7df 59b02f"},
        {1, 0, "STYLE_MAINCOLOR+3", "53503e"},
        // Single precision: grey 100 gives 205 and 209, where doubles give 204 and 210.
        {99, 0x646464, "STYLE_TEXTCOLOR+1 STYLE_TEXTCOLOR+2", "cdcdcd d1d1d1"},
        // Average 127 is dark, and 127 x 2.1 is clamped; 128 is light.
        {99, 0x7F7F7F, "STYLE_TEXTCOLOR+2", "ffffff"},
        {99, 0x808080, "STYLE_SELECTCOLOR", "81ff44"},
        {99, 0x00000A, "STYLE_BACKGROUND", "000004"},
        // Text shades are neutral grey whatever the hue.
        {99, 0x906030, "STYLE_TEXTCOLOR-1", "bbbbbb"},
        // The light main shades clamp channels above 221.
        {99, 0xF0E0D0, "STYLE_MAINCOLOR+5", "ffffef"},
        // Only listed suffixes exist: the known part resolves, the rest stays.
        {2, 0, "STYLE_BACKGROUND+7 STYLE_BOXCOLOR+2", "282828+7 323232+2"},
        {2, 0, "no tokens here", "no tokens here"},
    };
    for (const TokenCase& c : cases) {
        if (c.code == 99)
            useFreeColour(c.colour);
        else
            usePreset(c.code);
        EXPECT_EQ(ExpandStyleTokens(c.text), QString(c.expected)) << "code " << c.code << ": " << c.text;
    }
}

TEST_F(StyleTokens, FreshInstallThemeIsTheFreeGreyGreen)
{
    // 0x63635B: average 97, dark palette, square corners.
    EXPECT_EQ(ExpandStyleTokens("STYLE_BACKGROUND STYLE_BORDERRADIUS"), QString("272724 1px"));
}

TEST_F(StyleTokens, CornerRadiiFollowTheCornerStyle)
{
    // The suffixed tokens have to be matched before the plain one. Otherwise
    // "STYLE_BORDERRADIUS-3" would come out as "1px-3", the way an unlisted suffix stays behind
    // its resolved token. The "+1" radius is 6px in both corner styles.
    const QString radii = "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS";
    useFreeColour(0x63635B, true);
    EXPECT_EQ(ExpandStyleTokens(radii), QString("4px 5px 5px 6px 6px"));
    useFreeColour(0x63635B, false);
    EXPECT_EQ(ExpandStyleTokens(radii), QString("0px 0px 1px 6px 1px"));
    // Presets are square whatever the stored flag says.
    GetStyleState().m_bStyleBorder = true;
    usePreset(4);
    EXPECT_EQ(ExpandStyleTokens(radii), QString("0px 0px 1px 6px 1px"));
}

TEST_F(StyleTokens, FontSizesFollowTheIndexAndTheScreen)
{
    const QString fonts = "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX";
    // Widths 3839 and 3840 sit on either side of the step to the large sizes, and 2560 still
    // belongs to the smaller ones. Indexes 5 and -1 lie outside the size table, so their tokens
    // stay in the text unresolved.
    const struct {
        int index;
        int width;
        const char* expected;
    } cases[] = {
        {2, 1920, "17px 14px 14px 13px"}, {2, 3839, "17px 14px 14px 13px"}, {2, 3840, "21px 18px 16px 16px"},
        {0, 1920, "11px 10px 10px 11px"}, {4, 3840, "28px 20px 20px 20px"}, {3, 2560, "20px 16px 15px 13px"},
        {5, 1920, "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX"},
        {-1, 1920, "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX"},
    };
    for (const auto& c : cases) {
        MP_InitSettings(2, c.width, 1080);
        GetStyleState().m_iStyleFontSize = c.index;
        EXPECT_EQ(ExpandStyleTokens(fonts), QString(c.expected)) << "index " << c.index << " at " << c.width;
    }
    MP_InitSettings(2, 1920, 1080);
    GetStyleState().m_iStyleFontSize = 2;
    EXPECT_EQ(ExpandStyleTokens("font: bold STYLE_FONTSIZEMENU;"), QString("font: bold 17px;"));
    // The index stays at 2 and just the screen changes, which takes the menu font from 17px to
    // 21px.
    MP_InitSettings(2, 3840, 2160);
    EXPECT_EQ(ExpandStyleTokens("font: bold STYLE_FONTSIZEMENU;"), QString("font: bold 21px;"));
}

TEST_F(StyleTokens, FontFamilyIsInsertedAsItIs)
{
    EXPECT_EQ(ExpandStyleTokens("font-family: \"STYLE_FONTFAMILY\";"), QString("font-family: \"\";"));
    GetStyleState().m_strStyleFontFamily = "DejaVu Sans";
    EXPECT_EQ(ExpandStyleTokens("font-family: \"STYLE_FONTFAMILY\";"), QString("font-family: \"DejaVu Sans\";"));
}

TEST_F(StyleTokens, GroupMaskSelectsTheGroups)
{
    usePreset(2);
    // Two marker colours that preset 2 doesn't produce. If they're still there after the
    // expansion, the engine was not written to.
    MP_UI_SetBackgroundColor(0x123456);
    MP_UI_SetLineColor(0x654321);
    const QString text = "STYLE_BACKGROUND STYLE_BORDERCOLOR STYLE_BORDERRADIUS STYLE_SELECTCOLOR STYLE_TEXTCOLOR "
                         "STYLE_MAINCOLOR STYLE_BOXCOLOR STYLE_FONTSIZEMENU";
    // 0x8B sets the bits 0x80, 0x08, 0x02 and 0x01. Text, main and box colours belong to groups
    // outside this mask, so their tokens come back as they went in, and so does the engine's pair
    // of colours.
    EXPECT_EQ(ExpandStyleTokens(text, 0x8B),
              QString("282828 191919 1px 59b02f STYLE_TEXTCOLOR STYLE_MAINCOLOR STYLE_BOXCOLOR 17px"));
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x123456);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x654321);
}

TEST_F(StyleTokens, FullExpansionHandsTheEngineItsViewColours)
{
    usePreset(2);
    // The text is empty, so the engine colours come from the expansion itself and not from a token
    // it met. The default mask includes their group.
    ExpandStyleTokens("");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x282828);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0xAFAFAF);
    // Moving to another preset makes the second pair of values differ from the first, so colours
    // left over from the call above would fail.
    usePreset(3);
    ExpandStyleTokens("", STYLE_GROUP_ENGINE_COLORS);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x5F5F5F);
}

TEST_F(StyleTokens, UnknownStyleCodeUsesTheStoredColour)
{
    useFreeColour(0x676767, true);
    const QString expected = ExpandStyleTokens("STYLE_BACKGROUND STYLE_BORDERRADIUS");
    // 7 is no preset, so the stored colour and its corner flag apply just as with 99. Each channel
    // 0x67 is 103 and comes out as 41, which is 0x29, and the rounded flag gives 6px.
    GetStyleState().m_iStyleCode = 7;
    EXPECT_EQ(ExpandStyleTokens("STYLE_BACKGROUND STYLE_BORDERRADIUS"), expected);
    EXPECT_EQ(expected, QString("292929 6px"));
}

TEST_F(StyleTokens, ColourConversions)
{
    EXPECT_EQ(ColorToHex(255, 0, 16, 1.0f), QString("ff0010"));
    // Fractions are cut off, not rounded: 50 x 0.75 is 37.5 and gives 37, which is 0x25.
    EXPECT_EQ(ColorToHex(200, 100, 50, 0.75f), QString("964b25"));
    // Each channel is clamped by itself: 200 x 2 stops at 255, while 100 and 50 still double to
    // 0xc8 and 0x64. The hue may shift as a result.
    EXPECT_EQ(ColorToHex(200, 100, 50, 2.0f), QString("ffc864"));
    EXPECT_EQ(ColorToHex(-10, 0, 0, 1.0f), QString("000000"));
    EXPECT_EQ(ColorToRgbText(200, 100, 50, 2.0f), QString("255,200,100"));
    EXPECT_EQ(BuildStylePalette("STYLE_BACKGROUND", 0, 0, 10, false, STYLE_GROUP_BACKGROUND), QString("000004"));
}

// A disabled text reads as a text in every theme, and is fainter than the
// enabled text on the same background, told apart from it at a glance.
TEST_F(StyleTokens, DisabledTextsStayReadableAndFainterInEveryTheme)
{
    std::vector<std::pair<int, int>> themes;  // code, free colour
    // Seven presets and seven free colours, each on three backgrounds, make 42 combinations.
    for (int code = 0; code <= 6; ++code)
        themes.emplace_back(code, 0);
    // 0x7F7F7F and 0x808080 lie on either side of the switch from the dark to the light palette.
    // Pure blue and pure red average 85, so they are dark by that measure.
    for (int colour : {0x63635B, 0x000000, 0xFFFFFF, 0x808080, 0x7F7F7F, 0x0000FF, 0xFF0000})
        themes.emplace_back(99, colour);
    for (const auto& [code, colour] : themes) {
        if (code == 99)
            useFreeColour(colour);
        else
            usePreset(code);
        for (const char* background : {"STYLE_BACKGROUND+4", "STYLE_BACKGROUND+2", "STYLE_BOXCOLOR"}) {
            // The bracketed suffix names the background the text is drawn on, as in
            // "STYLE_TEXTCOLOR[STYLE_BOXCOLOR]". The shade is then chosen for that fill.
            const QString on = QString("[%1]").arg(background);
            const QColor fill(ExpandStyleTokens(QString("#") + background));
            const QColor disabled(ExpandStyleTokens("#STYLE_DISABLEDTEXT" + on));
            const QColor enabled(ExpandStyleTokens("#STYLE_TEXTCOLOR" + on));
            // A token left unresolved is no colour name QColor can parse. Stopping here keeps the
            // ratios below from being taken on an invalid colour.
            ASSERT_TRUE(disabled.isValid()) << code << " " << colour << " " << background;
            EXPECT_GE(ContrastRatio(disabled, fill), kMinimumDisabledTextContrast)
                << code << " " << std::hex << colour << " " << background;
            // Being fainter against the fill is not enough: the last check also wants a ratio of
            // 1.3 between the two texts themselves.
            EXPECT_LT(ContrastRatio(disabled, fill), ContrastRatio(enabled, fill)) << code << " " << std::hex << colour;
            EXPECT_GE(ContrastRatio(disabled, enabled), 1.3) << code << " " << std::hex << colour << " " << background;
        }
    }
}
