// Settings files written whole or not at all: a full disk or a size limit, a
// folder in the file's place, and values that equal nothing (NaN).

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "tests/support/hostile_files.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>

namespace {

// A file that cannot be opened gives the same empty array as an empty one. The caller compares
// with text that is not empty, so a vanished file still fails there.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Every case here must fail to write. What counts is the state afterwards: the earlier bytes
// unchanged, the folder still a folder, or no file at all where none was.
TEST(SettingsFile, AWriteThatFailsKeepsTheEarlierFile)
{
    QTemporaryDir dir(testsupport::tempDir() + "/settings-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    // These are 31 bytes. The new content needs about 239: the same 31 for the section and
    // StartTime, then 208 for the locale line. A limit of 16 stops it early, while 40 lets an
    // amount as large as the whole earlier file through before the write fails.
    const QByteArray earlier = "[General]\nStartTime=1700000000\n";
    struct Case {
        const char* name;
        bool existing;   // an earlier file is there
        bool folder;     // a folder stands in the file's place
        rlim_t limit;    // file-size limit of the process, 0 for none
    };
    const Case cases[] = {
        {"full disk over an earlier file", true, false, 16},
        {"full disk, no earlier file", false, false, 16},
        {"a limit the first bytes pass", true, false, 40},
        {"a folder in its place", false, true, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("case%1.ini").arg(index++));
        // Written before the limit is set, since the limit holds for the whole process and would
        // cut this file too.
        if (c.existing) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        if (c.folder)
            ASSERT_TRUE(QDir().mkdir(path));
        bool written = true;
        {
            // The test's own output may go to a file as well. Flushing first keeps buffered text
            // from being written under the limit, and the block ends the limit before the checks
            // below print anything.
            std::cout.flush();
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (c.limit > 0)
                limit = std::make_unique<testsupport::FileSizeLimit>(c.limit);
            written = Helper::WriteSettingsFile(path, [](QSettings& settings) {
                settings.setValue("StartTime", 1800000000u);
                settings.setValue("locale", QString(200, 'x'));
            });
        }
        EXPECT_FALSE(written) << c.name;
        if (c.existing)
            EXPECT_EQ(contentOf(path), earlier) << c.name;
        else if (c.folder)
            EXPECT_TRUE(QFileInfo(path).isDir()) << c.name;
        else
            EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
        // Nothing of the attempt is left beside it.
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Files of the earlier cases lie in the same folder under plain names, so just the hidden
        // names are counted as leftovers.
        left.removeIf([](const QString& name) { return !name.startsWith('.'); });
        EXPECT_TRUE(left.isEmpty()) << c.name << ": " << left.join(' ').toStdString();
    }
}

// Three writes to one path: the second must keep the key of the first, and the third, asked to
// start fresh, must drop both.
TEST(SettingsFile, EarlierValuesStayUnlessFreshAndNaNReadsBack)
{
    QTemporaryDir dir(testsupport::tempDir() + "/settings-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    // The folder "new" does not exist yet, so the first write has to make it.
    const QString path = dir.filePath("new/options.ini");
    ASSERT_TRUE(Helper::WriteSettingsFile(path, [](QSettings& s) { s.setValue("a/kept", 1); }));
    // NaN is not equal to itself, so a check that compares the value read back with == would take
    // this good write for a failed one.
    ASSERT_TRUE(Helper::WriteSettingsFile(path, [](QSettings& s) { s.setValue("b/nan", std::nan("")); }));
    {
        const QSettings read(path, QSettings::IniFormat);
        EXPECT_EQ(read.value("a/kept").toInt(), 1);
        EXPECT_TRUE(std::isnan(read.value("b/nan").toDouble()));
    }
    // The last argument asks for a fresh start: a/kept and b/nan must be gone, leaving c/only as
    // the single key.
    ASSERT_TRUE(Helper::WriteSettingsFile(path, [](QSettings& s) { s.setValue("c/only", "x"); }, true));
    const QSettings read(path, QSettings::IniFormat);
    EXPECT_EQ(read.allKeys(), QStringList{"c/only"});
    // A temporary file is often made readable by its owner alone; the finished settings file must
    // still be readable by others.
    EXPECT_EQ(QFileInfo(path).permissions() & QFile::ReadOther, QFile::ReadOther);
}

// The write succeeds in every case. The size of the earlier file decides just whether its keys are
// carried over into the new one.
TEST(SettingsFile, AnEarlierFileAboveTheBoundIsNotReadButReplaced)
{
    QTemporaryDir dir(testsupport::tempDir() + "/settings-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    // An INI file of exactly `bytes` bytes whose first key is "earlier".
    const auto writeEarlier = [](const QString& path, qint64 bytes) {
        // The head has 24 bytes and the closing newline one, so the padding is bytes - 25 and the
        // total exactly bytes. A size below 25 would make the padding negative.
        const QByteArray head = "[General]\nearlier=1\npad=";
        QByteArray text = head + QByteArray(bytes - head.size() - 1, 'x') + "\n";
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == bytes;
    };
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
        bool earlierKept;
    };
    const qint64 bound = Helper::kMaxSettingsFileBytes;
    const Case cases[] = {
        {"a file at the bound", [&](const QString& p) { return writeEarlier(p, bound); }, true},
        {"one byte past the bound", [&](const QString& p) { return writeEarlier(p, bound + 1); }, false},
        {"a sparse file of 3 GiB", [](const QString& p) { return testsupport::MakeSparseFile(p, 3LL << 30); },
         false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString("starttime%1.ini").arg(index++));
        ASSERT_TRUE(c.make(path));
        // Not a fresh write, so a missing "earlier" key can come only from the size of the file.
        ASSERT_TRUE(Helper::WriteSettingsFile(path, [](QSettings& s) { s.setValue("StartTime", 1800000000u); }));
        const QSettings read(path, QSettings::IniFormat);
        EXPECT_EQ(read.value("StartTime").toUInt(), 1800000000u);
        EXPECT_EQ(read.contains("earlier"), c.earlierKept);
        // A replaced file holds little more than the StartTime line, about 31 bytes; a larger size
        // would mean that the padding or the sparse length survived.
        if (!c.earlierKept)
            EXPECT_LT(QFileInfo(path).size(), 100);
    }
}

// The returned path is what a QSettings reader gets: the path itself when it may be read, an empty
// one when not.
TEST(SettingsFile, OnlyFilesWithinTheBoundAreHandedToTheReader)
{
    QTemporaryDir dir(testsupport::tempDir() + "/settings-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString small = dir.filePath("small.ini");
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nkey=1\n");
    }
    ASSERT_TRUE(testsupport::MakeSparseFile(dir.filePath("huge.ini"), 3LL << 30));
    // Opening a FIFO to read blocks until a writer comes, and /dev/zero never ends, so both must
    // be refused before a reader opens them.
    ASSERT_TRUE(testsupport::MakeFifo(dir.filePath("fifo.ini")));
    ASSERT_TRUE(testsupport::LinkToDevZero(dir.filePath("zero.ini")));
    // A link to a settings file is read only where the user chose the file.
    const QString linked = dir.filePath("linked.ini");
    ASSERT_TRUE(QFile::link(small, linked));
    EXPECT_EQ(Helper::SettingsFileToRead(small), small);
    // A missing file is no refusal: its path comes back unchanged, unlike the empty path for an
    // entry that must not be read.
    EXPECT_EQ(Helper::SettingsFileToRead(dir.filePath("missing.ini")), dir.filePath("missing.ini"));
    EXPECT_EQ(Helper::ChosenSettingsFileToRead(linked), linked);
    // linked.ini is in this list although ChosenSettingsFileToRead accepted it above: the two
    // functions differ on links, even when the target is a small regular file.
    for (const char* name : {"huge.ini", "fifo.ini", "zero.ini", "linked.ini"}) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(Helper::SettingsFileToRead(path).isEmpty()) << name;
        // What the readers then see: no keys, and the file left in place.
        const QSettings read(Helper::SettingsFileToRead(path), QSettings::IniFormat);
        EXPECT_TRUE(read.allKeys().isEmpty()) << name;
        // exists() follows links, so isSymLink() also counts a link as still there when its target
        // cannot be found.
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << name;
    }
}
