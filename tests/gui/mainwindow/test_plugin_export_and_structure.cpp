// The docks' plug-in export areas driven through the main window: which
// buttons an interchange file's host and plug-in type show, the export to
// the host's editor slot (a stand-in script that records its arguments), the
// filter plug-in's file, and cancel. Also the structure assistant's types,
// per-type memory and the record it hands to the presets' chains.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/stand_in_program.h"

#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/options/options_window.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"
#include "postprocessing/post_processing.h"
#include "tests/support/continue_clicker.h"
#include "video/movie_handling.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <FreeImage.h>

#include <vector>

// Tests two features of the docks through a built main window. PluginExportTest names a host and
// plug-in type, by a call or through an interchange file given at the start, then checks the
// export buttons, the written file and closing without the save question. StructureAssistantTest
// clicks type buttons and moves sliders in the post-processing dock, and compares them with what
// arrives in the first preset's chain. The current image, the memory probe and the save question
// flag live outside the window, so the export tests' TearDown() has to put them back.
class PluginExportTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // A fixed amount of memory keeps the outcome independent of the machine the test runs on.
        SetSRAvailableMemoryProbe([] { return 1.0e6f; });
        MP_UI_SetScalingFactor(1.0f);
        SetCurrentImage(m_picture.data(), 64, 48);
    }

    void TearDown() override
    {
        SetSRAvailableMemoryProbe({});
        // The current image was set from m_picture's data, so it is cleared before that vector
        // goes with the fixture.
        SetCurrentImage(nullptr, 0, 0);
        // Filter export and cancel leave the flag at 0, which would carry over into later tests.
        MP_UI_SetSaveQuery(1);
        MainWindowTest::TearDown();
    }

    void Start(const QString& argument = QString())
    {
        testsupport::ContinueClicker clicker;
        Construct(argument);
        HDRPostProcessingDockWidget* dock = Window()->m_pPostProcessingDockWidget;
        // With its signals blocked until Start() ends, the spin box takes the new width without
        // its listeners reacting. 128 is twice the width of the 64-pixel picture.
        const QSignalBlocker blocker(dock->zoomPanel()->m_pSRDestWidthSpinBox);
        dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(128);
        Window()->m_pOptionsWindow->m_pExportFormatComboBox->setCurrentIndex(0);  // ".tif"
        Window()->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
    }

    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }

    // The four buttons of each dock, shown or not: LR, PS, PSE, cancel.
    std::vector<bool> Shown(bool fusionDock) const
    {
        std::vector<QPushButton*> buttons;
        if (fusionDock) {
            const HDROperatorDockWidget* dock = Window()->m_pHDROperatorDock;
            buttons = {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton,
                       dock->m_pExportCancelButton};
        } else {
            const HDRPostProcessingDockWidget* dock = Window()->m_pPostProcessingDockWidget;
            buttons = {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton,
                       dock->m_pExportCancelButton};
        }
        std::vector<bool> shown;
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // for a button whose window has not been shown.
        for (QPushButton* button : buttons)
            shown.push_back(!button->isHidden());
        return shown;
    }

    // A stand-in editor that records its arguments.
    QString StandInEditor() const
    {
        const QString program = Path("programs/host");
        testsupport::WriteArgumentRecorder(program);
        return program;
    }

    QString CapturedRun(const std::function<void()>& run) const
    {
        // googletest allows one stdout capture at a time, so the function passed in must not start
        // its own.
        testing::internal::CaptureStdout();
        run();
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }

    // 64 * 48 pixels with three 16-bit values each, matching the size given to SetCurrentImage().
    std::vector<uint16_t> m_picture = std::vector<uint16_t>(64 * 48 * 3, 20000);
    QTemporaryDir m_dir{testsupport::tempDir() + "/plugin-XXXXXX"};
};

TEST_F(PluginExportTest, BothDocksShowTheNamedHostsButtonAndCancelForFilters)
{
    Start();
    using V = std::vector<bool>;
    EXPECT_EQ(Shown(true), V({false, false, false, false}));
    EXPECT_EQ(Shown(false), V({false, false, false, false}));
    const struct {
        const char* application;
        const char* type;
        V shown;
    } cases[] = {
        {"Photoshop", "FILTER", {false, true, false, true}},
        {"Lightroom", "x", {true, false, false, false}},
        {"photoshop", "FILTER", {false, false, false, true}},
        {"none", "", {false, false, false, false}},
    };
    // The host's name decides the LR or PS button and the type decides cancel, each on its own.
    // The name is compared with case: "photoshop" gets no host button but still cancel. All cases
    // share one window, so each also shows that buttons of the case before are hidden again.
    for (const auto& c : cases) {
        Window()->SetImportApplication(c.application, c.type);
        EXPECT_EQ(Shown(true), c.shown) << c.application;
        EXPECT_EQ(Shown(false), c.shown) << c.application;
        EXPECT_EQ(Window()->GetImportApplication(), c.application);
    }
}

TEST_F(PluginExportTest, ExportHandsTheSavedFileToTheHostsEditorSlot)
{
    Start();
    const QString host = StandInEditor();
    HDROptionsWindow* options = Window()->m_pOptionsWindow;
    options->m_pExternalEditorLineEdit[1]->setText(host);
    Window()->SetImportApplication("Photoshop", "x");
    // The type "x" is no filter, so the export takes the way through the external editor; slot 1
    // is the one used for Photoshop.
    ASSERT_FALSE(Window()->IsFilterPluginMode());

    Window()->m_pPostProcessingDockWidget->m_pExportPSButton->click();
    EXPECT_EQ(options->m_iExternalEditorIndex, 1);
    const QStringList arguments = testsupport::RecordedArguments(host);
    // Has to stop on a wrong count, as both entries are read by index below.
    ASSERT_EQ(arguments.size(), 2) << arguments.join('|').toStdString();
    EXPECT_EQ(arguments[0], "1");
    EXPECT_TRUE(arguments[1].endsWith(".tif")) << arguments[1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(arguments[1]));
}

TEST_F(PluginExportTest, FilterExportWritesTheInterchangeFileAndClosesUnasked)
{
    QDir().mkpath(Path("src"));
    {
        // The picture must be on disk before Start(), since the interchange file names it as the
        // image to import.
        FIBITMAP* bitmap = FreeImage_Allocate(64, 48, 24);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(Path("src/a.png")).constData()));
        FreeImage_Unload(bitmap);
    }
    QDir().mkpath(Path("out"));
    // ImportPath and Image0000 together name the picture written above, ExportPath and ExportImage
    // the result, which is therefore expected at out/result.tif. The FILTER type switches the
    // window to filter mode.
    const QString xml = "<Lif><SourceApplication>Photoshop</SourceApplication><ImageCount>1</ImageCount>"
                        "<ImportPath>" + Path("src") + "</ImportPath><ExportPath>" + Path("out") +
                        "</ExportPath><PluginType>FILTER</PluginType><ExportImage>result.tif</ExportImage>"
                        "<SourcePath></SourcePath><Image0000>a.png</Image0000></Lif>";
    testsupport::WriteTestFile(Path("in.lif"), xml.toUtf8());
    Start(Path("in.lif"));
    ASSERT_TRUE(Window()->IsFilterPluginMode());
    EXPECT_EQ(Shown(true), std::vector<bool>({false, true, false, true}));

    const QString log = CapturedRun([&] { Window()->m_pHDROperatorDock->m_pExportPSButton->click(); });
    EXPECT_TRUE(log.contains("HDRMainWindow::exit()")) << log.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Path("out/result.tif")));
    // With the flag at 0 closing does not ask whether to save.
    EXPECT_EQ(MP_UI_GetSaveQuery(), 0);
}

TEST_F(PluginExportTest, CancelClosesWithoutTheSaveQuestion)
{
    Start();
    Window()->SetImportApplication("Photoshop", "FILTER");
    for (bool fusionDock : {false, true}) {
        // Set again for each dock, otherwise the 0 left by the first cancel would let the second
        // pass unproven.
        MP_UI_SetSaveQuery(1);
        QPushButton* cancel = fusionDock ? Window()->m_pHDROperatorDock->m_pExportCancelButton
                                         : Window()->m_pPostProcessingDockWidget->m_pExportCancelButton;
        const QString log = CapturedRun([&] { cancel->click(); });
        EXPECT_TRUE(log.contains("HDRMainWindow::exit()")) << fusionDock;
        EXPECT_EQ(MP_UI_GetSaveQuery(), 0);
    }
}

// ---------------------------------------------------------------------------
// Structure assistant

class StructureAssistantTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::ContinueClicker clicker;
        Construct();
        dock = Window()->m_pPostProcessingDockWidget;
        // Guards the access to preset box 0 in the next line.
        ASSERT_GE(Window()->m_pPresetsDockWidget->m_PresetGroupBoxes.size(), 1);
        chain = Window()->m_pPresetsDockWidget->presetGroupBox(0)->m_pPostProcessing;
    }

    HDRSlider* Category(int n) const { return dock->m_pStructureValueSliders[n]; }
    // A user's move of a category slider.
    void Move(int n, float value) const
    {
        Category(n)->setRelativeValue(value);
        // The signal is emitted by hand so that the dock's reaction to a user's move runs.
        emit Category(n)->valueUpdated();
    }
    static QString GrooveOf(HDRSlider* slider) { return slider->findChild<QSlider*>()->styleSheet(); }

    HDRPostProcessingDockWidget* dock = nullptr;
    CPostProcessing* chain = nullptr;
};

TEST_F(StructureAssistantTest, BuiltAtTypeZeroHiddenWithFullValues)
{
    EXPECT_TRUE(dock->m_pStructureGroupBox->isHidden());
    EXPECT_EQ(dock->GetStructureTyp(), 0);
    EXPECT_FALSE(dock->m_pStructureShowDetectionButton->isEnabled());
    EXPECT_FLOAT_EQ(dock->m_pStructureSmoothSlider->getRelativeValue(), 0.25f);
    for (int n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(Category(n)->getRelativeValue(), 1.0f);
        EXPECT_TRUE(Category(n)->isHidden());
    }
    // A number out of range is not clamped to the nearest type: the type stays 0 and no button is
    // checked.
    dock->SetStructureTyp(11);
    EXPECT_EQ(dock->GetStructureTyp(), 0);
    for (QPushButton* button : dock->m_pStructureTypButtons)
        EXPECT_FALSE(button->isChecked());
}

TEST_F(StructureAssistantTest, EachTypeKeepsItsOwnValues)
{
    dock->m_pStructureTypButtons[1]->click();
    Move(0, 0.4f);
    EXPECT_EQ(chain->m_iStructureType, 1);
    // Values are shifted by one in the chain: slider 0 arrives at entry 1 and slider 3 at entry 4,
    // while the colours count from 0. The comparison uses the slider's own reading because it may
    // differ slightly from 0.4.
    EXPECT_FLOAT_EQ(chain->m_fStructureValues[1], Category(0)->getRelativeValue());

    dock->m_pStructureTypButtons[2]->click();
    EXPECT_EQ(dock->GetStructureTyp(), 2);
    // Type 2 was not touched yet, so its sliders stand at full and not at the 0.4 just set for
    // type 1.
    for (int n = 0; n < 4; ++n)
        EXPECT_FLOAT_EQ(Category(n)->getRelativeValue(), 1.0f) << n;
    EXPECT_EQ(Category(0)->getTitle(), "Himmel");
    EXPECT_TRUE(GrooveOf(Category(0)).contains("stop:0 #3f3f3f, stop:1 #7f7fdf")) << GrooveOf(Category(0)).toStdString();
    EXPECT_EQ(chain->m_iStructureType, 2);
    // The chain's colour is not the one painted: red and green are 1F here but 7f at the groove's
    // end.
    EXPECT_EQ(chain->m_uiStructureColors[0], 0x1F1FDFu);
    EXPECT_FALSE(Category(3)->isHidden());

    dock->m_pStructureTypButtons[1]->click();
    EXPECT_NEAR(Category(0)->getRelativeValue(), 0.4f, 0.01f);
    EXPECT_EQ(Category(0)->getTitle(), "organisch");

    // Type 0 hides the sliders and hands on type 0.
    dock->m_pStructureTypButtons[0]->click();
    EXPECT_EQ(chain->m_iStructureType, 0);
    EXPECT_TRUE(Category(0)->isHidden());
    EXPECT_EQ(dock->m_uiStructureColors[0], 0xFFFFFFu);
}

TEST_F(StructureAssistantTest, ZeroAndFullButtonsSetTheHiddenFourthSliderToo)
{
    // Type 9 shows no fourth slider, yet the chain still receives its value, so the buttons must
    // reach it too.
    dock->m_pStructureTypButtons[9]->click();
    EXPECT_TRUE(Category(3)->isHidden());
    dock->m_pStructureToZeroButton->click();
    for (int n = 0; n < 4; ++n)
        EXPECT_FLOAT_EQ(Category(n)->getRelativeValue(), 0.0f) << n;
    EXPECT_FLOAT_EQ(chain->m_fStructureValues[4], 0.0f);
    EXPECT_EQ(chain->m_iStructureType, 9);

    // Nothing to change: nothing handed on.
    chain->m_iStructureType = -5;
    dock->m_pStructureToZeroButton->click();
    EXPECT_EQ(chain->m_iStructureType, -5);

    // Going from zero to full is a real change, so the marker is overwritten and the whole record
    // arrives again.
    dock->m_pStructureToFullButton->click();
    EXPECT_FLOAT_EQ(Category(3)->getRelativeValue(), 1.0f);
    EXPECT_FLOAT_EQ(chain->m_fStructureValues[4], 1.0f);
    EXPECT_EQ(chain->m_iStructureType, 9);
    EXPECT_EQ(chain->m_uiStructureColors[3], 0x0F0F0Fu);
}
