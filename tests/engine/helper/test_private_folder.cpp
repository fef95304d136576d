// Folders of the program's own inside folders others can write: used through
// their descriptor, so a stranger who swaps their name for a link redirects
// nothing; removed only when no living run holds them.

#include "engine/helper/helper_files.h"
#include "engine/helper/machine_identity.h"
#include "engine/helper/private_folder.h"
#include "tests/support/abandoned_folder.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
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
        EXPECT_TRUE(folder->MoveOut("tool.txt", "tool.txt"));
        EXPECT_TRUE(isRegularNotLink(place.shared() + "/tool.txt"));
        EXPECT_TRUE(QFileInfo(madeAt + ".taken").isDir());
    }
    EXPECT_TRUE(place.Untouched());
    // Emptied where it was moved; the stranger's link at its name stays.
    EXPECT_TRUE(QDir(madeAt + ".taken").isEmpty());
    EXPECT_TRUE(QFileInfo(madeAt).isSymLink());
}

// The child of the case below, started by it alone: makes a private folder
// with a file in it and waits to be killed.
TEST(PrivateFolder, DISABLED_KilledRunChild)
{
    const QString parent = qEnvironmentVariable("QUORVEL_KILLED_RUN_PARENT");
    if (parent.isEmpty())
        GTEST_SKIP() << "a child that OnlyFoldersTheProgramMadeAndNoOneHoldsAreRemoved starts and kills";
    // A later run of the same user: the same home.
    qputenv("HOME", qgetenv("QUORVEL_KILLED_RUN_HOME"));
    const auto folder = Helper::PrivateFolder::Create(parent, ".run-");
    ASSERT_TRUE(folder);
    QFile file(folder->Path("v.mp4"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("frames") == 6);
    file.close();
    std::printf("made %s\n", qPrintable(folder->MadeAt()));
    std::fflush(stdout);
    ::pause();
}

// A run killed with -9 leaves its folder; the next clean-up removes it and
// nothing else: not a living run's folder, nor a folder of the user's that
// only bears such a name, nor one that holds a copy of a run's mark.
TEST(PrivateFolder, OnlyFoldersTheProgramMadeAndNoOneHoldsAreRemoved)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString shared = place.shared();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVEL_KILLED_RUN_PARENT", shared);
    environment.insert("QUORVEL_KILLED_RUN_HOME", qEnvironmentVariable("HOME"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=PrivateFolder.DISABLED_KilledRunChild"});
    QByteArray said;
    while (!said.contains("made ") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(60000));
    const QStringList killedRuns = QDir(shared).entryList({".run-*"}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(killedRuns.size(), 1) << said.toStdString();
    const QString killed = shared + "/" + killedRuns.first();
    ASSERT_TRUE(QFileInfo::exists(killed + "/v.mp4"));

    const auto living = Helper::PrivateFolder::Create(shared, ".run-");
    ASSERT_TRUE(living);
    ASSERT_TRUE(QFile(living->Path("a.mp4")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(place.precious(), killed + "/link"));
    // What is not such a folder stays: the user's own private folders of such
    // names (one with a file of its name, one with a copy of the killed run's
    // mark), a file and a link of such a name, a folder others may enter.
    const auto ownFolder = [&](const QString& name, const QString& markFrom) {
        ASSERT_TRUE(QDir().mkpath(shared + "/" + name + "/sub"));
        ASSERT_EQ(::chmod(QFile::encodeName(shared + "/" + name).constData(), 0700), 0);
        QFile file(shared + "/" + name + "/sub/photo.jpg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
        if (!markFrom.isEmpty())
            ASSERT_TRUE(QFile::copy(markFrom, shared + "/" + name + "/" + name));
    };
    ownFolder(".run-Mine12", QString());
    ownFolder(".run-Copy12", killed + "/" + killedRuns.first());
    ASSERT_TRUE(QFile(shared + "/.run-aFile1").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(place.elsewhere(), shared + "/.run-aLink1"));
    ASSERT_TRUE(QDir().mkdir(shared + "/.run-open01"));
    ASSERT_TRUE(QFile(place.elsewhere() + "/keep").open(QIODevice::WriteOnly));

    EXPECT_EQ(Helper::PrivateFolder::RemoveAbandoned(shared, ".run-"), 1);
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(living->Path("a.mp4")));
    for (const char* kept : {"/.run-aFile1", "/.run-open01"})
        EXPECT_TRUE(QFileInfo::exists(shared + kept)) << kept;
    for (const char* own : {"/.run-Mine12", "/.run-Copy12"})
        EXPECT_EQ(privateFolderRead(shared + own + "/sub/photo.jpg"), "mine") << own;
    EXPECT_TRUE(QFileInfo(shared + "/.run-aLink1").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(place.elsewhere() + "/keep"));
    EXPECT_EQ(privateFolderRead(place.precious()), "precious");
}

// Another user swaps a private folder's name for a link before the program
// opened it: that name is left to him and another one made; one who does it
// every time is named as the reason.
TEST(PrivateFolder, AFolderSwappedBeforeItWasOpenedIsLeftAndAnotherMade)
{
    for (const int limit : {1, 1000}) {
        SCOPED_TRACE(limit);
        testsupport::SharedPlace place;
        ASSERT_TRUE(place.Made());
        QStringList swapped;
        Helper::SetUnopenedFolderHook([&](const QString& path) {
            if (swapped.size() < limit && testsupport::SwapForLink(path, place.elsewhere()))
                swapped << path;
        });
        QString reason;
        const auto folder = Helper::PrivateFolder::Create(place.shared(), ".run-", &reason);
        Helper::SetUnopenedFolderHook({});
        if (limit == 1) {
            ASSERT_TRUE(folder) << reason.toStdString();
            EXPECT_EQ(swapped.size(), 1);
            EXPECT_NE(folder->MadeAt(), swapped.first());
            EXPECT_TRUE(testsupport::IsOwnEntry(folder->MadeAt(), true));
            ASSERT_TRUE(QFile(folder->Path("a.mp4")).open(QIODevice::WriteOnly));
            EXPECT_TRUE(QFileInfo(swapped.first()).isSymLink());
        } else {
            EXPECT_FALSE(folder);
            EXPECT_EQ(swapped.size(), 3);
            EXPECT_EQ(reason, place.shared() + ": jemand anderes hat den Ordner übernommen, sobald er angelegt war");
        }
        EXPECT_TRUE(place.Untouched());
    }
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

// The child of the case below, started by it alone: on a machine of another
// identity (its own view of /etc/machine-id), makes a private folder and
// waits to be killed.
TEST(PrivateFolder, DISABLED_OtherMachineRunChild)
{
    const QString parent = qEnvironmentVariable("QUORVEL_OTHER_MACHINE_PARENT");
    if (parent.isEmpty())
        GTEST_SKIP() << "a child that AFolderAnotherMachineMadeStays starts and kills";
    const QByteArray identity = QFile::encodeName(qEnvironmentVariable("QUORVEL_OTHER_MACHINE_ID"));
    // A home the two machines share.
    qputenv("HOME", qgetenv("QUORVEL_OTHER_MACHINE_HOME"));
    ASSERT_EQ(::unshare(CLONE_NEWNS), 0) << std::strerror(errno);
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(::mount(identity.constData(), "/etc/machine-id", nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    const auto folder = Helper::PrivateFolder::Create(parent, ".run-");
    ASSERT_TRUE(folder);
    std::printf("made %s\n", qPrintable(folder->MadeAt()));
    std::fflush(stdout);
    ::pause();
}

// An output folder on a share two machines write: each machine's lock is its
// own, and both may number their folders alike. A run killed on this machine
// leaves a folder the next clean-up here removes; a folder another machine
// made (killed there, or living there with a lock this machine cannot see)
// stays, and so does one whose mark names no machine (an older program's).
TEST(PrivateFolder, AFolderAnotherMachineMadeStays)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString shared = place.shared();
    // A mark rewritten as another machine, or an older program, would write
    // it for the same folder.
    const auto markedAs = [&](const QByteArray& machine) {
        const QString folder = testsupport::AbandonedPrivateFolder(shared, ".run-");
        const QString mark = folder + "/" + QFileInfo(folder).fileName();
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
        QByteArray text = "quorvel private folder " + QByteArray::number((qulonglong)status.st_dev) + ' ' +
                          QByteArray::number((qulonglong)status.st_ino);
        if (!machine.isEmpty())
            text += ' ' + machine;
        QFile file(mark);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text + '\n') == text.size() + 1);
        return folder;
    };
    const QString ours = markedAs(Helper::MachineIdentity());
    const QStringList stay = {markedAs("0123456789abcdef0123456789abcdef"), markedAs("host:other"), markedAs({})};

    // A real run on another machine, killed there, in a mount namespace of
    // its own with its own view of the machine's identity: root makes one
    // directly, an ordinary user through a user namespace where the kernel
    // gives one (unshare).
    QString otherRun;
    QString noOtherRun;
    {
        QTemporaryDir identity(testsupport::tempDir() + "/machine-XXXXXX");
        ASSERT_TRUE(identity.isValid());
        QFile id(identity.filePath("machine-id"));
        ASSERT_TRUE(id.open(QIODevice::WriteOnly) && id.write("fedcba9876543210fedcba9876543210\n") == 33);
        id.close();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVEL_OTHER_MACHINE_PARENT", shared);
        environment.insert("QUORVEL_OTHER_MACHINE_ID", id.fileName());
        environment.insert("QUORVEL_OTHER_MACHINE_HOME", qEnvironmentVariable("HOME"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList run = {QCoreApplication::applicationFilePath(), "--gtest_also_run_disabled_tests",
                                 "--gtest_filter=PrivateFolder.DISABLED_OtherMachineRunChild"};
        if (::geteuid() == 0)
            child.start(run.first(), run.mid(1));
        else
            child.start("unshare", QStringList{"--user", "--map-root-user", "--mount"} + run);
        QByteArray said;
        while (!said.contains("made ") && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        child.kill();
        ASSERT_TRUE(child.state() == QProcess::NotRunning || child.waitForFinished(60000));
        const qsizetype made = said.indexOf("made ");
        if (::geteuid() == 0)
            ASSERT_GE(made, 0) << said.toStdString();
        if (made >= 0) {
            otherRun = QString::fromLocal8Bit(said.mid(made + 5).split('\n').first());
            ASSERT_TRUE(QFileInfo(otherRun).isDir());
        } else {
            noOtherRun = child.errorString() + ": " + QString::fromLocal8Bit(said).trimmed();
        }
    }

    EXPECT_EQ(Helper::PrivateFolder::RemoveAbandoned(shared, ".run-"), 1);
    EXPECT_FALSE(QFileInfo::exists(ours));
    for (const QString& folder : stay)
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    if (otherRun.isEmpty())
        GTEST_SKIP() << "the run on another machine needs a mount namespace, which this kernel gives this user "
                        "none of (unshare --user --map-root-user --mount: "
                     << noOtherRun.toStdString() << ")";
    EXPECT_TRUE(QFileInfo(otherRun).isDir()) << otherRun.toStdString();
}
