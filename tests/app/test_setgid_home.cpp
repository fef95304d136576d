// A home with the setgid bit, as sites that share a group's files give their
// users: the settings folder made there takes the bit, and the program's own
// staging folders made in it too. The program keeps its settings there as in
// any home, with the group the system gives them, and leaves no staging
// folder behind. As this user and, where root, as another one.

#include "tests/app/program_process.h"
#include "tests/support/other_user.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A start of the program in a setgid home of this user or of the other one.
void setgidHomeStart(bool otherUser)
{
    ProgramEnvironment env;
    const uid_t user = otherUser ? testsupport::kOtherUserId : ::geteuid();
    // The group of a home shared with a team: one the user is not in, as
    // root may give it; off root the user's own.
    const gid_t group = ::geteuid() == 0 ? gid_t(65534) : ::getegid();
    QString program = kProgram;
    QStringList arguments = {"-InitializeAndExit", "-Lang_DE"};
    if (otherUser) {
        // The other user reaches the test's folders and owns the start's.
        ASSERT_TRUE(env.handTo(user));
        arguments = QStringList{QString("--reuid=%1").arg(user), QString("--regid=%1").arg(user),
                                "--clear-groups", kProgram} +
                    arguments;
        program = "setpriv";
    }
    const QByteArray home = QFile::encodeName(env.home());
    ASSERT_EQ(::chown(home.constData(), user, group), 0);
    ASSERT_EQ(::chmod(home.constData(), 02755), 0);

    const FinishedRun run = RunToEnd(program, arguments, env);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
    EXPECT_FALSE(run.output.contains("settings are not kept")) << run.output.toStdString();

    const QString folder = env.home() + "/Quorvel 1";
    const QStringList kept =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(kept.join(' ').toStdString(), "language.ini");
    for (const QString& name : kept) {
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder + "/" + name).constData(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode)) << name.toStdString();
        EXPECT_EQ(status.st_uid, user) << name.toStdString();
        EXPECT_EQ(status.st_gid, group) << name.toStdString();
    }
    EXPECT_TRUE(ReadFile(folder + "/language.ini").contains("de_DE")) << ReadFile(folder + "/language.ini").toStdString();
}

}  // namespace

TEST(SetgidHome, TheSettingsAreKeptAndNothingHiddenStays) { setgidHomeStart(false); }

TEST(SetgidHome, AnotherUsersSettingsAreKeptAndNothingHiddenStays)
{
    OTHER_USER_REQUIRED();
    setgidHomeStart(true);
}
