// Loading pictures into buffers and texture slots: the image-to-buffer
// loader's result codes and stretch, the texture reader's folders and forms,
// the system texture library's families and its once-a-run load.

#include "engine/engine_init.h"
#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_view.h"
#include "engine/settings.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/mainwindow/textures/texture_plan.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QFile>

#include <FreeImage.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A picture with red following x and green following y, so a stretch shows.
void writePicture(const QString& path, FREE_IMAGE_FORMAT format, int width, int height)
{
    // Saving doesn't create folders, and the add-on and user texture folders may not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        // FreeImage numbers scan lines from the bottom, so row y counted from the top is line
        // height - 1 - y. Without the flip, green would run upwards.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // Dividing by width - 1 lets the last column reach 255: for width 64, 63 * 255 / 63.
            // Width and height must therefore be at least 2.
            line[3 * x + FI_RGBA_RED] = BYTE(x * 255 / (width - 1));
            line[3 * x + FI_RGBA_GREEN] = BYTE(y * 255 / (height - 1));
            line[3 * x + FI_RGBA_BLUE] = 77;
        }
    }
    // ASSERT_TRUE needs a function that returns void. On failure it leaves this helper, and the
    // calling test goes on.
    ASSERT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), 0)) << path.toStdString();
    FreeImage_Unload(bitmap);
}

// A raw texture of `bytes` bytes, every 16-bit value v + 1000 * channel.
void writeDat(const QString& path, int64_t bytes, uint16_t value)
{
    QDir().mkpath(QFileInfo(path).path());
    QByteArray data(bytes, 0);
    // Two bytes are written per step, so with an odd size the last byte stays 0.
    for (int64_t i = 0; i + 1 < bytes; i += 2) {
        // With value 5000 a pixel reads 5000, 6000, 7000, so a test can tell from one number which
        // channel it has hit.
        const uint16_t v = uint16_t(value + 1000 * ((i / 2) % 3));
        // The low byte goes first, the order in which a little-endian machine reads the value back
        // through slotPixels().
        data[i] = char(v & 0xFF);
        data[i + 1] = char(v >> 8);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Meant for slots with 6 bytes per pixel. A slot converted to 8 bits has to be read as uint8_t,
// and an empty one gives null.
const uint16_t* slotPixels(int slot) { return static_cast<const uint16_t*>(MP_GetTextureData(slot)); }

// Counts the live progress sessions and the titles they show.
int g_sessions = 0;
QStringList g_titles;

// A view that shows nothing. A progress session needs a view from its factory, and this one lets a
// load run without a progress window on screen.
class CountingView : public IProgressView
{
public:
    int HighestLevel() const override { return 0; }
    void showContinueButton() override {}
    void SetHidden(bool) override {}
    void ShowStop(bool, QObject*, std::function<void()>) override {}
};

IProgressView* countingFactory(HDRProgressThread* session)
{
    // The count goes up with each session and doesn't come down when one ends. SetUp() sets it
    // back to 0.
    ++g_sessions;
    // A direct connection runs the lambda inside the emitting call, so a title is in the list
    // before the load that showed it returns. With the session as context, the connection ends
    // when the session is destroyed.
    QObject::connect(session, &HDRProgressThread::updateWindowTitle, session,
                     [](const QString& title) { g_titles << title; }, Qt::DirectConnection);
    return new CountingView;
}

// Gives each test an engine whose program texture folder is new and empty, so a texture is found
// there only if the test wrote it. Tests combine three folders: the program's, the add-ons' and
// the user's.
class TextureLibraryTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MP_Init("", 2, 1920, 1080);
        ClearAddonTable();
        m_program = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/textures-XXXXXX");
        MP_SetTexturesPath(QFile::encodeName(ProgramTextures()).constData());
        g_sessions = 0;
        g_titles.clear();
        // Kept before a test can install countingFactory. TearDown() puts it back, so later suites
        // don't go on counting here.
        m_previousFactory = GetProgressViewFactory();
        // Runs last, once the engine, the add-on table and the texture path are in place.
        Construct();
    }
    void TearDown() override
    {
        SetProgressViewFactory(m_previousFactory);
        ClearAddonTable();
        MainWindowTest::TearDown();
        // The engine stays up for the next suite, without these textures.
        MP_ReleaseTextureStore();
        // Releasing alone would leave the next suite without a store, so an empty one is set up
        // again. The path is cleared because the temporary folder goes away with the fixture.
        MP_InitTextureStore();
        MP_SetTexturesPath("");
    }

    // The program's textures folder of the test, empty at first.
    QString ProgramTextures() const { return m_program->path() + "/"; }
    // The folder names end in a slash, since the tests append file names to them directly.
    QString AddonTextures() const { return UserFolder() + "Addons/textures/"; }
    QString UserTextures() const { return UserFolder() + "textures/"; }

    std::unique_ptr<QTemporaryDir> m_program;
    ProgressViewFactory m_previousFactory = nullptr;
};

}  // namespace

TEST_F(TextureLibraryTest, LoadImageToBufferChecksInOrderAndStretchesToTheTarget)
{
    // The fill pattern and the copy below show whether a refused call wrote to the buffer.
    std::vector<uint16_t> buffer(1000 * 1000 * 3, 0x1234);
    const std::vector<uint16_t> untouched = buffer;
    int fileWidth = -1, fileHeight = -1;
    // Arguments are checked before anything is read, in this order.
    EXPECT_EQ(Window()->LoadImageToBuffer(QString(), 1000, 1000, nullptr, nullptr, nullptr, false), -2);
    // Several arguments are wrong at once, which reveals the order. The call above has no buffer
    // and no path and reports the buffer, this one has a zero width and no path and reports the
    // width.
    EXPECT_EQ(Window()->LoadImageToBuffer(QString(), 0, 1000, buffer.data(), nullptr, nullptr, false), -7);
    EXPECT_EQ(Window()->LoadImageToBuffer(QString(), 1000, 1000, buffer.data(), nullptr, nullptr, false), -8);
    const QString broken = UserFolder() + "broken.png";
    WriteUserFile("broken.png", "not a picture at all");
    // The arguments are valid here, so the failure comes from decoding. The buffer and both sizes
    // must keep their old values.
    EXPECT_EQ(Window()->LoadImageToBuffer(broken, 1000, 1000, buffer.data(), &fileWidth, &fileHeight, true), -1);
    EXPECT_EQ(buffer, untouched);
    EXPECT_EQ(fileWidth, -1);

    const QString large = UserFolder() + "large.tif";
    writePicture(large, FIF_TIFF, 4000, 3000);
    ASSERT_EQ(Window()->LoadImageToBuffer(large, 1000, 1000, buffer.data(), &fileWidth, &fileHeight, true), 0);
    EXPECT_EQ(fileWidth, 4000);
    EXPECT_EQ(fileHeight, 3000);
    // Stretched: red runs across the whole width, green down the whole height.
    EXPECT_LT(buffer[(500 * 1000 + 2) * 3], 2 * 257);
    // A value sits at (row * width + column) * 3 + channel. Column 997 of 1000 falls near source
    // column 3990, whose red is 3990 * 255 / 3999 = 254. A crop from the left edge would show just
    // 63 here.
    EXPECT_GT(buffer[(500 * 1000 + 997) * 3], 253 * 256);
    // Low green in row 2 also shows that the buffer starts with the top row of the picture.
    EXPECT_LT(buffer[(2 * 1000 + 500) * 3 + 1], 2 * 257);
    EXPECT_GT(buffer[(997 * 1000 + 500) * 3 + 1], 253 * 256);
    // An 8-bit value moves into the high byte and the low byte stays 0. Blue is constant in the
    // picture, so the stretch can't change it.
    EXPECT_EQ(buffer[(500 * 1000 + 500) * 3 + 2], 77 * 256);
}

TEST_F(TextureLibraryTest, APictureOfTheTargetSizeIsConvertedWithoutRescaling)
{
    const QString exact = UserFolder() + "exact.png";
    writePicture(exact, FIF_PNG, 64, 48);
    std::vector<uint16_t> buffer(64 * 48 * 3);
    int fileWidth = 0;
    ASSERT_EQ(Window()->LoadImageToBuffer(exact, 64, 48, buffer.data(), &fileWidth, nullptr, false), 0);
    EXPECT_EQ(fileWidth, 64);
    // Each column has to match exactly, up to 255 << 8 at x = 63. Resampling could blur the steps
    // between neighbouring columns.
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(buffer[(10 * 64 + x) * 3], uint16_t((x * 255 / 63) << 8)) << x;
}

TEST_F(TextureLibraryTest, AnUnrequestedSlotIsNeitherAllocatedNorRead)
{
    writeDat(UserTextures() + "t.dat", 16 * 16 * 6, 100);
    // The file exists, but nobody requested slot 7, and that alone keeps it empty.
    Window()->LoadTexture("t.dat", 7, 16, 16, 6, 0, false);
    EXPECT_EQ(MP_GetTextureData(7), nullptr);
    Window()->LoadTexture("t.dat", 1280, 16, 16, 6, 0, false);
    Window()->LoadTexture("t.dat", -1, 16, 16, 6, 0, false);
    // The memory total covers the calls with 1280 and -1 too: none of the three loads left data
    // behind.
    EXPECT_EQ(MP_GetTextureMemory(), 0.0);
}

TEST_F(TextureLibraryTest, TheAddonFolderComesFirstAndWithinAFolderTifBeatsJpgBeatsDat)
{
    // Without the request LoadTexture() would leave these slots empty, whatever the folders hold.
    for (int slot : {5, 6, 7})
        MP_SetTextureRequested(slot, 1);
    // The add-on's picture beats the program's raw file.
    writeDat(ProgramTextures() + "a.dat", 8 * 8 * 6, 5000);
    writePicture(AddonTextures() + "a.jpg", FIF_JPEG, 8, 8);
    // The name passed ends in ".dat" even where a picture is meant. The loader looks for the same
    // base name with the other endings.
    Window()->LoadTexture("a.dat", 5, 8, 8, 6, 1, false);
    ASSERT_NE(slotPixels(5), nullptr);
    // JPEG is lossy, hence the wide tolerance. It reaches down to 47 * 256 = 12032, still well
    // above the 7000 the raw file would give.
    EXPECT_NEAR(slotPixels(5)[2], 77 * 256, 30 * 256) << "blue of the picture, not the raw file's 7000";
    EXPECT_EQ(MP_GetTextureKind(5), 1);

    // In one folder the ".tif" wins over the ".dat".
    writeDat(UserTextures() + "b.dat", 8 * 8 * 6, 5000);
    writePicture(UserTextures() + "b.tif", FIF_TIFF, 8, 8);
    Window()->LoadTexture("b.dat", 6, 8, 8, 6, 0, false);
    // TIFF keeps the value exactly, so no tolerance is needed to tell it from the raw file's 7000.
    EXPECT_EQ(slotPixels(6)[2], 77 * 256);

    // Only the program folder holds it: the raw file, byte for byte.
    Window()->LoadTexture("a2.dat", 7, 8, 8, 6, 0, false);
    EXPECT_EQ(MP_GetTextureData(7), nullptr) << "no candidate anywhere frees the slot";
    // The file is 40 bytes longer than the 384 the slot holds, and the surplus is ignored. The
    // failed search before it isn't remembered either: the same call now finds the file.
    writeDat(ProgramTextures() + "a2.dat", 8 * 8 * 6 + 40, 5000);
    Window()->LoadTexture("a2.dat", 7, 8, 8, 6, 0, false);
    ASSERT_NE(slotPixels(7), nullptr);
    EXPECT_EQ(slotPixels(7)[0], 5000);
    // The last of 192 values has index 191, which is channel 2 of its pixel: 5000 + 2 * 1000.
    EXPECT_EQ(slotPixels(7)[8 * 8 * 3 - 1], 7000);
}

TEST_F(TextureLibraryTest, ALargerPictureIsStretchedToTheListedSizeAndConvertsToHighBytes)
{
    MP_SetTextureRequested(300, 1);
    writePicture(UserTextures() + "big.tif", FIF_TIFF, 1000, 1000);
    Window()->LoadTexture("big.dat", 300, 512, 512, 6, 0, false);
    EXPECT_EQ(MP_GetTextureWidth(300), 512);
    EXPECT_EQ(MP_GetTextureHeight(300), 512);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(300), 6);
    // A copy, because the next load replaces the data of this slot and a pointer into it could no
    // longer be used.
    const std::vector<uint16_t> wide(slotPixels(300), slotPixels(300) + 512 * 512 * 3);

    Window()->LoadTexture("big.dat", 300, 512, 512, 6, 2, true);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(300), 3);
    EXPECT_EQ(MP_GetTextureKind(300), 2);
    // 512 * 512 * 3 bytes. The 16-bit version, twice as large, is no longer counted.
    EXPECT_EQ(MP_GetTextureMemory(), 786432.0);
    const auto* narrow = static_cast<const uint8_t*>(MP_GetTextureData(300));
    // A step of 997 isn't a multiple of 3, so the samples pass through all three channels. The
    // conversion keeps the high byte and doesn't round.
    for (size_t i = 0; i < wide.size(); i += 997)
        ASSERT_EQ(narrow[i], wide[i] >> 8) << i;
}

TEST_F(TextureLibraryTest, AShortRawFileEndsInBlackAndAnUndecodablePictureFreesTheSlot)
{
    MP_SetTextureRequested(10, 1);
    writeDat(UserTextures() + "short.dat", 16 * 16 * 6 - 100, 3000);
    Window()->LoadTexture("short.dat", 10, 16, 16, 6, 0, false);
    ASSERT_NE(slotPixels(10), nullptr);
    EXPECT_EQ(slotPixels(10)[0], 3000);
    // The last 100 bytes are 50 values of black.
    for (int i = 16 * 16 * 3 - 50; i < 16 * 16 * 3; ++i)
        ASSERT_EQ(slotPixels(10)[i], 0) << i;
    // The file holds 1436 bytes, which is 718 values. Index 717 is thus the last one that was
    // read.
    EXPECT_NE(slotPixels(10)[16 * 16 * 3 - 51], 0);

    // Slot 10 still holds the texture from above, so the null pointer below shows that it was
    // freed and not just left unfilled.
    WriteUserFile("textures/bad.jpg", "no jpeg");
    Window()->LoadTexture("bad.dat", 10, 16, 16, 6, 0, false);
    EXPECT_EQ(MP_GetTextureData(10), nullptr);
}

TEST_F(TextureLibraryTest, TheNatureFamilyLoadsSnowAndTheMoonAndTheGrainAndTrainingRunsAlways)
{
    // The families' raw files in the program folder.
    for (const STexturePlanEntry& entry : TexturePlanEntries()) {
        // Raw files hold 6 bytes per pixel, also for entries that are converted to 8 bits when
        // loaded.
        if (entry.family == eTEXTURES_NAT || entry.family == eTEXTURES_GRAIN || entry.family == eTEXTURES_TRAINING)
            writeDat(ProgramTextures() + entry.fileName, int64_t(entry.width) * entry.height * 6, 20000);
    }
    // This record asks for three families but is never accepted, so its flags must count for
    // nothing.
    SAddonRecord* rejected = AddonRecord(3);
    rejected->textures_2d = rejected->textures_an = rejected->textures_li = true;
    SAddonRecord* nature = AddonRecord(7);
    nature->accepted = true;
    nature->textures_nat = true;
    Window()->LoadAllTextures();
    EXPECT_TRUE(Window()->AreTexturesLoaded());
    EXPECT_EQ(MP_GetTextureBytesPerPixel(32), 6);
    EXPECT_EQ(MP_GetTextureWidth(32), 576);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(1), 3);
    EXPECT_EQ(MP_GetTextureWidth(1) * MP_GetTextureHeight(1) * 3, 3000000);
    EXPECT_EQ(MP_GetTextureData(520), nullptr) << "fog: nothing asked for it";
    EXPECT_EQ(MP_GetTextureData(2), nullptr) << "the rejected add-on's 2d family";
    // No add-on record asks for these slots or for 990 to 997. They are filled whatever the
    // add-ons want.
    for (int slot = 900; slot <= 917; ++slot)
        EXPECT_NE(MP_GetTextureData(slot), nullptr) << slot;
    for (int slot = 990; slot <= 997; ++slot)
        EXPECT_EQ(MP_GetTextureWidth(slot), 1280) << slot;
    // Slot 32 takes 576 * 640 * 6 = 2211840 bytes and slot 1 takes 3000000. The first number is
    // the share of the other slots that were filled.
    EXPECT_EQ(MP_GetTextureMemory(), 16171008.0 + 576 * 640 * 6 + 3000000);
}

TEST_F(TextureLibraryTest, The2dFamilyAloneLoads96TexturesWithTheMicroStructures)
{
    // Files are written for every family, so what gets loaded depends on the requests and not on
    // which files happen to exist.
    for (const auto* table : {&TexturePlanEntries(), &MicroStructureTextureEntries()})
        for (const STexturePlanEntry& entry : *table)
            writeDat(ProgramTextures() + entry.fileName, 6, 1);  // short: black beyond
    AddonRecord(0)->accepted = true;
    AddonRecord(0)->textures_2d = true;
    Window()->LoadAllTextures();
    int loaded = 0;
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
        loaded += MP_GetTextureData(slot) != nullptr;
    // 62 micro-structure slots, 1000 to 1061, and 34 others. Of these, 26 are the slots 900 to 917
    // and 990 to 997 that load without being asked for, which leaves 8.
    EXPECT_EQ(loaded, 34 + 62);
    for (int slot : {2, 3, 40, 45, 900, 917, 990, 997, 1000, 1061})
        EXPECT_NE(MP_GetTextureData(slot), nullptr) << slot;
    EXPECT_EQ(MP_GetTextureBytesPerPixel(1061), 3);
}

TEST_F(TextureLibraryTest, WithEveryFileMissingTheRunCompletesOnceAndLogs)
{
    SetProgressViewFactory(countingFactory);
    // The line with the time and the memory goes to standard output while debug output is on, so
    // it's switched on before the load and off after the capture.
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    Window()->LoadAllTexturesIfNeeded();
    const std::string output = testing::internal::GetCapturedStdout();
    MP_UI_SetDebugOutput(0);
    // The flag records that the run took place, not that a texture was found. Otherwise each later
    // call would search all the folders again.
    EXPECT_TRUE(Window()->AreTexturesLoaded());
    EXPECT_EQ(MP_GetTextureMemory(), 0.0);
    EXPECT_NE(output.find(" ms - LoadAllTextures - Texture Memory: 0 MB"), std::string::npos) << output;
    EXPECT_EQ(g_titles, QStringList{"Systemtexturen werden geladen..."});
    // The number of sessions in one run isn't fixed by this test. It only has to stay the same
    // after the second call.
    const int sessions = g_sessions;
    Window()->LoadAllTexturesIfNeeded();
    EXPECT_EQ(g_sessions, sessions) << "a second call opens no progress window";
}

TEST_F(TextureLibraryTest, OpeningAnImageLoadsTheTexturesOnceAndTheAnalogueGrainFindsItsSlots)
{
    // The textures the build staged in the program folder.
    MP_SetTexturesPath(QFile::encodeName(QStringLiteral(QUORVEL_PROGRAM_DIR) + "/textures/").constData());
    SetProgressViewFactory(countingFactory);
    const QString image = UserFolder() + "picture.png";
    writePicture(image, FIF_PNG, 120, 80);
    Window()->loadExposureLatitude({image});
    EXPECT_TRUE(Window()->AreTexturesLoaded());
    // Counting this one title leaves room for other titles that opening an image may show.
    EXPECT_EQ(g_titles.count("Systemtexturen werden geladen..."), 1);
    for (int slot = 900; slot <= 917; ++slot) {
        EXPECT_TRUE(MP_GetTextureRequested(slot)) << slot;
        EXPECT_EQ(MP_GetTextureWidth(slot), 64) << slot;
    }
    // The document shown again: the library has run for this run.
    Window()->ShowLoadedSeries(false, false);
    EXPECT_EQ(g_titles.count("Systemtexturen werden geladen..."), 1);
}

TEST(TexturePlan, Has591EntriesOver574SlotsAndReadsBackFromTheProgramFolder)
{
    // These tests need no window and no engine setup: they compare the tables with the files in
    // the program folder.
    const std::vector<STexturePlanEntry>& plan = TexturePlanEntries();
    ASSERT_EQ(plan.size(), 591u);
    std::map<int, int64_t> bytesOfSlot;  // the later run of a shared slot stays
    for (const STexturePlanEntry& entry : plan) {
        // Slots from 1000 on belong to the micro-structure table, so the two tables can't
        // overwrite each other.
        ASSERT_TRUE(entry.slot >= 0 && entry.slot < 1000) << entry.fileName;
        // Assigning through the map lets a later entry replace an earlier one with the same slot,
        // so a shared slot counts once. 591 entries over 574 slots means 17 such replacements.
        bytesOfSlot[entry.slot] = int64_t(entry.width) * entry.height * (entry.convertTo8Bit ? 3 : 6);
    }
    EXPECT_EQ(bytesOfSlot.size(), 574u);
    int64_t total = 0;
    for (const auto& [slot, bytes] : bytesOfSlot)
        total += bytes;
    EXPECT_EQ(total, 762279318);
    EXPECT_STREQ(plan.front().fileName, "2d_structure.dat");
    EXPECT_STREQ(plan[35].fileName, "2d_puzzle6.dat");
    EXPECT_EQ(plan[35].width, 768);
    EXPECT_STREQ(plan.back().fileName, "srm_08_text.dat");

    const QString folder = QStringLiteral(QUORVEL_PROGRAM_DIR) + "/textures/";
    for (const STexturePlanEntry& entry : plan) {
        // Cuts off ".dat", so "2d_structure.dat" becomes "2d_structure" and can take the ".jpg"
        // ending.
        const QString base = QString::fromLatin1(entry.fileName).chopped(4);
        const QFileInfo dat(folder + entry.fileName);
        if (dat.exists()) {
            // The raw format has no header to state its size, so the file length is the one thing
            // to check against the table.
            EXPECT_EQ(dat.size(), int64_t(entry.width) * entry.height * 6) << entry.fileName;
            continue;
        }
        const QByteArray jpg = QFile::encodeName(folder + base + ".jpg");
        // Reads just the header, which is enough for width and height and avoids decoding hundreds
        // of pictures.
        FIBITMAP* header = FreeImage_Load(FIF_JPEG, jpg.constData(), FIF_LOAD_NOPIXELS);
        ASSERT_NE(header, nullptr) << entry.fileName;
        EXPECT_EQ(int(FreeImage_GetWidth(header)), entry.width) << entry.fileName;
        EXPECT_EQ(int(FreeImage_GetHeight(header)), entry.height) << entry.fileName;
        FreeImage_Unload(header);
    }
}

TEST(TexturePlan, TheMicroStructureTexturesFillEverySetFromTheProgramFolder)
{
    // Set B of the operator reads slots 1000 + B .. 1006 + B, B = 0 .. 55,
    // all of one size.
    const std::vector<STexturePlanEntry>& micro = MicroStructureTextureEntries();
    // 56 sets of seven neighbouring slots overlap, each starting one slot after the last: 56 + 6 =
    // 62.
    ASSERT_EQ(micro.size(), 62u);
    const QString folder = QStringLiteral(QUORVEL_PROGRAM_DIR) + "/textures/";
    for (size_t i = 0; i < micro.size(); ++i) {
        const STexturePlanEntry& entry = micro[i];
        // The slots must follow each other without a gap, because one missing slot would leave a
        // hole in up to seven sets.
        EXPECT_EQ(entry.slot, 1000 + int(i));
        EXPECT_EQ(entry.family, int(eTEXTURES_2D));
        EXPECT_TRUE(entry.convertTo8Bit);
        const QByteArray jpg = QFile::encodeName(folder + QString::fromLatin1(entry.fileName).chopped(4) + ".jpg");
        FIBITMAP* header = FreeImage_Load(FIF_JPEG, jpg.constData(), FIF_LOAD_NOPIXELS);
        ASSERT_NE(header, nullptr) << entry.fileName;
        // Compared with the first entry, not with the picture's own entry, since a set needs
        // pictures of one size.
        EXPECT_EQ(int(FreeImage_GetWidth(header)), micro[0].width) << entry.fileName;
        EXPECT_EQ(int(FreeImage_GetHeight(header)), micro[0].height) << entry.fileName;
        FreeImage_Unload(header);
    }
    // The family's request list has to include the micro-structures, both ends checked here. A
    // slot that isn't requested stays empty even if its file is present.
    const std::vector<int> requested = TextureFamilyRequestedSlots(eTEXTURES_2D);
    EXPECT_NE(std::find(requested.begin(), requested.end(), 1000), requested.end());
    EXPECT_NE(std::find(requested.begin(), requested.end(), 1061), requested.end());
}
