// The RAW import dialog: defaults without "rawdev.ini", the file round trip,
// combo indices outside their lists, the group states, the button groups, the
// ultra PLUS warning, the screen classes and the white-balance selector.

#include "engine/engine_init.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/raw/raw_development_window.h"
#include "gui/raw/white_balance_widgets.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/spin_boxes.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// Each test starts without a settings file and owns at most one window. A test that needs stored
// values calls WriteSettings() first and Build() second, because the dialog reads them while it is
// being constructed.
class RawDevelopmentWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(SettingsFile()); }
    void TearDown() override { m_window.reset(); }

    static QString SettingsFile() { return Helper::UserFolder() + "rawdev.ini"; }

    // The fixture keeps ownership of the window it returns. A second call destroys the first
    // window, so pointers to it or to its widgets from an earlier call must not be used
    // afterwards.
    HDRRAWDevelopmentWindow* Build(int screenWidth = 1920)
    {
        // The old window goes before the engine is set up again, so no window lives through a
        // change of screen width. MP_Init() in turn has to come before the constructor, which
        // picks its sizes by that width.
        m_window.reset();
        MP_Init("", 2, screenWidth, 1080);
        m_window = std::make_unique<HDRRAWDevelopmentWindow>(nullptr);
        return m_window.get();
    }

    static void WriteSettings(const QList<QPair<QString, QVariant>>& keys)
    {
        // The QSettings object is local on purpose: its destructor writes the values to disk, so
        // the file is complete when this function returns.
        QSettings ini(SettingsFile(), QSettings::IniFormat);
        for (const auto& [key, value] : keys)
            ini.setValue(key, value);
    }

    std::unique_ptr<HDRRAWDevelopmentWindow> m_window;
};

}  // namespace

TEST_F(RawDevelopmentWindowTest, AFirstStartTakesTheDefaultsAndEveryClosingWritesTheFile)
{
    // A value other than the default 4 is planted first. Without it, the check for 4 further down
    // could pass on a leftover instead of on what Build() did.
    MP_UI_SetAlignMTBSize(6);
    HDRRAWDevelopmentWindow* w = Build();
    EXPECT_EQ(w->GetImageType(), 0);
    EXPECT_EQ(w->m_fWhiteBalance, -1.0f);
    EXPECT_EQ(w->m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(w->m_pScaleComboBox->currentIndex(), 4);
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 1);
    EXPECT_FALSE(w->m_pColorspaceGroupBox->isChecked());
    EXPECT_TRUE(w->m_pRAWjpgprvlumCheckBox->isChecked());
    EXPECT_EQ(w->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(w->GetDenoiseQuality(), 1);
    EXPECT_EQ(w->GetAlignQuality(), 1);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_FALSE(w->m_pScaleGroupBox->isVisibleTo(w));
    EXPECT_TRUE(w->m_pRAWOptionsGroupBox->isVisibleTo(w));
    // Building the dialog only reads. The file must still be absent here, or the check after the
    // Escape key would prove nothing.
    EXPECT_FALSE(QFile::exists(SettingsFile()));

    QSignalSpy closed(w, &HDRRAWDevelopmentWindow::closed);
    w->show();
    // Escape closes without confirming, yet the file is written all the same: saving depends on
    // the closing, not on m_bConfirmed.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w->m_bConfirmed);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFile::exists(SettingsFile()));

    // Each value set here differs from its default, so finding it again in the next window shows
    // that it went through the file.
    w->m_pOrientationCheckBox->setChecked(true);
    w->m_pColorspaceComboBox->setCurrentIndex(5);
    w->m_pScaleSpinBox->setValue(250.0);
    w->m_pDenoiseSlider->setRelativeValue(0.75f);
    w->m_pAlignmentMTBsizeComboBox->setCurrentIndex(0);
    w->show();
    w->m_pConfirmButton->click();
    EXPECT_TRUE(w->m_bConfirmed);
    EXPECT_EQ(closed.count(), 2);
    // Item 0 of the block size list stands for size 2. The default is 4, and item 2 gives 6 in the
    // test with the unwritable file.
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);

    // This destroys the window behind w, so from here on only the new pointer may be used.
    HDRRAWDevelopmentWindow* again = Build();
    EXPECT_TRUE(again->m_pOrientationCheckBox->isChecked());
    EXPECT_EQ(again->m_pColorspaceComboBox->currentIndex(), 5);
    EXPECT_EQ(again->m_pScaleSpinBox->value(), 250.0);
    EXPECT_NEAR(again->m_pDenoiseSlider->getRelativeValue(), 0.75f, 0.01f);
    EXPECT_EQ(again->m_fWhiteBalance, -1.0f);  // the temperature is not kept
    // The free function needs no window pointer and still gives the values of the dialog that was
    // just reopened.
    const SRawImportSettings settings = GetRawImportSettings();
    EXPECT_TRUE(settings.bAutoRotate);
    EXPECT_EQ(settings.iColorSpace, 5);
}

TEST_F(RawDevelopmentWindowTest, IndicesOutsideTheListsReadAsTheDefaultItem)
{
    // Index 9 lies past the end of its list and -3 before the start. Denoise buttons 1 and 3 are
    // both stored as checked, and the alignment button that is on by default is stored as off,
    // which leaves that group with none.
    WriteSettings({{"m_pScaleComboBox", 9}, {"m_pColorspaceComboBox", -3}, {"m_pDenoiseQualityButton2", false},
                   {"m_pDenoiseQualityButton1", true}, {"m_pDenoiseQualityButton3", true},
                   {"m_pAlignmentQualityButton2", false}});
    HDRRAWDevelopmentWindow* w = Build();
    // The combo box itself shows no item for a bad index and reports -1. The repair happens on
    // reading: GetRawImportSettings() turns -1 into the default item, 4 for the scale method and 1
    // for the colour space.
    EXPECT_EQ(w->m_pScaleComboBox->currentIndex(), -1);
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), -1);
    const SRawImportSettings settings = w->GetRawImportSettings();
    EXPECT_EQ(settings.iScaleMethod, 4);
    EXPECT_EQ(settings.iColorSpace, 1);
    // Qualities count from 0, so button 3 gives 2. With buttons 1 and 3 both checked, the higher
    // one decides.
    EXPECT_EQ(w->GetDenoiseQuality(), 2);  // the last checked wins
    EXPECT_EQ(w->GetAlignQuality(), 1);    // none checked
    // The file reader without the dialog agrees.
    const SRawImportSettings file = ReadRawImportSettings(SettingsFile());
    EXPECT_EQ(file.iScaleMethod, 4);
    EXPECT_EQ(file.iColorSpace, 1);
}

// Closing pushes the chosen block size to the engine whatever becomes of the
// file: a folder in its place, or a user folder that takes no new files.
TEST_F(RawDevelopmentWindowTest, TheMtbSizeReachesTheEngineWhenTheFileCannotBeWritten)
{
    for (const bool folderInPlace : {true, false}) {
        SCOPED_TRACE(folderInPlace ? "a folder named rawdev.ini" : "a read-only user folder");
        HDRRAWDevelopmentWindow* w = Build();
        // Build() has to bring the size back to 4 in both rounds. Otherwise the 6 left by the
        // first round would satisfy the final check of the second.
        ASSERT_EQ(MP_UI_GetAlignMTBSize(), 4);
        w->m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
        if (folderInPlace) {
            // A folder that bears the file's own name keeps QSettings from opening it for writing.
            ASSERT_TRUE(QDir().mkpath(SettingsFile()));
            w->SaveSettings();
            // The folder must be removed here, since QFile::remove() in SetUp() does not delete
            // folders and the next Build() would still find it.
            ASSERT_TRUE(QDir(SettingsFile()).removeRecursively());
        } else {
            // The lock object lives to the end of this branch, so it covers both the saving and
            // the check that no file came into being.
            const testsupport::ReadOnlyFolder locked(Helper::UserFolder());
            w->SaveSettings();
            EXPECT_FALSE(QFile::exists(SettingsFile()));
        }
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    }
}

TEST_F(RawDevelopmentWindowTest, GroupStatesComeBackAsLastSaved)
{
    HDRRAWDevelopmentWindow* w = Build();
    w->m_pColorspaceGroupBox->setChecked(true);
    w->m_pDeGhostGroupBox->setChecked(true);
    w->m_pRAWNormalizeCheckBox->setChecked(true);
    // The snapshot holds the colour space, deghost and normalize boxes as checked, and white
    // balance and alignment as unchecked. What follows changes boxes in both directions.
    w->SaveGroupStates();
    w->m_pWhiteBalanceGroupBox->setChecked(true);
    w->m_pColorspaceGroupBox->setChecked(false);
    w->ClearGroupStates();
    EXPECT_FALSE(w->m_pDeGhostGroupBox->isChecked());
    // This box is checked after the clearing, so restoring has to switch boxes off as well as on.
    // Setting only the saved ones would leave it checked.
    w->m_pAlignmentGroupBox->setChecked(true);
    w->RestoreGroupStates();
    EXPECT_TRUE(w->m_pColorspaceGroupBox->isChecked());
    EXPECT_FALSE(w->m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_FALSE(w->m_pAlignmentGroupBox->isChecked());
    EXPECT_TRUE(w->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(w->m_pRAWNormalizeCheckBox->isChecked());
}

TEST_F(RawDevelopmentWindowTest, ButtonGroupsAndTheUltraPlusWarning)
{
    HDRRAWDevelopmentWindow* w = Build();
    // Image types count from 1, so the button at index 2 gives 3. The value 0 means that no type
    // is chosen.
    w->m_pTypeButtons[2]->click();
    EXPECT_EQ(w->GetImageType(), 3);
    w->m_pTypeButtons[0]->click();
    EXPECT_EQ(w->GetImageType(), 1);
    // A second click on the chosen type releases it and returns to 0. The quality buttons below
    // behave differently: a second click keeps them checked.
    w->m_pTypeButtons[0]->click();
    EXPECT_EQ(w->GetImageType(), 0);

    // Unchecked group boxes disable their controls.
    w->m_pDenoiseGroupBox->setChecked(true);
    w->m_pAlignmentGroupBox->setChecked(true);
    w->m_pDenoiseQualityButton3->click();
    w->m_pDenoiseQualityButton3->click();
    EXPECT_EQ(w->GetDenoiseQuality(), 2);

    int warnings = 0;
    // The answer has to be arranged before the click. The warning is modal, so click() does not
    // return until somebody has closed the box.
    testsupport::AnswerNextModalBox("Ok", [&warnings](QWidget*) { ++warnings; });
    w->m_pAlignmentQualityButton5->click();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(w->GetAlignQuality(), 4);
    // The best quality is already chosen, so no warning is expected. The answer is arranged
    // anyway, so that an unwanted box would be counted instead of blocking the test, and the
    // unused answer is withdrawn after the click.
    testsupport::AnswerNextModalBox("Ok", [&warnings](QWidget*) { ++warnings; });
    w->m_pAlignmentQualityButton5->click();
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(w->GetAlignQuality(), 4);
    w->m_pAlignmentQualityButton3->click();
    EXPECT_EQ(w->GetAlignQuality(), 2);

    w->m_pAlignmentZoomCheckBox->setChecked(true);
    EXPECT_TRUE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
    w->m_pAlignmentZoomCheckBox->setChecked(false);
    EXPECT_FALSE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());

    // The defaults leave the panorama box alone.
    w->m_pDeGhostPanoramaCheckBox->setChecked(true);
    // The alignment quality falls from 2 back to its default 1, which shows that the defaults were
    // applied although the panorama box kept its check.
    w->defaultClicked();
    EXPECT_TRUE(w->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(w->GetAlignQuality(), 1);
}

TEST_F(RawDevelopmentWindowTest, SizesFollowTheScreenClass)
{
    // The two widths lie on either side of the limit: 3839 still gets the small controls and 3840
    // is the first to get the large ones.
    for (const auto& [screen, height, button] : {std::tuple{3839, 34, 34}, std::tuple{3840, 42, 42}}) {
        SCOPED_TRACE(screen);
        HDRRAWDevelopmentWindow* w = Build(screen);
        EXPECT_EQ(w->m_pTypeButtons[0]->minimumSize(), QSize(44, height));
        EXPECT_EQ(w->m_pConfirmButton->minimumSize(), QSize(button, button));
        EXPECT_EQ(w->m_pWhiteBalanceSpinBox->minimumWidth(), screen >= 3840 ? 60 : 40);
        EXPECT_EQ(w->m_pWhiteBalanceLabel->size(), QSize(410, 30));
    }
}

TEST_F(RawDevelopmentWindowTest, TheThreeWhiteBalanceControlsStayInStep)
{
    HDRRAWDevelopmentWindow* w = Build();
    w->m_pWhiteBalanceGroupBox->setChecked(true);
    w->show();
    QListWidget* list = w->m_pWhiteBalanceListWidget;
    // The last of the 15 rows is hidden from the user. It is the row that becomes current when the
    // temperature comes from the spin box or the bar and not from a named entry.
    EXPECT_EQ(list->count(), 15);
    EXPECT_TRUE(list->item(14)->isHidden());

    HDRWhiteBalanceSpinBox* spin = w->m_pWhiteBalanceSpinBox;
    // Selecting the old text makes the typed digits replace it; otherwise they would be inserted
    // into the number already there.
    spin->selectAll();
    QTest::keyClicks(spin, "4000");
    // The typed number is checked after the spin box loses the focus. The event is sent directly,
    // so no other widget has to take the focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(spin, &leave);
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 4000.0f);
    EXPECT_EQ(list->currentRow(), 14);
    EXPECT_TRUE(spin->styleSheet().startsWith("QSpinBox { color: black; }"));

    HDRWhiteBalanceLabel* bar = w->m_pWhiteBalanceLabel;
    // The left edge of the bar stands for the lowest temperature, 1000.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(0, 15));
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 1000.0f);
    // The pointer is 40 pixels beyond the right edge, so the value has to stop at the upper limit
    // of 16500 instead of running on. A move names no button of its own; the held left button is
    // passed in the separate button state.
    QMouseEvent drag(QEvent::MouseMove, QPointF(bar->width() + 40, 15), bar->mapToGlobal(QPointF(bar->width() + 40, 15)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &drag);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, 15));
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 16500.0f);
    EXPECT_EQ(spin->value(), 16500);
    EXPECT_EQ(list->currentRow(), 14);

    list->setCurrentRow(1);  // "Kerzenschein"
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 1500.0f);
    EXPECT_EQ(spin->value(), 1500);
    EXPECT_FALSE(spin->styleSheet().contains("transparent"));

    list->setCurrentRow(0);  // "automatisch"
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, -1.0f);
    // The automatic setting is stored as -1, which the spin box does not show: it stands at 1000
    // with transparent text. Its value must therefore not be read as the temperature while this
    // row is chosen; m_fWhiteBalance holds the real state.
    EXPECT_EQ(spin->value(), 1000);
    EXPECT_TRUE(spin->styleSheet().startsWith("QSpinBox { color: transparent; }"));
    EXPECT_FLOAT_EQ(w->GetRawImportSettings().fWhiteBalance, -1.0f);
}

TEST_F(RawDevelopmentWindowTest, DeghostValuesFromTheFusionDock)
{
    HDRRAWDevelopmentWindow* w = Build();
    SRawDeGhostValues values;
    values.bDeGhost = true;
    values.bLocal = true;
    values.iLocalMethod = 3;
    values.fBlend = 0.25f;
    values.fStrength = 1.0f;
    values.bPanorama = true;
    w->SetDeGhostValuesFromOperatorDock(values);
    // The method list can be used only while local deghosting is on. The second half of the test
    // switches that off and expects the list to be disabled, though its index is still set.
    EXPECT_TRUE(w->m_pDeGhostLocalComboBox->isEnabled());
    const SRawDeGhostValues back = w->DeGhostValues();
    EXPECT_TRUE(back.bDeGhost);
    EXPECT_EQ(back.iLocalMethod, 3);
    EXPECT_NEAR(back.fBlend, 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(back.fStrength, 1.0f);
    EXPECT_TRUE(back.bPanorama);
    values.bLocal = false;
    values.iLocalMethod = 7;  // outside the list: the default method
    w->SetDeGhostValuesFromOperatorDock(values);
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(w->m_pDeGhostLocalComboBox->currentIndex(), 2);
}

TEST_F(RawDevelopmentWindowTest, OtherThreadsReadTheCopyTakenInTheGuiThread)
{
    HDRRAWDevelopmentWindow* w = Build();
    // The helper joins the thread before it returns, so the result is complete and no two threads
    // use it at once.
    auto readInThread = [w]() {
        SRawImportSettings seen;
        std::thread reader([&seen, w]() { seen = w->GetRawImportSettings(); });
        reader.join();
        return seen;
    };
    EXPECT_FALSE(readInThread().bAutoRotate);
    w->m_pOrientationCheckBox->setChecked(true);
    w->m_pRAWjpgprvlumCheckBox->setChecked(false);
    // No widget is touched outside the GUI thread: the change reaches loader
    // threads with the next read in the GUI thread (made before they start).
    EXPECT_FALSE(readInThread().bAutoRotate);
    // This read in the GUI thread refreshes the copy. The same call from the other thread gave the
    // old value a moment ago and gives the new one right after.
    EXPECT_TRUE(GetRawImportSettings().bAutoRotate);
    const SRawImportSettings seen = readInThread();
    EXPECT_TRUE(seen.bAutoRotate);
    EXPECT_FALSE(seen.bCameraDisplayMatch);
}

// For a person to look at, under Xvfb: QUORVEL_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(RawDevelopmentWindowTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    HDRRAWDevelopmentWindow* w = Build();
    w->m_pAlignmentGroupBox->setChecked(true);
    w->m_pAlignmentAutoCropCheckBox->setChecked(true);
    w->show();
    // The wait runs the event loop, so the window is laid out and painted before it is grabbed.
    QTest::qWait(200);
    w->grab().save(folder + "/raw_import.png");
    w->m_pAlignmentGroupBox->grab().save(folder + "/raw_import_alignment.png");
    EXPECT_TRUE(w->GetRawImportSettings().bAlignAutoCrop);
}
