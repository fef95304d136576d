#include "engine/helper/private_folder.h"
#include "model/exposure_series.h"
#include "model/project_participant.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

std::vector<std::string> g_calls;

class Participant : public IProject
{
public:
    explicit Participant(std::string name) : m_name(std::move(name)) {}
    void RegisterAgain() { RegisterProjectParticipant(); }
    void SaveProject(QSettings*, QString folder) override { g_calls.push_back("save " + m_name + " " + folder.toStdString()); }
    void LoadProject(QSettings*, QString) override
    {
        g_calls.push_back(std::string("load ") + m_name + (IsProjectLoading() ? " loading" : ""));
        if (onLoad)
            onLoad();
    }
    std::function<void()> onLoad;

private:
    std::string m_name;
};

class ProjectParticipants : public ::testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }
};

}  // namespace

TEST_F(ProjectParticipants, WalksFollowConstructionOrderAndNameEachObjectOnce)
{
    SaveAllProjectParticipants(nullptr, "empty");
    EXPECT_TRUE(g_calls.empty());

    Participant first("first");
    auto second = std::make_unique<Participant>("second");
    Participant third("third");
    first.RegisterAgain();  // the base constructor run a second time
    SaveAllProjectParticipants(nullptr, "data");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save first data", "save second data", "save third data"}));

    g_calls.clear();
    second.reset();
    SaveAllProjectParticipants(nullptr, "data");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save first data", "save third data"}));
}

TEST_F(ProjectParticipants, AParticipantCreatedDuringTheLoadIsReachedInTheSameWalk)
{
    EXPECT_FALSE(IsProjectLoading());
    LoadAllProjectParticipants(nullptr, "data");  // empty list: only the flag
    EXPECT_FALSE(IsProjectLoading());

    std::unique_ptr<Participant> late;
    Participant first("first");
    first.onLoad = [&] {
        if (!late)
            late = std::make_unique<Participant>("late");
    };
    LoadAllProjectParticipants(nullptr, "data");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"load first loading", "load late loading"}));
    EXPECT_FALSE(IsProjectLoading());
}

TEST_F(ProjectParticipants, EverySeriesWritesItsKeysAfterTheDocksBeforeIt)
{
    QSettings settings(QString(qgetenv("HOME")) + "/project.ini", QSettings::IniFormat);
    Participant dock("dock");
    CExposureSeries document;
    document.m_iWidth = 1920;
    {
        CExposureSeries batch;  // a later series writes last
        batch.m_iWidth = 800;
        SaveAllProjectParticipants(&settings, "folder");
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save dock folder"}));
    EXPECT_EQ(settings.value("ExposureSeries/Width").toInt(), 800);
    EXPECT_EQ(settings.value("ExposureSeries/Size").toInt(), 0);
}

namespace {

// The entries of folder, hidden ones too.
QStringList keptTakeEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// TMPDIR and the current folder for one case, put back when it goes.
class KeptTakePlace
{
public:
    explicit KeptTakePlace(const QString& temp)
        : m_temp(qgetenv("TMPDIR")), m_current(QDir::currentPath())
    {
        qputenv("TMPDIR", QFile::encodeName(temp));
        QDir::setCurrent(m_folder.path());
    }
    ~KeptTakePlace()
    {
        QDir::setCurrent(m_current);
        qputenv("TMPDIR", m_temp);
        Helper::SetCreatedEntryHook({});
        Helper::SetUnopenedFolderHook({});
    }
    QString current() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder{testsupport::tempDir() + "/current-XXXXXX"};
    QByteArray m_temp;
    QString m_current;
};

}  // namespace

// TMPDIR names a folder that does not exist: the take of the kept state is
// made in the user's private folder, never in the current folder, and goes
// again.
TEST_F(ProjectParticipants, ATakeWithoutATempFolderIsMadeInThePrivateFolderNeverTheCurrentOne)
{
    Participant dock("dock");
    const KeptTakePlace place(testsupport::tempDir() + "/no-such-folder");
    QStringList madeAt;
    QStringList currentThen;
    Helper::SetCreatedEntryHook([&](const QString& path) {
        madeAt << path;
        currentThen << keptTakeEntries(place.current());
    });
    EXPECT_FALSE(KeptStateOfAllProjectParticipants().isEmpty());
    ASSERT_EQ(madeAt.size(), 1);
    const QString privateFolder = Helper::PrivateUserFolder("kept");
    ASSERT_FALSE(privateFolder.isEmpty());
    EXPECT_TRUE(madeAt.first().startsWith(privateFolder + "/quorvel-kept-")) << madeAt.first().toStdString();
    EXPECT_EQ(currentThen, QStringList());
    EXPECT_EQ(keptTakeEntries(place.current()), QStringList());
    EXPECT_EQ(keptTakeEntries(privateFolder), QStringList());
}

// A take whose folder, once made, cannot be opened (no descriptor left)
// leaves nothing that a later run would not find: the folder goes again.
TEST_F(ProjectParticipants, ATakeThatFailsForWantOfDescriptorsLeavesNothingBehind)
{
    Participant dock("dock");
    QTemporaryDir temp(testsupport::tempDir() + "/temp-XXXXXX");
    ASSERT_TRUE(temp.isValid());
    const KeptTakePlace place(temp.path());
    // A low limit for the time being, so that filling it is quick.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    struct rlimit low = before;
    low.rlim_cur = std::min<rlim_t>(before.rlim_cur, 1024);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    Helper::SetUnopenedFolderHook([&taken](const QString&) {
        if (!taken.empty())
            return;
        for (int fd = ::dup(0); fd >= 0; fd = ::dup(0))
            taken.push_back(fd);
    });
    const QByteArray state = KeptStateOfAllProjectParticipants();
    for (int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_FALSE(taken.empty());
    EXPECT_TRUE(state.isEmpty());
    // What stays would be a noted folder that the next take removes.
    Helper::PrivateFolder::RemoveAbandoned(temp.path(), "quorvel-kept-");
    EXPECT_EQ(keptTakeEntries(temp.path()), QStringList());
    EXPECT_EQ(keptTakeEntries(place.current()), QStringList());
}

// In a temp folder others may write in (0777, not sticky) another user
// renames each take away as soon as it is made: the take still gives the
// state, and no folder of the user's stays under either name.
TEST_F(ProjectParticipants, ATakeRenamedAwayByAnotherUserLeavesNoFolderBehind)
{
    Participant dock("dock");
    testsupport::SharedPlace shared;
    ASSERT_TRUE(shared.Made());
    const KeptTakePlace place(shared.shared());
    int renamed = 0;
    Helper::SetCreatedEntryHook([&renamed](const QString& path) {
        const QByteArray from = QFile::encodeName(path);
        const QByteArray to = from + ".taken";
        if (testsupport::AsOtherUser([&] { return ::rename(from.constData(), to.constData()) == 0; }))
            ++renamed;
    });
    for (int take = 0; take < 3; ++take)
        EXPECT_FALSE(KeptStateOfAllProjectParticipants().isEmpty());
    EXPECT_EQ(renamed, 3);
    EXPECT_EQ(keptTakeEntries(shared.shared()), QStringList());
    EXPECT_TRUE(shared.Untouched());
}
