/*
 * Applies the generated style sheet to a fresh QWidget and inspects the text the widget then
 * holds, or the colours and pictures that go with it. The tests steer it through the global style
 * state, so the fixture resets that state before and after each test.
 */
#include "engine/settings.h"
#include "gui/mainwindow/style_sheet.h"
#include "gui/mainwindow/style_tokens.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class StyleSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_InitSettings(2, 1920, 1080);
        GetStyleState() = SStyleState();
    }
    void TearDown() override { GetStyleState() = SStyleState(); }
};

}  // namespace

TEST_F(StyleSheet, EveryThemeResolvesEveryToken)
{
    for (const int code : {0, 1, 2, 3, 4, 5, 6, 99}) {
        GetStyleState().m_iStyleCode = code;
        QWidget window;
        ApplyStyleSheetFromCSS(&window);
        const QString sheet = window.styleSheet();
        EXPECT_GT(sheet.size(), 10000) << "code " << code;
        // A token the expansion doesn't know would stay in the sheet as text, so no trace of the
        // prefix may remain.
        EXPECT_FALSE(sheet.contains("STYLE_")) << "code " << code;
        // The accent does not follow the theme.
        EXPECT_TRUE(sheet.contains("rgba(89,176,47,208)")) << "code " << code;
    }
}

TEST_F(StyleSheet, SetsTheEngineViewColours)
{
    GetStyleState().m_iStyleCode = 2;
    QWidget window;
    ApplyStyleSheetFromCSS(&window);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x282828);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0xAFAFAF);
    EXPECT_TRUE(window.styleSheet().contains("QWidget {\n    background-color: #282828;"));
}

TEST_F(StyleSheet, FontFamilyGoesThroughLatin1)
{
    // Latin-1 has the accented letter but neither of the two ideographs, so each of those becomes
    // one question mark.
    GetStyleState().m_strStyleFontFamily = QString::fromUtf8("Caf\u00e9 \u6587\u5b57");
    QWidget window;
    ApplyStyleSheetFromCSS(&window);
    EXPECT_TRUE(window.styleSheet().contains(QString::fromUtf8("font-family: \"Caf\u00e9 ??\";")));
}

TEST_F(StyleSheet, PicturesTheSheetNamesAreCompiledIn)
{
    // A ":/" path names a Qt resource: 2 x 4 checkbox pictures and 4 arrows are looked up.
    QWidget window;
    ApplyStyleSheetFromCSS(&window);
    for (const char* name : {"checkbox_checked", "checkbox_unchecked"})
        for (const char* state : {"", "_hover", "_pressed", "_disabled"})
            EXPECT_TRUE(QFile::exists(QString(":/%1%2.png").arg(name, state))) << name << state;
    for (const char* state : {"", "_on", "_disabled", "_on_disabled"})
        EXPECT_TRUE(QFile::exists(QString(":/combobox_downarrow%1.png").arg(state))) << state;
}

// There is nothing to compare: the test passes when the call returns.
TEST_F(StyleSheet, NullWindowIsIgnored) { ApplyStyleSheetFromCSS(nullptr); }
