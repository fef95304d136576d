// The main window's RAW command on a real document: the count, a video's
// values kept in the project profile without a development, the window
// cleared by a new project, and a screenshot of the window on request.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include "app/statistic.h"
#include "gui/raw/raw_exposure_strip.h"
#include "gui/raw/raw_lower_controls.h"
#include "gui/raw/raw_module_controls.h"
#include "gui/raw/raw_module_controls_panel.h"
#include "gui/raw/raw_module_page.h"
#include "gui/raw/raw_module_label.h"
#include "gui/raw/raw_profile_controls.h"
#include "gui/widgets/push_buttons.h"
#include "gui/raw/raw_windows.h"
#include "model/exposure_series.h"
#include "model/raw_module_data.h"

#include <FreeImage.h>
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A picture with a left-to-right ramp.
void writeRampPng(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        // FreeImage counts scan lines from the bottom, so the second channel's ramp grows upwards
        // in the picture.
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            // Multiplying before dividing keeps the integer ramp from collapsing to 0. At width
            // 320 the last column gives 319 * 255 / 320 = 254, so the value stays within a byte.
            row[3 * x] = BYTE(x * 255 / width);
            row[3 * x + 1] = BYTE(y * 255 / height);
            row[3 * x + 2] = 128;
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

}  // namespace

class RawCommandTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
    }

    void LoadDocument()
    {
        const QString path = UserFolder() + "ramp.png";
        writeRampPng(path, 320, 200);
        Window()->loadExposureLatitude({path});
        ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    }

    // The module belongs to the window and exists without a document, so tests can read its data
    // before the command runs and after its window has closed.
    CRawModule* Module() const { return Window()->m_pRawModule; }

    // Runs the RAW command (through the action when given); once its window
    // is shown and idle, act runs and must close it.
    void RunCommandAnd(const std::function<void(CRawModule*)>& act, QAction* through = nullptr)
    {
        // The command returns only when its window is closed, so act has to be run from a timer
        // that fires while the window is open.
        CRawModule* module = Module();
        bool acted = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Each tick is skipped until the window is visible, the module is no longer busy and
            // no calculation thread is left, so act starts from settled data.
            if (acted || !module->isVisible() || module->IsBusy() || CRawModuleLabel::GetCalcThread())
                return;
            // Flag and timer are settled before act runs, because act may process events itself,
            // as QTest::qWait does, and another tick would then start it a second time.
            acted = true;
            timer.stop();
            act(module);
        });
        timer.start(10);
        if (through)
            through->trigger();
        else
            Window()->rawModule();
        // If the command returned without showing its window, act never ran and the checks inside
        // it proved nothing. This line turns that into a failure.
        EXPECT_TRUE(acted);
    }
};

TEST_F(RawCommandTest, WithoutADocumentTheCommandOnlyCounts)
{
    // The command is counted before a document matters: the statistic rises to 1 while the window
    // stays closed.
    Window()->rawModule();
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iRawWindowOpened"), 1);
    EXPECT_FALSE(Module()->isVisible());
}

TEST_F(RawCommandTest, TheEditMenuActionOpensTheWindowOnceADocumentIsLoaded)
{
    QAction* action = Window()->rawDevelopmentAct;
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(Window()->editMenu->actions().contains(action));
    EXPECT_EQ(action->text(), "RAW-Entwicklung");
    EXPECT_FALSE(action->isEnabled());
    LoadDocument();
    EXPECT_TRUE(action->isEnabled());
    // The window is opened through the menu action here and left by reject(). The count of 1 shows
    // that this route is counted like a direct call.
    RunCommandAnd([](CRawModule* m) { m->reject(); }, action);
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iRawWindowOpened"), 1);
    EXPECT_FALSE(Module()->isVisible());
}

TEST_F(RawCommandTest, AVideosValuesGoIntoTheProjectProfileWithoutADevelopment)
{
    LoadDocument();
    // There is no project path, but the video flag and a clip name are set, which puts the window
    // into its video state.
    Window()->SetProjectState(QString(), true, "/v/clip.avi");
    bool barHidden = false;
    testing::internal::CaptureStdout();
    RunCommandAnd([&barHidden](CRawModule* m) {
        // This is read while the window is open. Once it is closed, isVisible() is false for its
        // children in any case and would say nothing about the bar.
        barHidden = !m->GetProfileControls()->isVisible();
        m->GetCurrentData().SetValue(23, 0.8f);
        m->Update(7);
        // Update() sets off work, so accept() waits until the module and its thread are idle, for
        // at most 20 seconds.
        ASSERT_TRUE(QTest::qWaitFor([m] { return !m->IsBusy() && !CRawModuleLabel::GetCalcThread(); }, 20000));
        m->accept();
    });
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(barHidden);
    // The capture began before the command, so a count of 0 covers the whole visit, including
    // accept(): no development was run.
    EXPECT_EQ(output.count("RAW-Adjust"), 0);
    EXPECT_FALSE(output.contains("Soll das Profil gespeichert werden?"));
    const CRawModuleProfile& project = Module()->GetProfileControls()->GetProjectProfile();
    EXPECT_FLOAT_EQ(project.Data.Value(23), 0.8f);
    EXPECT_EQ(project.Data.strName, "Video Profile");
    // The hash is made from the fixed name with ".prf" added, not from the values, so a changed
    // value leaves it the same.
    EXPECT_EQ(project.Data.strHash, CRawModuleProfileControls::GetHash("Video Profile.prf"));
    Window()->SetProjectState(QString(), false, QString());
}

TEST_F(RawCommandTest, ANewProjectClearsTheWindow)
{
    LoadDocument();
    // The values are changed without opening the RAW window, so the new project has to clear the
    // module's data itself.
    Module()->GetCurrentData().SetValue(23, 0.8f);
    Module()->GetCurrentData().strName = "kept";
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    testsupport::AnswerNextModalBox("Ja");
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Window()->newProject());
    EXPECT_EQ(Window()->m_pExposureSeries, nullptr);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    testsupport::CancelModalBoxAnswers();
    EXPECT_TRUE(output.contains("CRawModule::Clear()"));
    // The value set above is gone but the name stays, so the comparison with the defaults does not
    // depend on the name.
    EXPECT_TRUE(Module()->GetCurrentData().IsEqual(Module()->GetDefaultData()));
    EXPECT_EQ(Module()->GetCurrentData().strName, "kept");
}

// Run with --gtest_also_run_disabled_tests and QUORVEL_SCREENSHOT_DIR set.
TEST_F(RawCommandTest, DISABLED_Screenshot)
{
    const QByteArray folder = qgetenv("QUORVEL_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    LoadDocument();
    // The box is selected by its class because the RAW window is open at the same time.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein");
    RunCommandAnd([&folder](CRawModule* m) {
        // "Belichtung" open and its "EV" slider moved by the user.
        CRawModuleControls* panel = m->GetControlsPanel();
        panel->GetGroup(3)->setExpanded(true);
        // FindControl() returns a more general control type. The cast gives null for a missing
        // control or another kind, and the assertion below catches both.
        CRawModuleSlider* ev = dynamic_cast<CRawModuleSlider*>(panel->FindControl(24));
        ASSERT_NE(ev, nullptr);
        ev->SetValue(2, false);
        // The change may not have started its calculation yet, so an immediate idle check could
        // pass too early. The second pause leaves time for repainting before the picture is taken.
        QTest::qWait(300);
        QTest::qWaitFor([m] { return !m->IsBusy() && !CRawModuleLabel::GetCalcThread(); }, 20000);
        QTest::qWait(300);
        m->grab().save(QString::fromLocal8Bit(folder) + "/raw_window.png");
        QTest::qWait(50);
        EXPECT_TRUE(m->GetLowerControls()->GetApplyButton()->isEnabled());
        // Apply also has to close the window, since RunCommandAnd() waits for that.
        m->GetLowerControls()->GetApplyButton()->click();
    });
    // Slider position 2 arrives in the data as 0.6, so position and stored value use different
    // scales. Reading it after the window has closed shows that Apply kept it.
    EXPECT_FLOAT_EQ(*Module()->GetCurrentData().GetFloat(SRawModuleData::eEXPOSE_EV), 0.6f);
}
