// Copy to source and the correction window on the real main window with a
// small photo loaded and a brightness effect in the current chain.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/application_state.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <FreeImage.h>

#include <algorithm>
#include <vector>

namespace {

// A 64 x 48 photo: red rising to the right, green downwards.
QString writeCopySourcePhoto()
{
    const int width = 64;
    const int height = 48;
    const QString path = testsupport::tempDir() + "/copy_source.png";
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps its scan lines bottom-up, so the index is mirrored to put y = 0 at the
        // top of the picture.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // The ramps end at 40 + 63 * 2 = 166 and 30 + 47 * 3 = 171, so no byte wraps and the
            // brightness effect has room above. The FI_RGBA constants give the channel order of
            // the platform.
            line[x * 3 + FI_RGBA_RED] = BYTE(40 + x * 2);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(30 + y * 3);
            line[x * 3 + FI_RGBA_BLUE] = 90;
        }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(bitmap);
    return path;
}

// Brings the main window to the state both tests start from: one photo loaded, and a preset chosen
// whose chain holds one active brightness effect.
class CopyToSourceTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The modes are set before Construct(), so the window is built with preview and real-time
        // mode on.
        state()->m_bPreviewMode = true;
        state()->m_bRealTimeMode = true;
        Construct();
        Window()->resize(1200, 900);
        Window()->show();

        auto* series = new CExposureSeries();
        VecSExp entries{SExp{writeCopySourcePhoto(), nullptr, -1.0f}};
        series->LoadImages(entries);
        // A failed assertion in SetUp() makes the framework skip the test body, so the tests can
        // rely on exposure 0.
        ASSERT_EQ(series->GetExposureCount(), 1);
        Window()->m_pExposureSeries = series;
        Window()->ShowLoadedSeries(false, false);

        // The brightness effect, turned up, in the preset the user picks.
        HDRPostProcessingDockWidget* dock = Dock();
        HDRPresetsDockWidget* presets = Window()->m_pPresetsDockWidget;
        ASSERT_FALSE(presets->m_PresetGroupBoxes.isEmpty());
        HDRPresetGroupBox* box = presets->presetGroupBox(0);
        // The chain belongs to the preset box; the fixture only keeps a pointer to change and
        // inspect it.
        m_pChain = box->m_pPostProcessing;
        for (const SPPOperator& op : dock->m_vDefaultOperators)
            if (op.strKernel == "MP_calcPixelBasicTools")
                m_pChain->m_Operators.append(op);
        // Guards against both a missing and a duplicate kernel, since the code below and the tests
        // use operator 0.
        ASSERT_EQ(m_pChain->m_Operators.size(), 1);
        for (const float value : {0.8f, 0.5f, 0.5f}) {
            SPPParameter slider;
            slider.eType = SPPParameter::Slider;
            slider.pfValues[0] = value;
            m_pChain->m_Operators[0].Parameters.append(slider);
        }
        // The mask curve fully open, normal blending at full opacity, no geometry.
        SPPParameter curve;
        curve.eType = SPPParameter::Curve;
        // Six points as x, y pairs: x runs from 0 to 1 in steps of 0.2 and y stays at 1.
        const float open[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::copy(open, open + 12, curve.pfValues);
        SPPParameter blend;
        blend.eType = SPPParameter::LayerMethod;
        blend.pfValues[1] = 100.0f;
        SPPParameter geometry;
        geometry.eType = SPPParameter::Geometry;
        for (const SPPParameter& parameter : {curve, blend, geometry})
            m_pChain->m_Operators[0].Parameters.append(parameter);
        // The click comes after the chain is filled, because it makes the chain current in the
        // dock and the stack list is expected to show its one row straight away.
        presets->labelClicked(box);
        ASSERT_EQ(dock->GetCurrentPostProcessing(), m_pChain);
        ASSERT_EQ(dock->m_pStackList->count(), 1);
    }

    // The application state and the stencil flag outlive the window, and the tests change them, so
    // they are put back for whichever test runs next.
    void TearDown() override
    {
        state()->m_bPreviewMode = true;
        state()->m_bRealTimeMode = true;
        MP_UI_SetStencilActive(1);
        MainWindowTest::TearDown();
    }

    static CApplicationState* state() { return CApplicationState::Instance(); }
    HDRPostProcessingDockWidget* Dock() const { return Window()->m_pPostProcessingDockWidget; }
    CExposure* Exposure() const { return Window()->m_pExposureSeries->GetExposure(0); }

    // Returns a copy, so that a picture can still be compared after the window has rendered
    // another. A null image is reported as a failure and gives an empty vector.
    std::vector<uint16_t> CurrentImage(int* width, int* height) const
    {
        const uint16_t* image = Window()->GetCurrentImage(width, height);
        EXPECT_NE(image, nullptr);
        return image ? std::vector<uint16_t>(image, image + size_t(*width) * *height * 3) : std::vector<uint16_t>();
    }

    CPostProcessing* m_pChain = nullptr;
};

// The count must be above zero, as it is the divisor. Here it is 64 * 48 * 3 = 9216 samples.
double copySourceMean(const uint16_t* data, size_t count)
{
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i)
        sum += data[i];
    return sum / double(count);
}

TEST_F(CopyToSourceTest, TheFullSizeResultBecomesTheSourceAndTheEffectsTurnOff)
{
    CExposure* exposure = Exposure();
    const int width = exposure->m_iWidth;
    const int height = exposure->m_iHeight;
    const size_t count = size_t(width) * height * 3;
    ASSERT_EQ(QSize(width, height), QSize(64, 48));
    // Taken now because the copy overwrites these pixels.
    const double sourceMean = copySourceMean(exposure->m_pRGB, count);

    // The full-size result, then back to preview mode for the copy.
    QPushButton* previewButton = Window()->m_pImagePreview->GetPreviewModeButton();
    // Leaving preview mode makes the window supply the full-size picture, which can then be
    // compared with the source sample by sample.
    previewButton->setChecked(false);
    int w = 0;
    int h = 0;
    const std::vector<uint16_t> result = CurrentImage(&w, &h);
    ASSERT_EQ(QSize(w, h), QSize(width, height));
    const double resultMean = copySourceMean(result.data(), count);
    // Makes sure the effect is visible at all. Without a clear gain, the last check could not tell
    // one application from two.
    ASSERT_GT(resultMean, sourceMean * 1.05) << "the effect brightens";
    previewButton->setChecked(true);

    Dock()->copyToOriginalClicked();

    EXPECT_TRUE(state()->m_bPreviewMode);
    // Exact equality: the copy must take the full-size result although it was started in preview
    // mode.
    EXPECT_TRUE(std::equal(result.begin(), result.end(), exposure->m_pRGB));
    // The preview is the new source resampled.
    std::vector<uint16_t> preview(size_t(exposure->m_iPreviewWidth) * exposure->m_iPreviewHeight * 3);
    MP_ResampleImage(float(exposure->m_iPreviewWidth), float(exposure->m_iPreviewHeight),
                     float(exposure->m_iPreviewWidth), float(width), float(height), 0.0f, 0.0f, float(width),
                     float(height), result.data(), preview.data());
    EXPECT_TRUE(std::equal(preview.begin(), preview.end(), exposure->m_pPreviewRGB));
    // The effect is switched off but not removed: the operator stays in the chain and its row
    // stays in the list, unchecked.
    EXPECT_FALSE(m_pChain->m_Operators[0].bActive);
    ASSERT_EQ(Dock()->m_pStackList->count(), 1);
    EXPECT_EQ(Dock()->m_pStackList->item(0)->checkState(), Qt::Unchecked);

    // The brightening is not applied a second time.
    previewButton->setChecked(false);
    const std::vector<uint16_t> after = CurrentImage(&w, &h);
    ASSERT_EQ(after.size(), count);
    // Within 1 % of the earlier mean, well below the gain of more than 5 % asserted above.
    EXPECT_NEAR(copySourceMean(after.data(), count), resultMean, resultMean * 0.01);
}

TEST_F(CopyToSourceTest, TheCorrectionWindowSwitchesPreviewOnForItsRunAndBackAfter)
{
    Window()->m_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(false);
    QPushButton* previewButton = Window()->m_pImagePreview->GetPreviewModeButton();
    // Preview mode, the stencil button and the engine's stencil flag all start off, so that
    // whatever the window changes shows up in the checks.
    previewButton->setChecked(false);
    ASSERT_FALSE(state()->m_bPreviewMode);
    Dock()->m_pStencilActiveButton->setChecked(false);
    MP_UI_SetStencilActive(0);

    // These start with the opposite of what is expected, so the test fails if the timer never
    // reaches the window.
    bool previewDuringRun = false;
    bool stencilFlagDuringRun = true;
    QSize pictureSize;
    QTimer closer;
    // The click on the open button does not return while the modal window runs. A timer started
    // beforehand polls from inside that window's event loop and closes it.
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* painter = qobject_cast<CStencilPainter*>(QApplication::activeModalWidget());
        // The window may not exist or not be shown yet; the next tick tries again.
        if (!painter || !painter->isVisible())
            return;
        // Stopped first so that the handler does not run again while the window closes. The states
        // are read before the finish button ends the run.
        closer.stop();
        previewDuringRun = state()->m_bPreviewMode;
        stencilFlagDuringRun = MP_UI_GetStencilActive() != 0;
        pictureSize = painter->ImageSize();
        painter->FinishButton()->click();
    });
    closer.start();
    testing::internal::CaptureStdout();
    Dock()->m_pStencilOpenButton->click();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CStencilPainter::Show() -> Return value: 1"), std::string::npos) << log;

    EXPECT_TRUE(previewDuringRun);
    EXPECT_FALSE(stencilFlagDuringRun);
    EXPECT_FALSE(pictureSize.isEmpty());
    // Preview mode returns to what it was before, but the stencil does not: finishing leaves both
    // its button and the engine flag on.
    EXPECT_FALSE(state()->m_bPreviewMode);
    EXPECT_TRUE(Dock()->m_pStencilActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
}

}  // namespace
