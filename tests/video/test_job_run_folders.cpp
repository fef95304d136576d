// Where a save keeps its temporaries: in a folder of its own inside the
// output folder, which another user who can write the output folder can
// neither enter nor redirect; a killed run's folder goes with the next job,
// a living run's stays; files of the user's are never taken for
// temporaries; the probe results and frames of a load live in the user's
// private folder, one folder for each window.

#include "tests/video/video_job_support.h"

#include "engine/helper/private_folder.h"
#include "tests/support/other_user.h"

#include <QElapsedTimer>
#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace videotest;

class JobRunFolderTest : public VideoTest
{
};

namespace {

// 320x180 at 25 fps with a tone.
QString runFolderClip(const QString& path, const QString& seconds, const QString& size = "320x180")
{
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=%1:rate=25").arg(size), "-f", "lavfi", "-i",
                           "sine=frequency=440", "-t", seconds, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a",
                           "aac", path}));
    return path;
}

QStringList runFoldersIn(const QString& folder)
{
    return QDir(folder).entryList({".quorvel-run-*"}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
}

bool runFolderIsRegular(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
}

QByteArray runFolderRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct RunFolderHookScope {
    explicit RunFolderHookScope(Helper::CreatedEntryHook hook) { Helper::SetCreatedEntryHook(std::move(hook)); }
    ~RunFolderHookScope() { Helper::SetCreatedEntryHook({}); }
};

}  // namespace

// Another user watches the shared output folder: the moment a folder of the
// save appears there he swaps it for a link into a folder of the user's
// that he cannot write, and once the frames run he plants links at every
// temporary name the listing lets him guess. A save of part of the video
// goes through a converted copy first.
TEST_F(JobRunFolderTest, AStrangerInASharedOutputFolderReachesNothingOfTheSave)
{
    const QString source = runFolderClip(Work() + "/A8.mkv", "2");
    const int sourceFrames = FrameHashes(source).size();
    ASSERT_EQ(sourceFrames, 50);
    const struct {
        mode_t sharedMode;
        bool firstHalf;
    } cases[] = {{0777, false}, {01777, false}, {0777, true}};
    for (const auto& c : cases) {
        const mode_t sharedMode = c.sharedMode;
        SCOPED_TRACE(testing::Message() << std::oct << sharedMode << (c.firstHalf ? " first half" : ""));
        testsupport::SharedPlace place(sharedMode);
        ASSERT_TRUE(place.Made());
        const QString shared = place.shared();
        int swaps = 0;
        const RunFolderHookScope hook([&](const QString& path) {
            if (path.startsWith(shared + "/") && testsupport::SwapForLink(path, place.elsewhere()))
                ++swaps;
        });
        int planted = 0;
        bool first = true;
        BoxWatcher boxes("Ja");
        CMovieHandling movie(nullptr);
        SJobDesc job = MakeJob(source, shared + "/o");
        if (c.firstHalf)
            job.m_SrcDesc.m_fPosRangeMaxRel = 0.5f;
        const int result = RunWholeJob(movie, job, [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
            IdentityStep(src, dst);
            if (!first)
                return;
            first = false;
            // A temporary's name in the listing gives away the others'.
            for (const QString& name : QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                const qsizetype at = name.indexOf("_Tmp_VideoStream");
                if (at < 0)
                    continue;
                const QString id = name.left(at);
                const QString tag = name.mid(at + 16).section('.', 0, 0);
                const QStringList guesses = {id + "_Tmp_AudioStream0" + tag + ".m4a",
                                             id + "_Tmp_RawMovie" + tag + ".mp4",
                                             id + "_Tmp_FinalMovie" + tag + ".mp4",
                                             id + "_Tmp_ConvertedMovie" + tag + ".mp4"};
                for (const QString& guessed : guesses) {
                    const QByteArray link = QFile::encodeName(shared + "/" + guessed);
                    const QByteArray target = QFile::encodeName(place.elsewhere() + "/" + guessed);
                    if (testsupport::AsOtherUser([&] { return ::symlink(target.constData(), link.constData()) == 0; }))
                        ++planted;
                }
            }
        });

        EXPECT_EQ(result, 0) << boxes.Texts().join('\n').toStdString();
        // Off root the "stranger" is the user, who may move his folders in
        // the sticky folder too.
        EXPECT_EQ(swaps > 0, sharedMode == 0777 || !testsupport::CanActAsOtherUser());
        EXPECT_TRUE(place.Untouched());
        const QString output = shared + "/o.mp4";
        ASSERT_TRUE(runFolderIsRegular(output));
        const QJsonObject probe = Probe(output);
        const QList<QJsonObject> video = StreamsOf(probe, "video");
        ASSERT_EQ(video.size(), 1);
        EXPECT_EQ(video.at(0).value("width").toInt(), 320);
        EXPECT_EQ(video.at(0).value("height").toInt(), 180);
        // The cut of a part may take a frame more, as the conversion does.
        if (c.firstHalf)
            EXPECT_NEAR(FrameHashes(output).size(), sourceFrames / 2, 1);
        else
            EXPECT_EQ(FrameHashes(output).size(), sourceFrames);
        ASSERT_EQ(StreamsOf(probe, "audio").size(), 1);
        // The whole video's sound is the source's own, packet for packet.
        if (!c.firstHalf)
            EXPECT_EQ(AudioPacketHash(output, 0), AudioPacketHash(source, 0));
        // Beside the output only what the stranger made (his links) and the
        // folders he moved away, emptied.
        for (const QFileInfo& entry :
             QDir(shared).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            SCOPED_TRACE(entry.fileName().toStdString());
            if (entry.fileName() == "o.mp4")
                continue;
            struct stat status {};
            ASSERT_EQ(::lstat(QFile::encodeName(entry.filePath()).constData(), &status), 0);
            if (S_ISLNK(status.st_mode))
                EXPECT_EQ(status.st_uid, testsupport::OtherUserId());
            else
                EXPECT_TRUE(entry.isDir() && QDir(entry.filePath()).isEmpty(QDir::AllEntries | QDir::Hidden |
                                                                                QDir::System | QDir::NoDotAndDotDot));
        }
        EXPECT_EQ(planted, 0);
    }
}

// A team's setgid output folder: the save's own folder made there takes
// the setgid bit and is still the save's own, as no one else may enter it.
// The video lands with the folder's group and nothing hidden stays.
TEST_F(JobRunFolderTest, AVideoSavesIntoASetgidFolder)
{
    const QString source = runFolderClip(Work() + "/G.mkv", "1");
    QTemporaryDir root(testsupport::tempDir() + "/setgid-video-XXXXXX");
    ASSERT_TRUE(root.isValid());
    const QString team = root.path() + "/team";
    const QByteArray teamName = QFile::encodeName(team);
    // As root the team's group is one the user is not in.
    const gid_t group = ::geteuid() == 0 ? gid_t(65534) : ::getegid();
    ASSERT_EQ(::mkdir(teamName.constData(), 0700), 0);
    ASSERT_EQ(::chown(teamName.constData(), uid_t(-1), group), 0);
    ASSERT_EQ(::chmod(teamName.constData(), 02775), 0);

    BoxWatcher boxes("Ja");
    CMovieHandling movie(nullptr);
    const int result = RunWholeJob(movie, MakeJob(source, team + "/o"), IdentityStep);

    EXPECT_EQ(result, 0) << boxes.Texts().join('\n').toStdString();
    EXPECT_EQ(QDir(team).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(' ')
                  .toStdString(),
              "o.mp4");
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(team + "/o.mp4").constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(status.st_gid, group);
    EXPECT_EQ(FrameHashes(team + "/o.mp4").size(), 25);
}

// A save killed with -9 leaves its folder; the next job into the folder
// removes it, and leaves the folder of a save still going as it is.
TEST_F(JobRunFolderTest, AKilledSavesFolderGoesWithTheNextJobALivingSavesStays)
{
    const QString source = runFolderClip(Work() + "/clip.mkv", "2", "64x36");
    const QString out = Work() + "/out";
    QDir().mkpath(out);

    std::unique_ptr<QProcess> killed = StartJobRunner(Work() + "/homeK", {source, out + "/killed.mp4", "100"});
    QByteArray killedOutput;
    ASSERT_TRUE(WaitForOutputLine(*killed, "stepping", killedOutput)) << killedOutput.toStdString();
    const QStringList killedFolders = runFoldersIn(out);
    ASSERT_EQ(killedFolders.size(), 1);
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(10000));
    EXPECT_EQ(runFoldersIn(out), killedFolders);

    // The next save of the user (the same home) removes it when its job opens.
    std::unique_ptr<QProcess> living = StartJobRunner(Work() + "/homeK", {source, out + "/living.mp4", "100"});
    QByteArray livingOutput;
    ASSERT_TRUE(WaitForOutputLine(*living, "stepping", livingOutput)) << livingOutput.toStdString();
    const QStringList livingFolders = runFoldersIn(out);
    ASSERT_EQ(livingFolders.size(), 1);
    EXPECT_NE(livingFolders, killedFolders);

    // A job opened while that save goes on leaves its folder.
    {
        CMovieHandling next(nullptr);
        const SJobDesc job = MakeJob(source, out + "/next.mp4");
        const SJobDesc opened = next.OpenJob(job.m_SrcDesc, job.m_DstDesc);
        EXPECT_EQ(runFoldersIn(out), livingFolders);
        next.CloseJob(opened);
    }
    EXPECT_EQ(living->state(), QProcess::Running);

    ASSERT_TRUE(living->waitForFinished(120000));
    livingOutput += living->readAllStandardOutput();
    EXPECT_TRUE(livingOutput.contains("result: 0")) << livingOutput.toStdString();
    EXPECT_EQ(FrameHashes(out + "/living.mp4").size(), 50);
    EXPECT_FALSE(QFile::exists(out + "/killed.mp4"));
    EXPECT_EQ(TmpFilesIn(out), QStringList());
    // The killed save's probe results went with the private folder it left
    // in the user's: the next process that made its own removed it.
    EXPECT_EQ(QDir(CMovieHandling::TempPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// Files of the user's that bear the names temporaries had once, and links
// among them, survive saves into their folder: by another process of the
// window's program id and by one without.
TEST_F(JobRunFolderTest, FilesOfTheUsersNamedLikeTemporariesSurviveASave)
{
    const QString source = runFolderClip(Work() + "/clip.mkv", "1", "64x36");
    const QString out = Work() + "/out";
    QDir().mkpath(out);
    const QString precious = Work() + "/precious.mkv";
    {
        QFile file(precious);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    const QStringList files = {"_Tmp_RawMovie.mp4",       "016010200_Tmp_VideoStream.mp4",
                               "_Tmp_FinalMovie.mp4",     "_Tmp_VideoStream.mp4",
                               "016010200_Tmp_AudioStream0.m4a", "016010200_Tmp_FinalMovie.mp4",
                               "_Tmp_ConvertedMovie.mp4"};
    const QStringList links = {"_Tmp_RawMovie.mkv", "016010200_Tmp_RawMovie.mkv"};
    for (const QString& name : files) {
        QFile file(out + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    for (const QString& name : links)
        ASSERT_TRUE(QFile::link(precious, out + "/" + name));

    std::unique_ptr<QProcess> save = StartJobRunner(Work() + "/home", {source, out + "/window.mp4"});
    ASSERT_TRUE(save->waitForFinished(120000));
    const QByteArray output = save->readAllStandardOutput();
    EXPECT_TRUE(output.contains("result: 0")) << output.toStdString();
    {
        BoxWatcher boxes("Ja");
        CMovieHandling plain(nullptr);
        EXPECT_EQ(RunWholeJob(plain, MakeJob(source, out + "/plain.mp4"), IdentityStep), 0);
    }

    for (const QString& name : files)
        EXPECT_EQ(runFolderRead(out + "/" + name), name.toUtf8()) << name.toStdString();
    for (const QString& name : links)
        EXPECT_EQ(QFileInfo(out + "/" + name).symLinkTarget(), precious) << name.toStdString();
    EXPECT_EQ(runFolderRead(precious), "precious");
    EXPECT_EQ(FrameHashes(out + "/window.mp4").size(), 25);
    EXPECT_EQ(FrameHashes(out + "/plain.mp4").size(), 25);
    EXPECT_EQ(runFoldersIn(out), QStringList());
}

// Another user took the name the temp folder of the video work once had
// (TMPDIR is a shared folder, as /tmp): loads and saves go on.
TEST_F(JobRunFolderTest, AnotherUsersFolderInTheTempFolderStopsNoVideoWork)
{
    const QString source = runFolderClip(Work() + "/clip.mkv", "1", "64x36");
    testsupport::SharedPlace place(01777);
    ASSERT_TRUE(place.Made());
    const ScopedEnv tmp("TMPDIR", QFile::encodeName(place.shared()));
    const QByteArray taken = QFile::encodeName(place.shared() + QString("/quorvel-%1").arg(::getuid()));
    const QByteArray elsewhere = QFile::encodeName(place.elsewhere());
    const struct {
        const char* name;
        std::function<bool()> take;
    } takings[] = {
        {"folder", [&] { return ::mkdir(taken.constData(), 0700) == 0; }},
        {"link", [&] { return ::symlink(elsewhere.constData(), taken.constData()) == 0; }},
        {"file",
         [&] {
             const int fd = ::open(taken.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
             return fd >= 0 && ::close(fd) == 0;
         }},
    };
    for (const auto& taking : takings) {
        SCOPED_TRACE(taking.name);
        ASSERT_TRUE(testsupport::AsOtherUser(taking.take));
        {
            CMovieHandling movie(nullptr);
            SSrcDesc src;
            src.m_strPath = source;
            const SJobDesc job = movie.OpenJob(src, SDstDesc());
            EXPECT_EQ(QImage(movie.ExtractSrcFrame(job, "bmp", 0, 5000, true, QSize(-1, -1))).size(), QSize(64, 36));
            movie.CloseJob(job);
            BoxWatcher boxes("Ja");
            EXPECT_EQ(RunWholeJob(movie, MakeJob(source, Work() + "/out"), IdentityStep), 0)
                << movie.LastRefusalMessage().toStdString();
            EXPECT_EQ(FrameHashes(Work() + "/out.mp4").size(), 25);
            QFile::remove(Work() + "/out.mp4");
        }
        ASSERT_TRUE(testsupport::AsOtherUser(
            [&] { return ::unlink(taken.constData()) == 0 || ::rmdir(taken.constData()) == 0; }));
        EXPECT_TRUE(place.Untouched());
    }
}

// Where no private folder can be had at all, the user learns which folder
// and why, never that the video is damaged.
TEST_F(JobRunFolderTest, NoPrivateFolderAtAllIsNamedNeverADamagedVideo)
{
    OTHER_USER_REQUIRED();
    const QString source = runFolderClip(Work() + "/clip.mkv", "1", "64x36");
    testsupport::SharedPlace place(01777);
    ASSERT_TRUE(place.Made());
    const ScopedEnv tmp("TMPDIR", QFile::encodeName(place.shared()));
    // No runtime folder, and the cache's folder taken by the other user.
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QByteArray());
    const ScopedEnv cache("XDG_CACHE_HOME", QFile::encodeName(place.shared()));
    const QByteArray cacheFolder = QFile::encodeName(place.shared() + "/quorvel");
    ASSERT_TRUE(testsupport::AsOtherUser([&] { return ::mkdir(cacheFolder.constData(), 0700) == 0; }));
    CMovieHandling movie(nullptr);
    SSrcDesc src;
    src.m_strPath = source;
    const SJobDesc job = movie.OpenJob(src, SDstDesc());
    EXPECT_EQ(movie.ExtractSrcFrame(job, "bmp", 0, 5000, true, QSize(-1, -1)), "");
    const QString reason = movie.NoFrameReason(job);
    movie.CloseJob(job);
    BoxWatcher boxes("Ja");
    EXPECT_EQ(RunWholeJob(movie, MakeJob(source, Work() + "/out"), IdentityStep), 2);
    EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_NO_TEMP_FOLDER);
    for (const QString& text : {reason, movie.LastRefusalMessage()}) {
        EXPECT_TRUE(text.startsWith("Die Videobearbeitung hat keinen eigenen, privaten Ordner")) << text.toStdString();
        EXPECT_TRUE(text.contains(place.shared() + "/quorvel")) << text.toStdString();
        EXPECT_FALSE(text.contains("beschädigt")) << text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Work() + "/out.mp4"));
    EXPECT_TRUE(place.Untouched());
}

// Two windows of one user, with homes of their own and one temp and
// runtime folder, load two different videos at the same moment, again and
// again: each sees only its own video's frame.
TEST_F(JobRunFolderTest, TwoWindowsLoadingAtOnceEachSeeTheirOwnFrames)
{
    const QString wide = runFolderClip(Work() + "/wide.mkv", "1", "320x180");
    const QString small = runFolderClip(Work() + "/small.mkv", "1", "160x90");
    const QString runtime = Work() + "/run";
    QDir().mkpath(runtime);
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    const int loads = 20;
    std::unique_ptr<QProcess> first =
        StartJobRunner(Work() + "/homeA", {"--load", wide, QString::number(loads), "30"}, runtime);
    std::unique_ptr<QProcess> second =
        StartJobRunner(Work() + "/homeB", {"--load", small, QString::number(loads), "30"}, runtime);
    ASSERT_TRUE(first->waitForFinished(120000));
    ASSERT_TRUE(second->waitForFinished(120000));
    const struct {
        QProcess* process;
        QByteArray frame;
    } windows[] = {{first.get(), "frame: 320x180"}, {second.get(), "frame: 160x90"}};
    for (const auto& window : windows) {
        QByteArrayList frames;
        for (const QByteArray& line : window.process->readAllStandardOutput().split('\n')) {
            if (line.startsWith("frame: "))
                frames << line;
        }
        EXPECT_EQ(frames, QByteArrayList(loads, window.frame));
    }
    // Nothing of either stays in the shared private folder.
    EXPECT_EQ(QDir(runtime + "/quorvel/video").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}
