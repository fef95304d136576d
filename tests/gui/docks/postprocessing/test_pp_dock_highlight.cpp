// A click on the post-processing dock's category and stack buttons or in its
// three lists makes it the window's active dock (mode 4) while it shows;
// restoring a project clicks the same buttons and changes nothing.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/docks/postprocessing/post_processing_dock.h"
#include "model/project_participant.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace {

class DockHighlightTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        Construct();
    }

    HDRPostProcessingDockWidget* Dock() const { return Window()->m_pPostProcessingDockWidget; }

    void ShowWindowAndDock()
    {
        Window()->show();
        Dock()->show();
        QApplication::processEvents();
        ASSERT_TRUE(Dock()->isVisible());
    }

    QTemporaryDir m_folder;
};

}  // namespace

TEST_F(DockHighlightTest, ButtonsAndListsOfTheShownDockMakeItTheActiveDock)
{
    ShowWindowAndDock();
    HDRPostProcessingDockWidget* dock = Dock();
    QListWidgetItem item("Effekt");
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"all", [&] { dock->m_pFilterAllButton->click(); }},
        {"mask", [&] { dock->m_pFilterMaskButton->click(); }},
        {"enhance", [&] { dock->m_pFilterEnhanceButton->click(); }},
        {"geometry", [&] { dock->m_pFilterGeometryButton->click(); }},
        {"exposure", [&] { dock->m_pFilterExposureButton->click(); }},
        {"colorize", [&] { dock->m_pFilterColorizeButton->click(); }},
        {"smooth", [&] { dock->m_pFilterSmoothButton->click(); }},
        {"artistic", [&] { dock->m_pFilterArtisticButton->click(); }},
        {"panorama", [&] { dock->m_pFilterPanoramaButton->click(); }},
        {"none", [&] { dock->m_pFilterNoneButton->click(); }},
        {"stack all active", [&] { dock->m_pStackAllActiveButton->click(); }},
        {"stack up to this", [&] { dock->m_pStackUpToThisButton->click(); }},
        {"stack only this", [&] { dock->m_pStackOnlyThisButton->click(); }},
        {"stack all inactive", [&] { dock->m_pStackAllInactiveButton->click(); }},
        {"tone-mapping list", [&] { emit dock->m_pTonemappingList->itemClicked(&item); }},
        {"effect list", [&] { emit dock->m_pPostProcessList->itemClicked(&item); }},
        {"stack list", [&] { emit dock->m_pStackList->itemClicked(&item); }},
    };
    for (const auto& [name, click] : clicks) {
        // Mode 3 shows the dock beside the presets dock, which is active.
        Window()->SwitchDockMode(3);
        ASSERT_TRUE(dock->isVisible());
        click();
        EXPECT_EQ(Window()->GetDockMode(), 4) << name;
    }

    // Mode 1 hides the dock; a hidden dock is not made active.
    Window()->SwitchDockMode(1);
    dock->m_pFilterEnhanceButton->click();
    EXPECT_EQ(Window()->GetDockMode(), 1);
}

TEST_F(DockHighlightTest, RestoringAProjectClicksTheCategoryButtonsWithoutHighlighting)
{
    ShowWindowAndDock();
    // Missing keys count as false: the restore clicks each category button once.
    const bool enhanceBefore = Dock()->m_pFilterEnhanceButton->isChecked();
    Window()->SwitchDockMode(3);
    QSettings settings(m_folder.filePath("project.ini"), QSettings::IniFormat);
    LoadAllProjectParticipants(&settings, m_folder.path());
    EXPECT_NE(Dock()->m_pFilterEnhanceButton->isChecked(), enhanceBefore);
    EXPECT_EQ(Window()->GetDockMode(), 3);
}
