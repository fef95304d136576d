// The collapsible group: folding registered widgets and layout margins from
// the header, the arrow sets, collapsing switched off and on, and the
// headline width per screen class.

#include "engine/engine_init.h"
#include "gui/widgets/collapsible.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Each test starts with an open, visible group that holds one label that folds, one that stays,
// and a layout whose margins fold. The header's parts are looked up through its layout, since the
// group is tested from outside.
class Collapsible : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        // The theme is chosen before the group is built, so that its arrow and the icons looked up
        // in arrowShows come from the same set.
        QIcon::setThemeName("silk");
        m_box = new HDRCollapsible(&m_window);
        m_box->setHeadline("Gruppe");
        m_registered = new QLabel("folds", m_box);
        m_box->addWidget(m_registered, true, true);
        m_kept = new QLabel("stays", m_box);
        m_box->addWidget(m_kept, true, false);
        m_layout = new QHBoxLayout();
        m_layout->setContentsMargins(5, 5, 5, 5);
        m_box->addLayout(m_layout, true);
        m_window.show();
        // Clicks and isVisible() need a window that is really on screen. A fatal failure here
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    HDRCollapsibleHeader* header() const { return m_box->findChild<HDRCollapsibleHeader*>(); }
    QLabel* headerLabel(int index) const
    {
        // The arrow is item 0 and the headline item 1 of the header's layout, so reordering the
        // header breaks these helpers. The cast gives null if the item is not a label.
        return qobject_cast<QLabel*>(header()->layout()->itemAt(index)->widget());
    }
    QLabel* arrow() const { return headerLabel(0); }
    QLabel* headline() const { return headerLabel(1); }
    int bottomMargin() const { return m_box->layout()->contentsMargins().bottom(); }
    void clickHeader() const { QTest::mouseClick(header(), Qt::LeftButton); }

    // The arrow shows the icon of this theme name.
    bool arrowShows(const char* name) const
    {
        const QImage expected = QIcon::fromTheme(name).pixmap(16).toImage();
        // Without the null check, an icon missing from the theme would match an empty arrow, as
        // two null images compare equal.
        return !expected.isNull() && arrow()->pixmap().toImage() == expected;
    }

    QWidget m_window;
    HDRCollapsible* m_box = nullptr;
    QLabel* m_registered = nullptr;
    QLabel* m_kept = nullptr;
    QHBoxLayout* m_layout = nullptr;
};

}  // namespace

TEST_F(Collapsible, HeaderClickFoldsRegisteredContentOnly)
{
    EXPECT_TRUE(m_box->isExpanded());
    EXPECT_TRUE(arrowShows("CollapsableArrowUp"));
    EXPECT_EQ(bottomMargin(), 11);
    EXPECT_EQ(headline()->text(), "Gruppe");

    QSignalSpy collapsed(m_box, &HDRCollapsible::collapse);
    clickHeader();
    EXPECT_FALSE(m_box->isExpanded());
    EXPECT_FALSE(m_registered->isVisible());
    EXPECT_TRUE(m_kept->isVisible());
    EXPECT_TRUE(arrowShows("CollapsableArrowDown"));
    EXPECT_EQ(bottomMargin(), 2);
    EXPECT_EQ(collapsed.count(), 1);

    // Any button folds; the same state again still reports and re-applies.
    QTest::mouseClick(header(), Qt::RightButton);
    EXPECT_TRUE(m_registered->isVisible());
    // Hidden behind the group's back, so that a second setExpanded(true) has something to repair;
    // a setter that returned early on an unchanged state would leave the label hidden.
    m_registered->hide();
    m_box->setExpanded(true);
    EXPECT_TRUE(m_registered->isVisible());
    // Left click, right click and the repeated setExpanded make three: the signal is sent for
    // opening as well as for folding.
    EXPECT_EQ(collapsed.count(), 3);
}

TEST_F(Collapsible, RegisteredLayoutMarginsSurviveCycles)
{
    // One cycle would not be enough. If folding stored the margins while they were already 0, the
    // 5s would be lost and a later opening would show it.
    for (int cycle = 0; cycle < 3; ++cycle) {
        clickHeader();
        EXPECT_EQ(m_layout->contentsMargins(), QMargins(0, 0, 0, 0)) << cycle;
        clickHeader();
        EXPECT_EQ(m_layout->contentsMargins(), QMargins(5, 5, 5, 5)) << cycle;
    }
}

TEST_F(Collapsible, ChangedArrows)
{
    clickHeader();
    // The changed arrow replaces the current one at once, without a click, and the flag stays set
    // through the next opening.
    m_box->setChanged(true);
    EXPECT_TRUE(arrowShows("CollapsableArrowDown_Changed"));
    clickHeader();
    EXPECT_TRUE(arrowShows("CollapsableArrowUp_Changed"));
    m_box->setChanged(false);
    EXPECT_TRUE(arrowShows("CollapsableArrowUp"));
}

TEST_F(Collapsible, CollapsingOffOpensAndOnRestores)
{
    QSignalSpy collapsed(m_box, &HDRCollapsible::collapse);
    // Folded first, so that switching collapsing off has to open the group and switching it on has
    // something to restore.
    clickHeader();
    m_box->setCollapsible(false);
    EXPECT_TRUE(m_box->isExpanded());
    EXPECT_TRUE(m_registered->isVisible());
    EXPECT_FALSE(arrow()->isVisible());

    // The count is taken after the switch, so a report from the opening itself does not disturb
    // it. From here on, neither the click nor setExpanded(false) may change or report anything.
    const int reports = collapsed.count();
    clickHeader();
    m_box->setExpanded(false);
    EXPECT_TRUE(m_box->isExpanded());
    EXPECT_TRUE(m_registered->isVisible());
    EXPECT_EQ(collapsed.count(), reports);

    m_box->setCollapsible(true);
    // The group comes back folded, as it was before collapsing was switched off.
    EXPECT_FALSE(m_box->isExpanded());
    EXPECT_FALSE(m_registered->isVisible());
    EXPECT_TRUE(arrow()->isVisible());
}

TEST_F(Collapsible, ToolTipMovesToTheHeadline)
{
    m_box->setToolTip("Hilfe");
    m_box->moveToolTipToHeadline();
    EXPECT_EQ(headline()->toolTip(), "Hilfe");
    EXPECT_TRUE(m_box->toolTip().isEmpty());
}

TEST(CollapsibleHeadline, WidthFollowsTheScreenClass)
{
    for (const auto& [screen, width] : {std::pair{1920, 245}, {2560, 290}, {3840, 335}}) {
        // The engine gets its screen width before the group is built, and each width gets a new
        // group. The height stays at 1080, so the width alone decides the class.
        MP_Init("", 2, screen, 1080);
        HDRCollapsible box(nullptr);
        auto* headline = qobject_cast<QLabel*>(box.findChild<HDRCollapsibleHeader*>()->layout()->itemAt(1)->widget());
        EXPECT_EQ(headline->width(), width) << screen;
        EXPECT_EQ(headline->minimumWidth(), width);
    }
    // The engine's settings are global, so the usual width is put back for the tests that follow.
    MP_Init("", 2, 1920, 1080);
}
