// The stack operations on a real dock with a small test catalogue and real
// chains: handing a chain over, switching rows, bulk commands, reset, page
// edits written back, reordering and removing all. A stand-in main window
// counts how often the dock asks for a recomputation.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/icon_theme.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/position_picker.h"
#include "tests/support/main_window_stand_in.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Parameter order by kind: sliders, positions, lines, splines, colours,
// combos, geometries.
const QByteArray kCatalogue =
    "<operators>"
    "<operator visible=\"1\" name=\"Stapel Eins\" kernel=\"MP_calcPixelStackOne\" type=\"exposure\">"
    "<combo visible=\"1\"/>"
    "<slider visible=\"1\" name=\"Stärke\" min=\"0\" max=\"10000\" default=\"0.5\"/>"
    "</operator>"
    "<operator visible=\"1\" name=\"Stapel Zwei\" kernel=\"MP_calcPixelStackTwo\" type=\"color\">"
    "<combo visible=\"1\"/>"
    "<slider visible=\"1\" name=\"A\" min=\"0\" max=\"100\" default=\"0.2\"/>"
    "<slider visible=\"1\" name=\"B\" min=\"0\" max=\"100\" default=\"0.4\"/>"
    "<slider visible=\"1\" name=\"C\" min=\"0\" max=\"100\" default=\"0.6\"/>"
    "<position visible=\"1\" name=\"Ort\" x=\"0.25\" y=\"0.75\"/>"
    "<color visible=\"1\" name=\"Farbe\" r=\"1\" g=\"0\" b=\"0\"/>"
    "</operator>"
    "<operator visible=\"1\" name=\"Stapel Drei\" kernel=\"MP_calcPixelStackThree\" type=\"mask\">"
    "<line visible=\"1\" name=\"Linie\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
    "<geometry visible=\"1\"/>"
    "</operator>"
    "</operators>";

// Positions within kCatalogue. The dock has effects of its own in front of these, so each is used
// as first + kOne and so on, both for the effect descriptions and for the default operators.
enum { kOne, kTwo, kThree };

// One operator parameter: its type and its leading values. Values left out keep what a fresh
// SPPParameter holds, and the list must not be longer than pfValues, since the copy in
// makeOperator checks no bounds.
struct SBlock {
    int kind;
    std::vector<float> values;
};

class StackOperationsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        InstallIconTheme();
        testing::internal::CaptureStdout();
        // No parent takes the dock over, so TearDown has to delete it.
        dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
        // Must be read before the catalogue is added: the size at this moment is the index that
        // the first test effect will get.
        first = static_cast<int>(dock->m_aEffectDescs.size());
        dock->AddEffectsToStackedWidget(ReadCatalogueDocument(kCatalogue));
        testing::internal::GetCapturedStdout();
        SetMainWindowInstance(&mainWindow);
        // The direct connection counts a request inside the emitting call, so updates() is right
        // as soon as a click or edit returns, with no event loop.
        QObject::connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &mainWindow,
                         &CMainWindowStandIn::updateCurrentPostProcessing, Qt::DirectConnection);
        chain.SetDisplayName("Meine Kette");
        chain.SetCategory("user");
    }

    void TearDown() override
    {
        SetMainWindowInstance(nullptr);
        MP_UI_SetCalcRunning(0);
        delete dock;
    }

    // Copies the effect's default operator, which brings the kernel and name but no parameters,
    // and appends the blocks in order. The order has to match the page's walk through its
    // controls, not the order of the tags in the catalogue.
    SPPOperator makeOperator(int effect, std::initializer_list<SBlock> blocks, bool active = true) const
    {
        SPPOperator op = dock->m_vDefaultOperators[first + effect];
        op.bActive = active;
        for (const SBlock& block : blocks) {
            SPPParameter parameter;
            parameter.eType = block.kind;
            std::copy(block.values.begin(), block.values.end(), parameter.pfValues);
            op.Parameters.append(parameter);
        }
        return op;
    }
    // Every parameter of the test effects, at given slider and blend values.
    SPPOperator one(float slider, float blend, float opacity, bool active = true) const
    {
        // The combo tag comes first in the catalogue, but its parameter comes last here. It holds
        // the blend number in value 0 and the opacity in percent in value 1.
        return makeOperator(kOne, {{SPPParameter::Slider, {slider}}, {SPPParameter::LayerMethod, {blend, opacity}}},
                            active);
    }
    // Every kind of value differs from the catalogue's defaults (sliders 0.2, 0.4, 0.6, position
    // 0.25/0.75), so a reset is visible. The colour has red, green and blue in values 2 to 4: this
    // one is green, the default is red.
    SPPOperator two(bool active = true) const
    {
        return makeOperator(kTwo,
                            {{SPPParameter::Slider, {0.9f}},
                             {SPPParameter::Slider, {0.8f}},
                             {SPPParameter::Slider, {0.7f}},
                             {SPPParameter::Position, {0.5f, 0.5f}},
                             {SPPParameter::Colour, {0.0f, 0.0f, 0.0f, 1.0f, 0.0f}},
                             {SPPParameter::LayerMethod, {37.0f, 40.0f}}},
                            active);
    }
    SPPOperator three(bool active = true) const
    {
        return makeOperator(kThree, {{SPPParameter::Line, {0.0f, 0.0f, 1.0f, 1.0f}}, {SPPParameter::Geometry, {}}},
                            active);
    }

    const SPPEffectDesc& desc(int effect) const { return dock->m_aEffectDescs[static_cast<size_t>(first + effect)]; }
    QListWidgetItem* row(int i) const { return dock->m_pStackList->item(i); }
    // Counts from the start of the test and is not set back, so tests with several rounds compare
    // against a value taken just before the action.
    int updates() const { return mainWindow.m_iUpdates; }
    // What the chain says. Compared with checkedRows(), which is what the list shows, it reveals a
    // command that changes only one of the two.
    std::vector<bool> activeFlags() const
    {
        std::vector<bool> flags;
        for (const SPPOperator& op : chain.m_Operators)
            flags.push_back(op.bActive);
        return flags;
    }
    std::vector<bool> checkedRows() const
    {
        std::vector<bool> flags;
        for (int i = 0; i < dock->m_pStackList->count(); ++i)
            flags.push_back(row(i)->checkState() == Qt::Checked);
        return flags;
    }

    CMainWindowStandIn mainWindow;
    CPostProcessing chain;
    // Owned by the fixture: created in SetUp, deleted in TearDown.
    HDRPostProcessingDockWidget* dock = nullptr;
    int first = 0;
};

// Filling the list and the page sets check boxes and controls just as a user would, so the dock
// has to tell its own filling from an edit: no request and no changed mark may result.
TEST_F(StackOperationsTest, HandingOverAChainShowsItAsRowsWithoutRecomputing)
{
    dock->m_pExpertModeButton->click();
    chain.m_Operators = {one(0.25f, 37.0f, 40.0f), two(false), three()};
    dock->SetCurrentPostProcessing(&chain);

    ASSERT_EQ(dock->m_pStackList->count(), 3);
    EXPECT_EQ(checkedRows(), std::vector<bool>({true, false, true}));
    EXPECT_EQ(dock->m_pStackList->currentRow(), 0);
    // Three rows and one to spare, at the row height of the test's screen.
    const int screenWidth = MP_UI_GetScreenWidth();
    // The product is cut to a whole number before the 2 is added. Below 2560 pixels: 17.9 * 4 =
    // 71.6, cut to 71, gives 73; from 2560 on 22.9 * 4 = 91.6 gives 93; from 3840 on 27.9 * 4 =
    // 111.6 gives 113.
    const double rowHeight = 17.9 + (screenWidth >= 2560 ? 5 : 0) + (screenWidth >= 3840 ? 5 : 0);
    EXPECT_EQ(dock->m_pStackList->minimumHeight(), static_cast<int>(rowHeight * 4) + 2);
    // Pages are numbered by effect, not by row, so row 0 shows page first + kOne.
    EXPECT_EQ(dock->m_pEffectPages->currentIndex(), first + kOne);
    EXPECT_FALSE(dock->m_pEffectPages->isHidden());
    const char* names[] = {"Stapel Eins", "Stapel Zwei", "Stapel Drei"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row(i)->text(), names[i]);
        EXPECT_EQ(chain.m_Operators[i].strName, names[i]);
    }
    EXPECT_EQ(dock->windowTitle(), "Expertenmodus: Meine Kette");
    EXPECT_EQ(updates(), 0);
    EXPECT_FALSE(chain.m_bChanged);

    // Row 0's values are on its page.
    EXPECT_FLOAT_EQ(desc(kOne).m_aSliders[0]->getRelativeValue(), 0.25f);
    EXPECT_EQ(desc(kOne).m_aComboBoxes[0]->currentText(), "Blendmode Rotkanal");
    EXPECT_EQ(desc(kOne).m_aOpacitySpinBoxes[0]->value(), 40.0);
    EXPECT_EQ(row(0)->icon().name(), "Layer_02_lighten");

    // Ticking the second row switches its operator on, once.
    row(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(chain.m_Operators[1].bActive);
    EXPECT_EQ(updates(), 1);
    EXPECT_TRUE(chain.m_bChanged);
    // Neither line may ask again: the state is the same as before, and a new icon changes the item
    // without changing its check mark.
    row(1)->setCheckState(Qt::Checked);
    row(1)->setIcon(QIcon::fromTheme("Layer_00_normal"));
    EXPECT_EQ(updates(), 1);

    // Selecting a row shows its operator on its page.
    dock->m_pStackList->setCurrentRow(1);
    EXPECT_EQ(dock->m_pEffectPages->currentIndex(), first + kTwo);
    EXPECT_FLOAT_EQ(desc(kTwo).m_aSliders[2]->getRelativeValue(), 0.7f);
    float values[256];
    desc(kTwo).m_aColorPickers[0]->getValues(values);
    EXPECT_FLOAT_EQ(values[3], 1.0f);

    // Emitted by hand, because no mouse moves over the list in the test.
    emit dock->m_pStackList->itemEntered(row(1));
    EXPECT_EQ(dock->m_pStackList->toolTip(), "<H4><p>tooltip MP_calcPixelStackTwo</p></H4><p></p>");

    // A new chain replaces every row; null empties the stack.
    CPostProcessing other;
    // This chain lives only as long as the test body, while the dock lives until TearDown. Handing
    // over null below makes the dock let go of it in time.
    other.m_Operators = {three()};
    dock->SetCurrentPostProcessing(&other);
    EXPECT_EQ(dock->m_pStackList->count(), 1);
    // Taking the old rows out of the list must not remove the operators of the chain they stood
    // for.
    EXPECT_EQ(chain.m_Operators.size(), 3);
    dock->SetCurrentPostProcessing(nullptr);
    EXPECT_EQ(dock->m_pStackList->count(), 0);
    EXPECT_TRUE(dock->m_pEffectPages->isHidden());
}

// Each command may change several rows but must end in a single request, not one for each check
// box it flips.
TEST_F(StackOperationsTest, BulkCommandsSetEveryRowAndRecomputeOnce)
{
    struct SCase {
        const char* name;
        QPushButton* HDRPostProcessingDockWidget::*button;
        int selected;  // -1: no row selected
        std::vector<bool> expected;
    };
    using D = HDRPostProcessingDockWidget;
    // "Up to" includes the selected row. With the selection cleared, row 0 is still the current
    // row after the handover, so only that one stays on.
    const SCase cases[] = {
        {"all on", &D::m_pStackAllActiveButton, -1, {true, true, true, true, true}},
        {"up to row 2", &D::m_pStackUpToThisButton, 2, {true, true, true, false, false}},
        {"up to, none selected", &D::m_pStackUpToThisButton, -1, {true, false, false, false, false}},
        {"only row 3", &D::m_pStackOnlyThisButton, 3, {false, false, false, true, false}},
        {"all off", &D::m_pStackAllInactiveButton, 1, {false, false, false, false, false}},
    };
    for (const SCase& c : cases) {
        // Built anew for each case, since the one before has rewritten the flags. The start is on,
        // off, on, off, on, so every command has at least two rows to flip: "only row 3" flips
        // four of them, and would count 4 if each flip asked.
        chain.m_Operators = {one(0.5f, 0.0f, 100.0f), two(false), three(), one(0.5f, 0.0f, 100.0f, false), three()};
        dock->SetCurrentPostProcessing(&chain);
        if (c.selected >= 0)
            dock->m_pStackList->setCurrentRow(c.selected);
        else
            dock->m_pStackList->clearSelection();
        const int before = updates();
        (dock->*c.button)->click();
        EXPECT_EQ(checkedRows(), c.expected) << c.name;
        EXPECT_EQ(activeFlags(), c.expected) << c.name;
        EXPECT_EQ(updates(), before + 1) << c.name;
        (dock->*c.button)->click();
        // The command asks even when every row already has the wanted state.
        EXPECT_EQ(updates(), before + 2) << c.name << ": again, nothing changed";
    }

    // The stack list's menu entry clicks the same button.
    dock->m_pStackList->m_pContextItem = nullptr;
    // The last case left all rows off, so five active flags can only come from this entry.
    dock->m_pStackList->m_pFilterAllActivateAct->trigger();
    EXPECT_EQ(activeFlags(), std::vector<bool>(5, true));
}

// Rows 1 and 2 are the same effect and share one page, but only row 1 is current. Resetting must
// write to the operator of the given row, whichever one the page shows.
TEST_F(StackOperationsTest, ResetWritesThePageDefaults)
{
    chain.m_Operators = {one(0.5f, 0.0f, 100.0f), two(), two(false)};
    dock->SetCurrentPostProcessing(&chain);
    dock->m_pStackList->setCurrentRow(1);

    // The menu's actions work on the context item, which is set directly because no menu is
    // opened.
    dock->m_pStackList->m_pContextItem = row(1);
    dock->m_pStackList->m_pResetAct->trigger();
    const SPPOperator& reset = chain.m_Operators[1];
    EXPECT_FLOAT_EQ(reset.Parameters[0].pfValues[0], 0.2f);
    EXPECT_FLOAT_EQ(reset.Parameters[2].pfValues[0], 0.6f);
    EXPECT_FLOAT_EQ(reset.Parameters[3].pfValues[0], 0.25f);
    EXPECT_FLOAT_EQ(reset.Parameters[3].pfValues[1], 0.75f);
    EXPECT_FLOAT_EQ(reset.Parameters[4].pfValues[2], 1.0f);
    EXPECT_FLOAT_EQ(reset.Parameters[4].pfValues[3], 0.0f);
    // The catalogue names no default for the combo: a reset means blend number 0 and full opacity.
    EXPECT_EQ(reset.Parameters[5].pfValues[0], 0.0f);
    EXPECT_EQ(reset.Parameters[5].pfValues[1], 100.0f);
    EXPECT_EQ(desc(kTwo).m_aComboBoxes[0]->currentText(), "Blendmode Normal");
    EXPECT_EQ(desc(kTwo).m_aOpacitySpinBoxes[0]->value(), 100.0);
    EXPECT_FLOAT_EQ(desc(kTwo).m_aSliders[1]->getRelativeValue(), 0.4f);
    EXPECT_EQ(row(1)->icon().name(), "Layer_00_normal");
    // Seven controls go back to their defaults, yet the reset counts as one request.
    EXPECT_EQ(updates(), 1);

    // This row is neither current nor active: its operator is reset all the same, but nothing is
    // asked for.
    dock->resetOperator(row(2));
    EXPECT_EQ(chain.m_Operators[2].Parameters[5].pfValues[0], 0.0f);
    EXPECT_EQ(chain.m_Operators[2].Parameters[5].pfValues[1], 100.0f);
    EXPECT_EQ(updates(), 1);
}

TEST_F(StackOperationsTest, PageChangesAreStoredAndSmallOnesComputeNothing)
{
    chain.m_Operators = {one(0.5f, 0.0f, 100.0f), one(0.5f, 0.0f, 100.0f, false)};
    dock->SetCurrentPostProcessing(&chain);
    HDRSlider* slider = desc(kOne).m_aSliders[0];
    ASSERT_FLOAT_EQ(slider->getRelativeValue(), 0.5f);

    // On a range of 0 to 10000 this is 5001 / 10000 = 0.5001, a step of 0.0001 from 0.5. It is
    // stored and the request goes out, but the chain is not marked as changed; the step to 0.6
    // below marks it.
    slider->spinboxUpdated(5001);
    EXPECT_FLOAT_EQ(chain.m_Operators[0].Parameters[0].pfValues[0], 0.5001f);
    EXPECT_FALSE(chain.m_bChanged);
    EXPECT_EQ(updates(), 1);

    slider->spinboxUpdated(6000);
    EXPECT_FLOAT_EQ(chain.m_Operators[0].Parameters[0].pfValues[0], 0.6f);
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_EQ(updates(), 2);

    desc(kOne).m_aComboBoxes[0]->setCurrentIndex(1);  // "Blendmode Aufhellen", 1
    EXPECT_EQ(chain.m_Operators[0].Parameters[1].pfValues[0], 1.0f);
    EXPECT_EQ(row(0)->icon().name(), "Layer_01_lighten");
    EXPECT_EQ(updates(), 3);

    // An opacity change while a calculation runs is dropped.
    MP_UI_SetCalcRunning(1);
    desc(kOne).m_aOpacitySpinBoxes[0]->setValue(30.0);
    EXPECT_EQ(chain.m_Operators[0].Parameters[1].pfValues[1], 100.0f);
    EXPECT_EQ(updates(), 3);
    MP_UI_SetCalcRunning(0);

    // An unchecked row stores its values but asks nothing.
    dock->m_pStackList->setCurrentRow(1);
    // Cleared by hand, as the edits of row 0 have set it. Both rows share the page, so the same
    // slider now writes to operator 1.
    chain.m_bChanged = false;
    slider->spinboxUpdated(9000);
    EXPECT_FLOAT_EQ(chain.m_Operators[1].Parameters[0].pfValues[0], 0.9f);
    EXPECT_FALSE(chain.m_bChanged);
    EXPECT_EQ(updates(), 3);
}

TEST_F(StackOperationsTest, KernelNamesAreComparedExactly)
{
    // This kernel belongs to the dock's own effects; the next line differs from it only in upper
    // and lower case.
    ASSERT_TRUE(dock->HasEffectKernel("MP_calcPixelMaskDetail"));
    EXPECT_FALSE(dock->HasEffectKernel("MP_calcPixelmaskdetail"));
    EXPECT_TRUE(dock->HasEffectKernel("MP_calcPixelStackOne"));
    EXPECT_FALSE(dock->HasEffectKernel("MP_CALCPIXELSTACKONE"));

    // The preset reader asks the dock while it exists.
    CPostProcessing written;
    written.m_Operators = {one(0.5f, 0.0f, 100.0f)};
    written.m_Operators[0].strKernel = "MP_calcPixelmaskdetail";
    const QString path = testsupport::tempDir() + "/case.ini";
    // Writing does not check the kernel, so the misspelt name reaches the file and only reading it
    // back fails.
    ASSERT_TRUE(written.SavePresetAs(path, false));
    CPostProcessing read;
    read.SetFilePath(path);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(read.LoadPreset());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Missing Effect: MP_calcPixelmaskdetail"),
              std::string::npos);
    EXPECT_TRUE(read.m_Operators.isEmpty());
}

TEST_F(StackOperationsTest, AnOpacityChangeKeepsABlendNumberNoEntryCarries)
{
    // No combo entry has the number 99, so the combo falls back to its last one. Were the blend
    // number read back from the combo on an opacity change, 99 would be lost.
    chain.m_Operators = {one(0.5f, 99.0f, 40.0f)};
    dock->SetCurrentPostProcessing(&chain);
    QComboBox* combo = desc(kOne).m_aComboBoxes[0];
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1);

    desc(kOne).m_aOpacitySpinBoxes[0]->setValue(60.0);
    EXPECT_EQ(chain.m_Operators[0].Parameters[1].pfValues[0], 99.0f);
    EXPECT_EQ(chain.m_Operators[0].Parameters[1].pfValues[1], 60.0f);
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_EQ(updates(), 1);
}

TEST_F(StackOperationsTest, FewerParametersThanControlsTouchNothingBeyondThem)
{
    // One slider for a page of three, then a position that the page's walk
    // must pair with its position picker, not with the second slider.
    SPPOperator shortOne = makeOperator(kTwo, {{SPPParameter::Slider, {0.9f}}, {SPPParameter::Position, {0.1f, 0.3f}}});
    chain.m_Operators = {shortOne};
    HDRSlider* second = desc(kTwo).m_aSliders[1];
    HDRSlider* third = desc(kTwo).m_aSliders[2];
    dock->SetCurrentPostProcessing(&chain);
    // A reference into the chain, not a copy, so the checks below see what the dock writes.
    const SPPOperator& op = chain.m_Operators[0];
    EXPECT_FLOAT_EQ(desc(kTwo).m_aSliders[0]->getRelativeValue(), 0.9f);
    // Without a parameter of its own the second slider stays at its catalogue default.
    EXPECT_FLOAT_EQ(second->getRelativeValue(), 0.4f);
    float values[256];
    // The picker is the fourth control of the page, yet its parameter here is number 1 and not 3.
    // The pairing has to go by type and not by a fixed index.
    desc(kTwo).m_aPositionPickers[0]->getValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.1f);

    dock->resetOperator(row(0));
    ASSERT_EQ(op.Parameters.size(), 2);
    EXPECT_FLOAT_EQ(op.Parameters[0].pfValues[0], 0.2f);
    EXPECT_FLOAT_EQ(op.Parameters[1].pfValues[0], 0.25f);
    EXPECT_EQ(op.Parameters[1].eType, SPPParameter::Position);
    const int afterReset = updates();

    // The third slider has no parameter to write to, so the edit must neither append one nor land
    // in the position, and nothing is asked for.
    third->spinboxUpdated(77);
    ASSERT_EQ(op.Parameters.size(), 2);
    EXPECT_FLOAT_EQ(op.Parameters[0].pfValues[0], 0.2f);
    EXPECT_FLOAT_EQ(op.Parameters[1].pfValues[0], 0.25f);
    EXPECT_EQ(updates(), afterReset);

    // The position picker still writes its own parameter.
    desc(kTwo).m_aPositionPickers[0]->setPoint(0.6f, 0.4f, 0);
    desc(kTwo).m_aPositionPickers[0]->emitValueUpdated();
    EXPECT_FLOAT_EQ(op.Parameters[1].pfValues[0], 0.6f);
    EXPECT_EQ(updates(), afterReset + 1);
}

// The two operators of the same effect differ in their slider, 0.1 and 0.4, so the check can tell
// which of them came to the front.
TEST_F(StackOperationsTest, MovingARowReordersTheChain)
{
    struct SCase {
        bool movedRowActive;
        int expectedUpdates;
    };
    for (const SCase& c : {SCase{true, 1}, SCase{false, 0}}) {
        chain.m_Operators = {one(0.1f, 0.0f, 100.0f), two(), three(), one(0.4f, 0.0f, 100.0f, c.movedRowActive)};
        dock->SetCurrentPostProcessing(&chain);
        const int before = updates();
        // Created after the handover, so that the signals of filling the list are not counted.
        QSignalSpy order(dock->m_pStackList, &_QListWidget::orderChanged);
        QSignalSpy current(dock->m_pStackList, &QListWidget::currentRowChanged);

        dock->m_pStackList->m_pContextItem = row(3);
        dock->m_pStackList->m_pTopAct->trigger();
        // Each entry is the old index of the row now at that place: old row 3 comes first, and 0,
        // 1, 2 move down by one.
        EXPECT_EQ(std::vector<int>(g_aiStackOrder.begin(), g_aiStackOrder.end()), std::vector<int>({3, 0, 1, 2}));
        EXPECT_EQ(order.count(), 1);
        // The move must not report a change of the current row on its way.
        EXPECT_EQ(current.count(), 0);
        ASSERT_EQ(chain.m_Operators.size(), 4);
        EXPECT_FLOAT_EQ(chain.m_Operators[0].Parameters[0].pfValues[0], 0.4f);
        EXPECT_FLOAT_EQ(chain.m_Operators[1].Parameters[0].pfValues[0], 0.1f);
        EXPECT_EQ(chain.m_Operators[2].strKernel, "MP_calcPixelStackTwo");
        EXPECT_EQ(chain.m_Operators[3].strKernel, "MP_calcPixelStackThree");
        // Moving an active operator asks once; moving an inactive one reorders the chain but asks
        // for nothing.
        EXPECT_EQ(updates() - before, c.expectedUpdates);
    }
}

TEST_F(StackOperationsTest, RemovingAllAsksWhileTheOptionsSaySo)
{
    chain.m_Operators = {one(0.5f, 0.0f, 100.0f), two(), three()};
    dock->SetCurrentPostProcessing(&chain);

    SetAlwaysShowSecurityQueries(true);
    QString title;
    // Has to be set up before the action, because the modal box blocks inside trigger() until it
    // is answered.
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) { title = box->windowTitle(); });
    dock->m_pStackList->m_pRemoveAllAct->trigger();
    EXPECT_EQ(title, "Alle Operatoren entfernen");
    EXPECT_EQ(dock->m_pStackList->count(), 3);
    EXPECT_EQ(chain.m_Operators.size(), 3);
    EXPECT_EQ(updates(), 0);

    testsupport::AnswerNextModalBox("Ja");
    dock->removeAllOperators();
    EXPECT_EQ(dock->m_pStackList->count(), 0);
    EXPECT_TRUE(chain.m_Operators.isEmpty());
    // One request for the whole removal, not one for each of the three rows.
    EXPECT_EQ(updates(), 1);

    // Without the option nobody is asked.
    chain.m_Operators = {three()};
    dock->SetCurrentPostProcessing(&chain);
    SetAlwaysShowSecurityQueries(false);
    // No answer is prepared here, so the call has to return without opening a box.
    dock->removeAllOperators();
    EXPECT_TRUE(chain.m_Operators.isEmpty());
    EXPECT_EQ(updates(), 2);
    // The option is kept outside the fixture, so the test drops what it has set before the next
    // one runs.
    ForgetDialogOptions();
}

}  // namespace
