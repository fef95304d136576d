// The post-processing dock's two edit modes, its list headers and list
// heights by screen class, and the plug-in export area's visibility rule, on
// the real dock built offscreen.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/widgets/collapsible.h"
#include "postprocessing/post_processing.h"
#include "tests/support/dock_host_stand_in.h"

#include <QGroupBox>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the post-processing dock for a given screen width and checks which parts each edit mode
// shows, how the lists are titled and sized, and what the buttons trigger. Every test calls
// build() first, since the dock does not exist before it. Tests then click buttons or call the
// dock's methods and read the result from the widgets. They ask isHidden(), a widget's own flag,
// because isVisible() would be false for all children of a dock that is never shown.
class EditModesTest : public testing::Test
{
protected:
    // The engine gets the screen width before the dock is constructed, as the list heights depend
    // on it. The output of the construction is captured and dropped; each capture has to be ended,
    // because gtest allows only one at a time.
    void build(int screenWidth)
    {
        MP_Init("", 2, screenWidth, 1080);
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr, Qt::WindowFlags());
        testing::internal::GetCapturedStdout();
    }

    // The headline text of a collapsible: its label holding the counter.
    static QString headlineOf(HDRCollapsible* box)
    {
        // Takes the first label with a bracket, at any depth below the box. Without one the result
        // is an empty string, which fails the comparison in the test.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text().contains('('))
                return label->text();
        return QString();
    }

    // Clears the list first, so it holds exactly the given number of rows whatever the dock had
    // put there.
    void fillTonemappingList(int items)
    {
        dock->m_pTonemappingList->clear();
        for (int item = 0; item < items; ++item)
            dock->m_pTonemappingList->addItem(QString("TM %1").arg(item));
    }

    // Lives until the fixture is destroyed, which is after the locals of the test body. A test
    // that hands the dock a pointer to a local must take it back before it ends.
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
};

TEST_F(EditModesTest, BuiltInFinishModeShowingOnlyTheZoomPanel)
{
    build(1920);
    EXPECT_TRUE(dock->m_pFinishModeButton->isChecked());
    EXPECT_FALSE(dock->m_pExpertModeButton->isChecked());
    EXPECT_TRUE(dock->m_pExpertModeButton->isHidden());
    EXPECT_FALSE(dock->zoomPanel()->isHidden());
    for (QWidget* group : std::initializer_list<QWidget*>{
             dock->m_pChosenFilterGroupBox, dock->m_pEffectPages, dock->m_pTonemappingBox, dock->m_pPostProcessBox,
             dock->m_pStructureGroupBox, dock->m_pWebAnimArea})
        EXPECT_TRUE(group->isHidden()) << group->metaObject()->className();
    EXPECT_EQ(dock->m_pFinishModeButton->maximumHeight(), 24);

    // Clicking the checked mode keeps it.
    dock->m_pFinishModeButton->click();
    EXPECT_TRUE(dock->m_pFinishModeButton->isChecked());
    EXPECT_FALSE(dock->m_pExpertModeButton->isChecked());
}

TEST_F(EditModesTest, ExpertModeShowsThePagesOnceAnEffectIsChosen)
{
    build(1920);
    dock->m_pExpertModeButton->click();
    // The second click meets a button that is already checked and must not switch it off.
    dock->m_pExpertModeButton->click();
    EXPECT_TRUE(dock->m_pExpertModeButton->isChecked());
    EXPECT_FALSE(dock->m_pFinishModeButton->isChecked());
    EXPECT_FALSE(dock->m_pChosenFilterGroupBox->isHidden());
    EXPECT_TRUE(dock->zoomPanel()->isHidden());
    // The mode alone is not enough: the pages stay hidden until the stack has an effect, which
    // addOperator provides below.
    EXPECT_TRUE(dock->m_pEffectPages->isHidden());
    EXPECT_TRUE(dock->m_pStructureGroupBox->isHidden());

    ASSERT_FALSE(dock->m_aEffectItems.empty());
    dock->addOperator(dock->m_aEffectItems[0], true);
    EXPECT_FALSE(dock->m_pEffectPages->isHidden());
    EXPECT_EQ(dock->EffectIndexOfRow(0), 0);
    EXPECT_EQ(dock->EffectIndexOfRow(7), 0) << "no row: the first page";

    dock->finishModeButtonClicked();
    EXPECT_TRUE(dock->m_pEffectPages->isHidden());
    EXPECT_FALSE(dock->zoomPanel()->isHidden());
}

// Whatever showed an assistant group, either mode hides it again.
TEST_F(EditModesTest, EitherModeHidesEveryAssistantGroup)
{
    build(1920);
    const std::initializer_list<QWidget*> groups = {
        dock->m_pTonemappingMultipleGroupBox, dock->m_pGreyScaleGroupBox, dock->m_pFilmTypGroupBox,
        dock->m_pStructureGroupBox,           dock->m_pOptimizeGroupBox,  dock->m_pColorTonesGroupBox,
        dock->m_pStencilGroupBox,             dock->m_pWebAnimArea};
    // The dock starts in finish mode, so expert comes first and both clicks really change the
    // mode.
    for (QPushButton* mode : {dock->m_pExpertModeButton, dock->m_pFinishModeButton}) {
        // Shown again for each mode, so the second cannot pass on what the first has hidden.
        for (QWidget* group : groups)
            group->show();
        mode->click();
        for (QWidget* group : groups)
            EXPECT_TRUE(group->isHidden()) << mode->text().toStdString() << ": " << group->objectName().toStdString()
                                           << " " << group->metaObject()->className();
    }
}

TEST_F(EditModesTest, HeadersCountShownAndAllItems)
{
    build(1920);
    fillTonemappingList(12);
    // Hides 8 of the 12 rows, which leaves the 4 shown ones for the header's 4/12.
    for (int item = 0; item < 8; ++item)
        dock->m_pTonemappingList->item(item)->setHidden(true);
    dock->updateListHeader();
    EXPECT_EQ(headlineOf(dock->m_pTonemappingBox), "Tonemapping (4/12)");
    EXPECT_EQ(dock->m_pChosenFilterGroupBox->title(), "gewählte Filter (0/0)");
    // An empty stack keeps one row: int(17.9) + 2.
    EXPECT_EQ(dock->m_pStackList->maximumHeight(), 19);

    // The list un-hides every row before it sizes itself.
    dock->updateFilterTMList();
    EXPECT_EQ(headlineOf(dock->m_pTonemappingBox), "Tonemapping (12/12)");
}

TEST_F(EditModesTest, ChosenListStopsGrowingAtThirtyRows)
{
    build(1920);
    // Ten rows more than the limit. Without it the height would be about 718, 40 rows of 17.9 plus
    // 2, while the title still counts all 40.
    for (int row = 0; row < 40; ++row)
        dock->addOperator(dock->m_aEffectItems[0], false);
    dock->updateListHeader();
    // Single precision: 17.9f x 30 rounds up to 537.
    EXPECT_EQ(dock->m_pStackList->maximumHeight(), 539);
    EXPECT_EQ(dock->m_pChosenFilterGroupBox->title(), "gewählte Filter (40/40)");
}

// One case: the screen width given to the engine, the number of rows in the list, and the maximum
// height in pixels expected for them.
struct STonemappingHeightCase {
    int screenWidth;
    int items;
    int height;
};

// A class of its own, because gtest does not allow TEST_F and TEST_P on the same fixture class.
class TonemappingHeightTest : public EditModesTest, public testing::WithParamInterface<STonemappingHeightCase>
{
};

TEST_P(TonemappingHeightTest, ListHeightByScreenClass)
{
    const STonemappingHeightCase c = GetParam();
    build(c.screenWidth);
    fillTonemappingList(c.items);
    dock->updateFilterTMList();
    EXPECT_EQ(dock->m_pTonemappingList->maximumHeight(), c.height);
}

// Rows and screen both count: at 1920 the height grows from 70 to 178 between 3 and 10 rows, and 3
// rows take 110 instead of 70 at 3840.
INSTANTIATE_TEST_SUITE_P(Screens, TonemappingHeightTest,
                         testing::Values(STonemappingHeightCase{1920, 3, 70}, STonemappingHeightCase{1920, 10, 178},
                                         STonemappingHeightCase{2560, 5, 113}, STonemappingHeightCase{3840, 3, 110}));

TEST_F(EditModesTest, PanoramaAndRadiusForceTheChain)
{
    build(1920);
    CPostProcessing chain;
    dock->SetCurrentPostProcessing(&chain);
    // Connected after the chain is set, so the count starts with the clicks.
    QSignalSpy updates(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    // Without a document only the mode and the forced update.
    dock->m_pPanoramaModeCheckBox->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_TRUE(chain.m_bForceUpdate);
    dock->m_pRadiusDisplayButton->click();
    EXPECT_EQ(updates.count(), 2);
    // Clicks both again, because the panorama mode is kept by the engine and not by the dock; left
    // on, it would carry over into later tests of the same process.
    dock->m_pPanoramaModeCheckBox->click();
    dock->m_pRadiusDisplayButton->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    // The chain is a local and is destroyed before the dock, so the dock must let go of it here.
    dock->SetCurrentPostProcessing(nullptr);
}

// Which host shows which button: the main window's tests, for both docks.
TEST_F(EditModesTest, ExportAreaIsBuiltHidden)
{
    build(1920);
    QPushButton* const lr = dock->m_pExportLRButton;
    QPushButton* const ps = dock->m_pExportPSButton;
    QPushButton* const pse = dock->m_pExportPSEButton;
    QPushButton* const cancel = dock->m_pExportCancelButton;
    for (QPushButton* button : {lr, ps, pse, cancel})
        EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(ps->text(), "  Export -> Photoshop");
    EXPECT_TRUE(ps->isFlat());
    EXPECT_EQ(ps->maximumHeight(), 46);
    EXPECT_EQ(cancel->maximumHeight(), 36);
}

TEST_F(EditModesTest, ExportButtonsAskTheHostWindow)
{
    struct SHost : CDockHostStandIn {
        void SendToPluginHost() override { ++sends; }
        void exit() override { ++exits; }
        int sends = 0;
        int exits = 0;
    } host;
    build(1920);
    dock->SetDockHost(&host);
    // Set to 1 so that the 0 read at the end can only come from the cancel button.
    MP_UI_SetSaveQuery(1);
    // All three export buttons lead to the same host call, hence 3 sends and no exit.
    for (QPushButton* button : {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton})
        button->click();
    EXPECT_EQ(host.sends, 3);
    EXPECT_EQ(host.exits, 0);
    dock->m_pExportCancelButton->click();
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(MP_UI_GetSaveQuery(), 0);
    // The host is a local too and is gone before the dock is destroyed.
    dock->SetDockHost(nullptr);
}

}  // namespace
