// The main window's user-texture set on real files: the ".tdb" layout, a set
// read back into its slots, damaged sets that must leave every slot file as
// it was, the slot and name rules; images and gradients put into masks; a
// mask and a texture written through the save dialog's filter.

#include "engine/engine_init.h"
#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_view.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/mainwindow/export/animation_movie_file.h"
#include "gui/widgets/file_names.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/hostile_files.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QFile>
#include <QtEndian>

#include <FreeImage.h>

#include <functional>
#include <map>
#include <vector>

namespace {

// Checks what the main window reads and writes by comparing bytes, sizes and hashes on disk, and
// what it loads by looking into the texture store. Tests put slot files in place themselves and
// then have the window read them, either by a reload or by reading a set. Save dialogs are
// replaced by a hook that returns a name and may change the filter, and progress views by a silent
// stub whose creation is counted. The hook, the view factory and the store are global, so the
// fixture resets them after each test.
constexpr qint64 kUserTextureDatBytes = 1024 * 1024 * 6;
// One texture in a set: one byte per channel, 3145728 bytes, which is half of a slot file with its
// 16-bit values.
constexpr qint64 kUserTextureBlock = 1024 * 1024 * 3;

// Counts the progress views made. A call that leaves it at 0 was refused before any threaded work
// began.
int g_userTextureSessions = 0;

// Shows nothing and waits for nothing, so work under a progress view runs to its end without a
// click.
class UserTextureView : public IProgressView
{
public:
    int HighestLevel() const override { return 0; }
    void showContinueButton() override {}
    void SetHidden(bool) override {}
    void ShowStop(bool, QObject*, std::function<void()>) override {}
};

IProgressView* userTextureViewFactory(HDRProgressThread*)
{
    ++g_userTextureSessions;
    return new UserTextureView;
}

// A slot file whose 16-bit values are all value (little-endian).
void writeSlotFile(const QString& path, uint16_t value)
{
    QDir().mkpath(QFileInfo(path).path());
    QByteArray data(kUserTextureDatBytes, 0);
    for (qint64 i = 0; i < kUserTextureDatBytes; i += 2) {
        // The low byte is placed first by hand, so the file is the same on any machine: 0x1234
        // becomes 0x34, 0x12.
        data[i] = char(value & 0xFF);
        data[i + 1] = char(value >> 8);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Reads through the device rather than loading all six megabytes at once. A file that cannot be
// opened gives an empty array.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result();
}

class UserTexturesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ClearAddonTable();
        MP_SetTexturesPath("");
        g_userTextureSessions = 0;
        m_previousFactory = GetProgressViewFactory();
        SetProgressViewFactory(userTextureViewFactory);
        Construct();
    }
    void TearDown() override
    {
        // The hooks set by the tests capture local variables by reference. One left in place would
        // be called after those variables are gone.
        GUI::SetSaveFileFilterDialog(nullptr);
        SetProgressViewFactory(m_previousFactory);
        MainWindowTest::TearDown();
        // Empties the store, which would otherwise carry loaded slots into the next test.
        MP_ReleaseTextureStore();
        MP_InitTextureStore();
    }

    QString SlotFile(int index) const { return UserFolder() + QString::asprintf("textures/sp_%03d.dat", index); }

    // Slots without a file are left out of the map, so comparing two maps notices a file that was
    // added or removed as well as one that changed.
    std::map<int, QByteArray> SlotHashes() const
    {
        std::map<int, QByteArray> hashes;
        for (int i = 0; i < 64; ++i)
            if (QFileInfo::exists(SlotFile(i)))
                hashes[i] = fileHash(SlotFile(i));
        return hashes;
    }

    ProgressViewFactory m_previousFactory = nullptr;
};

}  // namespace

TEST_F(UserTexturesTest, AnEmptySetIsCountAndSixtyFourZeros)
{
    const QString path = UserFolder() + "empty.tdb";
    ASSERT_EQ(Window()->WriteTextureDatabase(path), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Four bytes for the count and one for each of the 64 slots. With every slot empty no texture
    // block follows.
    ASSERT_EQ(bytes.size(), 68);
    // The count 64 is 0x40 with the low byte first. The length is given because the zero bytes
    // would otherwise end the literal after one character.
    EXPECT_EQ(bytes.left(4), QByteArray("\x40\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(4), QByteArray(64, '\0'));
}

TEST_F(UserTexturesTest, TwoTexturesSavedAndReadBackRestoreBothSlots)
{
    writeSlotFile(SlotFile(0), 0x8000);
    writeSlotFile(SlotFile(5), 0x1234);
    // The window learns of slot files through this call. Without it the set would be written from
    // what was known before.
    Window()->ReloadUserTextures();
    ASSERT_TRUE(Window()->UserTextureExists(800));
    ASSERT_FALSE(Window()->UserTextureExists(801));
    const QString path = UserFolder() + "two.tdb";
    ASSERT_EQ(Window()->WriteTextureDatabase(path), 0);
    // Two filled slots add two blocks: 68 + 2 * 3145728 = 6291524 bytes.
    EXPECT_EQ(QFileInfo(path).size(), 68 + 2 * kUserTextureBlock);

    // Another set in between: a third slot that the read must empty.
    writeSlotFile(SlotFile(9), 0x4444);
    // Both files go, so whatever is found in these slots later must have come from the set.
    QFile::remove(SlotFile(0));
    QFile::remove(SlotFile(5));
    ASSERT_EQ(Window()->ReadTextureDatabase(path), 0);
    EXPECT_FALSE(QFileInfo::exists(SlotFile(9)));
    // No partly written file may stay behind next to the finished one.
    EXPECT_FALSE(QFileInfo::exists(SlotFile(0) + ".part"));
    // The 8-bit high bytes come back widened by 257.
    QFile first(SlotFile(0));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.size(), kUserTextureDatBytes);
    const QByteArray head = first.read(4);
    // A set keeps just the high byte. 0x8000 is stored as 0x80 and returns as 0x8080, while 0x1234
    // loses its low byte and returns as 0x1212.
    EXPECT_EQ(qFromLittleEndian<quint16>(head.constData()), 0x80 * 257);
    QFile second(SlotFile(5));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(qFromLittleEndian<quint16>(second.read(2).constData()), 0x12 * 257);
    // And the slots hold the set again.
    ASSERT_NE(MP_GetTextureData(800), nullptr);
    ASSERT_NE(MP_GetTextureData(805), nullptr);
    // Slot 9 was filled after the set was saved, so it must be empty in the store as well as on
    // disk.
    EXPECT_EQ(MP_GetTextureData(809), nullptr);
    EXPECT_EQ(static_cast<const unsigned char*>(MP_GetTextureData(800))[0], 0x80);
    // The last byte of the block, to show that the texture was read to its end and not just its
    // beginning.
    EXPECT_EQ(static_cast<const unsigned char*>(MP_GetTextureData(805))[kUserTextureBlock - 1], 0x12);
}

TEST_F(UserTexturesTest, ADamagedSetChangesNoSlotFile)
{
    writeSlotFile(SlotFile(2), 0x2222);
    writeSlotFile(SlotFile(7), 0x7777);
    const std::map<int, QByteArray> before = SlotHashes();
    ASSERT_EQ(before.size(), 2u);

    struct Case {
        const char* name;
        QByteArray content;
    };
    // One entry more than there are slots. The 65 flag bytes are all present, so the count is the
    // sole reason to refuse the file.
    QByteArray tooMany(4, '\0');
    qToLittleEndian<qint32>(65, tooMany.data());
    tooMany += QByteArray(65, '\0');
    QByteArray negative(4, '\0');
    qToLittleEndian<qint32>(-3, negative.data());
    // Two entries announced, the second block cut short.
    QByteArray cut(4, '\0');
    qToLittleEndian<qint32>(2, cut.data());
    // Both flags say "filled", and the first block is complete. A reader that wrote each slot as
    // it went would already have replaced slot 0 before finding the second block 1000 bytes long.
    cut += QByteArray("\x01\x01", 2);
    cut += QByteArray(kUserTextureBlock + 1000, '\x55');
    // Two of the four bytes of the count, so the file ends before any number can be read.
    const QByteArray shortCount("\x40\x00", 2);
    const Case cases[] = {{"65 entries", tooMany}, {"negative count", negative}, {"cut in a block", cut},
                          {"cut in the count", shortCount}};
    for (const Case& c : cases) {
        const QString path = UserFolder() + "bad.tdb";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closing writes out what is still buffered. The window opens the file by its name and
        // would otherwise find it shorter than intended.
        file.close();
        EXPECT_EQ(Window()->ReadTextureDatabase(path), HDRMainWindow::kUserTextureFileError) << c.name;
        // Checked after every case, so a change is put down to the set that caused it.
        EXPECT_EQ(SlotHashes(), before) << c.name;
    }
    EXPECT_EQ(Window()->ReadTextureDatabase(UserFolder() + "missing.tdb"), HDRMainWindow::kUserTextureFileError);
    // A FIFO never blocks the open.
    ASSERT_TRUE(testsupport::MakeFifo(UserFolder() + "pipe.tdb"));
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. A plain open would hang the test instead of failing it.
    EXPECT_EQ(Window()->ReadTextureDatabase(UserFolder() + "pipe.tdb"), HDRMainWindow::kUserTextureFileError);
    EXPECT_EQ(SlotHashes(), before);
}

TEST_F(UserTexturesTest, SlotsNamesAndFoldersAreChecked)
{
    // The nearest numbers outside the slots 800 to 863, one on each side.
    EXPECT_EQ(Window()->DeleteUserTexture(864), HDRMainWindow::kUserTextureBadSlot);
    EXPECT_EQ(Window()->DeleteUserTexture(799), HDRMainWindow::kUserTextureBadSlot);
    EXPECT_FALSE(Window()->UserTextureExists(864));
    EXPECT_EQ(Window()->SaveTextureImage(UserFolder() + "t.jpg", 799), HDRMainWindow::kUserTextureBadSlot);
    // An empty name gives -8, the same code as a cancelled save dialog further down.
    EXPECT_EQ(Window()->WriteTextureDatabase(QString()), -8);
    EXPECT_EQ(Window()->ReadTextureDatabase(QString()), -8);

    // A save into a missing folder fails and says so.
    EXPECT_EQ(Window()->WriteTextureDatabase(UserFolder() + "no/such/folder/set.tdb"),
              HDRMainWindow::kUserTextureFileError);

    // The ending is kept whatever its case, and added when missing.
    ASSERT_EQ(Window()->SaveTextureSet(UserFolder() + "a.TDB"), 0);
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "a.TDB"));
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "a.TDB.tdb"));
    // The name without an ending gains ".tdb", and nothing may be left under the bare name.
    ASSERT_EQ(Window()->SaveTextureSet(UserFolder() + "a"), 0);
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "a.tdb"));
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "a"));

    // A texture without its slot file is refused rather than written.
    EXPECT_EQ(Window()->SaveTextureImage(UserFolder() + "t.jpg", 810), HDRMainWindow::kUserTextureFileError);
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "t.jpg"));
}

TEST_F(UserTexturesTest, ImagesAndGradientsGoIntoMasks)
{
    // An odd starting value, so that a mask which was cleared or partly written would be noticed.
    std::vector<quint16> mask(40 * 30, 1234);
    const std::vector<quint16> untouched = mask;
    g_userTextureSessions = 0;
    // One wrong argument per call, each with its own code: a width of 0 gives -7, a missing mask
    // -2, an empty name -8.
    EXPECT_EQ(Window()->LoadImageToMask(UserFolder() + "x.png", 0, 30, mask.data()), -7);
    EXPECT_EQ(Window()->LoadImageToMask(UserFolder() + "x.png", 40, 30, nullptr), -2);
    EXPECT_EQ(Window()->LoadImageToMask(QString(), 40, 30, mask.data()), -8);
    // All three were refused before a progress view was made. The missing file below is found out
    // later and must still leave the mask alone.
    EXPECT_EQ(g_userTextureSessions, 0);
    EXPECT_EQ(Window()->LoadImageToMask(UserFolder() + "missing.png", 40, 30, mask.data()), -1);
    EXPECT_EQ(mask, untouched);

    // (R + G + B) / 3 of the 16-bit channels the loader makes.
    const QString grey = UserFolder() + "grey.png";
    // The same size as the mask, so no scaling can blur the expected value. All pixels are equal,
    // so FreeImage's order of rows from the bottom up does not matter.
    FIBITMAP* bitmap = FreeImage_Allocate(40, 30, 24);
    for (int y = 0; y < 30; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < 40; ++x) {
            // FreeImage orders the channels by platform, and its index constants hide that. Three
            // different values make sure that all channels enter the average.
            line[3 * x + FI_RGBA_RED] = 30;
            line[3 * x + FI_RGBA_GREEN] = 60;
            line[3 * x + FI_RGBA_BLUE] = 90;
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(grey).constData(), 0));
    FreeImage_Unload(bitmap);
    ASSERT_EQ(Window()->LoadImageToMask(grey, 40, 30, mask.data()), 0);
    // The 8-bit values are multiplied by 256, not 257: 7680, 15360 and 23040 average to 15360.
    EXPECT_EQ(mask[0], (30 * 256 + 60 * 256 + 90 * 256) / 3);
    EXPECT_EQ(mask[40 * 30 - 1], mask[0]);

    // Gradients: numbers outside 1..56 leave the mask; the maximum keeps
    // white white; mode 0 replaces.
    std::vector<quint16> white(64 * 48, 65535);
    // One below and one above the valid numbers. Mode 0 would replace the white, so an accepted
    // number would show.
    for (int number : {0, 57}) {
        Window()->AddGradientToMask(number, white.data(), 64, 48, 0);
        EXPECT_EQ(white, std::vector<quint16>(64 * 48, 65535)) << number;
    }
    Window()->AddGradientToMask(1, white.data(), 64, 48, 1);
    EXPECT_EQ(white, std::vector<quint16>(64 * 48, 65535));
    std::vector<quint16> ramp(64 * 48, 0);
    Window()->AddGradientToMask(1, ramp.data(), 64, 48, 0);
    // Picture 1 is white at the top on black.
    EXPECT_GT(ramp[32], 40000);
    EXPECT_LT(ramp[47 * 64 + 32], ramp[24 * 64 + 32]);
    EXPECT_LT(ramp[24 * 64 + 32], ramp[32]);
    // Mode 2 keeps the smaller value.
    std::vector<quint16> low(64 * 48, 100);
    Window()->AddGradientToMask(1, low.data(), 64, 48, 2);
    // The gradient was above 40000 at this very point, so 100 is the smaller value and has to
    // stay.
    EXPECT_EQ(low[32], 100);
}

TEST_F(UserTexturesTest, AMaskNamedWithoutEndingIsWrittenInTheChosenFilter)
{
    const QString chosen = UserFolder() + "m";
    QString offeredFilter;
    QString proposal;
    // The filter goes both ways: the hook first notes the one offered, then puts its own choice in
    // the same string. The returned name has no ending, so the filter has to supply it.
    GUI::SetSaveFileFilterDialog([&](QWidget*, const QString&, const QString& start, const QString&,
                                     QString* selected, QFileDialog::Options) {
        offeredFilter = *selected;
        proposal = start;
        *selected = "PNG 16-Bit (*.png)";
        return chosen;
    });
    std::vector<quint16> mask(32 * 16, 65535);
    Window()->SaveMaskImage(32, 16, mask.data());
    EXPECT_EQ(offeredFilter, "TIFF 16-Bit (*.tiff)");
    EXPECT_TRUE(proposal.endsWith("/MyImage_mask")) << proposal.toStdString();

    const QString written = chosen + ".png";
    ASSERT_TRUE(QFileInfo::exists(written));
    // The flag stops FreeImage from applying a gamma correction on loading, which could alter the
    // stored values.
    FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(written).constData(), PNG_IGNOREGAMMA);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 32u);
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    // Grey and RGB files are both accepted. The last pixel of the 32 in a row then starts at value
    // 31 or at 3 * 31 = 93.
    ASSERT_TRUE(type == FIT_UINT16 || type == FIT_RGB16) << type;
    const auto* line = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bitmap, 5));
    EXPECT_EQ(line[0], 65535);
    EXPECT_EQ(line[type == FIT_RGB16 ? 3 * 31 : 31], 65535);
    FreeImage_Unload(bitmap);

    // A texture of a filled slot goes out the same way; a cancelled dialog is -8.
    writeSlotFile(SlotFile(3), 0x8080);
    Window()->ReloadUserTextures();
    // This hook leaves the filter as offered, so the ending ".jpg" comes from the default.
    GUI::SetSaveFileFilterDialog([&](QWidget*, const QString&, const QString& start, const QString&,
                                     QString* selected, QFileDialog::Options) {
        offeredFilter = *selected;
        proposal = start;
        return UserFolder() + "tex";
    });
    EXPECT_EQ(Window()->SaveTextureImage(QString(), 803), 0);
    EXPECT_EQ(offeredFilter, "Jpeg 8-Bit (*.jpg)");
    EXPECT_TRUE(proposal.endsWith("/Texture_003")) << proposal.toStdString();
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "tex.jpg"));
    // An empty name stands for a cancelled dialog. The slot is still filled, so -8 cannot come
    // from a missing texture.
    GUI::SetSaveFileFilterDialog(
        [](QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options) {
            return QString();
        });
    EXPECT_EQ(Window()->SaveTextureImage(QString(), 803), -8);
}

// A link at the chosen name, to a file elsewhere or to nothing: the link is
// replaced by the written file and nothing outside is touched.
TEST_F(UserTexturesTest, ALinkAtTheChosenNameIsReplacedNotWrittenThrough)
{
    QTemporaryDir elsewhere(testsupport::tempDir() + "/elsewhere-XXXXXX");
    ASSERT_TRUE(elsewhere.isValid());
    QStringList frames;
    for (int k = 0; k < 14; ++k) {
        frames << UserFolder() + QString::asprintf("frame%02d.jpg", k);
        QFile frame(frames.last());
        ASSERT_TRUE(frame.open(QIODevice::WriteOnly));
        // Nine bytes: two, the five letters, two. The literal is split because the "f" of "frame"
        // is a hex digit and would be taken into the escape before it.
        frame.write("\xFF\xD8" "frame" "\xFF\xD9");
    }
    struct Writer {
        const char* name;
        const char* ending;
        std::function<bool(const QString&)> write;
        qint64 size;
    };
    // The expected sizes tell a finished file from the old target. The database has no textures
    // and so 68 bytes; the movie has 36 + 14 * 9 + 736 = 898 with the 14 frames above.
    const Writer writers[] = {
        {"texture database", ".tdb", [this](const QString& p) { return Window()->WriteTextureDatabase(p) == 0; }, 68},
        {"animation movie", ".mov", [&frames](const QString& p) { return WriteAnimationMovie(p, frames); },
         36 + 14 * 9 + 736},
    };
    const QByteArray outside = "a file of someone else";
    int index = 0;
    for (const Writer& w : writers) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (dangling ? ", dangling link" : ", link to a file elsewhere"));
            const QString target = elsewhere.filePath(QString("target%1%2").arg(index).arg(w.ending));
            // The index moves on here, after the target's name was built, so a target and its link
            // share a number and each of the four rounds gets new names.
            const QString chosen = UserFolder() + QString("chosen%1%2").arg(index++).arg(w.ending);
            if (!dangling) {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(outside);
            }
            // The first name is what the link points to, the second is the link itself. A link may
            // point to a file that does not exist.
            ASSERT_TRUE(QFile::link(target, chosen));
            ASSERT_TRUE(w.write(chosen));
            const QFileInfo written(chosen);
            // This check carries the two after it: isFile and size follow a link, and would
            // describe the target if the link were still there.
            EXPECT_FALSE(written.isSymLink());
            EXPECT_TRUE(written.isFile());
            EXPECT_EQ(written.size(), w.size);
            if (dangling) {
                // Writing through a dangling link would have created the file it points to.
                EXPECT_FALSE(QFileInfo::exists(target));
            } else {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), outside);
            }
        }
    }
}
