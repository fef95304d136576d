// Run folders and folders that only look like them: a job removes only the
// folders it can prove a run of the program made, whatever another user
// renamed into such a name, and a run whose new folder another user swaps
// for a link before it was opened makes another one, or says what happened.

#include "tests/video/video_job_support.h"

#include "engine/helper/private_folder.h"
#include "tests/support/other_user.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace videotest;

namespace {

QString othersClip(const QString& path)
{
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-t", "1", "-c:v", "libx264",
                           "-pix_fmt", "yuv420p", path}));
    return path;
}

// A folder of the user's, 0700, with a file in it and one below.
void othersOwnFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path + "/sub"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);
    for (const QString& name : {QString("/a.txt"), QString("/sub/b.txt")}) {
        QFile file(path + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    }
}

struct OthersUnopenedHook {
    explicit OthersUnopenedHook(Helper::CreatedEntryHook hook) { Helper::SetUnopenedFolderHook(std::move(hook)); }
    ~OthersUnopenedHook() { Helper::SetUnopenedFolderHook({}); }
};

}  // namespace

class RunFoldersOfOthersTest : public VideoTest
{
};

// The user keeps folders in a shared output folder that another user can
// neither read nor remove; he renames them to names of run folders. A save
// into that folder leaves them as they are, and so does the video work in
// the user's private folder with a folder of the user's own named like its
// work folders.
TEST_F(RunFoldersOfOthersTest, FoldersRenamedIntoRunFolderNamesStay)
{
    OTHER_USER_REQUIRED();
    const QString source = othersClip(Work() + "/clip.mkv");
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString shared = place.shared();
    const QStringList taken = {shared + "/.quorvel-run-x", shared + "/.quorvel-run-Taken1"};
    for (const QString& name : taken) {
        const QString own = shared + "/my_project";
        othersOwnFolder(own);
        const QByteArray from = QFile::encodeName(own);
        const QByteArray to = QFile::encodeName(name);
        ASSERT_TRUE(testsupport::AsOtherUser([&] { return ::rename(from.constData(), to.constData()) == 0; }));
    }
    const QString work = CMovieHandling::TempPath() + "/work-Mine12";
    othersOwnFolder(work);
    const QStringList before = testsupport::FolderTree(shared);

    BoxWatcher boxes("Ja");
    CMovieHandling movie(nullptr);
    EXPECT_EQ(RunWholeJob(movie, MakeJob(source, shared + "/o"), IdentityStep), 0)
        << movie.LastRefusalMessage().toStdString();
    EXPECT_EQ(FrameHashes(shared + "/o.mp4").size(), 25);
    QStringList after = testsupport::FolderTree(shared);
    after.removeIf([](const QString& entry) { return entry.startsWith("/o.mp4 "); });
    EXPECT_EQ(after, before);
    for (const QString& name : taken)
        EXPECT_EQ(testsupport::FolderTree(name).size(), 3) << name.toStdString();
    EXPECT_EQ(testsupport::FolderTree(work).size(), 3);
}

// Another user swaps the run folder for a link the moment it is made, before
// the job opened it: the job leaves that name to him and makes another one.
// One who does it every time stops the save, which says so.
TEST_F(RunFoldersOfOthersTest, ARunFolderSwappedBeforeItWasOpenedIsMadeAgain)
{
    const QString source = othersClip(Work() + "/clip.mkv");
    for (const int limit : {1, 1000}) {
        SCOPED_TRACE(limit);
        testsupport::SharedPlace place;
        ASSERT_TRUE(place.Made());
        const QString shared = place.shared();
        int swaps = 0;
        const OthersUnopenedHook hook([&](const QString& path) {
            if (swaps < limit && path.startsWith(shared + "/.quorvel-run-") &&
                testsupport::SwapForLink(path, place.elsewhere()))
                ++swaps;
        });
        BoxWatcher boxes("Ja");
        CMovieHandling movie(nullptr);
        const int result = RunWholeJob(movie, MakeJob(source, shared + "/o"), IdentityStep);
        EXPECT_TRUE(place.Untouched());
        if (limit == 1) {
            EXPECT_EQ(result, 0) << movie.LastRefusalMessage().toStdString();
            EXPECT_EQ(swaps, 1);
            EXPECT_EQ(FrameHashes(shared + "/o.mp4").size(), 25);
            continue;
        }
        EXPECT_EQ(result, 2);
        EXPECT_EQ(swaps, 3);
        EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_DESTINATION_UNWRITABLE);
        EXPECT_EQ(movie.LastRefusalMessage(),
                  "Im Ordner für das Ergebnis kann kein eigener Ordner für die Zwischendateien angelegt werden:\n" +
                      shared + ": jemand anderes hat den Ordner übernommen, sobald er angelegt war");
        EXPECT_FALSE(QFileInfo::exists(shared + "/o.mp4"));
    }
}
