// The fusion dock's deghost group and its twin in the RAW import dialog:
// taking the dialog's values over, the local method's rule, the group click
// with and without the safety question, and what each control computes.

#include "tests/gui/docks/operator/fusion_dock_fixture.h"

#include "gui/options/options_window.h"
#include "gui/widgets/combo_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>

namespace {

class FusionDeGhostTest : public FusionDockTest
{
protected:
    // The options window goes first and the host's pointer to it is cleared straight after, before
    // the base class destroys the dock, so the dock never finds a dangling pointer through its
    // host.
    void TearDown() override
    {
        m_options.reset();
        m_host.m_pOptionsWindow = nullptr;
        FusionDockTest::TearDown();
    }

    // The group shown as if the hidden dock were opened, the safety box of
    // the options window set as asked.
    HDROperatorDockWidget* BuildShown(bool safetyBox)
    {
        HDROperatorDockWidget* dock = Build();
        m_options = std::make_unique<HDROptionsWindow>(nullptr);
        // Set in both directions, so that the test does not depend on the state the options window
        // starts with.
        m_options->m_pAutoSafeBoxCheckBox->setChecked(safetyBox);
        m_host.m_pOptionsWindow = m_options.get();
        dock->show();
        // The group is hidden inside the dock by default, so showing the dock alone would not
        // bring it up.
        dock->m_pDeGhostGroupBox->show();
        return dock;
    }

    // Compares the values held by the dialog and by the dock field by field. Build() has to have
    // run, since it creates both.
    void ExpectTwinsEqual(HDROperatorDockWidget* dock)
    {
        const SRawDeGhostValues raw = m_raw->DeGhostValues();
        const SRawDeGhostValues own = dock->DeGhostValues();
        EXPECT_EQ(raw.bDeGhost, own.bDeGhost);
        EXPECT_EQ(raw.bLocal, own.bLocal);
        EXPECT_EQ(raw.iLocalMethod, own.iLocalMethod);
        EXPECT_FLOAT_EQ(raw.fBlend, own.fBlend);
        EXPECT_FLOAT_EQ(raw.fStrength, own.fStrength);
        EXPECT_EQ(raw.bPanorama, own.bPanorama);
    }

    std::unique_ptr<HDROptionsWindow> m_options;
};

}  // namespace

TEST_F(FusionDeGhostTest, TheDialogsValuesComeOverAndTheLocalMethodFollowsTheRule)
{
    HDROperatorDockWidget* dock = Build();
    struct SCase {
        bool group, local;
        bool enabled;
    };
    // The local method can be chosen only while the group and the local option are both on: the
    // second case enables it, and switching off either one disables it.
    for (const SCase& c : {SCase{true, false, false}, SCase{true, true, true}, SCase{false, true, false}}) {
        SRawDeGhostValues values;
        values.bDeGhost = c.group;
        values.bLocal = c.local;
        values.iLocalMethod = 1;
        // Blend and strength get different values, so that swapping the two on the way from the
        // dialog to the dock would be noticed.
        values.fBlend = 0.25f;
        values.fStrength = 0.75f;
        values.bPanorama = true;
        m_raw->SetDeGhostValuesFromOperatorDock(values);
        // A new spy for each case starts counting at zero. The host's list is not cleared between
        // cases, so it has to stay empty over all of them.
        QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
        dock->SetDeGhostValuesFromRAWDevelopment();
        EXPECT_EQ(dock->m_pDeGhostGroupBox->isChecked(), c.group);
        EXPECT_EQ(dock->m_pDeGhostLocalComboBox->isEnabled(), c.enabled);
        EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 1);
        EXPECT_TRUE(dock->m_pDeGhostPanoramaCheckBox->isChecked());
        ExpectTwinsEqual(dock);
        // Taking values over computes nothing.
        EXPECT_EQ(forced.count(), 0);
        EXPECT_TRUE(m_host.m_UpdateCalls.empty());
    }
}

TEST_F(FusionDeGhostTest, WithoutTheSafetyBoxAGroupClickSwitchesAtOnce)
{
    HDROperatorDockWidget* dock = BuildShown(false);
    bool asked = false;
    // The answer is armed although no question is expected: if a box did open, the callback would
    // record it. TearDown cancels the unused answer.
    testsupport::AnswerNextModalBox("Nein", [&](QWidget*) { asked = true; });
    // setChecked() does not emit the group box's clicked signal. The test therefore sets the state
    // a user's click would leave and then calls the slot itself; the other group tests do the
    // same.
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->deGhostGroupBoxClicked();
    EXPECT_EQ(m_host.m_UpdateCalls, std::vector<bool>{true});
    dock->m_pDeGhostGroupBox->setChecked(false);
    dock->deGhostGroupBoxClicked();
    EXPECT_EQ(m_host.m_ClearCalls, std::vector<bool>{true});
    EXPECT_FALSE(asked);
    ExpectTwinsEqual(dock);
}

TEST_F(FusionDeGhostTest, ADeclinedQuestionKeepsTheGroupComputesNothingAndKeepsTheTwinsEqual)
{
    HDROperatorDockWidget* dock = BuildShown(true);
    dock->m_pDeGhostGroupBox->setChecked(false);
    // Starts both sides at off, so that the comparison after the refusal shows whether the dialog
    // was changed in between.
    m_raw->SetDeGhostValuesFromOperatorDock(dock->DeGhostValues());

    QString title;
    // A modal box holds the call until it is closed, so the answer has to be armed before the slot
    // runs. The callback reads the title while the box still exists.
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) { title = box->windowTitle(); });
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->deGhostGroupBoxClicked();
    EXPECT_EQ(title, "automatische Geisterbildkorrektur aktivieren?");
    // The slot finds the group already switched by the click, so a refusal has to turn it back and
    // not merely stop.
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m_host.m_UpdateCalls.empty());
    EXPECT_FALSE(m_raw->DeGhostValues().bDeGhost);
    ExpectTwinsEqual(dock);

    // Declining the switch-off keeps it on.
    dock->m_pDeGhostGroupBox->setChecked(true);
    // The state was set without the slot, so the dialog is brought into line by hand before the
    // second question.
    m_raw->SetDeGhostValuesFromOperatorDock(dock->DeGhostValues());
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) { title = box->windowTitle(); });
    dock->m_pDeGhostGroupBox->setChecked(false);
    dock->deGhostGroupBoxClicked();
    EXPECT_EQ(title, "automatische Geisterbildkorrektur deaktivieren?");
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m_host.m_ClearCalls.empty());
    ExpectTwinsEqual(dock);

    // "Ja" switches.
    testsupport::AnswerNextModalBox("Ja");
    dock->m_pDeGhostGroupBox->setChecked(false);
    dock->deGhostGroupBoxClicked();
    // Exactly one entry: it comes from the "Ja" and shows that the refused switch-off left nothing
    // behind.
    EXPECT_EQ(m_host.m_ClearCalls, std::vector<bool>{true});
}

TEST_F(FusionDeGhostTest, IntensityOnlyRecalculatesWhileTheOtherControlsDeghostAnew)
{
    HDROperatorDockWidget* dock = Build();
    QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);
    // 150 is three quarters of this slider's range, hence the 0.75 in the dialog. The blend sends
    // the forced signal but does not ask the window to deghost again.
    MoveSlider(dock->m_pDeGhostBlendSlider, 150);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_TRUE(m_host.m_UpdateCalls.empty());
    EXPECT_FLOAT_EQ(m_raw->DeGhostValues().fBlend, 0.75f);

    // Four controls, four requests to the window, each with recalc true. The forced count stays at
    // the 1 from the blend slider, so these controls do not compute a second time through the
    // signal.
    MoveSlider(dock->m_pDeGhostSlider, 80);
    dock->m_pDeGhostPanoramaCheckBox->click();
    dock->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    dock->m_pDeGhostLocalCheckBox->click();
    EXPECT_EQ(m_host.m_UpdateCalls, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(forced.count(), 1);
    ExpectTwinsEqual(dock);
}

TEST_F(FusionDeGhostTest, TheDialogHandsItsValuesBackWhenConfirmedOrClosed)
{
    HDROperatorDockWidget* dock = Build();
    SRawDeGhostValues values;
    values.bDeGhost = true;
    values.iLocalMethod = 3;
    m_raw->SetDeGhostValuesFromOperatorDock(values);
    m_raw->show();
    // The test never fetches the values itself; confirming the dialog has to bring them into the
    // dock.
    m_raw->m_pConfirmButton->click();
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 3);

    values.bDeGhost = false;
    m_raw->SetDeGhostValuesFromOperatorDock(values);
    m_raw->show();
    // Closing by reject() hands the values over as well, so it does not work as a cancel. Only the
    // group's state differs from the first round, which is why that alone is checked.
    m_raw->reject();
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
}
