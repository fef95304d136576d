// Push buttons, the hide capsule, the line edit and the button group.

#include "gui/widgets/button_group.h"
#include "gui/widgets/hide_capsule.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/push_buttons.h"
#include "tests/gui/widgets/slider_test_helpers.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A single flat colour, so one pixel is enough to tell which icon a button is showing.
QIcon filledIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

TEST(PushButton, IconButtonsGetTheGapOnShow)
{
    slidertest::startEngine(1920);
    struct SCase {
        const char* text;
        bool icon;
        const char* shown;
    };
    // Spaces around the text are dropped before the gap of two is put in front, so "  Load" does
    // not grow to four spaces and " Load " loses its trailing one. Without an icon the text stays
    // as given.
    for (const SCase& c : {SCase{"Load", true, "  Load"}, SCase{"  Load", true, "  Load"},
                           SCase{"Load", false, "Load"}, SCase{" Load ", true, "  Load"}}) {
        SCOPED_TRACE(c.text);
        GUI::CPushButton button(c.text, nullptr, false);
        if (c.icon)
            button.SetIcons(filledIcon(Qt::green), QIcon());
        // Setting the icons does not touch the text yet; the gap comes with the show.
        EXPECT_EQ(button.text(), c.text);
        button.show();
        EXPECT_EQ(button.text(), c.shown);
    }
}

TEST(PushButton, DisabledIconOnlyWhenGiven)
{
    GUI::CPushButton both("A", nullptr, false);
    both.SetIcons(filledIcon(Qt::green), filledIcon(Qt::gray));
    both.show();
    both.setEnabled(false);
    // pixmap(16) asks for the normal mode, not the disabled one, so a gray pixel means the button
    // has swapped in its second icon and this is not Qt's own greying.
    EXPECT_EQ(both.icon().pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::gray));
    both.setEnabled(true);
    EXPECT_EQ(both.icon().pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::green));

    GUI::CPushButton one("B", nullptr, false);
    one.SetIcons(filledIcon(Qt::green), QIcon());
    one.show();
    one.setEnabled(false);
    // With an empty second icon the first one stays in place; a swap would have left the button
    // without a picture.
    EXPECT_EQ(one.icon().pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::green));

    one.SetHighlightColor(QColor(0x12, 0x34, 0x56));
    one.SetHighlighted(true);
    EXPECT_EQ(one.styleSheet(), "QPushButton { border: 2px solid #123456; }");
    one.SetHighlighted(false);
    EXPECT_EQ(one.styleSheet(), "");
}

TEST(PushButton, ContextMenuOnlyWhenAllowed)
{
    GUI::CContextMenuPushButton button(nullptr);
    button.setCheckable(true);
    QSignalSpy spy(&button, &GUI::CContextMenuPushButton::SigContextMenu);
    auto rightClick = [&] {
        // The local and global points differ, so the signal's second argument can be recognised as
        // the global one.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(102, 52));
        QApplication::sendEvent(&button, &event);
    };
    // Each of the first three clicks fails one condition: no identifier, then disabled, then not
    // checked although that is required. Only the fourth meets them all, so the single report must
    // come from it.
    rightClick();  // identifier -1
    button.SetContextMenuId(7);
    button.setEnabled(false);
    rightClick();
    button.setEnabled(true);
    button.SetContextMenuOnlyWhenChecked(true);
    rightClick();  // unchecked
    EXPECT_EQ(spy.size(), 0);
    button.setChecked(true);
    rightClick();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 7);
    EXPECT_EQ(spy[0][1].toPoint(), QPoint(102, 52));
}

TEST(HideCapsule, ShowsAtMostOneItem)
{
    GUI::CPushButtonHideCapsule capsule(nullptr);
    // Declared after the capsule so that they are destroyed before it. A parent that went first
    // would delete its children, which must not happen to objects on the stack.
    QPushButton first("eins");
    QPushButton second("zwei");
    EXPECT_EQ(capsule.AddWidget(nullptr), -1);
    EXPECT_EQ(capsule.AddWidget(&first), 0);
    EXPECT_EQ(capsule.AddWidget(&second), 1);
    // Adding a widget a second time returns its old index and makes no new page.
    EXPECT_EQ(capsule.AddWidget(&first), 0);
    // Two items give three pages because page 0 is the blank one. Item n sits on page n + 1, so
    // SelectWidget(1) leads to page 2 and SelectWidget(-1) to page 0, with both buttons disabled.
    EXPECT_EQ(capsule.count(), 3);

    capsule.SelectWidget(1);
    EXPECT_EQ(capsule.currentIndex(), 2);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_TRUE(second.isEnabled());

    capsule.SelectWidget(-1);
    EXPECT_EQ(capsule.currentIndex(), 0);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_FALSE(second.isEnabled());

    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(5), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
    // The argument is the item index returned by AddWidget, not the page number.
    EXPECT_EQ(capsule.GetObject(1), &second);
}

TEST(LineEdit, ClearButtonFollowsTheText)
{
    slidertest::startEngine(1920);
    GUI::CLineEdit edit(true, "", nullptr);
    // isVisible() is true only when the parents are visible too, so the edit must be shown before
    // the clear button can be judged.
    edit.show();
    QToolButton* clear = edit.ClearButton();
    ASSERT_TRUE(clear);
    EXPECT_FALSE(clear->isVisible());
    QTest::keyClicks(&edit, "abc");
    EXPECT_TRUE(clear->isVisible());
    EXPECT_TRUE(clear->isEnabled());
    clear->click();
    EXPECT_EQ(edit.text(), "");
    EXPECT_FALSE(clear->isVisible());
    // The padding follows the height of the edit: 24 pixels high would mean 26 pixels kept free on
    // the right.
    EXPECT_TRUE(edit.styleSheet().contains(QString("padding-right: %1px;").arg(edit.height() + 2)));
}

TEST(LineEdit, EditingFinishedOnlyForReturnAndTab)
{
    slidertest::startEngine(1920);
    QWidget window;
    auto* edit = new GUI::CLineEdit(false, "", &window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);

    edit->setFocus();
    QTest::keyClicks(edit, "x");
    // Losing the focus is enough for QLineEdit's own editingFinished, but must not raise this
    // signal.
    other->setFocus();
    EXPECT_EQ(finished.size(), 0);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.size(), 1);
    // Tab normally moves the focus on as well, yet the count rises by just one, for the key.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(finished.size(), 2);
}

TEST(ButtonGroup, ClicksKeepOneButtonChecked)
{
    for (bool allowNone : {false, true}) {
        SCOPED_TRACE(allowNone);
        GUI::CButtonGroup group(nullptr, allowNone);
        QPushButton a("a");
        QPushButton b("b");
        a.setCheckable(true);
        b.setCheckable(true);
        group.AddButton(&a, 10);
        group.AddButton(&b, 20);
        QSignalSpy pressed(&group, &GUI::CButtonGroup::SigButtonPressed);

        a.click();
        b.click();
        EXPECT_FALSE(a.isChecked());
        EXPECT_TRUE(b.isChecked());
        // This is where the two modes part. With allowNone the click unchecks b and reports -1;
        // without it b stays checked and nothing is reported, so the list ends at 10, 20.
        b.click();  // the checked one again
        EXPECT_EQ(b.isChecked(), !allowNone);
        QList<int> ids;
        for (const QList<QVariant>& signal : pressed)
            ids << signal[0].toInt();
        EXPECT_EQ(ids, allowNone ? QList<int>({10, 20, -1}) : QList<int>({10, 20}));

        // Checking by identifier moves the mark but sends no signal, whether b was checked before
        // (allowNone off) or no button was (allowNone on).
        group.SetCheckedId(10, true);
        EXPECT_TRUE(a.isChecked());
        EXPECT_FALSE(b.isChecked());
        EXPECT_EQ(pressed.size(), ids.size());
    }
}
