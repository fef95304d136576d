// The result writers on real FreeImage files: every ending read back, the
// option flags as they land in the files, the failure paths, and the export
// crop with its burnt-in caption.

#include "engine/convert/float_merge.h"
#include "engine/engine_init.h"
#include "engine/progress/progress_thread.h"
#include "gui/progress/progress_window.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/mainwindow/export/crop_subtitle.h"
#include "gui/mainwindow/export/result_writers.h"
#include "gui/tools/crop/crop_data.h"
#include "tests/support/hostile_files.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <unistd.h>
#include <sys/resource.h>
#include <vector>

namespace {

// JPEG 2000 needs some size for its resolution levels.
constexpr int kWidth = 64;
// Together with kWidth this gives a boundary between the halves at row 32, so rows 16 and 48,
// which the tests probe, lie in the middle of their flat halves.
constexpr int kHeight = 64;

// Top half 0x12FF, bottom half 32768: JPEG blocks stay flat, and the halves
// show which way up the file is.
std::vector<uint16_t> twoBlockImage()
{
    // Interleaved RGB with no row padding: sample i of row y sits at y * kWidth * 3 + i.
    std::vector<uint16_t> image(kWidth * kHeight * 3);
    // All three channels get the same value, so a grey picture results. 0x12FF also tells dropping
    // the low byte (0x12) from rounding to the nearest 8-bit value, since 4863 / 257 is 18.9 and
    // would give 0x13.
    for (int y = 0; y < kHeight; ++y)
        for (int i = 0; i < kWidth * 3; ++i)
            image[y * kWidth * 3 + i] = y < kHeight / 2 ? 0x12FF : 32768;
    return image;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so tests that
// compare two files first assert that one of them has content.
QByteArray readResultFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The format is taken from the file's signature, not its ending, so a file written in the wrong
// format under the right name shows up in the bitmap's type. The caller unloads the bitmap; null
// means the file could not be read.
FIBITMAP* load(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
}

// The red channel of the pixel at image row y (top first), column 0, as the
// bitmap stores it.
double redAt(FIBITMAP* bitmap, int y)
{
    const BYTE* line = FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1 - y);
    // The result stays in the scale of the file: 0 to 255, 0 to 65535, or linear float. Expected
    // values must be given in that same scale.
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_RGB16:
        return reinterpret_cast<const FIRGB16*>(line)->red;
    case FIT_RGBF:
        return reinterpret_cast<const FIRGBF*>(line)->red;
    default:
        // The position of red within an 8-bit pixel depends on the platform's byte order, so the
        // library's constant is used and not a fixed 0.
        return line[FI_RGBA_RED];
    }
}

// Opens a progress session with category 4 and collects what it shows; an
// error report is continued by a timer so the session can end.
class CReports
{
public:
    // The reports reach a real progress window, as under the main window.
    CReports() : m_session((InstallProgressWindow(), new HDRProgressThread(1, 0))) { m_session->AddCategory(4); }
    // Covers tests that never ask for the text, and those that leave early on a failed assertion.
    ~CReports() { End(); }

    // Takes the text from the window, then closes the session. A second call finds m_session null
    // and returns the stored text, so calling it by hand and again from the destructor does no
    // harm.
    QString End()
    {
        if (!m_session)
            return m_text;
        // Pending events run first, so that reports travelling through the event loop are in the
        // log before it is copied.
        QCoreApplication::processEvents();
        // The window is looked up through the session, so the text has to be copied before the
        // session is deleted. Without a window the text stays empty.
        if (HDRProgressWindow* window = HDRProgressWindow::Of(m_session))
            m_text = window->MessageLog()->toPlainText();
        // The timer can only fire while the delete below runs an event loop, that is, while the
        // session waits for its Continue button. Being local, it is gone when End returns.
        QTimer clicker;
        clicker.setInterval(5);
        QObject::connect(&clicker, &QTimer::timeout, [this] {
            // m_session is cleared only after the delete has returned, so during the wait it still
            // leads to the window.
            HDRProgressWindow* window = m_session ? HDRProgressWindow::Of(m_session) : nullptr;
            if (window && window->ContinueButton()->isVisible())
                window->ContinueButton()->click();
        });
        // Must come before the delete: with an error shown, nobody else would press the button and
        // the test would hang.
        clicker.start();
        delete m_session;
        m_session = nullptr;
        return m_text;
    }

private:
    // Owned by this object; null once End has run.
    HDRProgressThread* m_session;
    QString m_text;
};

// Each test gets a fresh object, and with it its own temporary folder and its own copy of the
// picture. The engine is set up once for the whole suite.
class ResultWritersTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    // A failed assertion here keeps the test body from running, so no test writes to a folder that
    // does not exist.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Takes plain names as well as names with a subfolder, such as "missing/x.tif". It creates
    // nothing.
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    // Writes the two-block image with default options; returns the reports.
    QString write(const QString& name, int quality = 100, const SResultWriterSettings& settings = {},
                  const SCropData* crop = nullptr)
    {
        // The session must be open before the write, since it collects what the writer reports.
        // Each call has its own, so the returned text covers this one write only.
        CReports reports;
        WriteResultImage(path(name), m_image.data(), kWidth, kHeight, quality, false, {}, crop, settings);
        return reports.End();
    }

    // A test may change this before calling write, as the one on protected sources does.
    std::vector<uint16_t> m_image = twoBlockImage();
    // The X characters are replaced by a unique suffix, and the folder is removed with the object.
    QTemporaryDir m_dir{testsupport::tempDir() + "/writers-XXXXXX"};
};

// The name handed to the writer, the name expected on disk, and what FreeImage must find there:
// the type and the red values in the middle of the top and bottom halves.
struct SEndingCase {
    const char* name;
    const char* written;
    FREE_IMAGE_TYPE type;
    double top;
    double bottom;
    // Multiplied by the expected value where that is above 1, otherwise taken as it is. With 0 the
    // value must match exactly.
    double tolerance;
};

double floatOf(double v) { return std::pow(v / 65535.0, 2.2); }

const SEndingCase kEndings[] = {
    {"a.tif", "a.tif", FIT_BITMAP, 0x12, 0x80, 0},
    {"a.pn8", "a.png", FIT_BITMAP, 0x12, 0x80, 0},
    {"a.jpg", "a.jpg", FIT_BITMAP, 0x12, 0x80, 1},
    {"a.tiff", "a.tiff", FIT_RGB16, 0x12FF, 32768, 0},
    {"a.TIFF", "a.TIFF", FIT_RGB16, 0x12FF, 32768, 0},
    {"a.png", "a.png", FIT_RGB16, 0x12FF, 32768, 0},
    {"a.jp2", "a.jp2", FIT_RGB16, 0x12FF, 32768, 0},
    {"a.ppm", "a.ppm", FIT_RGB16, 0x12FF, 32768, 0},
    {"a.hdr", "a.hdr", FIT_RGBF, floatOf(0x12FF), floatOf(32768), 0.01},
    {"a.exr", "a.exr", FIT_RGBF, floatOf(0x12FF), floatOf(32768), 0.001},
    {"a.tif32", "a.tif", FIT_RGBF, floatOf(0x12FF), floatOf(32768), 1e-6},
    {"a.pfm", "a.pfm", FIT_RGBF, floatOf(0x12FF), floatOf(32768), 1e-6},
};

}  // namespace

// A file stored upside down would swap the two values, so the probes at rows 16 and 48 check
// orientation and depth at once.
TEST_F(ResultWritersTest, EveryEndingReadsBackUprightAtItsDepth)
{
    for (const SEndingCase& c : kEndings) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case because "a.tif" and "a.tif32" both end up as a.tif,
        // and "a.pn8" and "a.png" as a.png. A file left by an earlier case could otherwise pass
        // for the new one.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        const QString reports = write(c.name);
        EXPECT_TRUE(reports.contains("Speichern erfolgreich")) << reports.toStdString();
        // Hidden files are listed too, so a temporary file left beside the result fails the test.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.written});
        FIBITMAP* bitmap = load(path(c.written));
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(bitmap), c.type);
        EXPECT_NEAR(redAt(bitmap, 16), c.top, c.tolerance * std::max(1.0, c.top));
        EXPECT_NEAR(redAt(bitmap, 48), c.bottom, c.tolerance * std::max(1.0, c.bottom));
        FreeImage_Unload(bitmap);
    }
}

// FreeImage itself can write BMP, so the refusal has to come from the writer. An unknown ending is
// silent: neither a success nor an error message appears.
TEST_F(ResultWritersTest, UnknownEndingWritesAndReportsNothing)
{
    EXPECT_TRUE(write("p.bmp").isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// The TIFF compression tag (259) of the first directory of a little-endian file.
int tiffCompressionTag(const QByteArray& file)
{
    // The casts to uint8_t keep bytes from 0x80 up from turning negative where char is signed.
    // Offsets are not checked against the size, so the caller must pass a complete file.
    const auto u16 = [&file](qsizetype at) { return int(uint8_t(file[at])) | int(uint8_t(file[at + 1])) << 8; };
    // The directory's 32-bit offset is stored at byte 4 and is put together from two 16-bit
    // halves.
    const qsizetype ifd = u16(4) | qsizetype(u16(6)) << 16;
    // The directory starts with a 16-bit entry count, followed by entries of 12 bytes: tag, type,
    // count, value. With the directory at 8, entry 1 starts at 8 + 2 + 12 = 22 and its value at
    // 30.
    for (int entry = 0; entry < u16(ifd); ++entry) {
        const qsizetype at = ifd + 2 + entry * 12;
        // The compression is a 16-bit number, so it is held in the entry itself and not behind an
        // offset.
        if (u16(at) == 259)
            return u16(at + 8);
    }
    // No valid compression value is negative, so a missing tag cannot be taken for one.
    return -1;
}

TEST_F(ResultWritersTest, TiffCompressionOptionReachesTheFile)
{
    // Indexed by the option value: 0 is uncompressed, 1 PackBits, 2 Deflate, 3 LZW, each given by
    // its number in the TIFF tag.
    const int kTags[] = {1, 32773, 32946, 5};
    for (int compression = 0; compression < 4; ++compression) {
        SResultWriterSettings settings;
        settings.iTiffCompression = compression;
        // Each pass replaces the file of the pass before. If the replacement failed, the old tag
        // would still be there and the comparison would fail.
        write("c.tiff", 100, settings);
        EXPECT_EQ(tiffCompressionTag(readResultFile(path("c.tiff"))), kTags[compression]) << compression;
    }
}

TEST_F(ResultWritersTest, UncompressedInterlacedPng)
{
    SResultWriterSettings settings;
    settings.iPngCompression = 0;
    settings.bPngInterlaced = true;
    write("i.png", 100, settings);
    const QByteArray file = readResultFile(path("i.png"));
    // Makes sure the fixed offsets read below exist.
    ASSERT_GT(file.size(), 60);
    // A PNG starts with 8 signature bytes and a 4-byte chunk length, so the first chunk's name is
    // at 12 and its data at 16. The interlace method is the last of the 13 data bytes, hence
    // offset 28.
    EXPECT_EQ(file.mid(12, 4), "IHDR");
    EXPECT_EQ(int(file[28]), 1);  // interlace method
    // The compressed data starts 4 bytes after this position, so + 6 is the first byte behind the
    // zlib header. Its lowest bit marks the last block, and the two bits above it hold the block
    // type.
    const qsizetype idat = file.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    // After the two zlib header bytes: block type 00, stored.
    EXPECT_EQ((uint8_t(file[idat + 6]) >> 1) & 3, 0);
}

// The quantisation tables of a JPEG file.
QByteArray quantTables(const QByteArray& file)
{
    QByteArray tables;
    // The marker is followed by a big-endian length that counts its own two bytes but not the
    // marker. A segment with one 8-bit table has length 67, so 2 + 67 = 69 bytes are taken. The
    // search does not follow the file's structure, so it also finds the tables of an embedded
    // thumbnail.
    for (qsizetype at = file.indexOf("\xFF\xDB"); at >= 0; at = file.indexOf("\xFF\xDB", at + 2))
        tables += file.mid(at, 2 + (uint8_t(file[at + 2]) << 8 | uint8_t(file[at + 3])));
    return tables;
}

// The tables FreeImage writes for a quality, as the reference.
QByteArray referenceTables(const QString& path, int quality)
{
    // The picture's content does not matter here, since the tables depend on the quality alone.
    FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
    // FreeImage takes the JPEG quality as a plain number in the flags argument.
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), quality);
    FreeImage_Unload(bitmap);
    return quantTables(readResultFile(path));
}

TEST_F(ResultWritersTest, JpegQualityAndProgressive)
{
    SResultWriterSettings slider;
    slider.fJpegQuality = 0.0f;
    // A quality such as 98 is used as given. 100 and 0 leave the choice to the slider setting,
    // whose 0.0 stands for quality 10 and 1.0 for 100.
    EXPECT_EQ(ResultJpegFlags(98, slider), 98);
    EXPECT_EQ(ResultJpegFlags(100, slider), 10);
    EXPECT_EQ(ResultJpegFlags(0, slider), 10);
    slider.fJpegQuality = 1.0f;
    EXPECT_EQ(ResultJpegFlags(100, slider), 100);

    // Back to the low end, so that the file written with 100 below must carry the tables of
    // quality 10. With the slider at 1.0 that difference would vanish.
    slider.fJpegQuality = 0.0f;
    // The main picture's tables come last, after those of the thumbnail.
    write("q98.jpg", 98, slider);
    EXPECT_TRUE(quantTables(readResultFile(path("q98.jpg"))).endsWith(referenceTables(path("r98.jpg"), 98)));
    write("q100.jpg", 100, slider);
    EXPECT_TRUE(quantTables(readResultFile(path("q100.jpg"))).endsWith(referenceTables(path("r10.jpg"), 10)));
    // The counter-check: it shows that the comparison can tell two qualities apart.
    EXPECT_FALSE(quantTables(readResultFile(path("q100.jpg"))).endsWith(referenceTables(path("r98.jpg"), 98)));

    // FF C2 starts the frame header of a progressive JPEG. In compressed JPEG data an FF byte is
    // followed by a zero, so the pair does not turn up there by chance.
    EXPECT_FALSE(readResultFile(path("q98.jpg")).contains("\xFF\xC2"));
    slider.bJpegProgressive = true;
    write("p.jpg", 98, slider);
    EXPECT_TRUE(readResultFile(path("p.jpg")).contains("\xFF\xC2"));
}

TEST_F(ResultWritersTest, MissingFolderIsOneFileError)
{
    const QString target = path("missing/x.tif");
    // The writer does not create the folder. The error must name the full target path and appear
    // exactly once, even if several steps of the write notice the failure.
    const QString reports = write("missing/x.tif");
    EXPECT_EQ(reports.count("Dateifehler: " + target + " konnte nicht erstellt werden"), 1) << reports.toStdString();
    EXPECT_FALSE(reports.contains("Speichern erfolgreich"));
}

TEST_F(ResultWritersTest, WriteFailingPartWayKeepsTheOlderFile)
{
    write("old.png");
    const QByteArray older = readResultFile(path("old.png"));
    ASSERT_FALSE(older.isEmpty());

    // A larger picture, uncompressed, under a file-size limit it cannot meet.
    std::vector<uint16_t> large(512 * 512 * 3, 40000);
    SResultWriterSettings settings;
    // Needed for the failure: a picture of a single colour would compress to less than the limit.
    // Uncompressed it takes 512 * 512 * 6 = 1572864 bytes against 65536 allowed.
    settings.iPngCompression = 0;
    QString reports;
    {
        // Held for this block only and declared before the session, so the session ends while the
        // limit is still in place.
        const testsupport::FileSizeLimit limit(64 * 1024);
        CReports session;
        WriteResultImage(path("old.png"), large.data(), 512, 512, 100, false, {}, nullptr, settings);
        reports = session.End();
    }

    EXPECT_TRUE(reports.contains("Dateifehler:")) << reports.toStdString();
    // The older file must survive byte for byte, so the target may not be opened for writing
    // before the new picture is complete.
    EXPECT_EQ(readResultFile(path("old.png")), older);
    // The unfinished output must be gone as well, under a hidden name too.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
}

TEST_F(ResultWritersTest, ProtectedSourceIsNeverReplaced)
{
    write("source.tif");
    const QByteArray source = readResultFile(path("source.tif"));
    SResultWriterSettings settings;
    // The protected path is the target itself, as when a result is saved over the picture it was
    // made from.
    settings.protectedPaths << path("source.tif");
    // Turns the picture white, so that a replaced file would differ from the bytes read before.
    std::fill(m_image.begin(), m_image.end(), 65535);
    const QString reports = write("source.tif", 100, settings);
    EXPECT_TRUE(reports.contains("Dateifehler:"));
    EXPECT_EQ(readResultFile(path("source.tif")), source);
}

TEST_F(ResultWritersTest, OnlyTheFinalSuffixIsRenamed)
{
    // The folders carry the special endings themselves. Replacing the ending anywhere in the path
    // would send the files to a.tif/ and b.png/.
    QDir().mkpath(path("a.tif32"));
    QDir().mkpath(path("b.pn8"));
    write("a.tif32/x.tif32");
    // The upper-case ending is recognised too, and is replaced by a lower-case .png.
    write("b.pn8/y.PN8");
    EXPECT_TRUE(QFile::exists(path("a.tif32/x.tif")));
    EXPECT_TRUE(QFile::exists(path("b.pn8/y.png")));
    EXPECT_FALSE(QFile::exists(path("a.tif")));
}

TEST_F(ResultWritersTest, SeriesMergeRunsOnlyAtTheBitmapSize)
{
    // A series merge record of half the size: the enlarged image is written
    // from its own pixels, and nothing past the merge's rows is touched.
    std::vector<uint16_t> seriesImage(kWidth / 2 * kHeight / 2 * 3, 65535);
    // The record's buffers hold 32 x 32 entries. Reading them at the picture's 64 x 64 would run
    // past their end.
    std::vector<uint16_t> weights(kWidth / 2 * kHeight / 2, 65535);
    std::vector<int16_t> ghosts(kWidth / 2 * kHeight / 2, 0);
    MP_FloatMergeRecord merge{};
    merge.width = kWidth / 2;
    merge.height = kHeight / 2;
    // The record only points into the three vectors, so they must stay alive until the write is
    // done.
    merge.exposure = {seriesImage.data(), weights.data(), ghosts.data()};
    SResultFloatSource source;
    source.pMerge = &merge;
    {
        CReports reports;
        // The flag is true here, where the other tests pass false, and a record is supplied. The
        // difference in size is what must keep it from being used.
        WriteResultImage(path("m.pfm"), m_image.data(), kWidth, kHeight, 100, true, source, nullptr, {});
    }
    FIBITMAP* bitmap = load(path("m.pfm"));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), unsigned(kWidth));
    // The record is white throughout, so finding the picture's own two values shows that its
    // pixels were written.
    EXPECT_NEAR(redAt(bitmap, 16), floatOf(0x12FF), 1e-6);
    EXPECT_NEAR(redAt(bitmap, 48), floatOf(32768), 1e-6);
    FreeImage_Unload(bitmap);
}

TEST_F(ResultWritersTest, FloatBitmapWriter)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, 4, 4);
    reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, 0))->red = 0.25f;
    {
        CReports reports;
        WriteResultFloatBitmap(path("f.tif32"), bitmap, {});
        // A float bitmap is written only under a float ending; .jpg leaves no file behind, as
        // checked below.
        WriteResultFloatBitmap(path("f.jpg"), bitmap, {});
        EXPECT_TRUE(reports.End().contains("Speichern erfolgreich"));
    }
    // The writer leaves the bitmap to its caller, so it is released here, after both calls.
    FreeImage_Unload(bitmap);
    EXPECT_EQ(tiffCompressionTag(readResultFile(path("f.tif"))), 5);  // always LZW
    EXPECT_FALSE(QFile::exists(path("f.jpg")));
}

// A picture whose every byte differs from its neighbours', at an odd width
// so that 24-bit rows need padding.
std::vector<uint16_t> gradientImage(int width, int height)
{
    // The cast comes first so that the product is formed in size_t and not in int.
    std::vector<uint16_t> image(static_cast<size_t>(width) * height * 3);
    // The multiplication comes before the shift, and the cast keeps the low 16 bits. Sample 0 is 0
    // and sample 1 is 28403, so neighbours are far apart and a shifted or swapped sample changes
    // the file.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
    return image;
}

TEST_F(ResultWritersTest, InPlaceWriterWritesTheSameBytes)
{
    // JPEG 2000 needs some size for its resolution levels.
    const int width = 67;
    const int height = 65;
    const std::vector<uint16_t> image = gradientImage(width, height);
    for (const char* ending : {".tif", ".pn8", ".jpg", ".tiff", ".png", ".jp2", ".ppm", ".exr"}) {
        SCOPED_TRACE(ending);
        const QString copied = path(QString("copied") + ending);
        const QString inPlace = path(QString("inplace") + ending);
        // The in-place writer may overwrite its input, so each ending gets a fresh copy and
        // `image` stays intact as the reference.
        std::vector<uint16_t> given = image;
        {
            CReports reports;
            WriteResultImage(copied, image.data(), width, height, 100, false, {}, nullptr, {});
            WriteResultImageInPlace(inPlace, given.data(), width, height, 100, {});
            // Both writes report to the same session, so two success messages are due.
            EXPECT_EQ(reports.End().count("Speichern erfolgreich"), 2);
        }
        // One lookup serves both paths because they share the ending. The path on disk can differ
        // from the one given: .pn8 becomes .png.
        const SResultFormat* format = FindResultFormat(copied);
        const QByteArray expected = readResultFile(ResultWrittenPath(copied, *format));
        // Without this, two missing files would both read as empty and count as equal.
        ASSERT_FALSE(expected.isEmpty());
        // Compared inside EXPECT_TRUE, so a failure does not print two whole files.
        EXPECT_TRUE(readResultFile(ResultWrittenPath(inPlace, *format)) == expected);
    }
}

// Runs in a child process whose address space is capped a quarter of the
// picture above what it uses: a second full-size copy cannot be had. Bit i of
// the exit code is set when ending i was not written.
int writeInPlaceUnderMemoryCap(const QString& folder)
{
    const int width = 2000;
    const int height = 1500;
    // 9000000 samples, or 18000000 bytes. The buffer is allocated before memory use is measured,
    // so it is already part of the cap.
    std::vector<uint16_t> image(static_cast<size_t>(width) * height * 3);
    const char* endings[] = {".png", ".tiff", ".pn8", ".tif", ".jpg"};
    // The first number in statm is the size of the address space in pages, the same quantity that
    // RLIMIT_AS limits.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    // Two bytes per sample, divided by 4: 4500000 bytes of headroom, against the 18000000 a copy
    // would need.
    const rlim_t cap = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + image.size() * 2 / 4;
    // The hard limit is lowered too, and an ordinary process cannot raise it again. This is why
    // the function belongs in a child process.
    rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
    int failed = 0;
    for (int i = 0; i < 5; ++i) {
        // Refilled for each ending, since the write before may have changed the buffer.
        for (size_t k = 0; k < image.size(); ++k)
            image[k] = static_cast<uint16_t>(k * 40503u);
        const QString name = folder + "/big" + endings[i];
        WriteResultImageInPlace(name, image.data(), width, height, 100, {});
        const SResultFormat* format = FindResultFormat(name);
        // If only .pn8 failed, bit 2 would be set and the exit code would be 4.
        if (!QFileInfo(ResultWrittenPath(name, *format)).isFile())
            failed |= 1 << i;
        // Needed because .png and .pn8 both write big.png; the file of the first would hide a
        // failure of the second.
        QFile::remove(ResultWrittenPath(name, *format));
    }
    // The child leaves through _Exit, which runs no destructors, so its temporary folder has to be
    // removed by hand.
    QDir(folder).removeRecursively();
    return failed;
}

TEST_F(ResultWritersTest, InPlaceWriterNeedsNoSecondFullSizeCopy)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves address space of its own";
#endif
    // In this style the child starts the program anew and runs this test up to the statement, so
    // it does not inherit the threads or memory of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = m_dir.path();
    // The bit mask becomes the exit code, so 0 means that all five files were written. Any other
    // code shows which endings failed.
    EXPECT_EXIT(std::_Exit(writeInPlaceUnderMemoryCap(folder)), ::testing::ExitedWithCode(0), "");
}

// The engine's final image holding `image` (even sides: it is allocated at
// twice a half size).
bool setFinalImage(const std::vector<uint16_t>& image, int width, int height)
{
    // The old buffers go first, so the previous image and the new one are never held together.
    // That matters under the memory cap.
    MP_SR_freeImageMemory();
    if (!MP_SR_AllocImageMemory(width / 2, height / 2, 0))
        return false;
    // The allocation is given half sizes: 68 becomes 34 and yields 68 again. An odd 67 would
    // become 33 and yield 66, and this copy would run past the end.
    std::copy(image.begin(), image.end(), MP_SR_getFinalImage(nullptr, nullptr));
    return true;
}

TEST_F(ResultWritersTest, FloatEndingsWrittenFromTheWidenedImageGiveTheSameBytes)
{
    const int width = 68;
    const int height = 66;
    const std::vector<uint16_t> image = gradientImage(width, height);
    for (const char* ending : {".hdr", ".exr", ".tif32", ".pfm"}) {
        SCOPED_TRACE(ending);
        const QString copied = path(QString("copied") + ending);
        const QString inPlace = path(QString("inplace") + ending);
        // Set again for each ending, because widening turns the engine's image into floats.
        ASSERT_TRUE(setFinalImage(image, width, height));
        {
            CReports reports;
            WriteResultImage(copied, image.data(), width, height, 100, false, {}, nullptr, {});
            // The pointer leads into the engine's own image, so the test does not free it;
            // MP_SR_freeImageMemory does so at the end.
            float* pixels = MP_SR_widenFinalImageToFileFloat();
            ASSERT_NE(pixels, nullptr);
            WriteResultFloatPixelsInPlace(inPlace, pixels, width, height, 100, {});
            EXPECT_EQ(reports.End().count("Speichern erfolgreich"), 2);
        }
        const SResultFormat* format = FindResultFormat(copied);
        const QByteArray expected = readResultFile(ResultWrittenPath(copied, *format));
        ASSERT_FALSE(expected.isEmpty());
        // Widening first and then writing must give exactly what the writer produces from 16-bit
        // samples, with no rounding difference.
        EXPECT_TRUE(readResultFile(ResultWrittenPath(inPlace, *format)) == expected);
    }
    MP_SR_freeImageMemory();
}

// As writeInPlaceUnderMemoryCap for the float endings: the engine's final
// image may grow to float size, but no float copy can be had beside it.
int writeFloatInPlaceUnderMemoryCap(const QString& folder)
{
    // Above the allocator's largest threshold for mapping blocks (32 MB), as
    // an enlargement worth the care is: only a mapped block grows in place.
    const int width = 3000;
    // 3000 * 2000 * 3 samples of 2 bytes are 36000000 bytes, just above 32 MB (33554432).
    const int height = 2000;
    const std::vector<uint16_t> image = gradientImage(width, height);
    // Done once before measuring, so that the engine's buffers are counted in the cap. The codes
    // 255 and 254 mark a failed setup and cannot be mixed up with the bit mask, which reaches 7 at
    // most.
    if (!setFinalImage(image, width, height))
        return 255;
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    const size_t pictureBytes = image.size() * 2;
    // Growing from 2 to 4 bytes per sample takes another 36000000 bytes, and 9000000 are left
    // over. A separate float copy would need 72000000 and is refused.
    const rlim_t cap = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + pictureBytes + pictureBytes / 4;
    rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
    // Not .exr: its writer builds a half-float frame of its own.
    const char* endings[] = {".hdr", ".tif32", ".pfm"};
    int failed = 0;
    for (int i = 0; i < 3; ++i) {
        if (!setFinalImage(image, width, height))
            return 254;
        const QString name = folder + "/big" + endings[i];
        // When widening fails nothing is written, and the check below counts the ending as failed.
        if (float* pixels = MP_SR_widenFinalImageToFileFloat())
            WriteResultFloatPixelsInPlace(name, pixels, width, height, 100, {});
        const SResultFormat* format = FindResultFormat(name);
        if (!QFileInfo(ResultWrittenPath(name, *format)).isFile())
            failed |= 1 << i;
        QFile::remove(ResultWrittenPath(name, *format));
    }
    MP_SR_freeImageMemory();
    QDir(folder).removeRecursively();
    return failed;
}

TEST_F(ResultWritersTest, FloatEndingsNeedNoFloatCopyBesideTheImage)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves address space of its own";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = m_dir.path();
    EXPECT_EXIT(std::_Exit(writeFloatInPlaceUnderMemoryCap(folder)), ::testing::ExitedWithCode(0), "");
}

// Edges are fractions of the picture; an aspect of 0 leaves the shape free. The expected values
// follow the order x1, x2, y1, y2 of GetCropRect's outputs.
struct SCropCase {
    float left, top, right, bottom, aspect;
    int x1, x2, y1, y2;
};

TEST(CropRect, EdgesAndAspect)
{
    // On 400 x 300, aspect 1 keeps the height and centres a width of 300, from 50 to 350. Aspect 2
    // keeps the width and centres a height of 200, from 50 to 250. Inverted edges are passed on as
    // they are: 0.8 gives 320 and 0.2 gives 80.
    const SCropCase kCases[] = {
        {0, 0, 1, 1, 0, 0, 400, 0, 300},
        {0, 0, 1, 1, 1, 50, 350, 0, 300},
        {0, 0, 1, 1, 2, 0, 400, 50, 250},
        {0.8f, 0, 0.2f, 1, 0, 320, 80, 0, 300},
    };
    for (const SCropCase& c : kCases) {
        SCropData crop;
        crop.rectRelative.SetValues(c.left, c.top, c.right, c.bottom);
        crop.fAspectRatio = c.aspect;
        // Starting at -1 makes an output that is never set visible, since no case expects that
        // value.
        int x1 = -1, x2 = -1, y1 = -1, y2 = -1, width = 0, height = 0;
        // The return value is the height of the crop.
        EXPECT_EQ(GetCropRect(crop, 400, 300, &x1, &x2, &y1, &y2, &width, &height), c.y2 - c.y1);
        EXPECT_EQ((std::vector<int>{x1, x2, y1, y2}), (std::vector<int>{c.x1, c.x2, c.y1, c.y2})) << c.aspect;
        // With inverted edges the width is negative, 80 - 320 = -240, so callers must check the
        // sign before using it.
        EXPECT_EQ(width, c.x2 - c.x1);
    }
}

class CropSubtitleTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }
    std::vector<uint16_t> apply(const std::vector<uint16_t>& image, int width, int height, const SCropData& crop,
                                int* outWidth, int* outHeight, QString* log)
    {
        // The crop prints its dimensions to standard output. The capture encloses just this one
        // call, so the log holds nothing else.
        testing::internal::CaptureStdout();
        auto result = ApplyCropAndSubtitle(image.data(), width, height, crop, outWidth, outHeight);
        *log = QString::fromStdString(testing::internal::GetCapturedStdout());
        // A null result becomes an empty vector, which is how a test recognises that nothing was
        // cropped.
        if (!result)
            return {};
        // The length comes from the output sizes, so they have to be set whenever a result is
        // returned.
        return std::vector<uint16_t>(result.get(), result.get() + size_t(*outWidth) * *outHeight * 3);
    }
};

TEST_F(CropSubtitleTest, WhiteTextOverBlackWithoutBox)
{
    const std::vector<uint16_t> black(200 * 100 * 3, 0);
    SCropData crop;
    crop.strText = "QUORVEL";
    crop.iTextSize = 2;
    int width = 0, height = 0;
    QString log;
    const auto result = apply(black, 200, 100, crop, &width, &height, &log);
    ASSERT_EQ(width, 200);
    ASSERT_EQ(height, 100);
    EXPECT_TRUE(log.contains("Crop Dimension: 200,100 to 200,100"));
    // Text pixels are 70 % white over black; nothing else is lit.
    const uint16_t brightest = *std::max_element(result.begin(), result.end());
    // 46079 is 70.3 % of 65535. The loop below allows only this value and 0, so the letters have
    // hard edges with no greys in between.
    EXPECT_EQ(brightest, 46079);
    for (uint16_t v : result)
        ASSERT_TRUE(v == 0 || v == 46079) << v;
    // The caption sits at the bottom.
    EXPECT_EQ(*std::max_element(result.begin(), result.begin() + 200 * 50 * 3), 0);
}

TEST_F(CropSubtitleTest, BlankCaptionCropsOnlyAndBoxDarkens)
{
    std::vector<uint16_t> grey(40 * 30 * 3, 40000);
    SCropData crop;
    // On a width of 40 the edges fall at 10 and 30, which leaves 20 columns.
    crop.rectRelative.left.SetValue(0.25f);
    crop.rectRelative.right.SetValue(0.75f);
    // A caption of spaces counts as none: no shadow and no box is drawn, even though the box is
    // switched on, and the pixels stay at 40000.
    crop.strText = "   ";
    crop.bTextBackground = true;
    int width = 0, height = 0;
    QString log;
    auto result = apply(grey, 40, 30, crop, &width, &height, &log);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(result, std::vector<uint16_t>(20 * 30 * 3, 40000));

    // With text and the box on, pixels near the text get darker than the shadow alone.
    grey.assign(400 * 200 * 3, 40000);
    // Drops the narrow crop and the blank caption of the first half.
    crop.SetToDefaults();
    crop.strText = "Box";
    crop.iTextSize = 2;
    crop.bTextBackground = true;
    result = apply(grey, 400, 200, crop, &width, &height, &log);
    // Nothing but this flag changes between the two renderings, so any difference in the pixels
    // comes from the box.
    crop.bTextBackground = false;
    const auto shadowOnly = apply(grey, 400, 200, crop, &width, &height, &log);
    size_t darker = 0;
    // Both results have the same size; each comparison adds 1 for a darker sample.
    for (size_t i = 0; i < result.size(); ++i)
        darker += result[i] < shadowOnly[i];
    EXPECT_GT(darker, 0u);
}

TEST_F(CropSubtitleTest, InvertedEdgesCropNothing)
{
    const std::vector<uint16_t> image(40 * 30 * 3, 1);
    SCropData crop;
    // The edges fall at 32 and 8, a width of -24. The function must return before it allocates or
    // prints anything.
    crop.rectRelative.left.SetValue(0.8f);
    crop.rectRelative.right.SetValue(0.2f);
    int width = 0, height = 0;
    QString log;
    EXPECT_TRUE(apply(image, 40, 30, crop, &width, &height, &log).empty());
    EXPECT_FALSE(log.contains("Crop Dimension"));
}
