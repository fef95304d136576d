// Saving the engine's patch cache from the zoom panel: the file holds every
// entry with the never-filled ones zeroed, nothing is asked without a cache,
// and a write that fails part-way leaves no file and keeps an older one.

#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_state.h"
#include "gui/widgets/file_names.h"
#include "tests/gui/docks/zoom/zoom_dock_fixture.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// 2^24 = 16,777,216 entries of four 16-bit values. At 8 bytes each they make the 134,217,728 bytes
// expected of the saved file.
constexpr int64_t kSixBitEntries = int64_t(1) << 24;

// Replaces the save dialog with a function that returns `answer` and counts its calls in
// `dialogs`. That function captures the fixture, so `TearDown` has to remove it before the fixture
// is destroyed.
class ZoomPatchCacheTest : public ZoomDockTest
{
protected:
    void SetUp() override
    {
        ZoomDockTest::SetUp();
        folder = testsupport::tempDir() + "/cache";
        QDir().mkpath(folder);
        GUI::SetSaveFileDialog([this](QWidget*, const QString&, const QString&, const QString&,
                                      QFileDialog::Options) {
            ++dialogs;
            return answer;
        });
    }

    void TearDown() override
    {
        GUI::SetSaveFileDialog({});
        MP_SR_freePatchCache();
        QDir(folder).removeRecursively();
        ZoomDockTest::TearDown();
    }

    // A 6-bit cache in which only every 1000th entry was filled; the others
    // hold stray bytes that must not reach the file.
    void allocateSixBitCache()
    {
        MP_SR_settings.SRpclen = 0;
        MP_SR_settings.SRpcbit = 6;
        MP_SR_AllocPatchCacheMemory(1);
        ASSERT_NE(MP_SR_getPatchCacheEntries(), nullptr);
        // The stamp is what marks an entry as filled. The stray bytes go into all entries, but
        // only every 1000th gets a stamp.
        int32_t* stamps = MP_SR_getPatchCacheStamps();
        int16_t* entries = MP_SR_getPatchCacheEntries();
        std::memset(entries, 0x5a, static_cast<size_t>(kSixBitEntries) * 8);
        for (int64_t k = 0; k < kSixBitEntries; k += 1000) {
            stamps[k] = 3;
            // The values are never 0, so a filled entry cannot be mistaken for a zeroed one: entry
            // 0 holds 1, 2, 3, 4 and entry 1000, with 1000 % 7 = 6, holds 7, 8, 9, 10.
            for (int c = 0; c < 4; ++c)
                entries[k * 4 + c] = static_cast<int16_t>(k % 7 + c + 1);
        }
    }

    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up.
    QStringList folderEntries() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    QString folder;
    QString answer;
    int dialogs = 0;
};

}  // namespace

TEST_F(ZoomPatchCacheTest, SavesEveryEntryWithTheNeverFilledOnesZeroed)
{
    allocateSixBitCache();
    answer = folder + "/run";  // the suffix is added
    dock->zoomPanel()->m_pSRPatchCacheMemorySaveButton->click();
    EXPECT_EQ(dialogs, 1);
    QFile file(folder + "/run.stm");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(file.size(), 134217728);
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(folderEntries(), QStringList{"run.stm"});
    // Entries 0 and 1000 are filled. The others are not, among them both neighbours 1 and 999 and
    // the very last entry, which shows that the zeroing reaches the end.
    for (int64_t k : {int64_t(0), int64_t(1), int64_t(999), int64_t(1000), int64_t(2001), kSixBitEntries - 1}) {
        int16_t entry[4];
        std::memcpy(entry, bytes.constData() + k * 8, 8);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(entry[c], k % 1000 == 0 ? k % 7 + c + 1 : 0) << k;
    }
}

TEST_F(ZoomPatchCacheTest, WithoutACacheNothingIsAsked)
{
    MP_SR_freePatchCache();
    answer = folder + "/none.stm";
    dock->zoomPanel()->m_pSRPatchCacheMemorySaveButton->click();
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(folderEntries().isEmpty());

    allocateSixBitCache();
    answer.clear();  // cancelled
    dock->zoomPanel()->m_pSRPatchCacheMemorySaveButton->click();
    // The count runs from the start of the test, so 1 also confirms that the click without a cache
    // opened no dialog.
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(folderEntries().isEmpty());

    dock->zoomPanel()->m_pSRPatchCacheMemoryClearButton->click();
    EXPECT_EQ(MP_SR_getPatchCacheEntries(), nullptr);
}

TEST_F(ZoomPatchCacheTest, AWriteFailingPartWayKeepsTheOlderFile)
{
    allocateSixBitCache();
    const QString path = folder + "/old.stm";
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older cache");
    }
    answer = path;

    // The file-size limit stops the write after 1 MiB.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error instead,
    // so this has to come before the limit is lowered.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit changes, because an unprivileged process could not raise a lowered hard
    // limit again.
    limited.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &limited);
    testing::internal::CaptureStdout();
    dock->zoomPanel()->m_pSRPatchCacheMemorySaveButton->click();
    const std::string log = testing::internal::GetCapturedStdout();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(log.find("SRPatchCacheMemorySaveButtonClicked() -> "), std::string::npos) << log;
    // Comparing the whole listing shows that no partial or temporary file remains beside the old
    // one.
    EXPECT_EQ(folderEntries(), QStringList{"old.stm"});
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older cache"));
}
