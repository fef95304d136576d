// User textures made seamless: the three questions, the edge-matching
// methods on pictures whose seams are known, the stencil layout, a failed
// write that keeps the old texture, and the same file at 1, 3 and 8 threads.

#include "engine/engine_init.h"
#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_view.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/textures/seamless_texture.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Drives CreateUserTexture from a picture file to its slot file and the texture store, and calls
// the blend functions directly on arrays of 16-bit RGB values. The fixture builds a main window
// with a silent progress view and a generated picture. Before each call a test arms its answers to
// the question boxes, since the call itself opens them. Results are then read back as return
// codes, file hashes and store pointers. The blend tests need no window and compare their arrays
// with values worked out from an untouched copy. Slot numbers run from 800 to 863, and the slot
// files count from 0.
constexpr size_t kSeamlessTestValues = size_t(kSeamlessSide) * kSeamlessSide * 3;

// A view with nothing to show or click, so a test never has to answer a progress display as well
// as the question boxes.
class SeamlessProgressView : public IProgressView
{
public:
    int HighestLevel() const override { return 0; }
    void showContinueButton() override {}
    void SetHidden(bool) override {}
    void ShowStop(bool, QObject*, std::function<void()>) override {}
};

IProgressView* seamlessViewFactory(HDRProgressThread*)
{
    return new SeamlessProgressView;
}

// Answers the coming question boxes one after the other.
void answerSeamlessBoxes(QStringList answers)
{
    if (answers.isEmpty())
        return;
    const QString first = answers.takeFirst();
    // The remaining answers travel by value into the callback, which arms the next one. One answer
    // is pending at a time: with "Symmetrie", "Abbrechen" the second is armed from the callback of
    // the first.
    testsupport::AnswerNextModalBox(first, [answers](QWidget*) { answerSeamlessBoxes(answers); });
}

// An unreadable file gives an empty array, not the hash of empty content, so two failed reads
// would compare equal.
QByteArray seamlessFileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// The mean absolute step between the last and the first column.
double seamlessWrapStep(const std::vector<uint16_t>& a)
{
    // Every row and channel counts the same. On the ramp below, each pair differs by 1023 * 60 =
    // 61380, so that is also the mean.
    double sum = 0.0;
    for (int y = 0; y < kSeamlessSide; ++y) {
        const size_t row = size_t(y) * kSeamlessSide * 3;
        for (int c = 0; c < 3; ++c)
            sum += std::abs(int(a[row + size_t(kSeamlessSide - 1) * 3 + c]) - int(a[row + c]));
    }
    return sum / (kSeamlessSide * 3.0);
}

std::vector<uint16_t> seamlessRamp()
{
    // The largest value is 1023 * 60 + 2 = 61382, which still fits 16 bits. A steeper ramp would
    // wrap around and put further jumps inside the picture.
    std::vector<uint16_t> a(kSeamlessTestValues);
    for (int y = 0; y < kSeamlessSide; ++y)
        for (int x = 0; x < kSeamlessSide; ++x)
            for (int c = 0; c < 3; ++c)
                a[(size_t(y) * kSeamlessSide + x) * 3 + c] = uint16_t(x * 60 + c);
    return a;
}

class SeamlessTextureTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MP_SetTexturesPath("");
        // The factory is global to the process, so the old one is kept for TearDown to put back.
        m_previousFactory = GetProgressViewFactory();
        SetProgressViewFactory(seamlessViewFactory);
        Construct();
        // A picture with structure in both directions and a hard seam.
        QImage image(300, 200, QImage::Format_RGB32);
        // The green channel shows the seam: in row 0 it is 0 at the left, and at x = 299 it is 299
        // * 299 / 40 = 2235, which modulo 256 leaves 187.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x / 40 + y) % 256, (y * 5) % 256));
        m_picture = UserFolder() + "picture.png";
        ASSERT_TRUE(image.save(m_picture));
    }
    void TearDown() override
    {
        // An answer that was never used would otherwise wait for a box of the next test.
        testsupport::CancelModalBoxAnswers();
        SetProgressViewFactory(m_previousFactory);
        MainWindowTest::TearDown();
        // The store outlives the window. Releasing and setting it up again keeps textures loaded
        // here out of later tests.
        MP_ReleaseTextureStore();
        MP_InitTextureStore();
    }

    // Takes the index 0 to 63, not the slot number: slot 803 is index 3 and lives in
    // textures/sp_003.dat.
    QString SlotFile(int index) const { return UserFolder() + QString::asprintf("textures/sp_%03d.dat", index); }

    ProgressViewFactory m_previousFactory = nullptr;
    QString m_picture;
};

}  // namespace

TEST_F(SeamlessTextureTest, ABadSlotOrACancelAsksNothingMoreAndKeepsTheFile)
{
    bool asked = false;
    testsupport::EscapeNextModalBox([&asked](QWidget*) { asked = true; });
    // 864 and 799 are the nearest numbers on either side of the valid range. The flag set by the
    // armed callback shows whether a box came up before the refusal.
    EXPECT_EQ(Window()->CreateUserTexture(m_picture, 864), HDRMainWindow::kUserTextureBadSlot);
    EXPECT_EQ(Window()->CreateUserTexture(m_picture, 799), HDRMainWindow::kUserTextureBadSlot);
    // The Escape is still pending when no box came up. It has to go before the next calls, or it
    // would close their first question.
    testsupport::CancelModalBoxAnswers();
    EXPECT_FALSE(asked);

    QDir().mkpath(UserFolder() + "textures");
    QFile old(SlotFile(3));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Three channels of two bytes give a full-sized slot file of 6291456 bytes, filled with a
    // value whose survival the hash can show.
    old.write(QByteArray(qint64(kSeamlessTestValues * 2), '\x11'));
    old.close();
    const QByteArray before = seamlessFileHash(SlotFile(3));
    // The cancel comes at the last question on each path. "Symmetrie" is followed directly by the
    // brightness question, while "StencilCopy" first asks for the size of the structures and so
    // needs one answer more.
    answerSeamlessBoxes({"Symmetrie", "Abbrechen"});
    EXPECT_EQ(Window()->CreateUserTexture(m_picture, 803), HDRMainWindow::kUserTextureCancelled);
    answerSeamlessBoxes({"StencilCopy", "grobe Strukturen", "Abbrechen"});
    EXPECT_EQ(Window()->CreateUserTexture(m_picture, 803), HDRMainWindow::kUserTextureCancelled);
    // A file that cannot be read changes nothing either.
    answerSeamlessBoxes({"Kein Kantenangleich", "nicht angleichen"});
    EXPECT_EQ(Window()->CreateUserTexture(UserFolder() + "missing.png", 803), -1);
    EXPECT_EQ(seamlessFileHash(SlotFile(3)), before);
}

TEST_F(SeamlessTextureTest, MethodNoneStoresTheScaledPictureAndLoadsTheSlot)
{
    answerSeamlessBoxes({"Kein Kantenangleich", "nicht angleichen"});
    ASSERT_EQ(Window()->CreateUserTexture(m_picture, 810), 0);
    // The size must match to the byte: 1024 * 1024 pixels, three channels, two bytes each.
    EXPECT_EQ(QFileInfo(SlotFile(10)).size(), qint64(kSeamlessTestValues * 2));
    EXPECT_TRUE(Window()->UserTextureExists(810));
    // The test does not reload the slots itself, so a texture found here was loaded by
    // CreateUserTexture.
    EXPECT_NE(MP_GetTextureData(810), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(810), 1024);
}

TEST_F(SeamlessTextureTest, AFailedWriteSaysSoAndKeepsTheLoadedTexture)
{
    answerSeamlessBoxes({"Kein Kantenangleich", "nicht angleichen"});
    ASSERT_EQ(Window()->CreateUserTexture(m_picture, 812), 0);
    const auto* loaded = static_cast<const unsigned char*>(MP_GetTextureData(812));
    ASSERT_NE(loaded, nullptr);
    // This constructor copies the bytes. Keeping just the pointer would not do, as a reload could
    // free or overwrite the memory behind it. The store holds one byte per channel, half the size
    // of the slot file.
    const QByteArray picture(reinterpret_cast<const char*>(loaded), 1024 * 1024 * 3);
    // Nothing can be renamed over a folder of the slot file's name.
    ASSERT_TRUE(QFile::remove(SlotFile(12)));
    ASSERT_TRUE(QDir().mkpath(SlotFile(12)));
    // A different method from the first run, so that a texture replaced in spite of the failure
    // would differ from the saved bytes.
    answerSeamlessBoxes({"Symmetrie", "nicht angleichen"});
    EXPECT_EQ(Window()->CreateUserTexture(m_picture, 812), HDRMainWindow::kUserTextureFileError);
    // The pointer is fetched again, because the failed call may have moved the texture even if its
    // content stayed.
    const auto* still = static_cast<const unsigned char*>(MP_GetTextureData(812));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(still), 1024 * 1024 * 3), picture);
    EXPECT_TRUE(QFileInfo(SlotFile(12)).isDir());
}

TEST(SeamlessBlends, MirrorMeetsTheOppositeBorderAndKeepsTheCentre)
{
    std::vector<uint16_t> a(kSeamlessTestValues);
    std::vector<uint16_t> b(kSeamlessTestValues);
    // Varying only along x.
    for (int y = 0; y < kSeamlessSide; ++y)
        for (int x = 0; x < kSeamlessSide; ++x)
            for (int c = 0; c < 3; ++c)
                a[(size_t(y) * kSeamlessSide + x) * 3 + c] = uint16_t((x * 977 + c * 131) % 65536);
    // The blend writes its result into the first array, so the expected values need a copy taken
    // beforehand.
    const std::vector<uint16_t> original = a;
    SeamlessMirrorBlend(a.data(), b.data());
    // Both outer rows and one inside. As all rows are equal, blending along y has nothing to
    // change, and every difference stems from the x direction.
    for (int y : {0, 300, 1023})
        for (int c = 0; c < 3; ++c) {
            const size_t row = size_t(y) * kSeamlessSide * 3;
            // The left border must become the average of both borders, rounded down. For c = 0
            // these are 0 and 1023 * 977 % 65536 = 16431, so the mean is 8215.
            const int mean = (int(original[row + c]) + int(original[row + 1023 * 3 + c])) / 2;
            EXPECT_EQ(a[row + c], mean) << y;
            EXPECT_EQ(a[row + 512 * 3 + c], original[row + 512 * 3 + c]) << y;
        }
}

TEST(SeamlessBlends, RadialKeepsTheCentreDiscAndTakesTheShiftedBorders)
{
    std::vector<uint16_t> a(kSeamlessTestValues);
    std::vector<uint16_t> b(kSeamlessTestValues);
    // The fixed seed repeats the same noise in each run. With noise, neighbouring pixels differ,
    // so a value taken from the wrong place is very likely to show.
    std::srand(7);
    for (uint16_t& v : a)
        v = uint16_t(std::rand() & 0xFFFF);
    const std::vector<uint16_t> original = a;
    std::vector<uint16_t> shifted(kSeamlessTestValues);
    // Made from the untouched copy, since the blend below overwrites a.
    SeamlessShiftHalf(original.data(), shifted.data(), true, true);
    SeamlessRadialBlend(a.data(), b.data());
    int kept = 0;
    for (int y = 0; y < kSeamlessSide; ++y)
        for (int x = 0; x < kSeamlessSide; ++x) {
            const size_t i = (size_t(y) * kSeamlessSide + x) * 3;
            const int dx = 512 - x;
            const int dy = 512 - y;
            // Strictly inside a radius of 256 around pixel (512, 512) nothing may change, not even
            // by rounding. ASSERT stops at the first wrong pixel instead of printing a message for
            // each one.
            if (dx * dx + dy * dy < 256 * 256) {
                ASSERT_EQ(a[i], original[i]) << x << "," << y;
                ++kept;
            }
            // Column 0 and row 0 lie at least 512 from the centre. The opposite borders are left
            // out, as column 1023 comes as near as 511.
            if (x == 0 || y == 0)
                ASSERT_EQ(a[i + 1], shifted[i + 1]) << x << "," << y;
        }
    // The disc covers about pi * 256 * 256 = 205887 pixels. The lower bound makes sure that the
    // comparison above really ran over it.
    EXPECT_GT(kept, 200000);
}

TEST(SeamlessBlends, BothBlendsCloseTheWrapOfARamp)
{
    std::vector<uint16_t> b(kSeamlessTestValues);
    const double before = seamlessWrapStep(seamlessRamp());
    // A fresh ramp for each method, because the blends work in place.
    std::vector<uint16_t> mirror = seamlessRamp();
    SeamlessMirrorBlend(mirror.data(), b.data());
    // The step starts at 61380, so at most 6138 may remain.
    EXPECT_LE(seamlessWrapStep(mirror), before / 10.0);
    std::vector<uint16_t> radial = seamlessRamp();
    SeamlessRadialBlend(radial.data(), b.data());
    EXPECT_LE(seamlessWrapStep(radial), before / 10.0);
}

TEST(SeamlessBlends, StencilsZigZagAlongBothCentreLines)
{
    struct Case {
        float t;
        int count;
    };
    // The counts cover both lines together: 24 stencils at t = 0.06 are 12 on each, because the
    // lines take turns by even and odd k.
    for (const Case c : {Case{0.06f, 24}, Case{0.1f, 14}, Case{0.03f, 50}, Case{0.05f, 30}}) {
        const SSeamlessStencils list = SeamlessStencilLayout(c.t);
        ASSERT_EQ(list.Count(), c.count) << c.t;
        float lowest = 1.0f;
        float highest = 0.0f;
        for (int k = 0; k < list.Count(); ++k) {
            EXPECT_FLOAT_EQ(list.radius[k], c.t);
            // Even stencils run down the vertical centre line, odd ones along
            // the horizontal one.
            const float along = k % 2 == 0 ? list.y[k] : list.x[k];
            const float across = k % 2 == 0 ? list.x[k] : list.y[k];
            // The zigzag stays narrow: for t = 0.06 the centres keep within 0.009 of the centre
            // line, from 0.491 to 0.509.
            EXPECT_LE(std::fabs(across - 0.5f), 0.15f * c.t + 1e-6f);
            lowest = std::min(lowest, along);
            highest = std::max(highest, along);
        }
        // The extremes are taken over both lines together. For t = 0.06 the outermost centres lie
        // at 0.048 and 0.952, less than one radius from the border, so the end stencils reach
        // across it.
        EXPECT_NEAR(lowest, 0.8f * c.t, 1e-6f) << c.t;
        EXPECT_NEAR(highest, 1.0f - 0.8f * c.t, 1e-6f) << c.t;
    }
}

TEST_F(SeamlessTextureTest, TheStencilTextureIsTheSameAtOneThreeAndEightThreads)
{
    QByteArray reference;
    for (int threads : {1, 3, 8}) {
        // Sets the engine up again with the new thread count. The picture, the answers and the
        // slot stay the same, so the count is all that differs between the runs.
        MP_Init("", threads, 1920, 1080);
        answerSeamlessBoxes({"StencilCopy", "feine Strukturen", "Helligkeit angleichen"});
        ASSERT_EQ(Window()->CreateUserTexture(m_picture, 820), 0) << threads;
        const QByteArray hash = seamlessFileHash(SlotFile(20));
        // An empty hash means an unreadable file. It must not get through, or it would pass as "no
        // reference yet" below.
        ASSERT_FALSE(hash.isEmpty());
        // The run with one thread sets the reference, and those with 3 and 8 threads are measured
        // against it.
        if (reference.isEmpty())
            reference = hash;
        EXPECT_EQ(hash, reference) << threads << " threads";
    }
    // The thread count outlasts this test, so it is not left at eight.
    MP_Init("", 2, 1920, 1080);
}
