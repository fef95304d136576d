/*
 * Checks how an exposure gets its metadata: the conversion of single texts, the tables and fields
 * filled from a file, and the test that keeps damaged EXIF blocks out of a load. Most file tests
 * build a TIFF block from tag directories, wrap it in a JPEG in the temporary folder and call
 * GetExifData on an exposure that knows just the path. The first such call reads the file and sets
 * m_bExifRead even on failure, and later calls return what was kept. ReadMetadata does the same
 * work on a bitmap already in memory.
 */
#include "model/exif_values.h"
#include "model/exposure.h"
#include "model/image_file_access.h"
#include "model/jpeg_exif_check.h"
#include "tests/support/model_test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <memory>
#include <sys/stat.h>

using namespace modeltest;

namespace {

// Make, model and the two resolutions of 300 dpi, in rising tag order as TIFF directories require.
// Some tests below change bytes at fixed offsets and rely on these four entries coming first.
ExifDirectory cameraMain(const QByteArray& make)
{
    return {exifAscii(0x010f, make), exifAscii(0x0110, "NIKON D800"), exifRationals(0x011a, {{300, 1}}),
            exifRationals(0x011b, {{300, 1}})};
}

// Exposure time 1/800 s and ISO 100, the values the field checks below expect.
const ExifDirectory kCameraSettings = {exifRationals(0x829a, {{1, 800}}), exifShort(0x8827, 100)};

// Latitude 48 degrees 8 minutes 23.45 seconds north, with the seconds stored as 2345 / 100, and
// longitude 12 degrees 30 minutes east.
const ExifDirectory kGps = {exifAscii(0x0001, "N"), exifRationals(0x0002, {{48, 1}, {8, 1}, {2345, 100}}), exifAscii(0x0003, "E"),
                        exifRationals(0x0004, {{12, 1}, {30, 1}, {0, 1}})};

QString exifTempPath(const QString& name) { return QDir::tempPath() + "/" + name; }

// Sets the path without opening anything, so the file may be missing or be written later.
std::unique_ptr<CExposure> exposureOf(const QString& path)
{
    auto exposure = std::make_unique<CExposure>();
    exposure->m_strFilePath = path;
    return exposure;
}

class ExifMetadata : public ModelTest
{
};

// RewriteExposureTime returns the text to show and passes the exact seconds out through its second
// argument. The shown fraction moves to a customary shutter speed while the seconds do not: 1/800
// is shown as 1/1000 but stays 0.00125.
TEST(ExposureTimeText, SnapsFractionsAndKeepsWholeSeconds)
{
    struct Case {
        const char* text;
        const char* shown;
        float seconds;
    };
    // 5/2 is shown as 2 sec by whole-number division, yet gives 2.5 seconds. A zero denominator
    // keeps its text and gives 0 seconds, and the largest int is accepted on either side of the
    // slash.
    const Case cases[] = {
        {"1/800 sec", "1/1000 sec", 1.0f / 800.0f},
        {"1/250 sec", "1/250 sec", 1.0f / 250.0f},
        {"1/125 sec", "1/120 sec", 1.0f / 125.0f},
        {"1/4 sec", "1/4 sec", 0.25f},
        {"1/13 sec", "1/10 sec", 1.0f / 13.0f},
        {"1/1600 sec", "1/1500 sec", 1.0f / 1600.0f},
        {"5/2 sec", "2 sec", 2.5f},
        {"2 sec", "2 sec", 2.0f},
        {"1/0 sec", "1/0 sec", 0.0f},
        {"1/2147483647 sec", "1/2147483647 sec", 1.0f / 2147483647.0f},
        {"2147483647/1 sec", "2147483647 sec", 2147483647.0f},
        {"", "", 0.0f},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that leaves the seconds unset fails, also for the empty
        // text, which must give 0.
        float seconds = -1.0f;
        EXPECT_EQ(RewriteExposureTime(c.text, seconds), QString(c.shown)) << c.text;
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.text;
    }
}

TEST(GpsDecimalDegrees, SumsInSinglePrecision)
{
    // The exact sum is 48.13984722. Near 48 a float moves in steps of about 0.000004, so the last
    // digits are rounding; summing in double would change the text.
    EXPECT_EQ(DecimalDegrees("48:8:23.45"), "48.13985062");
    EXPECT_EQ(DecimalDegrees("8:8:5.00"), "8.13472176");
    EXPECT_EQ(DecimalDegrees("12:30"), "12.50841618");
    EXPECT_EQ(DecimalDegrees(""), "");
}

TEST(CaptureTime, SecondsSince1980OrMinusOne)
{
    struct Case {
        const char* text;
        int seconds;
    };
    // 1980 is a leap year: 1 March is 31 + 29 = 60 days, or 5184000 seconds, after the start. 29
    // February 1981 does not exist and is counted on as 1 March, day 425. The last valid moment
    // gives 2147483647, the largest int; one second more gives -1 instead of overflowing. Months
    // outside 1 to 12 give -1 as well.
    const Case cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 5184000},
        {"1981:01:01 00:00:00", 31622400},
        {"1981:02:29 00:00:00", 36720000},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2048:01:19 03:14:07", 2147483647},
        {"2048:01:19 03:14:08", -1},
        {"2000:13:01 00:00:00", -1},
        {"2000:00:01 00:00:00", -1},
        {"2000:01:01 00:00:2147483647", -1},
        {"garbage", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureTimeFromText(c.text), c.seconds) << c.text;
}

TEST_F(ExifMetadata, CaptureTimeComesFromTheDateTimeTag)
{
    Bitmap bitmap = makeRgb8(4, 4, 0, 0, 0);
    CExposure exposure;
    // A leftover value: a bitmap without the tag must replace it by -1 and not keep it.
    exposure.m_iCaptureTime = 5;
    exposure.ReadCaptureTime(bitmap.get());
    EXPECT_EQ(exposure.m_iCaptureTime, -1);

    FreeImage_SetMetadataKeyValue(FIMD_EXIF_MAIN, bitmap.get(), "DateTime", "1981:01:01 00:00:00");
    exposure.ReadCaptureTime(bitmap.get());
    EXPECT_EQ(exposure.m_iCaptureTime, 31622400);
}

TEST_F(ExifMetadata, CameraJpegFillsTablesAndFields)
{
    const QString path = exifTempPath("camera.jpg");
    writeJpegWithExif(path, exifTiffData(cameraMain("NIKON CORPORATION"), kCameraSettings, kGps));
    auto exposure = exposureOf(path);

    // Titles and tables share their keys, so title 2 belongs to table 2.
    auto [titles, tables] = exposure->GetExifData();
    EXPECT_EQ(titles->value(1), "Exif - main info");
    EXPECT_EQ(titles->value(2), "Exif - advanced info");
    EXPECT_EQ(titles->value(3), "Exif GPS");
    // Key 4 is the makernote, which this file does not have.
    EXPECT_FALSE(titles->contains(4));
    EXPECT_TRUE(tables->value(1).startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(tables->value(1).contains("<TD width=\"125\">Make</TD><TD width=\"200\">NIKON CORPORATION</TD>"));
    // The table shows the snapped time, while the field checked below keeps the 1/800 of the file.
    EXPECT_TRUE(tables->value(2).contains("1/1000 sec"));

    EXPECT_EQ(exposure->m_strMake, "NIKON CORPORATION");
    EXPECT_EQ(exposure->m_strModel, "NIKON D800");
    EXPECT_EQ(exposure->m_iISO, 100);
    EXPECT_EQ(exposure->m_strExposureTime, "1/800 sec");
    EXPECT_FLOAT_EQ(exposure->m_fExposureTime, 1.0f / 800.0f);
    EXPECT_EQ(exposure->m_iSourceDpi, 300);
    EXPECT_EQ(exposure->m_iDestDpi, 300);
    EXPECT_EQ(exposure->m_strGPSLatitudeRef, "N");
    EXPECT_EQ(exposure->m_strGPSLongitudeRef, "E");
    // The same digits as in the single-precision test above, now coming from the three rationals
    // of the GPS directory.
    EXPECT_EQ(exposure->GetGPSLatitudeDecimal(), "48.13985062");
    EXPECT_EQ(exposure->GetGPSLongitudeDecimal(), "12.50000000");

    // Read once: the file no longer matters.
    ASSERT_TRUE(QFile::remove(path));
    // The text is copied before the second call, so the comparison does not depend on what the
    // pointer refers to afterwards.
    const QString firstTable = tables->value(1);
    auto [titlesAgain, tablesAgain] = exposure->GetExifData();
    EXPECT_EQ(tablesAgain->value(1), firstTable);
    EXPECT_EQ(titlesAgain->size(), titles->size());
}

TEST_F(ExifMetadata, AFailedReadIsNotRepeated)
{
    const QString path = exifTempPath("later.jpg");
    // Nothing exists at this path yet, so the first read fails.
    auto exposure = exposureOf(path);
    EXPECT_TRUE(exposure->GetExifData().first->isEmpty());
    EXPECT_TRUE(exposure->m_bExifRead);
    writeJpegWithExif(path, exifTiffData(cameraMain("NIKON CORPORATION"), kCameraSettings, {}));
    // A good file is there now, but the failed attempt counts as the one read.
    EXPECT_TRUE(exposure->GetExifData().first->isEmpty());
    EXPECT_EQ(exposure->m_iSourceDpi, 0);
}

TEST_F(ExifMetadata, ResolutionWithoutTagsAndOutsideTheReadFormats)
{
    Bitmap bitmap = makeRgb8(4, 4, 0, 0, 0);
    // Without a resolution in the bitmap or a tag, 72 dpi is assumed.
    FreeImage_SetDotsPerMeterX(bitmap.get(), 0);
    FreeImage_SetDotsPerMeterY(bitmap.get(), 0);
    CExposure plain;
    plain.ReadMetadata(bitmap.get());
    EXPECT_EQ(plain.m_iSourceDpi, 72);
    EXPECT_EQ(plain.m_iDestDpi, 72);
    EXPECT_TRUE(plain.m_mapExifTitle.isEmpty());

    FreeImage_SetDotsPerMeterX(bitmap.get(), 3780);  // 96 dpi
    FreeImage_SetDotsPerMeterY(bitmap.get(), 11811);  // 300 dpi
    CExposure dense;
    dense.ReadMetadata(bitmap.get());
    // 11811 dots per metre are 299.9994 dpi, which has to be rounded, not cut to 299. The
    // horizontal 96 dpi does not win.
    EXPECT_EQ(dense.m_iSourceDpi, 300);

    const QString path = exifTempPath("picture.bmp");
    ASSERT_TRUE(FreeImage_Save(FIF_BMP, bitmap.get(), QFile::encodeName(path).constData(), 0));
    auto bmp = exposureOf(path);
    EXPECT_TRUE(bmp->GetExifData().first->isEmpty());
    // The bitmap carries 300 dpi, but a BMP is not read for metadata, so the field stays at 0 and
    // does not even get the fallback of 72.
    EXPECT_EQ(bmp->m_iSourceDpi, 0);
    EXPECT_EQ(bmp->m_iDestDpi, 0);
}

TEST_F(ExifMetadata, FileTextsAreEscapedAndTheMakernoteNeedsAMaker)
{
    Bitmap bitmap = makeRgb8(4, 4, 0, 0, 0);
    // The makernote is there but no Make tag, and the title of that table is built from the maker.
    FreeImage_SetMetadataKeyValue(FIMD_EXIF_MAKERNOTE, bitmap.get(), "Quality", "FINE");
    CExposure withoutMake;
    withoutMake.ReadMetadata(bitmap.get());
    EXPECT_FALSE(withoutMake.m_mapExifTitle.contains(4));

    FreeImage_SetMetadataKeyValue(FIMD_EXIF_MAIN, bitmap.get(), "Make", "<b>x</b>");
    CExposure marked;
    marked.ReadMetadata(bitmap.get());
    // The title and the field keep the raw text. The table is HTML, so there the markup of the
    // file has to be escaped.
    EXPECT_EQ(marked.m_mapExifTitle.value(4), "<b>x</b> Makernote");
    EXPECT_TRUE(marked.m_mapExifTable.value(1).contains("&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_FALSE(marked.m_mapExifTable.value(1).contains("<b>"));
    EXPECT_EQ(marked.m_strMake, "<b>x</b>");
}

TEST_F(ExifMetadata, CutOrGarbledBlocksLoadWhatFreeImageGives)
{
    const QByteArray sound = exifTiffData(cameraMain("NIKON CORPORATION"), kCameraSettings, kGps);
    QByteArray farOffsets = sound;
    // Entries are 12 bytes long from offset 10 and hold their value at + 8, so the loop visits 18,
    // 30 and so on up to 78. Byte + 3 is the highest of a little-endian offset, so 0x7f points far
    // beyond the block.
    for (int at = 10 + 8; at < 10 + 12 * 6; at += 12)  // every value offset of the main directory
        farOffsets[at + 3] = char(0x7f);
    // The cuts end inside the first entry, in the middle and three bytes before the end. The last
    // block is a big-endian header that stops before its directory offset.
    const QByteArray blocks[] = {sound.left(12), sound.left(sound.size() / 2), sound.left(sound.size() - 3),
                                 farOffsets, QByteArray("MM\0*", 4)};
    int index = 0;
    for (const QByteArray& block : blocks) {
        const QString path = exifTempPath(QString("garbled%1.jpg").arg(index++));
        writeJpegWithExif(path, block);
        auto exposure = exposureOf(path);
        exposure->GetExifData();
        // What gets loaded is left open; the read has to come to an end and be marked as done.
        EXPECT_TRUE(exposure->m_bExifRead) << index;
    }
}

// The main directory of exifTiffData starts at 8 with six entries from 10:
// Make, Model, two resolutions, the EXIF and the GPS pointer; then the
// offset of the thumbnail directory at 82.
QByteArray withU32(QByteArray block, int at, uint32_t value)
{
    // The block is a copy and data() detaches it, so the sound block of the caller stays whole for
    // the next case.
    qToLittleEndian(value, block.data() + at);
    return block;
}

TEST_F(ExifMetadata, BlocksReachingPastThemselvesAreLeftOutOfTheLoad)
{
    const QByteArray sound = exifTiffData(cameraMain("NIKON CORPORATION"), kCameraSettings, kGps);
    QByteArray manyEntries = sound;
    // The entry count is the first two bytes of the directory. 65535 entries of 12 bytes would
    // need 786420 bytes.
    qToLittleEndian(uint16_t(0xffff), manyEntries.data() + 8);
    // Each case breaks one spot of the sound block: offset 18 is the position of the Make text, 66
    // the EXIF pointer and 78 the GPS pointer. A GPS directory four bytes before the end has room
    // for its count but not for a single entry. The two cases that point to 8 make the directories
    // run in a circle.
    const struct {
        const char* name;
        QByteArray block;
    } cases[] = {
        {"main directory with 0xFFFF entries", manyEntries},
        {"Make stored past the end", withU32(sound, 10 + 8, 0x7fff0000)},
        {"GPS directory past the end", withU32(sound, 10 + 5 * 12 + 8, uint32_t(sound.size() - 4))},
        {"EXIF pointer at the main directory", withU32(sound, 10 + 4 * 12 + 8, 8)},
        {"thumbnail directory is the main one", withU32(sound, 82, 8)},
        {"header only", sound.left(8)},
    };
    // Without this a check that refuses every block would pass the loop below.
    EXPECT_TRUE(ExifBlockFits(sound));
    int index = 0;
    for (const auto& c : cases) {
        EXPECT_FALSE(ExifBlockFits(c.block)) << c.name;
        const QString path = exifTempPath(QString("unfit%1.jpg").arg(index++));
        writeJpegWithExif(path, c.block);
        // The picture itself must still load; just its metadata is missing.
        Bitmap bitmap(FiLoad(FIF_JPEG, path, 0));
        ASSERT_TRUE(bitmap) << c.name;
        EXPECT_EQ(FreeImage_GetWidth(bitmap.get()), 16u) << c.name;
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap.get()), 0u) << c.name;

        auto exposure = exposureOf(path);
        EXPECT_TRUE(exposure->GetExifData().first->isEmpty()) << c.name;
        EXPECT_EQ(exposure->m_iSourceDpi, 72) << c.name;  // the picture's own header was read
    }

    const QString soundPath = exifTempPath("sound.jpg");
    writeJpegWithExif(soundPath, sound);
    Bitmap kept(FiLoad(FIF_JPEG, soundPath, 0));
    ASSERT_TRUE(kept);
    // The counterpart to the loop: a fitting block reaches the bitmap through the same load
    // function.
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, kept.get()), 0u);
}

TEST_F(ExifMetadata, OnlyTheUnfitExifSegmentIsCut)
{
    const QByteArray head("\xff\xd8", 2);
    // A segment is a marker and a big-endian length that counts its own two bytes: 5 is 2 + the
    // three letters.
    const QByteArray comment = QByteArray("\xff\xfe\x00\x05", 4) + "abc";
    // The length 10 is 2 + 8. After the six bytes of the Exif name just "MM" is left, too short
    // for a TIFF header.
    const QByteArray unfitExif = QByteArray("\xff\xe1\x00\x0a", 4) + QByteArray("Exif\0\0MM", 8);
    // Start of scan, then bytes that look like another Exif segment. What follows this marker is
    // picture data and must not be searched or cut.
    const QByteArray tail = QByteArray("\xff\xda\x00\x02", 4) + QByteArray("\xff\xe1\x00\x0a", 4);
    QByteArray jpeg = head + comment + unfitExif + tail;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const QList<SFileRange> unfit = UnfitExifSegments(buffer);
    ASSERT_EQ(unfit.size(), 1);
    // 2 bytes of head and 7 of comment put the start at 9, at the marker and not at the data
    // behind it.
    EXPECT_EQ(unfit[0].start, head.size() + comment.size());
    EXPECT_EQ(WithoutRanges(jpeg, unfit), head + comment + tail);
}

TEST_F(ExifMetadata, AFifoReturnsAtOnce)
{
    const QString path = exifTempPath("pipe.jpg");
    // Opening a pipe for reading waits until someone writes to it. Nobody does here, so a read
    // that does not check the file type first would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto exposure = exposureOf(path);
    auto [titles, tables] = exposure->GetExifData();
    EXPECT_TRUE(titles->isEmpty());
    EXPECT_TRUE(tables->isEmpty());
}

TEST_F(ExifMetadata, GpsReferencesAreUpperCasedAndEmptyArgumentsKeepFields)
{
    CExposure exposure;
    exposure.SetGPS("s", "w", "1:2:3.04", "5:6:7.08");
    // Empty arguments mean "no change", so the values of the first call must survive.
    exposure.SetGPS("", "", "", "");
    EXPECT_EQ(exposure.m_strGPSLatitudeRef, "S");
    EXPECT_EQ(exposure.m_strGPSLongitudeRef, "W");
    EXPECT_EQ(exposure.m_strGPSLatitude, "1:2:3.04");
    EXPECT_EQ(exposure.m_strGPSLongitude, "5:6:7.08");
}

}  // namespace
