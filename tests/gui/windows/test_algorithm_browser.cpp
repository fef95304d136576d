// The variant browser on real widgets offscreen: the count and index limits,
// a double click that chooses a variant, placeholders that cannot be chosen,
// and the results of closing and of a project reset.

#include "engine/engine_init.h"
#include "gui/windows/algorithm_browser.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

class AlgorithmBrowserTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        for (int i = 0; i < 3; ++i)
            pictures.emplace_back(8 * 6 * 3, uint8_t(60 * i));
    }

    QListWidget* grid() const { return browser.findChild<QListWidget*>(); }

    // What the grid reports for a double click on the item.
    void doubleClick(int row) { emit grid()->itemDoubleClicked(grid()->item(row)); }

    HDRAlgorithmBrowser browser{nullptr};
    std::vector<std::vector<uint8_t>> pictures;
};

TEST_F(AlgorithmBrowserTest, CountAndIndicesAreLimited)
{
    browser.SetVariantImage(pictures[0].data(), 511, 8, 6);
    browser.SetVariantImage(pictures[0].data(), 512, 8, 6);
    browser.SetVariantImage(pictures[0].data(), -1, 8, 6);
    browser.SetVariantCount(600);
    EXPECT_EQ(browser.VariantCount(), 512);
    EXPECT_EQ(browser.VariantImage(511), pictures[0].data());
    EXPECT_EQ(browser.VariantImage(512), nullptr);
    browser.SetVariantCount(-3);
    EXPECT_EQ(browser.VariantCount(), 0);
}

TEST_F(AlgorithmBrowserTest, DoubleClickChoosesAPictureNotAPlaceholder)
{
    browser.SetVariantImage(pictures[0].data(), 0, 8, 6);
    browser.SetVariantImage(nullptr, 1, 8, 6);
    browser.SetVariantImage(pictures[2].data(), 2, 8, 6);
    browser.SetVariantCount(3);
    browser.SetVariantNames({"Eins", "Zwei", "Drei"});
    browser.m_iReferenceImage = 2;
    browser.m_iChosenImage = 7;
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    EXPECT_EQ(browser.m_iChosenImage, -1);
    ASSERT_EQ(grid()->count(), 3);
    EXPECT_EQ(grid()->item(1)->text(), "Zwei");
    EXPECT_EQ(grid()->item(2)->foreground().color(), QColor(128, 255, 128));

    doubleClick(1);
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(browser.m_iChosenImage, -1);
    doubleClick(2);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_iChosenImage, 2);
    EXPECT_EQ(browser.result(), QDialog::Accepted);
}

TEST_F(AlgorithmBrowserTest, ClosingLeavesNoChoiceAndAResetSaysSo)
{
    browser.SetVariantImage(pictures[0].data(), 0, 8, 6);
    browser.SetVariantCount(1);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    for (QPushButton* button : browser.findChildren<QPushButton*>()) {
        if (button->text() == "Browser schließen")
            button->click();
    }
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_iChosenImage, -1);

    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    browser.CancelForProjectReset();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_iChosenImage, -2);
}

}  // namespace
