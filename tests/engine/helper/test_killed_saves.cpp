// Saves killed with -9 at each step where they leave something: making their
// staging folder, locking it, writing its mark, removing it. The next save
// into that folder removes what they left, and the notes of the folders the
// program made hold only folders that still stand.

#include "engine/helper/helper_files.h"
#include "engine/helper/machine_identity.h"
#include "engine/helper/private_folder.h"
#include "tests/support/abandoned_folder.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <csignal>
#include <unistd.h>

namespace {

QStringList killedSavesHidden(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .filter(QRegularExpression("^\\."));
}

QByteArray killedSavesRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every note of the user's register (one file per noted folder).
QStringList killedSavesNotes()
{
    QStringList notes;
    QDirIterator entries(QDir::homePath() + "/.cache/quorvel/folders", QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo note(entries.next());
        if (!note.fileName().endsWith(".where"))
            notes << note.filePath();
    }
    return notes;
}

// Starts this program as a child that saves into target and is stopped at
// `step` (its `count`th time).
std::unique_ptr<QProcess> startSaver(const QString& target, const QString& step, int count = 1)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVEL_KILLED_SAVE_TARGET", target);
    environment.insert("QUORVEL_KILLED_SAVE_STEP", step);
    environment.insert("QUORVEL_KILLED_SAVE_COUNT", QString::number(count));
    environment.insert("QUORVEL_KILLED_SAVE_HOME", QDir::homePath());
    child->setProcessEnvironment(environment);
    child->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=KilledSaves.DISABLED_SaverChild"});
    return child;
}

// Waits until the child says `word`; false when it ended first.
bool waitFor(QProcess& child, const QByteArray& word)
{
    QByteArray said;
    while (!said.contains(word) && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    return said.contains(word);
}

// A home of the case's own while it lives: its notes are the case's alone.
class HomeScope
{
public:
    explicit HomeScope(const QString& home) : m_before(qgetenv("HOME"))
    {
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
    }
    ~HomeScope() { qputenv("HOME", m_before); }
    HomeScope(const HomeScope&) = delete;
    HomeScope& operator=(const HomeScope&) = delete;

private:
    QByteArray m_before;
};

void killNow(QProcess& child)
{
    child.kill();
    child.waitForFinished(60000);
}

}  // namespace

// The child of the cases below, started by them alone.
TEST(KilledSaves, DISABLED_SaverChild)
{
    const QString target = qEnvironmentVariable("QUORVEL_KILLED_SAVE_TARGET");
    if (target.isEmpty())
        GTEST_SKIP() << "a child that the killed-save cases start and kill";
    // A later run of the same user: the same home.
    qputenv("HOME", qgetenv("QUORVEL_KILLED_SAVE_HOME"));
    const QByteArray wanted = qgetenv("QUORVEL_KILLED_SAVE_STEP");
    int count = qEnvironmentVariableIntValue("QUORVEL_KILLED_SAVE_COUNT");
    Helper::SetSaveStepHook([&](const char* step) {
        if (wanted != step || --count > 0)
            return;
        std::printf("at %s\n", step);
        std::fflush(stdout);
        ::pause();
    });
    std::printf("saving\n");
    std::fflush(stdout);
    Helper::WriteFileReplacing(target, "picture");
    std::printf("saved\n");
    std::fflush(stdout);
}

// A picture save killed at each step that leaves its staging folder: the
// next save into that folder removes it, and its note goes with it.
TEST(KilledSaves, TheNextSaveRemovesWhatASaveKilledAtAnyStepLeft)
{
    QTemporaryDir root(testsupport::tempDir() + "/killed-steps-XXXXXX");
    ASSERT_TRUE(root.isValid());
    const HomeScope home(root.path() + "/home");
    const QString target = root.path() + "/result.png";
    for (const char* step : {"made", "lock", "mark", "removal"}) {
        SCOPED_TRACE(step);
        const auto child = startSaver(target, step);
        ASSERT_TRUE(waitFor(*child, QByteArray("at ") + step));
        killNow(*child);
        ASSERT_EQ(killedSavesHidden(root.path()).size(), 1);

        EXPECT_EQ(Helper::WriteFileReplacing(target, "again"), Helper::EReplaceResult::eWritten);
        EXPECT_EQ(killedSavesHidden(root.path()).join(' ').toStdString(), "");
        EXPECT_EQ(killedSavesNotes().join(' ').toStdString(), "");
    }
}

// Three savers of one user save one name at once: the first is stopped
// while it removes its staging folder, the second while it writes its mark;
// the third waits for the second's notes and saves once it is killed; then
// the first is killed too. The next save there leaves nothing of theirs.
TEST(KilledSaves, ThreeSaversOfOneNameSomeKilledLeaveNothingLasting)
{
    QTemporaryDir root(testsupport::tempDir() + "/three-savers-XXXXXX");
    ASSERT_TRUE(root.isValid());
    const HomeScope home(root.path() + "/home");
    const QString target = root.path() + "/result.png";
    const auto removing = startSaver(target, "removal");
    ASSERT_TRUE(waitFor(*removing, "at removal"));
    const auto marking = startSaver(target, "mark");
    ASSERT_TRUE(waitFor(*marking, "at mark"));
    const auto third = startSaver(target, "none");
    ASSERT_TRUE(waitFor(*third, "saving"));
    killNow(*marking);
    ASSERT_TRUE(waitFor(*third, "saved"));
    third->waitForFinished(60000);
    killNow(*removing);
    // The first's folder at least, left as it was killed.
    ASSERT_GE(killedSavesHidden(root.path()).size(), 1);

    EXPECT_EQ(Helper::WriteFileReplacing(target, "last"), Helper::EReplaceResult::eWritten);
    EXPECT_EQ(killedSavesHidden(root.path()).join(' ').toStdString(), "");
    EXPECT_EQ(killedSavesRead(target), "last");
    EXPECT_EQ(killedSavesNotes().join(' ').toStdString(), "");
}

// The notes name only folders that stand: those of killed saves' folders the
// user removed, and of whole folders the user removed with such a folder in
// them, go with the next save into a folder not noted before.
TEST(KilledSaves, NotesOfFoldersTheUserRemovedGo)
{
    QTemporaryDir root(testsupport::tempDir() + "/gone-folders-XXXXXX");
    ASSERT_TRUE(root.isValid());
    const HomeScope home(root.path() + "/home");
    QStringList left;
    for (int i = 0; i < 20; ++i) {
        const QString folder = root.path() + QString("/shoot%1").arg(i);
        ASSERT_TRUE(QDir().mkpath(folder));
        left << testsupport::AbandonedPrivateFolder(folder, ".result.png.");
        ASSERT_FALSE(left.last().isEmpty());
    }
    ASSERT_EQ(killedSavesNotes().size(), 20);
    // One killed save's folder is removed by the user, ten whole folders too;
    // the others stand.
    ASSERT_TRUE(QDir(left[0]).removeRecursively());
    for (int i = 10; i < 20; ++i)
        ASSERT_TRUE(QDir(root.path() + QString("/shoot%1").arg(i)).removeRecursively());

    const QString fresh = root.path() + "/fresh";
    ASSERT_TRUE(QDir().mkpath(fresh));
    EXPECT_EQ(Helper::WriteFileReplacing(fresh + "/result.png", "picture"), Helper::EReplaceResult::eWritten);
    EXPECT_EQ(killedSavesNotes().size(), 9);
    // What stands is still found and removed by the next save there.
    EXPECT_EQ(Helper::WriteFileReplacing(root.path() + "/shoot5/result.png", "picture"),
              Helper::EReplaceResult::eWritten);
    EXPECT_EQ(killedSavesHidden(root.path() + "/shoot5").join(' ').toStdString(), "");
    EXPECT_EQ(killedSavesNotes().size(), 8);
}
