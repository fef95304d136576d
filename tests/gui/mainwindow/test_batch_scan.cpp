// The batch window's folder scan and series view with real image files: the
// listing and its filter, the load groups, the brightness check, restarts,
// and what a series widget shows and offers.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/stand_in_program.h"

#include "engine/settings.h"
#include "gui/batch/batch_exposure_widget.h"
#include "gui/batch/batch_load_thread.h"
#include "gui/batch/batch_window.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/line_edit.h"
#include "model/exposure_series.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/modal_box_answerer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTest>

#include <FreeImage.h>

#include <sys/stat.h>

namespace {

// A PNG of one grey level (0..255) with a small gradient so it is no flat card.
void batchScanWritePng(const QString& path, int width, int height, int grey)
{
    // At 24 bits each pixel takes three bytes, which is why the column is multiplied by 3 below.
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            // The gradient adds -8 to +7 in a pattern repeating every 16 columns, so grey 100
            // gives values from 92 to 107. Exactly 0 and 255 skip it and stay uniform, which the
            // black-and-white test needs.
            const int value = (grey == 0 || grey == 255) ? grey : std::clamp(grey + (x % 16) - 8, 0, 255);
            line[x * 3] = line[x * 3 + 1] = line[x * 3 + 2] = BYTE(value);
        }
    }
    // A failed assertion returns from this helper only; the calling test records the failure and
    // carries on.
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0)) << path.toStdString();
    FreeImage_Unload(bitmap);
}

}  // namespace

// Each test gets a fresh main window and its own temporary folder, fills the folder with files,
// calls Scan() and then waits. The private state of the batch window is read directly, so the
// waits poll its flags instead of looking at the screen.
class BatchScanTest : public MainWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        MainWindowTest::SetUpTestSuite();
        // The group test relies on an ideal thread count of 8 and asserts it before doing its
        // arithmetic.
        MP_InitSettings(8, 1920, 1080);
    }
    // The settings are global to the process, so the suites that run afterwards must not inherit
    // the 8 used here.
    static void TearDownTestSuite() { MP_InitSettings(2, 1920, 1080); }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Declared before Construct() so that it is alive for the whole time the window is being
        // built; it goes away at the end of SetUp().
        testsupport::ContinueClicker clicker;
        Construct();
        batch = Window()->m_pBatchWindow;
        // Both modes are set explicitly, so each test starts from the same kind of window.
        batch->SetBrowserMode(false);
        batch->SetHDR32Mode(false);
        batch->show();
        QApplication::processEvents();
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        // Load and preview threads end first, while the window and the image files still exist.
        // The temporary folder is a member and is deleted only after TearDown() has returned.
        batch->StopLoadThreads();
        batch->StopPreviewsThread();
        if (batch->isVisible())
            batch->close();
        MainWindowTest::TearDown();
    }

    // Sets the matching mode without a rescan, then the source folder.
    void Scan(const QString& path, int matchMode)
    {
        {
            // The blocker lives only in this inner scope, so the combo box signals again before
            // the source folder is set.
            const QSignalBlocker blocker(batch->m_pMatchModeComboBox);
            batch->m_pMatchModeComboBox->setCurrentIndex(matchMode);
        }
        // With the signal blocked the global mode is set by hand. It comes from the item's data,
        // which need not equal its index.
        g_iBatchMatchMode = batch->m_pMatchModeComboBox->currentData().toInt();
        // Setting the text starts the search. Text that is already there starts nothing, so a
        // second scan of the same folder goes through reloadClicked().
        batch->m_pSourceLineEdit->setText(path);
    }

    // Runs the event loop until the flag drops and returns false after 20 seconds. It returns at
    // once if no search is under way, so the search must have been started before the call.
    bool WaitForSearchEnd() { return QTest::qWaitFor([&] { return !batch->m_bLoading; }, 20000); }
    // Previews have a flag of their own: the end of the search does not mean that they are done.
    bool WaitForPreviews() { return QTest::qWaitFor([&] { return batch->m_bPreviewsDone; }, 20000); }

    // Takes the first exposure's file name from each series, in widget order. Null widgets and
    // empty series are left out, so the list can be shorter than m_vSeriesWidgets.
    QStringList SeriesFiles() const
    {
        QStringList files;
        for (HDRBatchExposureWidget* widget : batch->m_vSeriesWidgets)
            if (widget && widget->m_pSeries && widget->m_pSeries->GetExposureCount() > 0)
                files << widget->m_pSeries->GetExposure(0)->GetFileName();
        return files;
    }

    HDRBatchWindow* batch = nullptr;
    QTemporaryDir folder{testsupport::tempDir() + "/batchscan-XXXXXX"};
};

TEST_F(BatchScanTest, ListingSortsDescendingFiltersAndKeepsRegularFilesOnly)
{
    const QString root = folder.path();
    QDir().mkpath(root + "/sub");
    for (const char* name : {"a.jpg", "B.jpg", "c.png", "notes.txt", "archive.jpg.bak", "photo.JPG", "scan.Tif32",
                             "sub/d.png"}) {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Opening a FIFO for reading blocks until a writer comes.
    ASSERT_EQ(mkfifo(QString(root + "/x.jpg").toLocal8Bit().constData(), 0600), 0);
    // A second pipe in the subfolder checks that the recursive listing leaves out special files
    // too.
    ASSERT_EQ(mkfifo(QString(root + "/sub/y.jpg").toLocal8Bit().constData(), 0600), 0);

    QStringList flat = ListBatchSourceFiles(root, false);
    // The order is descending and ignores case, so B.jpg sits between c.png and archive.jpg.bak,
    // and that one precedes a.jpg because 'r' sorts after '.'. notes.txt is expected as well: the
    // listing does not look at the file type, that is left to IsBatchImagePath().
    EXPECT_EQ(flat, QStringList({root + "/scan.Tif32", root + "/photo.JPG", root + "/notes.txt", root + "/c.png",
                                 root + "/B.jpg", root + "/archive.jpg.bak", root + "/a.jpg"}));
    QStringList deep = ListBatchSourceFiles(root, true);
    EXPECT_TRUE(deep.contains(root + "/sub/d.png"));
    EXPECT_FALSE(deep.contains(root + "/x.jpg"));
    EXPECT_FALSE(deep.contains(root + "/sub/y.jpg"));
    EXPECT_TRUE(std::is_sorted(deep.begin(), deep.end(), FileNameGreaterNoCase));

    // The decision rests on the name alone, as x.arw and y.jpeg do not exist. Case does not
    // matter.
    for (const char* kept : {"photo.JPG", "scan.Tif32", "x.arw", "y.jpeg"})
        EXPECT_TRUE(IsBatchImagePath(kept)) << kept;
    // Only the last ending counts, and it needs its dot: a bare "jpg" is dropped.
    for (const char* dropped : {"notes.txt", "archive.jpg.bak", "jpg", "x.tif33"})
        EXPECT_FALSE(IsBatchImagePath(dropped)) << dropped;
}

TEST_F(BatchScanTest, TwentyImagesLoadInGroupsOfTheThreadCount)
{
    ASSERT_EQ(MP_UI_GetIdealThreadCount(), 8);
    for (int index = 0; index < 20; ++index)
        batchScanWritePng(folder.path() + QString("/img%1.png").arg(index, 2, 10, QChar('0')), 48, 36, 60 + index * 5);
    // Each handled file moves the progress bar before the next group may
    // start: the threads started by then show the group sizes.
    QVector<int> startedAtHandling;
    // Connected before the scan starts, so that the first handled file is not missed.
    QObject::connect(batch->m_pProgressBar, &QProgressBar::valueChanged, batch, [&] {
        if (!batch->m_bLoading || batch->m_iLoadedCount == 0)
            return;
        int started = 0;
        // A thread that is neither running nor finished has not been started yet, so the sum of
        // both states is the number started so far.
        for (HDRBatchLoadThread* thread : batch->m_vLoadThreads)
            if (thread->isRunning() || thread->isFinished())
                ++started;
        startedAtHandling.append(started);
    });
    Scan(folder.path(), 0);
    ASSERT_TRUE(WaitForSearchEnd());
    ASSERT_EQ(startedAtHandling.size(), 20);
    // The integer division rounds up to whole groups of 8: files 1 to 8 see 8 started threads,
    // files 9 to 16 see 16, and from file 17 on the 24 is capped at 20.
    for (int handled = 1; handled <= 20; ++handled)
        EXPECT_EQ(startedAtHandling[handled - 1], std::min(20, 8 * ((handled + 7) / 8))) << handled;
    EXPECT_EQ(batch->m_vSeriesWidgets.size(), 20);
    for (HDRBatchExposureWidget* widget : batch->m_vSeriesWidgets)
        EXPECT_TRUE(widget->m_bConnected);
    ASSERT_TRUE(WaitForPreviews());
    EXPECT_EQ(batch->m_pProgressBar->value(), batch->m_pProgressBar->maximum());
    EXPECT_EQ(batch->m_pStatusLabel->text(), "Belichtungsreihen anpassen oder Berechnung starten");
    EXPECT_EQ(batch->m_pSeriesGroupBox->title(), "Belichtungsreihen: 20");
}

TEST_F(BatchScanTest, SingleImagesFollowTheFileOrderAndSubfoldersOnlyWhenAsked)
{
    QDir().mkpath(folder.path() + "/sub");
    batchScanWritePng(folder.path() + "/a.png", 40, 34, 100);
    batchScanWritePng(folder.path() + "/B.png", 40, 34, 120);
    batchScanWritePng(folder.path() + "/c.png", 40, 34, 140);
    batchScanWritePng(folder.path() + "/sub/d.png", 40, 34, 160);
    // The name would pass the image filter, so only the check for regular files keeps the scan
    // from opening the pipe.
    ASSERT_EQ(mkfifo(QString(folder.path() + "/x.jpg").toLocal8Bit().constData(), 0600), 0);
    Scan(folder.path(), 1);
    ASSERT_TRUE(WaitForSearchEnd());
    // Created c, B, a: the bottom-to-top layout puts a.png at the top.
    EXPECT_EQ(SeriesFiles(), QStringList({"c.png", "B.png", "a.png"}));
    EXPECT_EQ(batch->m_vSeriesWidgets.first()->title(), "c");
    // The click alone has to start the new search; nothing is reloaded by hand.
    batch->m_pRecursiveCheckBox->click();
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(SeriesFiles(), QStringList({"d.png", "c.png", "B.png", "a.png"}));
    EXPECT_EQ(batch->m_vSeriesWidgets.first()->m_pSeries->GetExposure(0)->GetFilePath(), folder.path() + "/sub/d.png");
}

TEST_F(BatchScanTest, BlackAndWhiteImagesMakeNoSeriesInAutomaticMode)
{
    batchScanWritePng(folder.path() + "/black.png", 40, 34, 0);
    batchScanWritePng(folder.path() + "/white.png", 40, 34, 255);
    Scan(folder.path(), 0);
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_TRUE(batch->m_vSeriesWidgets.isEmpty());
    EXPECT_EQ(batch->m_pStatusLabel->text(), "Der Quellordner enthält keine Bilddateien.");

    batchScanWritePng(folder.path() + "/grey.png", 40, 34, 128);
    // The source text has not changed, so the new file is found only through an explicit reload.
    batch->reloadClicked();
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(SeriesFiles(), QStringList({"grey.png"}));
    // In this mode the title keeps the ending with an underscore, whereas the single-image mode
    // above gives just "c".
    EXPECT_EQ(batch->m_vSeriesWidgets.first()->title(), "grey_png");
}

// Files the search leaves out are named with the reason below the status; a
// picture the load path would refuse as too large is never decoded here.
TEST_F(BatchScanTest, SkippedFilesAreNamedWithTheirReason)
{
    const QString root = folder.path();
    batchScanWritePng(root + "/good.png", 40, 34, 120);
    // One pixel wide and far too long once grown to the smallest side.
    batchScanWritePng(root + "/thin.png", 1, 100000, 120);
    batchScanWritePng(root + "/whole.png", 40, 34, 120);
    {
        // Cutting a real JPEG to its first 200 bytes keeps the signature but loses the picture. It
        // is therefore recognised as an image and fails only on loading, with another reason than
        // text.jpg.
        FIBITMAP* bitmap = FreeImage_Allocate(200, 150, 24);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(root + "/cut.jpg").constData(), 0));
        FreeImage_Unload(bitmap);
        QFile cut(root + "/cut.jpg");
        ASSERT_TRUE(cut.resize(200));
    }
    testsupport::WriteTestFile(root + "/text.jpg", "not a picture");
    testsupport::WriteTestFile(root + "/empty.png", "");
    // The CPU limit the start-up sets: pictures up to about 89.5 megapixels.
    const double startLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    Scan(root, 1);
    const bool ended = WaitForSearchEnd() && WaitForPreviews();
    // The limit is global, so it is put back before the assertion, which would leave the test on
    // failure. Waiting for the previews first keeps the lowered limit in force until they are
    // done.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, startLimit);
    ASSERT_TRUE(ended);
    EXPECT_EQ(SeriesFiles(), QStringList({"whole.png", "good.png"}));
    // isVisibleTo() asks whether the label would show inside the window, whatever the state of the
    // window itself.
    EXPECT_TRUE(batch->m_pSkippedLabel->isVisibleTo(batch));
    EXPECT_EQ(batch->m_pSkippedLabel->text().toStdString(),
              "Übersprungene Dateien:\n"
              "thin.png: Bild ist zu groß\n"
              "text.jpg: Datei ist kein Bild\n"
              "empty.png: Datei ist kein Bild\n"
              "cut.jpg: Datei konnte nicht geladen werden.");
    if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR"); !shots.isEmpty())
        batch->grab().save(shots + "/batch_skipped.png");

    // A new search starts without the old list.
    QFile::remove(root + "/thin.png");
    QFile::remove(root + "/text.jpg");
    QFile::remove(root + "/empty.png");
    QFile::remove(root + "/cut.jpg");
    batch->reloadClicked();
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_FALSE(batch->m_pSkippedLabel->isVisibleTo(batch));
}

TEST_F(BatchScanTest, RelativeOrMissingSourceClearsAndATargetRestartsNothing)
{
    for (int index = 0; index < 12; ++index)
        batchScanWritePng(folder.path() + QString("/f%1.png").arg(index), 48, 36, 90 + index);
    Scan(folder.path(), 0);
    // Copied right after the scan starts and before events run again. A restart would replace the
    // thread objects, so an equal list shows that the same search is still going.
    const QVector<HDRBatchLoadThread*> threads = batch->m_vLoadThreads;
    ASSERT_EQ(threads.size(), 12);
    batch->m_pTargetLineEdit->setText(folder.path());
    EXPECT_EQ(batch->m_vLoadThreads, threads);
    batch->m_pSourceLineEdit->setText(folder.path());
    EXPECT_EQ(batch->m_vLoadThreads, threads);
    ASSERT_TRUE(WaitForSearchEnd());
    EXPECT_EQ(batch->m_vSeriesWidgets.size(), 12);

    for (const QString& text : {QString("relative/folder"), folder.path() + "/missing"}) {
        batch->m_pSourceLineEdit->setText(text);
        // Checked without a wait: the old series and threads must be gone by the time setText()
        // returns.
        EXPECT_TRUE(batch->m_vSeriesWidgets.isEmpty());
        EXPECT_TRUE(batch->m_vLoadThreads.isEmpty());
        EXPECT_EQ(batch->m_pStatusLabel->text(), "Bitte gültigen Quell & Zielordner wählen...");
        EXPECT_EQ(batch->m_pSeriesGroupBox->title(), "Belichtungsreihen");
    }
}

TEST_F(BatchScanTest, ThumbnailFitsCentredWithoutSmoothing)
{
    // One pixel of border on each side leaves 42 x 32. The 300 x 100 picture becomes 42 x 14, and
    // its top is 1 + (32 - 14) / 2 = 10.
    EXPECT_EQ(_HDRExposureLabel::PixmapRect(QSize(300, 100), QSize(44, 34)), QRect(1, 10, 42, 14));
    // Here the height limits: 32 / 3 is cut down to a width of 10, and the left edge is 1 + (42 -
    // 10) / 2 = 17.
    EXPECT_EQ(_HDRExposureLabel::PixmapRect(QSize(100, 300), QSize(44, 34)), QRect(17, 1, 10, 32));
}

TEST_F(BatchScanTest, MenuOfAOneImageSeriesAndOfTheBrowser)
{
    batchScanWritePng(folder.path() + "/a.png", 60, 40, 100);
    batchScanWritePng(folder.path() + "/b.png", 60, 40, 140);
    Scan(folder.path(), 1);
    ASSERT_TRUE(WaitForSearchEnd());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 2);
    HDRBatchExposureWidget* first = batch->m_vSeriesWidgets[0];
    HDRBatchExposureWidget* second = batch->m_vSeriesWidgets[1];
    // A cut image of the same size elsewhere: still no paste into a one-image series.
    g_pBatchCutSource = second;
    g_pBatchCutLabel = second->m_vThumbnails[0];
    // Unchecked on purpose: preparing the menu has to check the series again, which is also why
    // the entry further down offers to deactivate it.
    first->setChecked(false);
    // The menu is only filled and never opened, so nothing blocks the test.
    QMenu menu;
    first->PrepareContextMenu(menu, first->m_vThumbnails[0]);
    EXPECT_TRUE(first->isChecked());
    const QList<QAction*> actions = menu.actions();
    auto action = [&](const QString& text) -> QAction* {
        for (QAction* entry : actions)
            if (entry->text() == text)
                return entry;
        return nullptr;
    };
    ASSERT_NE(action("Bild in neue Reihe verschieben"), nullptr);
    EXPECT_FALSE(action("Bild in neue Reihe verschieben")->isEnabled());
    EXPECT_FALSE(action("Bild einfügen")->isEnabled());
    EXPECT_TRUE(action("Bild ausschneiden")->isEnabled());
    EXPECT_TRUE(action("Bild entfernen")->isEnabled());
    EXPECT_NE(action("Belichtungsreihe deaktivieren"), nullptr);
    // Both globals point into widgets of this window and must not outlive them into the next test.
    g_pBatchCutSource = nullptr;
    g_pBatchCutLabel = nullptr;

    HDRBatchExposureWidget browser(1);
    EXPECT_FALSE(browser.isCheckable());
    // No image is loaded into this widget, so the flag is set by hand to get the full menu.
    browser.m_bConnected = true;
    QMenu browserMenu;
    browser.PrepareContextMenu(browserMenu, nullptr);
    QStringList texts;
    for (QAction* entry : browserMenu.actions())
        if (!entry->isSeparator())
            texts << entry->text();
    // The exact list also shows that the browser has no entry for deactivating a series.
    EXPECT_EQ(texts, QStringList({"Als Projekt öffnen", "Bild in neue Reihe verschieben", "Bild ausschneiden",
                                  "Bild einfügen", "Bild entfernen"}));
    // Not connected yet: only the deactivation.
    HDRBatchExposureWidget fresh(0);
    QMenu freshMenu;
    fresh.PrepareContextMenu(freshMenu, nullptr);
    ASSERT_EQ(freshMenu.actions().size(), 1);
    EXPECT_EQ(freshMenu.actions()[0]->text(), "Belichtungsreihe deaktivieren");
}

// Runs only when disabled tests are requested, and fails at once without the screenshot folder in
// the environment.
TEST_F(BatchScanTest, DISABLED_ScreenshotWithPreviews)
{
    const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
    ASSERT_FALSE(shots.isEmpty());
    for (int index = 0; index < 6; ++index) {
        const QString path = folder.path() + QString("/IMG_%1.png").arg(index);
        FIBITMAP* bitmap = FreeImage_Allocate(300, 200, 24);
        for (int y = 0; y < 200; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 300; ++x) {
                // The index shifts the horizontal ramp by 40 per picture and wraps at 256, so the
                // six previews can be told apart: in the last one, column 299 gives 254 + 200 =
                // 454, stored as 198.
                line[x * 3 + 0] = BYTE((x * 255 / 300 + index * 40) % 256);
                line[x * 3 + 1] = BYTE(y * 255 / 200);
                line[x * 3 + 2] = BYTE(60 + index * 30);
            }
        }
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
    }
    Window()->setGeometry(0, 0, 1600, 1000);
    Scan(folder.path(), 0);
    ASSERT_TRUE(WaitForSearchEnd());
    ASSERT_TRUE(WaitForPreviews());
    // Handling events can post further ones, such as layout and repaint requests, so several
    // rounds run before the picture is taken.
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
    EXPECT_TRUE(batch->grab().save(shots + "/batch_previews.png"));
}
