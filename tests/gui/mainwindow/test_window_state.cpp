// The window and dock state: the default arrangement, "window.ini" read and
// written, the reset, and the view toggles that the file remembers.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/statistic.h"
#include "app/usage_count.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/timeline/timeline_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/preview/image_preview.h"
#include "tests/support/modal_box_answerer.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QToolBar>
#include <QUrl>

namespace {

// Checks the arrangement of the window and its docks by building a window, changing it through its
// actions or its file, and reading the widgets back. A second Construct() in a test plays the part
// of a restart: the new window takes up what the previous one stored, and the pointer has to be
// fetched again with Window(). The usage counters, read by key, tell a user's request from a
// change the program makes itself. Actions are often enabled by hand first, because trigger() does
// nothing on a disabled action.
int counter(HDRMainWindow* window, const char* key) { return window->m_pHDRStatistic->Value(key); }

// Shared by the first start and by the case of an unusable saved state, which must both end in the
// same arrangement.
void expectDefaultArrangement(HDRMainWindow* window)
{
    EXPECT_EQ(window->size(), QSize(1536, 864));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Integer centres round: 1536 pixels starting at 0 end at 1535 and have their centre at 767.
    // One pixel off on one axis is therefore accepted, while one pixel on both axes gives a length
    // of 2 and fails.
    EXPECT_LE((window->frameGeometry().center() - screenCentre).manhattanLength(), 1);
    EXPECT_TRUE(window->m_pExifDock->isFloating());
    EXPECT_TRUE(window->m_pHistogramDock->isFloating());
    // isVisibleTo() goes by the dock's own hidden flag, so it gives a useful answer although the
    // window has not been shown.
    EXPECT_FALSE(window->m_pExifDock->isVisibleTo(window));
    EXPECT_FALSE(window->m_pHistogramDock->isVisibleTo(window));
    EXPECT_EQ(window->frameColorAct->text(), "Rahmenfarbe: Graukarte");
}

}  // namespace

TEST_F(MainWindowTest, FirstStartTakesTheDefaultArrangementAndASavedOneComesBack)
{
    Construct();
    HDRMainWindow* window = Window();
    expectDefaultArrangement(window);
    // Taking the default arrangement at the first start is not a reset and leaves the counter
    // alone.
    EXPECT_EQ(counter(window, "m_iWindowsResetted"), 0);

    // Position and size both differ from the default 1536 x 864, so finding them again can only
    // come from the saved file.
    window->setGeometry(100, 50, 1400, 800);
    window->showExifAct->setChecked(true);
    window->SaveRestoreWindowState(true);

    Construct();
    window = Window();
    EXPECT_EQ(window->geometry(), QRect(100, 50, 1400, 800));
    EXPECT_TRUE(window->showExifAct->isChecked());
    EXPECT_FALSE(window->showHistogramAct->isChecked());
    EXPECT_EQ(window->frameColorAct->text(), "Rahmenfarbe: Graukarte");
}

TEST_F(MainWindowTest, WindowFileAppliesOnlyTheKeysItHolds)
{
    QByteArray noise(64, '\0');
    // The fixed seed yields the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));

    struct Case {
        const char* name;
        QByteArray content;
        std::function<void(HDRMainWindow*)> check;
    };
    // Each file holds a single key, and the check shows what that key does alone: a presets width
    // is not taken over, a histogram flag reaches both of its actions, and a frame flag reaches
    // the action's text and the preview. In the last case the 64 bytes stand as 128 hex digits,
    // which need no escaping in the INI text and are no dock state Qt accepts, so the defaults
    // must remain.
    const std::vector<Case> cases = {
        {"presets width only", "[presetsdock]\nwidth=123\n",
         [](HDRMainWindow* w) { EXPECT_NE(w->m_pPresetsDockWidget->width(), 123); }},
        {"histogram checked", "[histogramact]\nchecked=true\n",
         [](HDRMainWindow* w) {
             EXPECT_TRUE(w->showHistogramAct->isChecked());
             EXPECT_TRUE(w->showHistogramMenuAct->isChecked());
         }},
        {"ambient frame", "[framecoloract]\nchecked=true\n",
         [](HDRMainWindow* w) {
             EXPECT_EQ(w->frameColorAct->text(), "Rahmenfarbe: Ambient");
             EXPECT_TRUE(w->m_pImagePreview->IsAmbientFrame());
         }},
        {"state of random bytes", "[window]\nstate=@ByteArray(" + noise.toHex() + ")\n", expectDefaultArrangement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be there before Construct(), since the window reads it while it is being
        // built.
        WriteUserFile("window.ini", c.content);
        bool boxShown = false;
        // An unexpected box would otherwise hold up the test. Escaping it lets construction
        // finish, and the flag then reports the failure.
        testsupport::EscapeNextModalBox([&boxShown](QWidget*) { boxShown = true; });
        Construct();
        testsupport::CancelModalBoxAnswers();
        EXPECT_FALSE(boxShown);
        c.check(Window());
    }
}

TEST_F(MainWindowTest, ResetHidesTheInfoDockAndCountsOnlyTheUsersRequest)
{
    Construct();
    HDRMainWindow* window = Window();
    window->showInfoAct->setEnabled(true);
    window->showInfoAct->setChecked(true);
    // setChecked() does not emit triggered(), so the slot is called directly to act on the new
    // check state.
    window->showInfoClicked();
    EXPECT_TRUE(window->m_pInfoDockWidget->isVisibleTo(window));

    window->restoreDefaultWindowStateAct->setEnabled(true);
    window->restoreDefaultWindowStateAct->trigger();
    EXPECT_FALSE(window->m_pInfoDockWidget->isVisibleTo(window));
    EXPECT_FALSE(window->showInfoAct->isChecked());
    // The triggered reset counts once, in contrast to the first start, where the same counter
    // stays at 0.
    EXPECT_EQ(counter(window, "m_iWindowsResetted"), 1);
    // A missing key would read as false, so the reset must have written this one.
    EXPECT_TRUE(QSettings(UserFolder() + "welcome.ini", QSettings::IniFormat).value("ShowAlways").toBool());
}

TEST_F(MainWindowTest, HistogramActionsFollowEachOtherAndTheDock)
{
    Construct();
    HDRMainWindow* window = Window();
    window->showHistogramMenuAct->setEnabled(true);
    window->showHistogramMenuAct->trigger();
    EXPECT_TRUE(window->showHistogramAct->isChecked());
    EXPECT_TRUE(window->m_pHistogramDock->isVisibleTo(window));
    EXPECT_EQ(counter(window, "m_iHistogramViewed"), 1);

    // Emitting the dock's signal stands in for its close button; both actions have to lose their
    // check mark.
    emit window->m_pHistogramDock->closeClicked();
    EXPECT_FALSE(window->showHistogramAct->isChecked());
    EXPECT_FALSE(window->showHistogramMenuAct->isChecked());

    window->showExifAct->setEnabled(true);
    // The first trigger shows the dock and the second hides it, and the count of 1 below proves
    // that only showing is counted.
    window->showExifAct->trigger();
    window->showExifAct->trigger();
    EXPECT_FALSE(window->m_pExifDock->isVisibleTo(window));
    EXPECT_EQ(counter(window, "m_iExifViewed"), 1);
}

TEST_F(MainWindowTest, InfoDockFollowsTheActionOnlyWhileItIsEnabled)
{
    Construct();
    HDRMainWindow* window = Window();
    // The test rests on a fresh window having this action disabled. Checked but disabled, it must
    // show the dock neither through the slot nor through ApplyInfoDialogState(true).
    ASSERT_FALSE(window->showInfoAct->isEnabled());
    window->showInfoAct->setChecked(true);
    window->showInfoClicked();
    window->ApplyInfoDialogState(true);
    EXPECT_FALSE(window->m_pInfoDockWidget->isVisibleTo(window));
}

TEST_F(MainWindowTest, InterfaceHiddenModeGivesEverythingBack)
{
    Construct();
    HDRMainWindow* window = Window();
    window->show();
    // The starting point is mixed on purpose: one dock shown, one hidden and one action disabled,
    // so the way back can be told apart from simply showing every dock.
    window->m_pExposureDock->show();
    window->m_pPresetsDockWidget->hide();
    window->showExifAct->setEnabled(false);
    const QRect geometry = window->geometry();

    window->showFullscreenAct->setEnabled(true);
    window->showFullscreenAct->trigger();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(window->m_pExposureDock->isVisible());
    EXPECT_FALSE(window->toolBar->isVisible());
    EXPECT_FALSE(window->showInfoAct->isEnabled());

    window->showFullscreenAct->trigger();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_TRUE(window->m_pExposureDock->isVisible());
    EXPECT_FALSE(window->m_pPresetsDockWidget->isVisible());
    EXPECT_TRUE(window->toolBar->isVisible());
    // showExifAct was disabled before the mode began and is still expected here: leaving the mode
    // enables these actions whatever their earlier state.
    for (QAction* action : {window->postProcessingAct, window->showInfoAct, window->showExifAct,
                            window->showHistogramAct, window->showHistogramMenuAct,
                            window->restoreDefaultWindowStateAct})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    // Closing in the mode stores the window's own geometry, not the full screen.
    window->showFullscreenAct->trigger();
    // No explicit save is made here, so the geometry found by the next window was stored by
    // closing.
    window->close();
    Construct();
    EXPECT_EQ(Window()->geometry(), geometry);
}

TEST_F(MainWindowTest, DockModeComesFromTheDockThatBecameVisible)
{
    Construct();
    HDRMainWindow* window = Window();
    window->show();
    window->m_pPresetsDockWidget->show();
    EXPECT_EQ(window->GetDockMode(), 3);
    window->m_pExposureDock->show();
    // Hiding a dock does not bring back the earlier mode: it went from 3 to 1 when the exposure
    // dock appeared and stays at 1.
    window->m_pExposureDock->hide();
    EXPECT_EQ(window->GetDockMode(), 1);

    int width = 0;
    int height = 0;
    HDRMainWindow::GetThirdScreenSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(640, 480));
}

TEST_F(MainWindowTest, HomePageGoesToTheOpenerWithTheCodeFilledIn)
{
    Construct();
    HDRMainWindow* window = Window();
    QList<QUrl> opened;
    // The replacement records the address and reports success, so no browser is started.
    window->m_urlOpener = [&opened](const QUrl& url) {
        opened.append(url);
        return true;
    };
    window->homepageAct->setEnabled(true);
    window->homepageAct->trigger();
    // Must hold before opened[0] is read, which would be out of range in an empty list.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened[0].toString().contains("CODE_HOMEPAGEURL"));
    EXPECT_EQ(counter(window, "m_iHomepageOpened"), 1);
}

// The dock table's walk: every dock in its default area and floating state,
// an arrangement saved under the object names comes back in a new window, and
// the docks that ask their window were handed it.
TEST_F(MainWindowTest, DocksArePlacedByDefaultAndTheirSavedPlacesComeBack)
{
    Construct();
    HDRMainWindow* window = Window();
    struct SPlace {
        const char* name;
        Qt::DockWidgetArea area;
        bool floating;
    };
    // A floating dock still belongs to the area it would dock into, hence an area beside true. The
    // timeline has been given no area, yet it does not float.
    const SPlace places[] = {
        {"m_pHDROperatorDock", Qt::LeftDockWidgetArea, false},
        {"m_pExposureSeriesDock", Qt::LeftDockWidgetArea, false},
        {"m_pPresetsDockWidget", Qt::LeftDockWidgetArea, false},
        {"m_pPostProcessingDockWidget", Qt::RightDockWidgetArea, false},
        {"m_pExifDock", Qt::LeftDockWidgetArea, true},
        {"m_pHistogramDock", Qt::LeftDockWidgetArea, true},
        {"m_pInfoDockWidget", Qt::BottomDockWidgetArea, false},
        {"m_pInfoDockWidgetStart", Qt::TopDockWidgetArea, false},
        {"compare_window", Qt::LeftDockWidgetArea, true},
        {"video_window", Qt::BottomDockWidgetArea, false},
        {"timeline_window", Qt::NoDockWidgetArea, false},
    };
    for (const SPlace& place : places) {
        auto* dock = window->findChild<QDockWidget*>(place.name);
        ASSERT_NE(dock, nullptr) << place.name;
        EXPECT_EQ(window->dockWidgetArea(dock), place.area) << place.name;
        EXPECT_EQ(dock->isFloating(), place.floating) << place.name;
    }

    window->show();
    window->m_pPresetsDockWidget->show();
    // Moves the dock away from its default left side, so finding it on the right later proves the
    // restore. The operator dock, left in place, shows that the others are not dragged along.
    window->addDockWidget(Qt::RightDockWidgetArea, window->m_pPresetsDockWidget);
    window->SaveRestoreWindowState(true);
    Construct();
    window = Window();
    EXPECT_EQ(window->dockWidgetArea(window->m_pPresetsDockWidget), Qt::RightDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->m_pHDROperatorDock), Qt::LeftDockWidgetArea);

    // The docks have different classes, and the list needs one common type, so each is cast to the
    // base that knows the host.
    for (CDockHostHolder* dock :
         {static_cast<CDockHostHolder*>(window->m_pExposureDock), static_cast<CDockHostHolder*>(window->m_pPresetsDockWidget),
          static_cast<CDockHostHolder*>(window->m_pPostProcessingDockWidget),
          static_cast<CDockHostHolder*>(window->m_pTimelineDock), static_cast<CDockHostHolder*>(window->m_pVideoDock)})
        EXPECT_EQ(dock->GetDockHost(), static_cast<IDockHost*>(window));
    EXPECT_EQ(UsageStatistic(), window->m_pHDRStatistic);
}
