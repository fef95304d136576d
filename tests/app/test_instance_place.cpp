// Where the single-instance channel lives when there is no runtime folder: in
// the user's own private folder, never in the folder a start is called from
// and never where another user can write or listen. Where no such folder can
// be had, the start says so and does not run.

#include "tests/app/program_process.h"
#include "tests/support/other_user.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kPlaceChannelName = "QUORVEL_1_2_5A3C91E7";

// Qt's runtime folder when XDG_RUNTIME_DIR is unset.
QString placeQtFallbackRuntime(const QString& temp)
{
    const passwd* user = ::getpwuid(::geteuid());
    return temp + "/runtime-" + QString::fromLocal8Bit(user ? user->pw_name : "");
}

// Qt's fallback runtime folder taken first: by another user where the test
// may act as one, else by a file.
bool placeTakeQtFallbackRuntime(const QString& temp)
{
    const QByteArray path = QFile::encodeName(placeQtFallbackRuntime(temp));
    if (::geteuid() == 0)
        return testsupport::AsOtherUser([&path] { return ::mkdir(path.constData(), 0700) == 0; });
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly);
}

// A listening socket at path, left to the other user where the test can;
// its descriptor.
int placeListenAt(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
        return -1;
    if (::geteuid() == 0)
        ::lchown(native.constData(), testsupport::kOtherUserId, testsupport::kOtherUserId);
    return fd;
}

QStringList placeChannelEntries(const QString& folder)
{
    return QDir(folder).entryList({"QUORVEL_*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

TEST(InstancePlace, WithoutARuntimeFolderTheChannelIsInTheUsersOwnFolder)
{
    testsupport::SharedPlace place;
    ASSERT_TRUE(place.Made());
    const QString shared = place.shared();
    ProgramEnvironment env;
    env.unset("XDG_RUNTIME_DIR");
    // A temp folder all users share, as /tmp is.
    env.set("TMPDIR", shared);
    ASSERT_TRUE(placeTakeQtFallbackRuntime(shared));
    // Another user's link at the lock's name in the folder the start is
    // called from, and another user's socket at the channel's name in the
    // temp folder.
    const QByteArray lockName = QFile::encodeName(shared + "/" + kPlaceChannelName + ".lock");
    const QByteArray planted = QFile::encodeName(place.elsewhere() + "/planted");
    ASSERT_TRUE(testsupport::AsOtherUser([&] { return ::symlink(planted.constData(), lockName.constData()) == 0; }));
    const int listener = placeListenAt(shared + "/" + kPlaceChannelName);
    ASSERT_GE(listener, 0);

    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {}, env, shared);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();

    const QString own = env.home() + "/.cache/quorvel/instance";
    EXPECT_EQ(placeChannelEntries(own), (QStringList{kPlaceChannelName, kPlaceChannelName + ".lock"}));
    struct stat status {};
    EXPECT_TRUE(::lstat(QFile::encodeName(own).constData(), &status) == 0 && (status.st_mode & 0777) == 0700);
    EXPECT_TRUE(place.Untouched()) << "the link at the lock's name was followed";
    EXPECT_EQ(QFileInfo(QFile::decodeName(lockName)).symLinkTarget(), QFile::decodeName(planted));
    EXPECT_TRUE(QFileInfo(shared + "/" + kPlaceChannelName).exists()) << "the other user's socket was removed";

    // Later starts from the shared folder and from another one both hand
    // over, and none runs as a second instance.
    const struct {
        const char* file;
        QString folder;
    } later[] = {{"a.png", shared}, {"b.png", env.home()}};
    for (const auto& start : later) {
        SCOPED_TRACE(start.file);
        RunningProgram second(kProgram, {start.file}, env, start.folder);
        ASSERT_TRUE(second.endsWithin(30000)) << "a second instance runs";
        EXPECT_EQ(second.exitCode(), 0);
        // The name is the later start's own folder's.
        const QString name = start.folder + "/" + start.file;
        EXPECT_TRUE(first.waitForOutput("\nMessage received: " + name + "\n")) << first.output().toStdString();
        // It names no file there: the next start waits for that word.
        first.tell("answer " + name);
    }
    EXPECT_EQ(::accept(listener, nullptr, nullptr), -1) << "the other user's socket got a start";
    ::close(listener);
    EXPECT_TRUE(placeChannelEntries(env.home()).isEmpty());
}

TEST(InstancePlace, WithoutAPrivateFolderTheStartSaysSoAndDoesNotRun)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_DE.UTF-8");
    env.unset("XDG_RUNTIME_DIR");
    // The user's cache folder for the program is a file: no folder of its own.
    ASSERT_TRUE(QDir().mkpath(env.home() + "/.cache"));
    QFile blocker(env.home() + "/.cache/quorvel");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram start(kProgram, {"a.png"}, env);
    ASSERT_TRUE(start.waitForOutput("BoxHand shown: Fehler|Quorvel kann nicht starten: ")) << start.output().toStdString();
    EXPECT_TRUE(start.output().contains(env.home() + "/.cache/quorvel")) << start.output().toStdString();
    start.tell("answer Quorvel kann nicht starten");
    ASSERT_TRUE(start.endsWithin(30000)) << start.output().toStdString();
    EXPECT_EQ(start.exitCode(), 1);
    EXPECT_FALSE(start.output().contains("Startup-Time")) << start.output().toStdString();
}

}  // namespace
