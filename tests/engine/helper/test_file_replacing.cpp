// A file replaced through a temporary keeps the mode of the one it replaces;
// a new file takes the mode the umask gives, never a wider one.

#include "engine/helper/helper_files.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    return status.st_mode & 07777;
}

// Sets the process's umask while it lives.
class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_previous); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t m_previous;
};

}  // namespace

TEST(FileReplacing, TheOlderModeStaysAndANewFileFollowsTheUmask)
{
    QTemporaryDir dir(testsupport::tempDir() + "/replace-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        int older;     // mode of the file there before, -1 for none
        mode_t umask;
        bool anew;     // the writer removes the temporary and makes it again
        mode_t expected;
    };
    const Case cases[] = {
        {"a private file stays private", 0600, 022, false, 0600},
        {"... when the writer makes the file anew", 0600, 022, true, 0600},
        {"a readable file stays readable under a strict umask", 0644, 077, false, 0644},
        {"a read-only file is replaced and stays read-only", 0444, 022, false, 0444},
        {"a new file under umask 077", -1, 077, false, 0600},
        {"a new file under umask 022", -1, 022, false, 0644},
        {"a new file made anew by the writer under umask 077", -1, 077, true, 0600},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString("file%1.dat").arg(index++));
        if (c.older >= 0) {
            QFile older(path);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("older");
            older.close();
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.older)), 0);
        }
        const UmaskScope mask(c.umask);
        const auto result = Helper::ReplaceFileThroughTemporary(path, [&c](const QByteArray& temporaryName) {
            if (c.anew && ::unlink(temporaryName.constData()) != 0)
                return false;
            QFile file(QFile::decodeName(temporaryName));
            return file.open(QIODevice::WriteOnly) && file.write("newer") == 5;
        });
        ASSERT_EQ(result, Helper::EReplaceResult::eWritten);
        EXPECT_EQ(modeOf(path), c.expected) << std::oct << modeOf(path);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), "newer");
    }
}
