// The import test of a preset file and the import report: the codes for
// missing keys, versions and families, add-on paths and presets already
// present, and the report's groups with escaped file names.

#include "engine/engine_init.h"
#include "gui/docks/presets/preset_import_export.h"
#include "postprocessing/post_processing.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Keys = QMap<QString, QString>;

// A complete header as this program writes it.
Keys completeHeader()
{
    // The version 1.16.3734 is the one kPresetVersionNumber stands for, so changing a single field
    // is enough to make a header newer or older than the program.
    return {{"TimeStamp", "1700000000"}, {"DisplayName", "Klar"},     {"Category", "natural"},
            {"VersionMajor", "1"},       {"VersionMinor", "16"},      {"VersionBuild", "3734"},
            {"VersionFamily", "16"}};
}

// Gives each test its own directory with three folders: "settings" for system presets, "user" for
// user presets and "outside" for the files to import. A candidate in "outside" is looked up only
// against the other two, so it never meets itself as a duplicate.
class PresetImportCheckTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath("settings");
        QDir(m_dir.path()).mkpath("user");
        QDir(m_dir.path()).mkpath("outside");
    }

    QString systemFolder() const { return m_dir.path() + "/settings"; }
    QString userFolder() const { return m_dir.path() + "/user"; }

    QString write(const QString& relativePath, const Keys& keys)
    {
        const QString path = m_dir.path() + "/" + relativePath;
        // QSettings keeps the keys a file already has and adds to them, so writing twice to one
        // path mixes both headers.
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        return path;
    }

    EImportPresetCode check(const QString& path) const
    {
        return CheckImportPresetFile(path, systemFolder(), userFolder());
    }

    // Removes itself and its files when the fixture is destroyed, so no test sees the presets of
    // another.
    QTemporaryDir m_dir{testsupport::tempDir() + "/import-XXXXXX"};
};

TEST_F(PresetImportCheckTest, CodesFollowKeysVersionsAndPath)
{
    const auto without = [](std::initializer_list<const char*> names) {
        Keys keys = completeHeader();
        for (const char* name : names)
            keys.remove(name);
        return keys;
    };
    // Takes the header by value and changes only that copy, so it can be wrapped around
    // completeHeader() or around the result of `without`.
    const auto with = [](Keys keys, std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [key, value] : values)
            keys[key] = value;
        return keys;
    };
    const struct {
        const char* name;
        Keys keys;
        // The order of the tests shows in the rows with two faults: a newer version wins over a
        // missing category, and a missing category over a missing time stamp or display name. The
        // minor version outweighs the build: 1.15.9999 is older than 1.16.3734, and 1.17.0 is
        // newer.
        EImportPresetCode code;
    } cases[] = {
        {"current version", completeHeader(), eIMPORT_OK},
        {"one build newer", with(completeHeader(), {{"VersionBuild", "3735"}}), eIMPORT_INCOMPATIBLE},
        {"newer minor", with(completeHeader(), {{"VersionMinor", "17"}, {"VersionBuild", "0"}}),
         eIMPORT_INCOMPATIBLE},
        {"older version", with(completeHeader(), {{"VersionMinor", "15"}, {"VersionBuild", "9999"}}), eIMPORT_OK},
        // Without all four version keys the version is not tested.
        {"family 15 alone",
         with(without({"VersionMajor", "VersionMinor", "VersionBuild"}), {{"VersionFamily", "15"}}), eIMPORT_OK},
        {"family 15 with version", with(completeHeader(), {{"VersionFamily", "15"}}), eIMPORT_INCOMPATIBLE},
        {"no category and newer", with(without({"Category"}), {{"VersionMajor", "2"}}), eIMPORT_INCOMPATIBLE},
        {"no time stamp", without({"TimeStamp"}), eIMPORT_NO_TIMESTAMP},
        {"no display name", without({"DisplayName"}), eIMPORT_NO_DISPLAYNAME},
        {"no category", without({"Category"}), eIMPORT_NO_CATEGORY},
        {"no header keys", without({"TimeStamp", "DisplayName", "Category"}), eIMPORT_NO_CATEGORY},
        // 215 x 10,000,000 wraps to a negative number in 32 bits.
        {"major 215", with(completeHeader(), {{"VersionMajor", "215"}}), eIMPORT_INCOMPATIBLE},
        {"major 429", with(completeHeader(), {{"VersionMajor", "429"}}), eIMPORT_INCOMPATIBLE},
        {"huge build", with(completeHeader(), {{"VersionBuild", "99999999999999999"}}), eIMPORT_INCOMPATIBLE},
        {"keys in other case", {{"timestamp", "1"}, {"displayname", "a"}, {"CATEGORY", "user"}}, eIMPORT_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This test puts nothing into the system and user folders, so eIMPORT_EXISTS cannot take
        // the place of a header code.
        EXPECT_EQ(check(write("outside/candidate.ini", c.keys)), c.code);
        // Without this a key dropped by one case would still be in the file from the case before,
        // and "no time stamp" would find one.
        QFile::remove(m_dir.path() + "/outside/candidate.ini");
    }
}

TEST_F(PresetImportCheckTest, AddOnPathsAndUnreadableFiles)
{
    QDir(m_dir.path()).mkpath("outside/pp_va_pack");
    QDir(m_dir.path()).mkpath("outside/PP_VA_pack");
    // The folder name is matched with its case: the same header is an add-on's under pp_va_pack
    // and an ordinary preset under PP_VA_pack.
    EXPECT_EQ(check(write("outside/pp_va_pack/a.ini", completeHeader())), eIMPORT_ADDON);
    EXPECT_EQ(check(write("outside/PP_VA_pack/a.ini", completeHeader())), eIMPORT_OK);
    // A faulty add-on file is faulty first.
    Keys broken = completeHeader();
    broken.remove("TimeStamp");
    EXPECT_EQ(check(write("outside/pp_va_pack/b.ini", broken)), eIMPORT_NO_TIMESTAMP);
    // A file that is not there has no keys, so it gets the same code as a file without header
    // keys.
    EXPECT_EQ(check(m_dir.path() + "/outside/missing.ini"), eIMPORT_NO_CATEGORY);
}

TEST_F(PresetImportCheckTest, PresetsAlreadyPresentAreFoundInBothFolders)
{
    write("settings/quorvelpp_v2_natural.ini", completeHeader());
    // The two files have different names; the duplicate is found by what the header says.
    EXPECT_EQ(check(write("outside/same.ini", completeHeader())), eIMPORT_EXISTS);
    // Other pattern in the system folder: not a system preset.
    Keys other = completeHeader();
    // A name of its own keeps this preset from matching the "Klar" preset written above, so only
    // the v3 file could make it a duplicate.
    other["DisplayName"] = "Weich";
    write("settings/quorvelpp_v3_other.ini", other);
    EXPECT_EQ(check(write("outside/other.ini", other)), eIMPORT_OK);

    // An exported user preset keeps its time stamp, so importing it back is a
    // duplicate even after its operators changed; a system preset's export
    // becomes a new user preset.
    CPostProcessing user;
    user.SetDisplayName("Meins");
    user.SetCategory("user");
    user.m_uiTimeStamp = 1600000000;
    ASSERT_TRUE(user.SavePresetAs(userFolder() + "/quorvelpp_vu_000001.ini", false));
    // Now the export differs from the saved preset in its operators, while the header that
    // identifies it is the same.
    user.m_Operators.append(SPPOperator{});
    ASSERT_TRUE(user.SavePresetAs(m_dir.path() + "/outside/exported_user.ini", true));
    EXPECT_EQ(check(m_dir.path() + "/outside/exported_user.ini"), eIMPORT_EXISTS);

    CPostProcessing system;
    system.SetDisplayName("Klar");
    system.SetCategory("natural");
    // Name, category and time stamp equal those of the system preset written at the start of this
    // test, yet its export must not count as already present.
    system.m_uiTimeStamp = 1700000000;
    ASSERT_TRUE(system.SavePresetAs(m_dir.path() + "/outside/exported_system.ini", true));
    EXPECT_EQ(check(m_dir.path() + "/outside/exported_system.ini"), eIMPORT_OK);
}

TEST(PresetVersionNumber, IsExactFarBeyond32Bits)
{
    EXPECT_EQ(PresetVersionNumber(1, 16, 3734), kPresetVersionNumber);
    // Just above the largest signed 32-bit number, 2,147,483,647.
    EXPECT_EQ(PresetVersionNumber(215, 0, 0), 2150000000LL);
    // Plain 64-bit arithmetic would overflow with these parts. The result must still compare as
    // newer, and the smallest major must stay negative, because the import check relies on the
    // order.
    EXPECT_GT(PresetVersionNumber(INT64_MAX, INT64_MAX, INT64_MAX), kPresetVersionNumber);
    EXPECT_LT(PresetVersionNumber(INT64_MIN, 0, 0), 0);
}

TEST(PresetImportReport, GroupsInOrderWithSeparatorsAndEscapedNames)
{
    CPresetImportReport report;
    // The two imported files are added with another code between them and must still end up in one
    // group, in the order they were added.
    report.Add(eIMPORT_OK, "a.ini");
    report.Add(eIMPORT_INCOMPATIBLE, "<b>x</b>.ini");
    report.Add(eIMPORT_OK, "b.ini");
    EXPECT_EQ(report.ImportedCount(), 2);
    EXPECT_EQ(report.Text(), "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini<br/> - b.ini</font>"
                             "<br/><br/>"
                             "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  &lt;b&gt;x&lt;/b&gt;.ini</font>");

    CPresetImportReport faulty;
    // Different faults share one group, and a file that passed the check but could not be copied
    // is listed there too, without counting as imported.
    faulty.Add(eIMPORT_NO_TIMESTAMP, "t.ini");
    faulty.Add(eIMPORT_NO_CATEGORY, "c.ini");
    faulty.AddCopyFailed("copy.ini");
    EXPECT_EQ(faulty.ImportedCount(), 0);
    EXPECT_EQ(faulty.Text(),
              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - t.ini<br/> - c.ini<br/> - copy.ini</font>");

    CPresetImportReport all;
    // The codes are added in a different order from the one expected below, which shows that the
    // order of the groups is fixed by the report and not by the calls.
    for (EImportPresetCode code :
         {eIMPORT_ADDON, eIMPORT_NO_DISPLAYNAME, eIMPORT_INCOMPATIBLE, eIMPORT_EXISTS, eIMPORT_OK})
        all.Add(code, "f.ini");
    // Lines inside a group are parted by a single break, so splitting at the double one gives
    // whole groups.
    const QStringList groups = all.Text().split("<br/><br/>");
    ASSERT_EQ(groups.size(), 5);
    EXPECT_TRUE(groups[0].contains("Importierte"));
    EXPECT_TRUE(groups[1].contains("Bereits vorhandene"));
    EXPECT_TRUE(groups[2].contains("Inkompatible"));
    EXPECT_TRUE(groups[3].contains("Fehlerhafte"));
    EXPECT_TRUE(groups[4].contains("Zu Addons gehörende"));
}

}  // namespace
