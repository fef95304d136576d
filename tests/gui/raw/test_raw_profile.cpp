// RAW profiles: file names and keys, the folders below the home folder, the
// profile hash, saving, the reading rules for a folder, and the free
// user-profile name that never lands on a file already on disk.

#include "gui/raw/raw_profile.h"
#include "gui/raw/raw_profile_controls.h"
#include "tests/support/other_user.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QVariant>

#include <string>

namespace {

// Each test runs below the home folder on real files. SetUp empties the profile folders, so a test
// sees only the files it wrote itself and can compare exact list sizes and log texts.
class RawProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old tree has to go before the folders are made: ReadFolder takes in whatever
        // profiles it finds, so a leftover from an earlier test would change the counts and the
        // free user-profile name.
        QDir(CRawModuleProfile::GetProfileDataFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(CRawModuleProfile::GetUserProfileFolder()));
        ASSERT_TRUE(QDir().mkpath(CRawModuleProfile::GetCameraProfileFolder()));
        m_Defaults.strName = "Standard";
        // Every float setting gets the same known value, so IsEqual against m_Defaults shows
        // whether a profile kept all its settings through Create, saving and reading.
        for (int id = 0; id < SRawModuleData::kFloatValueCount; ++id)
            *m_Defaults.GetFloat(id) = 0.25f;
    }

    static QString UserFile(const QString& name) { return CRawModuleProfile::GetUserProfileFolder() + "/" + name; }
    static QString CameraFile(const QString& name)
    {
        return CRawModuleProfile::GetCameraProfileFolder() + "/" + name;
    }

    // A file that cannot be opened gives the same empty array as an empty file. A test that
    // compares two snapshots should therefore first make sure the earlier one is not empty.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs f with standard output captured and returns what it printed.
    template <class F>
    static std::string Printed(F f)
    {
        // GoogleTest allows only one stdout capture at a time, so calls to Printed must not be
        // nested. Results other than the text leave f through variables captured by reference.
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }

    SRawModuleData m_Defaults;
};

}  // namespace

TEST_F(RawProfileTest, FileNamesKeysAndFolders)
{
    struct Case {
        const char* given;
        const char* stored;
    };
    // Only a trailing ".prf" is dropped, so "a.b.prf" keeps its inner dot as "a.b". A bare ".prf"
    // stays whole instead of becoming an empty name.
    for (const Case& c : {Case{"a.b.prf", "a.b"}, Case{"My Profile.prf", "My Profile"},
                          Case{"Video Profile", "Video Profile"}, Case{"", ""}, Case{".prf", ".prf"}}) {
        CRawModuleProfile p;
        p.SetFileName(c.given);
        EXPECT_EQ(p.strFileName, c.stored) << c.given;
    }

    CRawModuleProfile user;
    user.SetFileName("My Profile.prf");
    user.Data.iType = 1;
    EXPECT_EQ(user.GetFileName(), "My Profile.prf");
    // The key pairs the file name, its spaces turned into underscores, with the type. A user and a
    // camera profile of the same name thus stay distinct.
    EXPECT_EQ(user.GetDesc(), (CRawModuleProfile::SDesc{"My_Profile", 1}));
    EXPECT_NE(user.GetDesc(), (CRawModuleProfile::SDesc{"My_Profile", 0}));
    EXPECT_EQ(user.GetFolder(), QDir::homePath() + "/KaltrinData/User Camera Profiles");
    user.Data.iType = 0;
    EXPECT_EQ(user.GetFolder(), QDir::homePath() + "/KaltrinData/Camera Profiles");
    user.Data.iType = 5;  // every other type is a camera profile's
    EXPECT_EQ(user.GetFolder(), CRawModuleProfile::GetCameraProfileFolder());
    // Every space becomes one underscore, with no trimming or merging: the six characters of " a
    // b " give the six of "_a__b_".
    EXPECT_EQ(CRawModuleProfile::ToKeyName(" a  b "), "_a__b_");
    EXPECT_EQ(CRawModuleProfile::UserProfileFileName(0), "UserProfile0.prf");
    EXPECT_EQ(CRawModuleProfile::UserProfileFileName(249), "UserProfile249.prf");

    // The key travels in a QVariant; anything else reads as the default key.
    const QVariant carried = QVariant::fromValue(user.GetDesc());
    // The type is 5 here because it was changed for the folder check above and GetDesc reads the
    // current value.
    EXPECT_EQ(carried.value<CRawModuleProfile::SDesc>(), (CRawModuleProfile::SDesc{"My_Profile", 5}));
    EXPECT_EQ(QVariant().value<CRawModuleProfile::SDesc>(), CRawModuleProfile::SDesc());
    EXPECT_EQ(QVariant(QString("My_Profile")).value<CRawModuleProfile::SDesc>(), CRawModuleProfile::SDesc());
    EXPECT_TRUE(QMetaType::fromName("CRawModuleProfile::SDesc").isValid());
}

TEST_F(RawProfileTest, TheHashBindsTheFileNameWithTheProgramSalt)
{
    // Pinned: a changed salt or encoding would refuse every existing profile.
    EXPECT_STREQ(kRawModuleProfileSalt, "b9182915");
    // The hash covers the full file name with its suffix, not the shortened name kept in
    // strFileName.
    EXPECT_EQ(CRawModuleProfileControls::GetHash("UserProfile3.prf"), "929d27f36371a097b160d791c4ee56d9");
    EXPECT_EQ(CRawModuleProfileControls::GetHash("Video Profile.prf"), "688f1f1e8803a3a02df772500ac8c958");
    EXPECT_NE(CRawModuleProfileControls::GetHash("UserProfile4.prf"), CRawModuleProfileControls::GetHash("UserProfile3.prf"));
    EXPECT_EQ(CRawModuleProfileControls::GetHash("Kamera ä.prf"), "4ef9529cc910b16262929f9d7bf35f9d");  // UTF-8, not Latin-1

    const CRawModuleProfile video = CRawModuleProfile::Create(m_Defaults, "Video Profile", "Video Profile", 0);
    EXPECT_EQ(video.strFileName, "Video Profile");
    EXPECT_EQ(video.Data.strName, "Video Profile");
    // Create was given the name without a suffix, yet the hash equals the one pinned for "Video
    // Profile.prf". Both spellings therefore lead to the same stored hash.
    EXPECT_EQ(video.Data.strHash, "688f1f1e8803a3a02df772500ac8c958");
    EXPECT_EQ(video.Data.iType, 0);
    // IsEqual holds although the names differ ("Video Profile" against "Standard"), so it compares
    // settings and not the name.
    EXPECT_TRUE(video.Data.IsEqual(m_Defaults));
}

TEST_F(RawProfileTest, SavedProfilesAreReadBackAndRenamedOrMovedFilesRefused)
{
    const CRawModuleProfile user = CRawModuleProfile::Create(m_Defaults, "Mein Profil", "UserProfile3.prf", 1);
    const std::string saved = Printed([&] { user.Save(); });
    EXPECT_NE(saved.find("SRawModuleData::Store() -> File: " + UserFile("UserProfile3.prf").toStdString()),
              std::string::npos)
        << saved;

    QVector<CRawModuleProfile> read;
    // Reading an accepted profile prints nothing, which is why the refusal logs below can be
    // compared as whole texts.
    EXPECT_EQ(Printed([&] { read = CRawModuleProfile::ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 1,
                                                                   m_Defaults, true); }),
              "");
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].strFileName, "UserProfile3");
    // The display name comes from the name stored inside the file, while strFileName comes from
    // the file on disk.
    EXPECT_EQ(read[0].GetDisplayName(), "Mein Profil");
    EXPECT_EQ(read[0].Data.iType, 1);
    EXPECT_TRUE(read[0].Data.IsEqual(m_Defaults));

    // Copied unchanged into the camera folder: the wrong kind.
    ASSERT_TRUE(QFile::copy(UserFile("UserProfile3.prf"), CameraFile("UserProfile3.prf")));
    std::string log = Printed([&] {
        read = CRawModuleProfile::ReadFolder(CRawModuleProfile::GetCameraProfileFolder(), 0, m_Defaults, true);
    });
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(log, "iType isn't valid: 1 - Expected: 0\nProfile isn't valid: UserProfile3.prf\n");

    // Renamed by hand: the hash was made from the old name.
    const QByteArray before = Bytes(UserFile("UserProfile3.prf"));
    ASSERT_TRUE(QFile::rename(UserFile("UserProfile3.prf"), UserFile("UserProfile4.prf")));
    log = Printed([&] {
        read = CRawModuleProfile::ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 1, m_Defaults, true);
    });
    EXPECT_TRUE(read.isEmpty());
    // The hash printed is the one stored in the file, the value pinned above for UserProfile3.prf,
    // and not the one its new name would need.
    EXPECT_EQ(log, "strHash isn't valid: 929d27f36371a097b160d791c4ee56d9\nProfile isn't valid: UserProfile4.prf\n");
    // Refusing a profile leaves its file as it was, neither deleted nor rewritten.
    EXPECT_EQ(Bytes(UserFile("UserProfile4.prf")), before);

    // A project folder is read without the refusal line.
    log = Printed([&] {
        read = CRawModuleProfile::ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 0, m_Defaults, false);
    });
    // This file now fails twice, by type and by its hash after the renaming, but only the type is
    // reported. The type is checked before the hash, and the first failure ends the checks.
    EXPECT_EQ(log, "iType isn't valid: 1 - Expected: 0\n");
}

TEST_F(RawProfileTest, OnlyProfileFilesOfTheFolderAreCandidates)
{
    const CRawModuleProfile camera = CRawModuleProfile::Create(m_Defaults, "Canon EOS 5D", "Canon EOS 5D", 0);
    Printed([&] { camera.Save(); });
    ASSERT_TRUE(QFile::exists(CameraFile("Canon EOS 5D.prf")));
    // The contents are those of a valid profile, so only the suffix can keep this file out of the
    // list.
    ASSERT_TRUE(QFile::copy(CameraFile("Canon EOS 5D.prf"), CameraFile("Canon EOS 5D.ini")));
    ASSERT_TRUE(QDir().mkpath(CameraFile("Folder.prf")));
    {
        // The inner scope closes the file before the folder is read. Being empty, it has no name
        // to offer and is refused at the name check.
        QFile empty(CameraFile("Empty.prf"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    QVector<CRawModuleProfile> read;
    const std::string log = Printed([&] {
        read = CRawModuleProfile::ReadFolder(CRawModuleProfile::GetCameraProfileFolder(), 0, m_Defaults, true);
    });
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].GetDesc(), (CRawModuleProfile::SDesc{"Canon_EOS_5D", 0}));
    // Only Empty.prf is reported. The .ini copy and the directory named Folder.prf are passed over
    // before any check, so they leave no line in the log.
    EXPECT_EQ(log, "strName isn't valid: \nProfile isn't valid: Empty.prf\n");
    EXPECT_TRUE(CRawModuleProfile::ReadFolder(CRawModuleProfile::GetProfileDataFolder() + "/missing", 0, m_Defaults,
                                              true)
                    .isEmpty());
}

TEST_F(RawProfileTest, NothingIsWrittenWithoutAFileNameOrFolder)
{
    CRawModuleProfile unnamed;
    unnamed.Data = m_Defaults;
    unnamed.Data.iType = 1;
    // The type is set to 1 so that Save has a real folder to go to, which leaves the empty file
    // name as the only reason to write nothing. Both calls stay silent.
    EXPECT_EQ(Printed([&] {
                  unnamed.Save();
                  unnamed.SaveTo(CRawModuleProfile::GetUserProfileFolder());
              }),
              "");
    const CRawModuleProfile video = CRawModuleProfile::Create(m_Defaults, "Video Profile", "Video Profile", 0);
    EXPECT_EQ(Printed([&] { video.SaveTo(""); }), "");
    const QString home = QDir::homePath();
    // The home folder and the working directory are places where a path built from an empty folder
    // name might end up.
    EXPECT_FALSE(QFile::exists(home + "/Video Profile.prf"));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/Video Profile.prf"));
    EXPECT_TRUE(QDir(CRawModuleProfile::GetUserProfileFolder()).isEmpty());

    const QString project = home + "/project/RawModule";
    ASSERT_TRUE(QDir().mkpath(project));
    Printed([&] { video.SaveTo(project); });
    QVector<CRawModuleProfile> read;
    Printed([&] { read = CRawModuleProfile::ReadFolder(project, 0, m_Defaults, false); });
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].strFileName, "Video Profile");
    // This folder lies outside the profile folders that SetUp clears, so the test removes it
    // itself.
    QDir(home + "/project").removeRecursively();
}

TEST_F(RawProfileTest, ANewUserProfileNeverOverwritesARefusedFile)
{
    // A profile of another build (another salt) lies in the user folder.
    CRawModuleProfile foreign = CRawModuleProfile::Create(m_Defaults, "Fremd", "UserProfile0.prf", 1);
    // Create fills in the matching hash, so the foreign one has to be put in afterwards and before
    // saving.
    foreign.Data.strHash = "0123456789abcdef0123456789abcdef";
    Printed([&] { foreign.Save(); });
    const QByteArray refusedBytes = Bytes(UserFile("UserProfile0.prf"));
    // Bytes returns nothing for a missing file, so without this check the later comparison could
    // pass on two empty arrays.
    ASSERT_FALSE(refusedBytes.isEmpty());

    QVector<CRawModuleProfile> profiles;
    Printed([&] {
        profiles = CRawModuleProfile::ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 1, m_Defaults, true);
    });
    EXPECT_TRUE(profiles.isEmpty());
    // The list is empty because the file was refused, so going by the list alone would give
    // UserProfile0.prf. The answer UserProfile1.prf shows that files on disk count as well.
    const QString next = CRawModuleProfile::FreeUserProfileFileName(profiles);
    EXPECT_EQ(next, "UserProfile1.prf");

    SRawModuleData current = m_Defaults;
    *current.GetFloat(SRawModuleData::eEXPOSE_EV) = 0.9f;
    const CRawModuleProfile added = CRawModuleProfile::Create(current, "Mein Profil", next, 1);
    Printed([&] { added.Save(); });
    EXPECT_EQ(Bytes(UserFile("UserProfile0.prf")), refusedBytes);
    Printed([&] {
        profiles = CRawModuleProfile::ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 1, m_Defaults, true);
    });
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles[0].strFileName, "UserProfile1");
    // Number 0 is held only by the refused file on disk and number 1 by the profile just read, so
    // 2 is the lowest free number.
    EXPECT_EQ(CRawModuleProfile::FreeUserProfileFileName(profiles), "UserProfile2.prf");
}

TEST_F(RawProfileTest, TheFreeUserProfileNameFollowsTheList)
{
    // These profiles exist only in memory and the user folder is empty, so the list alone decides
    // which names are taken.
    auto userProfile = [](const QString& fileName, int type) {
        CRawModuleProfile p;
        p.SetFileName(fileName);
        p.Data.iType = type;
        return p;
    };
    // Gaps are filled; camera profiles and other spellings do not take a name.
    QVector<CRawModuleProfile> list = {userProfile("UserProfile0.prf", 1), userProfile("UserProfile2.prf", 1),
                                       userProfile("UserProfile1.prf", 0), userProfile("userprofile3.prf", 1)};
    // Numbers 0 and 2 are taken by user profiles. The UserProfile1 entry has type 0 and does not
    // count, so the gap at 1 is filled.
    EXPECT_EQ(CRawModuleProfile::FreeUserProfileFileName(list), "UserProfile1.prf");
    list.append(userProfile("UserProfile1.prf", 1));
    // With 0, 1 and 2 taken the next number is 3, since the lower-case "userprofile3" is a
    // different name.
    EXPECT_EQ(CRawModuleProfile::FreeUserProfileFileName(list), "UserProfile3.prf");

    QVector<CRawModuleProfile> full;
    for (int i = 0; i < 250; ++i)
        full.append(userProfile(CRawModuleProfile::UserProfileFileName(i), 1));
    // The numbers run from 0 to 249. When all 250 are taken the result is an empty name, and a
    // profile without a file name is not written.
    EXPECT_EQ(CRawModuleProfile::FreeUserProfileFileName(full), "");
    full.removeAt(249);
    EXPECT_EQ(CRawModuleProfile::FreeUserProfileFileName(full), "UserProfile249.prf");
}

// In a home others may write in, another user can plant the family folder or
// a link at its name: no profile is read from it, written or removed there.
TEST_F(RawProfileTest, AHomeOthersMayWriteInKeepsNoProfiles)
{
    const QByteArray home = qgetenv("HOME");
    const QString openHome = QDir::tempPath() + "/open-home";
    ASSERT_TRUE(QDir().mkpath(openHome + "/KaltrinData/Camera Profiles"));
    const QString planted = openHome + "/KaltrinData/Camera Profiles/Planted.prf";
    // SaveTo takes the folder as given, so the file can be placed while HOME still points to the
    // usual home. Its type and hash are valid, so its contents give no reason to refuse it.
    CRawModuleProfile::Create(m_Defaults, "Planted", "Planted.prf", 0).SaveTo(openHome + "/KaltrinData/Camera Profiles");
    ASSERT_TRUE(QFile::exists(planted));
    // Qt keeps permissions in four hex digits, for owner, current user, group and others, so
    // 0x7777 grants all of them reading, writing and searching.
    ASSERT_TRUE(QFile::setPermissions(openHome, QFileDevice::Permissions(0x7777)));
    // On Unix QDir::homePath follows HOME, so from here on the profile folders are looked up below
    // the open home.
    qputenv("HOME", openHome.toLocal8Bit());

    EXPECT_EQ(CRawModuleProfile::GetProfileDataFolder(), "");
    EXPECT_EQ(CRawModuleProfile::GetCameraProfileFolder(), "");
    EXPECT_TRUE(CRawModuleProfile::ReadFolder(CRawModuleProfile::GetCameraProfileFolder(), 0, m_Defaults, false)
                    .isEmpty());
    const CRawModuleProfile camera = CRawModuleProfile::Create(m_Defaults, "Camera", "Camera.prf", 0);
    // The type leads to the camera folder, which is now an empty path, so Save writes nothing, as
    // SaveTo does when given an empty folder.
    camera.Save();
    EXPECT_FALSE(QFile::exists(openHome + "/KaltrinData/Camera Profiles/Camera.prf"));

    // The saved value goes back because SetUp of the tests that follow finds its folders through
    // HOME.
    qputenv("HOME", home);
}

// An ordinary home whose family folder the user left open to all, and into
// which another user has put his own open folder for user profiles: the
// user's new profile is not written into his folder, and none of his is
// read.
TEST_F(RawProfileTest, AFamilyFolderHoldingAnotherUsersFolderKeepsNoProfiles)
{
    OTHER_USER_REQUIRED();
    const QByteArray home = qgetenv("HOME");
    const QString ordinaryHome = QDir::tempPath() + "/home-with-an-open-family-folder";
    const QString his = ordinaryHome + "/KaltrinData/User Camera Profiles";
    ASSERT_TRUE(QDir().mkpath(his));
    CRawModuleProfile::Create(m_Defaults, "His", "UserProfile0.prf", 1).SaveTo(his);
    // Only the family folder is opened here. The home above it keeps its ordinary permissions, so
    // the refusal has to come from looking at the folders below the home.
    ASSERT_TRUE(QFile::setPermissions(ordinaryHome + "/KaltrinData", QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(his, QFileDevice::Permissions(0x7777)));
    // Both the folder and the profile in it change owner. lchown acts on the entry itself and
    // would not follow a link.
    for (const QString& entry : {his, his + "/UserProfile0.prf"})
        ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), testsupport::kOtherUserId, testsupport::kOtherUserId),
                  0);
    qputenv("HOME", ordinaryHome.toLocal8Bit());

    EXPECT_EQ(CRawModuleProfile::GetUserProfileFolder(), "");
    EXPECT_TRUE(CRawModuleProfile::ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 1, m_Defaults, false)
                    .isEmpty());
    CRawModuleProfile::Create(m_Defaults, "Mine", "UserProfile1.prf", 1).Save();
    // The full listing is compared, so a new UserProfile1.prf or a lost UserProfile0.prf would
    // both show.
    EXPECT_EQ(QDir(his).entryList(QDir::Files), QStringList{"UserProfile0.prf"});

    qputenv("HOME", home);
}
