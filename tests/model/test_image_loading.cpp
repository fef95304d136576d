/*
 * Writes picture files into a temporary folder, loads them and compares the series, its pixels and
 * the recorded messages with what the file should give. The usual path is a write helper, then
 * entriesOf, then LoadImages, which does the reading itself because the entries carry no bitmap.
 * Besides good pictures there are damaged, oversized and non-regular files, built byte by byte
 * where no library would write them. Messages collect in the fixture, so tests with several loads
 * clear them in between. Rescaling, EXIF rotation and the JPEG writer are called directly, without
 * a series.
 */
#include "model/exposure_series.h"

#include "app/statistic.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "model/bitmap_conversion.h"
#include "model/image_file_access.h"
#include "model/image_loader.h"
#include "model/series_host.h"
#include "model/user_messages.h"
#include "tests/support/hostile_files.h"
#include "tests/support/model_test_support.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <vector>

using namespace modeltest;

namespace {

// Registers itself as the global series host for as long as it lives, so a test creates it before
// its series and keeps only one at a time. The statistic member is built before the constructor
// registers the host, and the host is withdrawn before the member is destroyed.
class StatisticHost : public ISeriesHost
{
public:
    StatisticHost() : statistic(testsupport::homeDir() + "/") { SetSeriesHost(this); }
    ~StatisticHost() override { SetSeriesHost(nullptr); }
    HDRStatistic* GetStatistic() override { return &statistic; }
    int GetWeightPresetIndex() const override { return -1; }
    void NoteSeriesCalculated() override {}
    void RefreshCompareDockUnlessPostProcessing() override {}
    bool IsFilterPluginMode() const override { return false; }
    HDRStatistic statistic;
};

// Colour gradients in all three channels, so that a swapped channel or a
// flipped picture shows.
Bitmap makePicture(int width, int height)
{
    // Red follows only x and green only y, so an exchange of the two or a mirrored axis changes
    // the pixels.
    return makeBitmap(FIT_BITMAP, width, height, 24, [&](BYTE* p, int x, int y) {
        p[FI_RGBA_RED] = BYTE(x * 255 / width);
        p[FI_RGBA_GREEN] = BYTE(y * 255 / height);
        p[FI_RGBA_BLUE] = BYTE((x + y) & 0xff);
    });
}

QString tempPath(const QString& name) { return testsupport::tempDir() + "/" + name; }

QString writePicture(const QString& name, FREE_IMAGE_FORMAT format, int width, int height, bool sixteenBits = false)
{
    const QString path = tempPath(name);
    Bitmap picture = makePicture(width, height);
    // Stays null for 8-bit files; the 16-bit copy is a second bitmap with its own owner.
    Bitmap wide(sixteenBits ? FreeImage_ConvertToRGB16(picture.get()) : nullptr);
    // The last argument is the JPEG quality; the other formats are saved with their defaults.
    FreeImage_Save(format, sixteenBits ? wide.get() : picture.get(), QFile::encodeName(path).constData(),
                   format == FIF_JPEG ? 90 : 0);
    return path;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PNG that is only its signature, a header chunk claiming the size and a
// few bytes of broken data.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // PNG stores its numbers with the highest byte first: 30000 is 0x7530 and becomes 00 00 75 30.
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, 0);
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (24 - 8 * i));
        return bytes;
    };
    // The PNG checksum runs over the chunk's type and data but not its length, which is why header
    // below starts with "IHDR".
    const auto crc = [](const QByteArray& data) {
        quint32 c = 0xffffffffu;
        for (char byte : data) {
            c ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xffffffffu;
    };
    // The explicit length 5 keeps the zero bytes, at which a plain string literal would end.
    const QByteArray header = "IHDR" + bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // The length 13 counts the two sizes and the five bytes after them, not the type. The header's
    // checksum is right, so a reader gets as far as the claimed size; the file then breaks off
    // after one short IDAT chunk.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + header + bigEndian(crc(header)) +
           bigEndian(4) + "IDAT" + QByteArray("\x01\x02\x03\x04", 4) + bigEndian(0);
}

// A camera RAW file as small as it gets: one uncompressed 16-bit Bayer plane
// (RGGB) with the tags a DNG reader needs.
void writeTinyDng(const QString& path, int width, int height)
{
    // One TIFF directory entry. count is the number of values, not of bytes: tag 33421 has two
    // 16-bit values, so count 2 with four bytes.
    struct Entry {
        quint16 tag, type;
        quint32 count;
        QByteArray value;
    };
    // Writes the low byte first, as the "II" at the start of the file promises.
    const auto shorts = [](std::initializer_list<quint16> values) {
        QByteArray bytes;
        for (quint16 v : values)
            bytes.append(char(v & 0xff)).append(char(v >> 8));
        return bytes;
    };
    const auto longs = [](std::initializer_list<qint32> values) {
        QByteArray bytes;
        for (qint32 v : values)
            for (int i = 0; i < 4; ++i)
                bytes.append(char(quint32(v) >> (8 * i)));
        return bytes;
    };
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Even rows and columns are red, odd ones blue, the rest green. At 64 x 48 the values
            // stay within 16 bits: red ends at 62 * 900 = 55800 and green at 47 * 1100 = 51700.
            const bool red = y % 2 == 0 && x % 2 == 0;
            const bool blue = y % 2 == 1 && x % 2 == 1;
            pixels.append(shorts({quint16(red ? x * 900 : blue ? 30000 : y * 1100)}));
        }
    }
    const quint32 pixelBytes = quint32(pixels.size());
    // Tags in ascending order; the strip offset is filled in below.
    std::vector<Entry> entries = {
        {254, 4, 1, longs({0})},          {256, 4, 1, longs({width})},     {257, 4, 1, longs({height})},
        {258, 3, 1, shorts({16})},        {259, 3, 1, shorts({1})},        {262, 3, 1, shorts({32803})},
        {271, 2, 6, "Maker\0"},            {272, 2, 6, "Model\0"},           {273, 4, 1, longs({0})},
        {277, 3, 1, shorts({1})},         {278, 4, 1, longs({height})},    {279, 4, 1, longs({qint32(pixelBytes)})},
        {284, 3, 1, shorts({1})},         {33421, 3, 2, shorts({2, 2})},  {33422, 1, 4, QByteArray("\0\1\1\2", 4)},
        {50706, 1, 4, QByteArray("\1\4\0\0", 4)}, {50707, 1, 4, QByteArray("\1\1\0\0", 4)},
        {50708, 2, 6, "Model\0"},          {50710, 1, 3, QByteArray("\0\1\2", 3)}, {50711, 3, 1, shorts({1})},
        {50717, 4, 1, longs({65535})},
        {50721, 10, 9, longs({1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1})},
        {50728, 5, 3, longs({1, 1, 1, 1, 1, 1})}, {50778, 3, 1, shorts({21})},
    };
    // Header 8, entry count 2, 12 bytes per entry and 4 for the next directory's offset: with 24
    // entries the data starts at 8 + 2 + 288 + 4 = 302.
    const quint32 dataOffset = 8 + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray directory = shorts({quint16(entries.size())});
    QByteArray data;
    quint32 stripOffset = dataOffset;
    // The pixels follow the long values, so their offset is known only after adding those up: 6 +
    // 6 + 6 + 72 + 24 = 114 bytes put them at 416. The limit of 4 and the rounding must match the
    // writing loop, or tag 273 points to the wrong place.
    for (const Entry& entry : entries) {
        if (entry.value.size() > 4)
            stripOffset += quint32(entry.value.size() + entry.value.size() % 2);
    }
    for (Entry& entry : entries) {
        // The placeholder was four bytes as well, so filling it in moves nothing.
        if (entry.tag == 273)
            entry.value = longs({qint32(stripOffset)});
        directory += shorts({entry.tag, entry.type}) + longs({qint32(entry.count)});
        // TIFF keeps values of up to four bytes in the entry itself, padded with zeros at the end;
        // longer ones are replaced by their offset.
        if (entry.value.size() <= 4) {
            directory += entry.value + QByteArray(4 - entry.value.size(), 0);
        } else {
            // Taken before the value is appended, so it names the value's first byte: 302 for the
            // first, 308 for the second.
            directory += longs({qint32(dataOffset + data.size())});
            data += entry.value;
            // TIFF wants values at even offsets.
            if (data.size() % 2)
                data.append(char(0));
        }
    }
    // The 8 is the offset of the directory, right after the header; the 0 after it says that no
    // second directory follows.
    writeBytes(path, QByteArray("II*\0", 4) + longs({8}) + directory + longs({0}) + data + pixels);
}

// The file's pixels as the conversion gives them.
std::vector<uint16_t> convertedPixels(const QString& path, FREE_IMAGE_FORMAT format)
{
    // Reads the file with FreeImage and the converter directly, so the comparison shows what the
    // loader does in between. A mistake in the converter itself would appear on both sides and go
    // unnoticed.
    Bitmap bitmap(FreeImage_Load(format, QFile::encodeName(path).constData(), format == FIF_JPEG ? 10 : 0));
    std::vector<uint16_t> pixels(size_t(FreeImage_GetWidth(bitmap.get())) * FreeImage_GetHeight(bitmap.get()) * 3);
    ConvertFiBitmapToRGB48(bitmap.get(), pixels.data(), false);
    return pixels;
}

std::vector<uint16_t> plane(const uint16_t* data, int width, int height)
{
    return std::vector<uint16_t>(data, data + size_t(width) * size_t(height) * 3);
}

VecSExp entriesOf(const QStringList& paths)
{
    VecSExp entries;
    for (const QString& path : paths)
        entries.append(SExp{path, nullptr, -1.0f});
    return entries;
}

class ImageLoading : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Set after the base class's setup, so that the setup cannot undo it. The pixel
        // comparisons need the full-size plane.
        CDocumentState::Instance().m_bPreviewMode = false;
    }
    RecordedMessages recorded;
};

struct FormatCase {
    const char* name;
    std::function<QString()> write;
    // The file's pixels as the conversion gives them; -1 (camera RAW): the
    // picture only has to be neither empty nor flat.
    FREE_IMAGE_FORMAT format;
    int width, height;
};

TEST_F(ImageLoading, EachFormatGivesOneExposureAndAFullSizeWorkingImageOfTheFilesPixels)
{
    const FormatCase cases[] = {
        {"PNG", [] { return writePicture("picture.png", FIF_PNG, 120, 80); }, FIF_PNG, 120, 80},
        {"JPEG", [] { return writePicture("picture.jpg", FIF_JPEG, 120, 80); }, FIF_JPEG, 120, 80},
        {"TIFF", [] { return writePicture("picture.tif", FIF_TIFF, 120, 80); }, FIF_TIFF, 120, 80},
        {"16-bit TIFF", [] { return writePicture("picture16.tif", FIF_TIFF, 120, 80, true); }, FIF_TIFF, 120, 80},
        {"DNG",
         [] {
             writeTinyDng(tempPath("tiny.dng"), 64, 48);
             return tempPath("tiny.dng");
         },
         FIF_UNKNOWN, 64, 48},
    };
    // Lives outside the loop, so that the statistic sees the loads of all the formats and outlasts
    // the series.
    StatisticHost host;
    for (const FormatCase& format : cases) {
        SCOPED_TRACE(format.name);
        recorded.messages.clear();
        const QString path = format.write();
        CExposureSeries series;
        VecSExp entries = entriesOf({path});
        series.LoadImages(entries);

        // These have to be ASSERTs: the copy below reads width * height * 3 values from m_pRGB and
        // would run past a missing or smaller plane.
        ASSERT_EQ(series.GetExposureCount(), 1);
        ASSERT_EQ(series.m_iWidth, format.width);
        ASSERT_EQ(series.m_iHeight, format.height);
        ASSERT_NE(series.m_pRGB, nullptr);
        const std::vector<uint16_t> pixels = plane(series.m_pRGB, format.width, format.height);
        if (format.format != FIF_UNKNOWN)
            EXPECT_EQ(pixels, convertedPixels(path, format.format));
        else
            EXPECT_NE(*std::min_element(pixels.begin(), pixels.end()), *std::max_element(pixels.begin(), pixels.end()));
        EXPECT_FALSE(CDocumentState::Instance().m_bPreviewMode);
        // The warning comes with the first file already, since one image fills the series.
        EXPECT_TRUE(recorded.has("Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1));
        EXPECT_TRUE(recorded.atLevel(2).empty());
    }
    // The DNG is loaded last and has only 64 * 48 = 3072 pixels, so 9600 shows that the statistic
    // keeps the maximum and not the latest size.
    EXPECT_EQ(host.statistic.Value("m_iLargestImageLoaded"), 120 * 80);
}

TEST_F(ImageLoading, ABadFileGivesOneErrorNamingItAndAGoodFileAfterItStillLoads)
{
    const QString good = writePicture("good.png", FIF_PNG, 64, 48);
    const QByteArray png = readBytes(writePicture("whole.png", FIF_PNG, 200, 150));
    const QByteArray jpeg = readBytes(writePicture("whole.jpg", FIF_JPEG, 200, 150));
    struct BadFile {
        const char* name;
        QByteArray bytes;
        const char* text;  // in the one error besides the file name
    };
    // The damaged files fail while decoding; the oversized ones already have too large a size in
    // the header. square.png claims 400 megapixels against a limit of about 89.5.
    const BadFile cases[] = {
        {"empty.jpg", QByteArray(), ""},
        {"words.jpg", "Dies ist kein Bild, nur ein Text.\n", ""},
        {"cut.png", png.left(png.size() / 2), ""},
        {"cut.jpg", jpeg.left(jpeg.size() * 9 / 10), ""},
        {"claims.png", pngHeaderOnly(30000, 30000), ""},
        {"notes.txt", "Notizen\n", "Datei ist kein Bild"},
        {"huge.png", pngHeaderOnly(1000000, 1000000), "Bild ist zu groß"},
        // The smaller side grows to 32.25 pixels: 32 x 3,225,000 is past the
        // largest picture the engine holds, though the file is tiny.
        {"thin.png", pngHeaderOnly(1, 100000), "Bild ist zu groß"},
        {"square.png", pngHeaderOnly(20000, 20000), "Bild ist zu groß"},
    };
    // The CPU limit the start-up sets: pictures up to about 89.5 megapixels.
    const double startLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        const QString path = tempPath(bad.name);
        writeBytes(path, bad.bytes);

        recorded.messages.clear();
        CExposureSeries alone;
        VecSExp entries = entriesOf({path});
        alone.LoadImages(entries);
        EXPECT_EQ(alone.GetExposureCount(), 0);
        // A failed file must leave the size unset, or the good file after it would meet a series
        // already sized by a picture it never got.
        EXPECT_EQ(alone.m_iWidth, -1);
        EXPECT_EQ(alone.m_iHeight, -1);
        const std::vector<Message> errors = recorded.atLevel(2);
        // Stops before errors[0] is read from an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].text.startsWith(QString(bad.name) + ": ")) << errors[0].text.toStdString();
        EXPECT_TRUE(errors[0].text.contains(bad.text)) << errors[0].text.toStdString();

        // Cleared again, so the count at the end of the loop belongs to the pair alone.
        recorded.messages.clear();
        CExposureSeries series;
        VecSExp both = entriesOf({path, good});
        series.LoadImages(both);
        EXPECT_EQ(series.GetExposureCount(), 1);
        // 64 is the good file's width, not one claimed by the bad file.
        EXPECT_EQ(series.m_iWidth, 64);
        EXPECT_EQ(recorded.atLevel(2).size(), 1u);
    }
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, startLimit);
}

TEST_F(ImageLoading, AFileThatIsNoRegularFileIsRefusedWithoutBlocking)
{
    struct Case {
        const char* name;
        bool (*make)(const QString&);
    };
    // Opening a pipe for reading waits for a writer, and /dev/zero never ends. The loader has to
    // look at the kind of file before it opens or reads it; otherwise this test would hang instead
    // of failing.
    const Case cases[] = {{"pipe.png", testsupport::MakeFifo}, {"zero.png", testsupport::LinkToDevZero}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath(c.name);
        ASSERT_TRUE(c.make(path));
        recorded.messages.clear();
        CExposureSeries series;
        VecSExp entries = entriesOf({path});
        series.LoadImages(entries);
        EXPECT_EQ(series.GetExposureCount(), 0);
        EXPECT_TRUE(recorded.has(QString(c.name) + ": Datei ist kein Bild", 2));
        // The road of masks and user textures.
        EXPECT_EQ(LoadImageToFiBitmap(path, nullptr), nullptr);
    }
}

TEST_F(ImageLoading, CheckModeMarksReadableImagesAndLoadsNothing)
{
    const QString image = writePicture("checked.png", FIF_PNG, 40, 40);
    const QString text = tempPath("checked.txt");
    writeBytes(text, "kein Bild\n");
    CImageLoader loader;
    // false asks only whether the file can be read. Results stand in the order of the AddFile
    // calls.
    loader.AddFile(image, false);
    loader.AddFile(text, false);
    loader.LoadAll();
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
    ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
    // The marker is no bitmap, only a sign in a bitmap's place, so it must not be unloaded or read
    // as one.
    EXPECT_EQ(loader.m_vecBitmaps[0], CLoadThread::kReadableMarker);
    EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
    EXPECT_TRUE(recorded.has("checked.txt: Datei ist kein Bild", 2));
}

TEST_F(ImageLoading, ASecondGoodFileIsUnloadedAndReported)
{
    const QString first = writePicture("first.png", FIF_PNG, 64, 48);
    const QString second = writePicture("second.png", FIF_PNG, 64, 48);
    CExposureSeries series;
    VecSExp entries = entriesOf({first, second});
    series.LoadImages(entries);
    ASSERT_EQ(series.GetExposureCount(), 1);
    // The first path in the list wins, so the order of the entries decides which picture is kept.
    EXPECT_EQ(series.GetExposure(0)->m_strFilePath, first);
    EXPECT_TRUE(recorded.has("Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1));
    // Files left over give an error (level 2) on top of the warning about the limit.
    EXPECT_TRUE(recorded.has("Es konnten nicht alle Bilder geladen werden.", 2));
}

TEST_F(ImageLoading, ALongListDecodesOnlyWhatTheSeriesTakes)
{
    // As a ".lif" naming many pictures hands them in.
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << writePicture(QString("listed%1.jpg").arg(i), FIF_JPEG, 64, 48);
    CExposureSeries series;
    VecSExp entries = entriesOf(paths);
    series.LoadImages(entries);
    ASSERT_EQ(series.GetExposureCount(), 1);
    // "Lade Bild" announces a file being decoded, so its absence for the other five shows that
    // they were skipped and not decoded and thrown away.
    EXPECT_TRUE(recorded.has("Lade Bild: listed0.jpg", 0));
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(recorded.has(QString("Lade Bild: listed%1.jpg").arg(i), 0)) << i;
    EXPECT_TRUE(recorded.has("Es konnten nicht alle Bilder geladen werden.", 2));
}

TEST_F(ImageLoading, RescaleFollowsTheImportPercentageAndTheSizeBounds)
{
    struct Case {
        double percent;
        int width, height;
        int forcedWidth, forcedHeight;
        int expectedWidth, expectedHeight;
    };
    // The percentage applies to the area: 25 % scales a side by the root of 0.25, so 400 x 200
    // becomes 200 x 100. In the second case the factor is 32.25 / 10 = 3.225, and 64.5 x 32.25 is
    // cut to 64 x 32. A forced size of -1 means that none is given.
    const Case cases[] = {
        {25.0, 400, 200, -1, -1, 200, 100},   // a quarter of the pixels: half of each side
        {100.0, 20, 10, -1, -1, 64, 32},      // the smaller side grows to 32.25
        {100.0, 400, 200, 300, 150, 300, 150},  // a forced size wins
        {100.0, 400, 200, -1, -1, 400, 200},  // unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% " << c.width << "x" << c.height);
        SRawImportSettings settings;
        settings.dScalePercent = c.percent;
        SettingsScope scope(settings);
        MP_UI_SetDebugOutput(0);
        // Given away to RescaleBitmap, which returns either this bitmap or a new one. The result
        // owns whichever comes back; afterwards original serves only for comparing addresses.
        FIBITMAP* original = makePicture(c.width, c.height).release();
        testing::internal::CaptureStdout();
        Bitmap result(CExposureSeries::RescaleBitmap(original, -1.0f, c.forcedWidth, c.forcedHeight));
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(int(FreeImage_GetWidth(result.get())), c.expectedWidth);
        EXPECT_EQ(int(FreeImage_GetHeight(result.get())), c.expectedHeight);
        const bool changed = c.expectedWidth != c.width || c.expectedHeight != c.height;
        EXPECT_EQ(result.get() == original, !changed);
        EXPECT_EQ(printed.find("ReScaling Image: ") != std::string::npos, changed) << printed;
    }
    EXPECT_EQ(CExposureSeries::RescaleBitmap(nullptr, -1.0f, -1, -1), nullptr);
}

TEST_F(ImageLoading, ExifOrientationTurnsThePictureUpright)
{
    SRawImportSettings settings;
    settings.bAutoRotate = true;
    SettingsScope scope(settings);
    const Bitmap upright = makePicture(40, 20);
    // Orientation 6: the stored rows are the picture's right side.
    FIBITMAP* stored = FreeImage_Rotate(upright.get(), 90.0);
    FITAG* tag = FreeImage_CreateTag();
    const WORD rightSideTop = 6;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof rightSideTop);
    // Type, count and length are set before the value, because FreeImage uses them to decide how
    // many bytes to copy.
    FreeImage_SetTagValue(tag, &rightSideTop);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, stored, "Orientation", tag);
    // The bitmap keeps its own copy of the tag, so this one is freed here.
    FreeImage_DeleteTag(tag);

    // The function takes over the stored bitmap, so only its result has an owner here.
    Bitmap turned(RotateByExifOrientation(stored));
    ASSERT_EQ(FreeImage_GetWidth(turned.get()), 40u);
    ASSERT_EQ(FreeImage_GetHeight(turned.get()), 20u);
    std::vector<uint16_t> expected(40 * 20 * 3), actual(40 * 20 * 3);
    ConvertFiBitmapToRGB48(upright.get(), expected.data(), false);
    ConvertFiBitmapToRGB48(turned.get(), actual.data(), false);
    EXPECT_EQ(actual, expected);
    // Marked upright: a second pass leaves it as it is.
    FIBITMAP* same = turned.get();
    // If the tag still said 6, a second pass would turn the picture on its side. The same pointer
    // coming back also means that there is no second bitmap to free.
    EXPECT_EQ(RotateByExifOrientation(same), same);
}

}  // namespace

// The alignment's JPEG writer: the high bytes of the picture, top row first;
// only a ".jpg" path in any case; the scratch buffer given back first.
TEST_F(ImageLoading, SaveJpegImageWritesTheHighBytesOfAJpgPathOnly)
{
    constexpr int w = 32, h = 16;
    std::vector<uint16_t> image(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &image[(size_t(y) * w + x) * 3];
            const bool top = y < h / 2;
            // Top and bottom half differ in red and blue, so a flipped picture or exchanged
            // channels would show. The high byte of 0xC8FF is 0xC8, which the file should hold.
            p[0] = top ? 0xC8FF : 0x2000;
            p[1] = 0x6400;
            p[2] = top ? 0x1E80 : 0xB400;
        }
    const QString folder = testsupport::tempDir() + "/jpeg";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Makes sure that a scratch buffer exists; otherwise the size of 0 checked after the save
    // would prove nothing.
    ASSERT_NE(MP_GetBuffer(4096), nullptr);
    ASSERT_TRUE(SaveJpegImage(folder + "/frame.JPG", image.data(), 100, w, h));
    EXPECT_EQ(MP_buffer_size, 0u);

    FIBITMAP* written = FreeImage_Load(FIF_JPEG, QFile::encodeName(folder + "/frame.JPG").constData(), 0);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(int(FreeImage_GetWidth(written)), w);
    EXPECT_EQ(int(FreeImage_GetHeight(written)), h);
    // FreeImage's first scan line is the bottom row.
    const BYTE* bottom = FreeImage_GetScanLine(written, 0) + 3 * (w / 2);
    const BYTE* top = FreeImage_GetScanLine(written, h - 1) + 3 * (w / 2);
    // Within what the JPEG's colour subsampling moves a saturated colour.
    EXPECT_NEAR(top[FI_RGBA_RED], 0xC8, 10);
    EXPECT_NEAR(top[FI_RGBA_GREEN], 0x64, 10);
    EXPECT_NEAR(top[FI_RGBA_BLUE], 0x1E, 10);
    EXPECT_NEAR(bottom[FI_RGBA_RED], 0x20, 10);
    EXPECT_NEAR(bottom[FI_RGBA_BLUE], 0xB4, 10);
    FreeImage_Unload(written);

    // The extension decides before anything is written, so no file appears under the refused name.
    EXPECT_FALSE(SaveJpegImage(folder + "/frame.png", image.data(), 90, w, h));
    EXPECT_FALSE(QFile::exists(folder + "/frame.png"));
    // The folder does not exist and is not created, so the save fails.
    EXPECT_FALSE(SaveJpegImage(folder + "/missing/frame.jpg", image.data(), 90, w, h));
    // Hidden files are listed too, so a temporary file whose name starts with a dot would also be
    // found.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"frame.JPG"}))
        << "no temporary file is left behind";
}
