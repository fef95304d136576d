// The effect list widgets offscreen: their context menus opened for real by a
// context-menu event, the signals of the chosen entries, the stack's moves
// and order record, and the text order of the catalogue lists.

#include "engine/engine_init.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/icon_theme.h"
#include "gui/widgets/collapsible.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// What a context menu offered: the entries' texts ("-" for a separator) and
// their icon names; empty when no menu opened.
struct SMenuSeen {
    // Both lists get one entry per action, separators included, so an index into one fits the
    // other.
    QStringList texts;
    QStringList icons;
};

// Sends a context-menu event at pos of the list's viewport; when a menu opens,
// records it, triggers the entry with the text `choose` (if any) and closes it.
SMenuSeen openContextMenu(QListWidget* list, QPoint pos, const QString& choose = QString())
{
    SMenuSeen seen;
    // A zero-interval timer fires only while an event loop runs, here that of the open menu, which
    // holds up sendEvent() until it closes. If no menu opens, sendEvent() returns, the timer dies
    // with this function and the record stays empty.
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped at once so that the same menu is not recorded twice.
        watcher.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            seen.texts << (action->isSeparator() ? QString("-") : action->text());
            seen.icons << action->icon().name();
            // Texts are compared exactly. A text the menu lacks triggers nothing and raises no
            // error, so callers have to check the effect themselves.
            if (!choose.isEmpty() && action->text() == choose)
                chosen = action;
        }
        // Closing picks no entry, so the choice reaches the list only through the action's own
        // triggered signal.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    watcher.start();
    // The event goes to the viewport, the child widget that covers the rows, and pos is in its
    // coordinates; the menu's place on screen needs the global ones.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &event);
    return seen;
}

// The row must exist and be laid out, as the point is the centre of its rectangle in viewport
// coordinates.
QPoint rowPosition(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }
// Five pixels above the lower edge, which is empty only while the rows do not reach that far down.
QPoint emptySpace(QListWidget* list) { return QPoint(5, list->viewport()->height() - 5); }

// Makes a parentless list owned by the caller. It is sized and shown because row rectangles and
// popup positions need a real layout.
template <class List>
std::unique_ptr<List> listWithRows(const QStringList& texts)
{
    auto list = std::make_unique<List>(nullptr);
    list->resize(200, 300);
    for (const QString& text : texts)
        list->addItem(text);
    list->show();
    return list;
}

class EffectListsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Engine and icon theme are set up before a test creates its lists, as some tests compare
        // the icon names of menu entries.
        MP_Init("", 2, 1920, 1080);
        InstallIconTheme();
    }
};

TEST(CaseInsensitiveLessThanTest, OrdersByLowerCaseForms)
{
    struct SCase {
        const char* a;
        const char* b;
        bool before;
    };
    // Both orders of "a" and "A" give false, so the two count as equal, as a sort predicate
    // requires. "Zebra" before "apfel" would be true by character code, since capitals come first
    // there; in lower case it is false.
    const SCase cases[] = {
        {"Abc", "abd", true}, {"ABB", "Abc", true}, {"Abc", "ABB", false},
        {"a", "A", false},    {"A", "a", false},    {"Zebra", "apfel", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CaseInsensitiveLessThan(c.a, c.b), c.before) << c.a << " < " << c.b;
}

TEST_F(EffectListsTest, StackMenuOffersTheEntriesOfTheRowUnderTheCursor)
{
    auto list = listWithRows<_QListWidget>({"Eins", "Zwei"});
    // The check state decides the first menu entry: a checked row offers to deactivate, an
    // unchecked one to activate.
    list->item(0)->setCheckState(Qt::Checked);
    list->item(1)->setCheckState(Qt::Unchecked);

    const QStringList bulk = {"m_pFilterAllActivateAct", "m_pFilterAllToggleAct", "m_pFilterAllSingleAct",
                              "m_pFilterAllDeactivateAct"};
    const QStringList overChecked =
        QStringList{"deaktivieren", "-"} + bulk + QStringList{"-", "zurücksetzen"};
    EXPECT_EQ(openContextMenu(list.get(), rowPosition(list.get(), 0)).texts, overChecked);
    // The row stays recorded after the menu has closed, because the actions read it when they are
    // triggered.
    EXPECT_EQ(list->m_pContextItem, list->item(0));
    EXPECT_EQ(openContextMenu(list.get(), rowPosition(list.get(), 1)).texts.first(), "aktivieren");

    const SMenuSeen empty = openContextMenu(list.get(), emptySpace(list.get()));
    // Without a row only the two entries that set every row alike remain; toggle, single and reset
    // are gone.
    EXPECT_EQ(empty.texts, QStringList({"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct"}));
    EXPECT_EQ(list->m_pContextItem, nullptr);
}

TEST_F(EffectListsTest, StackMenuEntriesBecomeSignals)
{
    auto list = listWithRows<_QListWidget>({"Eins", "Zwei"});
    list->item(0)->setCheckState(Qt::Checked);
    list->item(1)->setCheckState(Qt::Unchecked);

    // Created after the check states are set, so that only the menu's change is counted.
    QSignalSpy changed(list.get(), &QListWidget::itemChanged);
    openContextMenu(list.get(), rowPosition(list.get(), 1), "aktivieren");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QListWidgetItem*>(), list->item(1));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    // The row is checked by now, so its menu offers the opposite entry.
    openContextMenu(list.get(), rowPosition(list.get(), 1), "deaktivieren");
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);

    struct SCase {
        const char* entry;
        void (_QListWidget::*signal)();
    };
    const SCase bulk[] = {
        {"m_pFilterAllActivateAct", &_QListWidget::contextFilterAllActivate},
        {"m_pFilterAllToggleAct", &_QListWidget::contextFilterAllToggle},
        {"m_pFilterAllSingleAct", &_QListWidget::contextFilterAllSingle},
        {"m_pFilterAllDeactivateAct", &_QListWidget::contextFilterAllDeactivate},
    };
    for (const SCase& c : bulk) {
        // A fresh spy for each entry starts from zero, so a count of 1 means this entry sent its
        // own signal once.
        QSignalSpy spy(list.get(), c.signal);
        // Opened over a row, since the menu over empty space lacks the toggle and single entries.
        openContextMenu(list.get(), rowPosition(list.get(), 0), c.entry);
        EXPECT_EQ(spy.count(), 1) << c.entry;
    }

    QSignalSpy reset(list.get(), &_QListWidget::itemContextResetClicked);
    openContextMenu(list.get(), rowPosition(list.get(), 0), "zurücksetzen");
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset.at(0).at(0).value<QListWidgetItem*>(), list->item(0));

    // Offered by no menu, but handled when triggered.
    QSignalSpy removeAll(list.get(), &_QListWidget::itemContextRemoveAllClicked);
    QSignalSpy copy(list.get(), &_QListWidget::itemContextCopyClicked);
    list->m_pRemoveAllAct->trigger();
    list->m_pCopyAct->trigger();
    EXPECT_EQ(removeAll.count(), 1);
    ASSERT_EQ(copy.count(), 1);
    // Copy refers to the row of the last menu opened, which was the reset menu over row 0.
    EXPECT_EQ(copy.at(0).at(0).value<QListWidgetItem*>(), list->item(0));
}

TEST_F(EffectListsTest, MovesReportTheNewOrderWithoutChangingTheCurrentRowSignal)
{
    auto list = listWithRows<_QListWidget>({"A", "B", "C"});
    QListWidgetItem* first = list->item(0);
    QSignalSpy order(list.get(), &_QListWidget::orderChanged);
    QSignalSpy current(list.get(), &QListWidget::currentRowChanged);

    // Sets the row directly instead of opening a menu, as the move actions are not among the
    // entries the stack menu offers.
    list->m_pContextItem = first;
    list->m_pTopAct->trigger();
    // The row is already at the top, so nothing moves and no signal is sent.
    EXPECT_EQ(order.count(), 0);
    EXPECT_EQ(std::vector<int>(g_aiStackOrder.begin(), g_aiStackOrder.end()), std::vector<int>({0, 1, 2}));

    list->m_pBottomAct->trigger();
    EXPECT_EQ(order.count(), 1);
    // Each place holds the row its entry came from. A goes from row 0 to row 2, which leaves B, C,
    // A and so 1, 2, 0.
    EXPECT_EQ(std::vector<int>(g_aiStackOrder.begin(), g_aiStackOrder.end()), std::vector<int>({1, 2, 0}));
    EXPECT_EQ(list->item(2), first);
    EXPECT_EQ(list->currentRow(), 2);
    // The current row follows the moved entry, but listeners to currentRowChanged are not told;
    // they learn of the move through orderChanged alone.
    EXPECT_EQ(current.count(), 0);

    // Over empty space there is no row to move.
    openContextMenu(list.get(), emptySpace(list.get()));
    // The menu over empty space reset the recorded row to null, so the action has nothing to act
    // on and the count stays at 1.
    list->m_pTopAct->trigger();
    EXPECT_EQ(order.count(), 1);
}

TEST_F(EffectListsTest, SingleEntryListsOpenAMenuOnlyOverARow)
{
    auto toneMapping = listWithRows<HDRTonemappingListWidget>({"Ton"});
    auto fusion = listWithRows<_QListWidgetWithContextMenu>({"Fusion"});

    // An empty record means that no menu opened at all, and the recorded row is null as well.
    EXPECT_TRUE(openContextMenu(toneMapping.get(), emptySpace(toneMapping.get())).texts.isEmpty());
    EXPECT_EQ(toneMapping->m_pContextItem, nullptr);
    EXPECT_TRUE(openContextMenu(fusion.get(), emptySpace(fusion.get())).texts.isEmpty());
    EXPECT_EQ(fusion->m_pContextItem, nullptr);

    QSignalSpy add(toneMapping.get(), &HDRTonemappingListWidget::contextItemAdd);
    const SMenuSeen offered = openContextMenu(toneMapping.get(), rowPosition(toneMapping.get(), 0), "hinzufügen");
    // The choice is made while the menu is being recorded, so one call yields both the entries
    // offered and the signal checked next.
    EXPECT_EQ(offered.texts, QStringList({"hinzufügen"}));
    EXPECT_EQ(offered.icons, QStringList({"KontextMenuTMadd"}));
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add.at(0).at(0).value<QListWidgetItem*>(), toneMapping->item(0));

    QSignalSpy reset(fusion.get(), &_QListWidgetWithContextMenu::itemContextResetClicked);
    EXPECT_EQ(openContextMenu(fusion.get(), rowPosition(fusion.get(), 0), "zurücksetzen").texts,
              QStringList({"zurücksetzen"}));
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset.at(0).at(0).value<QListWidgetItem*>(), fusion->item(0));
}

TEST_F(EffectListsTest, PostProcessingMenuFiltersByTheDocksCategoryButtons)
{
    testing::internal::CaptureStdout();
    auto dock = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr, Qt::WindowFlags());
    testing::internal::GetCapturedStdout();
    HDRPostProcessListWidget* list = dock->m_pPostProcessList;
    // The dock keeps its catalogue lists hidden; the menu needs rows on screen.
    dock->m_pPostProcessBox->show();
    dock->show();
    // Switched off before the menu opens, so that one category shows its inactive icon while
    // another still shows the active one.
    dock->m_pFilterGeometryButton->setChecked(false);

    const QStringList filters = {"m_pFilterAllAct",        "m_pFilterNoneAct",     "-",
                                 "m_pFilterMaskAct",       "m_pFilterEnhanceAct",  "m_pFilterGeometryAct",
                                 "m_pFilterExposureAct",   "m_pFilterColorizeAct", "m_pFilterSmoothAct",
                                 "m_pFilterArtisticAct"};
    // The first row must exist, as rowPosition() asks for its item.
    ASSERT_GT(list->count(), 0);
    const SMenuSeen overRow = openContextMenu(list, rowPosition(list, 0));
    EXPECT_EQ(overRow.texts, QStringList({"hinzufügen", "-"}) + filters);
    // The offset 2 skips the add entry and the separator, which also have a place in the icon
    // list.
    EXPECT_EQ(overRow.icons[2 + filters.indexOf("m_pFilterGeometryAct")], "FilterListGeometryInActive");
    EXPECT_EQ(overRow.icons[2 + filters.indexOf("m_pFilterMaskAct")], "FilterListMaskActive");

    // A filter entry clicks the dock's category button of the same name;
    // with every type off the list has empty space.
    openContextMenu(list, rowPosition(list, 0), "m_pFilterNoneAct");
    EXPECT_FALSE(dock->m_pFilterMaskButton->isChecked());
    EXPECT_FALSE(dock->m_pFilterEnhanceButton->isChecked());
    // Over empty space the filters remain, but the add entry and its separator are gone, as there
    // is no row to add.
    EXPECT_EQ(openContextMenu(list, emptySpace(list)).texts, filters);
    // The previous choice switched every category off, so this one click turns geometry back on.
    openContextMenu(list, emptySpace(list), "m_pFilterGeometryAct");
    EXPECT_TRUE(dock->m_pFilterGeometryButton->isChecked());
    openContextMenu(list, emptySpace(list), "m_pFilterAllAct");
    EXPECT_TRUE(dock->m_pFilterMaskButton->isChecked());
}

}  // namespace
