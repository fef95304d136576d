// The project file type registered in the user folder's registry store: the
// seven entries, a foreign association kept, odd program paths intact, and a
// store that cannot be written, which is told by the start.

#include "app/windows_registry_helper.h"
#include "tests/support/modal_box_answerer.h"

#include "engine/helper/helper_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

class Registry : public testing::Test
{
protected:
    void SetUp() override
    {
        QDir(Helper::UserFolder()).removeRecursively();
        QFile::remove(QDir::homePath() + "/Quorvel 1");
        ASSERT_TRUE(QDir().mkpath(Helper::UserFolder()));
    }
    void TearDown() override { testsupport::CancelModalBoxAnswers(); }

    static QString Default(const QString& key)
    {
        QString value = "<none>";
        WindowsRegistryHelper().ReadDefaultValue(key, value);
        return value;
    }
    static void Register()
    {
        WindowsRegistryHelper().RegisterFileType("Quorvel Kaltrin.Project", "Quorvel Kaltrin Projektdatei",
                                                 ".quorvelProject", 1);
    }
};

}  // namespace

TEST_F(Registry, WritesTheSevenEntriesInTheUserFolderOnly)
{
    // Beside the user folder only the private cache folder may change, where
    // the replacing writer notes its staging folders.
    const auto home = [] {
        QStringList entries = QDir::home().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        entries.removeAll(".cache");
        return entries;
    };
    const QStringList before = home();
    Register();
    Register();  // every start writes the same again

    const QString path = QCoreApplication::applicationFilePath();
    const QString exe = QFileInfo(path).fileName();
    const QString icon = "\"" + path + "\",1";
    const QString command = "\"" + path + "\" \"%1\"";
    EXPECT_EQ(Default("Quorvel Kaltrin.Project"), "Quorvel Kaltrin Projektdatei");
    EXPECT_EQ(Default("Quorvel Kaltrin.Project\\DefaultIcon"), icon);
    EXPECT_EQ(Default("Quorvel Kaltrin.Project\\shell\\Open\\command"), command);
    EXPECT_EQ(Default("Applications\\" + exe + "\\DefaultIcon"), icon);
    EXPECT_EQ(Default("Applications\\" + exe + "\\shell\\Open\\command"), command);
    EXPECT_EQ(Default(".quorvelProject"), "Quorvel Kaltrin.Project");
    QSettings store(WindowsRegistryHelper::StorePath(), QSettings::IniFormat);
    EXPECT_TRUE(store.contains("Software\\Classes\\.quorvelProject\\ShellNew/NullFile"));

    EXPECT_EQ(home(), before);
    EXPECT_EQ(QDir(Helper::UserFolder()).entryList(QDir::Files), QStringList({"registry.ini"}));
}

TEST_F(Registry, ForeignAssociationStaysAnEmptyOneIsTakenOver)
{
    WindowsRegistryHelper helper;
    ASSERT_TRUE(helper.SetRegistryValue(".quorvelProject", "Other.Program", QString()));
    Register();
    EXPECT_EQ(Default(".quorvelProject"), "Other.Program");
    EXPECT_EQ(Default(".quorvelProject\\ShellNew"), "<none>");
    EXPECT_NE(Default("Quorvel Kaltrin.Project\\DefaultIcon"), "<none>");

    ASSERT_TRUE(helper.SetRegistryValue(".quorvelProject", QString(), QString()));
    Register();
    EXPECT_EQ(Default(".quorvelProject"), "Quorvel Kaltrin.Project");
}

TEST_F(Registry, OddProgramPathsReadBackExactly)
{
    const QString path = "/opt/my apps/\"q\"$HOME`id`\\x%1%2/quorvel";
    WindowsRegistryHelper helper;
    const QString icon = WindowsRegistryHelper::IconValue(path, 1);
    const QString command = WindowsRegistryHelper::OpenCommandValue(path);
    EXPECT_EQ(icon, "\"" + path + "\",1");
    EXPECT_EQ(command, "\"" + path + "\" \"%1\"");
    ASSERT_TRUE(helper.SetRegistryValue("P\\DefaultIcon", icon, QString()));
    ASSERT_TRUE(helper.SetRegistryValue("P\\shell\\Open\\command", command, QString()));
    EXPECT_EQ(Default("P\\DefaultIcon"), icon);
    EXPECT_EQ(Default("P\\shell\\Open\\command"), command);
}

// What cannot be written is the start's to tell, in the window: no box of
// its own here, and the registration stops at the first failed write.
TEST_F(Registry, ABlockedStoreShowsNoBoxAndGivesFalse)
{
    // A regular file where the user folder should be: nothing can be written.
    QDir(Helper::UserFolder()).removeRecursively();
    {
        QFile blocker(QDir::homePath() + "/Quorvel 1");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QStringList boxes;
    testsupport::EscapeNextModalBox([&boxes](QWidget* box) { boxes << box->windowTitle(); });
    EXPECT_FALSE(WindowsRegistryHelper().RegisterFileType("Quorvel Kaltrin.Project", "Quorvel Kaltrin Projektdatei",
                                                          ".quorvelProject", 1));
    EXPECT_EQ(boxes, QStringList());
    QFile::remove(QDir::homePath() + "/Quorvel 1");
}
