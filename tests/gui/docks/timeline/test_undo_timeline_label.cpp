// The clickable thumbnail label: click toggling and its flags, the two
// highlight styles and the fixed size by screen class.

#include "engine/engine_init.h"
#include "gui/docks/exposure/exposure_label.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests the thumbnail label on its own, without a dock: mouse events are sent to it and its
// highlight flag, signals, style sheet and size are read back. The engine is initialised before
// each test because the label takes its size from the screen width given there. This also undoes
// the other widths that the size test sets.
class ExposureLabelTest : public testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
};

// Clicks n times; returns the highlight after each click.
std::vector<bool> clickTimes(HDRExposureLabel& label, int n)
{
    std::vector<bool> states;
    for (int i = 0; i < n; ++i) {
        // The event is delivered before mouseClick returns, so the flag can be read at once.
        QTest::mouseClick(&label, Qt::LeftButton);
        states.push_back(label.m_bHighlighted);
    }
    return states;
}

TEST_F(ExposureLabelTest, ClicksToggleUnlessKeptAndReportBeforeTheChange)
{
    HDRExposureLabel plain(nullptr);
    QSignalSpy plainClicks(&plain, &HDRExposureLabel::clicked);
    std::vector<bool> seenBeforeChange;
    // The lambda runs during the emission and therefore sees the state before the click: false,
    // true, false, one step behind the states returned by clickTimes.
    QObject::connect(&plain, &HDRExposureLabel::clicked, [&] { seenBeforeChange.push_back(plain.m_bHighlighted); });
    EXPECT_EQ(clickTimes(plain, 3), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(seenBeforeChange, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(plainClicks.count(), 3);

    HDRExposureLabel kept(nullptr);
    // The first click highlights the label and later ones cannot switch it off, yet each of them
    // is still reported.
    kept.m_bKeepHighlight = true;
    QSignalSpy keptClicks(&kept, &HDRExposureLabel::clicked);
    EXPECT_EQ(clickTimes(kept, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(keptClicks.count(), 3);
}

TEST_F(ExposureLabelTest, IgnoredAndUnhighlightableLabelsKeepTheirState)
{
    HDRExposureLabel ignoring(nullptr);
    ignoring.m_bIgnoreClicks = true;
    QSignalSpy ignoredClicks(&ignoring, &HDRExposureLabel::clicked);
    QSignalSpy doubleClicks(&ignoring, &HDRExposureLabel::doubleClicked);
    QTest::mouseClick(&ignoring, Qt::LeftButton);
    // A simulated double click contains ordinary presses as well. They must stay silent too, so
    // only doubleClicked is counted.
    QTest::mouseDClick(&ignoring, Qt::LeftButton);
    EXPECT_EQ(ignoredClicks.count(), 0);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_FALSE(ignoring.m_bHighlighted);

    HDRExposureLabel fixed(nullptr);
    fixed.m_bHighlightable = false;
    QSignalSpy fixedClicks(&fixed, &HDRExposureLabel::clicked);
    QTest::mouseClick(&fixed, Qt::LeftButton);
    // Setting the highlight directly must fail just like the click. The empty style sheet shows
    // that no highlight style was applied either.
    fixed.SetHighlighted(true);
    EXPECT_EQ(fixedClicks.count(), 1);
    EXPECT_FALSE(fixed.m_bHighlighted);
    EXPECT_TRUE(fixed.styleSheet().isEmpty());
}

TEST_F(ExposureLabelTest, SelectedBorderFollowsTheWidthAndTheNormalOneStaysThin)
{
    HDRExposureLabel label(nullptr);
    // A width of 3 gives a selected border of 5px, while the normal border below is 1px despite
    // the same setting.
    label.m_iBorderWidth = 3;
    label.SetHighlighted(true);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 5px")) << label.styleSheet().toStdString();
    // A remaining "STYLE_" would be a placeholder that was not replaced, which Qt could not read
    // as a style.
    EXPECT_FALSE(label.styleSheet().contains("STYLE_")) << "tokens are expanded";
    label.SetHighlighted(false);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 1px")) << label.styleSheet().toStdString();
}

TEST_F(ExposureLabelTest, SizeFollowsTheScreenClass)
{
    const struct {
        int screenWidth;
        QSize size;
    } cases[] = {{1920, {129, 78}}, {2560, {154, 97}}, {3840, {179, 116}}};
    for (const auto& c : cases) {
        // The width has to be set before the label is constructed. The height stays at 1080, so
        // the width alone decides the size.
        MP_Init("", 2, c.screenWidth, 1080);
        HDRExposureLabel label(nullptr);
        EXPECT_EQ(label.size(), c.size) << c.screenWidth;
        // Equal minimum and maximum sizes keep a layout from stretching or shrinking the label.
        EXPECT_EQ(label.minimumSize(), label.maximumSize()) << c.screenWidth;
    }
}

}  // namespace
