// The presets dock's project state: keys, the modified presets written into
// the data folder, and how a load finds their tiles again.

#include "tests/gui/docks/presets/presets_dock_fixture.h"
#include "tests/support/hostile_files.h"

#include <QScrollArea>

namespace {

// Drives SaveProject and LoadProject of the presets dock on four tiles, made from two system and
// two user preset files. A save puts the modified presets into the data folder and the filter and
// selection state into the settings; a load matches the files in that folder to the tiles again.
// The preset files have to exist before Construct, because the tiles come from them. Tests address
// tiles by position: 0 and 1 are the system presets A and B, 2 and 3 the user presets.
class PresetsProjectTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        // The last argument is the preset's time stamp. The load test relies on these values: 1002
        // belongs to tile 3, whatever number its file name has.
        WritePreset(SystemFolder() + "quorvelpp_v2_a.ini", "natural", "A", 10);
        WritePreset(SystemFolder() + "quorvelpp_v2_b.ini", "landscape", "B", 11);
        WritePreset(UserFolder() + "quorvelpp_vu_000001.ini", "user", "Mine 1", 1001);
        WritePreset(UserFolder() + "quorvelpp_vu_000002.ini", "user", "Mine 2", 1002);
        Construct();
        // The data folder lies inside the temporary project, so it disappears together with
        // m_project after each test.
        m_data = m_project.path() + "/data";
        QDir().mkpath(m_data);
    }

    QStringList DataFiles() const { return QDir(m_data).entryList(QDir::Files, QDir::Name); }

    void Save(QSettings& settings)
    {
        Dock()->SaveProject(&settings, m_data);
        settings.sync();
    }

    QTemporaryDir m_project{testsupport::tempDir() + "/project-XXXXXX"};
    QString m_data;
};

TEST_F(PresetsProjectTest, OnlyModifiedTilesAreWrittenAndASecondSaveReplacesThem)
{
    QSettings settings(m_project.path() + "/p.ini", QSettings::IniFormat);
    // The enabled reset is what marks a tile as modified for the save; the second save below takes
    // tile 3 although its name was never changed.
    Tiles()[1]->setResetEnabled(true);
    Tiles()[1]->m_pPostProcessing->SetDisplayName("B changed");
    Save(settings);
    EXPECT_EQ(DataFiles(), QStringList{"quorvelpp_v2_b.ini"});
    EXPECT_EQ(DisplayNameIn(m_data + "/quorvelpp_v2_b.ini"), "B changed");
    EXPECT_EQ(DisplayNameIn(SystemFolder() + "quorvelpp_v2_b.ini"), "B") << "the preset file stays";
    // Saving into the project must not redirect the tile to the copy in the data folder.
    EXPECT_EQ(Tiles()[1]->m_pPostProcessing->GetFilePath(), SystemFolder() + "quorvelpp_v2_b.ini");

    // Tile 1 keeps its changed name in memory but has lost its mark, so its file from the first
    // save has to go and only that of tile 3 remains.
    Tiles()[1]->setResetEnabled(false);
    Tiles()[3]->setResetEnabled(true);
    Save(settings);
    EXPECT_EQ(DataFiles(), QStringList{"quorvelpp_vu_000002.ini"});
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(settings.contains(QString("Filter/Button%1").arg(i))) << i;
    // No tile is highlighted here, which is stored as -1.
    EXPECT_EQ(settings.value("PresetsDock/Selected").toInt(), -1);
}

TEST_F(PresetsProjectTest, AFileThatCannotBeWrittenIsSaid)
{
    QSettings settings(m_project.path() + "/p.ini", QSettings::IniFormat);
    // A directory with the name of the target file makes the write fail whatever rights the test
    // runs with.
    QDir().mkpath(m_data + "/quorvelpp_v2_a.ini");
    Tiles()[0]->setResetEnabled(true);
    testing::internal::CaptureStdout();
    Save(settings);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\"A\" konnte nicht im Projekt gespeichert werden"), std::string::npos) << out;
}

TEST_F(PresetsProjectTest, LoadFindsUserPresetsByTimeStampAndSystemPresetsByName)
{
    QSettings settings(m_project.path() + "/p.ini", QSettings::IniFormat);
    Tiles()[2]->setHighlighted(true);
    // Saving has to come before the files below are written, because a save also removes preset
    // files left in the data folder.
    Save(settings);
    EXPECT_EQ(settings.value("PresetsDock/Selected").toInt(), 2);

    // Another machine numbered the user preset differently.
    WritePreset(m_data + "/quorvelpp_vu_000042.ini", "user", "Mine 2 edited", 1002);
    WritePreset(m_data + "/quorvelpp_v2_a.ini", "natural", "A edited", 10);
    // Time stamp 999 fits none of the tiles, so this file must change nothing.
    WritePreset(m_data + "/quorvelpp_vu_000043.ini", "user", "nobody's", 999);
    // Neither a file of gigabytes nor a link to a FIFO holds up the load.
    ASSERT_TRUE(testsupport::MakeSparseFile(m_data + "/quorvelpp_vu_000044.ini", 3LL << 30));
    ASSERT_TRUE(testsupport::MakeFifo(m_data + "/pipe"));
    // A plain open of a FIFO for reading blocks until a writer appears, so following this link
    // carelessly would hang the test.
    ASSERT_TRUE(QFile::link(m_data + "/pipe", m_data + "/quorvelpp_vu_000045.ini"));
    // Clearing the highlight makes sure that what tile 2 shows after the load comes from the
    // stored selection.
    Tiles()[2]->setHighlighted(false);
    Dock()->LoadProject(&settings, m_data);

    EXPECT_EQ(Tiles()[3]->m_pPostProcessing->m_strDisplayName, "Mine 2 edited");
    EXPECT_EQ(Tiles()[3]->m_pPostProcessing->m_uiTimeStamp, 1002u);
    // The values came from number 000042, yet the tile keeps its own path, so a later save still
    // goes to the local file.
    EXPECT_EQ(Tiles()[3]->m_pPostProcessing->GetFilePath(), UserFolder() + "quorvelpp_vu_000002.ini");
    EXPECT_TRUE(Tiles()[3]->m_pResetButton->isEnabled());
    EXPECT_TRUE(Tiles()[3]->m_pSaveButton->isEnabled());
    EXPECT_EQ(Tiles()[0]->m_pPostProcessing->m_strDisplayName, "A edited");
    EXPECT_TRUE(Tiles()[0]->m_pResetButton->isEnabled());
    EXPECT_FALSE(Tiles()[1]->m_pResetButton->isEnabled());
    EXPECT_FALSE(Tiles()[2]->m_pResetButton->isEnabled());
    EXPECT_EQ(Tiles()[2]->m_pPostProcessing->m_strDisplayName, "Mine 1");

    // The stored selection of 2 comes back as m_bCalculated on that one tile, while no tile is
    // highlighted.
    for (int i = 0; i < Tiles().size(); ++i)
        EXPECT_EQ(Tiles()[i]->m_bCalculated, i == 2) << i;
    EXPECT_TRUE(HighlightedTiles().isEmpty());
    EXPECT_TRUE(Dock()->m_FilterButtons[0]->isChecked());
}

TEST_F(PresetsProjectTest, FilterKeysComeBackAndMissingKeysUncheckEverything)
{
    QSettings settings(m_project.path() + "/p.ini", QSettings::IniFormat);
    // The other filter keys are absent and count as unchecked, so only the landscape preset B
    // passes.
    settings.setValue("Filter/Button4", true);
    Dock()->LoadProject(&settings, m_data);
    QList<bool> visible;
    for (HDRPresetGroupBox* box : Tiles())
        visible << box->m_bVisible;
    EXPECT_EQ(visible, (QList<bool>{false, true, false, false}));

    settings.clear();
    Dock()->LoadProject(&settings, m_data);
    for (HDRPresetGroupBox* box : Tiles())
        EXPECT_FALSE(box->m_bVisible) << "no checked button: nothing passes";
}

}  // namespace
