// The movie job: program id, opening and closing, work folder, temporary
// names in the private folder, clean-up and the abort question.

#include "tests/video/video_job_support.h"

#include "tests/support/abandoned_folder.h"
#include "tests/support/hostile_files.h"
#include "video/movie_descriptors.h"
#include "video/tool_bin.h"

#include <QFileInfo>

#include <sys/stat.h>

using namespace videotest;

// Stands in for the main window, which hands its version stamp to the job.
class HDRMainWindow : public QObject
{
    Q_OBJECT

public:
    // The field widths 3, 2 and 4 pad 16, 1 and 200 with zeros to "016", "01" and "0200". The
    // stamp is therefore "016010200", the prefix of the temporary names expected in the tests
    // below.
    QString GetVersionStamp() const { return QString::asprintf("%03d%02d%04d", 16, 1, 200); }
};

namespace {

// Creates the file or cuts an existing one down to the single byte "x". A failed ASSERT_TRUE
// leaves only this helper, so the calling test runs on, although it is marked as failed.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}


}  // namespace

// The id depends on both constructor arguments: the same stamp gives "016010200" under an
// HDRMainWindow parent and an empty id under a plain QObject.
TEST_F(VideoTest, ProgramIdComesFromTheMainWindow)
{
    HDRMainWindow window;
    QStringList log;
    // The object is built inside the capture because the expected log line comes from its
    // constructor.
    log = CaptureLog([&] {
        CMovieHandling movie(&window, window.GetVersionStamp());
        EXPECT_EQ(movie.ProgramId(), "016010200");
        EXPECT_EQ(movie.SrcFormatFile(), movie.OwnTempFolder() + "/016010200_SrcFormat.ini");
        EXPECT_EQ(movie.SrcVideoFile(12), movie.OwnTempFolder() + "/016010200_SrcVideo12.ini");
    });
    EXPECT_TRUE(log.contains("CMovieHandling::CMovieHandling() -> ProgrammID: 016010200"));

    QObject other;
    CMovieHandling plain(&other, window.GetVersionStamp());
    EXPECT_EQ(plain.ProgramId(), "");
    // Blanks are dropped inside the stamp as well as at its ends, so the id can go into file names
    // unbroken.
    CMovieHandling blanks(&window, " 016 01 0200 ");
    EXPECT_EQ(blanks.ProgramId(), "016010200");
}

TEST_F(VideoTest, TemporaryFilesLiveInAPrivateFolderOfTheObjectsOwn)
{
    const QString user = CMovieHandling::TempPath();
    ASSERT_FALSE(user.isEmpty());
    EXPECT_FALSE(user.startsWith(Tmp()));
    const QString clip = MakeClip(Work() + "/clip.mkv", {}, "25", "0.2", "64x36");
    // Declared outside the block so that the path can still be checked after the object is
    // destroyed.
    QString own;
    {
        CMovieHandling movie(nullptr);
        CMovieHandling other(nullptr);
        own = movie.OwnTempFolder();
        EXPECT_TRUE(own.startsWith(user + "/")) << own.toStdString();
        EXPECT_NE(other.OwnTempFolder(), own);
        struct stat info;
        // lstat() does not follow a symbolic link, so a link that points to a folder would fail
        // the S_ISDIR check below.
        ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask 0777 leaves just the permission bits; 0700 means that the owner alone can read,
        // write and enter the folder.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // Asking for the size makes the object probe the clip and write its result file. The
        // folder is thus not empty when the destructor has to remove it.
        EXPECT_EQ(movie.GetFrameSize(clip), QSize(64, 36));
        EXPECT_TRUE(QFile::exists(movie.SrcFormatFile()));
    }
    // The folder goes with its object.
    EXPECT_FALSE(QFileInfo::exists(own));
}

// Follows one job through its life: leftovers cleared on opening, a second opening refused, the
// temporary paths while it is open, and what closing leaves behind. The steps build on each other,
// so their order matters.
TEST_F(VideoTest, OpeningAndClosingJobs)
{
    HDRMainWindow window;
    CMovieHandling movie(&window, window.GetVersionStamp());
    const QString clip = MakeClip(Work() + "/clip.mkv", {}, "25", "0.2", "64x36");
    SSrcDesc src;
    src.m_strPath = clip;
    SDstDesc dst;
    dst.SetPath(Work() + "/out/result.mp4");
    const QString out = Work() + "/out";
    QDir().mkpath(out);

    // The folder of a run that was killed goes when a job opens; files of
    // the user's stay, whatever their names.
    const QString killed = testsupport::AbandonedPrivateFolder(out, ".quorvel-run-");
    // The nested folder with a file in it makes sure that clean-up removes a whole tree and not
    // just an empty folder.
    ASSERT_TRUE(QDir().mkpath(killed + "/sub"));
    touch(killed + "/sub/016010200_Tmp_VideoStream.mp4");
    // The first two names look like temporaries, one with this program id and one with a foreign
    // id, but they lie directly in the output folder. The third is the result path itself, which
    // makes DstExists() true further down.
    const QStringList theirs = {out + "/016010200_Tmp_RawMovie.mkv", out + "/999_Tmp_RawMovie.mp4",
                                out + "/result.mp4"};
    for (const QString& file : theirs)
        touch(file);

    SJobDesc job = movie.OpenJob(src, dst);
    EXPECT_TRUE(movie.IsJobOpen());
    EXPECT_EQ(job.m_SrcDesc.m_strPath, clip);
    EXPECT_EQ(movie.GetWorkDir(), out);
    EXPECT_FALSE(QFileInfo::exists(killed));
    for (const QString& file : theirs)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();

    // A second job is refused with an empty record.
    QStringList log = CaptureLog([&] { EXPECT_TRUE(movie.OpenJob(src, dst).m_SrcDesc.m_strPath.isEmpty()); });
    // The refusal leaves the first job open, so the path checks below still work on `job`.
    EXPECT_TRUE(log.contains("CMovieHandling::OpenJob() -> Job already open."));

    EXPECT_EQ(movie.GetDstFilePath(job), out + "/result.mp4");
    EXPECT_TRUE(movie.DstExists(job));
    // The temporaries share one private folder of the job's in the output
    // folder, reached through its descriptor.
    EXPECT_EQ(movie.GetSrcPath(job.m_SrcDesc, true), clip);
    // This path is asked for without a job argument, so it relies on the job that is currently
    // open.
    const QFileInfo converted(movie.GetConvertedMoviePath());
    EXPECT_EQ(converted.fileName(), "016010200_Tmp_ConvertedMovie.mp4");
    EXPECT_EQ(QFileInfo(movie.GetTmpVideoStreamPath(job)).fileName(), "016010200_Tmp_VideoStream.mp4");
    EXPECT_EQ(QFileInfo(movie.GetTmpRawMoviePath(job)).fileName(), "016010200_Tmp_RawMovie.mp4");
    EXPECT_EQ(QFileInfo(movie.GetTmpVideoStreamPath(job)).path(), converted.path());
    EXPECT_TRUE(converted.path().startsWith("/proc/")) << converted.path().toStdString();
    // canonicalFilePath() resolves the /proc link to the real folder, which shows that it lies in
    // the output folder under the private prefix.
    EXPECT_TRUE(QFileInfo(converted.path()).canonicalFilePath().startsWith(out + "/.quorvel-run-"));
    EXPECT_EQ(movie.GetTmpAudioStreamPath(job, 0), "");  // the clip has no audio
    // From here the converted movie exists. GetSrcPath() with true now answers with it, where it
    // gave the clip a moment ago; with false it still gives the clip.
    touch(converted.filePath());
    EXPECT_EQ(movie.GetSrcPath(job.m_SrcDesc, true), converted.filePath());
    EXPECT_EQ(movie.GetSrcPath(job.m_SrcDesc, false), clip);

    movie.CloseJob(job);
    EXPECT_FALSE(movie.IsJobOpen());
    // The files written into the private folder are gone, while the lookalikes beside it remain.
    // result.mp4 is not in the list because TmpFilesIn() does not report it.
    const QStringList kept = {"016010200_Tmp_RawMovie.mkv", "999_Tmp_RawMovie.mp4"};
    EXPECT_EQ(TmpFilesIn(out), kept);
    // Closing a second time changes nothing and leaves just a log line.
    log = CaptureLog([&] { movie.CloseJob(job); });
    EXPECT_TRUE(log.contains("CMovieHandling::OpenJob() -> Job already closed."));
}

TEST_F(VideoTest, DestinationSizeAndPathRules)
{
    CMovieHandling movie(nullptr);
    const QString clip = MakeClip(Work() + "/clip.mp4", {}, "25", "0.2", "64x36");
    SJobDesc job;
    job.m_SrcDesc.m_strPath = clip;
    job.m_DstDesc.SetPath(Work() + "/result.mp4");
    // No resolution is set yet, so the size comes from the source clip; a set one, such as 128x72
    // below, takes its place.
    EXPECT_EQ(movie.DstFrameSize(job), QSize(64, 36));
    job.m_DstDesc.m_iResolution = QSize(128, 72);
    EXPECT_EQ(movie.DstFrameSize(job), QSize(128, 72));

    // The output never is the source itself, whatever was typed.
    job.m_DstDesc.SetPath(Work() + "/clip.mov");
    // The typed ending does not decide the file type. With the default codec "clip.mov" becomes
    // "clip.mp4", which is the source, so the path comes back empty.
    EXPECT_EQ(movie.GetDstFilePath(job), "");
    EXPECT_FALSE(movie.DstExists(job));
    // The detour through ".." leads to the same clip.mp4, so comparing the two paths as plain text
    // would miss it.
    job.m_DstDesc.SetPath(Work() + "/../work/clip");
    EXPECT_EQ(movie.GetDstFilePath(job), "");
    // This codec gives the ending .avi, and clip.avi is not the source. The path is accepted and
    // returned with its ".." still in it.
    job.m_DstDesc.m_PersistentSettings.eCodec = SDstDesc::eCODEC1;
    EXPECT_EQ(movie.GetDstFilePath(job), Work() + "/../work/clip.avi");

    // Without a "/" after the first character there is no work folder.
    job.m_DstDesc.SetPath("result.mp4");
    // "result.mp4" has no folder part, so the work folder is empty, and the temporary paths that
    // depend on it are empty too.
    movie.SetWorkDir(job);
    EXPECT_EQ(movie.GetWorkDir(), "");
    EXPECT_EQ(movie.GetTmpVideoStreamPath(job), "");
    EXPECT_EQ(movie.GetConvertedMoviePath(), "");
    // An empty path makes the whole destination invalid: the size is -1x-1 although the resolution
    // is still set to 128x72.
    job.m_DstDesc.m_strPath.clear();
    QStringList log = CaptureLog([&] { EXPECT_EQ(movie.DstFrameSize(job), QSize(-1, -1)); });
    EXPECT_TRUE(log.contains("CMovieHandling::SDstDesc::IsValid() -> Failed."));
}

TEST_F(VideoTest, AbortAsksAndKillsTheTools)
{
    CMovieHandling movie(nullptr);
    // testsrc2 without a duration does not end by itself, so the tool is still running when the
    // question is asked.
    const QStringList endless = {"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "null", "-"};
    ASSERT_TRUE(movie.FFmpeg()->Start(endless, false, true));

    const QStringList question{"Soll die Videobearbeitung wirklich abgebrochen werden?"};
    {
        // The watcher has to exist before the slot is called, because the call does not return
        // until the box has been answered. Its block ends before the next watcher, with the other
        // answer, is made.
        BoxWatcher no("Nein");
        // The direct connection runs the slot within this call, so the checks below see its
        // finished effect.
        QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
        EXPECT_EQ(no.Titles(), QStringList{"Videobearbeitung"});
        EXPECT_EQ(no.Texts(), question);
        EXPECT_FALSE(movie.IsAborted());
        EXPECT_TRUE(movie.IsWorking());
    }
    {
        BoxWatcher yes("Ja");
        QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
        EXPECT_EQ(yes.Texts(), question);
        EXPECT_TRUE(movie.IsAborted());
        // After "Ja" the endless ffmpeg no longer runs, which can only be because the abort ended
        // it.
        EXPECT_FALSE(movie.IsWorking());
    }
}

TEST_F(VideoTest, JobsThatCannotReadOrWriteAreRefusedBeforeAnyWork)
{
    const QString clip = MakeClip(Work() + "/clip.mkv", {}, "25", "0.5", "64x36");
    const testsupport::SNotAFile notFiles = testsupport::MakeNotAFile(Work(), ".mkv");
    ASSERT_TRUE(notFiles.made);
    const QString &folder = notFiles.folder, &zero = notFiles.zero, &fifo = notFiles.fifo;
    // The destination "/taken" gets the ending .mp4, so this folder occupies the exact name of the
    // result.
    ASSERT_TRUE(QDir().mkpath(Work() + "/taken.mp4"));
    ASSERT_TRUE(QDir().mkpath(Work() + "/locked"));

    const QString notAFile = "Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:\n";
    // Three cases have an unusable source with a good destination, and three a good clip with an
    // unusable destination. The expected reason therefore points to one side alone.
    const struct
    {
        QString source;
        QString destination;
        CMovieHandling::EJobRefusal refusal;
        QString message;
    } cases[] = {
        {folder, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_NOT_A_FILE, notAFile + folder},
        {zero, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_NOT_A_FILE, notAFile + zero},
        {fifo, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_NOT_A_FILE, notAFile + fifo},
        {clip, Work() + "/gone/out", CMovieHandling::eREFUSAL_DESTINATION_UNWRITABLE,
         "Der Ordner für das Ergebnis existiert nicht:\n" + Work() + "/gone"},
        {clip, Work() + "/taken", CMovieHandling::eREFUSAL_DESTINATION_UNWRITABLE,
         "Unter dem Namen des Ergebnisses liegt ein Ordner. Bitte einen anderen Namen für das Ergebnis wählen:\n"
             + Work() + "/taken.mp4"},
        {clip, Work() + "/locked/out", CMovieHandling::eREFUSAL_DESTINATION_UNWRITABLE,
         "In den Ordner für das Ergebnis kann nicht geschrieben werden:\n" + Work() + "/locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // A new object for each case keeps the refusal of the case before from passing as this
        // one's.
        CMovieHandling movie(nullptr);
        int frames = 0;
        movie.SetFrameStep([&](auto&, auto&) { ++frames; });
        BoxWatcher boxes("Ok");
        testsupport::FifoReaderWatch watch(fifo);
        testsupport::ReadOnlyFolder locked(Work() + "/locked");
        // Starts at a value other than the expected 2, so the 2 has to come from ProcessJob().
        int result = -1;
        const QStringList log = CaptureLog([&] {
            const SJobDesc asked = MakeJob(c.source, c.destination);
            const SJobDesc job = movie.OpenJob(asked.m_SrcDesc, asked.m_DstDesc);
            result = movie.ProcessJob(job);
            movie.CloseJob(job);
        });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(movie.LastRefusal(), c.refusal);
        EXPECT_EQ(movie.LastRefusalMessage(), c.message);
        // The window shows the refusal; no error code, no frame, no tool.
        EXPECT_EQ(boxes.Texts(), QStringList());
        EXPECT_EQ(frames, 0);
        EXPECT_FALSE(watch.ReaderSeen());
        // CBin logs this text when a tool ends, so an empty filter result means that no tool ran
        // to its end.
        EXPECT_EQ(log.filter("CBin::OnFinshed()"), QStringList());
    }
    // The list holds just the two files made at set-up: the refused jobs left neither a result nor
    // a temporary file directly in the work folder.
    EXPECT_EQ(QDir(Work()).entryList(QDir::Files), (QStringList{"clip.mkv", "zero.mkv"}));
}

#include "test_movie_job.moc"
