/*
 * Covers the conversion of times to text and back, the small string helpers and the file helpers.
 * The text cases compare plain values; the cut helpers are run with every length around letters
 * that take several units or bytes. The file cases create their own folders below the test's
 * temporary folder and check both the returned value and what is left on disk. Removal also
 * reports to standard output, which is captured to show that only calls that deleted something
 * write a line.
 */
#include "engine/helper/helper_files.h"
#include "engine/helper/helper_text.h"
#include "engine/helper/helper_time_text.h"
#include "tests/engine/helper/stdout_capture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <climits>

using namespace Helper;

TEST(HelperTimeText, MillisecondsToText)
{
    // Negative times give an empty text. Hours are not wrapped at 24 or cut to two digits, so the
    // largest int still comes out in full as 596 hours.
    const std::pair<int, const char*> cases[] = {
        {3723004, "01:02:03.004"}, {0, "00:00:00.000"},     {59999, "00:00:59.999"},
        {-1, ""},                  {360000000, "100:00:00.000"}, {INT_MAX, "596:31:23.647"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(MsecToTimeString(ms), QString(text)) << ms;
}

TEST(HelperTimeText, TextToMilliseconds)
{
    // The digits after the point are a fraction, not a count of milliseconds: .45 means 450, so
    // the first row is 60000 + 23000 + 450 = 83450. One negative field makes the whole result 0.
    const std::pair<const char*, int> cases[] = {
        {"00:01:23.45", 83450},  {"01:02:03.004", 3723004}, {"00:00:07", 7000}, {"00:00:07.5", 7500},
        {"", 0},                 {"-1:00:00.000", 0},       {"00:-5:00.000", 0}, {"99:59:59.999", 359999999},
    };
    for (const auto& [text, ms] : cases)
        EXPECT_EQ(TimeStringToMsec(text), ms) << text;
    // The two directions agree.
    EXPECT_EQ(TimeStringToMsec(MsecToTimeString(86399999)), 86399999);
}

TEST(HelperText, PaddingQuotingAndWhitespace)
{
    // Filling only lengthens: a text already longer than the width is not cut.
    EXPECT_EQ(PadRight("45", 3, '0'), "450");
    EXPECT_EQ(PadRight("12345", 3, '0'), "12345");
    EXPECT_EQ(PadRight("", 2, 'x'), "xx");
    EXPECT_EQ(QuoteString("a b"), "\"a b\"");
    EXPECT_EQ(RemoveWhitespace("  Lavf 58.\t76 \n 100 "), "Lavf58.76100");
    EXPECT_EQ(RemoveWhitespace(""), "");
}

// Cuts never fall inside a letter of two UTF-16 units or of several bytes.
TEST(HelperText, CutsBetweenLetters)
{
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString text = "a" + smile + QChar(0x5149) + "b";  // UTF-8: 1, 4, 3 and 1 bytes
    // The smile takes units 2 and 3, so a cut after 2 would leave half of a surrogate pair; the
    // cut moves back to the letter before.
    EXPECT_EQ(Helper::LeftWhole(text, 2), "a");
    EXPECT_EQ(Helper::LeftWhole(text, 3), "a" + smile);
    EXPECT_EQ(Helper::LeftWhole(text, 99), text);
    EXPECT_EQ(Helper::LeftWhole(text, 0), "");
    // The index is the number of bytes allowed. Letters end after 1, 5, 8 and 9 bytes, so limits 1
    // to 4 give only the first letter and 5 to 7 add the smile.
    const QString cuts[] = {"", "a", "a", "a", "a", "a" + smile, "a" + smile, "a" + smile, "a" + smile + QChar(0x5149)};
    for (int bytes = 0; bytes <= 8; ++bytes)
        EXPECT_EQ(Helper::LeftWithinUtf8Bytes(text, bytes), cuts[bytes]) << bytes;
    EXPECT_EQ(Helper::LeftWithinUtf8Bytes(text, 9), text);
}

// A name of the full 255 bytes is written through its temporary too.
TEST(HelperFiles, ATargetOfTheLongestNameIsReplaced)
{
    const QString folder = testsupport::tempDir() + "/long-names";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Both names encode to 255 bytes, the second as 85 letters of 3 bytes each. That is the usual
    // limit for one file name, so a temporary name made by adding to the target's would be too
    // long.
    for (const QString& name : {QString(255, 'n'), QString(85, QChar(0x5149))}) {
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        const QString path = folder + "/" + name;
        EXPECT_EQ(Helper::WriteFileReplacing(path, "first"), Helper::EReplaceResult::eWritten);
        EXPECT_EQ(Helper::WriteFileReplacing(path, "second"), Helper::EReplaceResult::eWritten);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "second");
        // Hidden entries are listed as well, so a temporary file left beside the target would
        // raise the count.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
        file.remove();
    }
}

TEST(HelperFiles, PathParts)
{
    struct Case {
        const char* path;
        bool isFile;
        const char* dir;
        const char* name;
        const char* suffix;
        const char* stripped;
    };
    // Suffixes are split at the last dot of the whole path, folders included, which is why the
    // second row gives "dir/ab". A dot at the very start does not count. A path is a file path
    // only with a folder part before the last slash and a dot in the name after it; otherwise
    // folder and name are empty.
    const Case cases[] = {
        {"C:/dir/file.ext", true, "C:/dir", "file.ext", "ext", "C:/dir/file"},
        {"C:/some.dir/ab", false, "", "", "dir/ab", "C:/some"},
        {"/file.ext", false, "", "", "ext", "/file"},
        {"a/b.tar.gz", true, "a", "b.tar.gz", "gz", "a/b.tar"},
        {".hidden", false, "", "", "", ""},
        {"", false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsFilePath(c.path), c.isFile);
        EXPECT_EQ(DirOfPath(c.path), QString(c.dir));
        EXPECT_EQ(FileNameOfPath(c.path), QString(c.name));
        EXPECT_EQ(SuffixOfPath(c.path), QString(c.suffix));
        EXPECT_EQ(StripSuffix(c.path), QString(c.stripped));
    }
    EXPECT_EQ(JoinBaseAndSuffix("movie", "mp4"), "movie.mp4");
    EXPECT_EQ(JoinBaseAndSuffix("movie", ""), "");
    EXPECT_EQ(JoinBaseAndSuffix("", "mp4"), "");
    EXPECT_EQ(CurrentPath(), QDir::currentPath());
}

TEST(HelperFiles, ExistenceContentAndRemoval)
{
    const QString folder = testsupport::tempDir() + "/files";
    QDir().mkpath(folder);
    const QString empty = folder + "/empty.txt";
    const QString full = folder + "/full.txt";
    // The unnamed QFile closes at the end of the statement and leaves a file of zero length
    // behind.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile f(full);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    // Closing writes the buffered byte out, so the size checks below see it on disk.
    f.close();

    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(FileExists(empty));
    EXPECT_FALSE(FileHasContent(empty));
    EXPECT_TRUE(FileHasContent(full));
    EXPECT_FALSE(FileHasContent(folder + "/missing.txt"));

    EXPECT_FALSE(RemoveFileIfExists(""));
    // False means that nothing was removed; a missing file is not treated as success.
    EXPECT_FALSE(RemoveFileIfExists(folder + "/missing.txt"));
    EXPECT_TRUE(RemoveFileIfExists(full));
    EXPECT_FALSE(FileExists(full));
}

TEST(HelperFiles, RemovingListsAndMatchesCountsAndLogs)
{
    const QString folder = testsupport::tempDir() + "/frames";
    QDir().mkpath(folder);
    for (const char* name : {"f_0001.png", "f_0002.png", "f_0003.jpg", "keep.txt"}) {
        QFile file(folder + "/" + name);
        file.open(QIODevice::WriteOnly);
    }
    const QDir dir(folder);

    StdoutCapture console;
    EXPECT_EQ(RemoveFileList(QDir(folder + "/missing"), {"a"}), 0);
    EXPECT_EQ(RemoveFileList(dir, {}), 0);
    // QDir takes an empty filter list as matching every entry, so this case has to return early or
    // the whole folder would be emptied.
    EXPECT_EQ(RemoveFilesInDir(dir, {}), 0);
    // Only files really deleted are counted, so the name that does not exist adds nothing.
    EXPECT_EQ(RemoveFileList(dir, {"f_0003.jpg", "nothere.jpg"}), 1);
    EXPECT_EQ(RemoveFilesInDir(dir, {"f_*.png"}), 2);
    EXPECT_EQ(RemoveFilesInDir(dir, {"f_*.png"}), 0);
    // Six calls leave two lines, since a count of 0 is not reported. Removal by pattern reports
    // under the name of RemoveFileList.
    EXPECT_EQ(console.text(),
              "Helper::RemoveFileList() -> 1 File(s) deleted.\n"
              "Helper::RemoveFileList() -> 2 File(s) deleted.\n");
    EXPECT_EQ(dir.entryList(QDir::Files), QStringList{"keep.txt"});
}
