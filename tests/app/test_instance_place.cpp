// Where the single-instance channel lives: in the user's own private folder,
// the same one whether or not a start has a runtime folder, never in the
// folder a start is called from and never where another user can write or
// listen. A folder of the user's own that others may enter is made private;
// where no private folder can be had, the program runs on its own and says
// so once, in the window's language.

#include "app/program_identity.h"
#include "app/single_instance_channel.h"
#include "tests/app/program_process.h"
#include "tests/support/other_user.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <cstring>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kPlaceChannelName = SingleInstanceChannel::channelName(ProgramId());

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

// Logged in with a runtime folder or without one (ssh, su, cron), a later
// start finds the first and hands over, and never runs beside it.
TEST(InstancePlace, ALaterStartFindsTheFirstWhetherOrNotEitherHasARuntimeFolder)
{
    for (const bool firstHasRuntime : {true, false}) {
        SCOPED_TRACE(firstHasRuntime ? "the first with a runtime folder" : "the later start with one");
        ProgramEnvironment env;
        const QString runtime = env.root() + "/run";
        if (!firstHasRuntime)
            env.unset("XDG_RUNTIME_DIR");
        env.set("LD_PRELOAD", kBoxHand);
        RunningProgram first(kProgram, {}, env);
        env.unset("LD_PRELOAD");
        ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();

        if (firstHasRuntime)
            env.unset("XDG_RUNTIME_DIR");
        else
            env.set("XDG_RUNTIME_DIR", runtime);
        const QString name = env.root() + "/a.png";
        RunningProgram later(kProgram, {name}, env);
        ASSERT_TRUE(later.endsWithin(30000)) << "a second instance runs";
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_FALSE(later.output().contains("Startup-Time")) << later.output().toStdString();
        EXPECT_TRUE(first.waitForOutput("\nMessage received: " + name + "\n")) << first.output().toStdString();
    }
}

// The user's folder of the program left open to others, as a restore from a
// backup or a umask leaves it: made private, and the channel works in it.
TEST(InstancePlace, AFolderOfTheUsersOwnThatOthersMayEnterIsMadePrivate)
{
    const struct {
        const char* name;
        mode_t cache;
        mode_t instance;  // 0: not there
    } cases[] = {{"0755", 0755, 0}, {"0775 with its instance folder 0777", 0775, 0777}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnvironment env;
        env.unset("XDG_RUNTIME_DIR");
        const QString cache = env.home() + "/.cache/quorvel";
        ASSERT_TRUE(QDir().mkpath(cache));
        ASSERT_EQ(::chmod(QFile::encodeName(cache).constData(), c.cache), 0);
        if (c.instance != 0) {
            ASSERT_TRUE(QDir().mkpath(cache + "/instance"));
            ASSERT_EQ(::chmod(QFile::encodeName(cache + "/instance").constData(), c.instance), 0);
        }

        env.set("LD_PRELOAD", kBoxHand);
        RunningProgram first(kProgram, {}, env);
        env.unset("LD_PRELOAD");
        ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
        for (const QString& folder : {cache, cache + "/instance"}) {
            struct stat status {};
            EXPECT_TRUE(::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
                        (status.st_mode & 07777) == 0700)
                << folder.toStdString();
        }
        const QString name = env.root() + "/a.png";
        const FinishedRun later = RunToEnd(kProgram, {name}, env);
        EXPECT_EQ(later.exitCode, 0);
        EXPECT_TRUE(first.waitForOutput("\nMessage received: " + name + "\n")) << first.output().toStdString();
        EXPECT_FALSE(first.output().contains("BoxHand shown: Warnung|Quorvel findet")) << first.output().toStdString();
    }
}

// The words of the notice that a start runs without its channel.
struct SPlaceNotice {
    const char* locale;
    QString box;
    QString notAFolder;
    QString notPrivate;
    QString notOnlyOurs;
};

const SPlaceNotice kPlaceNotices[] = {
    {"de_DE.UTF-8",
     "Warnung|Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für die Verbindung zwischen "
     "seinen Programmstarts. Weitere Programmstarts öffnen deshalb jeweils ein eigenes Fenster.  ",
     "kein Ordner, sondern eine Verknüpfung oder Datei",
     "kein privater Ordner dieses Benutzers (andere Besitzer oder Rechte)",
     "ein Ordner dieses Benutzers, der anderen offen steht und nicht nur Dateien von Quorvel enthält"},
    {"en_GB.UTF-8",
     "Warning|Quorvel finds no folder of its own, protected from other users, for the connection between its "
     "starts. Further starts of the program therefore each open a window of their own.  ",
     "not a folder but a link or a file", "not a private folder of this user (another owner or other permissions)",
     "a folder of this user's that is open to others and holds more than Quorvel's files"},
    {"fr_FR.UTF-8",
     "Avertissement|Quorvel ne trouve aucun dossier à lui, protégé des autres utilisateurs, pour la liaison entre "
     "ses démarrages. Chaque nouveau démarrage du programme ouvre donc sa propre fenêtre.  ",
     "pas un dossier mais un lien ou un fichier",
     "pas un dossier privé de cet utilisateur (autre propriétaire ou autres droits)",
     "un dossier de cet utilisateur, ouvert aux autres, qui contient autre chose que les fichiers de Quorvel"},
};

// A start without a private folder for its channel: shows the notice with
// what is wrong with the folder, once, and then loads its picture in a
// window of its own; so does a later start.
void placeRunsOnItsOwn(ProgramEnvironment& env, const SPlaceNotice& words, const QString& reason)
{
    const QString picture = env.root() + "/good.png";
    if (!QFileInfo::exists(picture)) {
        QImage image(64, 48, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(picture));
    }
    const QString shown = "BoxHand shown: " + words.box + env.home() + "/.cache/quorvel: " + reason + "\n";
    env.set("LC_ALL", words.locale);
    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {picture}, env);
    RunningProgram later(kProgram, {picture}, env);
    env.unset("LD_PRELOAD");
    for (RunningProgram* start : {&first, &later}) {
        ASSERT_TRUE(start->waitForOutput(shown)) << start->output().toStdString();
        start->tell("answer " + reason);
        EXPECT_TRUE(start->waitForOutput("Load: " + picture + "\n")) << start->output().toStdString();
    }
    for (RunningProgram* start : {&first, &later}) {
        EXPECT_FALSE(start->endsWithin(1000)) << start->output().toStdString();
        EXPECT_EQ(start->output().count("BoxHand shown: "), 1) << start->output().toStdString();
        EXPECT_FALSE(start->output().contains("Message received")) << start->output().toStdString();
    }
}

TEST(InstancePlace, WithoutAPrivateFolderTheProgramRunsOnItsOwnAndSaysSoInTheWindowsLanguage)
{
    for (const SPlaceNotice& words : kPlaceNotices) {
        SCOPED_TRACE(words.locale);
        ProgramEnvironment env;
        env.unset("XDG_RUNTIME_DIR");
        // The user's cache folder for the program is a file: no folder of
        // its own.
        ASSERT_TRUE(QDir().mkpath(env.home() + "/.cache"));
        QFile blocker(env.home() + "/.cache/quorvel");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        placeRunsOnItsOwn(env, words, words.notAFolder);
    }

    // A link there is not followed, nor is the open folder it leads to made
    // private.
    ProgramEnvironment env;
    const QString open = env.root() + "/open";
    ASSERT_TRUE(QDir().mkpath(open) && QDir().mkpath(env.home() + "/.cache"));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    ASSERT_TRUE(QFile::link(open, env.home() + "/.cache/quorvel"));
    placeRunsOnItsOwn(env, kPlaceNotices[0], kPlaceNotices[0].notAFolder);
    struct stat status {};
    EXPECT_TRUE(::stat(QFile::encodeName(open).constData(), &status) == 0 && (status.st_mode & 07777) == 0755);
    EXPECT_TRUE(QDir(open).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

TEST(InstancePlace, AnotherUsersFolderIsNeverMadePrivateNorUsed)
{
    OTHER_USER_REQUIRED();
    for (const SPlaceNotice& words : kPlaceNotices) {
        SCOPED_TRACE(words.locale);
        ProgramEnvironment env;
        const QString cache = env.home() + "/.cache/quorvel";
        ASSERT_TRUE(QDir().mkpath(cache));
        const QByteArray native = QFile::encodeName(cache);
        ASSERT_EQ(::chmod(native.constData(), 0755), 0);
        ASSERT_EQ(::lchown(native.constData(), testsupport::kOtherUserId, testsupport::kOtherUserId), 0);
        placeRunsOnItsOwn(env, words, words.notPrivate);
        struct stat status {};
        ASSERT_EQ(::lstat(native.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0755u);
        EXPECT_EQ(status.st_uid, testsupport::kOtherUserId);
        EXPECT_TRUE(QDir(cache).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
}

// The user's cache folder a link into a folder others may rename in: another
// user renames a folder of the user's own there to the program's name. It
// holds the user's files, so it is not the program's: it keeps its mode and
// its content, and the program runs on its own and says so.
TEST(InstancePlace, AnotherFolderOfTheUsersPutAtTheProgramsNameIsLeftAsItIs)
{
    for (const SPlaceNotice& words : kPlaceNotices) {
        SCOPED_TRACE(words.locale);
        testsupport::SharedPlace place;
        ASSERT_TRUE(place.Made());
        ProgramEnvironment env;
        env.unset("XDG_RUNTIME_DIR");
        ASSERT_TRUE(QFile::link(place.shared(), env.home() + "/.cache"));
        const QString project = place.shared() + "/proj";
        ASSERT_TRUE(QDir().mkpath(project + "/video"));
        ASSERT_EQ(::chmod(QFile::encodeName(project).constData(), 0755), 0);
        QFile notes(project + "/notes.txt");
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("mine") == 4);
        notes.close();
        const QByteArray from = QFile::encodeName(project);
        const QByteArray to = QFile::encodeName(place.shared() + "/quorvel");
        ASSERT_TRUE(testsupport::AsOtherUser([&] { return ::rename(from.constData(), to.constData()) == 0; }));

        placeRunsOnItsOwn(env, words, words.notOnlyOurs);
        struct stat status {};
        ASSERT_EQ(::lstat(to.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0755u);
        EXPECT_EQ(QDir(QFile::decodeName(to)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"notes.txt", "video"}));
        EXPECT_EQ(ReadFile(QFile::decodeName(to) + "/notes.txt"), "mine");
    }
}

}  // namespace
