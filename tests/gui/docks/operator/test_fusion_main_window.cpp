// The fusion dock in the real window: a preset chosen on the strip reaches
// the document's series and recomputes the picture, and a new project puts
// the preset, the depth map and the deghost group back.

#include "tests/gui/docks/operator/fusion_dock_fixture.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/combo_box.h"
#include "engine/settings.h"
#include "model/exposure_series.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <FreeImage.h>

#include <array>

namespace {

// Runs on the main window's fixture, not on the dock's. The dock belongs to the window, so m_dock
// is only borrowed and must not be used once the window is gone.
class FusionInWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const QString path = testsupport::tempDir() + "/HDROperators_window.xml";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(twoOperatorCatalogue().toUtf8());
        file.close();
        // The path has to be set before Construct(), because the dock reads its catalogue while it
        // is built. The count of two below confirms that the file was used and not the shipped
        // catalogue.
        HDROperatorDockWidget::SetCataloguePath(path);
        Construct();
        m_dock = Window()->m_pHDROperatorDock;
        ASSERT_EQ(m_dock->OperatorCount(), 2u);
    }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        MainWindowTest::TearDown();
        // The path is shared by all docks and outlives the window, so the shipped one is put back
        // for the tests that follow.
        HDROperatorDockWidget::SetCataloguePath(":/operators/HDROperators.xml");
    }

    void LoadPhoto()
    {
        Window()->show();
        const QString path = testsupport::tempDir() + "/fusion_photo.png";
        FIBITMAP* bitmap = FreeImage_Allocate(96, 64, 24);
        // FreeImage reads the colour as blue, green, red and reserved on little-endian machines,
        // which makes this red 200, green 120, blue 60. The temporary array lives until the call
        // returns, so its pointer holds long enough.
        FreeImage_FillBackground(bitmap, std::array<BYTE, 4>{60, 120, 200, 0}.data());
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
        // The bitmap is ours and no longer needed: the window loads the picture from the file.
        FreeImage_Unload(bitmap);
        Window()->loadImage(path, true);
        ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    }

    HDROperatorDockWidget* m_dock = nullptr;
};

}  // namespace

TEST_F(FusionInWindowTest, APresetChosenOnTheStripReachesTheSeriesAndRecomputes)
{
    LoadPhoto();
    CExposureSeries* series = Window()->m_pExposureSeries;
    const int changesBefore = Window()->m_iChangesSinceUndo;

    // With two operators entry 2 is "Entropie normal", of row 1.
    m_dock->m_pPresetComboBox->setCurrentIndex(0);
    m_dock->m_pPresetComboBox->setCurrentIndex(2);
    EXPECT_EQ(m_dock->m_pPresetComboBox->currentText(), "HDR Preset Entropie normal");
    EXPECT_EQ(series->m_strOperator, "MP_calcPixelHDRentropy");
    const float expected[5] = {0.01f, 0.5f, 0.0f, 0.5f, 0.1f};
    for (int p = 0; p < 5; ++p)
        EXPECT_FLOAT_EQ(series->m_fParameters[p][0], expected[p]) << p;
    // The operator has five parameters, so the remaining rows of the series have to be 0 and not
    // keep values from an earlier operator.
    for (int p = 5; p < kFusionParameterRows; ++p)
        EXPECT_EQ(series->m_fParameters[p][0], 0.0f) << p;
    // The choice also counts as a change to the document, not just as a new state of the strip.
    EXPECT_GT(Window()->m_iChangesSinceUndo, changesBefore);
}

TEST_F(FusionInWindowTest, ANewProjectAppliesPresetThreeResetsTheDepthMapAndTakesTheDialogsDeghosting)
{
    LoadPhoto();
    // Everything a new project has to put back is first moved elsewhere: another preset, both
    // sliders and the invert button.
    m_dock->m_pPresetComboBox->setCurrentIndex(1);
    m_dock->m_pDepthmapSmoothSlider->setRelativeValue(0.9f);
    m_dock->m_pDepthmapErodeSlider->setRelativeValue(0.4f);
    m_dock->m_pDepthmapInvertButton->setChecked(true);
    // The values go to the dialog only. If the group is on afterwards, newProject() has fetched
    // them from there.
    SRawDeGhostValues values;
    values.bDeGhost = true;
    values.bLocal = false;
    values.iLocalMethod = 0;
    ASSERT_NE(HDRRAWDevelopmentWindow::Instance(), nullptr);
    HDRRAWDevelopmentWindow::Instance()->SetDeGhostValuesFromOperatorDock(values);

    // With the save question off, newProject() does not stop for an answer that this test does not
    // give.
    MP_UI_SetSaveQuery(0);
    ASSERT_TRUE(Window()->newProject());
    EXPECT_EQ(m_dock->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(m_dock->m_pOperatorList->currentRow(), 1);
    // 0.2 at position 4 belongs to entry 3, "Entropie weich"; the "normal" entry before it has 0.1
    // there.
    EXPECT_FLOAT_EQ(m_dock->ParameterSlider(1, 4)->getRelativeValue(), 0.2f);
    EXPECT_FLOAT_EQ(m_dock->m_pDepthmapSmoothSlider->getRelativeValue(), 0.5f);
    EXPECT_FLOAT_EQ(m_dock->m_pDepthmapErodeSlider->getRelativeValue(), 0.0f);
    EXPECT_FALSE(m_dock->m_pDepthmapInvertButton->isChecked());
    EXPECT_TRUE(m_dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(m_dock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(m_dock->m_pDeGhostLocalComboBox->currentIndex(), 0);
}
