// The mask panel: sub-type order and its context menu, removing masks,
// defaults, the display override, and the scroll area that keeps its place.

#include "gui/options/dialog_options.h"
#include "gui/selective/sp_mask_controls.h"
#include "gui/selective/sp_mask_display_controls.h"
#include "gui/selective/sp_type_control_stack.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/slider.h"
#include "tests/gui/selective/selective_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>

namespace {

class MaskControlsTest : public SelectivePainterTest
{
protected:
    CSePa_MaskControls& Panel() { return *m_window->GetMaskControls(); }
    void SetUp() override
    {
        SelectivePainterTest::SetUp();
        // The tests that arm an answer need the query to appear; a suppressed one would leave the
        // answer waiting.
        SetAlwaysShowSecurityQueries(true);
    }
    void TearDown() override
    {
        SetAlwaysShowSecurityQueries(false);
        // Drops an answer that no box has used, so that it cannot reply to a box of the next test.
        testsupport::CancelModalBoxAnswers();
        SelectivePainterTest::TearDown();
    }
};

}  // namespace

TEST_F(MaskControlsTest, MovingASubTypeShiftsTheOthers)
{
    struct Case {
        int src;
        int dst;
        QList<int> expected;
    };
    // Moving 1 to 3 takes the entry out and closes the gap, so 2 and 3 move up and the order is 0
    // 2 3 1. Target 9 lies past the eight entries of type 1 and leaves the order as it was.
    for (const Case& c : {Case{1, 3, {0, 2, 3, 1}}, Case{2, 0, {2, 0, 1, 3}}, Case{1, 1, {0, 1, 2, 3}},
                          Case{0, 9, {0, 1, 2, 3}}}) {
        // Each case gets its own window, so every move starts from 0 1 2 3 and not from the result
        // of the case before.
        CTestSelectivePainter window;
        CSePa_MaskControls& panel = *window.GetMaskControls();
        panel.SetSubTypeItemPos(1, c.src, c.dst);
        EXPECT_EQ(panel.GetSubTypeOrder(1).mid(0, 4), c.expected) << c.src << " -> " << c.dst;
    }
    // The last entry cannot move further down; the order reaches the painter.
    Panel().ShiftSubTypeItem(2, 15, 1);
    EXPECT_EQ(Panel().GetSlotAt(2, 15), 15);
    Panel().ShiftSubTypeItem(2, 15, -1);
    // Type 2 has sixteen entries, so 15 is the last position. Shifting by -1 swaps it with its
    // neighbour, and slot 15 is then found at position 14.
    EXPECT_EQ(Panel().GetSlotAt(2, 14), 15);
    EXPECT_EQ(m_window->GetSubTypeOrder(2), Panel().GetSubTypeOrder(2));
    // Type 6 does not exist. Lookups answer with -1 and a placeholder name instead of failing.
    EXPECT_EQ(Panel().GetSlotAt(6, 0), -1);
    EXPECT_EQ(Panel().GetSubTypeName(6, 0), "___UNKNOWN___");
}

TEST_F(MaskControlsTest, TheContextMenuIsOnlyForCompositeTextureAndColorizeMasks)
{
    int menus = 0;
    QList<bool> enabled;
    int choice = -1;
    // Stands in for running the menu, which would block the test. It records which actions are
    // enabled and returns the one to trigger, or null for a menu closed without a choice.
    Panel().m_fnRunMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
        ++menus;
        // Only the latest menu's states are kept, so each check below belongs to the call just
        // before it.
        enabled.clear();
        for (QAction* action : menu->actions())
            enabled.append(action->isEnabled());
        return choice >= 0 ? menu->actions()[choice] : nullptr;
    };
    for (int type : {0, 3, 4}) {
        Panel().OnTypeSelected(type, true);
        Panel().OnSubTypeContextMenu(0, QPoint(100, 100));
    }
    EXPECT_EQ(menus, 0);

    Panel().OnTypeSelected(1, true);
    Panel().OnSubTypeContextMenu(0, QPoint(100, 100));
    // The first two actions move towards the start and the next two towards the end, so the first
    // entry has only the latter pair. The last entry shows the reverse, and the fifth action is
    // enabled in both.
    EXPECT_EQ(enabled, QList<bool>({false, false, true, true, true}));
    Panel().OnSubTypeContextMenu(Panel().GetSubTypeBox()->count() - 1, QPoint(100, 100));
    EXPECT_EQ(enabled, QList<bool>({true, true, false, false, true}));

    // "Position Ende" on the first entry, and the box shows the new order.
    choice = 3;
    Panel().OnSubTypeContextMenu(0, QPoint(100, 100));
    EXPECT_EQ(Panel().GetSubTypeOrder(1), QList<int>({1, 2, 3, 4, 5, 6, 7, 0}));
    // The item data holds the slot, not the position, so slot 0 is now found in the eighth item.
    EXPECT_EQ(Panel().GetSubTypeBox()->itemData(7).toInt(), 0);
}

TEST_F(MaskControlsTest, RemovingASubordinateMaskKeepsItsSettingsAPrimaryOneResetsThem)
{
    // Both rounds use the same mask and parameter record, so everything a round depends on is
    // written again at its start.
    for (bool primary : {false, true}) {
        Panel().OnTypeSelected(1, true);
        Select(1, 102);
        TSePa_MaskBuffer& mask = Masks().GetSelectedMask();
        mask.m_pState->m_bPrimary = primary;
        mask.m_pState->m_bActive = true;
        mask.m_pState->m_bHasContent = true;
        mask.Fill(40000);
        SSePa_MaskParam& param = Masks().GetParam(CSePa_MaskDescription(1, 102));
        param.m_strImagePath = "/pictures/sky.png";
        param.m_fZoom = 0.9f;
        QString text;
        // The answer has to be armed before OnRemove, which blocks in the modal box until it is
        // answered. The callback collects the label texts while the box still exists.
        testsupport::AnswerNextModalBox("Ja", [&text](QWidget* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                text += label->text();
        });
        Panel().OnRemove();
        EXPECT_TRUE(text.contains(primary ? "inklusive aller Einstellungen" : "untergeordnete Maske")) << primary;
        EXPECT_FALSE(mask.m_pState->m_bActive);
        // Pixels, active flag and history go in both cases, so a removal cannot be undone.
        EXPECT_EQ(mask.Data()[0], 0);
        EXPECT_EQ(Masks().GetUndoCount(), 0);
        // Only a primary mask loses its path and zoom. A subordinate one finds both unchanged when
        // it is used again.
        EXPECT_EQ(param.m_strImagePath.isEmpty(), primary);
        EXPECT_EQ(param.m_fZoom == 0.9f, !primary);
        // The primary flag itself survives the removal.
        EXPECT_TRUE(mask.m_pState->m_bPrimary == primary);
    }
}

TEST_F(MaskControlsTest, DefaultsKeepPathSwitchesAndTextureAndNoKeepsEverything)
{
    Select(2, 203);
    SSePa_MaskParam& param = Masks().GetParam(CSePa_MaskDescription(2, 203));
    param.m_strImagePath = "/pictures/wall.png";
    param.m_bTiling = true;
    param.m_bAutoAspect = true;
    param.m_iTextureIdx = 805;
    param.m_fScale = 0.8f;
    param.m_fGammaR = 0.1f;
    // With "Nein" the scale stays at 0.8, although the defaults would set it to 0.
    testsupport::AnswerNextModalBox("Nein");
    Panel().Common_OnDefaults();
    EXPECT_FLOAT_EQ(param.m_fScale, 0.8f);
    testsupport::AnswerNextModalBox("Ja");
    Panel().Common_OnDefaults();
    // A newly built record supplies the expected values, so this check follows any change of the
    // defaults.
    const SSePa_MaskParam fresh;
    EXPECT_FLOAT_EQ(param.m_fScale, fresh.m_fScale);
    EXPECT_FLOAT_EQ(param.m_fGammaR, fresh.m_fGammaR);
    EXPECT_EQ(param.m_strImagePath, "/pictures/wall.png");
    EXPECT_TRUE(param.m_bTiling);
    EXPECT_TRUE(param.m_bAutoAspect);
    EXPECT_EQ(param.m_iTextureIdx, 805);
}

TEST_F(MaskControlsTest, PasteOutsideTheModesAndAnEmptyUndoAskOnlyForARepaint)
{
    Select(0, 4);
    std::vector<quint32> updates;
    QObject::connect(&Panel(), &CSePa_MaskControls::SigUpdate, [&updates](quint32 bits) { updates.push_back(bits); });
    Panel().OnUndo();
    Panel().OnPaste(7);
    // Both calls emit once with no bits set, so a listener hears of them even though there is
    // nothing to recalculate.
    EXPECT_EQ(updates, std::vector<quint32>({0, 0}));
    // The undo stack was empty before, so this one step comes from the paste, which leaves it even
    // for mode 7.
    EXPECT_EQ(Masks().GetUndoCount(), 1);
}

TEST_F(MaskControlsTest, TheOverrideSwitchesBetweenOffZeroAndOne)
{
    CSePa_MaskDisplayControls& display = *m_window->GetMaskDisplayControls();
    display.OnOpacityOverwriteMin();
    EXPECT_TRUE(display.IsOverwriting());
    EXPECT_EQ(display.GetDisplayOpacity(), 0.0f);
    // The same button a second time switches the override off again.
    display.OnOpacityOverwriteMin();
    EXPECT_FALSE(display.IsOverwriting());
    display.OnOpacityOverwriteMin();
    // Pressing the other button while the override is on moves it from 0 to 1; it does not switch
    // it off.
    display.OnOpacityOverwriteMax();
    EXPECT_TRUE(display.IsOverwriting());
    EXPECT_EQ(display.GetOverwriteValue(), 1.0f);
    // The slider's enabled state follows at the next window update, not at the button press
    // itself.
    m_window->OnUpdate(0);
    EXPECT_FALSE(display.GetOpacitySlider()->Slider()->isEnabled());
    display.SetColorIndex(8);
    EXPECT_EQ(display.GetMaskColor(), QColor(255, 255, 255));
}

TEST_F(MaskControlsTest, TheScrollAreaComesBackToItsPlaceUnlessTheRangeChanged)
{
    CSePa_ScrollArea& area = Panel();
    area.resize(320, 200);
    m_window->show();
    QApplication::processEvents();
    QScrollBar* bar = area.verticalScrollBar();
    // The scroll bar clamps to its range, so with a maximum of 40 or less the positions below
    // would prove nothing.
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);
    testing::internal::CaptureStdout();
    // The area is enabled already, so this call must neither restore a position nor write to the
    // log.
    area.setEnabled(true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Disabling saves the position and enabling restores it: 40 is saved, the bar is moved to 0,
    // and 40 comes back.
    area.setEnabled(false);
    EXPECT_EQ(area.GetSavedPosition(), 40);
    bar->setValue(0);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 40);
    area.setEnabled(false);
    // A new range makes the saved position meaningless and drops it, so the next enabling leaves
    // the bar at 0.
    area.VerticalRangeChanged(0, 10);
    bar->setValue(0);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 0);
}
