// The geometry buttons of the post-processing dock's pages: copy into the
// clipboard, paste into another effect, clear, the safety questions, and the
// painter run with the preview mode switched on for it.

#include "tests/gui/docks/postprocessing/test_pp_dock_tools_fixture.h"

#include "app/application_state.h"
#include "gui/options/dialog_options.h"
#include "gui/preview/image_preview.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/widgets/position_picker.h"
#include "tests/support/modal_box_answerer.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

using Groups = std::array<std::array<float, 8>, 32>;

// Reads all 32 groups of 8 values into one array type, so that two picker states can be compared
// with a single ==.
Groups groupsOf(const HDRPositionPicker* picker)
{
    Groups groups{};
    for (unsigned n = 0; n < 32; ++n) {
        float* g = groups[n].data();
        picker->getPointGroup(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], n);
    }
    return groups;
}

// Every group differs from every other and from the defaults (all 0).
void drawShapes(HDRPositionPicker* picker)
{
    for (unsigned n = 0; n < 32; ++n) {
        // Runs from 1/64 in group 0 to 32/64 = 0.5 in group 31. With the largest offset of 0.3 the
        // values stay at or below 0.8, and none is 0, so a cleared group cannot be mistaken for a
        // drawn one.
        const float base = static_cast<float>(n + 1) / 64.0f;
        picker->setPointGroup(base, base + 0.1f, base + 0.2f, base, base, base + 0.3f, base + 0.2f, base + 0.3f, n);
    }
}

// Closes the next geometry painter the way the program does when it ends it.
void closeNextPainterControlled()
{
    // The painter blocks the test inside its own event loop, so the closing has to come from a
    // timer started beforehand. It polls, because the painter does not exist yet when the timer
    // starts.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* painter = qobject_cast<CGeometryPainter*>(QApplication::activeModalWidget());
        // Another modal window, or a painter not yet shown, is left alone until the next tick.
        if (!painter || !painter->isVisible())
            return;
        // Stopped before the painter is closed, so that no further tick can act on it.
        // deleteLater() is used because the timer is still inside its own signal.
        timer->stop();
        timer->deleteLater();
        painter->CloseControlled();
    });
    timer->start();
}

// Adds the safety-query setting to the tools fixture: it is saved in SetUp and restored in
// TearDown, so tests may switch it freely.
class GeometryButtonsTest : public DockToolsTest
{
protected:
    void SetUp() override
    {
        DockToolsTest::SetUp();
        m_bSafety = AlwaysShowSecurityQueries();
    }
    void TearDown() override
    {
        // Comes first, so that an answer nobody used cannot hit a box opened during the cleanup or
        // by a later test.
        testsupport::CancelModalBoxAnswers();
        SetAlwaysShowSecurityQueries(m_bSafety);
        CApplicationState::Instance()->m_bPreviewMode = true;
        DockToolsTest::TearDown();
    }

    HDRPositionPicker* Picker(int effect) const { return Desc(effect).m_aGeometryPickers[0]; }
    // The member pointer names the button list (copy, paste, clear or edit), so one helper serves
    // all four; it clicks the first button of that list.
    void Press(int effect, const QVector<QPushButton*> SPPEffectDesc::*buttons) const
    {
        // The row must be selected first, since a button whose page is not the current one does
        // nothing.
        Select(effect);
        (Desc(effect).*buttons)[0]->click();
    }

    bool m_bSafety = true;
};

TEST_F(GeometryButtonsTest, CopyEnablesEveryPasteButtonAndPasteStoresAndRecomputes)
{
    // The lists can contain null entries for geometries without a paste button, so both loops skip
    // them.
    for (const SPPEffectDesc& desc : Dock()->m_aEffectDescs)
        for (const QPushButton* paste : desc.m_aGeometryPasteButtons)
            ASSERT_TRUE(!paste || !paste->isEnabled());
    drawShapes(Picker(kGeometryOne));
    const Groups drawn = groupsOf(Picker(kGeometryOne));

    testing::internal::CaptureStdout();
    Press(kGeometryOne, &SPPEffectDesc::m_aGeometryCopyButtons);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "corresponding GeometryPicker found\n");
    int pasteButtons = 0;
    for (const SPPEffectDesc& desc : Dock()->m_aEffectDescs)
        for (const QPushButton* paste : desc.m_aGeometryPasteButtons)
            if (paste) {
                EXPECT_TRUE(paste->isEnabled());
                ++pasteButtons;
            }
    // Shows that the loop met real buttons, and on more than one geometry's behalf.
    EXPECT_GE(pasteButtons, 2);
    for (unsigned n = 0; n < 32; ++n)
        for (int v = 0; v < 8; ++v)
            EXPECT_EQ(Dock()->m_aGeometryClipboard[n][v], drawn[n][v]);
    // Copying only reads the picker, so it must not trigger a recomputation.
    EXPECT_EQ(m_standIn.m_iUpdates, 0);

    // Without the safety box the paste acts at once; only a checked row is
    // computed again.
    SetAlwaysShowSecurityQueries(false);
    for (const bool checked : {false, true}) {
        // Picker and stored values are both emptied in each round, so the second round cannot pass
        // on what the first one pasted.
        Picker(kGeometryTwo)->resetValues(false);
        float* stored = m_chain.m_Operators[kGeometryTwo].Parameters[0].pfValues;
        // 256 is 32 groups times 8 values.
        std::fill(stored, stored + 256, 0.0f);
        Row(kGeometryTwo)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        // Reset after the check state is set, since changing that may itself request a
        // recomputation.
        m_standIn.m_iUpdates = 0;
        m_chain.m_bChanged = false;
        testing::internal::CaptureStdout();
        Press(kGeometryTwo, &SPPEffectDesc::m_aGeometryPasteButtons);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(groupsOf(Picker(kGeometryTwo)), drawn);
        float shown[256];
        Picker(kGeometryTwo)->getValues(shown);
        // The chain must hold the same values, in the same order, as the picker reports. This is
        // true for the unchecked row as well: it stores the paste but is not computed.
        EXPECT_TRUE(std::equal(shown, shown + 256, stored));
        EXPECT_EQ(m_standIn.m_iUpdates, checked ? 1 : 0);
        EXPECT_EQ(m_chain.m_bChanged, checked);
    }
}

TEST_F(GeometryButtonsTest, WithTheSafetyBoxNeinKeepsThePickerAndJaClears)
{
    SetAlwaysShowSecurityQueries(true);
    drawShapes(Picker(kGeometryOne));
    testing::internal::CaptureStdout();
    Press(kGeometryOne, &SPPEffectDesc::m_aGeometryCopyButtons);
    testing::internal::GetCapturedStdout();
    // Selecting a row shows its stored values, so the row comes first.
    Select(kGeometryTwo);
    // Differs from both the copied shapes and the cleared state, so an unwanted paste or clear
    // would show in group 0.
    Picker(kGeometryTwo)->setPointGroup(0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0);
    const Groups before = groupsOf(Picker(kGeometryTwo));

    struct SCase {
        const QVector<QPushButton*> SPPEffectDesc::*buttons;
        const char* title;
        const char* text;
    };
    const SCase cases[] = {
        {&SPPEffectDesc::m_aGeometryPasteButtons, "Geometrien einfügen",
         "Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"},
        {&SPPEffectDesc::m_aGeometryClearButtons, "Alle Geometrien löschen",
         "Sollen alle Geometrien für diesen Effekt entfernt werden?"},
    };
    for (const SCase& c : cases) {
        QString title;
        QString text;
        // Armed before the click, because the click returns only after the box is closed. Title
        // and text are copied in the callback, while the box still exists.
        testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) {
            title = box->windowTitle();
            text = static_cast<QMessageBox*>(box)->text();
        });
        testing::internal::CaptureStdout();
        Press(kGeometryTwo, c.buttons);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(groupsOf(Picker(kGeometryTwo)), before);
    }
    // Neither refused action may have reached the chain.
    EXPECT_EQ(m_standIn.m_iUpdates, 0);

    testsupport::AnswerNextModalBox("Ja");
    testing::internal::CaptureStdout();
    Press(kGeometryTwo, &SPPEffectDesc::m_aGeometryClearButtons);
    testing::internal::GetCapturedStdout();
    // Clearing sets all 32 groups to 0, and the stored values follow with one recomputation.
    EXPECT_EQ(groupsOf(Picker(kGeometryTwo)), Groups{});
    EXPECT_EQ(m_chain.m_Operators[kGeometryTwo].Parameters[0].pfValues[0], 0.0f);
    EXPECT_EQ(m_standIn.m_iUpdates, 1);
}

TEST_F(GeometryButtonsTest, EditTurnsThePreviewModeOnForThePainterAndBackWhenItReturnsTrue)
{
    QPushButton* previewButton = g_pImagePreview->GetPreviewModeButton();
    // Starts with the preview mode off, so that switching it on for the painter can be seen.
    previewButton->toggle();
    ASSERT_FALSE(CApplicationState::Instance()->m_bPreviewMode);

    bool previewDuringPainter = false;
    QString title;
    testsupport::AnswerNextModalWindowOf("CGeometryPainter", "Beenden", [&](QWidget* painter) {
        // Read while the painter is open; afterwards the mode is back to its earlier state.
        previewDuringPainter = CApplicationState::Instance()->m_bPreviewMode;
        title = static_cast<CGeometryPainter*>(painter)->TitleLabel()->text();
    });
    testing::internal::CaptureStdout();
    Press(kGeometryOne, &SPPEffectDesc::m_aGeometryEditButtons);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(previewDuringPainter);
    EXPECT_EQ(title, "Form Eins");
    // Flag and button are checked separately, because the button has to follow the flag back.
    EXPECT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
    EXPECT_FALSE(previewButton->isChecked());

    // A painter closed by the program leaves the preview mode on.
    closeNextPainterControlled();
    // The mode is off again at this point, so finding it on afterwards is due to this second run.
    testing::internal::CaptureStdout();
    Press(kGeometryOne, &SPPEffectDesc::m_aGeometryEditButtons);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
    EXPECT_TRUE(previewButton->isChecked());
}

TEST_F(GeometryButtonsTest, AButtonOfAnotherPageDoesNothing)
{
    drawShapes(Picker(kGeometryTwo));
    Select(kGeometryOne);
    testing::internal::CaptureStdout();
    // Clicked directly instead of through Press(), which would select the button's own page first.
    Desc(kGeometryTwo).m_aGeometryCopyButtons[0]->click();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // A copy would have put 1/64 here, the first value drawShapes() sets.
    EXPECT_EQ(Dock()->m_aGeometryClipboard[0][0], 0.0f);
    EXPECT_FALSE(Desc(kGeometryOne).m_aGeometryPasteButtons[0]->isEnabled());
}

}  // namespace

#include "moc_test_pp_dock_tools_fixture.cpp"
