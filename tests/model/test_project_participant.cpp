#include "model/exposure_series.h"
#include "model/project_participant.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
