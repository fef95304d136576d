// The construction: phase lines in order, the docks and tool windows with
// their names, titles and start visibility, the start record and counters.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/docks/exif/exif_dock.h"
#include "gui/docks/histogram/histogram_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"

#include <QAction>
#include <QDateTime>
#include <QDockWidget>
#include <QRegularExpression>
#include <QToolBar>

namespace {

// Constructs the real main window and checks what that leaves behind: log lines, child windows,
// file filters and ini records. Construct() returns the logged lines, and the tests search them
// for phases, start times and messages. Where a test needs an earlier state, it writes the ini
// file before Construct(), because the window reads it while it is built. This list is the
// expected order of the phases, so adding, renaming or moving a creation step means changing it
// too.
const QStringList kPhases = {
    " ms - Create MovieHandling",       " ms - LoadAllProductSeriesIniInformation",
    " ms - LoadAllLinkIniInformation",  " ms - AddonLoadAllInformation",
    " ms - Create m_pHDRStatistic",     " ms - setStyleSheetFromCSS",
    " ms - createOptionsWindow",        " ms - createToolBars",
    // The exposure dock logs its own phases inside its creation phase.
    " ms - HDRWeightPresets",           " ms - HDRGroupBoxes",
    " ms - spacerItem",                 " ms - createExposureDock",
    " ms - createHDROperatorDock",
    " ms - createExifDock",             " ms - createHistogramDock",
    " ms - createPostProcessingDock",   " ms - createPresetDock",
    " ms - createStartScreen",          " ms - createInfoDock",
    " ms - createInfoDockStart",        " ms - createRAWDevelopmentWindow",
    " ms - createAboutWindow",          " ms - createShortcutWindow",
    " ms - createTMStyleWindow",        " ms - createGrainDefaulWindow",
    " ms - createGradientWindow",       " ms - createStyleSelectWindow",
    " ms - createPanoramaWindow",       " ms - createAlgorithmBrowserWindow",
    " ms - createGeometyPainterWindow", " ms - createStencilPainterWindow",
    " ms - createSequencePlayerWindow", " ms - createCompareDock",
    " ms - createTimelineDock",         " ms - createRAWModule",
    " ms - createTextureSelector",      " ms - createStatisticWindow",
    " ms - createBenchmarkWindow",      " ms - createCropWindow",
    " ms - createBatchWindow",          " ms - createPresetCombineWindow",
    " ms - createVideoDock",            " ms - createImagePreview",
    " ms - createShortCuts",            " ms - MainWindow Init",
};

}  // namespace

TEST_F(MainWindowTest, PhasesAreLoggedInOrderAfterTheSeparator)
{
    const QStringList lines = Construct();
    const int separator = lines.indexOf(QString(61, '_'));
    // indexOf() gives -1 for a missing separator, and the loop below would then quietly scan the
    // log from its start.
    ASSERT_GE(separator, 0);

    // Splits off the measured time, which differs from run to run. "12 ms - createToolBars" gives
    // " ms - createToolBars", with the leading blank the expected list also has.
    static const QRegularExpression phaseLine("^(\\d+)( ms - .*)$");
    QStringList phases;
    for (int i = separator + 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = phaseLine.match(lines[i]);
        if (match.hasMatch())
            phases << match.captured(2);
    }
    // Comparing whole lists catches a missing, an additional and a misplaced phase alike.
    EXPECT_EQ(phases, kPhases);
}

TEST_F(MainWindowTest, WindowSettingsAndEveryWindowBuiltOnce)
{
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_EQ(g_pMainWindow, window);
    // An empty set also switches off the animated and tabbed docks that QMainWindow allows by
    // default.
    EXPECT_EQ(window->dockOptions(), QMainWindow::DockOptions());
    EXPECT_EQ(window->minimumSize(), QSize(1360, 750));
    EXPECT_EQ(window->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(window->acceptDrops());
    EXPECT_EQ(QIcon::themeName(), "silk");
    EXPECT_EQ(window->GetSystemName(), "Debian GNU/Linux 12 (bookworm)");

    struct SDock {
        const char* name;
        const char* title;
    };
    const SDock docks[] = {
        {"m_pExposureSeriesDock", "Belichtungsreihe"}, {"m_pHDROperatorDock", "HDR Algorithmen"},
        {"m_pExifDock", "Exif-Informationen"},         {"m_pHistogramDock", "HDR-Histogramm"},
        {"m_pPostProcessingDockWidget", "Expertenmodus"}, {"m_pPresetsDockWidget", "Voreinstellungen"},
        {"m_pInfoDockWidget", "Informationen"},        {"compare_window", ""},
        {"timeline_window", "Timeline Window"},        {"video_window", "Videoeinstellungen"},
    };
    for (const SDock& dock : docks) {
        // findChildren() instead of findChild(), so that a dock built twice under one name is
        // noticed.
        const auto found = window->findChildren<QDockWidget*>(dock.name);
        // Stops the test on an empty result, since the next lines read the first element.
        ASSERT_EQ(found.size(), 1) << dock.name;
        EXPECT_EQ(found[0]->windowTitle(), dock.title) << dock.name;
        EXPECT_TRUE(found[0]->isHidden()) << dock.name;
    }
    // Searched as plain QWidget, which matches dialogs, docks and simple widgets alike, at any
    // depth below the main window.
    for (const char* name :
         {"options_window", "m_pWelcomeWindow", "about_window", "shortcut_window", "tmstyle_window",
          "graindefault_window", "gradient_window", "styleseelect_window", "panorama_window", "HDRalgorithmbrowser",
          "geometry_painter_window", "stencil_painter_window", "sequence_player_window", "raw_adjust_window",
          "super_resolution_compare_window", "texture_selector_window", "statistic_window", "benchmark_window",
          "crop_window", "batch_window", "preset_combine_window"})
        EXPECT_EQ(window->findChildren<QWidget*>(name).size(), 1) << name;

    // Only the start page shows; the preview and its tool bar wait for a document.
    EXPECT_FALSE(window->m_pInfoDockWidgetStart->isHidden());
    EXPECT_TRUE(window->m_pInfoDockWidgetStart->windowTitle().isEmpty());
    EXPECT_FALSE(window->m_pInfoDockWidgetStart->getHtml().isEmpty());
    EXPECT_EQ(window->m_pInfoDockWidget->getHtml(), window->m_pInfoDockWidgetStart->getHtml());
    // Every dock got the info dock for its help.
    const QString startHtml = window->m_pInfoDockWidget->getHtml();
    // Counts the docks really compared, so that the loop cannot pass by skipping all of them.
    int docksWithHelp = 0;
    for (HDRDockWidget* dock : window->findChildren<HDRDockWidget*>()) {
        QString help;
        dock->getInfoText(help);
        // Docks without a help text have nothing to compare, and the two info docks are where help
        // is displayed, not sources of it.
        if (help.isEmpty() || dock == window->m_pInfoDockWidget || dock == window->m_pInfoDockWidgetStart)
            continue;
        ++docksWithHelp;
        // Activating a dock puts its help into the info dock. Deactivating it afterwards leaves a
        // clean start for the next one.
        dock->setActive(true);
        EXPECT_EQ(window->m_pInfoDockWidget->getHtml(), help) << dock->objectName().toStdString();
        dock->setActive(false);
    }
    EXPECT_GT(docksWithHelp, 0);
    // The loop has overwritten the start text, so it is put back.
    window->m_pInfoDockWidget->setHtml(startHtml);
    EXPECT_EQ(window->centralWidget(), window->m_pImagePreview);
    EXPECT_TRUE(window->m_pImagePreview->isHidden());
    EXPECT_TRUE(window->toolBarImage->isHidden());
    EXPECT_FALSE(window->toolBar->isHidden());

    auto* video = window->findChild<QDockWidget*>("video_window");
    // A hidden dock still has its area, so its place can be checked before it is ever shown.
    EXPECT_EQ(window->dockWidgetArea(video), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(video->isFloating());

    // The frame colour action reaches the preview.
    window->frameColorAct->setChecked(false);
    // A checkable action signals only a real change of its state. Going to false and then to true
    // guarantees at least one, whatever the state was at the start.
    EXPECT_FALSE(window->m_pImagePreview->IsAmbientFrame());
    window->frameColorAct->setChecked(true);
    EXPECT_TRUE(window->m_pImagePreview->IsAmbientFrame());
}

TEST_F(MainWindowTest, FileFiltersKeepTheirEntries)
{
    Construct();
    const HDRMainWindow* window = Window();
    EXPECT_EQ(window->m_strProjectFileFilter, "Quorvel-Kaltrin Projektdatei(*.quorvelProject)");
    EXPECT_EQ(window->m_strHDRSaveFileFilter,
              "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
    // Qt's file dialogs separate filter entries with ";;", so the number of pieces is the number
    // of entries: five separators make six.
    EXPECT_EQ(window->m_strSaveFileFilter.split(";;").size(), 6);
    EXPECT_EQ(window->m_strVideoFileFilter.split(";;").size(), 11);
    const QStringList image = window->m_strImageFileFilter.split(";;");
    EXPECT_EQ(image.size(), 30);
    EXPECT_EQ(image.first(), "Alle Dateien (*.*)");
    // filter() looks for the literal text inside each entry; the star is no wildcard here.
    EXPECT_EQ(image.filter("*.rwl").size(), 2);
}

TEST_F(MainWindowTest, FirstStartRecordsTheStartAndCountsIt)
{
    {
        // Earlier counts to start from. The block ends before Construct(), so the values are in
        // the file when the window reads it.
        QSettings statistic(UserFolder() + "statistic.ini", QSettings::IniFormat);
        statistic.setValue("m_iProgramStarted", 4);
        statistic.setValue("m_iWindowsResetted", 2);
    }
    const QStringList lines = Construct();
    // With no start recorded yet, the current time also serves as the last one, and the difference
    // is 0.
    EXPECT_TRUE(lines.contains("Start at Difference  : 0"));
    const int last = lines.indexOf(QRegularExpression("^Start at Last Time   : \\d+$"));
    const int now = lines.indexOf(QRegularExpression("^Start at Current Time: \\d+$"));
    // Both indexes are used to read from the list below, so a missing line has to stop the test
    // here.
    ASSERT_GE(last, 0);
    ASSERT_GE(now, 0);
    // The labels are padded to the same length: 23 characters up to the number, in both lines.
    EXPECT_EQ(lines[last].mid(23), lines[now].mid(23));

    QSettings start(UserFolder() + "starttime.ini", QSettings::IniFormat);
    EXPECT_EQ(start.value("StartTime").toString(), lines[now].mid(23));

    QSettings statistic(UserFolder() + "statistic.ini", QSettings::IniFormat);
    // One start is added to the stored 4, while the other counter keeps its 2.
    EXPECT_EQ(statistic.value("m_iProgramStarted").toInt(), 5);
    EXPECT_EQ(statistic.value("m_iWindowsResetted").toInt(), 2);
}

TEST_F(MainWindowTest, StartRecordOfAClockSetBack)
{
    // 100000 seconds ahead, a little more than a day, so the time the test takes cannot catch up
    // with it.
    const qint64 future = QDateTime::currentDateTimeUtc().toSecsSinceEpoch() + 100000;
    // The temporary object is destroyed at the end of this statement, which writes the file before
    // the construction.
    QSettings(UserFolder() + "starttime.ini", QSettings::IniFormat).setValue("StartTime", future);
    const QStringList lines = Construct();
    EXPECT_TRUE(lines.contains("Start at Last Time   : " + QString::number(future)));
    // The plain difference would be about -100000; a time in the future counts as 0 instead.
    EXPECT_TRUE(lines.contains("Start at Difference  : 0"));
    QSettings start(UserFolder() + "starttime.ini", QSettings::IniFormat);
    // The future time has been replaced by the present one, so the next start measures from a
    // sensible value again.
    EXPECT_LT(start.value("StartTime").toLongLong(), future);
}

TEST_F(MainWindowTest, NoServerAddressDownloadsNothing)
{
    const QStringList lines = Construct();
    EXPECT_TRUE(lines.contains("HDRMainWindow::StartDownloads() -> No server address set: nothing is downloaded."));
    // The message above alone would not prove it: no line may announce a download either.
    EXPECT_TRUE(lines.filter("Starting Download: ").isEmpty());
}
