// The post-processing dock's film-type and optimiser panels, built for real
// offscreen from a small catalogue in a program folder of the test's own, and
// their variant browser buttons run against a real variant browser whose
// modal run the test answers.

#include "app/application_state.h"
#include "engine/engine_init.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/options/dialog_options.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/windows/algorithm_browser.h"
#include "postprocessing/post_processing.h"
#include "tests/support/dock_host_stand_in.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A window with a variant browser and a picture whose grey follows the
// film-type list, so each variant differs.
class CBrowserHostStandIn : public CDockHostStandIn
{
public:
    // The host only lends these objects: the fixture owns them, and each pointer stays null until
    // build() sets it.
    HDRAlgorithmBrowser* GetAlgorithmBrowser() const override { return m_pBrowser; }
    HDRImagePreview* GetImagePreview() const override { return m_pPreview; }
    // The size is fixed at 4 by 2 and has to match the fixture's picture buffer, which holds 4 * 2
    // * 3 = 24 values.
    uint16_t* GetCurrentImage(int* width, int* height) const override
    {
        *width = 4;
        *height = 2;
        return m_pPicture;
    }

    HDRAlgorithmBrowser* m_pBrowser = nullptr;
    HDRImagePreview* m_pPreview = nullptr;
    uint16_t* m_pPicture = nullptr;
};

// Each test calls build() itself instead of relying on SetUp, because the catalogue file and the
// pre/post setting must be in place before the dock is constructed. Tests then act on the dock
// directly and, where a dialog would open, call answer() first.
class FilmOptimizerPanelTest : public testing::Test
{
protected:
    void build(const QByteArray& catalogue, int prePost = 1)
    {
        MP_Init("", 2, 1920, 1080);
        // Set before the dock exists, so that its Pre and Post buttons start out matching the
        // engine: with 0, Pre is checked as soon as build() returns.
        MP_UI_SetFilmTypPrePost(prePost);
        // Kept for TearDown, because the working directory belongs to the whole process and is
        // changed below.
        m_strOldCurrent = QDir::currentPath();
        const QString folder = testsupport::tempDir() + "/filmtype_program";
        QDir().mkpath(folder + "/settings");
        QFile file(folder + "/settings/filmtypes_quorvel.xml");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(catalogue);
        // Closing flushes the catalogue to disk before the dock's constructor reads it.
        file.close();
        QDir::setCurrent(folder);
        preview = std::make_unique<HDRImagePreview>(nullptr, nullptr, false);
        // As the main window does: the button switches the program's mode.
        QPushButton* mode = preview->GetPreviewModeButton();
        // A button that is not checkable emits no toggled signal, so without this the lambda below
        // would never run.
        mode->setCheckable(true);
        mode->setChecked(false);
        // Set by hand because the button was unchecked before the connection existed; from here on
        // the flag follows the button.
        CApplicationState::Instance()->m_bPreviewMode = false;
        QObject::connect(mode, &QPushButton::toggled,
                         [](bool on) { CApplicationState::Instance()->m_bPreviewMode = on; });
        browser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
        host.m_pBrowser = browser.get();
        host.m_pPreview = preview.get();
        host.m_pPicture = picture.data();
        // The capture spans the constructor alone, so log holds just what building the dock
        // prints, including the catalogue line.
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr, Qt::WindowFlags());
        log = QString::fromStdString(testing::internal::GetCapturedStdout());
        dock->SetDockHost(&host);
        // The dock works on the fixture's own chain, which is why TearDown takes it away again
        // before the dock is destroyed.
        dock->SetCurrentPostProcessing(&chain);
    }

    void TearDown() override
    {
        // The hook captures this fixture, so it must not outlive the test.
        PresetDialogs().runModal = nullptr;
        if (dock)
            dock->SetCurrentPostProcessing(nullptr);
        // The dock goes first, while the host, browser and preview it was given still exist.
        dock.reset();
        QDir::setCurrent(m_strOldCurrent);
        // The flag sits in a process-wide singleton and build() turned it off, so it is put back
        // on for whatever test runs next.
        CApplicationState::Instance()->m_bPreviewMode = true;
    }

    // Answers the next modal runs: the browser by `onBrowser`, a question
    // box by "Nein" (nothing clicked).
    void answer(std::function<void(HDRAlgorithmBrowser&)> onBrowser)
    {
        // The callback is captured by value, since answer() returns long before the dock opens a
        // dialog. The hook stays installed for later dialogs until another answer() replaces it.
        PresetDialogs().runModal = [this, onBrowser](QDialog& dialog) {
            if (auto* shown = qobject_cast<HDRAlgorithmBrowser*>(&dialog)) {
                ++browserRuns;
                // Read while the browser is being run, before the callback can close it or change
                // its state.
                names = shown->VariantNames();
                onBrowser(*shown);
            } else {
                ++questions;
            }
            // 0 is QDialog::Rejected, so a question box counts as not confirmed. For the browser,
            // the outcome is left to what the callback did to it.
            return 0;
        };
    }

    static bool previewMode() { return CApplicationState::Instance()->m_bPreviewMode; }

    // Three 16-bit values per pixel, all mid-grey.
    std::vector<uint16_t> picture = std::vector<uint16_t>(4 * 2 * 3, 0x8000);
    // Declared before the dock, so it is destroyed after it.
    CPostProcessing chain;
    CBrowserHostStandIn host;
    std::unique_ptr<HDRImagePreview> preview;
    std::unique_ptr<HDRAlgorithmBrowser> browser;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    QString log;
    QString m_strOldCurrent;
    int browserRuns = 0;
    int questions = 0;
    QStringList names;
};

// The separator comes first, so list rows and film-type ids differ from the start: "Warm" is row 2
// but id 1.
const QByteArray kSeparatorAndTwo = "<filmtypes>"
                                    "<operator visible=\"1\" name=\"-- Separator --\"/>"
                                    "<operator visible=\"1\" name=\"Kein\"/>"
                                    "<operator visible=\"1\" name=\"Warm\" saturation=\"0.7\"/>"
                                    "</filmtypes>";

// The separator in row 1 shifts what follows: "Fein" is row 2, id 1 and the second rendered
// variant. The grain strengths lie inside, above and below the range 0 to 1.
const QByteArray kGrainCatalogue = "<filmtypes>"
                                   "<operator visible=\"1\" name=\"Kein\"/>"
                                   "<operator visible=\"1\" name=\"Separator A\"/>"
                                   "<operator visible=\"1\" name=\"Fein\" grainstrength=\"0.25\"/>"
                                   "<operator visible=\"1\" name=\"Grob\" grainstrength=\"1.5\"/>"
                                   "<operator visible=\"1\" name=\"Glatt\" grainstrength=\"-0.2\"/>"
                                   "</filmtypes>";

TEST_F(FilmOptimizerPanelTest, CatalogueFillsTheListWithIdsAndSeparators)
{
    build(kSeparatorAndTwo);
    QComboBox* list = dock->m_pFilmTypComboBox;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemData(0).toInt(), 0);
    EXPECT_EQ(list->itemText(1), "Kein");
    // The separator used up no id, so the first real entry still gets 0 and "Warm" gets 1.
    EXPECT_EQ(list->itemData(1).toInt(), 0);
    EXPECT_EQ(list->itemData(2).toInt(), 1);
    EXPECT_EQ(log.count("filmtypes: "), 1);
    EXPECT_TRUE(log.contains("filmtypes: -- Separator --, Kein, Warm, \n"));
    // The record is looked up by id: row 1 is "Kein", which has no saturation attribute, while id
    // 1 is "Warm".
    EXPECT_EQ(dock->FilmTypeRecord(1)->values[SFilmType::Saturation], 0.7f);
    // isHidden() is asked because the dock itself is never shown here, so isVisible() would be
    // false whatever the panel's own state.
    EXPECT_TRUE(dock->m_pFilmTypGroupBox->isHidden());
    EXPECT_FALSE(dock->m_pFilmTypResetButton->isEnabled());
}

TEST_F(FilmOptimizerPanelTest, GrainStrengthBecomesTheGrainingDefaultClamped)
{
    build(kGrainCatalogue);
    // Pairs of list row and expected slider value. The strength is scaled by 100 and clamped to 0
    // to 100: 0.25 gives 25, 1.5 would give 150 and stops at 100, -0.2 would give -20 and stops at
    // 0.
    const std::pair<int, int> cases[] = {{2, 25}, {3, 100}, {4, 0}};
    for (const auto& [index, graining] : cases) {
        dock->m_pFilmTypComboBox->setCurrentIndex(index);
        EXPECT_EQ(dock->m_pFilmTypGrainingSlider->value(), graining) << index;
        // This holds for "Glatt" too, whose slider stands at 0: the reset button follows the
        // chosen entry, not the grain value.
        EXPECT_TRUE(dock->m_pFilmTypResetButton->isEnabled());
    }
    dock->m_pFilmTypResetButton->click();
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(dock->m_pFilmTypResetButton->isEnabled());
}

TEST_F(FilmOptimizerPanelTest, PreClickedWhileCheckedSwitchesToPostWithoutRefreshOnTheFirstEntry)
{
    build(kGrainCatalogue, 0);
    ASSERT_TRUE(dock->m_pFilmTypPreButton->isChecked());
    QSignalSpy updates(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    // Clicking the button that is already checked acts as a switch between the two, so Pre goes
    // off and Post comes on.
    dock->m_pFilmTypPreButton->click();
    EXPECT_FALSE(dock->m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(dock->m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    // The list still stands on its first entry, so the engine setting changes without a
    // recomputation being requested.
    EXPECT_EQ(updates.count(), 0);

    // With a film type chosen the switch recomputes.
    dock->m_pFilmTypComboBox->setCurrentIndex(2);
    // Drops whatever choosing the entry emitted, so that only the switch below is counted.
    updates.clear();
    dock->m_pFilmTypPostButton->click();
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(FilmOptimizerPanelTest, FilmTypeBrowserMapsTheChoiceAndRestoresOnClose)
{
    build(kGrainCatalogue);
    // The preview mode off before the run: on while rendering, off after.
    ASSERT_FALSE(previewMode());
    bool previewDuringRun = false;
    answer([&](HDRAlgorithmBrowser& shown) {
        // Has to be noted inside the run, because the mode is off again by the time the click
        // handler returns.
        previewDuringRun = previewMode();
        shown.m_iChosenImage = 1;  // the second rendered entry: "Fein"
    });
    testing::internal::CaptureStdout();
    dock->filmTypeTypBrowserButtonClicked();
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    // The separator is not rendered, so rendered positions and list rows drift apart after "Kein".
    EXPECT_EQ(names, QStringList({"Kein", "Fein", "Grob", "Glatt"}));
    EXPECT_TRUE(previewDuringRun);
    EXPECT_FALSE(previewMode());
    // Rendered position 1 maps back to list row 2, past the separator, while the chain below gets
    // the film-type id 1.
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 2);
    EXPECT_EQ(chain.m_iFilmType, 1);
    EXPECT_TRUE(out.contains(QRegularExpression("Create Images: \\d+ ms\n")));
    EXPECT_EQ(browser->VariantImage(0), nullptr);  // the copies are gone

    // "Browser schließen": the entry chosen before comes back.
    answer([](HDRAlgorithmBrowser& shown) { shown.exitClicked(); });
    dock->filmTypeTypBrowserButtonClicked();
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 2);
    EXPECT_FALSE(previewMode());

    // A project reset keeps the last rendered entry.
    answer([](HDRAlgorithmBrowser& shown) { shown.CancelForProjectReset(); });
    dock->filmTypeTypBrowserButtonClicked();
    // Rendering moves the list through its entries and ends on "Glatt" in row 4. Closing normally
    // undoes that, a project reset does not.
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 4);
}

TEST_F(FilmOptimizerPanelTest, OptimisationTypesAnsweredNoChangeNothing)
{
    build(kGrainCatalogue);
    QSignalSpy updates(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    answer([](HDRAlgorithmBrowser&) {});
    dock->m_pOptimizeTypComboBox->setCurrentIndex(3);
    // Choosing the optimisation type may emit updates of its own; only those of the browser button
    // matter here.
    updates.clear();
    dock->optimizeTypBrowserButtonClicked();
    // The hook answers the question with 0, so the handler stops there: the browser never runs,
    // and the list, preview mode and trend button stay as they were.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(browserRuns, 0);
    EXPECT_EQ(dock->m_pOptimizeTypComboBox->currentIndex(), 3);
    EXPECT_FALSE(previewMode());
    EXPECT_FALSE(dock->m_aOptimizerTrends[1].pButton->isChecked());
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(FilmOptimizerPanelTest, OptimiserTrendsFollowSlidersTogglesAndReset)
{
    build(kGrainCatalogue);
    SOptimizerTrend& gamma = dock->m_aOptimizerTrends[1];
    gamma.pSlider->setRelativeValue(1.0f);
    dock->optimizeGammaSliderChanged();
    // The trend is the relative slider position minus 0.5, so the middle is neutral and the ends
    // give 0.5 and -0.5.
    EXPECT_FLOAT_EQ(gamma.fTrend, 0.5f);
    gamma.pSlider->setRelativeValue(0.0f);
    dock->optimizeGammaSliderChanged();
    EXPECT_FLOAT_EQ(gamma.fTrend, -0.5f);
    // Switching the trend with its button sets it to 0 and puts the slider at its left end, not in
    // the middle as the reset does.
    gamma.pButton->click();
    EXPECT_EQ(gamma.fTrend, 0.0f);
    EXPECT_EQ(gamma.pSlider->getRelativeValue(), 0.0f);

    // With the queries off the reset must not ask; answer() is still installed so that an
    // unexpected question would be counted.
    SetAlwaysShowSecurityQueries(false);
    answer([](HDRAlgorithmBrowser&) {});
    QDir().mkpath(Helper::UserFolder());
    QFile ini(Helper::UserFolder() + "optimizer.ini");
    // The file has to exist before the reset, otherwise its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    // Moves the trend to about 0.3, so the reset has something to undo.
    gamma.pSlider->setRelativeValue(0.8f);
    dock->optimizeGammaSliderChanged();
    dock->optimizeResetButtonClicked();
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(QFile::exists(Helper::UserFolder() + "optimizer.ini"));
    for (const SOptimizerTrend& trend : dock->m_aOptimizerTrends) {
        EXPECT_EQ(trend.fTrend, 0.0f);
        EXPECT_FLOAT_EQ(trend.pSlider->getRelativeValue(), 0.5f);
    }
    // Equal positions give a thin mark, one thousandth wide on each side of 0.5.
    EXPECT_EQ(HDRPostProcessingDockWidget::BuildOptimizerGrooveGradient(0.5f, 0.5f),
              "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 #5f5f5f");
    // Different positions give a filled band between them. The stops run in ascending order
    // although the second argument is the smaller one: 0.25 - 0.001 = 0.249 opens the band and 0.5
    // + 0.001 = 0.501 closes it.
    EXPECT_EQ(HDRPostProcessingDockWidget::BuildOptimizerGrooveGradient(0.5f, 0.25f),
              "stop:0 #5f5f5f, stop:0.249000 #5f5f5f, stop:0.250000 #9f9f9f, stop:0.500000 #9f9f9f, "
              "stop:0.501000 #5f5f5f, stop:1 #5f5f5f");
    // The setting is shared by the whole program, so it is switched back on.
    SetAlwaysShowSecurityQueries(true);
}

}  // namespace
