// The host's ".lif" file: which elements count, in which order, and what a
// broken or oddly encoded file still yields.

#include "gui/mainwindow/loading/interchange_file.h"

#include "tests/support/hostile_files.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Closing happens when the QFile goes out of scope, so the bytes are on disk before the caller
// reads them. A second call with the same folder overwrites the first file. EXPECT is used because
// ASSERT can't be used in a function that returns a value.
QString writeInterchangeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("in.lif");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

}  // namespace

TEST(InterchangeFile, ImageElementsCountOnlyOnceTheCountAdmitsThem)
{
    struct Case {
        const char* name;
        const char* xml;
        QStringList images;
    };
    // An image is taken if its number is below the count known at that moment, which is 1 until an
    // ImageCount is read. The import path is likewise the one known so far, joined with a slash,
    // so without one b.jpg becomes /b.jpg. Numbers are padded to at least four digits: 1 must be
    // written 0001, while 12345 stands as it is and is below 20000. The last count is the largest
    // 32-bit signed integer, so the work must not grow with the count.
    const Case cases[] = {
        {"count first",
         "<Lif><ImportPath>/in</ImportPath><ImageCount>2</ImageCount>"
         "<Image0000>a.jpg</Image0000><Image0001>b.jpg</Image0001><Image0002>c.jpg</Image0002></Lif>",
         {"/in/a.jpg", "/in/b.jpg"}},
        {"count after the images: 1 until it is read",
         "<Lif><ImportPath>/in</ImportPath><Image0000>a.jpg</Image0000><Image0001>b.jpg</Image0001>"
         "<Image0002>c.jpg</Image0002><ImageCount>2</ImageCount></Lif>",
         {"/in/a.jpg"}},
        {"import path read so far, order of appearance, nesting free",
         "<Lif><ImageCount>3</ImageCount><Image0001>b.jpg</Image0001><ImportPath>/in</ImportPath>"
         "<x><y><Image0000>a.jpg</Image0000></y></x></Lif>",
         {"/b.jpg", "/in/a.jpg"}},
        {"count that is no number admits nothing",
         "<Lif><ImageCount>two</ImageCount><Image0000>a.jpg</Image0000></Lif>", {}},
        {"only the four-digit name counts",
         "<Lif><ImageCount>20000</ImageCount><Image0>a</Image0><Image00001>b</Image00001><Image-001>c</Image-001>"
         "<Image12345>d</Image12345></Lif>",
         {"/d"}},
        {"huge count",
         "<Lif><ImageCount>2147483647</ImageCount><Image0000>a.jpg</Image0000></Lif>", {"/a.jpg"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInterchangeText(QString::fromUtf8(c.xml)).images, c.images) << c.name;
}

TEST(InterchangeFile, ValuesAreTakenAsTheHostWroteThem)
{
    // The doubly escaped ampersand is decoded twice: the XML reader leaves an HTML entity, and the
    // second step turns that into a plain ampersand. In these results only the source path gains a
    // closing slash.
    const SInterchangeFile lif = ParseInterchangeText(QString::fromUtf8(
        "<?xml version=\"1.0\"?><Root><SourceApplication>Lightroom</SourceApplication>"
        "<PluginType>FILTER</PluginType><ExportImage>/out/r.tif</ExportImage>"
        "<ExportPath>/out</ExportPath><SourcePath>/src</SourcePath><SourcePath>/src2</SourcePath>"
        "<ImportPath>/a &amp;amp; b</ImportPath></Root>"));
    EXPECT_EQ(lif.sourceApplication, "Lightroom");
    EXPECT_EQ(lif.pluginType, "FILTER");
    EXPECT_EQ(lif.exportImage, "/out/r.tif");
    EXPECT_EQ(lif.exportPath, "/out");
    EXPECT_EQ(lif.sourcePath, "/src2/") << "a later element overwrites";
    EXPECT_EQ(lif.importPath, "/a & b") << "XML escape, then HTML entity";
    EXPECT_EQ(lif.imageCount, 1);

    // NA stands for no path and gives an empty string, without the slash that a real source path
    // gets.
    EXPECT_EQ(ParseInterchangeText("<R><SourcePath>NA</SourcePath></R>").sourcePath, "");
    EXPECT_EQ(ParseInterchangeText("<R><SourcePath>&lt;b&gt;/x&lt;/b&gt;</SourcePath></R>").sourcePath, "/x/")
        << "HTML markup is dropped";
}

TEST(InterchangeFile, MalformedFileKeepsWhatWasReadBeforeTheError)
{
    // A tag can't contain an opening angle bracket, so the reader stops at the broken element.
    // Image0001 would be allowed by the count of 2, so its absence shows that reading really ended
    // there.
    const SInterchangeFile lif = ParseInterchangeText(
        "<Lif><SourceApplication>Host</SourceApplication><ImageCount>2</ImageCount>"
        "<Image0000>a.jpg</Image0000><broken <PluginType>FILTER</PluginType><Image0001>b.jpg</Image0001>");
    EXPECT_EQ(lif.sourceApplication, "Host");
    EXPECT_EQ(lif.images, QStringList{"/a.jpg"});
    EXPECT_EQ(lif.pluginType, "") << "nothing after the error counts";

    const SInterchangeFile empty = ParseInterchangeText("");
    EXPECT_TRUE(empty.images.isEmpty());
    EXPECT_EQ(empty.imageCount, 1);
}

TEST(InterchangeFile, FileIsUtf8UnlessItStartsWithAByteOrderMark)
{
    QTemporaryDir dir(testsupport::tempDir() + "/lif-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString folder = QString::fromUtf8("/Bilder/Größe");
    const QString xml = "<Lif><ImportPath>" + folder + "</ImportPath><Image0000>ä.jpg</Image0000></Lif>";
    const QStringList expected{folder + QString::fromUtf8("/ä.jpg")};

    QString text;
    ASSERT_TRUE(ReadInterchangeText(writeInterchangeFile(dir, xml.toUtf8()), &text));
    EXPECT_EQ(ParseInterchangeText(text).images, expected);

    // FF FE marks little-endian UTF-16. The text follows in the machine's own byte order, which
    // matches the mark on little-endian machines, at two bytes for each of the string's code
    // units.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
    ASSERT_TRUE(ReadInterchangeText(writeInterchangeFile(dir, utf16), &text));
    EXPECT_EQ(ParseInterchangeText(text).images, expected);
}

TEST(InterchangeFile, OnlyARegularFileOfSaneSizeIsRead)
{
    QTemporaryDir dir(testsupport::tempDir() + "/lif-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        // Puts the case's object at the given path and tells whether that worked. The missing file
        // needs nothing made.
        std::function<bool(const QString&)> make;
    };
    // Reading /dev/zero never ends, and an ordinary open of a FIFO without a writer blocks, so a
    // reader that doesn't look at the kind of file first would hang this test. The sparse file is
    // one byte over the bound without filling the disk.
    const Case cases[] = {
        {"missing", [](const QString&) { return true; }},
        {"a link to /dev/zero", testsupport::LinkToDevZero},
        {"a FIFO nobody writes to", testsupport::MakeFifo},
        {"a sparse file past the bound",
         [](const QString& p) { return testsupport::MakeSparseFile(p, kMaxInterchangeBytes + 1); }},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("case%1.lif").arg(index++));
        ASSERT_TRUE(c.make(path)) << c.name;
        // The old content must be gone after a refusal, so that a caller can't take it for the
        // file's text.
        QString text = "left over";
        EXPECT_FALSE(ReadInterchangeText(path, &text)) << c.name;
        EXPECT_TRUE(text.isEmpty()) << c.name;
    }
}
