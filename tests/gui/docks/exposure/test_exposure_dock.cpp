// The exposure group box and dock on a real one-image series: what the box
// shows and emits, the refusals for the only active image, the dock's phase
// lines and titles, the weight preset kept in the project and its hand-over
// to the main window's weight slot.

#include "engine/engine_init.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/exposure/exposure_group_box.h"
#include "gui/docks/exposure/exposure_label.h"
#include "gui/widgets/hdr_slider.h"
#include "model/exposure.h"
#include "tests/gui/docks/one_image_series.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// Stands in for the main window's weight slot: a weight that was not handed
// over by a preset (-1) switches the preset list to "custom".
class WeightReceiver : public QWidget
{
    Q_OBJECT

public:
    // Must be set before the first weight arrives, since the slot uses it without a check.
    HDRExposureDockWidget* dock = nullptr;
    QList<float> received;

public slots:
    void globalWeightChanged(CExposure* exposure, float weight)
    {
        // Looks at the weight still in the model, so it has to run before the assignment below.
        // That assignment also replaces the -1 mark, so the next change made by hand counts as
        // custom.
        if (exposure->m_fGlobalWeight != -1.0f)
            dock->ResetPresetToIndex(0);
        exposure->m_fGlobalWeight = weight;
        received << weight;
    }
};

namespace {

// The group box alone, on a series of one master image. The box is declared last and so destroyed
// first, before the series that holds the exposure it points to.
class ExposureGroupBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        qRegisterMetaType<CExposure*>("CExposure*");
        series = oneImageSeries();
        exposure = series->GetExposure(0);
        exposure->m_bMaster = true;
        box = std::make_unique<HDRExposureGroupBox>(nullptr);
    }

    std::unique_ptr<CExposureSeries> series;
    CExposure* exposure = nullptr;
    std::unique_ptr<HDRExposureGroupBox> box;
};

TEST_F(ExposureGroupBoxTest, ShowsTheMasterImageWithoutEmitting)
{
    exposure->m_fExposureValue = 0.25f;
    exposure->m_fGlobalWeight = 0.4f;
    // The spies are in place before SetExposure(), so a signal caused by setting the sliders from
    // code would be counted.
    QSignalSpy weightSpy(box.get(), &HDRExposureGroupBox::globalWeightChanged);
    QSignalSpy valueSpy(box.get(), &HDRExposureGroupBox::synExposureValueChanged);
    QSignalSpy activateSpy(box.get(), &HDRExposureGroupBox::activateExposure);

    box->SetExposure(exposure, false);

    EXPECT_EQ(box->title(), "IMG_0042.png");
    EXPECT_TRUE(box->isCheckable());
    EXPECT_TRUE(box->isChecked());
    // The box is never shown, so isVisible() would be false for its children; isVisibleTo() asks
    // whether the label would appear together with the box.
    EXPECT_TRUE(box->m_pMasterLabel->isVisibleTo(box.get()));
    EXPECT_FALSE(box->m_pDeleteButton->isVisibleTo(box.get()));
    EXPECT_FALSE(box->m_pImageLabel->pixmap().isNull());
    EXPECT_EQ(box->m_pWeightSlider->value(), 40);
    // The slider value fits 200 * value - 100: 0.25 gives -50. The next test goes the other way,
    // where (50 + 100) / 200 = 0.75.
    EXPECT_EQ(box->m_pExposureValueSlider->value(), -50);
    EXPECT_EQ(box->m_pExposure, exposure);
    EXPECT_EQ(weightSpy.count() + valueSpy.count() + activateSpy.count(), 0);

    box->SetExposure(nullptr, false);
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(box->isCheckable());
    EXPECT_TRUE(box->title().isEmpty());
    EXPECT_EQ(box->m_pExposure, nullptr);
}

TEST_F(ExposureGroupBoxTest, SliderMovesReportTheModelValue)
{
    box->SetExposure(exposure, false);
    QSignalSpy weightSpy(box.get(), &HDRExposureGroupBox::globalWeightChanged);
    QSignalSpy valueSpy(box.get(), &HDRExposureGroupBox::synExposureValueChanged);

    box->m_pWeightSlider->spinboxUpdated(70);
    box->m_pExposureValueSlider->spinboxUpdated(50);

    ASSERT_EQ(weightSpy.count(), 1);
    EXPECT_EQ(weightSpy[0][0].value<CExposure*>(), exposure);
    EXPECT_FLOAT_EQ(weightSpy[0][1].toFloat(), 0.7f);
    ASSERT_EQ(valueSpy.count(), 1);
    EXPECT_FLOAT_EQ(valueSpy[0][1].toFloat(), 0.75f);
}

TEST_F(ExposureGroupBoxTest, TheOnlyActiveImageCannotBeSwitchedOffOrDeleted)
{
    box->SetExposure(exposure, false);
    QSignalSpy activateSpy(box.get(), &HDRExposureGroupBox::activateExposure);
    QSignalSpy deleteSpy(box.get(), &HDRExposureGroupBox::deleteExposure);

    box->setChecked(false);
    // setChecked() from code emits no clicked(), so the handler is called by hand with the state a
    // click would pass. It must check the box again and emit nothing.
    box->activateClicked(false);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(activateSpy.count(), 0);

    QString title;
    int buttons = -1;
    // Has to be set up before deleteClicked(), which does not return until the modal box is
    // answered. A count still at -1 would mean that no box came up.
    testsupport::AnswerNextModalBox("Ok", [&](QWidget* shown) {
        title = shown->windowTitle();
        buttons = int(shown->findChildren<QPushButton*>().size());
    });
    box->deleteClicked();
    EXPECT_EQ(title, "Löschen nicht möglich");
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(deleteSpy.count(), 0);
}

TEST_F(ExposureGroupBoxTest, ThumbnailClicksToggleTheDisplay)
{
    box->SetExposure(exposure, false);
    QSignalSpy colourSpy(box.get(), &HDRExposureGroupBox::displayExposureColour);
    QSignalSpy weightMapSpy(box.get(), &HDRExposureGroupBox::displayExposureWeightmap);

    QTest::mouseClick(box->m_pImageLabel, Qt::LeftButton);
    EXPECT_TRUE(box->m_bDisplayToggle);
    QTest::mouseClick(box->m_pImageLabel, Qt::LeftButton);
    EXPECT_FALSE(box->m_bDisplayToggle);
    EXPECT_EQ(colourSpy.count(), 2);

    QTest::mouseClick(box->m_pWeightMapLabel, Qt::LeftButton);
    // Both thumbnails share this one toggle. It was off after the second image click, so the
    // weight map click turns it on.
    EXPECT_TRUE(box->m_bDisplayToggle);
    EXPECT_EQ(weightMapSpy.count(), 1);
    EXPECT_EQ(colourSpy.count(), 2);
}

// The dock inside a receiver that is both its Qt parent and the target of its weights. The
// receiver therefore exists first and learns of the dock only once that is built.
class ExposureDockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        series = oneImageSeries();
        receiver = std::make_unique<WeightReceiver>();
        testing::internal::CaptureStdout();
        dock = new HDRExposureDockWidget("Belichtungsreihe", receiver.get(), {});
        constructionLog = QString::fromStdString(testing::internal::GetCapturedStdout());
        receiver->dock = dock;
    }

    void TearDown() override
    {
        // Deletes the dock too, as a child of the receiver. This comes before the series goes,
        // because the dock's group box points to an exposure in it.
        receiver.reset();
        series.reset();
    }

    QString Title()
    {
        // Reading the title changes the dock: it is made inactive first, and the titles expected
        // in the tests are those of that state.
        dock->setActive(false);
        return dock->windowTitle();
    }

    std::unique_ptr<CExposureSeries> series;
    std::unique_ptr<WeightReceiver> receiver;
    HDRExposureDockWidget* dock = nullptr;
    QString constructionLog;
};

TEST_F(ExposureDockTest, LogsItsPhasesAndTitlesTheSeries)
{
    for (const char* phase : {" ms - HDRWeightPresets", " ms - HDRGroupBoxes", " ms - spacerItem"})
        EXPECT_TRUE(constructionLog.contains(phase)) << phase;
    EXPECT_EQ(dock->m_pWeightPresetComboBox->currentIndex(), 1);

    dock->UpdateExposures(series.get(), false);
    EXPECT_EQ(Title(), "Belichtungsreihe mit 1 Bild(ern)");
    EXPECT_FALSE(dock->m_pGroupBox->isHidden());
    EXPECT_EQ(dock->m_pGroupBox->m_pExposure, series->GetExposure(0));

    dock->UpdateExposures(nullptr, false);
    EXPECT_EQ(Title(), "Belichtungsreihe");
    EXPECT_TRUE(dock->m_pGroupBox->isHidden());
}

TEST_F(ExposureDockTest, ProjectPresetLoadsWithoutComputingWeights)
{
    dock->UpdateExposures(series.get(), false);
    QSignalSpy weightSpy(dock->m_pGroupBox, &HDRExposureGroupBox::globalWeightChanged);
    const QString path = testsupport::tempDir() + "/preset.ini";

    const struct {
        QVariant stored;  // invalid: key missing
        // Anything but a known index falls back to 0, custom: a missing key, 9 beyond the list, -1
        // and a word that is no number.
        int expected;
    } cases[] = {{3, 3}, {4, 4}, {QVariant(), 0}, {9, 0}, {-1, 0}, {"drei", 0}};
    for (const auto& c : cases) {
        {
            // The inner block ends this object's life before the next one opens the same file, so
            // the value has been written by then.
            QSettings settings(path, QSettings::IniFormat);
            settings.clear();
            if (c.stored.isValid())
                settings.setValue("ExposureDock/Preset", c.stored);
        }
        QSettings settings(path, QSettings::IniFormat);
        // Starts from 1, which no case expects, so an index left unchanged by LoadProject() fails.
        dock->ResetPresetToIndex(1);
        dock->LoadProject(&settings, QString());
        EXPECT_EQ(dock->m_pWeightPresetComboBox->currentIndex(), c.expected) << c.stored.toString().toStdString();
    }
    EXPECT_EQ(weightSpy.count(), 0);
    EXPECT_TRUE(receiver->received.isEmpty());

    QSettings settings(path, QSettings::IniFormat);
    dock->ResetPresetToIndex(2);
    dock->SaveProject(&settings, QString());
    EXPECT_EQ(settings.value("ExposureDock/Preset").toInt(), 2);
}

TEST_F(ExposureDockTest, PresetChangeReachesTheMainWindowAndKeepsThePreset)
{
    dock->UpdateExposures(series.get(), false);
    CExposure* first = series->GetExposure(0);

    // The preset leaves -1 in the model before the weight signal goes out. The receiver finds that
    // mark, so it leaves the list at 2 and stores the real weight.
    dock->m_pWeightPresetComboBox->setCurrentIndex(2);
    ASSERT_EQ(receiver->received.size(), 1);
    EXPECT_EQ(dock->m_pWeightPresetComboBox->currentIndex(), 2);
    EXPECT_FLOAT_EQ(first->m_fGlobalWeight, receiver->received[0]);
    EXPECT_NE(first->m_fGlobalWeight, -1.0f);

    // A weight moved by the user makes the preset "custom".
    dock->m_pGroupBox->m_pWeightSlider->spinboxUpdated(30);
    EXPECT_EQ(dock->m_pWeightPresetComboBox->currentIndex(), 0);
    EXPECT_FLOAT_EQ(first->m_fGlobalWeight, 0.3f);
}

TEST_F(ExposureDockTest, PresetWithoutReceiverLeavesNoHandOverMarkInTheModel)
{
    auto* lonely = new HDRExposureDockWidget("Belichtungsreihe", nullptr, {});
    lonely->UpdateExposures(series.get(), false);
    lonely->m_pWeightPresetComboBox->setCurrentIndex(2);
    // With no receiver nothing outside the dock overwrites the mark, so the dock itself has to
    // leave a real weight.
    EXPECT_NE(series->GetExposure(0)->m_fGlobalWeight, -1.0f);
    // No parent owns this dock, so it is deleted here, while the series it shows still exists.
    delete lonely;
}

TEST_F(ExposureDockTest, AnalyseValuesSkipNullPointers)
{
    f32 sharpness = 0.0f;
    f32 light = 0.0f;
    dock->GetAnalyseExposureValues(&sharpness, nullptr, &light);
    EXPECT_FLOAT_EQ(sharpness, 0.25f);
    EXPECT_FLOAT_EQ(light, 0.9f);
    f32 shadow = 0.0f;
    // The first call left out the middle value; this one asks for it alone, with null on both
    // sides.
    dock->GetAnalyseExposureValues(nullptr, &shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow, 0.02f);
}

TEST_F(ExposureDockTest, DisplaySignalsClearTheThumbnailHighlights)
{
    dock->UpdateExposures(series.get(), false);
    HDRExposureGroupBox* box = dock->m_pGroupBox;
    box->SetLabelHighlights(true, true);
    QTest::mouseClick(box->m_pWeightMapLabel, Qt::LeftButton);
    // Both highlights were set by hand; the click on the weight map must take the one off the
    // image thumbnail.
    EXPECT_FALSE(box->m_pImageLabel->m_bHighlighted);
    dock->ResetDisplayState(series.get());
    EXPECT_FALSE(box->m_bDisplayToggle);
}

}  // namespace

#include "test_exposure_dock.moc"
