// Saves into the folders where users keep shared work: a group folder with
// the setgid bit (its new folders inherit the bit), a setgid home and a
// folder with a default ACL. The program's own folders made there are its
// own when no one else may enter them, whatever other bits they took; each
// writer lands its output with the group the system gives it and leaves
// nothing behind. Run as root and, where root, once more as another user.

#include "engine/helper/helper_files.h"
#include "engine/helper/output_folder.h"
#include "engine/helper/private_folder.h"
#include "engine/helper/settings_file.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QStringList groupFolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray groupFolderRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

gid_t groupOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_gid : gid_t(-1);
}

// The group the system gives what is made in folder: the folder's own when
// it bears the setgid bit, else the maker's.
gid_t groupGivenIn(const QString& folder)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return gid_t(-1);
    return (status.st_mode & S_ISGID) != 0 ? status.st_gid : ::getegid();
}

// A default ACL on folder that lets `user` in with every right: each folder
// made in it inherits that entry. False where the file system keeps no ACL.
bool setDefaultAcl(const QString& folder, uid_t user)
{
    struct Entry {
        uint16_t tag;
        uint16_t perm;
        uint32_t id;
    };
    const uint32_t none = 0xffffffffu;
    const uint32_t version = 2;
    const Entry entries[] = {{0x01, 7, none}, {0x02, 7, user}, {0x04, 5, none}, {0x10, 7, none}, {0x20, 5, none}};
    QByteArray value(reinterpret_cast<const char*>(&version), sizeof(version));
    value.append(reinterpret_cast<const char*>(entries), sizeof(entries));
    return ::setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default", value.constData(),
                      size_t(value.size()), 0) == 0;
}

// A place to save: the folder written into (`target`) and what it is.
struct SGroupPlace {
    const char* name;
    // Makes the place below root; false when this system cannot have it.
    std::function<bool(const QString& root, QString* target)> make;
};

// The group the test gives a group folder: one the user is not in as root
// ("nogroup"), the user's own otherwise (the only one he may give).
gid_t groupFolderGroup() { return ::geteuid() == 0 ? gid_t(65534) : ::getegid(); }

bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), 0700) == 0 && ::chown(name.constData(), uid_t(-1), groupFolderGroup()) == 0 &&
           ::chmod(name.constData(), mode) == 0;
}

const SGroupPlace kGroupPlaces[] = {
    {"setgid group folder",
     [](const QString& root, QString* target) {
         *target = root + "/team";
         return makeFolder(*target, 02775);
     }},
    {"setgid sticky group folder",
     [](const QString& root, QString* target) {
         *target = root + "/team";
         return makeFolder(*target, 03775);
     }},
    // The settings folder a setgid home gets: made 0700 there, it takes the
    // setgid bit.
    {"setgid home",
     [](const QString& root, QString* target) {
         *target = root + "/home/Quorvel 1";
         return makeFolder(root + "/home", 02755) &&
                ::mkdir(QFile::encodeName(*target).constData(), 0700) == 0;
     }},
    {"default ACL folder",
     [](const QString& root, QString* target) {
         *target = root + "/team";
         return makeFolder(*target, 0775) && setDefaultAcl(*target, testsupport::kOtherUserId);
     }},
};

// A writer of the helpers every save goes through, saving `name` in folder.
struct SGroupWriter {
    const char* name;
    std::function<bool(const QString& folder)> write;
    // What it leaves in the folder, and the file whose group is looked at.
    QStringList left;
    QString file;
};

std::vector<SGroupWriter> groupWriters()
{
    return {
        {"file through a staging folder",
         [](const QString& folder) {
             return Helper::WriteFileReplacing(folder + "/result.png", "picture") == Helper::EReplaceResult::eWritten &&
                    groupFolderRead(folder + "/result.png") == "picture";
         },
         {"result.png"}, "result.png"},
        {"settings file",
         [](const QString& folder) {
             return Helper::WriteSettingsFile(folder + "/settings.ini",
                                              [](QSettings& settings) { settings.setValue("key", 7); }) &&
                    QSettings(folder + "/settings.ini", QSettings::IniFormat).value("key").toInt() == 7;
         },
         {"settings.ini"}, "settings.ini"},
        {"output folder with a folder in it",
         [](const QString& folder) {
             const auto made = Helper::OutputFolder::Create(folder, "run", "_%1");
             const auto inner = made ? made->CreateFolder("frames") : nullptr;
             QFile file(inner ? inner->Path("0001.jpg") : QString());
             return inner && file.open(QIODevice::WriteOnly) && file.write("frame") == 5;
         },
         {"run"}, "run/frames/0001.jpg"},
        {"private folder",
         [](const QString& folder) {
             const auto made = Helper::PrivateFolder::Create(folder, ".run-");
             QFile file(made ? made->Path("work") : QString());
             return made && file.open(QIODevice::WriteOnly) && file.write("w") == 1;
         },
         {}, QString()},
    };
}

// Every writer into every place; what failed, as text (empty: none).
std::string saveIntoEveryPlace(const QString& root)
{
    std::string failed;
    int n = 0;
    for (const SGroupPlace& place : kGroupPlaces) {
        for (const SGroupWriter& writer : groupWriters()) {
            const QString here = root + "/" + QString::number(++n);
            QString target;
            if (!QDir().mkpath(here) || !place.make(here, &target)) {
                if (QString(place.name) == "default ACL folder")
                    continue;  // the file system keeps no ACL
                failed += std::string(place.name) + ": not made\n";
                continue;
            }
            const std::string what = std::string(place.name) + ", " + writer.name;
            const bool written = writer.write(target);
            if (!written)
                failed += what + ": not written\n";
            // Nothing hidden stays: no staging folder, no run folder.
            const QStringList left = groupFolderEntries(target);
            if (left != writer.left)
                failed += what + ": left " + left.join(' ').toStdString() + "\n";
            // The output has the group anything made there gets.
            if (written && !writer.file.isEmpty() && groupOf(target + "/" + writer.file) != groupGivenIn(target))
                failed += what + ": group " + std::to_string(groupOf(target + "/" + writer.file)) + " where " +
                          std::to_string(groupGivenIn(target)) + " is given\n";
        }
    }
    return failed;
}

}  // namespace

// The child of the case below, started by it alone as the other user.
TEST(GroupFolderSaves, DISABLED_AnotherUserSavesChild)
{
    const QString root = qEnvironmentVariable("QUORVEL_GROUP_FOLDER_ROOT");
    if (root.isEmpty())
        GTEST_SKIP() << "a child that AnotherUserSavesIntoASetgidFolderAndHomeAndLeavesNothing starts";
    EXPECT_EQ(saveIntoEveryPlace(root), "");
}

// Each helper writer into a setgid group folder (plain and sticky), a setgid
// home's settings folder and a folder with a default ACL, as this user.
TEST(GroupFolderSaves, EveryWriterSavesIntoASetgidFolderAndHomeAndLeavesNothing)
{
    QTemporaryDir root(testsupport::tempDir() + "/group-folders-XXXXXX");
    ASSERT_TRUE(root.isValid());
    EXPECT_EQ(saveIntoEveryPlace(root.path()), "");
}

// The same as another user, whose places and home lie in a folder both reach.
TEST(GroupFolderSaves, AnotherUserSavesIntoASetgidFolderAndHomeAndLeavesNothing)
{
    OTHER_USER_REQUIRED();
    // The other user's own home and places, in a folder both reach.
    QTemporaryDir theirs(QStringLiteral("/tmp/quorvel-group-XXXXXX"));
    ASSERT_TRUE(theirs.isValid());
    const QByteArray top = QFile::encodeName(theirs.path());
    ASSERT_EQ(::chmod(top.constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkpath(theirs.path() + "/home") && QDir().mkpath(theirs.path() + "/places"));
    for (const char* sub : {"", "/home", "/places"})
        ASSERT_EQ(::chown((top + sub).constData(), testsupport::kOtherUserId, testsupport::kOtherUserId), 0);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVEL_GROUP_FOLDER_ROOT", theirs.path() + "/places");
    environment.insert("HOME", theirs.path() + "/home");
    environment.insert("TMPDIR", theirs.path() + "/places");
    environment.remove("XDG_CACHE_HOME");
    environment.remove("XDG_RUNTIME_DIR");
    // The platform's screen file lies in this process's private folder.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("setpriv", {QString("--reuid=%1").arg(testsupport::kOtherUserId),
                            QString("--regid=%1").arg(testsupport::kOtherUserId), "--clear-groups",
                            QCoreApplication::applicationFilePath(), "--gtest_also_run_disabled_tests",
                            "--gtest_filter=GroupFolderSaves.DISABLED_AnotherUserSavesChild"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray said = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << child.errorString().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("[  PASSED  ] 1 test")) << said.toStdString();
}

// A folder the program makes that others may enter after all (an ACL or a
// mode it was given between its making and its opening) is refused, and
// goes again: a failed attempt leaves nothing behind.
TEST(GroupFolderSaves, AFolderOthersMayEnterIsRefusedAndGoesAgain)
{
    QTemporaryDir root(testsupport::tempDir() + "/open-folders-XXXXXX");
    ASSERT_TRUE(root.isValid());
    const QString team = root.path() + "/team";
    ASSERT_TRUE(makeFolder(team, 02775));
    const auto openUp = [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 02770); };

    Helper::SetUnopenedFolderHook(openUp);
    QString reason;
    EXPECT_FALSE(Helper::PrivateFolder::Create(team, ".run-", &reason));
    Helper::SetUnopenedFolderHook({});
    EXPECT_EQ(reason, team + ": jemand anderes hat den Ordner übernommen, sobald er angelegt war");
    EXPECT_EQ(groupFolderEntries(team), QStringList());

    // A file saved there fails the same way, and leaves nothing either.
    Helper::SetUnopenedFolderHook(openUp);
    EXPECT_EQ(Helper::WriteFileReplacing(team + "/result.png", "picture"), Helper::EReplaceResult::eNoTemporary);
    Helper::SetUnopenedFolderHook({});
    EXPECT_EQ(groupFolderEntries(team), QStringList());

    Helper::SetCreatedEntryHook(openUp);
    EXPECT_FALSE(Helper::OutputFolder::Create(team, "run", QString(), &reason));
    Helper::SetCreatedEntryHook({});
    EXPECT_EQ(groupFolderEntries(team), QStringList());
}

namespace {

// A default ACL of `entries` ({tag, rights, id}) on folder; false where the
// file system keeps no ACL.
bool setGroupFolderAcl(const QString& folder, std::initializer_list<std::array<uint32_t, 3>> entries)
{
    const uint32_t version = 2;
    QByteArray value(reinterpret_cast<const char*>(&version), sizeof(version));
    for (const std::array<uint32_t, 3>& entry : entries) {
        const uint16_t tag = uint16_t(entry[0]);
        const uint16_t perm = uint16_t(entry[1]);
        value.append(reinterpret_cast<const char*>(&tag), sizeof(tag));
        value.append(reinterpret_cast<const char*>(&perm), sizeof(perm));
        value.append(reinterpret_cast<const char*>(&entry[2]), sizeof(entry[2]));
    }
    return ::setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default", value.constData(),
                      size_t(value.size()), 0) == 0;
}

// What a folder was given: its mode and both of its ACLs (empty: none).
QString groupFolderRights(const QString& folder)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(folder);
    if (::lstat(name.constData(), &status) != 0)
        return QStringLiteral("missing");
    QString rights = QString::number(status.st_mode & 07777, 8);
    for (const char* acl : {"system.posix_acl_access", "system.posix_acl_default"}) {
        char value[1024];
        const ssize_t size = ::lgetxattr(name.constData(), acl, value, sizeof(value));
        rights += QStringLiteral(" ") + QString::fromLatin1(acl).mid(17) + "=" +
                  (size > 0 ? QString::fromLatin1(QByteArray(value, size).toHex()) : QString());
    }
    return rights;
}

}  // namespace

// A team folder (2775) with a default ACL that shuts out everyone outside
// the group (setfacl -d -m g::rwx,o::---), one that names a user as well,
// and one with none: a folder the program makes there for its output (the
// gallery's, the web animation's), and one it makes inside that, get what
// any folder made there gets, never rights of their own over the ACL.
TEST(GroupFolderSaves, AFolderMadeForOutputGetsWhatAnyFolderMadeThereGets)
{
    const uint32_t none = 0xffffffffu;
    struct Case {
        const char* name;
        std::function<bool(const QString& team)> acl;
    };
    const Case cases[] = {
        {"no ACL", [](const QString&) { return true; }},
        {"group and owner only",
         [none](const QString& team) { return setGroupFolderAcl(team, {{0x01, 7, none}, {0x04, 7, none}, {0x20, 0, none}}); }},
        {"a named user too",
         [none](const QString& team) {
             return setGroupFolderAcl(team, {{0x01, 7, none},
                                             {0x02, 5, testsupport::kOtherUserId},
                                             {0x04, 7, none},
                                             {0x10, 7, none},
                                             {0x20, 0, none}});
         }},
    };
    QTemporaryDir root(testsupport::tempDir() + "/acl-folders-XXXXXX");
    ASSERT_TRUE(root.isValid());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString team = root.path() + "/" + QString::number(++n);
        ASSERT_TRUE(makeFolder(team, 02775));
        if (!c.acl(team)) {
            ASSERT_EQ(errno, ENOTSUP) << "the ACL could not be set";
            GTEST_SKIP() << "the file system of " << team.toStdString() << " keeps no ACL";
        }
        const QByteArray beside = QFile::encodeName(team + "/beside");
        ASSERT_EQ(::mkdir(beside.constData(), 0777), 0);
        ASSERT_EQ(::mkdir((beside + "/frames").constData(), 0777), 0);

        const auto made = Helper::OutputFolder::Create(team, "run", "_%1");
        ASSERT_TRUE(made);
        const auto inner = made->CreateFolder("frames");
        ASSERT_TRUE(inner);
        EXPECT_EQ(groupFolderRights(team + "/run"), groupFolderRights(team + "/beside"));
        EXPECT_EQ(groupFolderRights(team + "/run/frames"), groupFolderRights(team + "/beside/frames"));
    }
}
