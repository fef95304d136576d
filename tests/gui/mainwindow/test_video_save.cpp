// Saving the enlarged video from the real main window: the target name never
// the source, the destination size rounded to the engine's modulo, the
// one-time memory notice, and the document and engine settings as they were
// after a run, whether it succeeded, failed or was stopped. Clips are made by
// ffmpeg at test time in a TMPDIR of the test's own.

#include "tests/gui/mainwindow/video_window_fixture.h"

#include "app/application_state.h"
#include "engine/progress/progress_thread.h"
#include "gui/progress/progress_window.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/video/video_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/options/dialog_options.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/hdr_slider.h"
#include "model/exposure_series.h"
#include "tests/support/hostile_files.h"
#include "tests/support/save_dialog_typist.h"
#include "tests/video/video_job_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace videotest;

namespace {

const char* const kMemoryNotice = "Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt.";

// A clip with sound: testsrc2 plus a sine, H.264 and AAC.
QString makeClipWithSound(const QString& path, const QString& size, const QString& rate, const QString& seconds)
{
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=%1:rate=%2").arg(size, rate), "-f", "lavfi",
                           "-i", "sine=frequency=440:sample_rate=48000", "-t", seconds, "-c:v", "libx264", "-pix_fmt",
                           "yuv420p", "-c:a", "aac", "-shortest", path}));
    return path;
}

// The high bytes of the master buffer: what a run keeps of the document.
std::vector<uint8_t> masterBytes(const CExposureSeries* series)
{
    const size_t count = size_t(series->m_iWidth) * series->m_iHeight * 3;
    const uint16_t* master = series->GetMaster()->m_pRGB;
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = uint8_t(master[i] >> 8);
    return bytes;
}

// Stands in for super-resolution on full-HD frames, which would take most of
// a minute a frame here: a blank result of the destination size.
QSize g_blankResult;
template <typename... A>
SRCalcEntry blankResultEntry(void (*)(A...))
{
    return +[](A...) {
        MP_SR_AllocImageMemory((g_blankResult.width() + 1) / 2, (g_blankResult.height() + 1) / 2, 1);
        MP_SR_SRimage.width = g_blankResult.width();
        MP_SR_SRimage.height = g_blankResult.height();
    };
}

}  // namespace

class VideoSave : public VideoWindowTest
{
protected:
    void SetUp() override
    {
        VideoWindowTest::SetUp();
        GUI::SetSaveFileDialog([this](QWidget*, const QString& caption, const QString& start, const QString& filter,
                                      QFileDialog::Options) {
            ++m_dialogs;
            m_dialogCaption = caption;
            m_dialogStart = start;
            m_dialogFilter = filter;
            return m_choice;
        });
    }
    void TearDown() override
    {
        GUI::SetSaveFileDialog({});
        SetSRCalcEntry(nullptr);
        ForgetDialogOptions();
        VideoWindowTest::TearDown();
    }

    void Load(const QString& clip)
    {
        CaptureLog([&] { Window()->loadVideo(clip); });
        ASSERT_TRUE(Window()->IsVideoLoaded());
        ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    }

    // As the user types it: the zoom follows, and with it the width the
    // full-size document gets when the run leaves preview mode.
    // In preview mode a full-HD document is worked on at a smaller size, and
    // the width typed is relative to that; outside it the width is exact.
    void LeavePreviewMode()
    {
        QPushButton* button = Window()->m_pImagePreview->GetPreviewModeButton();
        if (button->isChecked())
            CaptureLog([&] { button->toggle(); });
        ASSERT_FALSE(CApplicationState::Instance()->m_bPreviewMode);
    }

    void SetDestinationWidth(int width) { Window()->m_pPostProcessingDockWidget->zoomPanel()->m_pSRDestWidthSpinBox->setValue(width); }

    // Runs `run` and returns its log; every message box is answered `answer`
    // and its text kept in `boxTexts`.
    QStringList Logged(const std::function<void()>& run, const QString& answer = "Ok")
    {
        WindowBoxWatcher boxes(answer);
        const QStringList log = CaptureLog(run);
        m_boxTexts = boxes.Texts();
        return log;
    }

    QString m_choice;
    int m_dialogs = 0;
    QString m_dialogCaption;
    QString m_dialogStart;
    QString m_dialogFilter;
    QStringList m_boxTexts;
};

// Suites of their own, one process each, so that they run side by side: the
// first frame and what waits for a run, stopped and failed runs, and runs
// refused before any frame.
class VideoSaveFirstFrame : public VideoSave
{
};
class VideoSaveStops : public VideoSave
{
};
class VideoSaveRefusals : public VideoSave
{
};

TEST_F(VideoSave, DestinationSizeFollowsTheZoomDownToTheModuloAndWarnsOnceAboveUltraHd)
{
    // Any 16:9 source gives the heights below; a small one loads quickly.
    Load(MakeClip(Work("hd.mp4"), {}, "25", "0.04", "480x270"));
    LeavePreviewMode();
    SetSRCalcEntry(blankResultEntry(&MP_SR_CalcSuperResolution));
    ASSERT_EQ(MP_UI_GetVideoResolutionModulo(), 2);

    struct SCase {
        int destinationWidth;
        bool alwaysShowInformation;
        const char* logLine;
        QSize written;
        bool notice;
    };
    const SCase cases[] = {
        // Without "Informationsdialoge immer anzeigen" no notice, and the one
        // notice of the program run is still to come.
        {3842, false, "MP: DstDesc.SetResolution(3842,2161) by Modulo 2 to (3842,2160)", {3842, 2160}, false},
        {1921, true, "MP: DstDesc.SetResolution(1921,1081) by Modulo 2 to (1920,1080)", {1920, 1080}, false},
        // Exactly 3840 x 2160 is no reason to warn.
        {3840, true, "MP: DstDesc.SetResolution(3840,2160) by Modulo 2 to (3840,2160)", {3840, 2160}, false},
        {3842, true, "MP: DstDesc.SetResolution(3842,2161) by Modulo 2 to (3842,2160)", {3842, 2160}, true},
        // Once per program run.
        {3842, true, "MP: DstDesc.SetResolution(3842,2161) by Modulo 2 to (3842,2160)", {3842, 2160}, false},
    };
    int run = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "run " << run << ": width " << c.destinationWidth);
        SetAlwaysShowInformation(c.alwaysShowInformation);
        SetDestinationWidth(c.destinationWidth);
        g_blankResult = c.written;
        const QString output = Work(QString("big%1").arg(run++));
        const QStringList log = Logged([&] { Window()->saveVideo(output); });
        EXPECT_TRUE(log.contains(c.logLine)) << log.join('\n').toStdString();
        EXPECT_TRUE(log.contains(QString("RESOLUTION: %1/%2").arg(c.written.width()).arg(c.written.height())));
        // The descriptor took the rounded size as it was: no second rounding.
        EXPECT_TRUE(log.filter("SetResolution -> Resolution has been normalised").isEmpty());
        EXPECT_EQ(m_boxTexts.contains(kMemoryNotice), c.notice) << m_boxTexts.join('\n').toStdString();
        const QList<QJsonObject> video = StreamsOf(Probe(output + ".mp4"), "video");
        ASSERT_EQ(video.size(), 1);
        EXPECT_EQ(video[0].value("width").toInt(), c.written.width());
        EXPECT_EQ(video[0].value("height").toInt(), c.written.height());
    }
}

TEST_F(VideoSave, SavedVideoIsEnlargedWithSoundAndTheDocumentIsAsBefore)
{
    Load(makeClipWithSound(Work("clip.mp4"), "64x36", "25", "0.4"));
    // In preview mode: the run leaves it, keeping the zoom, and comes back.
    ASSERT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
    SetDestinationWidth(128);
    const std::vector<uint8_t> frame = masterBytes(Window()->m_pExposureSeries);
    MP_UI_SetDebugOutput(1);
    MP_SetFrameNumber(7);
    MP_UI_SetProgressBarUpdateDelayTime(400);
    m_choice = Work("enlarged");
    // The dialog starts in the movies folder only where it exists.
    ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)));

    const QStringList log = Logged([&] { Window()->saveVideo(); });
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_EQ(m_dialogCaption, "Video speichern");
    EXPECT_EQ(m_dialogStart, QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + "/Mein Video");
    EXPECT_EQ(m_dialogFilter, "*.mp4");
    EXPECT_EQ(HDRMainWindow::GetLastDialogPath("lastDialogPath"), Work("").chopped(1));
    EXPECT_TRUE(log.contains("MP: HDRMainWindow::ProcessVideo(" + Work("enlarged.mp4") + ")"));
    EXPECT_FALSE(log.filter(QRegularExpression("^MP: RAM Available +[0-9.]+ MB of +[0-9.]+ MB $")).isEmpty());
    EXPECT_TRUE(log.contains("MP: Recover Original Frame"));
    EXPECT_TRUE(m_boxTexts.isEmpty()) << m_boxTexts.join('\n').toStdString();

    const QJsonObject probe = Probe(Work("enlarged.mp4"));
    const QList<QJsonObject> video = StreamsOf(probe, "video");
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(video[0].value("width").toInt(), 128);
    EXPECT_EQ(video[0].value("height").toInt(), 72);
    EXPECT_EQ(StreamsOf(probe, "audio").size(), 1);

    EXPECT_EQ(masterBytes(Window()->m_pExposureSeries), frame);
    EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
    EXPECT_TRUE(Window()->m_pImagePreview->GetPreviewModeButton()->isChecked());
    EXPECT_EQ(Window()->m_pPostProcessingDockWidget->zoomPanel()->m_pSRDestWidthSpinBox->value(), 128);
    EXPECT_EQ(MP_UI_GetDebugOutput(), 1);
    EXPECT_EQ(MP_UI_GetVideoFrameNumber(), 7);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
    EXPECT_TRUE(Window()->isEnabled());

    // The next dialog starts where this one ended.
    m_choice.clear();
    CaptureLog([&] { Window()->saveVideo(); });
    EXPECT_EQ(m_dialogStart, Work("Mein Video"));
}

TEST_F(VideoSaveStops, StoppedOrFailedRunsLeaveTheDocumentAsBefore)
{
    Load(makeClipWithSound(Work("clip.mp4"), "64x36", "25", "3"));
    SetDestinationWidth(128);
    const std::vector<uint8_t> frame = masterBytes(Window()->m_pExposureSeries);
    ASSERT_TRUE(CApplicationState::Instance()->m_bPreviewMode);

    // The stop button, pressed once a few frames are done, and confirmed.
    QTimer stopper;
    stopper.setInterval(10);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        HDRProgressThread* session = HDRProgressThread::Current();
        if (Window()->m_iVideoFrameCounter >= 3 && session && HDRProgressWindow::Of(session) &&
            HDRProgressWindow::Of(session)->StopButton()) {
            stopper.stop();
            HDRProgressWindow::Of(session)->StopButton()->click();
        }
    });
    struct SCase {
        const char* name;
        QString output;
        bool stop;
        QString answer;
        QString box;
    };
    const SCase cases[] = {
        {"stopped", Work("stopped"), true, "Ja", "Soll die Videobearbeitung wirklich abgebrochen werden?"},
        // Refused before the first frame: the folder does not exist.
        {"failed", Work("missing/failed"), false, "Ok",
         "Der Ordner für das Ergebnis existiert nicht:\n" + Work("missing")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetDebugOutput(0);
        MP_SetFrameNumber(3);
        if (c.stop)
            stopper.start();
        const QStringList log = Logged([&] { Window()->saveVideo(c.output); }, c.answer);
        stopper.stop();
        EXPECT_TRUE(m_boxTexts.contains(c.box)) << m_boxTexts.join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(c.output + ".mp4"));
        EXPECT_TRUE(log.contains("MP: Recover Original Frame"));
        EXPECT_EQ(masterBytes(Window()->m_pExposureSeries), frame);
        EXPECT_TRUE(CApplicationState::Instance()->m_bPreviewMode);
        EXPECT_TRUE(Window()->m_pImagePreview->GetPreviewModeButton()->isChecked());
        EXPECT_EQ(MP_UI_GetDebugOutput(), 0);
        EXPECT_EQ(MP_UI_GetVideoFrameNumber(), 3);
        EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
        EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
        EXPECT_TRUE(Window()->isEnabled());
    }
}

TEST_F(VideoSaveRefusals, ARunThatCannotReadOrWriteSaysWhyBeforeAnyFrame)
{
    const QString clip = MakeClip(Work("clip.mp4"), {}, "25", "0.4", "64x36");
    ASSERT_TRUE(QFile::copy(clip, Work("kept.mp4")));
    Load(clip);
    SetDestinationWidth(128);
    ASSERT_TRUE(QDir().mkpath(Work("taken.mp4")));

    const auto restoreSource = [&] {
        QFile::remove(clip);
        QDir().rmdir(clip);
        return QFile::copy(Work("kept.mp4"), clip);
    };
    struct SCase {
        const char* name;
        std::function<bool()> prepare;
        QString output;
        QString box;
    };
    const SCase cases[] = {
        {"folder vanished", [] { return true; }, Work("gone/out"),
         "Der Ordner für das Ergebnis existiert nicht:\n" + Work("gone")},
        {"output is a folder", [] { return true; }, Work("taken"),
         "Unter dem Namen des Ergebnisses liegt ein Ordner. Bitte einen anderen Namen für das Ergebnis wählen:\n" +
             Work("taken.mp4")},
        {"source became a folder", [&] { return QFile::remove(clip) && QDir().mkpath(clip); }, Work("out"),
         "Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:\n" + clip},
        {"source became a device", [&] { return QFile::remove(clip) && testsupport::LinkToDevZero(clip); },
         Work("out"), "Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:\n" + clip},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.prepare());
        Window()->m_iVideoFrameCounter = 0;
        const QStringList log = Logged([&] { Window()->saveVideo(c.output); });
        EXPECT_EQ(m_boxTexts, QStringList{c.box});
        EXPECT_EQ(Window()->m_iVideoFrameCounter, 0) << "no frame was worked on";
        EXPECT_TRUE(log.contains("MP: Recover Original Frame"));
        EXPECT_TRUE(Window()->isEnabled());
        ASSERT_TRUE(restoreSource());
    }
    EXPECT_FALSE(QFile::exists(Work("out.mp4")));
}

TEST_F(VideoSaveFirstFrame, FirstFrameFollowsTheRangeStartAndTheEngineRateTheSource)
{
    struct SCase {
        const char* name;
        float rangeStart;
        bool liveAfterLoading;
        int firstFrame;
        const char* rate;
        QStringList extra;
        float engineFps;
    };
    const SCase cases[] = {
        // 30 fps for 2 s: a range from a quarter on starts at frame 15.
        {"thirty.mkv", 0.25f, false, 15, "30", {}, 30.0f},
        // Replaced after loading by a live stream, which states no duration:
        // the run starts at frame 0.
        {"live.mkv", 0.0f, true, 0, "30", {}, 30.0f},
        // 50 fps for 2 s without the frames of 0.40 to 0.99 s: the average is
        // 35 fps, but the output is written at 50, and so is the clock.
        {"gap.mp4", 0.5f, false, 50, "50", {"-vf", "select='not(between(t,0.40,0.99))'", "-fps_mode", "passthrough"},
         50.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Construct();
        const QString clip = Work(c.name);
        MakeClip(clip, c.extra, c.rate, "2", "64x36");
        Load(clip);
        if (c.liveAfterLoading) {
            ASSERT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=30", "-t", "2", "-c:v",
                                              "libx264", "-pix_fmt", "yuv420p", "-live", "1", clip}));
        }
        SetDestinationWidth(128);
        CMovieHandling::SSrcDesc src = Window()->m_pVideoDock->GetSrcDesc();
        src.SetPosRangeMinRel(c.rangeStart);
        Window()->m_pVideoDock->SetSrcDesc(src);
        MP_UI_SetVideoFPS(12.0f);
        Window()->m_iVideoFirstFrame = 99;
        const QString output = Work(QString(c.name).replace('.', '_'));
        Logged([&] { Window()->saveVideo(output); });
        EXPECT_EQ(Window()->m_iVideoFirstFrame, c.firstFrame);
        EXPECT_FLOAT_EQ(MP_UI_GetVideoFPS(), c.engineFps);
        // The dock's rate box shows the same rate.
        EXPECT_FLOAT_EQ(Window()->m_pVideoDock->GetDstDesc().m_fFPS, c.engineFps);
        EXPECT_EQ(StreamsOf(Probe(output + ".mp4"), "video").size(), 1);
    }
}

TEST_F(VideoSaveRefusals, TheSourceIsNeverTouchedWhateverNameIsChosenOrGiven)
{
    const QString source = MakeClip(Work("holiday.mp4"), {}, "25", "0.4", "64x36");
    const QByteArray hash = FileHash(source);
    Load(source);
    SetDestinationWidth(128);

    struct SCase {
        QString choice;  // from the dialog; empty: handed to saveVideo
        QString given;
        QString written;
    };
    const SCase cases[] = {
        {source, "", Work("holiday 2.mp4")},
        // Another extension, which the codec's replaces.
        {Work("holiday.mov"), "", Work("holiday 3.mp4")},
        {"", Work("holiday.mov"), Work("holiday 4.mp4")},
        {"", Work("holiday"), Work("holiday 5.mp4")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        m_choice = c.choice;
        const int dialogs = m_dialogs;
        const QStringList log = Logged([&] { Window()->saveVideo(c.given); });
        EXPECT_EQ(m_dialogs, dialogs + (c.given.isEmpty() ? 1 : 0));
        EXPECT_TRUE(log.contains("MP: HDRMainWindow::ProcessVideo(" + c.written + ")")) << log.join('\n').toStdString();
        EXPECT_EQ(StreamsOf(Probe(c.written), "video").size(), 1);
        EXPECT_EQ(FileHash(source), hash);
        EXPECT_TRUE(m_boxTexts.isEmpty()) << m_boxTexts.join('\n').toStdString();
    }
}

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString replaceQuestion(const QString& name)
{
    return "Die Datei \"" + name + "\" existiert bereits. Soll sie ersetzt werden?";
}

}  // namespace

// "Video speichern...": Return on the proposed "Mein Video" beside a "Mein
// Video.mp4", and "out.mkv" typed beside an "out.mp4": each is asked about by
// the name the run writes; "Nein" keeps the file and runs nothing, "Ja"
// writes that name.
TEST_F(VideoSaveRefusals, TheDialogAsksAboutTheNameTheRunWrites)
{
    Load(MakeClip(Work("clip.mp4"), {}, "25", "0.4", "64x36"));
    SetDestinationWidth(128);
    GUI::SetSaveFileDialog({});
    HDRMainWindow::SetLastDialogPath(Work("clip.mp4"), "lastDialogPath", true);
    writeBytes(Work("Mein Video.mp4"), "alt");
    writeBytes(Work("out.mp4"), "alt");

    testsupport::SSaveDialogSeen seen;
    testsupport::TypeIntoNextSaveDialog({{QString(), "Nein"}, {"out.mkv", "Nein"}}, seen);
    QStringList log = CaptureLog([&] { Window()->saveVideo(); });
    EXPECT_EQ(seen.proposed, "Mein Video");
    EXPECT_EQ(seen.boxTexts, (QStringList{replaceQuestion("Mein Video.mp4"), replaceQuestion("out.mp4")}));
    EXPECT_EQ(seen.openAfter, (std::vector<bool>{true, true}));
    EXPECT_TRUE(log.filter("ProcessVideo").isEmpty()) << log.join('\n').toStdString();
    EXPECT_EQ(bytesOf(Work("Mein Video.mp4")), "alt");
    EXPECT_EQ(bytesOf(Work("out.mp4")), "alt");

    seen.laterHand.reset();
    testsupport::SSaveDialogSeen yes;
    testsupport::TypeIntoNextSaveDialog({{"out.mkv", "Ja"}}, yes);
    log = CaptureLog([&] { Window()->saveVideo(); });
    EXPECT_EQ(yes.boxTexts, QStringList{replaceQuestion("out.mp4")});
    EXPECT_TRUE(yes.laterBoxTexts.isEmpty()) << yes.laterBoxTexts.join('\n').toStdString();
    EXPECT_TRUE(log.contains("MP: HDRMainWindow::ProcessVideo(" + Work("out.mp4") + ")")) << log.join('\n').toStdString();
    EXPECT_EQ(StreamsOf(Probe(Work("out.mp4")), "video").size(), 1);
    EXPECT_FALSE(QFile::exists(Work("out.mkv")));
    EXPECT_EQ(bytesOf(Work("Mein Video.mp4")), "alt");
}

// A last part after a dot that is no extension of a known file kind is part
// of the typed name: "Urlaub 18.12" is written as "Urlaub 18.12.mp4", and an
// "Urlaub 18.mp4" beside it stays as it was, unasked.
TEST_F(VideoSave, ALastPartThatIsNoExtensionStaysPartOfTheTypedName)
{
    Load(MakeClip(Work("clip.mp4"), {}, "25", "0.4", "64x36"));
    SetDestinationWidth(128);
    GUI::SetSaveFileDialog({});
    HDRMainWindow::SetLastDialogPath(Work("clip.mp4"), "lastDialogPath", true);
    writeBytes(Work("Urlaub 18.mp4"), "alt");

    testsupport::SSaveDialogSeen seen;
    testsupport::TypeIntoNextSaveDialog({{"Urlaub 18.12", ""}}, seen);
    const QStringList log = CaptureLog([&] { Window()->saveVideo(); });
    EXPECT_TRUE(seen.boxTexts.isEmpty()) << seen.boxTexts.join('\n').toStdString();
    EXPECT_TRUE(seen.laterBoxTexts.isEmpty()) << seen.laterBoxTexts.join('\n').toStdString();
    EXPECT_EQ(seen.openAfter, std::vector<bool>{false});
    EXPECT_TRUE(log.contains("MP: HDRMainWindow::ProcessVideo(" + Work("Urlaub 18.12.mp4") + ")"))
        << log.join('\n').toStdString();
    EXPECT_EQ(StreamsOf(Probe(Work("Urlaub 18.12.mp4")), "video").size(), 1);
    EXPECT_EQ(bytesOf(Work("Urlaub 18.mp4")), "alt");
}

// A name of 260 bytes (64 emoji and ".mp4") is refused in the dialog with
// its length, and when handed over, before any frame is worked on.
TEST_F(VideoSaveRefusals, ANameLongerThanTheFileSystemTakesIsRefusedBeforeAnyWork)
{
    Load(MakeClip(Work("clip.mp4"), {}, "25", "0.4", "64x36"));
    SetDestinationWidth(128);
    GUI::SetSaveFileDialog({});
    HDRMainWindow::SetLastDialogPath(Work("clip.mp4"), "lastDialogPath", true);
    QString name;
    for (int i = 0; i < 64; ++i)
        name += QString::fromUtf8("\xF0\x9F\x98\x80");
    name += ".mp4";
    const QString refusal = "Der Dateiname ist 260 Bytes lang, das Dateisystem nimmt höchstens 255 Bytes je Name. "
                            "Es wurde nichts gespeichert; bitte einen kürzeren Namen wählen:\n" +
                            Work(name);

    testsupport::SSaveDialogSeen seen;
    testsupport::TypeIntoNextSaveDialog({{name, "Ok"}}, seen);
    QStringList log = CaptureLog([&] { Window()->saveVideo(); });
    EXPECT_EQ(seen.boxTexts, QStringList{refusal});
    EXPECT_EQ(seen.openAfter, std::vector<bool>{true});
    EXPECT_TRUE(log.filter("ProcessVideo").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(seen.laterBoxTexts.isEmpty()) << seen.laterBoxTexts.join('\n').toStdString();
    seen.laterHand.reset();

    Window()->m_iVideoFrameCounter = 0;
    log = Logged([&] { Window()->saveVideo(Work(name)); });
    EXPECT_EQ(m_boxTexts, QStringList{refusal});
    EXPECT_TRUE(log.filter("ProcessVideo").isEmpty()) << log.join('\n').toStdString();
    EXPECT_EQ(Window()->m_iVideoFrameCounter, 0);
    QStringList left = QDir(Work("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.removeAll("tmp");
    EXPECT_EQ(left, QStringList{"clip.mp4"});
}

TEST_F(VideoSaveRefusals, NothingRunsWithoutAVideoOrAfterACancelledDialog)
{
    // No video loaded: no dialog, no run.
    QStringList log = CaptureLog([&] { Window()->saveVideo(); });
    EXPECT_EQ(m_dialogs, 0);
    EXPECT_TRUE(log.filter("ProcessVideo").isEmpty());
    // A run asked for without a document returns before touching anything.
    log = CaptureLog([&] { Window()->ProcessVideo(Work("nothing")); });
    EXPECT_TRUE(log.filter("MP: MasterBuffer").isEmpty());
    EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
    EXPECT_TRUE(Window()->isEnabled());

    Load(MakeClip(Work("clip.mp4"), {}, "25", "0.4", "64x36"));
    auto* save = Window()->m_pVideoDock->findChild<QPushButton*>("Save");
    ASSERT_NE(save, nullptr);
    save->setDown(true);
    m_choice.clear();
    log = CaptureLog([&] { Window()->saveVideo(); });
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(log.filter("ProcessVideo").isEmpty());
    EXPECT_FALSE(save->isDown());
    EXPECT_EQ(QDir(Work("")).entryList({"*.mp4"}, QDir::Files), QStringList{"clip.mp4"});
    EXPECT_EQ(HDRMainWindow::GetLastDialogPath("lastDialogPath"), "");
}

// A clip whose times jump 1,001 s ahead would be written as 25,000 frames
// of repeats: the window asks first, whatever the options say, and a no
// leaves nothing written and the window as it was.
TEST_F(VideoSaveStops, ARunOfMostlyRepeatsIsAskedAboutAndANoWritesNothing)
{
    const QString clip = Work("gap.mkv");
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-t", "1", "-i", "testsrc2=size=64x36:rate=25", "-vf",
                           "setpts='PTS+if(gte(N,12),1001,0)/TB'", "-fps_mode", "passthrough", "-c:v", "libx264",
                           "-pix_fmt", "yuv420p", clip}));
    Load(clip);
    SetAlwaysShowSecurityQueries(false);
    Logged([&] { Window()->saveVideo(Work("gap-out")); }, "Nein");
    ASSERT_EQ(m_boxTexts.size(), 1) << m_boxTexts.join('\n').toStdString();
    EXPECT_TRUE(m_boxTexts.first().contains(QLocale().toString(25))) << m_boxTexts.first().toStdString();
    EXPECT_TRUE(m_boxTexts.first().contains("0:16:4")) << m_boxTexts.first().toStdString();
    EXPECT_FALSE(QFile::exists(Work("gap-out.mp4")));
    EXPECT_TRUE(TmpFilesIn(Work("")).isEmpty());
    EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
    EXPECT_TRUE(Window()->isEnabled());
}

namespace {

// The zoom and sharpening of every engine run; the first run moves the
// panel, as a change during a run would.
std::vector<std::pair<float, float>> g_runValues;
std::function<void()> g_duringFirstRun;
template <typename... A>
SRCalcEntry recordingEntry(void (*)(A...))
{
    return +[](A... arguments) {
        const auto all = std::forward_as_tuple(arguments...);
        g_runValues.emplace_back(std::get<0>(all), std::get<5>(all));
        if (g_runValues.size() == 1 && g_duringFirstRun)
            g_duringFirstRun();
        MP_SR_AllocImageMemory((g_blankResult.width() + 1) / 2, (g_blankResult.height() + 1) / 2, 1);
        MP_SR_SRimage.width = g_blankResult.width();
        MP_SR_SRimage.height = g_blankResult.height();
    };
}

}  // namespace

TEST_F(VideoSave, ARunTakesThePanelsValuesOnceAtItsStart)
{
    Load(MakeClip(Work("clip.mp4"), {}, "25", "1", "64x36"));
    LeavePreviewMode();
    SetDestinationWidth(128);
    HDRPostProcessingDockWidget* dock = Window()->m_pPostProcessingDockWidget;
    const float sharpen = dock->GetSRSharpen();
    g_blankResult = QSize(128, 72);
    g_runValues.clear();
    g_duringFirstRun = [dock] {
        dock->zoomPanel()->m_pSRDestWidthSpinBox->setValue(192);
        dock->zoomPanel()->m_pSRSharpenSlider->setValueSilent(90);
    };
    SetSRCalcEntry(recordingEntry(&MP_SR_CalcSuperResolution));

    Logged([&] { Window()->ProcessVideo(Work("enlarged")); });
    g_duringFirstRun = nullptr;
    ASSERT_EQ(g_runValues.size(), 25u);
    EXPECT_NE(dock->GetSRSharpen(), sharpen);
    for (const auto& [zoom, sharpening] : g_runValues) {
        EXPECT_FLOAT_EQ(zoom, 2.0f);
        EXPECT_FLOAT_EQ(sharpening, sharpen);
    }
}

// A user who saves right after loading: the presets dock shows and most of
// its tiles still wait for their previews. None is made while the run lasts
// (leaving preview mode included), however long a frame leaves the events to
// the window; they all come after it, on the document's own picture again.
TEST_F(VideoSaveFirstFrame, TilePreviewsWaitForTheEndOfTheRun)
{
    HDRPresetsDockWidget* presets = Window()->m_pPresetsDockWidget;
    for (int i = 0; i < 12; ++i)
        presets->createPresetGroupBox(ProgramFolder() + "settings/quorvelpp_v2_plain.ini", true);
    presets->arrangePresetGroupBoxes();
    Window()->show();
    Load(MakeClip(Work("clip.mp4"), {}, "25", "0.4", "64x36"));
    SetDestinationWidth(128);
    ASSERT_TRUE(presets->isVisible());
    const auto previewsMade = [presets] {
        return std::count_if(presets->m_PresetGroupBoxes.cbegin(), presets->m_PresetGroupBoxes.cend(),
                             [](const HDRPresetGroupBox* tile) { return tile->m_bPreviewCreated; });
    };
    // After each frame the window gets its events for a while, as it does
    // on a real clip while the decoder and the encoder keep pace.
    HDRMainWindow* window = Window();
    std::vector<qsizetype> made;
    window->m_pMovieHandling->SetFrameStep([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination) {
        window->ProcessVideoFrameBuffers(source, destination);
        QTest::qWait(60);
        made.push_back(previewsMade());
    });

    // In preview mode, which the run leaves and comes back to, and outside it.
    for (const bool previewMode : {true, false}) {
        SCOPED_TRACE(previewMode ? "preview mode" : "full size");
        if (!previewMode)
            LeavePreviewMode();
        ASSERT_EQ(CApplicationState::Instance()->m_bPreviewMode, previewMode);
        presets->updateAllPreviews(true);
        const qsizetype before = previewsMade();
        ASSERT_LT(before, presets->m_PresetGroupBoxes.size());
        made.clear();
        Logged([&] { window->saveVideo(Work("enlarged")); });
        ASSERT_EQ(made.size(), 10u);
        EXPECT_EQ(made, std::vector<qsizetype>(made.size(), before));
        EXPECT_TRUE(QTest::qWaitFor([&] { return previewsMade() == presets->m_PresetGroupBoxes.size(); }, 20000));
    }
    window->m_pMovieHandling->SetFrameStep([window](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& destination) {
        window->ProcessVideoFrameBuffers(source, destination);
    });
}

TEST_F(VideoSaveStops, AQuitDuringARunAsksItsStopQuestionAndAYesStopsAndQuits)
{
    Load(makeClipWithSound(Work("clip.mp4"), "64x36", "25", "3"));
    SetDestinationWidth(128);
    Window()->exitAct->setShortcut(QKeySequence("Ctrl+Q"));  // as the shipped shortcuts have it

    struct SCase {
        const char* name;
        std::function<void(HDRProgressWindow*)> quit;
        QString answer;
        bool stops;
        bool quits;
    };
    const SCase cases[] = {
        {"Ctrl+Q, Nein", [](HDRProgressWindow* progress) { QTest::keyClick(progress, Qt::Key_Q, Qt::ControlModifier); },
         "Nein", false, false},
        {"window close, Ja", [this](HDRProgressWindow*) { Window()->close(); }, "Ja", true, true},
        // Closing the progress window ends the run, not the program.
        {"progress window close, Ja", [](HDRProgressWindow* progress) { progress->close(); }, "Ja", true, false},
        {"Ctrl+Q, Ja", [](HDRProgressWindow* progress) { QTest::keyClick(progress, Qt::Key_Q, Qt::ControlModifier); },
         "Ja", true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Window()->show();
        bool blocked = true;
        QTimer quitter;
        quitter.setInterval(10);
        QObject::connect(&quitter, &QTimer::timeout, [&] {
            HDRProgressThread* session = HDRProgressThread::Current();
            HDRProgressWindow* progress = session ? HDRProgressWindow::Of(session) : nullptr;
            if (Window()->m_iVideoFrameCounter < 3 || !progress || !progress->isVisible())
                return;
            quitter.stop();
            // The main window's close button must reach it during the run.
            blocked = QGuiApplication::modalWindow() != nullptr;
            c.quit(progress);
        });
        quitter.start();
        const QString output = Work(QString("out %1").arg(c.name));
        Logged(
            [&] {
                Window()->saveVideo(output);
                QTest::qWait(50);
            },
            c.answer);
        EXPECT_FALSE(quitter.isActive());
        EXPECT_FALSE(blocked);
        EXPECT_TRUE(m_boxTexts.contains("Soll die Videobearbeitung wirklich abgebrochen werden?"))
            << m_boxTexts.join('\n').toStdString();
        EXPECT_EQ(QFile::exists(output + ".mp4"), !c.stops);
        EXPECT_EQ(Window()->isVisible(), !c.quits);
        EXPECT_TRUE(Window()->isEnabled());
        EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
    }
}
