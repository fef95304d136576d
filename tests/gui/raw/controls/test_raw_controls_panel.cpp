// The RAW window's right column with real widgets offscreen: the generated
// controls, the group boxes and their activation, the group selection, the
// value flow from a control into the record, the group defaults and preset
// boxes, and the category selector. A small host holds the records in place
// of the window.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/mainwindow/icon_theme.h"
#include "gui/options/dialog_options.h"
#include "gui/raw/raw_group_data.h"
#include "gui/raw/raw_module_controls.h"
#include "gui/raw/raw_module_controls_panel.h"
#include "gui/raw/raw_module_page.h"
#include "gui/raw/raw_module_selector.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/push_buttons.h"
#include "model/raw_module_descriptors.h"
#include "tests/support/modal_box_answerer.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// A grid control reduced to what the panel asks of it.
class CRawPanelTestGrid : public CRawModuleCustomControl
{
public:
    using CRawModuleCustomControl::CRawModuleCustomControl;
    // Reads a plain member, so a test can switch the grid off and on behind the panel without any
    // signal being sent.
    bool IsGridOn() const override { return m_bOn; }
    void ResetValues() override { ++m_iResets; }
    bool m_bOn = true;
    int m_iResets = 0;
};

// Stands in for the window: the records, the tables, the document size, the
// preview's mode and the apply button's state.
class CRawPanelTestHost : public CRawModuleControlsHost
{
public:
    // Builds the default record from the descriptor tables, then copies it, so a fresh host starts
    // with current equal to default and nothing counts as changed. The video record is not filled
    // here; a test that needs it must assign it.
    CRawPanelTestHost()
    {
        for (int i = 0; i < m_Values.Sliders().Count(); ++i)
            setDefault(m_Values.Sliders().At(i));
        for (int i = 0; i < m_Values.SpinBoxes().Count(); ++i)
            setDefault(m_Values.SpinBoxes().At(i));
        // Check boxes are stored as ints, so they go through GetBool and become 1 or 0 instead of
        // a relative float. A descriptor whose value has no such slot is skipped.
        for (int i = 0; i < m_Values.CheckBoxes().Count(); ++i) {
            if (int* value = m_Default.GetBool(m_Values.CheckBoxes().At(i).eValue))
                *value = m_Values.CheckBoxes().At(i).bDefault ? 1 : 0;
        }
        m_Current = m_Default;
    }

    SRawModuleData& GetCurrentData() override { return m_Current; }
    const SRawModuleData& GetDefaultData() const override { return m_Default; }
    const CRawModuleValueContainer& GetValueContainer() const override { return m_Values; }
    const CRawModuleGroupData& GetGroupData() const override { return m_Groups; }
    // A default QSize is -1 x -1 and therefore invalid, which is how a test plays "no document".
    // The size is written even when the result is false.
    bool GetDocumentImageSize(QSize& size) const override
    {
        size = m_DocumentSize;
        return m_DocumentSize.isValid();
    }
    int GetImageMode() const override { return m_iImageMode; }
    bool IsGridDrawn() const override { return m_bGridDrawn; }
    // Only id 68 yields a control, and only when the test asked for it; every other custom id gets
    // null, so the panel has to cope with missing controls. The host keeps a plain pointer to the
    // last grid made and never deletes it.
    CRawModuleCustomControl* CreateCustomControl(CRawModuleControls* page, int iControlId, int iGroup) override
    {
        if (iControlId != 68 || !m_bMakeGrid)
            return nullptr;
        SRawModuleCustomControlDesc desc;
        desc.iId = iControlId;
        AddAvailableItem(iControlId);
        m_pGrid = new CRawPanelTestGrid(page, iGroup, desc);
        return m_pGrid;
    }
    bool IsVideoLoaded() const override { return m_bVideo; }
    // Never null, even with no video loaded; whether the record counts is decided by IsVideoLoaded
    // alone.
    const SRawModuleData* GetVideoProfileData() const override { return &m_Video; }
    void UpdateProfileButtons() override { ++m_iProfileButtonUpdates; }
    void SetApplyButtonEnabled(bool bEnabled) override { m_bApplyEnabled = bEnabled; }

    CRawModuleGroupData& Groups() { return m_Groups; }

    SRawModuleData m_Current;
    SRawModuleData m_Default;
    SRawModuleData m_Video;
    QSize m_DocumentSize{4000, 3000};
    int m_iImageMode = 0;
    bool m_bVideo = false;
    bool m_bApplyEnabled = false;
    int m_iProfileButtonUpdates = 0;
    bool m_bGridDrawn = false;
    bool m_bMakeGrid = false;
    CRawPanelTestGrid* m_pGrid = nullptr;

private:
    // Serves sliders and spin boxes alike, since both descriptors offer eValue and
    // RelativeDefault(). Values without a float slot are left alone.
    template <class Desc>
    void setDefault(const Desc& desc)
    {
        if (float* value = m_Default.GetFloat(desc.eValue))
            *value = desc.RelativeDefault();
    }

    CRawModuleValueContainer m_Values;
    // Tests may add items through Groups(), but they must do so before a panel is built on this
    // host, because the controls are generated from this table.
    CRawModuleGroupData m_Groups;
};

// The window's update step as far as the panel is concerned.
struct SRawPanelTestRig {
    // With bShow false nothing is ever shown, so such tests must look at m_bActive or sizes and
    // not at isVisible().
    explicit SRawPanelTestRig(bool bShow = true, bool bGrid = false)
    {
        // Set before the panel exists, so that the flag already holds when the panel asks the host
        // for its custom controls.
        host.m_bMakeGrid = bGrid;
        window = std::make_unique<QWidget>();
        window->resize(700, 1000);
        auto* layout = new QVBoxLayout(window.get());
        panel = new CRawModuleControls(window.get(), &host);
        selector = new CRawModuleSelector(window.get(), panel);
        layout->addWidget(selector);
        layout->addWidget(panel);
        QObject::connect(selector, &CRawModuleSelector::SigGroupSelected, panel, &CRawModuleControls::OnGroupSelected);
        // Plays the window's answer to an update: first the apply button, then the controls read
        // the record again. Bit 4 decides the argument, so flags 7 pass true while 0 and 2 pass
        // false. The lambda holds the rig's address, so a rig must stay where it was built.
        QObject::connect(panel, &CRawModuleControls::SigUpdate, panel, [this](quint32 flags) {
            panel->UpdateApplyButton();
            panel->UpdateFromData((flags & 4) != 0);
        });
        if (bShow) {
            window->show();
            selector->SelectAll();
        }
    }

    CRawModuleSlider* Slider(int iControlId, int iNth = 0) const
    {
        // The counter only drops on a matching id, because && stops at the first false operand.
        // With iNth 1 the first match lowers it to 0 and the second match is returned.
        for (CRawModuleSlider* slider : panel->Sliders()) {
            if (slider->GetControlId() == iControlId && iNth-- == 0)
                return slider;
        }
        return nullptr;
    }

    // A reference straight into the current record. Writing through it bypasses the panel: no
    // SigUpdate is sent, and the controls keep their old values until something refreshes them.
    float& Ev() { return *host.GetCurrentData().GetFloat(SRawModuleData::eEXPOSE_EV); }

    // Declared before the window so that it is destroyed after it: the panel holds a pointer to
    // the host, and the widgets must go first. Panel and selector are children of the window,
    // which deletes them.
    CRawPanelTestHost host;
    std::unique_ptr<QWidget> window;
    CRawModuleSelector* selector = nullptr;
    CRawModuleControls* panel = nullptr;
};

// EV runs -10..10: the relative value of an EV setting.
float rawPanelEvRel(int ev) { return (ev + 10) / 20.0f; }

// Finds the box by the group number kept in m_iId, not by its position in the list; null means
// that the group has no preset box.
GUI::CComboBox* rawPanelPresetBox(const CRawModuleControls& panel, int iGroup)
{
    for (GUI::CComboBox* box : panel.PresetBoxes()) {
        if (box->m_iId == iGroup)
            return box;
    }
    return nullptr;
}

GUI::CPushButton* rawPanelDefaultsButton(const CRawModuleControls& panel, int iGroup)
{
    for (GUI::CPushButton* button : panel.DefaultsButtons()) {
        if (button->GetTag() == iGroup)
            return button;
    }
    return nullptr;
}

class RawControlsPanelTest : public ::testing::Test
{
protected:
    // The screen width given here decides the column width, so every test starts from 1920 even if
    // the one before it used another. The query flag is global and is put back in TearDown.
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        SetAlwaysShowSecurityQueries(true);
    }
    void TearDown() override
    {
        // Drops an answer that a failed test may have left waiting, which could otherwise hit a
        // box of the next test.
        testsupport::CancelModalBoxAnswers();
        SetAlwaysShowSecurityQueries(false);
    }
};

// Global because a Qt message handler is a plain function without a context pointer, so it has
// nowhere else to collect its lines.
QStringList g_RawPanelMessages;

void rawPanelMessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_RawPanelMessages.append(message);
}

}  // namespace

TEST_F(RawControlsPanelTest, WidthFollowsTheScreenAndOnlyGroupsZeroToNineHaveButtons)
{
    // Each row is a screen width and the column width expected for it.
    const int cases[3][2] = {{1920, 420}, {2560, 470}, {3840, 520}};
    for (const auto& row : cases) {
        // Must come before the rig, whose widgets take their width from it while they are built.
        // The loop leaves 3840 behind, which does not matter to the group checks below.
        MP_Init("", 2, row[0], 1080);
        SRawPanelTestRig rig(false);
        EXPECT_EQ(rig.panel->width(), row[1]) << row[0];
        EXPECT_EQ(rig.selector->width(), row[1]) << row[0];
    }

    SRawPanelTestRig rig(false);
    // There are eleven groups, 0 to 10, but group 10 has neither a defaults button nor a preset
    // box. Group 11 is past the end and must give null.
    ASSERT_EQ(rig.panel->DefaultsButtons().size(), 10);
    ASSERT_EQ(rig.panel->PresetBoxes().size(), 10);
    for (int g = 0; g < 10; ++g) {
        EXPECT_NE(rawPanelDefaultsButton(*rig.panel, g), nullptr) << g;
        EXPECT_NE(rawPanelPresetBox(*rig.panel, g), nullptr) << g;
    }
    EXPECT_EQ(rawPanelDefaultsButton(*rig.panel, 10), nullptr);
    EXPECT_EQ(rawPanelPresetBox(*rig.panel, 10), nullptr);
    EXPECT_EQ(rig.panel->GetGroup(11), nullptr);
}

TEST_F(RawControlsPanelTest, PresetBoxOffersTheTwoStatesInItalicsAndChoosingThemChangesNothing)
{
    SRawPanelTestRig rig;
    GUI::CComboBox* box = rawPanelPresetBox(*rig.panel, 3);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Defaults"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("User"));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(box->itemData(i, Qt::FontRole).value<QFont>().italic()) << i;
    EXPECT_EQ(box->toolTip(),
              QStringLiteral("<H4><p>tooltip Raw Adjust Window No Presets Available</p></H4><p></p>"));
    EXPECT_EQ(box->currentIndex(), 0);

    const SRawModuleData before = rig.host.m_Current;
    QSignalSpy updates(rig.panel, &CRawModuleControls::SigUpdate);
    // Index 0 is already current, so going to 1 first makes both calls real index changes; setting
    // 0 alone would signal nothing and prove nothing.
    box->setCurrentIndex(1);
    box->setCurrentIndex(0);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_TRUE(rig.host.m_Current.IsEqual(before));
    // IsEqual lets tiny differences pass, so the floats are also compared byte by byte.
    EXPECT_EQ(std::memcmp(rig.host.m_Current.fValues, before.fValues, sizeof(before.fValues)), 0);
}

TEST_F(RawControlsPanelTest, SeparatorsNumbersAndTheInactiveRule)
{
    SRawModuleSeperatorDesc withLine;
    withLine.iHeight = 5;
    withLine.bLine = true;
    SRawModuleSeperatorDesc without = withLine;
    without.bLine = false;
    // Both have iHeight 5; only the one with a line becomes taller, 12 instead of 5. They have no
    // parent and live on the stack, so the scope destroys them.
    CRawModuleLayoutControlSeperator lined(nullptr, nullptr, 0, withLine);
    CRawModuleLayoutControlSeperator plain(nullptr, nullptr, 0, without);
    EXPECT_EQ(lined.height(), 12);
    EXPECT_EQ(plain.height(), 5);
    EXPECT_TRUE(lined.IsSeperator());
    EXPECT_EQ(lined.GetName(), QStringLiteral("Seperator"));
    EXPECT_FALSE(lined.m_bActive);

    // One counter for every kind of control.
    CRawModuleValueContainer values;
    const SRawModuleSliderDesc& desc = values.Sliders().At(0);
    CRawModuleSlider first(nullptr, 0, desc);
    CRawModuleSlider second(nullptr, 0, desc);
    CRawModuleSlider third(nullptr, 0, desc);
    CRawModuleLayoutControlSeperator next(nullptr, nullptr, 0, without);
    // The counter runs on across tests in one process, so only the distances from the first number
    // can be checked, never the number itself. Nothing may create a control between these four.
    const int n = first.m_iNumber;
    EXPECT_EQ(second.m_iNumber, n + 1);
    EXPECT_EQ(third.m_iNumber, n + 2);
    EXPECT_EQ(next.m_iNumber, n + 3);

    ::testing::internal::CaptureStdout();
    // Still inactive here, so asking to show it must leave it hidden and write the log line. Only
    // this call is captured, which keeps other output out of the search.
    first.setVisible(true);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CRawModuleControl::setVisible() -> Hide control " + std::to_string(n) +
                       " since it's not active."),
              std::string::npos)
        << log;
    // isHidden() tells the widget's own state; isVisible() would also depend on its parents.
    EXPECT_TRUE(first.isHidden());
    first.m_bActive = true;
    first.setVisible(true);
    EXPECT_FALSE(first.isHidden());

    SRawPanelTestRig rig(false);
    ASSERT_FALSE(rig.panel->Seperators().isEmpty());
    // Separators share one id, as headlines do, so a search by id returns the first of them. The
    // running number is what tells single ones apart.
    EXPECT_EQ(rig.panel->FindControl(kRawModuleSeparatorId), rig.panel->Seperators()[0]);
    EXPECT_EQ(rig.panel->FindControl(kRawModuleHeadlineId), rig.panel->Headlines()[0]);
    EXPECT_EQ(rig.panel->FindControl(106), nullptr);
    EXPECT_EQ(rig.panel->FindControlByNumber(rig.Slider(24)->m_iNumber), rig.Slider(24));
}

TEST_F(RawControlsPanelTest, ActivityFollowsTheImageSizeAndLayoutControlsFollowTheirControls)
{
    SRawPanelTestRig rig(false);
    // 499 pixels of height are one too few even at a width of 600, while 500 x 500 is enough. The
    // invalid size comes last, so the control has to go from active back to inactive, and the
    // checks below run without a document.
    const struct {
        QSize size;
        bool bBanding;
    } cases[] = {{QSize(600, 499), false}, {QSize(500, 500), true}, {QSize(), false}};
    for (const auto& row : cases) {
        rig.host.m_DocumentSize = row.size;
        // Activity is worked out anew in Reset, so the size must be set before it.
        rig.panel->Reset();
        CRawModuleControlBase* banding = rig.panel->FindControl(9);
        ASSERT_NE(banding, nullptr);
        EXPECT_EQ(banding->m_bActive, row.bBanding) << row.size.width() << "x" << row.size.height();
        // The lists of active items and values are global and have to follow in both directions; a
        // leftover entry from the 500 x 500 pass would show up in the last one.
        EXPECT_EQ(ActiveItems().contains(9), row.bBanding);
        EXPECT_EQ(ActiveFloatValues().contains(SRawModuleData::eDENOISE_BANDING), row.bBanding);
    }

    // Without a document: a layout control is active exactly when one of
    // its controls is; some of them have none left.
    int inactiveSeparators = 0;
    for (CRawModuleLayoutControlSeperator* seperator : rig.panel->Seperators()) {
        // Starts false, so a separator with an empty control list is expected to be inactive. Each
        // number listed must belong to a control of this panel, as the result is used without a
        // null check.
        bool expected = false;
        for (int number : seperator->GetControls())
            expected = expected || rig.panel->FindControlByNumber(number)->m_bActive;
        EXPECT_EQ(seperator->m_bActive, expected) << seperator->m_iNumber;
        inactiveSeparators += seperator->m_bActive ? 0 : 1;
    }
    // Makes sure the loop met at least one inactive separator; otherwise it could pass without
    // testing that case.
    EXPECT_GT(inactiveSeparators, 0);
    for (CRawModuleLayoutControlHeadline* headline : rig.panel->Headlines()) {
        bool expected = false;
        for (int number : headline->GetControls())
            expected = expected || rig.panel->FindControlByNumber(number)->m_bActive;
        EXPECT_EQ(headline->m_bActive, expected) << headline->m_iNumber;
    }
}

TEST_F(RawControlsPanelTest, SelectingOneGroupAndBackToAll)
{
    SRawPanelTestRig rig;
    // A group without active controls is hidden (its box stays open, since
    // it is not collapsible then).
    EXPECT_LT(ActiveGroups().size(), 11);
    // Shown with all groups and untouched values, each visible box starts collapsed, because only
    // changed groups open by themselves.
    for (int g = 0; g < 11; ++g) {
        const bool active = ActiveGroups().contains(g);
        EXPECT_EQ(rig.panel->GetGroup(g)->isVisible(), active) << g;
        if (active)
            EXPECT_FALSE(rig.panel->GetGroup(g)->isExpanded()) << g;
    }

    rig.panel->OnGroupSelected(3);
    for (int g = 0; g < 11; ++g)
        EXPECT_EQ(rig.panel->GetGroup(g)->isVisible(), g == 3) << g;
    CRawModuleGroup* exposure = rig.panel->GetGroup(3);
    EXPECT_TRUE(exposure->isExpanded());
    exposure->setExpanded(false);  // not collapsible while alone
    EXPECT_TRUE(exposure->isExpanded());
    // isVisible() needs every parent to be visible too, so this also proves that the box is really
    // open.
    EXPECT_TRUE(rig.Slider(24)->isVisible());

    // Change EV (group 3) and the temperature (group 0) behind the panel.
    rig.Ev() = rawPanelEvRel(2);
    *rig.host.m_Current.GetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE) = 0.9f;
    // The two writes above announced nothing, so the boxes only catch up here. EV 2 is stored as
    // (2 + 10) / 20 = 0.6 against a default of 0.5, which makes group 3 changed and therefore
    // open.
    rig.selector->SelectAll();
    for (int g = 0; g < 11; ++g) {
        const bool active = ActiveGroups().contains(g);
        EXPECT_EQ(rig.panel->GetGroup(g)->isVisible(), active) << g;
        if (active)
            EXPECT_EQ(rig.panel->GetGroup(g)->isExpanded(), g == 0 || g == 3) << g;
        // Checked for hidden groups as well: the changed mark comes from the values and not from
        // what is visible.
        EXPECT_EQ(rig.panel->IsGroupChanged(g), g == 0 || g == 3) << g;
    }
    // Among all groups the same box can be collapsed again, unlike when it stood alone.
    rig.panel->GetGroup(3)->setExpanded(false);
    EXPECT_FALSE(rig.panel->GetGroup(3)->isExpanded());

    // The selector: the checked button again announces its group again.
    QSignalSpy selected(rig.selector, &CRawModuleSelector::SigGroupSelected);
    CRawModuleGroupButton* exposureButton = nullptr;
    CRawModuleGroupButton* allButton = nullptr;
    for (CRawModuleGroupButton* button : rig.selector->Buttons()) {
        if (button->GetGroup() == 3)
            exposureButton = button;
        if (button->GetGroup() == -1)
            allButton = button;
    }
    ASSERT_NE(exposureButton, nullptr);
    ASSERT_NE(allButton, nullptr);
    QTest::mouseClick(exposureButton, Qt::LeftButton);
    // The button is already checked now, but the click must still emit; a signal tied to a change
    // of the checked state would give only two entries in total.
    QTest::mouseClick(exposureButton, Qt::LeftButton);
    QTest::mouseClick(allButton, Qt::LeftButton);
    ASSERT_EQ(selected.count(), 3);
    EXPECT_EQ(selected[0][0].toInt(), 3);
    EXPECT_EQ(selected[1][0].toInt(), 3);
    EXPECT_EQ(selected[2][0].toInt(), -1);
    EXPECT_TRUE(allButton->isChecked());

    // Highlights follow the changed marks; the all-groups button never.
    rig.selector->UpdateHighlights();
    // Eleven groups and the button for all of them, whose group is -1. Positions are therefore not
    // group numbers: index 6 holds group 5.
    ASSERT_EQ(rig.selector->Buttons().size(), 12);
    EXPECT_EQ(rig.selector->Buttons()[6]->GetGroup(), 5);
    for (CRawModuleGroupButton* button : rig.selector->Buttons()) {
        // The frame is recognised by this text in the style sheet, so rewording the border rule
        // breaks the check even if the look stays the same.
        const bool framed = button->styleSheet().contains(QStringLiteral("border: 2px"));
        EXPECT_EQ(framed, button->GetGroup() == 0 || button->GetGroup() == 3) << button->GetGroup();
        // Groups without active controls have hidden buttons.
        EXPECT_EQ(button->isVisible(), button->GetGroup() == -1 || ActiveGroups().contains(button->GetGroup()))
            << button->GetGroup();
    }
}

TEST_F(RawControlsPanelTest, ASliderWritesOnlyRealChangesAndTheFirstChangedControlOfAnIdWins)
{
    SRawPanelTestRig rig;
    QSignalSpy updates(rig.panel, &CRawModuleControls::SigUpdate);
    CRawModuleSlider* ev = rig.Slider(24);
    ASSERT_NE(ev, nullptr);
    const float before = rig.Ev();

    // Dragged away and back before the release: nothing is written.
    GUI::COpacitySlider* handle = ev->Slider();
    // Between down and up the handle moves as in a drag. At the release it stands at 0 again,
    // which matches the record, so there is no difference to write.
    handle->setSliderDown(true);
    handle->setValue(5);
    handle->setValue(0);
    handle->setSliderDown(false);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(rig.Ev(), before);

    // A change below the tolerance is not stored; IsGroupEqual still sees it.
    EXPECT_FALSE(rig.panel->StoreValue(SRawModuleData::eEXPOSE_EV, before + 5e-7f));
    EXPECT_EQ(rig.Ev(), before);
    // The copy differs from the record by about 1e-7. At 0.5 neighbouring floats are about 6e-8
    // apart, so the sum really is another number and not rounded away.
    SRawModuleData nearly = rig.host.m_Current;
    *nearly.GetFloat(SRawModuleData::eEXPOSE_EV) = before + 1e-7f;
    EXPECT_TRUE(nearly.IsEqual(rig.host.m_Current));
    // The group comparison has no tolerance, unlike the whole record's IsEqual one line up. Group
    // 2 does not contain EV and stays equal, and group 11 does not exist, so it has nothing that
    // could differ.
    EXPECT_FALSE(rig.panel->IsGroupEqual(3, nearly));
    EXPECT_TRUE(rig.panel->IsGroupEqual(2, nearly));
    EXPECT_TRUE(rig.panel->IsGroupEqual(11, nearly));
    EXPECT_TRUE(rig.panel->StoreValue(SRawModuleData::eEXPOSE_EV, 1.5f));
    // StoreValue limits the value to the relative range, so 1.5 arrives as 1.0; it returns true
    // because that still differs from the old value.
    EXPECT_EQ(rig.Ev(), 1.0f);
    // Put back directly, without a signal, so that the spy still stands at zero for the next step.
    rig.Ev() = before;

    // A real change writes once and asks for everything.
    ev->SetValue(3, false);
    ASSERT_EQ(updates.count(), 1);
    // 7 includes bit 4, so the rig's handler calls UpdateFromData with true.
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    // EV 3 is (3 + 10) / 20 = 0.65 in the record.
    EXPECT_FLOAT_EQ(rig.Ev(), rawPanelEvRel(3));
}

TEST_F(RawControlsPanelTest, TwoControlsOfOneIdWriteOnce)
{
    // EV shown a second time, in "Allgemein".
    CRawPanelTestHost host;
    CRawModuleGroupData::SItem item;
    item.iId = 24;
    // Has to happen before the panel is built, or no second slider would be generated for id 24.
    host.Groups().AddItem(10, item);
    QWidget window;
    auto* panel = new CRawModuleControls(&window, &host);
    window.show();
    // There is no rig here, so nothing refreshes the controls after a SigUpdate; the test calls
    // this itself whenever both sliders should agree with the record.
    panel->UpdateFromData(true);
    CRawModuleSlider* sliders[2] = {};
    int found = 0;
    for (CRawModuleSlider* slider : panel->Sliders()) {
        // The limit protects the array of two; a third slider of this id would go unnoticed.
        if (slider->GetControlId() == 24 && found < 2)
            sliders[found++] = slider;
    }
    ASSERT_EQ(found, 2);
    EXPECT_EQ(sliders[1]->m_iGroup, 10);
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    float& ev = *host.m_Current.GetFloat(SRawModuleData::eEXPOSE_EV);

    // The second changes; the first still shows the old value and must not
    // write it back.
    sliders[1]->SetValue(4, false);
    EXPECT_EQ(updates.count(), 1);
    // (4 + 10) / 20 = 0.7. Had the first slider's old 0 been written as well, the record would be
    // back at 0.5.
    EXPECT_FLOAT_EQ(ev, rawPanelEvRel(4));
    panel->UpdateFromData(true);
    EXPECT_EQ(sliders[0]->GetValue(), 4);

    // The first changes; the second is skipped in that pass.
    sliders[0]->SetValue(-2, false);
    EXPECT_EQ(updates.count(), 2);
    // (-2 + 10) / 20 = 0.4.
    EXPECT_FLOAT_EQ(ev, rawPanelEvRel(-2));
    // Still the old 4, since no UpdateFromData followed. This shows that the stale control was
    // passed over and not brought up to date first.
    EXPECT_EQ(sliders[1]->GetValue(), 4);
}

TEST_F(RawControlsPanelTest, GroupDefaultsAgainstTheDefaultValues)
{
    SRawPanelTestRig rig;
    CRawModuleSlider* ev = rig.Slider(24);
    GUI::CComboBox* box = rawPanelPresetBox(*rig.panel, 3);
    GUI::CPushButton* defaults = rawPanelDefaultsButton(*rig.panel, 3);
    ASSERT_TRUE(ev && box && defaults);
    // Everything is at its default, so there is nothing to reset and nothing to apply.
    EXPECT_FALSE(defaults->isEnabled());
    EXPECT_FALSE(rig.host.m_bApplyEnabled);

    ev->SetValue(3, false);
    // All of this has happened by the time SetValue returns: the slider emits SigUpdate, and the
    // rig's handler refreshes the apply button and then the boxes and buttons in the same call.
    EXPECT_EQ(box->currentText(), QStringLiteral("User"));
    EXPECT_EQ(rig.panel->GetPresetState(3), CRawModuleGroupData::eGP_USER);
    EXPECT_TRUE(defaults->isEnabled());
    EXPECT_TRUE(rig.host.m_bApplyEnabled);
    EXPECT_GT(rig.host.m_iProfileButtonUpdates, 0);
    EXPECT_FALSE(rawPanelDefaultsButton(*rig.panel, 2)->isEnabled());

    // "Nein": nothing changes, nothing is asked for.
    QSignalSpy updates(rig.panel, &CRawModuleControls::SigUpdate);
    QString title;
    // The answer must be arranged before the click, because the click does not return until the
    // modal box is closed.
    testsupport::AnswerNextModalBox(QStringLiteral("Nein"), [&title](QWidget* w) { title = w->windowTitle(); });
    QTest::mouseClick(defaults, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Bereich zurücksetzen"));
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FLOAT_EQ(rig.Ev(), rawPanelEvRel(3));

    // "Ja": back to the defaults.
    testsupport::AnswerNextModalBox(QStringLiteral("Ja"));
    QTest::mouseClick(defaults, Qt::LeftButton);
    // The spy has been running since before "Nein", so a count of one also confirms that the
    // refusal sent nothing.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    EXPECT_FLOAT_EQ(rig.Ev(), rawPanelEvRel(0));
    EXPECT_EQ(box->currentText(), QStringLiteral("Defaults"));
    EXPECT_FALSE(defaults->isEnabled());
    EXPECT_FALSE(rig.host.m_bApplyEnabled);

    // No group 11 or -1: a log line and nothing else, no question.
    bool asked = false;
    // Here the helper is a trap: if a question did open, it would be closed and asked would become
    // true.
    testsupport::EscapeNextModalBox([&asked](QWidget*) { asked = true; });
    for (int group : {11, -1}) {
        ::testing::internal::CaptureStdout();
        rig.panel->OnGroupDefaults(group);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("CRawModuleControls::OnGroupDefaults -> Group: " + std::to_string(group)),
                  std::string::npos);
    }
    // Lets the event loop run for a moment, so that a box opened with a delay would still be
    // caught.
    QTest::qWait(50);
    // The waiting helper refers to the local variable asked, so it must be cancelled before the
    // test ends.
    testsupport::CancelModalBoxAnswers();
    EXPECT_FALSE(asked);
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(RawControlsPanelTest, LoadedValuesBecomeTheDoubleClickValuesWhileTheMarkKeepsTheDefaults)
{
    SRawPanelTestRig rig;
    rig.Ev() = rawPanelEvRel(2);
    // Takes the values now in the record as those a double click restores. The default record of
    // the host is not touched, so group 3 still counts as changed below.
    rig.panel->SetControlDefaults();
    rig.panel->UpdateFromData(true);
    EXPECT_TRUE(rig.panel->IsGroupChanged(3));
    EXPECT_FALSE(rig.panel->IsGroupChanged(2));

    CRawModuleSlider* ev = rig.Slider(24);
    ev->SetValue(-5, false);
    EXPECT_FLOAT_EQ(rig.Ev(), rawPanelEvRel(-5));
    GUI::COpacitySlider* handle = ev->Slider();
    // The handle keeps EV steps, not the relative value: 2 here stands for 0.6 in the record.
    EXPECT_EQ(handle->GetDefaultValue(), 2);
    // A double click on the handle restores it.
    const int x = QStyle::sliderPositionFromValue(handle->minimum(), handle->maximum(), handle->value(),
                                                  handle->width());
    // The click has to land on the handle, so x is computed from its present value. It is kept 4
    // pixels away from both ends, where the handle would be cut off, and the height is the middle
    // of the widget.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, QPoint(std::clamp(x, 4, handle->width() - 4), handle->height() / 2));
    EXPECT_EQ(ev->GetValue(), 2) << "double click at x=" << x;
    EXPECT_FLOAT_EQ(rig.Ev(), rawPanelEvRel(2));
}

TEST_F(RawControlsPanelTest, RelaysAndEscape)
{
    SRawPanelTestRig rig;
    QSignalSpy color(rig.panel, &CRawModuleControls::SigPickColor);
    QSignalSpy rotate(rig.panel, &CRawModuleControls::SigPickRotate);

    // In mode 0 no picking is under way, so neither OnAbort nor Escape may send anything.
    rig.host.m_iImageMode = 0;
    rig.panel->OnAbort();
    QTest::keyClick(rig.panel, Qt::Key_Escape);
    EXPECT_EQ(color.count(), 0);
    EXPECT_EQ(rotate.count(), 0);

    rig.panel->OnPickColor(true);
    ASSERT_EQ(color.count(), 1);
    // Mode 2 makes an abort end the colour picking and mode 3 the rotation picking. Each abort
    // sends false on its own signal only, which is why color stays at two afterwards.
    rig.host.m_iImageMode = 2;
    rig.panel->OnAbort();
    ASSERT_EQ(color.count(), 2);
    EXPECT_FALSE(color[1][0].toBool());
    rig.host.m_iImageMode = 3;
    rig.panel->OnAbort();
    ASSERT_EQ(rotate.count(), 1);
    EXPECT_FALSE(rotate[0][0].toBool());

    QSignalSpy setRotate(rig.panel, &CRawModuleControls::SigSetRotate);
    QSignalSpy updates(rig.panel, &CRawModuleControls::SigUpdate);
    // Both calls only pass their argument on. The 2 lacks bit 4, so the rig answers it with
    // UpdateFromData(false).
    rig.panel->OnSetRotate(-30);
    rig.panel->OnUpdate(2);
    ASSERT_EQ(setRotate.count(), 1);
    EXPECT_EQ(setRotate[0][0].toInt(), -30);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 2u);

    // Without a grid control the grid is never shown.
    EXPECT_FALSE(rig.panel->IsGridShown());
}

TEST_F(RawControlsPanelTest, CollapsingTheGridGroupAsksForARedrawOnlyWhenTheGridChanges)
{
    SRawPanelTestRig rig(true, true);
    CRawPanelTestGrid* grid = rig.host.m_pGrid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(rig.panel->FindControl(68), grid);
    EXPECT_EQ(grid->m_iGroup, 8);
    EXPECT_TRUE(grid->m_bActive);
    // Building and showing the panel resets the grid exactly once; the count at the end of the
    // test builds on this.
    EXPECT_EQ(grid->m_iResets, 1);
    EXPECT_FALSE(rig.panel->IsGridShown());  // its box is collapsed

    QSignalSpy updates(rig.panel, &CRawModuleControls::SigUpdate);
    rig.panel->GetGroup(8)->setExpanded(true);
    ASSERT_EQ(updates.count(), 1);
    // Flags 0 ask for a redraw without any of the update bits. It is sent because the grid should
    // now be shown while the host still reports it as not drawn.
    EXPECT_EQ(updates[0][0].toUInt(), 0u);
    EXPECT_TRUE(rig.panel->IsGridShown());
    // The host draws nothing by itself, so the test reports the grid as drawn. Wanted and drawn
    // state now agree, and toggling another group must not ask for a redraw.
    rig.host.m_bGridDrawn = true;
    rig.panel->GetGroup(3)->setExpanded(true);
    rig.panel->GetGroup(3)->setExpanded(false);
    EXPECT_EQ(updates.count(), 1);

    grid->m_bOn = false;
    EXPECT_FALSE(rig.panel->IsGridShown());
    grid->m_bOn = true;
    // Selecting another group hides the grid's box, and that alone switches the grid off although
    // the control is still on.
    rig.panel->OnGroupSelected(3);
    EXPECT_FALSE(rig.panel->IsGridShown());
    // A group selected alone is opened, so the grid returns without a call to setExpanded.
    rig.panel->OnGroupSelected(8);
    EXPECT_TRUE(rig.panel->IsGridShown());
    rig.panel->Reset();
    // One more than at the start: selecting groups and toggling boxes did not reset the grid, only
    // Reset did.
    EXPECT_EQ(grid->m_iResets, 2);
}

TEST_F(RawControlsPanelTest, ApplyButtonComparesWithTheVideoProfileWhileAVideoIsLoaded)
{
    SRawPanelTestRig rig;
    // With no video the current record is compared with the defaults, and the two are equal here.
    rig.panel->UpdateApplyButton();
    EXPECT_FALSE(rig.host.m_bApplyEnabled);
    rig.host.m_Video = rig.host.m_Default;
    *rig.host.m_Video.GetFloat(SRawModuleData::eEXPOSE_EV) = rawPanelEvRel(1);
    rig.host.m_bVideo = true;
    rig.panel->UpdateApplyButton();
    // The record still holds 0.5 for EV while the profile holds (1 + 10) / 20 = 0.55, so there is
    // something to apply even though the record equals the defaults.
    EXPECT_TRUE(rig.host.m_bApplyEnabled);
    rig.Ev() = rawPanelEvRel(1);
    rig.panel->UpdateApplyButton();
    // The record now differs from the defaults but equals the profile, so this only holds if the
    // profile replaces the defaults in the comparison.
    EXPECT_FALSE(rig.host.m_bApplyEnabled);
}

TEST_F(RawControlsPanelTest, BuildsWithoutConnectWarnings)
{
    g_RawPanelMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(rawPanelMessageHandler);
    {
        // The inner scope destroys the rig while the handler is still installed, so messages from
        // the teardown are collected too.
        SRawPanelTestRig rig;
        rig.selector->UpdateHighlights();
    }
    // The handler is global to the process; without this line later tests would lose their Qt
    // messages in the list.
    qInstallMessageHandler(previous);
    // Only messages about connecting fail the test; all others are collected and ignored.
    for (const QString& message : g_RawPanelMessages)
        EXPECT_FALSE(message.contains(QStringLiteral("QObject::connect"))) << message.toStdString();
}

// Pictures of the column for a look by eye:
// RAW_PANEL_SHOTS=<folder> test_gui_raw_controls --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Screenshots*'
TEST_F(RawControlsPanelTest, DISABLED_Screenshots)
{
    // The folder has to exist already, because saving a picture does not create it.
    const QString folder = qEnvironmentVariable("RAW_PANEL_SHOTS", QDir::tempPath());
    InstallIconTheme();
    SRawPanelTestRig rig;
    rig.window->resize(560, 1060);
    rig.Ev() = rawPanelEvRel(2);
    *rig.host.m_Current.GetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE) = 0.7f;
    rig.selector->SelectAll();
    rig.selector->UpdateHighlights();
    // Opens the boxes of hidden groups as well, which does not make them visible.
    for (int g = 0; g < 11; ++g)
        rig.panel->GetGroup(g)->setExpanded(true);
    // Gives layout and painting time to finish before the window is grabbed.
    QTest::qWait(100);
    EXPECT_TRUE(rig.window->grab().save(folder + QStringLiteral("/raw_panel_all.png")));
    rig.panel->OnGroupSelected(3);
    rig.selector->UpdateHighlights();
    QTest::qWait(100);
    EXPECT_TRUE(rig.window->grab().save(folder + QStringLiteral("/raw_panel_belichtung.png")));
}
