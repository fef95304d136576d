/*
 * Checks how long texts are shortened in the middle, by character count and by pixel width, and
 * how source texts are looked up in a translation. The width form is tested against the count
 * form: its result must fit, and one more character must not.
 */
#include "gui/widgets/text_helpers.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(ElideMiddle, KeepsHeadAndTailAroundTheEllipsis)
{
    const struct {
        // n counts the kept characters without the ellipsis, and the tail gets the odd one: 5
        // gives 2 in front and 3 behind. Below 2 nothing is left to show, and from the full length
        // 8 on the text stays whole.
        int n;
        const char* expected;
    } cases[] = {{5, "ab...fgh"}, {4, "ab...gh"}, {2, "a...h"}, {1, ""}, {0, ""}, {-3, ""}, {8, "abcdefgh"},
                 {20, "abcdefgh"}};
    for (const auto& c : cases)
        EXPECT_EQ(GUI::ElideMiddle("abcdefgh", "...", c.n), QString(c.expected)) << "n = " << c.n;
}

TEST(ElideToWidth, GivesTheLongestFormThatFits)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString text = "IMG_2024_holiday_panorama_final.tif";
    // The function keeps this much of the width free, so a width equal to the margin leaves no
    // room and gives an empty string.
    const int margin = 2 * metrics.averageCharWidth();

    EXPECT_EQ(GUI::ElideToWidth(text, "...", font, metrics.horizontalAdvance(text) + margin), text);

    const int width = metrics.horizontalAdvance(text) / 2 + margin;
    const QString elided = GUI::ElideToWidth(text, "...", font, width);
    ASSERT_FALSE(elided.isEmpty());
    EXPECT_LE(metrics.horizontalAdvance(elided), width - margin);
    EXPECT_TRUE(elided.startsWith("IMG") && elided.contains("...") && elided.endsWith(".tif")) << elided.toStdString();
    // One character more would not fit.
    const int n = static_cast<int>(elided.size()) - 3;
    EXPECT_GT(metrics.horizontalAdvance(GUI::ElideMiddle(text, "...", n + 1)), width - margin);

    EXPECT_EQ(GUI::ElideToWidth(text, "...", font, margin), QString());
    EXPECT_EQ(GUI::ElideToWidth(text, "...", font, 0), QString());
}

TEST(Translate, NeedsContextAndSource)
{
    EXPECT_EQ(GUI::Translate("", "Datei"), QString());
    EXPECT_EQ(GUI::Translate("HDRMainWindow", ""), QString());
    // Without a translator the source comes back.
    EXPECT_EQ(GUI::Translate("HDRMainWindow", "Datei"), QString("Datei"));
}

TEST(Translate, FindsSourceTextsWithUmlauts)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_en_GB.qm"));
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(GUI::Translate("HDRMainWindow", "Projekt öffnen..."), QString("Open project..."));
    EXPECT_EQ(GUI::Translate("HDRMainWindow", "Datei"), QString("File"));
    QCoreApplication::removeTranslator(&translator);
}
