// Image stacking: the options file and its questions, the clean-up of the
// chosen files, the sharpness statistics, the frame pipeline and the saving
// of the master frame. Frames are small 16-bit PNG files the tests write.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/convert/image_measures.h"
#include "engine/helper/private_folder.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/mainwindow/toolwindows/stacking_pipeline.h"
#include "gui/mainwindow/toolwindows/stacking_settings.h"
#include "gui/mainwindow/toolwindows/stacking_sharpness.h"
#include "model/bitmap_conversion.h"
#include "model/alignment_thread.h"
#include "model/raw_import_settings.h"
#include "tests/support/continue_clicker.h"
#include "tests/support/modal_box_answerer.h"

#include <FreeImage.h>
#include <QImage>
#include <QMessageBox>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Answers the coming message boxes with these buttons in turn and keeps
// each box's text.
struct SStackingBoxAnswers {
    // The texts in the order the boxes came. Comparing the whole list shows both a question that
    // was left out and one that came out of turn.
    QStringList texts;

    // Arms an answer for one box only. When that box comes, the callback keeps its text and calls
    // Answer again with the remaining buttons: with {"Biasframes", "Ja", "Nein"}, "Ja" is armed
    // only once the first box is there. The callback holds this, so the object must outlive the
    // boxes it waits for. An empty list ends the chain.
    void Answer(QStringList buttons)
    {
        if (buttons.isEmpty())
            return;
        const QString button = buttons.takeFirst();
        testsupport::AnswerNextModalWindowOf("QMessageBox", button, [this, buttons](QWidget* widget) {
            texts.append(static_cast<QMessageBox*>(widget)->text());
            Answer(buttons);
        });
    }
};

// Small enough for many frames per test. The expected sizes and pixel positions below are computed
// from these two constants.
constexpr int kSceneWidth = 64;
constexpr int kSceneHeight = 48;

// A scene with a bright block in the upper left on a horizontal ramp.
std::vector<float> StackingScene()
{
    // The ramp runs from 8000 at x = 0 to 26900 at x = 63, the same in each row; the block covers
    // 24 x 18 pixels at 45000. Half a turn would move the block to the lower right, so a turned
    // frame differs clearly from an upright one.
    std::vector<float> scene(size_t(kSceneWidth) * kSceneHeight);
    for (int y = 0; y < kSceneHeight; ++y)
        for (int x = 0; x < kSceneWidth; ++x)
            scene[size_t(y) * kSceneWidth + x] =
                (x < 24 && y < 18) ? 45000.0f : 8000.0f + 300.0f * float(x);
    return scene;
}

// Writes the scene (turned by half a turn when asked) with Gaussian noise
// of the given sigma as a grey 16-bit PNG.
bool WriteNoisyFrame(const QString& path, const std::vector<float>& scene, float sigma, unsigned seed, bool turned,
                     int extraWidth = 0)
{
    // A fixed seed gives the same frame on each run. Frames of one stack need different seeds, or
    // their noise would be equal and averaging could not lower it.
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, sigma);
    QImage image(kSceneWidth + extraWidth, kSceneHeight, QImage::Format_RGBX64);
    for (int y = 0; y < kSceneHeight; ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Extra columns repeat the last scene column, which keeps the index inside the scene
            // for a wider image.
            const int sx = std::min(x, kSceneWidth - 1);
            // Half a turn mirrors both axes: the image's pixel (0, 0) reads scene row 47, column
            // 63, which is index 3071.
            const int source = turned ? (kSceneHeight - 1 - y) * kSceneWidth + (kSceneWidth - 1 - sx)
                                      : y * kSceneWidth + sx;
            // Noise may push a value out of the 16-bit range, and converting such a float to
            // quint16 would be undefined, so it is clamped first.
            const float value = std::clamp(scene[size_t(source)] + noise(random), 0.0f, 65535.0f);
            const quint16 v = quint16(value);
            image.setPixelColor(x, y, QColor::fromRgba64(v, v, v));
        }
    return image.save(path);
}

// Standard deviation of (green of image - scene).
double NoiseAgainstScene(const uint16_t* rgb, const std::vector<float>& scene)
{
    // Computes the root of the mean square minus the squared mean, so a constant offset between
    // image and scene drops out. Differences of 3 and 5 give a mean of 4 and a mean square of 17,
    // hence a deviation of 1. The image is interleaved RGB, which puts green at i * 3 + 1.
    double sum = 0.0;
    double squares = 0.0;
    const size_t n = scene.size();
    for (size_t i = 0; i < n; ++i) {
        const double d = double(rgb[i * 3 + 1]) - scene[i];
        sum += d;
        squares += d * d;
    }
    const double mean = sum / double(n);
    return std::sqrt(squares / double(n) - mean * mean);
}

// A larger scene with structure in both directions for the alignment: a
// grid of blocks of varied brightness on a diagonal ramp.
constexpr int kAlignSceneWidth = 192;
// Eight rows of twelve cells, each 16 x 16 pixels, as AlignSceneValue lays them out.
constexpr int kAlignSceneHeight = 128;

// Computes the scene at any point, also outside the image, so that a shifted frame has content up
// to its edges. For negative coordinates x % 16 is negative or 0 and never reaches 4, so only the
// ramp goes on there: (-5, 0) gives 5800.
float AlignSceneValue(int x, int y)
{
    const int cellX = x / 16;
    const int cellY = y / 16;
    // A block fills the lower right 12 x 12 pixels of its cell, and some cells stay empty to break
    // the regular pattern. Cell (0, 0) gives 0 and has no block; cell (1, 0) gives 7 % 4 = 3 and
    // has one of 12000 + 3500 * 5 = 29500.
    const bool block = (x % 16) >= 4 && (y % 16) >= 4 && ((cellX * 7 + cellY * 3) % 4) != 0;
    return block ? 12000.0f + 3500.0f * float((cellX * 5 + cellY * 11) % 13) : 6000.0f + 40.0f * float(x + y);
}

// Writes the scene moved by (dx, dy) as a 16-bit RGB TIFF through FreeImage,
// each channel scaled by gain.
bool WriteShiftedTiff(const QString& path, int dx, int dy, float gain = 1.0f)
{
    // The bitmap is owned here and must be unloaded by hand; a failed allocation counts as a
    // failed write.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kAlignSceneWidth, kAlignSceneHeight);
    if (!bitmap)
        return false;
    for (int y = 0; y < kAlignSceneHeight; ++y) {
        // FreeImage stores the bottom row first.
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, kAlignSceneHeight - 1 - y));
        for (int x = 0; x < kAlignSceneWidth; ++x) {
            // Reading at (x - dx, y - dy) moves the content right by dx and down by dy. With (5,
            // -3), pixel (5, 0) shows the scene's point (0, 3). The clamp keeps the conversion to
            // WORD in range for a larger gain.
            const float v = std::clamp(AlignSceneValue(x - dx, y - dy) * gain, 0.0f, 65535.0f);
            row[x].red = row[x].green = row[x].blue = WORD(v);
        }
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
    // Runs whether or not the save worked, as the result is already kept.
    FreeImage_Unload(bitmap);
    return saved;
}

// Share of the green channel's pixels more than 4,000 off the unshifted
// scene, inside a margin that any shift of the tests keeps covered: a
// double image of the blocks, not a small change of exposure.
double AlignSceneGhostShare(const uint16_t* rgb)
{
    // The margin of 12 leaves 168 x 104 pixels. The shifts used here move a frame by 5 pixels at
    // most, so the border a shift uncovers is never counted.
    int off = 0;
    int count = 0;
    for (int y = 12; y < kAlignSceneHeight - 12; ++y)
        for (int x = 12; x < kAlignSceneWidth - 12; ++x) {
            const double d = double(rgb[(size_t(y) * kAlignSceneWidth + x) * 3 + 1]) - AlignSceneValue(x, y);
            off += std::fabs(d) > 4000.0 ? 1 : 0;
            ++count;
        }
    return double(off) / count;
}

// Hands fixed RAW settings to the engine. The test registers it by pointer, so it must take the
// registration back before the object goes out of scope.
struct SStackingRawSettings : IRawImportSettingsProvider {
    SRawImportSettings settings;
    SRawImportSettings GetRawImportSettings() const override { return settings; }
};

}  // namespace

// Text, log and data files are dropped from the choice, but the last entry stays even when it is
// of such a kind, so callers always find a first file.
TEST(StackingFiles, CleanUpNeverEmptiesTheList)
{
    QStringList only = {"/p/a.txt"};
    CleanStackingFileList(only);
    EXPECT_EQ(only, QStringList({"/p/a.txt"}));
    // The same a.txt that survived alone goes as soon as another file remains.
    QStringList pair = {"/p/a.txt", "/p/b.tif"};
    CleanStackingFileList(pair);
    EXPECT_EQ(pair, QStringList({"/p/b.tif"}));
    // Case counts; backslashes become slashes.
    QStringList upper = {"C:\\p\\c.TXT", "/p/d.log", "/p/e.dat", "/p/f.png"};
    // d.log and e.dat go by their lower-case endings, while c.TXT is kept.
    CleanStackingFileList(upper);
    EXPECT_EQ(upper, QStringList({"C:/p/c.TXT", "/p/f.png"}));
}

// The name for the master comes from the first frame's base name, the number of the other frames
// and a suffix; folder and ending are dropped.
TEST(StackingFiles, DefaultNameAndRememberedFormat)
{
    // Twelve frames are the first one plus 11. A single frame gives plus_0, and a name without an
    // ending is taken whole.
    EXPECT_EQ(StackingDefaultName("D:\\shots\\IMG_0001.CR2", 12, "_Masterlight"), "IMG_0001_plus_11_Masterlight");
    EXPECT_EQ(StackingDefaultName("/a/b/noext", 1, ""), "noext_plus_0");
    // The whole ending decides: .tif, .tiff and .tif32 are three formats with the numbers 0, 2 and
    // 5. Here the case does not matter, unlike in CleanStackingFileList. A name without an ending
    // gives -1.
    EXPECT_EQ(StackFormatOfName("/a/x.tif32"), 5);
    EXPECT_EQ(StackFormatOfName("/a/x.TIFF"), 2);
    EXPECT_EQ(StackFormatOfName("/a/x.tif"), 0);
    EXPECT_EQ(StackFormatOfName("/a/x.jp2"), 8);
    EXPECT_EQ(StackFormatOfName(""), -1);
    EXPECT_EQ(StackFormatFilterText(2), "TIFF 16-Bit (*.tiff)");
    // The 32-bit filter also lists *.tif, yet the ending .tif alone maps to 0, so filter text and
    // name are not exact inverses.
    EXPECT_EQ(StackFormatFilterText(5), "TIFF 32-Bit (*.tif32 *.tif)");
    // Numbers without a format, on either side of the list, give an empty text.
    EXPECT_TRUE(StackFormatFilterText(10).isEmpty());
    EXPECT_TRUE(StackFormatFilterText(-1).isEmpty());
}

// Divides sums over three frames in two ways: 7 / 3 is cut to 2 in the 16-bit mean, while the
// float mean keeps the fraction and is scaled so that 65535 becomes 1.0.
TEST(StackingFiles, MeanTruncatesAndScales)
{
    const int32_t sums[] = {7, 3 * 65535, 0};
    uint16_t mean16[3] = {};
    float meanFloat[3] = {};
    ASSERT_TRUE(StackingMean(sums, 3, 3, mean16, meanFloat));
    EXPECT_EQ(mean16[0], 2);
    EXPECT_EQ(mean16[1], 65535);
    EXPECT_FLOAT_EQ(meanFloat[1], 1.0f);
    EXPECT_NEAR(meanFloat[0], 7.0f / 65535.0f / 3.0f, 1e-9f);
    // A count of 0 is refused, so a stack in which no frame was usable leads to no division by
    // zero.
    EXPECT_FALSE(StackingMean(sums, 3, 0, mean16, meanFloat));
}

// Nine frames lie between 0.92 and 1.00 and one falls off at 0.40. As the maximum is 1, the
// normalised values equal the input, which keeps the expected numbers readable.
TEST(StackingSharpness, LimitsAndRemoval)
{
    const std::vector<float> values = {1.0f, 0.98f, 0.97f, 0.96f, 0.95f, 0.95f, 0.94f, 0.93f, 0.92f, 0.40f};
    const std::vector<float> dark(values.size(), 0.0f);
    QStringList frames;
    for (int i = 0; i < 10; ++i)
        frames << QString("/f/%1.png").arg(i);
    const SStackingSharpness statistics = StackingSharpnessStatistics(values, dark);
    EXPECT_FLOAT_EQ(statistics.maximum, 1.0f);
    EXPECT_NEAR(statistics.normalised[9], 0.40f, 1e-6f);
    EXPECT_LT(0.40f, statistics.limits[0]);  // sigma
    // counts holds the number of frames that a limit keeps, in the same order as limits. Both
    // limits checked here part only the frame of 0.40 from the rest.
    EXPECT_EQ(statistics.counts[0], 9);
    EXPECT_EQ(statistics.counts[1], 9);  // 90 %
    // StackingRemoveBelowLimit changes the list in place, so each case works on a copy and frames
    // stays whole for the report below.
    QStringList kept = frames;
    StackingRemoveBelowLimit(kept, statistics.normalised, StackingSharpnessLimit(statistics, 1));
    EXPECT_EQ(kept, frames.mid(0, 9));

    // All equal: sigma 0, the limits near 1, nothing below them.
    const SStackingSharpness equal = StackingSharpnessStatistics(std::vector<float>(5, 0.3f), std::vector<float>(5, 0.5f));
    EXPECT_FLOAT_EQ(equal.sigma, 0.0f);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(equal.limits[k], 1.0f, 0.01f) << k;
    QStringList five = frames.mid(0, 5);
    // Rounding must not push equal frames under their own limit: even with the limits next to 1,
    // all five stay.
    StackingRemoveBelowLimit(five, equal.normalised, StackingSharpnessLimit(equal, 4));
    EXPECT_EQ(five.size(), 5);

    // Everything below the limit: the list keeps the dialog's first frame.
    QStringList all = frames;
    // Normalised values reach 1 at most, so a limit of 2 condemns all ten frames.
    StackingRemoveBelowLimit(all, statistics.normalised, 2.0f);
    EXPECT_EQ(all, QStringList({"/f/0.png"}));

    // A frame that could not be measured counts 0 and goes first.
    const SStackingSharpness unreadable = StackingSharpnessStatistics({0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f});
    // Zeros stand for sharpness and brightness alike here, so the statistics must get by without
    // dividing one by the other into a NaN that would spoil the average.
    EXPECT_FLOAT_EQ(unreadable.normalised[1], 0.0f);
    EXPECT_TRUE(std::isfinite(unreadable.average));

    const QStringList report = StackingSharpnessReport(statistics, frames);
    EXPECT_EQ(report.first(), QString(141, '-'));
    // The tenth row belongs to index 9, as rows count from 1. The frame below the limits has the
    // four columns between value and path blank.
    EXPECT_TRUE(report.contains("  10 | 0.4000000 |       |       |       |       | /f/9.png"))
        << report.join('\n').toStdString();
}

// The thread count goes in and out through the pointer: it comes as 8 and leaves as 2. The report
// names both numbers, so the log explains why fewer threads run.
TEST(StackingMemory, ThreadsFollowAvailableMemory)
{
    int threads = 8;
    // 10000 x 3334 x 6 bytes: M = 200 MB; 1,024 MB hold two frames twice.
    const QStringList lines = StackingMemoryReport(10000, 3334, 20, 4096.0f, 1024.0f, 0.0, 0.0, &threads);
    EXPECT_EQ(threads, 2);
    EXPECT_TRUE(lines.contains("Enough RAM for 2 images \r\n")) << lines.join("").toStdString();
    EXPECT_TRUE(lines.contains("Reduced to 2 threads \r\n"));
    EXPECT_TRUE(lines.contains("Threads: 8 \r\n"));
    int plenty = 4;
    // A frame of 100 x 100 x 6 bytes takes only 60,000 bytes, so the count stays at 4 and the
    // report has no line about a reduction.
    EXPECT_FALSE(StackingMemoryReport(100, 100, 20, 4096.0f, 1024.0f, 10.0, 5.0, &plenty).join("").contains("Reduced"));
    EXPECT_EQ(plenty, 4);
}

// Gives each test a built window and a folder of its own for frames, masters and the pipeline's
// work folder. The window stays hidden unless a test shows it.
class Stacking : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_frames = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/stack-XXXXXX");
        // Without the folder each later write would fail for a misleading reason, so set-up stops
        // here.
        ASSERT_TRUE(m_frames->isValid());
        Construct();
    }
    void TearDown() override
    {
        // Runs before the window goes: an answer still armed for a box that never came could
        // otherwise press a button in a later test.
        testsupport::CancelModalBoxAnswers();
        MainWindowTest::TearDown();
    }
    QString Frame(const QString& name) const { return m_frames->path() + "/" + name; }
    // The file in which the stacking keeps its choices between runs. Tests write it to prepare a
    // "last settings" start and read it to see what was stored.
    QString OptionsFile() const { return UserFolder() + "laststackingoptions.ini"; }

private:
    // Deleted with the fixture, together with whatever a run wrote beside the frames.
    std::unique_ptr<QTemporaryDir> m_frames;
};

TEST_F(Stacking, StoredSettingsDecideTheQuestions)
{
    int dialogs = 0;
    // Stands in for the file dialog. It returns no files, as a cancelled dialog would, and counts
    // its calls so that the test can prove it was never reached.
    Window()->m_openFilesDialog = [&](const QString&, const QString&, const QString&, QString*, bool) {
        ++dialogs;
        return QStringList();
    };
    // Only a counted key: the last-settings question, then the kind question.
    WriteUserFile("laststackingoptions.ini", "[General]\nsigmaclip=1\n");
    SStackingBoxAnswers answers;
    // sigmaclip alone is enough for the offer to reuse the last settings, but it holds no frame
    // kind. So the kind question still follows, and cancelling there ends the run.
    answers.Answer({"Letzte Einstellungen", "Abbrechen"});
    // Starts non-empty, so the check below shows that StackImages clears the result when it is
    // cancelled.
    QString result = "x";
    Window()->StackImages(result);
    EXPECT_EQ(answers.texts, QStringList({"Letzte Einstellungen verwenden", "Bildsequenz stapeln"}));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(dialogs, 0);

    // Stored mode 0 used as it is: no file dialog, no result.
    WriteUserFile("laststackingoptions.ini", "[General]\ndarkflatlightmode=0\n");
    // A new object starts with an empty text list. With a stored mode the kind question must not
    // come, so one answer is enough.
    SStackingBoxAnswers last;
    last.Answer({"Letzte Einstellungen"});
    Window()->StackImages(result);
    EXPECT_EQ(last.texts, QStringList({"Letzte Einstellungen verwenden"}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(result.isEmpty());
}

// The work folder is the user's own, never one at a fixed name in the shared
// temp folder.
TEST_F(Stacking, TheWorkFolderIsNoneInTheSharedTempFolder)
{
    // Returns no files, so a run that did ask would not block on a real dialog.
    Window()->m_openFilesDialog = [](const QString&, const QString&, const QString&, QString*, bool) {
        return QStringList();
    };
    // Mode 0 ends the run after one question and without frames, as the test above shows; that is
    // enough to look at the folders.
    WriteUserFile("laststackingoptions.ini", "[General]\ndarkflatlightmode=0\n");
    SStackingBoxAnswers answers;
    answers.Answer({"Letzte Einstellungen"});
    QString result;
    Window()->StackImages(result);
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/KaltrinStacking"));
    EXPECT_TRUE(QFileInfo(Helper::PrivateUserFolder("KaltrinStacking", nullptr, Helper::EPrivateFiles::eLarge)).isDir());
}

// Calls the pipeline directly, past the questions and dialogs of StackImages. Of 20 frames, number
// 5 is upside down and number 7 is one pixel wider than the first.
TEST_F(Stacking, PipelineBatchesSkipsOddSizesAndTurnsFramesBack)
{
    const std::vector<float> scene = StackingScene();
    QStringList frames;
    for (int i = 0; i < 20; ++i) {
        // Two digits with a leading zero keep the names in the order of the loop.
        frames << Frame(QString("f%1.png").arg(i, 2, 10, QChar('0')));
        ASSERT_TRUE(WriteNoisyFrame(frames.last(), scene, 500.0f, 100 + i, i == 5, i == 7 ? 1 : 0));
    }
    SStackingPipelineInput input;
    input.frames = frames;
    // Mode 4 stands for light frames, the kind that is turned back and aligned.
    input.mode = 4;
    input.threads = 8;
    input.workFolder = Frame("work/");
    testing::internal::CaptureStdout();
    const SStackingPipelineResult result = RunStackingPipeline(*Window(), input);
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Each pair holds the first and last index of a batch, both included: 20 frames on 8 threads
    // give 8, 8 and 4. Frame 7 keeps its place in the first batch although it is not added.
    EXPECT_EQ(result.batches, (QList<QPair<int, int>>{{0, 7}, {8, 15}, {16, 19}}));
    EXPECT_EQ(result.width, kSceneWidth);
    // The frame 1 px wider is left out and not counted.
    EXPECT_EQ(result.count, 19);
    // The first frame gives the size that the others must match.
    EXPECT_EQ(result.firstPath, frames.first());
    EXPECT_TRUE(log.contains(frames[5] + ": 180 Congruence: ")) << log.toStdString();
    const qsizetype at = log.indexOf(frames[5] + ": 180 Congruence: ");
    // Cuts out the single log line of frame 5, so the word cannot come from another frame's line.
    // The leading " - " tells it apart from " - not flipped".
    EXPECT_TRUE(log.mid(at, log.indexOf('\n', at) - at).contains(" - flipped"));
    EXPECT_TRUE(log.contains(frames[6] + ": 180 Congruence: "));
    EXPECT_TRUE(log.contains(" - not flipped"));
    // The pipeline reports its own steps only; the line for the full time must not come from here.
    EXPECT_TRUE(log.contains("sec - Full Stacking Time") == false);
    EXPECT_TRUE(log.contains("sec - Load Images\n"));
}

// Independent noise falls with the root of the frame count: eight frames with sigma 2000 leave
// about 2000 / 2.83 = 707, a ratio of 0.35. The limit of 0.4 leaves room for chance. One turned
// frame is mixed in, which must not spoil this.
TEST_F(Stacking, LightFramesAverageNoiseAwayWithoutGhosts)
{
    const std::vector<float> scene = StackingScene();
    QStringList frames;
    for (int i = 0; i < 8; ++i) {
        frames << Frame(QString("light%1.png").arg(i));
        ASSERT_TRUE(WriteNoisyFrame(frames.last(), scene, 2000.0f, 7 + 31 * i, i == 3));
    }
    SStackingPipelineInput input;
    input.frames = frames;
    input.mode = 4;
    // Eight frames on three threads make batches of 3, 3 and 2, so the sum also has to carry over
    // from batch to batch.
    input.threads = 3;
    input.workFolder = Frame("work/");
    testing::internal::CaptureStdout();
    const SStackingPipelineResult result = RunStackingPipeline(*Window(), input);
    testing::internal::GetCapturedStdout();
    // Stops here on a wrong count, because the mean and the expected noise both rest on eight
    // frames.
    ASSERT_EQ(result.count, 8);
    const size_t elements = size_t(kSceneWidth) * kSceneHeight * 3;
    std::vector<uint16_t> mean(elements);
    std::vector<float> meanFloat(elements);
    ASSERT_TRUE(StackingMean(result.sum.get(), elements, result.count, mean.data(), meanFloat.data()));

    // Reads the first frame back from disk and packs it as interleaved RGB, the layout of the
    // master, so that the same function measures both.
    QImage first(frames.first());
    first = first.convertToFormat(QImage::Format_RGBX64);
    std::vector<uint16_t> single(elements);
    for (int y = 0; y < kSceneHeight; ++y)
        for (int x = 0; x < kSceneWidth; ++x) {
            const QRgba64 p = first.pixelColor(x, y).rgba64();
            single[(size_t(y) * kSceneWidth + x) * 3 + 0] = p.red();
            single[(size_t(y) * kSceneWidth + x) * 3 + 1] = p.green();
            single[(size_t(y) * kSceneWidth + x) * 3 + 2] = p.blue();
        }
    const double frameNoise = NoiseAgainstScene(single.data(), scene);
    const double masterNoise = NoiseAgainstScene(mean.data(), scene);
    EXPECT_LE(masterNoise, 0.4 * frameNoise) << masterNoise << " / " << frameNoise;
    // No ghost: the lower right corner, where the turned copy's block would
    // land, stays at the ramp.
    const size_t corner = (size_t(kSceneHeight - 5) * kSceneWidth + (kSceneWidth - 5)) * 3 + 1;
    EXPECT_NEAR(double(mean[corner]), scene[size_t(kSceneHeight - 5) * kSceneWidth + (kSceneWidth - 5)], 2500.0);
}

// Goes through the whole of StackImages: choice of kind, files, two saves, the first of which
// works and the second fails. The result must be the file that exists, not the name chosen last.
TEST_F(Stacking, SavedMasterIsOfferedOnlyWhenWritten)
{
    const std::vector<float> scene = StackingScene();
    QStringList frames;
    // The frames are handed over from 12 down to 1, so the proposed name shows whether the list
    // was sorted.
    for (int i = 12; i >= 1; --i) {
        frames << Frame(QString("IMG_%1.png").arg(i, 4, 10, QChar('0')));
        ASSERT_TRUE(WriteNoisyFrame(frames.last(), scene, 100.0f, unsigned(i), false));
    }
    // Checks its own call: the caption must fit the kind chosen in the first box, and several
    // files may be picked.
    Window()->m_openFilesDialog = [&](const QString& caption, const QString&, const QString&, QString*, bool multiple) {
        EXPECT_EQ(caption, "BIASframes auswählen");
        EXPECT_TRUE(multiple);
        return frames;
    };
    QStringList proposals;
    // Taken in order, one for each save dialog. The second path uses blocked.png as a folder,
    // which cannot work once a plain file has that name.
    QStringList names = {Frame("x.tif32"), Frame("blocked.png/x.tif")};
    Window()->m_saveFileDialog = [&](const QString&, const QString& start, const QString&) {
        proposals << start;
        return names.takeFirst();
    };
    // A file where the folder should be blocks the second save.
    QFile blocker(Frame("blocked.png"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Window()->m_iStackingThreads = 4;
    // Deals with the program's messages that wait to be continued and keeps their text in log,
    // where the failed save is looked up below.
    testsupport::ContinueClicker continuer;
    SStackingBoxAnswers answers;
    // "Ja" after the first save leads to the second, "Nein" after that one ends the loop. The
    // question also comes after a failed save, so it appears twice.
    answers.Answer({"Biasframes", "Ja", "Nein"});
    QString result;
    testing::internal::CaptureStdout();
    Window()->StackImages(result);
    testing::internal::GetCapturedStdout();
    const QString again = "Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?";
    EXPECT_EQ(answers.texts, QStringList({"Bildsequenz stapeln", again, again}));
    ASSERT_EQ(proposals.size(), 2);
    // The sorted list starts with IMG_0001; bias frames name the bias master.
    EXPECT_TRUE(proposals.first().endsWith("/IMG_0001_plus_11_Masterbias")) << proposals.first().toStdString();
    // The name chosen was x.tif32, but the file is written, and offered, with the ending .tif. The
    // later failure does not take this result away.
    EXPECT_EQ(result, Frame("x.tif"));
    EXPECT_TRUE(QFile::exists(Frame("x.tif")));
    EXPECT_TRUE(continuer.log.contains("blocked.png/x.tif"));
    // The format is remembered from the chosen name, even though that save failed; the first name
    // would have given 5.
    const QSettings formats(UserFolder() + "lastsaveformat.ini", QSettings::IniFormat);
    EXPECT_EQ(formats.value("lastSavedStackFormat").toInt(), 0);  // the last name chosen ended ".tif"
    // The answer "Biasframes" is stored as mode 1, which the second run below picks up.
    EXPECT_EQ(QSettings(OptionsFile(), QSettings::IniFormat).value("darkflatlightmode").toInt(), 1);

    // Only a failed write: nothing is offered, not even an older file of that name.
    names = QStringList{Frame("blocked.png/x.tif")};
    // The stored mode makes the kind question fall away, so the first box is the one about the
    // last settings. result still holds x.tif from the first run, and that file still exists; both
    // must not be offered again.
    SStackingBoxAnswers second;
    second.Answer({"Letzte Einstellungen", "Nein"});
    testing::internal::CaptureStdout();
    Window()->StackImages(result);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result.isEmpty());
}

// Checks the sharpness dialog on its own. "nicht entfernen" must leave the list as it was, while
// the report is written all the same.
TEST_F(Stacking, SharpnessReportIsLoggedBesideTheFirstFrame)
{
    const std::vector<float> scene = StackingScene();
    QStringList frames;
    for (int i = 0; i < 3; ++i) {
        frames << Frame(QString("s%1.png").arg(i));
        ASSERT_TRUE(WriteNoisyFrame(frames.last(), scene, 300.0f, unsigned(40 + i), false));
    }
    QStringList kept = frames;
    SStackingBoxAnswers answers;
    answers.Answer({"Schärfe prüfen", "nicht entfernen"});
    testing::internal::CaptureStdout();
    EXPECT_TRUE(RunStackingSharpnessCheck(*Window(), kept, false, -1, -1, OptionsFile()));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(kept, frames);
    // The log goes to the folder of the first frame, here the fixture's own.
    QFile log(Frame("Stacking_log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.startsWith(QByteArray(141, '-') + "\r\n"));
    EXPECT_TRUE(text.endsWith(QByteArray(141, '-') + "\r\n"));
    // Each CR LF contains one LF, so equal counts mean that no line ends in a bare LF.
    EXPECT_EQ(text.count("\r\n"), text.count('\n'));
    const QSettings options(OptionsFile(), QSettings::IniFormat);
    // Both answers are stored for the next run: 1 for the check being wanted, 0 for removing
    // nothing.
    EXPECT_EQ(options.value("sharpnesscheckMode").toInt(), 1);
    EXPECT_EQ(options.value("percentilsharpenMode").toInt(), 0);
}

// Five frames on two engine threads: three batches of load jobs, each with
// its own progress steps, and the values a frame measured on its own gives.
TEST_F(Stacking, SharpnessFramesAreLoadedInBatchesOfTheThreadCount)
{
    // The batch borders and progress values below hold for two threads only, so any other count
    // stops the test here.
    ASSERT_EQ(MP_UI_GetIdealThreadCount(), 2);
    const std::vector<float> scene = StackingScene();
    QStringList frames;
    for (int i = 0; i < 5; ++i) {
        frames << Frame(QString("b%1.png").arg(i));
        // The noise rises from 200 to 1800, which gives each frame its own sharpness. A result
        // credited to the wrong frame would then show in the report.
        ASSERT_TRUE(WriteNoisyFrame(frames.last(), scene, 200.0f + 400.0f * float(i), unsigned(70 + i), false));
    }
    std::vector<std::pair<QString, float>> loads;
    // Steps in for each alignment job. For a load job, number 29, it notes file and overall
    // progress before the job runs, then runs it in the calling thread. -1 marks a load without a
    // progress session and would miss each expected value.
    SetAlignmentJobScript([&loads](CAlignmentThread& job) {
        if (job.m_iJob == 29) {
            const HDRProgressThread* session = HDRProgressThread::Current();
            loads.emplace_back(job.m_strFile, session ? session->OverallFraction() : -1.0f);
        }
        job.RunInCallingThread();
    });
    QStringList kept = frames;
    SStackingBoxAnswers answers;
    answers.Answer({"Schärfe prüfen", "nicht entfernen"});
    testing::internal::CaptureStdout();
    EXPECT_TRUE(RunStackingSharpnessCheck(*Window(), kept, false, -1, -1, OptionsFile()));
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n');
    // The script refers to the local loads, so it must be gone before the test returns.
    SetAlignmentJobScript(nullptr);

    ASSERT_EQ(loads.size(), 5u);
    // Jobs of one batch see the same progress. The values fit a share of 2/5, 2/5 and 1/5 for the
    // batches, with loading 2 % into each: 0.4 * 0.02 = 0.008, then 0.4 + 0.008 and 0.8 + 0.2 *
    // 0.02 = 0.804.
    const float expected[5] = {0.008f, 0.008f, 0.408f, 0.408f, 0.804f};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(loads[size_t(j)].first, frames[j]);
        EXPECT_NEAR(loads[size_t(j)].second, expected[j], 1e-4f) << "load job " << j;
    }
    // Measures each frame alone, outside the batches, and looks for exactly these numbers in the
    // printed report.
    for (int j = 0; j < 5; ++j) {
        FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(frames[j]).constData(), 0);
        ASSERT_NE(bitmap, nullptr);
        std::vector<uint16_t> rgb(size_t(kSceneWidth) * kSceneHeight * 3);
        ConvertFiBitmapToRGB48(bitmap, rgb.data(), true);
        FreeImage_Unload(bitmap);
        const float sharpness = MP_EstimateSharpen(kSceneWidth, kSceneHeight, 1, rgb.data(), 7);
        const float brightness = MP_EstimateGamma(kSceneWidth, kSceneHeight, rgb.data());
        // Rows count from 1, hence j + 1. Only the start of the line is compared, so more columns
        // may follow.
        const QString line = QString::asprintf("% 4d - Sharp: %7.5f - Lum: %7.5f", j + 1, sharpness, brightness);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&line](const QString& l) { return l.startsWith(line); }))
            << line.toStdString();
    }
}

// Runs the same two frames as light frames and as bias frames. The second run is the
// counter-check: it proves that the measure sees a double image when nothing is aligned.
TEST_F(Stacking, ShiftedLightFrameIsAlignedToTheReference)
{
    QStringList frames = {Frame("a_ref.tif"), Frame("b_shifted.tif")};
    ASSERT_TRUE(WriteShiftedTiff(frames[0], 0, 0));
    ASSERT_TRUE(WriteShiftedTiff(frames[1], 5, -3));
    const size_t elements = size_t(kAlignSceneWidth) * kAlignSceneHeight * 3;
    for (const int mode : {4, 1}) {
        SCOPED_TRACE(mode);
        SStackingPipelineInput input;
        input.frames = frames;
        input.mode = mode;
        input.threads = 2;
        input.workFolder = Frame("work/");
        testing::internal::CaptureStdout();
        const SStackingPipelineResult result = RunStackingPipeline(*Window(), input);
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        ASSERT_EQ(result.count, 2);
        std::vector<uint16_t> mean(elements);
        std::vector<float> meanFloat(elements);
        ASSERT_TRUE(StackingMean(result.sum.get(), elements, result.count, mean.data(), meanFloat.data()));
        // An unaligned shift averages block and ramp. At (20, 12) the reference has 29500, and the
        // shifted frame shows the scene's (15, 15), which is 7200; the mean of 18350 is 11150 off
        // and counts as a ghost.
        const double ghosts = AlignSceneGhostShare(mean.data());
        if (mode == 4) {
            // The light frame lands on the reference: the master is sharp.
            EXPECT_LT(ghosts, 0.01) << ghosts << log.toStdString();
            EXPECT_TRUE(log.contains("AlignScroll"));
        } else {
            // Bias frames are added as they are: the shift shows as a double image.
            EXPECT_GT(ghosts, 0.15) << ghosts;
            EXPECT_FALSE(log.contains("AlignScroll"));
        }
    }
}

TEST_F(Stacking, CameraDisplayAdjustmentFollowsThePreviewLuminance)
{
    const QString path = Frame("raw_like.tif");
    // Half the brightness leaves room above, so a brightened frame is not held back by the 16-bit
    // limit.
    ASSERT_TRUE(WriteShiftedTiff(path, 0, 0, 0.5f));
    const size_t elements = size_t(kAlignSceneWidth) * kAlignSceneHeight * 3;
    // One row per condition: the first case meets all of them, and each of the others breaks
    // exactly one. A preview of -1 stands for a file without a preview luminance.
    struct SCase {
        float preview;
        bool checkBox;
        int mode;
        bool brighter;
    };
    // Only light frames with a preview luminance and the check box on.
    const SCase cases[] = {{0.8f, true, 4, true}, {-1.0f, true, 4, false}, {0.8f, false, 4, false},
                           {0.8f, true, 2, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preview << " " << c.checkBox << " " << c.mode);
        SStackingRawSettings raw;
        raw.settings.bCameraDisplayMatch = c.checkBox;
        // The engine keeps this pointer while raw lives only for one pass of the loop. It is taken
        // back right after the run, ahead of the first ASSERT that could leave the test.
        SetRawImportSettingsProvider(&raw);
        // The load job runs for real; the preview luminance stands in for a
        // RAW file's embedded preview.
        SetAlignmentJobScript([&](CAlignmentThread& job) {
            // The job runs first; a value set before it could be overwritten by the load itself.
            job.RunInCallingThread();
            if (job.m_iJob == 29)
                job.m_fRawPreviewLuminance = c.preview;
        });
        SStackingPipelineInput input;
        input.frames = {path};
        input.mode = c.mode;
        input.threads = 1;
        input.workFolder = Frame("work/");
        testing::internal::CaptureStdout();
        const SStackingPipelineResult result = RunStackingPipeline(*Window(), input);
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        // The script refers to the loop's case, so it is removed before the next pass.
        SetAlignmentJobScript({});
        SetRawImportSettingsProvider(nullptr);
        ASSERT_EQ(result.count, 1);
        double sum = 0.0;
        double original = 0.0;
        // Starts at 1 and steps by 3 to add up the green values only. With a single frame the sum
        // is the frame itself.
        for (size_t i = 1; i < elements; i += 3) {
            sum += double(result.sum[i]);
            const size_t pixel = i / 3;
            // Repeats what WriteShiftedTiff stored, including the cut to a whole number, so an
            // unchanged frame gives a ratio of very nearly 1.
            original += double(WORD(AlignSceneValue(int(pixel % kAlignSceneWidth), int(pixel / kAlignSceneWidth)) * 0.5f));
        }
        if (c.brighter) {
            // Only a clear gain counts as an adjustment; the other cases may differ from the file
            // by 1 % at most.
            EXPECT_GT(sum, original * 1.2);
            EXPECT_TRUE(log.contains("PrvLum 0.800000")) << log.toStdString();
        } else {
            EXPECT_NEAR(sum / original, 1.0, 0.01);
            EXPECT_FALSE(log.contains("PrvLum 0"));
        }
    }
}

// The batches follow the thread count: five single frames, then 3 and 2, then all at once. The
// aligned sum must be the same number for number.
TEST_F(Stacking, AlignedSumDoesNotDependOnTheThreadCount)
{
    const QStringList frames = {Frame("a.tif"), Frame("b.tif"), Frame("c.tif"), Frame("d.tif"), Frame("e.tif")};
    // The first frame has no shift and serves as the reference; the others move in different
    // directions.
    const int shifts[][2] = {{0, 0}, {3, 2}, {-4, 1}, {2, -5}, {-1, -1}};
    for (qsizetype i = 0; i < frames.size(); ++i)
        ASSERT_TRUE(WriteShiftedTiff(frames[i], shifts[i][0], shifts[i][1]));
    const size_t elements = size_t(kAlignSceneWidth) * kAlignSceneHeight * 3;
    std::vector<int32_t> first;
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        SStackingPipelineInput input;
        input.frames = frames;
        input.mode = 4;
        input.threads = threads;
        input.workFolder = Frame("work/");
        testing::internal::CaptureStdout();
        const SStackingPipelineResult result = RunStackingPipeline(*Window(), input);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(result.count, 5);
        // Copied because result frees its sum at the end of each pass. The first pass fills the
        // list that the later ones are compared with; as the sums are integers, exact equality is
        // a fair demand.
        std::vector<int32_t> sum(result.sum.get(), result.sum.get() + elements);
        if (first.empty())
            first = sum;
        else
            EXPECT_TRUE(sum == first);
    }
}

// Run by hand under Xvfb with QUORVEL_STACKING_SHOTS set to a folder: the
// kind question and the window with the loaded light master.
TEST_F(Stacking, DISABLED_KindQuestionAndLoadedMasterScreenshots)
{
    // The DISABLED_ prefix keeps googletest from running this unless disabled tests are asked for.
    // Without the variable it stops before it writes anything.
    const QString shots = qEnvironmentVariable("QUORVEL_STACKING_SHOTS");
    ASSERT_FALSE(shots.isEmpty());
    QDir().mkpath(shots);
    QStringList frames;
    const int shifts[][2] = {{0, 0}, {4, 2}, {-3, 1}, {2, -4}};
    for (int i = 0; i < 4; ++i) {
        frames << Frame(QString("IMG_%1.tif").arg(i + 1, 4, 10, QChar('0')));
        ASSERT_TRUE(WriteShiftedTiff(frames.last(), shifts[i][0], shifts[i][1]));
    }
    Window()->show();
    Window()->resize(1400, 900);
    Window()->m_openFilesDialog = [&](const QString&, const QString&, const QString&, QString*, bool) {
        return frames;
    };
    Window()->m_saveFileDialog = [&](const QString&, const QString&, const QString&) { return Frame("master.tiff"); };
    // Declared outside the callback because it waits for boxes that come after the callback has
    // returned.
    SStackingBoxAnswers rest;
    // The first box is answered by hand instead of through SStackingBoxAnswers, as its picture has
    // to be taken while it is up. The remaining answers are armed in the same callback.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Lightframes", [&](QWidget* box) {
        box->grab().save(shots + "/stacking_kind_question.png");
        rest.Answer({"keine Prüfung", "Nein"});
    });
    testsupport::ContinueClicker continuer;
    QString result;
    testing::internal::CaptureStdout();
    Window()->StackImages(result);
    testing::internal::GetCapturedStdout();
    // An empty result would mean that nothing was saved, and there would be no master to load.
    ASSERT_EQ(result, Frame("master.tiff"));
    Window()->loadImage(result, true);
    // Gives queued work, such as layout and painting after the load, a chance to run before the
    // picture is taken.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    Window()->grab().save(shots + "/stacking_loaded_master.png");
}
