// The unattended batch run through the real window: results written per
// active series, failures reported and skipped, 32-bit results that never
// replace a source or an earlier result, the stop, the progress texts and
// the re-sort names.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/application_state.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/batch/batch_exposure_widget.h"
#include "gui/batch/batch_process_thread.h"
#include "gui/batch/batch_window.h"
#include "gui/docks/exposure/exposure_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"
#include "postprocessing/post_processing.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/other_user.h"
#include "tests/support/swapping_stranger.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QMutex>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>

#include <FreeImage.h>

#include <iostream>

namespace {

void batchRunWriteImage(const QString& path, FREE_IMAGE_FORMAT format, int width, int height, int grey)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
            line[x * 3] = line[x * 3 + 1] = line[x * 3 + 2] = BYTE(std::clamp(grey + (x + y) % 20 - 10, 0, 255));
    }
    ASSERT_TRUE(FreeImage_Save(format, bitmap, path.toLocal8Bit().constData(), 0)) << path.toStdString();
    FreeImage_Unload(bitmap);
}

QByteArray batchRunHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A picture with some structure, so that an enlargement has edges to work on.
void batchRunWriteStructured(const QString& path, int width, int height, int seed)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            const bool block = ((x / 8) + (y / 8) + seed) % 2 == 0;
            line[x * 3 + FI_RGBA_RED] = BYTE((x * 255 / width + seed * 40) % 256);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(block ? 200 - y : 40 + y);
            line[x * 3 + FI_RGBA_BLUE] = BYTE((x * y + seed * 17) % 251);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0)) << path.toStdString();
    FreeImage_Unload(bitmap);
}

// The decoded pixels with their type and size; empty when the file does not load.
QByteArray batchRunPixels(const QString& path, QString* shape)
{
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (!bitmap)
        return {};
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    const unsigned bytes = width * FreeImage_GetBPP(bitmap) / 8;
    *shape = QString("%1 x %2, type %3, %4 bit")
                 .arg(width)
                 .arg(height)
                 .arg(int(FreeImage_GetImageType(bitmap)))
                 .arg(FreeImage_GetBPP(bitmap));
    QByteArray pixels;
    for (unsigned y = 0; y < height; ++y)
        pixels.append(reinterpret_cast<const char*>(FreeImage_GetScanLine(bitmap, int(y))), bytes);
    FreeImage_Unload(bitmap);
    return pixels;
}

QStringList batchRunFiles(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

}  // namespace

class BatchRunTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        batch = Window()->m_pBatchWindow;
        batch->SetBrowserMode(false);
        ASSERT_TRUE(source.isValid());
        ASSERT_TRUE(target.isValid());
    }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        if (batch->isVisible())
            batch->close();
        MainWindowTest::TearDown();
    }

    void Open(bool hdr32, const QString& extension)
    {
        batch->SetHDR32Mode(hdr32);
        batch->show();
        QApplication::processEvents();
        batch->m_pFormatComboBox->setCurrentIndex(batch->m_pFormatComboBox->findData(extension));
        ASSERT_EQ(batch->m_pFormatComboBox->currentData().toString(), extension);
    }

    // One image per series, then the search and the previews to their end.
    void Scan(const QString& folder)
    {
        batch->m_pMatchModeComboBox->setCurrentIndex(1);
        batch->m_pSourceLineEdit->setText(folder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !batch->m_bLoading && batch->m_bPreviewsDone; }, 20000));
    }

    // Starts and waits for the reset; returns the messages of the run.
    QStringList Run(const QString& folder)
    {
        batch->m_pTargetLineEdit->setText(folder);
        QStringList messages;
        QMutex lock;
        auto previous = batch->m_fnConfigureProcessThread;
        batch->m_fnConfigureProcessThread = [&](HDRBatchProcessThread* thread) {
            QObject::connect(HDRProgressThread::Current(), &HDRProgressThread::sendMessage, thread,
                             [&](SMessage message, float) {
                                 const QMutexLocker locker(&lock);
                                 if (!message.text.isEmpty())
                                     messages << message.text;
                             }, Qt::DirectConnection);
            if (previous)
                previous(thread);
        };
        batch->m_pStartButton->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !batch->m_pProcessThread && !batch->m_pProgressThread; }, 60000));
        batch->m_fnConfigureProcessThread = previous;
        const QMutexLocker locker(&lock);
        return messages;
    }

    HDRBatchWindow* batch = nullptr;
    QTemporaryDir source{testsupport::tempDir() + "/batchsrc-XXXXXX"};
    QTemporaryDir target{testsupport::tempDir() + "/batchdst-XXXXXX"};
    testsupport::ContinueClicker clicker;
};

TEST(BatchRunTexts, RemainingTimeAndResortNames)
{
    struct {
        int written, done, total;
        double ms;
        const char* text;
    } const cases[] = {
        {2, 2, 4, 121000.0, "2/4 abgeschlossen - geschätze Restzeit: 2 Minuten 1 Sekunde"},
        {3, 3, 4, 180000.0, "3/4 abgeschlossen - geschätze Restzeit: 1 Minute "},
        {3, 3, 10, 30000.0, "3/10 abgeschlossen - geschätze Restzeit: 1 Minute 10 Sekunden"},
        {9, 9, 10, 9000.0, "9/10 abgeschlossen - geschätze Restzeit: 1 Sekunde"},
        {4, 4, 4, 99000.0, "4/4 abgeschlossen"},
        // A series whose result was not written is not done; it still took its time.
        {1, 2, 4, 121000.0, "1/4 abgeschlossen - geschätze Restzeit: 2 Minuten 1 Sekunde"},
        {0, 4, 4, 99000.0, "0/4 abgeschlossen"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(HDRBatchProcessThread::ProgressText(entry.written, entry.done, entry.total, entry.ms).toStdString(),
                  entry.text);

    EXPECT_EQ(HDRBatchWindow::ResortName("Trip", 1, 1).toStdString(), "Trip_001_01");
    EXPECT_EQ(HDRBatchWindow::ResortName("Trip_##", 3, 1).toStdString(), "Trip_03_01");
    EXPECT_EQ(HDRBatchWindow::ResortName("Name_###_##", 2, 7).toStdString(), "Name_002_07");
    // A "%" or a third run never becomes a format.
    EXPECT_EQ(HDRBatchWindow::ResortName("a%s#_#_#", 1, 2).toStdString(), "a%s1_2_#");
}

TEST_F(BatchRunTest, EveryActiveSeriesIsWrittenOnce)
{
    batchRunWriteImage(source.path() + "/a.png", FIF_PNG, 64, 48, 100);
    batchRunWriteImage(source.path() + "/b.png", FIF_PNG, 64, 48, 150);
    Open(false, ".png");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 2);
    const QStringList messages = Run(target.path());
    EXPECT_EQ(batchRunFiles(target.path()), QStringList({"a.png", "b.png"})) << messages.join("\n").toStdString();
    EXPECT_TRUE(messages.contains("2/2 abgeschlossen")) << messages.join("\n").toStdString();
    // Reset: no source, no series.
    EXPECT_TRUE(batch->m_pSourceLineEdit->text().isEmpty());
    EXPECT_TRUE(batch->m_vSeriesWidgets.isEmpty());
    EXPECT_EQ(batch->m_pStartButton->text(), "Starten");
}

TEST_F(BatchRunTest, BrokenFileAndMissingMemorySkipOnlyTheirSeries)
{
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        batchRunWriteImage(source.path() + "/" + name, FIF_PNG, 64, 48, 120);
    Open(false, ".png");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 4);
    // The run goes a, b, c, d (top first): b's file is junk now, c gets no
    // display buffer.
    QFile junk(source.path() + "/b.png");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("no picture");
    junk.close();
    batch->m_fnConfigureProcessThread = [](HDRBatchProcessThread* thread) {
        auto calls = std::make_shared<int>(0);
        thread->m_fnPrepareDisplayBuffer = [calls](const uint16_t* data, int w, int h, int bw, int bh, bool second) {
            if (++*calls == 2)
                return false;
            return CPostProcessing::PrepareDisplayBuffer(data, w, h, bw, bh, second);
        };
    };
    const QStringList messages = Run(target.path());
    EXPECT_EQ(batchRunFiles(target.path()), QStringList({"a.png", "d.png"}));
    EXPECT_EQ(messages.count("Belichtungsreihe konnte nicht geladen werden."), 1) << messages.join("\n").toStdString();
    EXPECT_EQ(messages.count("Zu wenig Arbeitsspeicher"), 1);
    EXPECT_TRUE(messages.contains("2/4 abgeschlossen")) << messages.join("\n").toStdString();
    EXPECT_TRUE(batch->m_vSeriesWidgets.isEmpty());
}

TEST_F(BatchRunTest, FloatResultsNeverReplaceASourceOrAnEarlierResult)
{
    FIBITMAP* hdr = FreeImage_AllocateT(FIT_RGBF, 64, 48);
    for (int y = 0; y < 48; ++y) {
        auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(hdr, y));
        for (int x = 0; x < 64; ++x)
            line[x] = {0.2f + x / 200.0f, 0.3f, 0.4f};
    }
    ASSERT_TRUE(FreeImage_Save(FIF_HDR, hdr, QString(source.path() + "/IMG.hdr").toLocal8Bit().constData(), 0));
    FreeImage_Unload(hdr);
    batchRunWriteImage(source.path() + "/a.jpg", FIF_JPEG, 64, 48, 110);
    batchRunWriteImage(source.path() + "/a.png", FIF_PNG, 64, 48, 140);
    const QByteArray original = batchRunHash(source.path() + "/IMG.hdr");
    Open(true, ".hdr");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 3);
    const QStringList messages = Run(source.path());
    EXPECT_EQ(batchRunHash(source.path() + "/IMG.hdr"), original);
    const QStringList files = batchRunFiles(source.path());
    EXPECT_EQ(files, QStringList({"IMG.hdr", "IMG_0.hdr", "a.hdr", "a.jpg", "a.png", "a_0.hdr"}))
        << files.join(" ").toStdString() << "\n" << messages.join("\n").toStdString();
}

// A result that cannot be written is named in the run's log and not counted
// as done; the earlier file of its name stays and nothing is left beside it.
// A ".tif32" result lands as ".tif", whole, with no temporary left.
TEST_F(BatchRunTest, ResultsThatCannotBeWrittenAreNamedAndNotDone)
{
    batchRunWriteImage(source.path() + "/good.png", FIF_PNG, 64, 48, 120);
    struct Case {
        const char* name;
        bool hdr32;
        const char* extension;
        const char* earlier;  // the file there before the run
        const char* target;   // the name the run writes or reports
        bool readOnly;
        rlim_t limit;  // file-size limit while the run writes, 0 for none
    };
    const Case cases[] = {
        {"read-only folder, 8-bit", false, ".jpg", "good.jpg", "good_0.jpg", true, 0},
        {"read-only folder, 32-bit", true, ".exr", "good.exr", "good.exr", true, 0},
        {"full disk, 16-bit", false, ".tiff", "good.tiff", "good_0.tiff", false, 4096},
        {"full disk, 32-bit TIFF", true, ".tif32", "good.tif", "good.tif32", false, 4096},
        {"32-bit TIFF", true, ".tif32", "good.tif", "good.tif32", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir out(testsupport::tempDir() + "/batchout-XXXXXX");
        ASSERT_TRUE(out.isValid());
        const QString earlier = out.filePath(c.earlier);
        {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        // The format list is filled when the window shows.
        batch->close();
        Open(c.hdr32, c.extension);
        Scan(source.path());
        ASSERT_EQ(batch->m_vSeriesWidgets.size(), 1);
        const bool fails = c.readOnly || c.limit > 0;
        QStringList messages;
        {
            std::unique_ptr<testsupport::ReadOnlyFolder> locked;
            if (c.readOnly)
                locked = std::make_unique<testsupport::ReadOnlyFolder>(out.path());
            std::cout.flush();
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (c.limit > 0)
                limit = std::make_unique<testsupport::FileSizeLimit>(c.limit);
            if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR"); !shots.isEmpty())
                clicker.beforeClick = [shots, &c](HDRProgressWindow* window) {
                    window->grab().save(shots + "/batch_failed_" + QString(c.extension).mid(1) + ".png");
                };
            messages = Run(out.path());
            clicker.beforeClick = {};
        }
        const std::string log = messages.join("\n").toStdString();
        const QString report = "Dateifehler: " + out.filePath(c.target) + " konnte nicht erstellt werden";
        EXPECT_EQ(messages.count(report), fails ? 1 : 0) << log;
        EXPECT_TRUE(messages.contains(fails ? "0/1 abgeschlossen" : "1/1 abgeschlossen")) << log;
        // Nothing but the earlier file, untouched when the run failed.
        EXPECT_EQ(batchRunFiles(out.path()), QStringList{c.earlier}) << log;
        if (fails) {
            EXPECT_EQ(batchRunHash(earlier), QCryptographicHash::hash("earlier", QCryptographicHash::Sha256));
        } else {
            QString shape;
            EXPECT_FALSE(batchRunPixels(earlier, &shape).isEmpty());
            EXPECT_TRUE(shape.contains("type 11")) << shape.toStdString();  // FIT_RGBF
        }
    }
}

// Another user who can write the target folder swaps the writer's staging
// folder for a link the moment it appears: the result is still the run's own
// regular file, nothing elsewhere changes, and "1/1" is said only then.
TEST_F(BatchRunTest, AStrangerInTheTargetFolderRedirectsNothing)
{
    batchRunWriteImage(source.path() + "/good.png", FIF_PNG, 64, 48, 120);
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    Open(false, ".jpg");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 1);
    QStringList messages;
    int swaps = 0;
    {
        testsupport::SwappingStranger stranger(place.shared(), place.elsewhere(), place.precious());
        messages = Run(place.shared());
        swaps = stranger.Swaps();
    }
    const std::string log = messages.join("\n").toStdString();
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(messages.contains("1/1 abgeschlossen")) << log;
    const QString result = place.shared() + "/good.jpg";
    EXPECT_TRUE(QFileInfo(result).isFile() && !QFileInfo(result).isSymLink()) << log;
    EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(result).constData(), 0), FIF_JPEG);
    EXPECT_TRUE(place.Untouched());
}

TEST_F(BatchRunTest, StopFinishesTheSeriesInHandAndLeavesTheRest)
{
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        batchRunWriteImage(source.path() + "/" + name, FIF_PNG, 64, 48, 120);
    Open(false, ".png");
    Scan(source.path());
    batch->m_fnConfigureProcessThread = [this](HDRBatchProcessThread* thread) {
        auto calls = std::make_shared<int>(0);
        thread->m_fnPrepareDisplayBuffer = [this, calls](const uint16_t* data, int w, int h, int bw, int bh,
                                                         bool second) {
            // The user presses stop twice while series 2 runs.
            if (++*calls == 2) {
                batch->progressCancelRequested();
                batch->progressCancelRequested();
            }
            return CPostProcessing::PrepareDisplayBuffer(data, w, h, bw, bh, second);
        };
    };
    const QStringList messages = Run(target.path());
    EXPECT_EQ(batchRunFiles(target.path()), QStringList({"a.png", "b.png"}));
    EXPECT_EQ(messages.count("Wird abgebrochen"), 1) << messages.join("\n").toStdString();
    EXPECT_TRUE(batch->m_vSeriesWidgets.isEmpty());
    EXPECT_FALSE(batch->m_bStopRequested);
}

TEST_F(BatchRunTest, StartDuringTheSearchWaitsForThePreviews)
{
    for (int index = 0; index < 6; ++index)
        batchRunWriteImage(source.path() + QString("/f%1.png").arg(index), FIF_PNG, 64, 48, 90 + index * 10);
    Open(false, ".png");
    batch->m_pTargetLineEdit->setText(target.path());
    batch->m_pMatchModeComboBox->setCurrentIndex(1);
    batch->m_pSourceLineEdit->setText(source.path());
    ASSERT_TRUE(batch->m_bLoading);
    batch->m_pStartButton->click();
    EXPECT_EQ(batch->m_pStartButton->text(), "starte...");
    EXPECT_FALSE(batch->m_pStartButton->isEnabled());
    EXPECT_FALSE(batch->m_pProcessThread);
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch->m_pProcessThread != nullptr; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !batch->m_pProcessThread && !batch->m_pProgressThread; }, 60000));
    EXPECT_EQ(batchRunFiles(target.path()).size(), 6);
}

TEST_F(BatchRunTest, ResortNamesFromTheTopAndNeverLeavesTheTarget)
{
    for (const char* name : {"x.png", "y.png", "z.png"})
        batchRunWriteImage(source.path() + "/" + name, FIF_PNG, 64, 48, 120);
    Open(false, ".png");
    Scan(source.path());
    batch->m_pResortCheckBox->setChecked(true);
    batch->m_pResortSubfolderCheckBox->setChecked(false);
    batch->m_pResortMaskLineEdit->setText("Trip");
    Run(target.path());
    // The series area shows x at the top: it is series 1.
    EXPECT_EQ(batchRunFiles(target.path()), QStringList({"Trip_001_01.png", "Trip_002_01.png", "Trip_003_01.png"}));
    EXPECT_EQ(batchRunHash(target.path() + "/Trip_001_01.png"), batchRunHash(source.path() + "/x.png"));
    EXPECT_EQ(batchRunHash(target.path() + "/Trip_003_01.png"), batchRunHash(source.path() + "/z.png"));
}

TEST_F(BatchRunTest, ResortFolderTitledDotDotStaysInside)
{
    // A title is a file name without its extension: "...png" gives "..".
    // Hidden files are not listed, so the title is set here.
    const QString inner = target.path() + "/inner";
    QDir().mkpath(inner);
    batchRunWriteImage(source.path() + "/a.png", FIF_PNG, 64, 48, 120);
    batchRunWriteImage(source.path() + "/b.png", FIF_PNG, 64, 48, 140);
    Open(false, ".png");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 2);
    batch->m_vSeriesWidgets[0]->setTitle("..");
    batch->m_pResortCheckBox->setChecked(true);
    batch->m_pResortSubfolderCheckBox->setChecked(true);
    batch->m_pResortDeleteCheckBox->setChecked(true);
    batch->m_pResortMaskLineEdit->setText("Name_###_##");
    Run(inner);
    EXPECT_EQ(batchRunFiles(target.path()), QStringList());
    EXPECT_EQ(QDir(inner).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"a"}));
    EXPECT_EQ(batchRunFiles(inner + "/a"), QStringList({"Name_001_01.png"}));
    // Moved only where the copy landed inside the target.
    EXPECT_FALSE(QFile::exists(source.path() + "/a.png"));
    EXPECT_TRUE(QFile::exists(source.path() + "/b.png"));
}

TEST_F(BatchRunTest, SeriesOperationsKeepTheCutStateAndTheCountRight)
{
    for (const char* name : {"a.png", "b.png", "c.png"})
        batchRunWriteImage(source.path() + "/" + name, FIF_PNG, 64, 48, 120);
    Open(false, ".png");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 3);
    HDRBatchExposureWidget* c = batch->m_vSeriesWidgets[0];
    HDRBatchExposureWidget* b = batch->m_vSeriesWidgets[1];
    HDRBatchExposureWidget* a = batch->m_vSeriesWidgets[2];
    // A second cut gives the first thumbnail back.
    emit c->cutExposure(c->m_vThumbnails[0]);
    EXPECT_FALSE(c->m_vThumbnails[0]->isEnabled());
    emit b->cutExposure(b->m_vThumbnails[0]);
    EXPECT_TRUE(c->m_vThumbnails[0]->isEnabled());
    EXPECT_EQ(g_pBatchCutSource, b);
    // Removing the series of the cut image forgets it.
    emit b->removeSeries();
    EXPECT_EQ(g_pBatchCutSource, nullptr);
    EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(batch->m_pSeriesGroupBox->title(), "Belichtungsreihen: 2");
    // Removing the only image hides its series.
    emit a->removeExposure(a->m_vThumbnails[0]);
    EXPECT_TRUE(a->isHidden());
    EXPECT_EQ(batch->m_pSeriesGroupBox->title(), "Belichtungsreihen: 1");
    // Every series holds one image: the button hides the rest, nothing is saved.
    batch->m_pOnePicSeriesButton->click();
    EXPECT_TRUE(c->isHidden());
    EXPECT_EQ(batch->m_pSeriesGroupBox->title(), "Belichtungsreihen: 0");
    // "Starten" would ask for a source now; the run itself saves nothing.
    batch->m_pTargetLineEdit->setText(target.path());
    batch->StartProcessing();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !batch->m_pProcessThread && !batch->m_pProgressThread; }, 20000));
    EXPECT_EQ(batchRunFiles(target.path()), QStringList());
}

TEST_F(BatchRunTest, OpenAsProjectHandsTheSeriesFilesToTheMainWindow)
{
    batchRunWriteImage(source.path() + "/a.png", FIF_PNG, 64, 48, 120);
    batchRunWriteImage(source.path() + "/b.png", FIF_PNG, 64, 48, 140);
    Open(false, ".png");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 2);
    emit batch->m_vSeriesWidgets[1]->m_pPreviewLabel->SigDoubleClicked();
    ASSERT_EQ(batch->m_vResultEntries.size(), 1);
    EXPECT_EQ(batch->m_vResultEntries[0].m_strFilePath, source.path() + "/a.png");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !batch->isVisible(); }, 5000));
}

// The batch result of a series is what the user gets by opening that image in
// the main window, picking the same preset and saving it at the same zoom.
class BatchEquivalenceTest : public BatchRunTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A preset with one effect, found among the system presets at start.
        QFile preset(ProgramFolder() + "settings/quorvelpp_v2_bright.ini");
        ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
        preset.write("[General]\nCategory=natural\nDisplayName=Bright\nTimeStamp=1\n\n[Operator_000000]\n"
                     "Kernel=MP_calcPixelExposureValue\nParameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=650\n"
                     "Parameter_0\\pfValues\\size=1\nParameter_1\\eType=0\n"
                     "Parameter_1\\pfValues\\1\\uiValue=500\nParameter_1\\pfValues\\size=1\n"
                     "Parameter_2\\eType=5\nParameter_2\\pfValues\\2\\uiValue=100000\n"
                     "Parameter_2\\pfValues\\size=2\nParameter_3\\eType=6\n"
                     "Parameter_3\\pfValues\\size=0\nbActive=true\neType=3\n");
        preset.close();
        Construct();
        batch = Window()->m_pBatchWindow;
        batch->SetBrowserMode(false);
        ASSERT_TRUE(source.isValid());
        ASSERT_TRUE(target.isValid());
    }
};

TEST_F(BatchEquivalenceTest, ResultsEqualTheMainWindowsOwnOpenPresetAndSave)
{
    batchRunWriteStructured(source.path() + "/a.png", 96, 64, 1);
    batchRunWriteStructured(source.path() + "/b.png", 96, 64, 2);
    HDRMainWindow* window = Window();
    HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
    HDRPresetsDockWidget* presets = window->m_pPresetsDockWidget;
    int index = -1;
    for (int i = 0; i < presets->m_PresetGroupBoxes.size(); ++i)
        if (presets->presetGroupBox(i)->title() == "Bright")
            index = i;
    ASSERT_GE(index, 0);
    ASSERT_EQ(presets->presetGroupBox(index)->m_pPostProcessing->m_Operators.size(), 1);

    // The main window: open, preset, full size, save at 200 %. The first
    // save of the process is compared as well: it too must use the options
    // window's luminance weights.
    const QString mainFolder = target.path() + "/main";
    ASSERT_TRUE(QDir().mkpath(mainFolder));
    window->resize(1200, 900);
    window->show();
    QPushButton* previewButton = window->m_pImagePreview->GetPreviewModeButton();
    for (const char* name : {"a", "b"}) {
        const QString path = mainFolder + "/" + name + ".png";
        SCOPED_TRACE(path.toStdString());
        // A further picture replaces the document: "Ja", discard it.
        if (window->m_pExposureSeries)
            testsupport::AnswerNextModalBox("Ja");
        window->loadImage(source.path() + "/" + name + ".png", true);
        ASSERT_NE(window->m_pExposureSeries, nullptr);
        HDRPresetGroupBox* box = presets->presetGroupBox(index);
        presets->labelClicked(box);
        ASSERT_EQ(dock->GetCurrentPostProcessing(), box->m_pPostProcessing);
        previewButton->setChecked(false);
        ASSERT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
        // The effect shows.
        int width = 0, height = 0;
        const uint16_t* shown = window->GetCurrentImage(&width, &height);
        ASSERT_EQ(QSize(width, height), QSize(96, 64));
        ASSERT_FALSE(std::equal(shown, shown + 96 * 64 * 3, window->m_pExposureSeries->m_pRGB));
        // 200 %, typed as the target width.
        dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(192);
        ASSERT_EQ(dock->GetSRValues().iDestWidth, 192);
        window->saveResultImage(path, true);
        previewButton->setChecked(true);
    }
    ASSERT_EQ(QDir(mainFolder).entryList(QDir::Files), QStringList({"a.png", "b.png"}));

    // The batch run of both as one-image series with that preset, 200 % in
    // the panel as the user leaves it before opening the batch window.
    const QString batchFolder = target.path() + "/batch";
    ASSERT_TRUE(QDir().mkpath(batchFolder));
    dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(192);
    Open(false, ".png");
    GUI::CComboBox* batchPresets = batch->m_pPostProcessingPresetComboBox;
    batchPresets->setCurrentIndex(batchPresets->findData(index));
    ASSERT_EQ(batchPresets->currentText(), "Bright");
    Scan(source.path());
    ASSERT_EQ(batch->m_vSeriesWidgets.size(), 2);
    const QStringList messages = Run(batchFolder);
    ASSERT_EQ(batchRunFiles(batchFolder), QStringList({"a.png", "b.png"})) << messages.join("\n").toStdString();

    for (const char* name : {"a.png", "b.png"}) {
        SCOPED_TRACE(name);
        QString mainShape, batchShape;
        const QByteArray fromMain = batchRunPixels(mainFolder + "/" + name, &mainShape);
        const QByteArray fromBatch = batchRunPixels(batchFolder + "/" + name, &batchShape);
        EXPECT_EQ(mainShape, "192 x 128, type 9, 48 bit");
        ASSERT_EQ(batchShape, mainShape);
        const auto* main16 = reinterpret_cast<const uint16_t*>(fromMain.constData());
        const auto* batch16 = reinterpret_cast<const uint16_t*>(fromBatch.constData());
        qsizetype differing = 0;
        int largest = 0;
        for (qsizetype i = 0; i < fromMain.size() / 2; ++i) {
            differing += main16[i] != batch16[i];
            largest = std::max(largest, std::abs(int(main16[i]) - int(batch16[i])));
        }
        EXPECT_EQ(differing, 0) << "of " << fromMain.size() / 2 << " values, largest difference " << largest;
    }
}
