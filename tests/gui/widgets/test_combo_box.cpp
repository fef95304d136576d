// The combo box: the wheel only with focus, a right click in the open list is
// reported and leaves the list alone, and the index setter keeps the box's
// signal blocking as it was.

#include "gui/widgets/combo_box.h"
#include "tests/gui/widgets/slider_test_helpers.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every test gets a new box with six entries, index 1 selected, in a window that is already
// exposed. The box belongs to the window and goes with it.
class ComboBox : public testing::Test
{
protected:
    void SetUp() override
    {
        slidertest::startEngine(1920);
        m_box = new GUI::CComboBox(&m_window, false);
        m_box->addItems({"null", "eins", "zwei", "drei", "vier", "fünf"});
        m_box->setCurrentIndex(1);
        m_window.resize(200, 100);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    // startEngine put in a clock that moves only when a test steps it. It is global, so it is
    // taken out again after each test.
    void TearDown() override { slidertest::stopClock(); }

    QStringList captured(const std::function<void()>& run)
    {
        // Captures can't be nested, so run() must not start one of its own. The log comes back as
        // one string per line, without the empty ones.
        testing::internal::CaptureStdout();
        run();
        return QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
    }

    QWidget m_window;
    GUI::CComboBox* m_box = nullptr;
};

}  // namespace

TEST_F(ComboBox, TheWheelNeedsTheFocus)
{
    m_window.setFocus();
    ASSERT_FALSE(m_box->hasFocus());
    // -120 is one notch towards the user, which would select the next entry. Without the focus
    // index 1 has to stay; with it the same turn leads to 2.
    QStringList log = captured([&] { slidertest::wheelOn(m_box, -120); });
    EXPECT_TRUE(log.contains("GUI::CComboBox::wheelEvent -> Ignored."));
    EXPECT_EQ(m_box->currentIndex(), 1);

    m_window.activateWindow();
    m_box->setFocus();
    ASSERT_TRUE(m_box->hasFocus());
    log = captured([&] { slidertest::wheelOn(m_box, -120); });
    EXPECT_TRUE(log.contains("GUI::CComboBox::wheelEvent -> Proceed."));
    EXPECT_EQ(m_box->currentIndex(), 2);
}

TEST_F(ComboBox, RightClickInTheOpenListIsReportedAndLeavesItOpen)
{
    QSignalSpy menus(m_box, &GUI::CComboBox::SigContextMenu);
    QSignalSpy closed(m_box, &GUI::CComboBox::SigListClosed);
    m_box->showPopup();
    QAbstractItemView* view = m_box->view();
    ASSERT_TRUE(view->isVisible());
    // visualRect() answers in the viewport's coordinates, so both the menu event and the release
    // go to the viewport and not to the view.
    const QPoint pos = view->visualRect(view->model()->index(3, 0)).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &menu);
    // A real right click ends with a release, and a release over an entry is what normally picks
    // it and closes the list. Index 1 and the visible list show that this one was held back.
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, pos);

    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0][0].toInt(), 3);
    EXPECT_EQ(menus[0][1].toPoint(), view->viewport()->mapToGlobal(pos));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(m_box->currentIndex(), 1);

    // Below the last entry nothing is reported.
    const QPoint below(pos.x(), view->viewport()->height() + 50);
    QContextMenuEvent outside(QContextMenuEvent::Mouse, below, view->viewport()->mapToGlobal(below));
    QApplication::sendEvent(view->viewport(), &outside);
    EXPECT_EQ(menus.size(), 1);

    m_box->hidePopup();
    // Hiding a list that is already closed must not report again. The count of 1 also shows that
    // the right click sent no close signal.
    m_box->hidePopup();
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(ComboBox, SetCurrentIndexKeepsTheBlockingState)
{
    QSignalSpy changes(m_box, &QComboBox::currentIndexChanged);
    // The values just outside the valid range 0 to 5. QComboBox itself would take -1 as clearing
    // the selection; here it is refused and the index stays.
    for (int index : {-1, 6}) {
        EXPECT_FALSE(GUI::SetCurrentIndex(m_box, index, true));
        EXPECT_EQ(m_box->currentIndex(), 1);
        EXPECT_FALSE(m_box->signalsBlocked());
    }
    // With true the change is silent, and the blocking is lifted again afterwards because the box
    // was not blocked before.
    EXPECT_TRUE(GUI::SetCurrentIndex(m_box, 4, true));
    EXPECT_EQ(m_box->currentIndex(), 4);
    EXPECT_FALSE(m_box->signalsBlocked());
    EXPECT_EQ(changes.size(), 0);

    m_box->blockSignals(true);
    // With false the change is reported even though the caller had blocked the box, and the block
    // is back in place afterwards. Lifting it does not replay missed signals, so the one counted
    // below was sent during this call.
    EXPECT_TRUE(GUI::SetCurrentIndex(m_box, 2, false));
    EXPECT_TRUE(m_box->signalsBlocked());
    m_box->blockSignals(false);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(ComboBox, UnselectableEntriesAreItalic)
{
    GUI::SetItemSelectable(m_box, 2, false);
    EXPECT_TRUE(m_box->itemData(2, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(m_box->itemData(1, Qt::FontRole).isValid());
    GUI::SetItemSelectable(m_box, 2, true);
    // Making the entry selectable again removes the font altogether, so it follows the box's own
    // font and does not keep a copy that is merely upright.
    EXPECT_FALSE(m_box->itemData(2, Qt::FontRole).isValid());

    // Another model: nothing happens.
    QComboBox plain;
    auto* model = new QStringListModel({"a", "b", "c"}, &plain);
    plain.setModel(model);
    GUI::SetItemSelectable(&plain, 2, false);
    EXPECT_FALSE(plain.itemData(2, Qt::FontRole).isValid());
}

TEST_F(ComboBox, ArrowKeysCanBeSwitchedOff)
{
    m_box->setFocus();
    // The flag is read at each key press: Down leaves index 1 alone while it is off and moves to 2
    // once it is on, with no need to set the box up again.
    m_box->m_bArrowKeys = false;
    QTest::keyClick(m_box, Qt::Key_Down);
    EXPECT_EQ(m_box->currentIndex(), 1);
    m_box->m_bArrowKeys = true;
    QTest::keyClick(m_box, Qt::Key_Down);
    EXPECT_EQ(m_box->currentIndex(), 2);
}
