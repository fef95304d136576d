// The file side of the result's exports without the window: print layout,
// series names and steps, exposure layers as TIFF, the web page's lines and
// wipe, and the animation movie's atoms.

#include "gui/mainwindow/export/animation_movie_file.h"
#include "gui/mainwindow/export/exposure_series_files.h"
#include "gui/mainwindow/export/result_print.h"
#include "gui/mainwindow/export/web_animation_page.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <vector>

namespace {

// Each byte goes through uint8_t first, because a signed char of 0x80 or more would spread its
// sign over the higher bits. Bytes 00 00 02 E0 give 736. The offset must not be negative and must
// leave four bytes to read.
uint32_t exportBigEndian(const QByteArray& bytes, qsizetype at)
{
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// The offset of the first atom of this type at or after from.
qsizetype exportAtom(const QByteArray& bytes, const char* type, qsizetype from = 0)
{
    // An atom starts with its four-byte size and the type name follows, so the start lies 4 before
    // the hit. A hit below 4 has no room for a size and gives -1, as does no hit. The search knows
    // no structure and would also match the same letters inside picture data, so callers choose
    // from with care.
    const qsizetype at = bytes.indexOf(QByteArray(type, 4), from);
    return at < 4 ? -1 : at - 4;
}

}  // namespace

TEST(PrintLayout, FitsCentresAndLeavesFivePercent)
{
    // The height limits here: 1400 / 2000 gives a fitted picture of 700 x 1400, centred at x =
    // 150. Five percent of the fitted size comes off each side, 35 and 70, which leaves 630 x 1260
    // at (185, 70).
    EXPECT_EQ(PrintTargetRect(QRect(0, 0, 1000, 1400), 1000, 2000), QRect(185, 70, 630, 1260));
    // Offsets of the viewport carry over; a wide picture fills the width.
    EXPECT_EQ(PrintTargetRect(QRect(10, 20, 1000, 1400), 2000, 1000), QRect(10 + 50, 20 + 450 + 25, 900, 450));
    EXPECT_TRUE(PrintTargetRect(QRect(0, 0, 1000, 1400), 0, 0).isEmpty());
}

TEST(ExposureSeriesFiles, NamesCountFromOneWithTwoDigits)
{
    EXPECT_EQ(ExposureSeriesFileName("/a/Reihe.tif", 0), "/a/Reihe_01.tif");
    EXPECT_EQ(ExposureSeriesFileName("/a/Reihe.tif", 10), "/a/Reihe_11.tif");
    // Just the last ending is split off, so dots in the folder or the base name stay, and the
    // ending keeps its case.
    EXPECT_EQ(ExposureSeriesFileName("/a.b/x.y.TIFF", 2), "/a.b/x.y_03.TIFF");
}

TEST(ExposureSeriesFiles, StepsRunFromDarkToBright)
{
    const SExposureSeriesRange& two = kExposureSeriesRanges[1];
    EXPECT_FLOAT_EQ(ExposureSeriesGamma(ExposureSeriesPosition(0, 3), two), 3.0f);
    // The middle step is neither the arithmetic mean of 3 and 0.35 (1.675) nor the geometric one
    // (about 1.025), so gamma itself is not spaced evenly, either linearly or by ratio.
    EXPECT_NEAR(ExposureSeriesGamma(ExposureSeriesPosition(1, 3), two), 1.1262f, 1e-4);
    EXPECT_FLOAT_EQ(ExposureSeriesGamma(ExposureSeriesPosition(2, 3), two), 0.35f);
    const SExposureSeriesRange& four = kExposureSeriesRanges[2];
    // In this range the parameter itself rises in equal steps of 0.1.
    const float expected[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ExposureSeriesParameter(ExposureSeriesEv(ExposureSeriesPosition(i, 5), four)), expected[i], 1e-6);
    EXPECT_NEAR(ExposureSeriesParameter(ExposureSeriesEv(0.0f, kExposureSeriesRanges[0])), 0.45f, 1e-6);

    std::vector<uint16_t> table(65536);
    FillExposureGammaTable(table.data(), 2.0f);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[65535], 65535);
    // The table has one entry for each 16-bit value, and the cast cuts off the fraction: 32768
    // squared over 65535 is about 16384.25, so 16384 is stored. A gamma above 1 darkens the middle
    // and leaves both ends fixed.
    EXPECT_EQ(table[32768], uint16_t(std::pow(32768.0f / 65535.0f, 2.0f) * 65535.0f));
}

class ExposureLayerTest : public testing::Test
{
protected:
    // Two pixels: weight 1000 with ghost -1001 (alpha 0), weight 65000 with
    // ghost 1000 (clamped to 65535).
    const std::vector<uint16_t> m_rgb{0x1234, 0x5678, 0x9ABC, 0xFFFF, 0x8000, 0x0100};
    const std::vector<uint16_t> m_weight{1000, 65000};
    const std::vector<int16_t> m_ghost{-1001, 1000};
    QTemporaryDir m_dir{testsupport::tempDir() + "/layer-XXXXXX"};

    // The caller owns the bitmap and must hand it to FreeImage_Unload. A file that cannot be
    // loaded gives null, so check before use.
    FIBITMAP* Load(const QString& path) { return FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0); }
};

TEST_F(ExposureLayerTest, SixteenBitLayersCarryWeightPlusGhost)
{
    for (const int layer : {0, 1}) {
        const QString path = m_dir.filePath(QString("l%1.TIFF").arg(layer));
        ASSERT_EQ(WriteExposureLayer(path, m_rgb.data(), m_weight.data(), m_ghost.data(), 2, 1, layer),
                  EExposureLayerWrite::eWritten);
        FIBITMAP* bitmap = Load(path);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBA16);
        const FIRGBA16* pixels = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(bitmap, 0));
        EXPECT_EQ(pixels[0].red, 0x1234);
        EXPECT_EQ(pixels[0].blue, 0x9ABC);
        // Layer 0 is opaque whatever its weight, so the stack has a solid base. Layer 1 takes
        // weight plus ghost: 1000 - 1001 = -1, which must clamp to 0 and not wrap round to 65535.
        EXPECT_EQ(pixels[0].alpha, layer == 0 ? 65535 : 0);
        EXPECT_EQ(pixels[1].alpha, 65535);
        FreeImage_Unload(bitmap);
    }
}

TEST_F(ExposureLayerTest, EightBitLayersTakeHighBytes)
{
    // These sums stay inside the 16-bit range for the second pixel, 30000 + 300 = 30300, so its
    // alpha tests the reduction to a byte and not the clamp.
    const std::vector<uint16_t> weight{1000, 30000};
    const std::vector<int16_t> ghost{-1001, 300};
    const QString path = m_dir.filePath("l.tif");
    ASSERT_EQ(WriteExposureLayer(path, m_rgb.data(), weight.data(), ghost.data(), 2, 1, 3),
              EExposureLayerWrite::eWritten);
    FIBITMAP* bitmap = Load(path);
    ASSERT_NE(bitmap, nullptr);
    // The call has no argument for the depth; this .tif path yields 8 bits per channel, where the
    // .TIFF paths of the test before yielded 16.
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 32u);
    const BYTE* line = FreeImage_GetScanLine(bitmap, 0);
    // The FI_RGBA constants are needed because FreeImage's byte order within a pixel depends on
    // the platform. Each channel keeps its high byte, 0x1234 becoming 0x12.
    EXPECT_EQ(line[FI_RGBA_RED], 0x12);
    EXPECT_EQ(line[FI_RGBA_GREEN], 0x56);
    EXPECT_EQ(line[FI_RGBA_BLUE], 0x9A);
    EXPECT_EQ(line[FI_RGBA_ALPHA], 0);
    // The second pixel starts at byte 4, and 30300 >> 8 is 118.
    EXPECT_EQ(line[4 + FI_RGBA_ALPHA], 30300 >> 8);
    FreeImage_Unload(bitmap);

    EXPECT_EQ(WriteExposureLayer(m_dir.filePath("l.png"), m_rgb.data(), weight.data(), ghost.data(), 2, 1, 0),
              EExposureLayerWrite::eOtherEnding);
    EXPECT_FALSE(QFile::exists(m_dir.filePath("l.png")));
    // A missing folder is reported as a failed write, a result distinct from that of a wrong
    // ending.
    EXPECT_EQ(WriteExposureLayer(m_dir.filePath("missing/l.tif"), m_rgb.data(), weight.data(), ghost.data(), 2, 1, 0),
              EExposureLayerWrite::eNotWritten);
}

TEST(WebAnimationPage, FrameSizesAndSplitColumns)
{
    // The frame must fit into 1280 x 1024 with its proportions kept. For 4000 x 3000 the width
    // limits (factor 0.32), for 3000 x 4000 the height (0.256). Smaller pictures are not enlarged.
    EXPECT_EQ(WebAnimationFrameSize(4000, 3000), QSize(1280, 960));
    EXPECT_EQ(WebAnimationFrameSize(3000, 4000), QSize(768, 1024));
    EXPECT_EQ(WebAnimationFrameSize(1000, 800), QSize(1000, 800));
    // The split moves by fifths of the width, rounded down: 1003 * 2 / 5 = 401.2 gives 401. Frames
    // 10 to 13 repeat the columns of frames 1 to 4, and frames 5 to 9 have 0.
    const int expected[] = {0, 200, 401, 601, 802, 0, 0, 0, 0, 0, 200, 401, 601, 802};
    for (int k = 0; k < kWebAnimationFrames; ++k)
        EXPECT_EQ(WebAnimationSplitColumn(k, 1003), expected[k]) << k;
}

TEST(WebAnimationPage, WipeSlidesTheResultInAndOut)
{
    const int width = 10;
    // Constant values mark the source: a 1 in the frame came from the series picture, a 2 from the
    // result.
    const std::vector<uint16_t> series(width * 2 * 3, 1);
    const std::vector<uint16_t> result(width * 2 * 3, 2);
    std::vector<uint16_t> frame(width * 2 * 3);
    // The first column of each row that shows the series picture (width: none).
    const auto firstSeriesColumn = [&](int k, int row) {
        ComposeWebAnimationFrame(k, series.data(), result.data(), width, 2, frame.data());
        int left = 0;
        while (left < width && frame[(row * width + left) * 3] == 2)
            ++left;
        // Right of the edge no result pixel may follow. Reading the third channel here, after the
        // first one above, also shows that whole pixels are copied.
        for (int x = left; x < width; ++x)
            EXPECT_EQ(frame[(row * width + x) * 3 + 2], 1) << k;
        return left;
    };
    EXPECT_EQ(firstSeriesColumn(0, 1), 0);
    // Three fifths of 10 columns: the result fills columns 0 to 5 and the series picture starts at
    // 6.
    EXPECT_EQ(firstSeriesColumn(3, 1), 6);
    EXPECT_EQ(firstSeriesColumn(7, 0), width);
    // Frame 11: the series picture covers the first 4 columns again.
    ComposeWebAnimationFrame(11, series.data(), result.data(), width, 2, frame.data());
    // Column 3 is the last of the series picture and column 4 the first of the result, since two
    // fifths of 10 is 4. The sides are swapped compared with frame 3.
    EXPECT_EQ(frame[3 * 3], 1);
    EXPECT_EQ(frame[4 * 3], 2);
}

TEST(WebAnimationPage, LinesAndEscapedHeading)
{
    SWebAnimationPage page;
    page.pageTitle = "Quorvel Pro - V1.16.03734";
    page.title = "a<b";
    page.author = "Größe";
    page.dateText = "Wed Mar 4 2026";
    page.timeText = "10:11:12";
    page.createdWith = "Créé avec";
    page.homepage = "www.example.org";
    const QStringList lines = WebAnimationPageLines(page);
    ASSERT_EQ(lines.size(), 84);
    // Markup characters become entities and letters outside ASCII decimal references, such as 246
    // for ö and 223 for ß.
    EXPECT_EQ(lines[59], " <font size=\"6\" color=\"#cfcfcf\"> a&lt;b - Gr&#246;&#223;e</br>");
    EXPECT_EQ(lines[0].left(9), "<!DOCTYPE");
    EXPECT_EQ(lines[3], " <title>Quorvel Pro - V1.16.03734</title>");
    const QString preload = lines[73];
    // The file name is padded to four digits but the element id is not, so frame 3 is 0003.jpg
    // with the id FP3.
    for (int k = 0; k < kWebAnimationFrames; ++k)
        EXPECT_TRUE(preload.contains(QString("ImageSequence/%1.jpg\" id=\"FP%2\"/>").arg(k, 4, 10, QChar('0')).arg(k)))
            << k;
    EXPECT_EQ(preload.count("<img"), 14);
    EXPECT_EQ(lines[74], " <font size=\"4\" color=\"#cfcfcf\">Wed Mar 4 2026, 10:11:12</font></br></br>");
    EXPECT_TRUE(lines[75].contains("Cr&#233;&#233; avec <a href=\"http://www.example.org\">"));
    EXPECT_EQ(lines[79], "    window.onload = function() \t{");
    EXPECT_EQ(lines[83], "</html>");
    // With pure ASCII the page reads the same in whichever ASCII-compatible encoding a browser
    // assumes.
    for (const QString& line : lines)
        for (const QChar c : line)
            EXPECT_LT(c.unicode(), 128) << line.toStdString();

    page.title.clear();
    // Without a title the " - " between title and author must go as well.
    EXPECT_TRUE(WebAnimationPageLines(page)[59].contains("> Gr&#246;&#223;e</br>"));
    page.author.clear();
    // With both empty the heading line is dropped altogether, so each later line moves up by one.
    EXPECT_EQ(WebAnimationPageLines(page).size(), 83);
}

TEST(AnimationMovieFile, FitIntoTheCanvas)
{
    EXPECT_EQ(AnimationMovieFitSize(1600, 1200), QSize(800, 600));
    EXPECT_EQ(AnimationMovieFitSize(1920, 1080), QSize(800, 450));
    EXPECT_EQ(AnimationMovieFitSize(1200, 1600), QSize(450, 600));

    const QSize fitted(450, 600);
    const std::vector<uint16_t> picture(size_t(fitted.width()) * fitted.height() * 3, 40000);
    // The canvas starts with 7 so that the zeros expected in the margins prove that they were
    // painted and not just left alone.
    std::vector<uint16_t> canvas(800 * 600 * 3, 7);
    PlaceOnAnimationCanvas(picture.data(), fitted, canvas.data());
    const auto at = [&](int x, int y) { return canvas[(size_t(y) * 800 + x) * 3]; };
    // The margin is (800 - 450) / 2 = 175, so the picture covers columns 175 to 624 over the full
    // height.
    EXPECT_EQ(at(174, 300), 0);
    EXPECT_EQ(at(175, 300), 40000);
    EXPECT_EQ(at(624, 0), 40000);
    EXPECT_EQ(at(625, 599), 0);
}

TEST(AnimationMovieFile, AtomsAndFramesByteForByte)
{
    QTemporaryDir dir(testsupport::tempDir() + "/movie-XXXXXX");
    QStringList frames;
    std::vector<QByteArray> contents;
    for (int k = 0; k < kWebAnimationFrames; ++k) {
        // Line feeds and carriage returns inside must stay as they are.
        QByteArray bytes = QByteArray("\xFF\xD8\n\r\n", 5) + QByteArray(k * 7 + 1, char(10 + k)) + "\xFF\xD9";
        frames << dir.filePath(QString::asprintf("%04d.jpg", k));
        if (k == 5) {
            // The path of frame 5 is already in the list but its file is never made. The empty
            // entry keeps contents in step with the frame numbers.
            contents.emplace_back();  // unreadable: counts 0
            continue;
        }
        QFile file(frames.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        contents.push_back(bytes);
    }
    const QString path = dir.filePath("a.mov");
    ASSERT_TRUE(WriteAnimationMovie(path, frames));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray movie = file.readAll();

    // The length is given because the header holds zero bytes, where a plain C string would end.
    // The literal is split after \x14 because the f of ftyp is a hex digit and would be read into
    // the escape.
    EXPECT_EQ(movie.left(28), QByteArray("\0\0\0\x14"
                                         "ftypqt  \0\0\x02\0qt  \0\0\0\x08wide",
                                         28));
    EXPECT_EQ(movie.mid(32, 4), "mdat");
    // The search starts behind the mdat header and runs through the frame data first; the later
    // check against 36 + sum shows that the hit is the real atom.
    const qsizetype moov = exportAtom(movie, "moov", 36 + 0);
    QByteArray data;
    uint32_t sum = 0;
    for (const QByteArray& bytes : contents) {
        data += bytes;
        sum += uint32_t(bytes.size());
    }
    // An atom's size includes its own 8-byte header. Frame k has 7k + 8 bytes, 706 in all without
    // frame 5, so mdat is 714 long, moov starts at 742 and the movie ends at 1478.
    EXPECT_EQ(exportBigEndian(movie, 28), 8 + sum);
    EXPECT_EQ(movie.mid(36, data.size()), data);
    ASSERT_EQ(moov, 36 + qsizetype(sum));
    EXPECT_EQ(exportBigEndian(movie, moov), 736u);
    EXPECT_EQ(movie.size(), moov + 736);

    const qsizetype stsz = exportAtom(movie, "stsz", moov);
    ASSERT_GT(stsz, 0);
    // From the atom's start come size, type, version with flags and a common sample size, four
    // bytes each. The count therefore sits at 16 and the single sizes follow from 20, with a 0 for
    // the unreadable frame.
    EXPECT_EQ(exportBigEndian(movie, stsz + 16), 14u);
    for (int k = 0; k < kWebAnimationFrames; ++k)
        EXPECT_EQ(exportBigEndian(movie, stsz + 20 + 4 * k), uint32_t(contents[k].size())) << k;
    const qsizetype stco = exportAtom(movie, "stco", moov);
    // The chunk offset is counted from the start of the file, so it must be moved if anything in
    // front of the frame data grows.
    EXPECT_EQ(exportBigEndian(movie, stco + 16), 36u);
    // Nested sizes as listed.
    const std::pair<const char*, uint32_t> sizes[] = {{"mvhd", 108}, {"trak", 587}, {"tkhd", 92},
                                                      {"edts", 36},  {"mdia", 451}, {"minf", 366},
                                                      {"stbl", 258}, {"stsd", 102}, {"udta", 33}};
    // The sizes must add up along the nesting: trak is 8 + 92 + 36 + 451 = 587, and moov is 8 +
    // 108 + 587 + 33 = 736. A change in an inner atom alters each atom around it.
    for (const auto& [type, size] : sizes)
        EXPECT_EQ(exportBigEndian(movie, exportAtom(movie, type, moov)), size) << type;

    // A folder that is not there: false, nothing written.
    EXPECT_FALSE(WriteAnimationMovie(dir.filePath("none/b.mov"), frames));
}
