// Videos into the document and out again: loading makes the first frame the
// document, a run enlarges every frame to the zoom panel's width and writes
// the movie with its sound. Clips are made by ffmpeg at test time; each test
// has a TMPDIR of its own, so probe results never carry over.

#include "tests/gui/mainwindow/video_window_fixture.h"

#include "tests/support/hostile_files.h"

#include "gui/docks/postprocessing/post_processing_dock.h"
#include "engine/compute/operator_registry.h"
#include "gui/docks/video/video_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/raw/raw_windows.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/raw_module_data.h"
#include "video/movie_handling.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>

namespace {

// ffprobe's "codec_type,width,height,nb_read_frames" line of each stream.
QStringList probeStreams(const QString& path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                            "stream=codec_type,width,height,nb_read_frames", "-of", "csv=p=0", path});
    probe.closeWriteChannel();
    if (!probe.waitForFinished(-1))
        return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

int g_colourBalanceRuns = 0;

int countColourBalance(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    ++g_colourBalanceRuns;
    return 0;
}

}  // namespace

class VideoLoading : public VideoWindowTest
{
protected:
    QString VideoFilterFile() const { return UserFolder() + "lastvideofilefilter.ini"; }
};

TEST_F(VideoLoading, VideoIsEnlargedEndToEnd)
{
    const QString clip = Work("clip.mkv");
    ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25", "-f", "lavfi", "-i",
                                      "sine=frequency=440:sample_rate=48000", "-t", "2", "-c:v", "libx264", "-pix_fmt",
                                      "yuv420p", "-c:a", "aac", clip}));

    MP_UI_SetDebugOutput(1);
    const QStringList log = videotest::CaptureLog([&] { Window()->loadVideo(clip); });
    MP_UI_SetDebugOutput(0);
    EXPECT_TRUE(log.contains("Video loaded: 1 - Path: " + clip)) << log.join('\n').toStdString();
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    EXPECT_EQ(Window()->m_pExposureSeries->m_iWidth, 320);
    EXPECT_EQ(Window()->m_pExposureSeries->m_iHeight, 180);
    EXPECT_TRUE(Window()->IsVideoLoaded());
    EXPECT_EQ(Window()->GetVideoFilePath(), clip);
    EXPECT_TRUE(Window()->isEnabled());
    EXPECT_FALSE(Window()->m_pVideoDock->isHidden());
    EXPECT_FLOAT_EQ(Window()->m_pVideoDock->GetDstDesc().m_fFPS, 25.0f);

    // Leaving preview mode, as the run does, recomputes the width from the
    // zoom slider; outside that mode the width set here stays.
    Window()->m_pImagePreview->GetPreviewModeButton()->setChecked(false);
    {
        QSpinBox* width = Window()->m_pPostProcessingDockWidget->zoomPanel()->m_pSRDestWidthSpinBox;
        const QSignalBlocker blocker(width);
        width->setValue(640);
    }
    Window()->ProcessVideo(Work("enlarged"));
    EXPECT_TRUE(Window()->isEnabled());
    const QStringList streams = probeStreams(Work("enlarged.mp4"));
    // The source's 50 frames, though its Matroska video starts 21 ms after
    // the sound.
    const QStringList video = streams.filter(QRegularExpression("^video,640,360,50$"));
    EXPECT_EQ(video.size(), 1) << streams.join('\n').toStdString();
    EXPECT_TRUE(streams.filter(QRegularExpression("^audio")).size() == 1) << streams.join('\n').toStdString();
    // The frames carry the picture: the test pattern's yellow bar, not black.
    ASSERT_TRUE(videotest::RunFFmpeg({"-ss", "1", "-i", Work("enlarged.mp4"), "-frames:v", "1", Work("frame.png")}));
    const QColor bar = QImage(Work("frame.png")).pixelColor(270, 100);
    EXPECT_GT(bar.red(), 180);
    EXPECT_GT(bar.green(), 180);
    EXPECT_LT(bar.blue(), 80);
    // The document holds its first frame again.
    EXPECT_EQ(Window()->m_pExposureSeries->m_iWidth, 320);
}

TEST_F(VideoLoading, AFileThatGivesNoVideoSaysSoAndKeepsTheWork)
{
    QFile broken(Work("broken.mp4"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a movie");
    broken.close();
    for (const char* name : {"photo.png", "picture.png", "picture.jpg"})
        ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x48", "-frames:v", "1", Work(name)}));
    videotest::CaptureLog([&] { Window()->loadImage(Work("photo.png"), true); });
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);

    ASSERT_TRUE(testsupport::MakeFifo(Work("pipe.mp4")));

    const QString onlyVideos = "Bitte laden Sie nur Videodateien ein.";
    const QString unreadable =
        "Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein unbekanntes Format:\n";
    const QString notAFile = "Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:\n";
    const struct {
        QString file;
        QString text;
    } cases[] = {
        // A photo is readable; what this load takes is what the user must hear.
        {Work("picture.png"), onlyVideos},
        {Work("picture.jpg"), onlyVideos},
        {Work("broken.mp4"), unreadable + Work("broken.mp4")},
        {Work("pipe.mp4"), notAFile + Work("pipe.mp4")},
    };
    for (const auto& c : cases) {
        const QString& file = c.file;
        SCOPED_TRACE(file.toStdString());
        // Whoever waits to read the pipe is let go, and noted.
        testsupport::FifoReaderWatch watch(Work("pipe.mp4"));
        // As "Video einladen..." does: the discard question, then the dialog.
        Window()->m_openFilesDialog = [&](const QString&, const QString&, const QString&, QString*, bool) {
            return QStringList{file};
        };
        WindowBoxWatcher boxes({"Ja", "Ok"});
        videotest::CaptureLog([&] {
            Window()->loadVideo();
            QTest::qWait(50);
        });
        EXPECT_TRUE(boxes.Texts().contains(c.text)) << boxes.Texts().join('\n').toStdString();
        EXPECT_FALSE(watch.ReaderSeen());
        ASSERT_NE(Window()->m_pExposureSeries, nullptr);
        EXPECT_EQ(Window()->m_pExposureSeries->GetExposure(0)->GetFilePath(), Work("photo.png"));
        EXPECT_FALSE(Window()->IsVideoLoaded());
        EXPECT_TRUE(Window()->GetVideoFilePath().isEmpty());
        EXPECT_TRUE(Window()->isEnabled());
    }
}

TEST_F(VideoLoading, NothingOfItsOwnStaysInThePrivateTempFolderOnceTheWindowIsGone)
{
    const QString clip = Work("clip.mp4");
    ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-f", "lavfi", "-i",
                                      "sine=frequency=440:sample_rate=48000", "-t", "1", "-c:v", "libx264", "-pix_fmt",
                                      "yuv420p", "-c:a", "aac", clip}));
    videotest::CaptureLog([&] {
        Window()->loadVideo(clip);
        Window()->ProcessVideo(Work("enlarged"));
        // The video dock's and the time line's frames.
        CMovieHandling* movies = Window()->m_pMovieHandling;
        EXPECT_FALSE(movies->ExtractFrame(clip, "jpg", 500, 0, true, QSize()).isEmpty());
        EXPECT_FALSE(movies->ExtractFrame(clip, "png", 500, 0, false, QSize(32, 18)).isEmpty());
        movies->ProbeFormat(clip);
    });
    ASSERT_TRUE(QFile::exists(Work("enlarged.mp4")));
    const QDir folder(CMovieHandling::TempPath());
    ASSERT_FALSE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    Destroy();
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(VideoLoading, FilterChoiceIsKeptWhenTheDialogIsCancelled)
{
    WriteUserFile("lastvideofilefilter.ini", "[General]\nFileFilter=Matroska (*.mkv)\n");
    QString offered;
    Window()->m_openFilesDialog = [&](const QString&, const QString&, const QString& filter, QString* selected,
                                      bool multiple) {
        EXPECT_FALSE(multiple);
        EXPECT_EQ(filter, Window()->m_strVideoFileFilter);
        offered = *selected;
        return QStringList();
    };
    Window()->loadVideo();
    EXPECT_EQ(offered, "Matroska (*.mkv)");
    EXPECT_EQ(HDRMainWindow::LoadLastVideoFileFilter(), "Matroska (*.mkv)");

    // A filter changed in the dialog is kept though nothing was chosen.
    Window()->m_openFilesDialog = [](const QString&, const QString&, const QString&, QString* selected, bool) {
        *selected = "AVI (*.avi)";
        return QStringList();
    };
    Window()->loadVideo();
    EXPECT_EQ(HDRMainWindow::LoadLastVideoFileFilter(), "AVI (*.avi)");
    EXPECT_EQ(Window()->m_pExposureSeries, nullptr);
}

// The RAW module's colour balance (value 12) off neutral: every calculation
// of a loaded video runs the chain on its working image, once a pass.
TEST_F(VideoLoading, TheRawModulesRecordDevelopsEachCalculationOfAVideo)
{
    SRawModuleData record;
    EXPECT_FALSE(Window()->GetVideoRawModuleRecord(record)) << "no video loaded";
    const QString clip = Work("clip.mp4");
    ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-t", "1", "-c:v",
                                      "libx264", "-pix_fmt", "yuv420p", clip}));
    videotest::CaptureLog([&] { Window()->loadVideo(clip); });
    ASSERT_TRUE(Window()->IsVideoLoaded());
    CExposureSeries* series = Window()->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    Window()->m_pRawModule->GetCurrentData().SetValue(12, 0.7f);
    ASSERT_TRUE(Window()->GetVideoRawModuleRecord(record));
    EXPECT_FLOAT_EQ(record.Value(12), 0.7f);

    const MP_DriverSlot colourBalance = MP_GetOperatorDriver("MP_calcPixelColorBalance");
    ASSERT_TRUE(MP_SetOperatorDriver("MP_calcPixelColorBalance", countColourBalance));
    g_colourBalanceRuns = 0;
    const bool previewOnly = series->CalcHDR(true, false);
    const int previewRuns = g_colourBalanceRuns;
    CApplicationState::Instance()->m_bPreviewMode = false;
    g_colourBalanceRuns = 0;
    const bool bothPasses = series->CalcHDR(true, false);
    const int bothRuns = g_colourBalanceRuns;
    MP_SetOperatorDriver("MP_calcPixelColorBalance", colourBalance.driver);
    EXPECT_TRUE(previewOnly);
    EXPECT_TRUE(bothPasses);
    EXPECT_EQ(previewRuns, 1);
    EXPECT_EQ(bothRuns, 2) << "the preview pass and the full-size pass";
}
