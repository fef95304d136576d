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

#include <sys/stat.h>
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
    // The system's reason why a folder cannot be made in a home closed to
    // its user.
    QString denied;
};

const SSettingsWords kSettingsWords[] = {
    {"de_DE.UTF-8", "Beenden", "Ja",
     "Warnung|Quorvel findet keinen eigenen, vor anderen Benutzern geschützten Ordner für seine Einstellungen. Es "
     "behält deshalb keine Einstellungen: Was Sie jetzt einstellen, gilt nur bis zum Ende dieses Programmlaufs.  ",
     "gehört einem anderen Benutzer", "Zugriff verweigert"},
    {"en_GB.UTF-8", "Exit", "Yes",
     "Warning|Quorvel finds no folder of its own, protected from other users, for its settings. It therefore keeps "
     "no settings: what you set now lasts only until the program ends.  ",
     "belongs to another user", "Permission denied"},
    {"fr_FR.UTF-8", "Quitter", "Oui",
     "Avertissement|Quorvel ne trouve aucun dossier à lui, protégé des autres utilisateurs, pour ses réglages. Il "
     "ne conserve donc aucun réglage : ce que vous réglez maintenant ne vaut que jusqu'à la fermeture du "
     "programme.  ",
     "appartient à un autre utilisateur", "Permission refusée"},
};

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

// Starts with a picture, answers the notices it expects, waits for the load
// and quits through the menu. `notice`: the box line the start must show once,
// empty for none.
void settingsStartLoadAndQuit(ProgramEnvironment& env, const SSettingsWords& words, const QString& notice,
                              const QString& program, QStringList arguments)
{
    const QString picture = env.root() + "/good.png";
    ASSERT_TRUE(WriteStartPicture(picture, Qt::darkCyan));
    arguments << picture;
    env.set("LC_ALL", words.locale);
    RunningProgram start(program, arguments, env);
    if (!notice.isEmpty())
        start.tell("answer " + notice.mid(words.notice.size()).trimmed());
    // Without a home to write in there is no private folder for the
    // connection between starts either: that notice has its own test.
    start.tell("answer /.cache/quorvel");
    if (!notice.isEmpty()) {
        ASSERT_TRUE(start.waitForOutput("BoxHand shown: " + notice, 1, kSettingsWaitMs)) << start.output().toStdString();
    }
    ASSERT_TRUE(start.waitForOutput("Load: " + picture + "\n", 1, kSettingsWaitMs)) << start.output().toStdString();
    // The start's load is over.
    ASSERT_TRUE(start.waitForOutput("InterpretReceivedMessage: ", 1, kSettingsWaitMs)) << start.output().toStdString();
    start.tell(QString("trigger ") + words.quit);
    start.tell(QString("press ") + words.yes);
    EXPECT_TRUE(start.endsWithin(kSettingsWaitMs)) << start.output().toStdString();
    EXPECT_EQ(start.exitCode(), 0) << start.output().toStdString();
    EXPECT_EQ(start.output().count("BoxHand shown: " + words.notice), notice.isEmpty() ? 0 : 1)
        << start.output().toStdString();
    EXPECT_FALSE(start.output().contains("Error in setting Registry values")) << start.output().toStdString();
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
        settingsStartLoadAndQuit(env, words, words.notice + folder + ": " + words.foreign + "\n", kProgram, {});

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

// A home others may write in: a folder there can be renamed away and
// replaced at any moment, so none is made there and no settings are kept.
TEST(SettingsFolder, AHomeOthersMayWriteInKeepsNoSettings)
{
    ProgramEnvironment env;
    ASSERT_EQ(::chmod(QFile::encodeName(env.home()).constData(), 0777), 0);
    env.set("LD_PRELOAD", kBoxHand);
    const SSettingsWords& words = kSettingsWords[0];
    settingsStartLoadAndQuit(env, words,
                             words.notice + env.home() + ": andere Benutzer dürfen darin Einträge umbenennen und löschen\n",
                             kProgram, {});
    EXPECT_FALSE(QFileInfo::exists(env.home() + "/Quorvel 1"));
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
            // The other user reaches the test's folders and owns the start's.
            for (QString up = QFileInfo(env.root()).path(); up.startsWith(QFileInfo(testsupport::tempDir()).path());
                 up = QFileInfo(up).path()) {
                struct stat status {};
                ASSERT_EQ(::stat(QFile::encodeName(up).constData(), &status), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(up).constData(), (status.st_mode & 07777) | 0011), 0);
            }
            QDirIterator entries(env.root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
            QStringList owned{env.root()};
            while (entries.hasNext())
                owned << entries.next();
            for (const QString& entry : owned)
                ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), testsupport::kOtherUserId,
                                   testsupport::kOtherUserId),
                          0);
            program = "setpriv";
            arguments = {QString("--reuid=%1").arg(testsupport::kOtherUserId),
                         QString("--regid=%1").arg(testsupport::kOtherUserId), "--clear-groups", "env",
                         "LD_PRELOAD=" + kBoxHand, kProgram};
        } else {
            env.set("LD_PRELOAD", kBoxHand);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(env.home()).constData(), 0555), 0);

        settingsStartLoadAndQuit(env, words, words.notice + env.home() + "/Quorvel 1: " + words.denied + "\n", program,
                                 arguments);
        EXPECT_FALSE(QFileInfo::exists(env.home() + "/Quorvel 1"));
        // The settings of the run went with it.
        EXPECT_EQ(QDir(env.root() + "/run/quorvel").entryList({"quorvel-settings-*"}, QDir::AllEntries | QDir::Hidden),
                  QStringList());
        EXPECT_TRUE(QDir(env.root() + "/run/quorvel").exists());
        ::chmod(QFile::encodeName(env.home()).constData(), 0755);
    }
}

}  // namespace
