// Folders of the program's own inside folders others can write: used through
// their descriptor, so a stranger who swaps their name for a link redirects
// nothing; removed only when no living run holds them.

#include "engine/helper/helper_files.h"
#include "engine/helper/private_folder.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray privateFolderRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isRegularNotLink(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

struct HookScope {
    explicit HookScope(Helper::CreatedEntryHook hook) { Helper::SetCreatedEntryHook(std::move(hook)); }
    ~HookScope() { Helper::SetCreatedEntryHook({}); }
};

}  // namespace

// The stranger swaps the writer's staging folder for a link the moment it
// appears; the target is also a link to the user's private file beforehand.
TEST(PrivateFolder, AFileReplacedInASharedFolderIsWrittenThroughItsOwnFolderOnly)
{
    for (const mode_t sharedMode : {mode_t(0777), mode_t(01777)}) {
        SCOPED_TRACE(sharedMode);
        testsupport::SharedPlace place(sharedMode);
        ASSERT_TRUE(place.Made());
        const QString target = place.shared() + "/o.jpg";
        ASSERT_TRUE(QFile::link(place.precious(), target));
        int swaps = 0;
        const HookScope hook([&](const QString& path) {
            if (testsupport::SwapForLink(path, place.elsewhere()))
                ++swaps;
        });
        const auto result = Helper::ReplaceFileThroughTemporary(target, [](const QByteArray& temporaryName) {
            QFile file(QFile::decodeName(temporaryName));
            return file.open(QIODevice::WriteOnly) && file.write("picture") == 7;
        });
        // In the sticky folder the stranger may not move the user's folder;
        // off root the "stranger" is the user and may.
        EXPECT_EQ(swaps, sharedMode == 0777 || !testsupport::CanActAsOtherUser() ? 1 : 0);
        EXPECT_EQ(result, Helper::EReplaceResult::eWritten);
        EXPECT_TRUE(isRegularNotLink(target));
        EXPECT_EQ(privateFolderRead(target), "picture");
        EXPECT_TRUE(place.Untouched());
    }
}

// A tool this process starts reaches the private folder by the name it gets.
TEST(PrivateFolder, AToolWritesThroughTheFoldersDescriptor)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    QString madeAt;
    {
        const auto folder = Helper::PrivateFolder::Create(place.shared(), ".run-");
        ASSERT_TRUE(folder);
        madeAt = folder->MadeAt();
        ASSERT_TRUE(testsupport::SwapForLink(madeAt, place.elsewhere()));
        const QString out = folder->Path("tool.txt");
        EXPECT_EQ(QProcess::execute("/bin/cp", {"/etc/hostname", out}), 0);
        EXPECT_TRUE(folder->MoveOut("tool.txt", place.shared() + "/tool.txt"));
        EXPECT_TRUE(isRegularNotLink(place.shared() + "/tool.txt"));
        EXPECT_TRUE(QFileInfo(madeAt + ".taken").isDir());
    }
    EXPECT_TRUE(place.Untouched());
    // Emptied where it was moved; the stranger's link at its name stays.
    EXPECT_TRUE(QDir(madeAt + ".taken").isEmpty());
    EXPECT_TRUE(QFileInfo(madeAt).isSymLink());
}

TEST(PrivateFolder, OnlyTheAbandonedFoldersOfThisUserAreRemoved)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString shared = place.shared();
    const auto living = Helper::PrivateFolder::Create(shared, ".run-");
    ASSERT_TRUE(living);
    ASSERT_TRUE(QFile(living->Path("a.mp4")).open(QIODevice::WriteOnly));
    // A killed run's folder: private, its lock free, with content below.
    ASSERT_TRUE(QDir().mkpath(shared + "/.run-killed/sub"));
    ASSERT_EQ(::chmod(QFile::encodeName(shared + "/.run-killed").constData(), 0700), 0);
    ASSERT_TRUE(QFile(shared + "/.run-killed/sub/v.mp4").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(place.precious(), shared + "/.run-killed/link"));
    // What is not such a folder stays: a user file and a link of that name,
    // a folder others may enter.
    ASSERT_TRUE(QFile(shared + "/.run-file").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(place.elsewhere(), shared + "/.run-link"));
    ASSERT_TRUE(QDir().mkdir(shared + "/.run-open"));
    ASSERT_TRUE(QFile(place.elsewhere() + "/keep").open(QIODevice::WriteOnly));

    EXPECT_EQ(Helper::PrivateFolder::RemoveAbandoned(shared, ".run-"), 1);
    EXPECT_FALSE(QFileInfo::exists(shared + "/.run-killed"));
    EXPECT_TRUE(QFileInfo::exists(living->Path("a.mp4")));
    for (const char* kept : {"/.run-file", "/.run-open"})
        EXPECT_TRUE(QFileInfo::exists(shared + kept)) << kept;
    EXPECT_TRUE(QFileInfo(shared + "/.run-link").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(place.elsewhere() + "/keep"));
    EXPECT_EQ(privateFolderRead(place.precious()), "precious");
}

// A private folder of the stranger's by that name, its lock free, was never
// this user's run's.
TEST(PrivateFolder, AnotherUsersFolderIsNotTakenForAnAbandonedOne)
{
    OTHER_USER_REQUIRED();
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    ASSERT_TRUE(testsupport::AsOtherUser([name = QFile::encodeName(place.shared() + "/.run-other1")] {
        return ::mkdir(name.constData(), 0700) == 0;
    }));
    EXPECT_EQ(Helper::PrivateFolder::RemoveAbandoned(place.shared(), ".run-"), 0);
    EXPECT_TRUE(QFileInfo::exists(place.shared() + "/.run-other1"));
}

// The user's private folder: the runtime folder when it is really private,
// else the cache folder; a name someone else took is refused with a reason.
TEST(PrivateFolder, TheUsersFolderIsNeverOneSomeoneElseMade)
{
    QTemporaryDir dir(testsupport::tempDir() + "/user-folder-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray cacheBefore = qgetenv("XDG_CACHE_HOME");
    const QString runtime = dir.filePath("runtime");
    const QString cache = dir.filePath("cache");
    ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(cache));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));

    QString reason;
    EXPECT_EQ(Helper::PrivateUserFolder("video", &reason), runtime + "/quorvel/video");
    // Large files go to the cache: the runtime folder is usually small.
    EXPECT_EQ(Helper::PrivateUserFolder("video", &reason, Helper::EPrivateFiles::eLarge), cache + "/quorvel/video");
    // A runtime folder others may enter is passed over for the cache folder.
    ::chmod(QFile::encodeName(runtime).constData(), 0755);
    EXPECT_EQ(Helper::PrivateUserFolder("video", &reason), cache + "/quorvel/video");
    // The cache's folder taken by a link: no folder, and the reason names it.
    ASSERT_TRUE(QDir(cache + "/quorvel").removeRecursively());
    ASSERT_TRUE(QFile::link(dir.path(), cache + "/quorvel"));
    EXPECT_TRUE(Helper::PrivateUserFolder("video", &reason).isEmpty());
    EXPECT_TRUE(reason.contains(cache + "/quorvel")) << qPrintable(reason);

    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    qputenv("XDG_CACHE_HOME", cacheBefore);
}
