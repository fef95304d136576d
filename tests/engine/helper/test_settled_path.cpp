// The path handed to another program that opens a written file later (the
// desktop's browser): only one that no other user can turn elsewhere.

#include "engine/helper/private_folder.h"
#include "engine/helper/settled_path.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(SettledPath, OnlyAPathNoOneElseCanChangeIsHandedOn)
{
    struct Case {
        const char* name;
        mode_t above;         // the mode of the folder the written folder lies in
        bool pageIsLink;
        bool movedByTheUser;  // renamed within the user's own folder after it was opened
        bool settled;
    };
    const Case cases[] = {
        {"the user's own folders", 0755, false, false, true},
        {"moved by the user", 0755, false, true, true},
        {"in a sticky folder others may write", 01777, false, false, true},
        {"in a folder others may write", 0777, false, false, false},
        {"the page a link", 0755, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root(testsupport::tempDir() + "/settled-XXXXXX");
        ASSERT_TRUE(root.isValid());
        const QString above = root.filePath("above");
        ASSERT_TRUE(QDir().mkpath(above + "/written"));
        ASSERT_EQ(::chmod(QFile::encodeName(above).constData(), c.above), 0);
        if (c.pageIsLink)
            ASSERT_TRUE(QFile::link(root.filePath("elsewhere.html"), above + "/written/page.html"));
        else
            ASSERT_TRUE(QFile(above + "/written/page.html").open(QIODevice::WriteOnly));
        const int folder = Helper::OpenFolderNoFollow(AT_FDCWD, QFile::encodeName(above + "/written").constData());
        ASSERT_GE(folder, 0);
        QString now = above + "/written";
        if (c.movedByTheUser) {
            ASSERT_TRUE(QDir().rename(now, above + "/renamed"));
            now = above + "/renamed";
        }
        EXPECT_EQ(Helper::SettledPath(folder, "page.html"), c.settled ? now + "/page.html" : QString());
        ::close(folder);
    }
}
