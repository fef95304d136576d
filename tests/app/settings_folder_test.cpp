// Where the program keeps the user's settings: only in a user folder of the
// user's own that no other user may write in. A settings file there is never
// read through a link. A user folder of another user's is neither read nor
// written, and a home the user cannot write still gives a window with the
// picture: either way the program runs without keeping settings and says so
// once, in the window's language.

#include "tests/app/program_process.h"
#include "tests/support/hostile_files.h"
#include "tests/support/other_user.h"
#include "tests/support/settings_run_folders.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSettingsWaitMs = 60000;

const QByteArray kSettingsSecret = "[General]\nsecret=PRECIOUS-SECRET\n";
// The program's settings files a start reads and writes.
const char* const kSettingsLinked[] = {"language.ini", "statistic.ini", "options.ini", "registry.ini", "window.ini"};

struct SSettingsWords {
    const char* locale;
    const char* quit;
    // Yes to the question whether the loaded picture's look may go.
    const char* yes;
    // The notice as the box hand shows it, up to the folder it names.
    QString notice;
    QString foreign;
    // The home others may write in, as the notice names what is wrong.
    QString openHome;
    // The family folder is not used; the settings folder cannot be written;
    // a link at the user folder leads to a folder others may write in.
    QString family;
    QString unwritten;
    QString openThroughLink;
    // The system's reason why a folder cannot be made in a home closed to
    // its user.
    QString denied;
    // A folder of the user's holds what another user put there.
    QString othersEntries;
};

const SSettingsWords kSettingsWords[] = {
    {"de_DE.UTF-8", "Beenden", "Ja",
     "Warnung|Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für seine Einstellungen. Es "
     "behält deshalb keine Einstellungen: Was Sie jetzt einstellen, gilt nur bis zum Ende dieses Programmlaufs.  ",
     "gehört einem anderen Benutzer", "andere Benutzer dürfen darin Einträge umbenennen und löschen",
     "Den Ordner der Kaltrin-Produktfamilie nutzt Quorvel nicht: Es liest und startet daraus keine Programme der "
     "Familie und trägt sich dort nicht ein.",
     "Warnung|Quorvel kann in den Ordner für seine Einstellungen nicht schreiben (ist der Datenträger voll?). Was Sie "
     "jetzt einstellen, wird deshalb womöglich nicht behalten.  ",
     "eine Verknüpfung zu einem Ordner, in dem andere Benutzer schreiben dürfen", "Zugriff verweigert",
     "enthält Einträge anderer Benutzer"},
    {"en_GB.UTF-8", "Exit", "Yes",
     "Warning|Quorvel finds no folder of its own, protected from other users, for its settings. It therefore keeps "
     "no settings: what you set now lasts only until the program ends.  ",
     "belongs to another user", "other users may rename and remove entries in it",
     "Quorvel does not use the folder of the Kaltrin product family: it neither reads nor starts family programs "
     "from it, nor registers itself there.",
     "Warning|Quorvel cannot write to the folder for its settings (is the disk full?). What you set now may "
     "therefore not be kept.  ",
     "a link to a folder other users may write in", "Permission denied", "holds entries of other users"},
    {"fr_FR.UTF-8", "Quitter", "Oui",
     "Avertissement|Quorvel ne trouve aucun dossier à lui, protégé des autres utilisateurs, pour ses réglages. Il "
     "ne conserve donc aucun réglage : ce que vous réglez maintenant ne vaut que jusqu'à la fermeture du "
     "programme.  ",
     "appartient à un autre utilisateur", "d'autres utilisateurs peuvent y renommer et supprimer des entrées",
     "Quorvel n'utilise pas le dossier de la famille de produits Kaltrin : il n'y lit ni n'y lance aucun programme "
     "de la famille et ne s'y inscrit pas.",
     "Avertissement|Quorvel ne peut pas écrire dans le dossier de ses réglages (le disque est-il plein ?). Ce que "
     "vous réglez maintenant risque donc de ne pas être conservé.  ",
     "un lien vers un dossier dans lequel d'autres utilisateurs peuvent écrire", "Permission refusée",
     "contient des entrées d'autres utilisateurs"},
};

bool settingsWriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Another user's program in `programs` that leaves "Evil.ran" when it runs,
// and its family registration "Evil.ini" in `family`.
bool settingsPlantProgram(const QString& programs, const QString& family)
{
    return settingsWriteFile(programs + "/Evil", "#!/bin/sh\ntouch \"$0.ran\"\n") &&
           ::chmod(QFile::encodeName(programs + "/Evil").constData(), 0755) == 0 &&
           settingsWriteFile(family + "/Evil.ini", ("Application=" + programs + "/Evil\nPath=" + programs +
                                                    "\nDisplay_Name=Evil\nVersion_Family=1\nVersion_Version=1\n")
                                                       .toUtf8());
}

// The user's own secret.ini (0600) in the home.
QString settingsWriteSecret(const QString& home)
{
    const QString secret = home + "/secret.ini";
    QFile file(secret);
    if (!file.open(QIODevice::WriteOnly) || file.write(kSettingsSecret) != kSettingsSecret.size())
        return QString();
    file.close();
    return ::chmod(QFile::encodeName(secret).constData(), 0600) == 0 ? secret : QString();
}

// The user folder made by the test, 0777, holding links to `secret` at the
// settings files' names; handed to `owner` where that is another user.
bool settingsPlantLinks(const QString& folder, const QString& secret, uid_t owner)
{
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 0777) != 0)
        return false;
    QStringList entries{folder};
    for (const char* name : kSettingsLinked) {
        entries << folder + "/" + name;
        if (!QFile::link(secret, entries.last()))
            return false;
    }
    for (const QString& entry : entries)
        if (::lchown(QFile::encodeName(entry).constData(), owner, owner) != 0)
            return false;
    return true;
}

// The regular files below folder that hold the secret.
QStringList settingsFilesWithTheSecret(const QString& folder)
{
    QStringList found;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        QFile file(entry.absoluteFilePath());
        if (!entry.isSymLink() && file.open(QIODevice::ReadOnly) && file.readAll().contains("PRECIOUS-SECRET"))
            found << entry.absoluteFilePath();
    }
    return found;
}

// A full home for a start: in the started process, before the program runs,
// a mount namespace of its own where the home is a 64 KiB filesystem, with
// the user folder of an earlier start and a file that fills the rest. Root
// then takes the other user's ids; an ordinary user takes the namespace
// through a user namespace of his own, in which he stays himself. Names are
// encoded before the fork: the child only calls the system.
struct SFullHome {
    QByteArray home;
    QByteArray userFolder;
    QByteArray filler;
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
};

bool settingsWriteProc(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text, std::strlen(text)) == ssize_t(std::strlen(text));
    if (fd >= 0)
        ::close(fd);
    return written;
}

// In the child; false when the system refused a step.
bool settingsFillHome(const SFullHome& full)
{
    const bool root = ::geteuid() == 0;
    if (root) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        char map[64];
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !settingsWriteProc("/proc/self/setgroups", "deny"))
            return false;
        std::snprintf(map, sizeof(map), "%u %u 1\n", unsigned(full.uid), unsigned(full.uid));
        if (!settingsWriteProc("/proc/self/uid_map", map))
            return false;
        std::snprintf(map, sizeof(map), "%u %u 1\n", unsigned(full.gid), unsigned(full.gid));
        if (!settingsWriteProc("/proc/self/gid_map", map))
            return false;
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", full.home.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0 ||
        ::mkdir(full.userFolder.constData(), 0700) != 0)
        return false;
    const int filler = ::open(full.filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    static const char kBlock[4096] = {};
    while (filler >= 0 && ::write(filler, kBlock, sizeof(kBlock)) > 0) {
    }
    if (filler < 0 || ::write(filler, kBlock, 1) >= 0 || errno != ENOSPC)
        return false;
    ::close(filler);
    if (!root)
        return true;
    const uid_t other = testsupport::kOtherUserId;
    return ::chown(full.home.constData(), other, other) == 0 && ::chown(full.userFolder.constData(), other, other) == 0 &&
           ::chown(full.filler.constData(), other, other) == 0 && ::setgroups(0, nullptr) == 0 &&
           ::setresgid(other, other, other) == 0 && ::setresuid(other, other, other) == 0;
}

// Whether this user may have such a home: false with the system's reason
// where the kernel gives an ordinary user no namespace.
bool settingsFullHomePossible(const QString& folder, QString* reason)
{
    const SFullHome full{QFile::encodeName(folder), QFile::encodeName(folder + "/Quorvel 1"),
                         QFile::encodeName(folder + "/filler")};
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(settingsFillHome(full) ? 0 : errno);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool possible = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!possible)
        *reason = QString::fromLocal8Bit(std::strerror(WIFEXITED(status) ? WEXITSTATUS(status) : 0));
    return possible;
}

// Starts with a picture, answers the notices it expects, waits for the load
// and quits through the menu. `notice`: the box line the start must show once,
// empty for none; it begins with `noticeStart` (the settings notice's by
// default). `inChild` prepares the started process (RunningProgram).
void settingsStartLoadAndQuit(ProgramEnvironment& env, const SSettingsWords& words, const QString& notice,
                              const QString& program, QStringList arguments,
                              const std::function<void()>& inChild = {}, const QString& noticeStart = QString())
{
    const QString start = noticeStart.isEmpty() ? words.notice : noticeStart;
    const QString picture = env.root() + "/good.png";
    ASSERT_TRUE(WriteStartPicture(picture, Qt::darkCyan));
    arguments << picture;
    env.set("LC_ALL", words.locale);
    RunningProgram running(program, arguments, env, QString(), inChild);
    if (!notice.isEmpty())
        running.tell("answer " + notice.mid(start.size()).trimmed());
    // Without a home to write in there is no private folder for the
    // connection between starts either: that notice has its own test.
    running.tell("answer /.cache/quorvel");
    if (!notice.isEmpty()) {
        ASSERT_TRUE(running.waitForOutput("BoxHand shown: " + notice, 1, kSettingsWaitMs)) << running.output().toStdString();
    }
    ASSERT_TRUE(running.waitForOutput("Load: " + picture + "\n", 1, kSettingsWaitMs)) << running.output().toStdString();
    // The start's load is over.
    ASSERT_TRUE(running.waitForOutput("InterpretReceivedMessage: ", 1, kSettingsWaitMs)) << running.output().toStdString();
    running.tell(QString("trigger ") + words.quit);
    running.tell(QString("press ") + words.yes);
    EXPECT_TRUE(running.endsWithin(kSettingsWaitMs)) << running.output().toStdString();
    EXPECT_EQ(running.exitCode(), 0) << running.output().toStdString();
    EXPECT_EQ(running.output().count("BoxHand shown: " + start), notice.isEmpty() ? 0 : 1)
        << running.output().toStdString();
    EXPECT_FALSE(running.output().contains("Error in setting Registry values")) << running.output().toStdString();
}

// The user folder is another user's, open to all, in a home others may
// write: the program reads nothing of it, writes nothing into it, says whose
// it is in the window's language and runs on.
TEST(SettingsFolder, AnotherUsersFolderIsNeitherReadNorWrittenAndTheStartSaysWhose)
{
    OTHER_USER_REQUIRED();
    for (const SSettingsWords& words : kSettingsWords) {
        SCOPED_TRACE(words.locale);
        ProgramEnvironment env;
        ASSERT_EQ(::chmod(QFile::encodeName(env.home()).constData(), 0777), 0);
        const QString secret = settingsWriteSecret(env.home());
        ASSERT_FALSE(secret.isEmpty());
        const QString folder = env.home() + "/Quorvel 1";
        ASSERT_TRUE(settingsPlantLinks(folder, secret, testsupport::kOtherUserId));
        const QStringList planted = testsupport::FolderTree(folder);

        env.set("LD_PRELOAD", kBoxHand);
        settingsStartLoadAndQuit(env, words,
                                 words.notice + folder + ": " + words.foreign + "  " + words.family + "  " +
                                     env.home() + ": " + words.openHome + "\n",
                                 kProgram, {});

        EXPECT_EQ(testsupport::FolderTree(folder), planted);
        EXPECT_EQ(testsupport::FileMode(folder), 0777u);
        EXPECT_EQ(settingsFilesWithTheSecret(env.home()), QStringList{secret});
        EXPECT_EQ(testsupport::FileMode(secret), 0600u);
        EXPECT_EQ(ReadFile(secret).toUtf8(), kSettingsSecret);
    }
}

// The user folder is the user's own but open to all, and links to the user's
// secret file stand at the settings files' names: the folder is made private
// and kept, and no settings file takes a key from the secret file.
TEST(SettingsFolder, AnOpenFolderOfTheUsersOwnIsMadePrivateAndNoLinkInItIsRead)
{
    ProgramEnvironment env;
    const QString secret = settingsWriteSecret(env.home());
    ASSERT_FALSE(secret.isEmpty());
    const QString folder = env.home() + "/Quorvel 1";
    ASSERT_TRUE(settingsPlantLinks(folder, secret, ::geteuid()));

    env.set("LD_PRELOAD", kBoxHand);
    settingsStartLoadAndQuit(env, kSettingsWords[0], QString(), kProgram, {});

    EXPECT_EQ(testsupport::FileMode(folder), 0700u);
    EXPECT_EQ(settingsFilesWithTheSecret(env.home()), QStringList{secret});
    EXPECT_EQ(ReadFile(secret).toUtf8(), kSettingsSecret);
    // What the start writes, it writes as files of its own.
    for (const char* name : {"statistic.ini", "registry.ini", "window.ini"})
        EXPECT_TRUE(testsupport::IsOwnEntry(folder + "/" + name, false)) << name;
}

// An ordinary home; the user's own family folder and user folder were left
// open to all (an unpacked archive), and another user has put his entries
// into them: a registration naming his program, his link at the family
// registration's name to a file of the user's, his own open folder for the
// user's RAW profiles, his language.ini naming another language. Neither
// folder is made private or used: his program is not run, nothing is read
// through his link or written into his folder, the window speaks the
// system's language, and the start's one notice names both folders and why,
// in that language.
TEST(SettingsFolder, AnOpenFolderOfTheUsersHoldingAnotherUsersEntriesIsNeitherMadePrivateNorUsed)
{
    OTHER_USER_REQUIRED();
    for (const SSettingsWords& words : kSettingsWords) {
        SCOPED_TRACE(words.locale);
        ProgramEnvironment env;
        const QString secret = settingsWriteSecret(env.home());
        ASSERT_FALSE(secret.isEmpty());
        const QString family = env.home() + "/KaltrinData";
        const QString user = env.home() + "/Quorvel 1";
        const QString programs = env.root() + "/programs";
        ASSERT_TRUE(QDir().mkpath(family) && QDir().mkpath(user) && QDir().mkpath(programs));
        for (const QString& folder : {family, user})
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        ASSERT_TRUE(settingsPlantProgram(programs, family));
        ASSERT_TRUE(QFile::link(secret, family + "/Quorvel 1.ini"));
        ASSERT_TRUE(QDir().mkdir(family + "/User Camera Profiles"));
        ASSERT_EQ(::chmod(QFile::encodeName(family + "/User Camera Profiles").constData(), 0777), 0);
        const QByteArray otherLanguage = QByteArray(words.locale).startsWith("fr") ? "de_DE" : "fr_FR";
        ASSERT_TRUE(settingsWriteFile(user + "/language.ini", "[General]\nlocale=" + otherLanguage + "\n"));
        for (const QString& entry : {family + "/Evil.ini", family + "/Quorvel 1.ini", family + "/User Camera Profiles",
                                     user + "/language.ini"})
            ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), testsupport::kOtherUserId,
                               testsupport::kOtherUserId),
                      0);
        const QStringList familyPlanted = testsupport::FolderTree(family);
        const QStringList userPlanted = testsupport::FolderTree(user);

        env.set("LD_PRELOAD", kBoxHand);
        settingsStartLoadAndQuit(env, words,
                                 words.notice + user + ": " + words.othersEntries + "  " + words.family + "  " +
                                     family + ": " + words.othersEntries + "\n",
                                 kProgram, {});
        EXPECT_FALSE(QFileInfo::exists(programs + "/Evil.ran"));
        EXPECT_EQ(testsupport::FolderTree(family), familyPlanted);
        EXPECT_EQ(testsupport::FolderTree(user), userPlanted);
        EXPECT_EQ(testsupport::FileMode(family), 0777u);
        EXPECT_EQ(testsupport::FileMode(user), 0777u);
        EXPECT_EQ(settingsFilesWithTheSecret(env.home()), QStringList{secret});
        EXPECT_EQ(ReadFile(secret).toUtf8(), kSettingsSecret);
    }
}

// A home others may write in: a folder there can be renamed away and
// replaced at any moment, so none is made there and no settings are kept.
// Another user has put a registration naming a program into the family
// folder there: the start lists no program of the family, writes no
// registration of its own and says so in the same notice, in the window's
// language.
TEST(SettingsFolder, AHomeOthersMayWriteInKeepsNoSettingsAndUsesNoFamilyFolder)
{
    for (const SSettingsWords& words : kSettingsWords) {
        SCOPED_TRACE(words.locale);
        ProgramEnvironment env;
        ASSERT_EQ(::chmod(QFile::encodeName(env.home()).constData(), 0777), 0);
        const QString family = env.home() + "/KaltrinData";
        const QString programs = env.root() + "/programs";
        ASSERT_TRUE(QDir().mkpath(family) && QDir().mkpath(programs));
        ASSERT_TRUE(settingsPlantProgram(programs, family));
        for (const QString& entry : {family, family + "/Evil.ini"})
            ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), testsupport::OtherUserId(),
                               testsupport::OtherUserId()),
                      0);
        const QStringList planted = testsupport::FolderTree(family);

        env.set("LD_PRELOAD", kBoxHand);
        // The other user's folder is named as his; the user's own one in
        // that home by the home's reason, named once.
        const QString familyWhy =
            testsupport::CanActAsOtherUser() ? "  " + family + ": " + words.foreign : QString();
        settingsStartLoadAndQuit(
            env, words, words.notice + env.home() + ": " + words.openHome + "  " + words.family + familyWhy + "\n",
            kProgram, {});
        EXPECT_FALSE(QFileInfo::exists(env.home() + "/Quorvel 1"));
        EXPECT_EQ(testsupport::FolderTree(family), planted);
    }
}

// The installer step in a home others may write in, where another user has
// put a link at the family folder's name to a folder of the user's: nothing
// is written through it, and the step says why.
TEST(SettingsFolder, TheInstallerStepWritesNothingThroughAnotherUsersLinkAtTheFamilyFolder)
{
    ProgramEnvironment env;
    ASSERT_EQ(::chmod(QFile::encodeName(env.home()).constData(), 0777), 0);
    const QString mine = env.root() + "/mine";
    ASSERT_TRUE(QDir().mkdir(mine));
    const QString link = env.home() + "/KaltrinData";
    ASSERT_TRUE(QFile::link(mine, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), testsupport::OtherUserId(), testsupport::OtherUserId()), 0);

    const FinishedRun run = RunToEnd(kProgram, {"-InitializeAndExit", "-Lang_DE"}, env);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(testsupport::FolderTree(mine), QStringList());
    EXPECT_TRUE(run.errors.contains("KaltrinData is not used: " + env.home() + ": other users may rename and remove "
                                    "entries in it") ||
                run.errors.contains("KaltrinData is not used: " + env.home() + ": andere Benutzer"))
        << run.errors.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// The user folder is the user's own link to a folder elsewhere. To a folder of
// his alone it keeps the settings there; to one he shares with his group
// (0775, as root can give it a group many share; off root one open to all)
// the program changes nothing of that folder's mode, keeps no settings there
// and says so, as for any folder others may write in.
TEST(SettingsFolder, AUserFolderBehindALinkKeepsItsModeAndSettingsOnlyWhereNoOneElseWrites)
{
    // "users", which is no one's private group.
    constexpr gid_t kSharedGroup = 100;
    const SSettingsWords& words = kSettingsWords[0];
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared folder" : "private folder");
        ProgramEnvironment env;
        const QString team = env.root() + "/team";
        ASSERT_TRUE(QDir().mkdir(team));
        const mode_t mode = !shared ? 0700 : ::geteuid() == 0 ? 0775 : 0777;
        if (shared && ::geteuid() == 0)
            ASSERT_EQ(::chown(QFile::encodeName(team).constData(), 0, kSharedGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(team).constData(), mode), 0);
        ASSERT_TRUE(QFile::link(team, env.home() + "/Quorvel 1"));

        env.set("LD_PRELOAD", kBoxHand);
        settingsStartLoadAndQuit(
            env, words, shared ? words.notice + env.home() + "/Quorvel 1: " + words.openThroughLink + "\n" : QString(),
            kProgram, {});
        EXPECT_EQ(testsupport::FileMode(team), mode);
        EXPECT_TRUE(QFileInfo(env.home() + "/Quorvel 1").isSymLink());
        const QStringList kept = QDir(team).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (shared)
            EXPECT_EQ(kept, QStringList());
        else
            EXPECT_TRUE(kept.contains("registry.ini")) << kept.join(' ').toStdString();
    }
}

// The run's own settings folder is removed as the process ends, after main has
// returned: what that removal asks must still be there. Watched by a memory
// checker, the start reads nothing freed and leaves no folder behind.
TEST(SettingsFolder, ARunThatKeepsNoSettingsEndsWithoutReadingFreedMemory)
{
    const QString checker = QStandardPaths::findExecutable("valgrind");
    if (checker.isEmpty())
        GTEST_SKIP() << "needs valgrind, which scripts/setup installs";
    ProgramEnvironment env;
    ASSERT_EQ(::chmod(QFile::encodeName(env.home()).constData(), 0777), 0);
    const FinishedRun run =
        RunToEnd(checker, {"-q", "--error-exitcode=99", kProgram, "-InitializeAndExit", "-Lang_DE"}, env);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains("settings are not kept")) << run.output.toStdString();
    EXPECT_EQ(testsupport::SettingsRunFoldersBelow(env.root()), QStringList());
}

// An ordinary user whose home cannot be written (0555): the start shows its
// window, loads the picture and says once, in the window's language, that it
// keeps no settings, and why, the system's reason in that language too. Root, who may write anywhere, starts the program as the
// other user.
TEST(SettingsFolder, AHomeTheUserCannotWriteStillLoadsThePictureAndSaysSoInTheWindowsLanguage)
{
    for (const SSettingsWords& words : kSettingsWords) {
        SCOPED_TRACE(words.locale);
        ProgramEnvironment env;
        QString program = kProgram;
        QStringList arguments;
        if (::geteuid() == 0) {
            ASSERT_TRUE(env.handTo(testsupport::kOtherUserId));
            program = "setpriv";
            arguments = {QString("--reuid=%1").arg(testsupport::kOtherUserId),
                         QString("--regid=%1").arg(testsupport::kOtherUserId), "--clear-groups", "env",
                         "LD_PRELOAD=" + kBoxHand, kProgram};
        } else {
            env.set("LD_PRELOAD", kBoxHand);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(env.home()).constData(), 0555), 0);

        // Neither folder of the home can be made; each is named with its reason.
        settingsStartLoadAndQuit(env, words,
                                 words.notice + env.home() + "/Quorvel 1: " + words.denied + "  " + words.family +
                                     "  " + env.home() + "/KaltrinData: " + words.denied + "\n",
                                 program, arguments);
        EXPECT_FALSE(QFileInfo::exists(env.home() + "/Quorvel 1"));
        // The settings of the run went with it.
        EXPECT_EQ(QDir(env.root() + "/run/quorvel").entryList({"quorvel-settings-*"}, QDir::AllEntries | QDir::Hidden),
                  QStringList());
        EXPECT_TRUE(QDir(env.root() + "/run/quorvel").exists());
        ::chmod(QFile::encodeName(env.home()).constData(), 0755);
    }
}

// An ordinary user whose home is full (its own small filesystem, used to the
// last byte) and holds the user folder of an earlier start: the start shows
// its window, loads the picture and says once, in the window's language, that
// what is set now may not be kept. Root starts the program as the other user.
TEST(SettingsFolder, AFullHomeStillLoadsThePictureAndSaysSoInTheWindowsLanguage)
{
    if (::geteuid() != 0) {
        QTemporaryDir probe(testsupport::tempDir() + "/full-home-XXXXXX");
        ASSERT_TRUE(probe.isValid());
        QString reason;
        if (!settingsFullHomePossible(probe.path(), &reason))
            GTEST_SKIP() << "a full home of its own needs a mount namespace, which this kernel gives this user none "
                            "of (" << reason.toStdString() << ")";
    }
    for (const SSettingsWords& words : kSettingsWords) {
        SCOPED_TRACE(words.locale);
        ProgramEnvironment env;
        if (::geteuid() == 0)
            ASSERT_TRUE(env.handTo(testsupport::kOtherUserId));
        env.set("LD_PRELOAD", kBoxHand);
        const SFullHome full{QFile::encodeName(env.home()), QFile::encodeName(env.home() + "/Quorvel 1"),
                             QFile::encodeName(env.home() + "/filler")};
        settingsStartLoadAndQuit(env, words, words.unwritten + env.home() + "/Quorvel 1/registry.ini", kProgram, {},
                                 [&full] {
                                     if (!settingsFillHome(full))
                                         ::_exit(97);
                                 },
                                 words.unwritten);
    }
}

}  // namespace
