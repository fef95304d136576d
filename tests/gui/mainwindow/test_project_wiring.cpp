// The window's side of a document's life: what a calculation marks, what a
// new project puts back, how an opened project is shown and what a theme
// change does to the highlighted preset. Real window offscreen, real PNGs.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/tools/crop/crop_window.h"
#include "model/exposure_series.h"
#include "model/series_host.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <FreeImage.h>

#include <array>
#include <vector>

namespace {

// ASSERT_TRUE needs a void function and leaves only this helper when it fails. The caller runs on,
// so LoadPhoto checks for itself that a document came out of the picture.
void writeWiringPng(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    // The colour goes in as four bytes although the bitmap has 24 bits per pixel. The temporary
    // array lives until the end of the statement, long enough for the call to read it.
    FreeImage_FillBackground(bitmap, std::array<BYTE, 4>{40, 90, 160, 0}.data());
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

// Indices of the lines that contain each text, -1 for a missing one.
std::vector<qsizetype> lineIndices(const QStringList& lines, const QStringList& texts)
{
    std::vector<qsizetype> indices;
    for (const QString& text : texts) {
        qsizetype found = -1;
        // Each search starts at the first line again and stops at the first hit, so later repeats
        // are ignored and the order of the texts is left for the caller to check. With lines "a",
        // "b", "ab", the texts "b" and "c" give 1 and -1.
        for (qsizetype i = 0; i < lines.size() && found < 0; ++i)
            if (lines[i].contains(text))
                found = i;
        indices.push_back(found);
    }
    return indices;
}

class ProjectWiring : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        // The path is joined as plain text, so it relies on ProgramFolder() ending with a
        // separator.
        m_folder = ProgramFolder() + "../pictures";
        QDir().mkpath(m_folder);
        // The lambda stands in for the save dialog and reads m_chosen only when it is called, so a
        // test can pick the name long after SetUp. It needs the window, hence its place after
        // Construct().
        Window()->m_saveFileDialog = [this](const QString&, const QString&, const QString&) { return m_chosen; };
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a failed assertion has left the test early. Pending
        // answers and the two global switches are therefore put back here, before the base class
        // takes the window down, and cannot reach the next test.
        testsupport::CancelModalBoxAnswers();
        MP_UI_SetVideoProcessing(0);
        MP_UI_SetDebugOutput(0);
        MainWindowTest::TearDown();
    }

    // Loads a fresh PNG as the document, the window shown.
    void LoadPhoto(const QString& name = "photo.png", int width = 160, int height = 120)
    {
        // Qt reports a dock as visible only while its window is shown too, so the isVisible()
        // checks in the tests depend on this call.
        Window()->show();
        const QString path = m_folder + "/" + name;
        writeWiringPng(path, width, height);
        Window()->loadImage(path, true);
        ASSERT_NE(Window()->m_pExposureSeries, nullptr);
        ASSERT_EQ(Window()->m_pExposureSeries->GetExposureCount(), 1);
    }

    QString m_folder;
    QString m_chosen;
};

}  // namespace

TEST_F(ProjectWiring, ACalculationMarksTheDocumentChangedUnlessAVideoRuns)
{
    // The cast turns the window pointer into its ISeriesHost part, so both sides compare the same
    // type and address.
    EXPECT_EQ(GetSeriesHost(), static_cast<ISeriesHost*>(Window()));
    LoadPhoto("large.png", 200, 150);
    // The statistic holds the pixel count, here 200 * 150 = 30000. The size differs from
    // LoadPhoto's default of 160 x 120, which would give 19200.
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iLargestImageLoaded"), 200 * 150);

    // A saved project: the recalculation enables saving and marks the title.
    Window()->SetProjectState(m_folder + "/p.quorvelProject", false, QString());
    // Loading already ran a calculation. Saving is disabled and the title rebuilt so that whatever
    // appears afterwards comes from the CalcHDR below.
    Window()->saveProjectAct->setEnabled(false);
    Window()->UpdateWindowTitle();
    ASSERT_FALSE(Window()->windowTitle().contains("*"));
    Window()->m_pExposureSeries->CalcHDR(true, false);
    EXPECT_TRUE(Window()->saveProjectAct->isEnabled());
    EXPECT_TRUE(Window()->windowTitle().endsWith("*" + m_folder + "/p.quorvelProject"));

    // While a video is processed the frames change nothing of the project.
    Window()->saveProjectAct->setEnabled(false);
    // The marks left by the first calculation are taken back, otherwise the last two checks would
    // find them and fail without the video being involved.
    Window()->UpdateWindowTitle();
    // The flag is global and covers just this one calculation. It goes back to 0 before the
    // checks, and TearDown clears it again in case the test ends early.
    MP_UI_SetVideoProcessing(1);
    Window()->m_pExposureSeries->CalcHDR(true, false);
    MP_UI_SetVideoProcessing(0);
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());
    EXPECT_FALSE(Window()->windowTitle().contains("*"));
}

TEST_F(ProjectWiring, TheSeriesReadsTheHandOverThroughTheWindow)
{
    Window()->SetImportApplication("Lightroom", QString());
    ASSERT_NE(GetSeriesHost(), nullptr);
    EXPECT_EQ(GetSeriesHost()->GetImportApplication(), "Lightroom");
    EXPECT_EQ(GetSeriesHost()->GetStatistic(), Window()->m_pHDRStatistic);
    // The host reports the index chosen in the exposure dock's combo box, so a selection of 2 must
    // be read back as 2 with no further step.
    Window()->m_pExposureDock->m_pWeightPresetComboBox->setCurrentIndex(2);
    EXPECT_EQ(GetSeriesHost()->GetWeightPresetIndex(), 2);
}

TEST_F(ProjectWiring, TheHostIsGoneWithTheWindow)
{
    ASSERT_NE(GetSeriesHost(), nullptr);
    // The qualified calls bypass this fixture's overrides. Taking the window down early must clear
    // the host pointer. The base is then set up again, without Construct(), so that the regular
    // TearDown finds something to take down.
    MainWindowTest::TearDown();
    EXPECT_EQ(GetSeriesHost(), nullptr);
    MainWindowTest::SetUp();
}

TEST_F(ProjectWiring, ANewProjectPutsTheDocksBackInTheStepsOrder)
{
    LoadPhoto();
    HDRMainWindow* window = Window();
    // State that differs from a new project's is set up first: weight index 3, unchecked filters
    // and a crop caption. Without it the checks at the end would pass even if nothing were reset.
    window->m_pExposureDock->m_pWeightPresetComboBox->setCurrentIndex(3);
    HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
    dock->m_pFilterNoneButton->click();
    ASSERT_FALSE(dock->m_pFilterEnhanceButton->isChecked());
    window->m_pCropWindow->m_sCropData.strText = "caption";

    // The loaded photo was calculated, so it counts as changed work.
    testsupport::AnswerNextModalBox("Ja");
    // The order of the steps is read from the debug lines on stdout, so debug output must be on
    // before newProject() runs.
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(window->newProject());
    const QStringList lines =
        QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
    MP_UI_SetDebugOutput(0);

    // The texts are listed in the order they must be printed. The compare dock's lock is first and
    // its release last, so all the steps between them happen while its updates are locked.
    const std::vector<qsizetype> at = lineIndices(
        lines, {"CCompareDockWidget::SetUpdateLocked(): 1", "ClearAllSelectedExposureDockStates()",
                "SAFE_DELETE(m_pExposureSeries)", "editExposureLatitude()", "g_Options.init()",
                "ResetAllPresets()", "ClearAllPreviews()", "ResetRadar, POI, SelectivePainter",
                "CCropWindow::Reset() - Window mode: -1 - Reset data: 1 - Creation: 0", "Reset SubWindows", "CCompareDockWidget::SetUpdateLocked(): 0"});
    // The indices must rise strictly. For 3, -1, 8 both checks fail at index 1 and index 2 passes,
    // so the number in the message points to the missing step.
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], 0) << i;
        if (i > 0)
            EXPECT_LT(at[i - 1], at[i]) << i;
    }

    // A new project selects index 1, neither the 3 set above nor the first entry.
    EXPECT_EQ(window->m_pExposureDock->m_pWeightPresetComboBox->currentIndex(), 1);
    EXPECT_TRUE(window->m_pCropWindow->m_sCropData.strText.isEmpty());
    for (QPushButton* button : {dock->m_pFilterEnhanceButton, dock->m_pFilterGeometryButton,
                                dock->m_pFilterExposureButton, dock->m_pFilterColorizeButton,
                                dock->m_pFilterSmoothButton, dock->m_pFilterArtisticButton, dock->m_pFilterMaskButton})
        EXPECT_TRUE(button->isChecked());
    // A preview that survived here would still show the closed photo.
    for (const HDRPresetGroupBox* box : window->m_pPresetsDockWidget->m_PresetGroupBoxes)
        EXPECT_TRUE(box->m_pLabel->pixmap().isNull()) << box->objectName().toStdString();
}

TEST_F(ProjectWiring, AnOpenedProjectShowsTheDocksOfItsStage)
{
    HDRMainWindow* window = Window();
    for (const bool postProcessing : {true, false}) {
        SCOPED_TRACE(postProcessing ? "post-processing" : "exposure editing");
        LoadPhoto();
        // Mode 3 is the post-processing stage and mode 1 exposure editing. The mode is set before
        // saving, so the project is written in the stage under test.
        window->SwitchDockMode(postProcessing ? 3 : 1);
        m_chosen = m_folder + (postProcessing ? "/pp" : "/exposures");
        window->saveProjectAs();
        // The name was chosen without a suffix, so the real path is asked from the window instead
        // of being put together here.
        const QString project = window->GetProjectPath();
        ASSERT_TRUE(QFileInfo::exists(project));

        window->openProject(project);
        ASSERT_NE(window->m_pExposureSeries, nullptr);
        EXPECT_EQ(window->m_pPresetsDockWidget->isVisible(), postProcessing);
        EXPECT_EQ(window->m_pPostProcessingDockWidget->isVisible(), postProcessing);
        EXPECT_EQ(window->m_pExposureDock->isVisible(), !postProcessing);
        EXPECT_EQ(window->m_pHDROperatorDock->isVisible(), !postProcessing);
        // Opening leaves nothing to save, although a calculation on its own enables this action.
        // Save As stays available.
        EXPECT_FALSE(window->saveProjectAct->isEnabled());
        EXPECT_TRUE(window->saveProjectAsAct->isEnabled());
    }
}

TEST_F(ProjectWiring, AThemeChangeRunsTheHighlightedPresetAgain)
{
    LoadPhoto();
    HDRMainWindow* window = Window();
    window->SwitchDockMode(3);
    HDRPresetsDockWidget* presets = window->m_pPresetsDockWidget;
    ASSERT_TRUE(presets->isVisible());
    ASSERT_FALSE(presets->m_PresetGroupBoxes.isEmpty());
    HDRPresetGroupBox* box = presets->m_PresetGroupBoxes.first();
    box->labelClicked();
    // The rerun needs a highlighted box and a current post-processing. Both are asserted below, so
    // that a failed preparation is not mistaken for a failed theme change.
    box->setHighlighted(true);
    ASSERT_EQ(presets->highlightedPresetGroupBox(), box);
    ASSERT_NE(window->GetCurrentPostProcessing(), nullptr);

    std::vector<HDRPresetGroupBox*> runs;
    // The signal is overloaded, so qOverload picks the form that carries the box. Connecting after
    // the click keeps the click's own run out of the list.
    QObject::connect(presets, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     presets, [&runs](CPostProcessing*, HDRPresetGroupBox* run) { runs.push_back(run); });
    window->styleSheet4Act->trigger();
    // Comparing with a one-element list demands exactly one run: none, a second one or another box
    // would fail.
    EXPECT_EQ(runs, std::vector<HDRPresetGroupBox*>{box});
    EXPECT_EQ(presets->highlightedPresetGroupBox(), box);

    // Hidden, the dock is left alone.
    presets->hide();
    // Cleared after hiding, so that a run caused by hide() itself would not count. The next
    // trigger uses another style sheet than the one just applied.
    runs.clear();
    window->styleSheet1Act->trigger();
    EXPECT_TRUE(runs.empty());
}
