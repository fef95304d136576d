// The presets dock's browser on a real main window: the many-presets
// question, the cap of 512 pictures, the preset applied after the browser
// closes, and preview mode during the run.

#include "app/application_state.h"
#include "gui/options/dialog_options.h"
#include "gui/preview/image_preview.h"
#include "gui/windows/algorithm_browser.h"
#include "postprocessing/post_processing.h"
#include "tests/gui/docks/presets/preset_commands_fixture.h"

#include <QPushButton>

namespace {

// Presses the dock's browser button on a main window with three presets, A, B and C, and checks
// what the browser was given and which preset is applied afterwards. ChooseInBrowser stores a
// handler in `answer` that acts for the user: once the browser dialog is up, it records the names,
// pictures and preview flag in the fixture's members and sets the chosen index. It must therefore
// be called before presetBrowserButtonClicked, and the members are compared after that call
// returns.
class PresetBrowserTest : public PresetCommandsTest
{
protected:
    void SetUp() override
    {
        PresetCommandsTest::SetUp();
        for (const char* name : {"A", "B", "C"})
            WritePreset(SystemFolder() + QString("quorvelpp_v2_%1.ini").arg(name), "natural", name, 100);
        Construct();
        LoadDocument();
        SetAlwaysShowSecurityQueries(true);
    }

    void TearDown() override
    {
        // The flag lives in the application-wide state, not in the window, so a test that switched
        // preview off would pass that on to the next one.
        CApplicationState::Instance()->m_bPreviewMode = true;
        PresetCommandsTest::TearDown();
    }

    HDRAlgorithmBrowser* Browser() const { return Window()->m_pAlgorithmBrowser; }

    // Adds tiles of the first preset's file until the dock holds count.
    void FillTiles(int count)
    {
        const QString path = Tiles().first()->m_pPostProcessing->GetFilePath();
        // Tiles are only added: a count below the present number changes nothing, so the cases of
        // a test must rise.
        while (Tiles().size() < count)
            Dock()->createPresetGroupBox(path, false);
    }

    // The browser's answer: choose that index (-1: close without a choice).
    void ChooseInBrowser(int index)
    {
        answer = [this, index](QDialog& dialog) {
            // Any other dialog, such as the many-presets question, is answered with yes so that
            // the run reaches the browser.
            if (&dialog != Browser())
                return Click(dialog, true);
            browserCount = Browser()->VariantCount();
            browserNames = Browser()->VariantNames();
            previewModeInBrowser = CApplicationState::Instance()->m_bPreviewMode;
            pictures = 0;
            for (int i = 0; i < browserCount; ++i)
                pictures += Browser()->VariantImage(i) ? 1 : 0;
            Browser()->m_iChosenImage = index;
            return index >= 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }

    int browserCount = -1;
    int pictures = 0;
    QStringList browserNames;
    bool previewModeInBrowser = false;
};

TEST_F(PresetBrowserTest, ManyPresetsAskFirstAndAtMost512AreShown)
{
    const struct {
        int tiles;
        bool safety;
        bool asked;
        // The limit for the question lies between 100 and 101. With the queries off, 600 tiles
        // bring no question, but the cap still cuts them to 512.
        int shown;
    } cases[] = {{100, true, false, 100}, {101, true, true, 101}, {600, false, false, 512}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiles);
        FillTiles(c.tiles);
        SetAlwaysShowSecurityQueries(c.safety);
        titles.clear();
        ChooseInBrowser(-1);
        Dock()->presetBrowserButtonClicked();
        EXPECT_EQ(titles.contains("Viele Bilder zur Berechnung"), c.asked);
        EXPECT_EQ(browserCount, c.shown);
        EXPECT_EQ(pictures, c.shown);
        EXPECT_EQ(browserNames.size(), c.shown);
        // Each preset in turn was highlighted and put back; without a choice
        // the one selected before is the only one highlighted afterwards.
        EXPECT_EQ(HighlightedTiles(), QList<int>{0});
    }

    // "Nein" to the question: no browser.
    FillTiles(101);
    // The dock still holds the 600 tiles of the last case, so the question is due again.
    SetAlwaysShowSecurityQueries(true);
    // Clears the 512 left by the loop; still -1 afterwards means that no browser opened.
    browserCount = -1;
    answer = [](QDialog& dialog) { return Click(dialog, false); };
    Dock()->presetBrowserButtonClicked();
    EXPECT_EQ(browserCount, -1);
}

TEST_F(PresetBrowserTest, TheChosenOrTheReferencePresetIsAppliedAfterwards)
{
    Dock()->labelClicked(Tiles()[1]);
    // Exactly one tile is highlighted, index 1, which the browser must then report as its
    // reference image.
    for (HDRPresetGroupBox* tile : Tiles())
        tile->setHighlighted(tile == Tiles()[1]);

    ChooseInBrowser(-1);
    Dock()->presetBrowserButtonClicked();
    EXPECT_EQ(browserNames, QStringList({"A", "B", "C"}));
    EXPECT_EQ(Browser()->m_iReferenceImage, 1);
    EXPECT_EQ(HighlightedTiles(), QList<int>{1});
    EXPECT_EQ(Window()->GetCurrentPostProcessing(), Tiles()[1]->m_pPostProcessing);

    // Starts with B applied, so ending on C can only come from the choice.
    ChooseInBrowser(2);
    Dock()->presetBrowserButtonClicked();
    EXPECT_EQ(HighlightedTiles(), QList<int>{2});
    EXPECT_EQ(Window()->GetCurrentPostProcessing(), Tiles()[2]->m_pPostProcessing);
}

TEST_F(PresetBrowserTest, PreviewModeIsOnOnlyDuringTheRun)
{
    Window()->m_pImagePreview->GetPreviewModeButton()->setChecked(false);
    ASSERT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
    ChooseInBrowser(0);
    Dock()->presetBrowserButtonClicked();
    EXPECT_TRUE(previewModeInBrowser);
    EXPECT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
}

TEST_F(PresetBrowserTest, NoVisiblePresetGivesTheEmptySelectionBox)
{
    for (HDRPresetGroupBox* tile : Tiles())
        tile->m_bVisible = false;
    ChooseInBrowser(0);
    Dock()->presetBrowserButtonClicked();
    // The whole list is compared: the box must be the only dialog of the run.
    EXPECT_EQ(titles, QStringList{"Leere Auswahl"});
    EXPECT_EQ(browserCount, -1);
}

}  // namespace
