// The raw texture file: read up to what the slot holds and what the file
// holds, the rest black. Also built under AddressSanitizer, so a read or a
// clear past either end fails the run.

#include "gui/mainwindow/textures/texture_dat_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

QString writeTextureDatFile(const QTemporaryDir& dir, int64_t bytes)
{
    const QString path = dir.path() + "/t.dat";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray data(bytes, 0);
    for (int64_t i = 0; i < bytes; ++i)
        data[i] = char(1 + i % 200);
    file.write(data);
    return path;
}

}  // namespace

TEST(TextureDatFile, ReadsNoMoreThanTheFileOrTheSlotHolds)
{
    QTemporaryDir dir;
    constexpr int64_t kSlot = 64 * 64 * 6;
    const struct {
        int64_t fileBytes;
        int64_t read;
    } cases[] = {{kSlot, kSlot}, {kSlot + 500, kSlot}, {kSlot - 100, kSlot - 100}, {0, 0}};
    for (const auto& c : cases) {
        const QString path = writeTextureDatFile(dir, c.fileBytes);
        // Exactly the slot's size on the heap, so ASan sees any overrun.
        std::unique_ptr<unsigned char[]> slot(new unsigned char[kSlot]);
        std::fill(slot.get(), slot.get() + kSlot, 0xEE);
        ASSERT_EQ(ReadTextureDatFile(path, slot.get(), kSlot), c.read) << c.fileBytes;
        for (int64_t i = 0; i < kSlot; ++i)
            ASSERT_EQ(slot[i], i < c.read ? 1 + i % 200 : 0) << c.fileBytes << " at " << i;
    }
}

TEST(TextureDatFile, AFileThatCannotBeOpenedLeavesTheDataAlone)
{
    QTemporaryDir dir;
    std::vector<unsigned char> slot(600, 0xEE);
    EXPECT_EQ(ReadTextureDatFile(dir.path() + "/missing.dat", slot.data(), 600), -1);
    EXPECT_EQ(slot, std::vector<unsigned char>(600, 0xEE));
}
