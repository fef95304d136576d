// The fusion dock's project keys: what is written, the defaults of a project
// without them, a silent load, a saved preset applied over the loaded values,
// and values from a foreign or damaged file.

#include "tests/gui/docks/operator/fusion_dock_fixture.h"

#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/combo_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryFile>

#include <memory>

namespace {

// Checks how the fusion dock's state goes out to an INI file and comes back. Each test builds a
// dock through the base fixture, moves some of its widgets, and passes a QSettings object made by
// Project() to SaveProject or LoadProject. What came of it is read from the widgets, from the
// stored keys or from the parameter block the dock fills. The starting position matters: a widget
// has to stand away from the expected value before a load, or the check would pass without the
// load doing anything.
class FusionProjectTest : public FusionDockTest
{
protected:
    // The text is written first and QSettings is opened on the finished file, so it parses exactly
    // this content; without content there is no key at all. The open is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<QSettings> Project(const QString& content = QString())
    {
        const QString path = testsupport::tempDir() + QString("/fusion_project_%1.ini").arg(++m_iFiles);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
        file.close();
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }

    // Raised before each use, so the first file is number 1. Two projects in one test need
    // different paths, because QSettings objects on the same file share their data.
    int m_iFiles = 0;
};

}  // namespace

// Compares the complete key list, so an added, dropped or renamed key fails, and then loads
// changed values back.
TEST_F(FusionProjectTest, TheShippedDockWritesItsKeysWithOneParameterKey)
{
    HDROperatorDockWidget* dock = Build();
    // The slider is set by position, but the project holds the relative value: position 20 is
    // expected as 0.2 below.
    dock->ParameterSlider(0, 2)->setValueSilent(20);
    auto settings = Project();
    dock->SaveProject(settings.get(), QString());
    // The parameter key is made of the operator row and the parameter index, each padded to four
    // digits, so slider (0, 2) becomes Operator0000/Parameter0002.
    const QStringList expected = {"OperatorDock/Preset",
                                  "OperatorDock/Operator",
                                  "OperatorDock/Operator0000/Parameter0002",
                                  "OperatorDock/Sigmoid",
                                  "OperatorDock/DepthSmooth",
                                  "OperatorDock/DepthErode",
                                  "OperatorDock/DepthInverted",
                                  "OperatorDock/m_pDeGhostGroupBox",
                                  "OperatorDock/m_pDeGhostLocalCheckBox",
                                  "OperatorDock/m_pDeGhostLocalComboBox",
                                  "OperatorDock/m_pDeGhostBlendSlider",
                                  "OperatorDock/m_pDeGhostSlider",
                                  "OperatorDock/m_pDeGhostPanoramaCheckBox"};
    QStringList keys = settings->allKeys();
    QStringList sortedExpected = expected;
    keys.sort();
    sortedExpected.sort();
    EXPECT_EQ(keys, sortedExpected);
    EXPECT_EQ(settings->value("OperatorDock/Preset").toInt(), -1);
    EXPECT_FLOAT_EQ(settings->value("OperatorDock/Operator0000/Parameter0002").toFloat(), 0.2f);

    // Round trip into a second dock.
    dock->m_pDepthmapInvertButton->setChecked(true);
    dock->m_pDeGhostSlider->setRelativeValue(0.8f);
    dock->SaveProject(settings.get(), QString());
    settings->sync();
    // Moves both controls away from what was just saved, 90 against 20 and unchecked against
    // checked, so only a working load can bring them back.
    dock->ParameterSlider(0, 2)->setValueSilent(90);
    dock->m_pDepthmapInvertButton->setChecked(false);
    dock->LoadProject(settings.get(), QString());
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->getRelativeValue(), 0.2f);
    EXPECT_TRUE(dock->m_pDepthmapInvertButton->isChecked());
    // The tolerance of 0.011 lets this slider come back about a hundredth off, between 0.79 and
    // 0.81.
    EXPECT_NEAR(dock->m_pDeGhostSlider->getRelativeValue(), 0.8f, 0.011f);
}

TEST_F(FusionProjectTest, AProjectWithoutKeysLoadsTheDefaultsSilently)
{
    HDROperatorDockWidget* dock = BuildFrom(twoOperatorCatalogue());
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->m_pDeGhostLocalCheckBox->setChecked(false);
    dock->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    dock->m_pFusionComboBox->setCurrentIndex(1);
    dock->m_pSigmoidSlider->setRelativeValue(0.9f);
    // The spies are made after the setters above, so signals from the preparation are not counted
    // and zero speaks for the load alone.
    QSignalSpy updated(dock, &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(dock, &HDROperatorDockWidget::operatorUpdatedForced);

    auto settings = Project();
    dock->LoadProject(settings.get(), QString());
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(forced.count(), 0);
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentText(), "Menschen/Tiere");
    // The load sends no signal, yet it must still reach the values behind the group box.
    EXPECT_FALSE(m_raw->DeGhostValues().bDeGhost);
    EXPECT_EQ(dock->m_pFusionComboBox->currentText(), "Diskrete Fusion (standard)");
    EXPECT_EQ(dock->m_pFusionMetricComboBox->currentText(), "Metrik: Tageslicht");
    EXPECT_TRUE(dock->m_pHDRFusionButton->isChecked());
    EXPECT_FLOAT_EQ(dock->m_pSigmoidSlider->getRelativeValue(), 0.5f);
    // Missing parameter keys read as 0, not as the defaults; preset 0 is
    // already chosen (construction fell back to it), so nothing is applied.
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->getRelativeValue(), 0.0f);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(1, 3)->getRelativeValue(), 0.0f);
}

// The same file content is loaded under an equal and then a different preset index, which shows
// that the change of index decides whether the preset is applied.
TEST_F(FusionProjectTest, AnEqualPresetIndexKeepsTheLoadedValues)
{
    HDROperatorDockWidget* dock = BuildFrom(twoOperatorCatalogue());
    dock->m_pPresetComboBox->setCurrentIndex(2);
    // In an INI file a backslash separates the subgroup, so this line is read as
    // OperatorDock/Operator0001/Parameter0004.
    auto settings = Project("[OperatorDock]\nPreset=2\nOperator=1\nOperator0001\\Parameter0004=0.9\n");
    dock->LoadProject(settings.get(), QString());
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(1, 4)->getRelativeValue(), 0.9f);
    EXPECT_FLOAT_EQ(dock->ParameterSlider(1, 1)->getRelativeValue(), 0.0f);

    // A different index applies its preset over them.
    auto other = Project("[OperatorDock]\nPreset=4\nOperator=1\nOperator0001\\Parameter0004=0.9\n");
    // The preset still stands at 2, so loading 4 is a change: the preset's 0.5 replaces the 0.9
    // from the file.
    dock->LoadProject(other.get(), QString());
    EXPECT_FLOAT_EQ(dock->ParameterSlider(1, 4)->getRelativeValue(), 0.5f);
}

TEST_F(FusionProjectTest, AForeignRowAndANonNumberLoadWithoutHarm)
{
    HDROperatorDockWidget* dock = Build();
    // Qt's text to float conversion accepts nan and inf as numbers, so a failed conversion does
    // not sort them out. Both must end as 0, for the sigmoid too, whose default is 0.5.
    auto settings = Project("[OperatorDock]\nOperator=7\nPreset=-1\nOperator0000\\Parameter0002=nan\nSigmoid=inf\n"
                            "m_pDeGhostLocalComboBox=9\n");
    dock->LoadProject(settings.get(), QString());
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    EXPECT_EQ(dock->GetCurrentOperatorKernel(), "MP_calcPixelHDRaverage");
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->getRelativeValue(), 0.0f);
    EXPECT_FLOAT_EQ(dock->m_pSigmoidSlider->getRelativeValue(), 0.0f);
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    static float block[kFusionParameterRows][kFusionParameterValues];
    dock->GetOperatorParameters(block);
    // The first index is the parameter index, so this is slider (0, 2). A nan here would fail,
    // since it equals nothing.
    EXPECT_EQ(block[2][0], 0.0f);
}
