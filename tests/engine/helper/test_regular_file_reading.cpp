// Reading a file from the user's side: only regular files, never blocking on
// a FIFO, never reading a device or an oversized file whole.

#include "engine/helper/helper_files.h"
#include "tests/support/hostile_files.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using Helper::EReadResult;

// Each case makes one entry at a path of its own, reads it with a bound of 8 bytes, then checks
// three things: the result, what the buffer holds afterwards, and IsRegularFile for the same path.
TEST(HelperFiles, OnlyRegularFilesWithinTheBoundAreRead)
{
    QTemporaryDir dir(testsupport::tempDir() + "/read-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        // The file is closed when it leaves scope, so the bytes are on disk before the read under
        // test.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
        EReadResult expected;
        QByteArray content;
    };
    // The bound is inclusive: "12345678" has 8 bytes and is read whole, "123456789" has 9 and
    // gives eTooLarge with no content, not its first 8 bytes.
    const Case cases[] = {
        {"a file at the bound", [&](const QString& p) { return write(QFileInfo(p).fileName(), "12345678"); },
         EReadResult::eRead, "12345678"},
        {"an empty file", [&](const QString& p) { return write(QFileInfo(p).fileName(), ""); }, EReadResult::eRead, ""},
        {"a link to a regular file is followed",
         [&](const QString& p) { return write("target", "abc") && QFile::link(dir.filePath("target"), p); },
         EReadResult::eRead, "abc"},
        {"one byte past the bound", [&](const QString& p) { return write(QFileInfo(p).fileName(), "123456789"); },
         EReadResult::eTooLarge, ""},
        {"a sparse file of 20 GB", [](const QString& p) { return testsupport::MakeSparseFile(p, 20LL << 30); },
         EReadResult::eTooLarge, ""},
        {"a FIFO without a writer", testsupport::MakeFifo, EReadResult::eNotRegular, ""},
        {"a link to /dev/zero", testsupport::LinkToDevZero, EReadResult::eNotRegular, ""},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, EReadResult::eNotRegular, ""},
        {"nothing there", [](const QString&) { return true; }, EReadResult::eMissing, ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("case%1").arg(index++));
        ASSERT_TRUE(c.make(path)) << c.name;
        // Filled beforehand, so a refused read that leaves the caller's old bytes in place fails
        // the comparison with the empty content.
        QByteArray bytes("left over");
        EXPECT_EQ(Helper::ReadRegularFile(path, 8, &bytes), c.expected) << c.name;
        EXPECT_EQ(bytes, c.content) << c.name;
        // IsRegularFile tells the kind and not the size, so the two files past the bound still
        // count as regular.
        EXPECT_EQ(Helper::IsRegularFile(path), c.expected == EReadResult::eRead || c.expected == EReadResult::eTooLarge)
            << c.name;
    }
}
