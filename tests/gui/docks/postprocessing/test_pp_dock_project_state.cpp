// The post-processing dock's project keys on the real main window: what a
// fresh dock writes, a round trip into a freshly reset dock (presets
// included), and the defaults for missing, partial or broken keys.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/hdr_slider.h"
#include "postprocessing/post_processing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <vector>

namespace {

// The keys in the order the dock writes them.
QStringList expectedKeys()
{
    // These strings are compared literally with what the dock writes, so spellings such as
    // ParnoramaMode have to stay exactly as they are. This first block holds 26 keys.
    QStringList keys = {"ToneMapping",    "PostProcess",    "EnhanceButton", "GeometryButton", "ExposureButton",
                        "ColorizeButton", "SmoothButton",   "ArtisticButton", "MaskButton",    "PanoramaButton",
                        "ParnoramaMode",  "RadiusDisplay",  "GreyScaleColor", "GreyScaleSaturation", "FilmTyp",
                        "FilmTypPrePost", "FilmTypIntensitySlider", "FilmTypGrainingSlider",
                        "TonemappingMultipleMode", "TonemappingEdgeProtectExponent", "StructureDetectionTyp",
                        "StructureDetectionValueSmooth", "StructureDetectionValue1", "StructureDetectionValue2",
                        "StructureDetectionValue3", "StructureDetectionValue4"};
    // Eleven types with four values each give 44 keys, from StructureDetectionRecoverTyp0/Value1
    // to StructureDetectionRecoverTyp10/Value4. The slash makes every type a subgroup of the
    // dock's group.
    for (int type = 0; type <= 10; ++type)
        for (int value = 1; value <= 4; ++value)
            keys << QString("StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(value);
    keys << "m_pOptimizeOpacitySlider";
    // The suffix is the outer loop, so the five Checked keys come before the five Trend keys, for
    // example OptimizerDeNoiseChecked ahead of OptimizerDeNoiseTrend.
    for (const char* suffix : {"Checked", "Trend"})
        for (const char* name : {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"})
            keys << QString("Optimizer%1%2").arg(name, suffix);
    // The group name is added last and in place, through the reference, so the lists above can
    // stay short.
    for (QString& key : keys)
        key.prepend("PostProcessingDock/");
    return keys;
}

// Each test gets its own window and its own temporary folder with a single project.ini. Tests fill
// that file either through the dock with Save or as raw text with WriteProject, then read it back
// through Load and check widgets, MP_UI settings and preset chains.
class DockProjectStateTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure here leaves SetUp before a window is built, and GoogleTest then skips
        // the test body.
        ASSERT_TRUE(m_folder.isValid());
        Construct();
    }

    void TearDown() override
    {
        // The MP_UI values belong to no window and would carry over into the next test, so the
        // ones changed here are put back by hand.
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetRadiusDisplay(0);
        MP_UI_SetFilmTypPrePost(1);
        MainWindowTest::TearDown();
    }

    // Looked up on every call, because Construct replaces the window and a stored pointer would go
    // stale.
    HDRPostProcessingDockWidget* Dock() const { return Window()->m_pPostProcessingDockWidget; }
    QString ProjectPath() const { return m_folder.filePath("project.ini"); }

    void Save()
    {
        // The settings object writes its pending keys when it goes out of scope, so the file is
        // complete once Save returns.
        QSettings settings(ProjectPath(), QSettings::IniFormat);
        Dock()->SaveProject(&settings, m_folder.path());
    }

    // A fresh window, reset as before opening a project, then loaded.
    void Load()
    {
        // The reset has to come before the load; afterwards it would wipe the button states just
        // read. The window is not rebuilt here, so a test that needs new widgets calls Construct
        // first.
        Dock()->ResetAllFilterButtons();
        QSettings settings(ProjectPath(), QSettings::IniFormat);
        Dock()->LoadProject(&settings, m_folder.path());
    }

    void WriteProject(const QByteArray& text)
    {
        // Truncating drops the text of an earlier call, so no key survives from one case to the
        // next. The file is closed by its destructor, before any Load can read it.
        QFile file(ProjectPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Two more preset tiles whose chains hold other values than the file.
    void AddPresetTiles()
    {
        // The tiles are appended to the same list PresetChains walks. Their 0.9, 0.9 and 5 differ
        // from the 0.3, 0.7 and 0 expected after the round trip, so a chain the load misses shows
        // up.
        HDRPresetsDockWidget* presets = Window()->m_pPresetsDockWidget;
        for (int i = 0; i < 2; ++i) {
            auto* tile = new HDRPresetGroupBox(presets, false);
            tile->m_pPostProcessing->SetGreyScaleHue(0.9f);
            tile->m_pPostProcessing->SetGreyScaleIntensity(0.9f);
            tile->m_pPostProcessing->SetFilmType(5);
            presets->m_PresetGroupBoxes.append(tile);
        }
    }

    // Returns non-owning pointers to the chains of all listed tiles, those the window already had
    // as well as the added ones.
    std::vector<const CPostProcessing*> PresetChains() const
    {
        std::vector<const CPostProcessing*> chains;
        for (const HDRPresetGroupBox* tile : Window()->m_pPresetsDockWidget->m_PresetGroupBoxes)
            chains.push_back(tile->m_pPostProcessing);
        return chains;
    }

    // The order is part of the contract: the expected vectors in the tests are written by
    // position, starting with All, Mask, Enhance and ending with Panorama, None.
    std::vector<QPushButton*> CategoryButtons() const
    {
        const HDRPostProcessingDockWidget* d = Dock();
        return {d->m_pFilterAllButton,      d->m_pFilterMaskButton,     d->m_pFilterEnhanceButton,
                d->m_pFilterGeometryButton, d->m_pFilterExposureButton, d->m_pFilterColorizeButton,
                d->m_pFilterSmoothButton,   d->m_pFilterArtisticButton, d->m_pFilterPanoramaButton,
                d->m_pFilterNoneButton};
    }
    // Copies the states as plain values, so a snapshot can outlive the window it was taken from.
    std::vector<bool> CategoryStates() const
    {
        std::vector<bool> states;
        for (const QPushButton* button : CategoryButtons())
            states.push_back(button->isChecked());
        return states;
    }

    QTemporaryDir m_folder{testsupport::tempDir() + "/project-XXXXXX"};
};

TEST_F(DockProjectStateTest, AFreshDockWritesItsKeysWithFloatsAsFloats)
{
    const float greyBefore = Dock()->m_pGreyScaleColorSlider->getRelativeValue();
    Save();

    QSettings file(ProjectPath(), QSettings::IniFormat);
    QStringList written = file.allKeys();
    QStringList expected = expectedKeys();
    // 26 single keys, 44 recover values, the opacity slider and 10 optimizer keys make 81.
    ASSERT_EQ(expected.size(), 81);
    // Both lists are sorted, so the comparison covers names and duplicates but not the writing
    // order.
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
    for (int type = 0; type <= 10; ++type)
        for (int value = 1; value <= 4; ++value) {
            const QString key = QString("PostProcessingDock/StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(value);
            EXPECT_EQ(file.value(key).toFloat(), 1.0f) << key.toStdString();
        }
    EXPECT_EQ(file.value("PostProcessingDock/MaskButton").toBool(), true);
    EXPECT_EQ(file.value("PostProcessingDock/FilmTypPrePost").toInt(), 1);
    EXPECT_EQ(file.value("PostProcessingDock/StructureDetectionValueSmooth").toFloat(), 0.25f);
    // Saving must not move the slider it reads.
    EXPECT_EQ(Dock()->m_pGreyScaleColorSlider->getRelativeValue(), greyBefore);

    // A value that is not exact in binary comes back as the same float.
    Dock()->m_pGreyScaleColorSlider->setRelativeValue(0.3f);
    Dock()->m_pOptimizeOpacitySlider->setRelativeValue(1.0f / 3.0f);
    Save();
    QSettings again(ProjectPath(), QSettings::IniFormat);
    // The comparison is with the slider's own reading rather than the literal, so only the
    // precision of the stored text is tested.
    EXPECT_EQ(again.value("PostProcessingDock/GreyScaleColor").toFloat(),
              Dock()->m_pGreyScaleColorSlider->getRelativeValue());
    EXPECT_EQ(again.value("PostProcessingDock/m_pOptimizeOpacitySlider").toFloat(),
              Dock()->m_pOptimizeOpacitySlider->getRelativeValue());
}

TEST_F(DockProjectStateTest, ARoundTripRestoresFiltersSwitchesGreyAndFilmTypePosition)
{
    HDRPostProcessingDockWidget* dock = Dock();
    // The three clicks leave Enhance and Smooth off and Panorama on, which the check before saving
    // confirms.
    dock->m_pFilterEnhanceButton->click();
    dock->m_pFilterSmoothButton->click();
    dock->m_pFilterPanoramaButton->click();
    dock->m_pPanoramaModeCheckBox->click();
    dock->m_pRadiusDisplayButton->click();
    dock->m_pTonemappingBox->setExpanded(false);
    dock->m_pPostProcessBox->setExpanded(true);
    dock->m_pGreyScaleColorSlider->setRelativeValue(0.3f);
    dock->m_pGreyScaleSaturationSlider->setRelativeValue(0.7f);
    MP_UI_SetFilmTypPrePost(0);
    const std::vector<bool> categories = CategoryStates();
    // Checked before Save, so a wrong starting state is not mistaken for a loading error.
    ASSERT_EQ(categories, std::vector<bool>({false, true, false, true, true, true, false, true, true, false}));
    Save();

    Construct();
    AddPresetTiles();
    // Both settings outlive the window and still hold the saved 1 and 0. Setting the opposite
    // values makes sure that only the load can bring them back.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetFilmTypPrePost(1);
    Load();

    // Construct has replaced the window, so the pointer from the start of the test must not be
    // used any more.
    dock = Dock();
    EXPECT_EQ(CategoryStates(), categories);
    EXPECT_FALSE(dock->m_pTonemappingBox->isExpanded());
    EXPECT_TRUE(dock->m_pPostProcessBox->isExpanded());
    EXPECT_TRUE(dock->m_pPanoramaModeCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_TRUE(dock->m_pRadiusDisplayButton->isChecked());
    EXPECT_EQ(dock->m_pGreyScaleColorSlider->getRelativeValue(), 0.3f);
    EXPECT_EQ(dock->m_pGreyScaleSaturationSlider->getRelativeValue(), 0.7f);
    EXPECT_TRUE(dock->m_pGreyScaleResetButton->isEnabled());
    for (const CPostProcessing* chain : PresetChains()) {
        EXPECT_EQ(chain->m_fGreyScaleHue, 0.3f);
        EXPECT_EQ(chain->m_fGreyScaleIntensity, 0.7f);
        EXPECT_EQ(chain->m_iFilmType, 0);
    }
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_TRUE(dock->m_pFilmTypPreButton->isChecked());
    EXPECT_FALSE(dock->m_pFilmTypPostButton->isChecked());
}

TEST_F(DockProjectStateTest, AFileWithoutDockKeysGivesTheNeutralState)
{
    HDRPostProcessingDockWidget* dock = Dock();
    // Everything that loading puts back to neutral starts elsewhere.
    dock->m_pPanoramaModeCheckBox->setChecked(true);
    dock->m_pStructureTypButtons[4]->click();
    dock->m_pStructureSmoothSlider->setRelativeValue(0.8f);
    dock->m_pTonemappingEdgeProtectSlider->setRelativeValue(0.6f);
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetFilmTypPrePost(0);
    // No key in the file concerns these two buttons, so the load is expected to leave them as they
    // are.
    const bool expertChecked = dock->m_pExpertModeButton->isChecked();
    const bool finishChecked = dock->m_pFinishModeButton->isChecked();
    // FilmTyp=3 stands without its companion keys, and the checks below expect index 0, not 3.
    WriteProject("[General]\nVersion=1\n\n[PostProcessingDock]\nFilmTyp=3\n");
    Load();

    EXPECT_FALSE(dock->m_pTonemappingBox->isExpanded());
    EXPECT_FALSE(dock->m_pPostProcessBox->isExpanded());
    // Only the second entry, Mask, is on.
    EXPECT_EQ(CategoryStates(), std::vector<bool>({false, true, false, false, false, false, false, false, false,
                                                   false}));
    EXPECT_FALSE(dock->m_pPanoramaModeCheckBox->isChecked());
    EXPECT_FALSE(dock->m_pRadiusDisplayButton->isChecked());
    // The first film type, or none when the program folder lists none.
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), dock->m_pFilmTypComboBox->count() > 0 ? 0 : -1);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_TRUE(dock->m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(dock->m_pTonemappingMultipleButtons[0]->isChecked());
    EXPECT_EQ(dock->m_pTonemappingEdgeProtectSlider->getRelativeValue(), 0.0f);
    EXPECT_TRUE(dock->m_pStructureTypButtons[0]->isChecked());
    EXPECT_FALSE(dock->m_pStructureTypButtons[4]->isChecked());
    EXPECT_FLOAT_EQ(dock->m_pStructureSmoothSlider->getRelativeValue(), 0.25f);
    EXPECT_EQ(dock->m_pStructureValueSliders[3]->getRelativeValue(), 1.0f);
    EXPECT_EQ(dock->m_pExpertModeButton->isChecked(), expertChecked);
    EXPECT_EQ(dock->m_pFinishModeButton->isChecked(), finishChecked);
}

TEST_F(DockProjectStateTest, PartialOrBrokenGreyValuesGiveTheNeutralGrey)
{
    struct SCase {
        const char* text;
        float colour;
        float saturation;
    };
    // Colour and saturation count only as a pair of finite numbers. In the first row 0.3 is valid
    // but has no partner, so both fall back to 0.5 and 0.0; only the last row is taken over.
    const SCase cases[] = {
        {"GreyScaleColor=0.3\n", 0.5f, 0.0f},
        {"GreyScaleColor=nan\nGreyScaleSaturation=0.4\n", 0.5f, 0.0f},
        {"GreyScaleColor=0.3\nGreyScaleSaturation=inf\n", 0.5f, 0.0f},
        {"GreyScaleColor=grau\nGreyScaleSaturation=0.4\n", 0.5f, 0.0f},
        {"GreyScaleColor=0.3\nGreyScaleSaturation=0.4\n", 0.3f, 0.4f},
    };
    for (const SCase& c : cases) {
        // Starting from 0.9, which no case expects, shows that the result does not come from the
        // previous round.
        Dock()->m_pGreyScaleColorSlider->setRelativeValue(0.9f);
        Dock()->m_pGreyScaleSaturationSlider->setRelativeValue(0.9f);
        WriteProject(QByteArray("[PostProcessingDock]\n") + c.text);
        Load();
        EXPECT_EQ(Dock()->m_pGreyScaleColorSlider->getRelativeValue(), c.colour) << c.text;
        EXPECT_EQ(Dock()->m_pGreyScaleSaturationSlider->getRelativeValue(), c.saturation) << c.text;
        // The reset button follows the saturation alone: 0.4 enables it, 0.0 disables it whatever
        // the colour.
        EXPECT_EQ(Dock()->m_pGreyScaleResetButton->isEnabled(), c.saturation != 0.0f) << c.text;
    }
}

TEST_F(DockProjectStateTest, TheExpertKeyAloneEndsInTheFinishLayout)
{
    WriteProject("[PostProcessingDock]\nSplittedModeExpertChecked=true\n");
    Load();
    EXPECT_TRUE(Dock()->m_pExpertModeButton->isChecked());
    EXPECT_TRUE(Dock()->m_pFinishModeButton->isChecked());
    // isHidden reports the widget's own hide flag, so these checks do not depend on the main
    // window being shown.
    EXPECT_FALSE(Dock()->zoomPanel()->m_pSRGroupBox->isHidden());
    EXPECT_TRUE(Dock()->m_pChosenFilterGroupBox->isHidden());
    EXPECT_TRUE(Dock()->m_pEffectPages->isHidden());

    // The same window is still in the finish layout here, so an explicit false has to switch it
    // back.
    WriteProject("[PostProcessingDock]\nSplittedModeExpertChecked=true\nSplittedModeFinishChecked=false\n");
    Load();
    EXPECT_FALSE(Dock()->m_pFinishModeButton->isChecked());
    EXPECT_TRUE(Dock()->zoomPanel()->m_pSRGroupBox->isHidden());
    EXPECT_FALSE(Dock()->m_pChosenFilterGroupBox->isHidden());
}

}  // namespace
