#pragma once

// Shared pieces of the model tests: an initialised engine, FreeImage bitmaps
// and EXIF-carrying JPEGs made in the test, RAW import settings handed in as a value, and recording
// drivers put into operator slots for the length of a test.

#include "model/document_state.h"
#include "engine/compute/operator_registry.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "model/raw_import_settings.h"
#include "model/user_messages.h"

#include <QByteArray>
#include <QString>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace modeltest {

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// A bitmap whose pixel (x, y), y counted from the top, is set by `fill` with a
// pointer to the pixel's first byte.
inline Bitmap makeBitmap(FREE_IMAGE_TYPE type, int width, int height, int bpp,
                         const std::function<void(BYTE* pixel, int x, int y)>& fill)
{
    Bitmap bitmap(FreeImage_AllocateT(type, width, height, bpp));
    const int bytes = int(FreeImage_GetLine(bitmap.get())) / width;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
        for (int x = 0; x < width; ++x)
            fill(line + x * bytes, x, y);
    }
    return bitmap;
}

// A 24-bit bitmap of one colour.
inline Bitmap makeRgb8(int width, int height, BYTE red, BYTE green, BYTE blue)
{
    return makeBitmap(FIT_BITMAP, width, height, 24, [&](BYTE* p, int, int) {
        p[FI_RGBA_RED] = red;
        p[FI_RGBA_GREEN] = green;
        p[FI_RGBA_BLUE] = blue;
    });
}

// Hands the model fixed RAW import settings while it lives.
class SettingsScope : public IRawImportSettingsProvider
{
public:
    explicit SettingsScope(const SRawImportSettings& settings) : m_settings(settings)
    {
        SetRawImportSettingsProvider(this);
    }
    ~SettingsScope() override { SetRawImportSettingsProvider(nullptr); }
    SRawImportSettings GetRawImportSettings() const override { return m_settings; }

private:
    SRawImportSettings m_settings;
};

// One operator run as a recording driver saw it.
struct OperatorCall {
    std::string name;
    int width = 0;
    int height = 0;
    int panoramaMode = 0;
    int progressId = -1;
    float progressOffset = 0.0f;
    float progressScale = 0.0f;
    std::shared_ptr<MP_Params> params;
};

// Puts recording drivers into the slots of the given operators while it
// lives, and gives the slots back afterwards. The drivers change no pixel.
class RecordingDrivers
{
public:
    explicit RecordingDrivers(std::vector<const char*> names);
    ~RecordingDrivers();
    std::vector<OperatorCall> calls;
    std::vector<std::string> names() const;

private:
    std::vector<std::pair<const char*, MP_DriverSlot>> m_saved;
};

// The operators that the preparation may run.
std::vector<const char*> preparationOperators();

struct Message {
    uint32_t category;
    QString text;
    int level;
};

// Records the model's messages while it lives. Load threads report from
// their own threads, so recording is locked; read `messages` once the
// operation under test has returned.
class RecordedMessages : public IUserMessages
{
public:
    RecordedMessages() { m_pPrevious = SetUserMessages(this); }
    ~RecordedMessages() override { SetUserMessages(m_pPrevious); }
    void SendMessage(uint32_t category, const QString& text, int level) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        messages.push_back({category, text, level});
    }
    std::vector<Message> atLevel(int level) const;
    // Some message of the level contains the text.
    bool has(const QString& text, int level) const;
    int countInCategory(uint32_t category) const;

    std::vector<Message> messages;

private:
    std::mutex m_mutex;
    IUserMessages* m_pPrevious = nullptr;
};

// An EXIF block made by the test: TIFF directories of little-endian entries.
struct ExifEntry {
    uint16_t tag;
    uint16_t type;  // 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL
    uint32_t count;
    QByteArray value;
};
using ExifDirectory = std::vector<ExifEntry>;

ExifEntry exifAscii(uint16_t tag, const QByteArray& text);
ExifEntry exifShort(uint16_t tag, uint16_t value);
ExifEntry exifRationals(uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> values);
// The TIFF data of an EXIF block: the main directory, the camera settings
// and the GPS directory (either of the last two may be empty).
QByteArray exifTiffData(ExifDirectory main, const ExifDirectory& camera, const ExifDirectory& gps);
// A small JPEG whose APP1 segment carries `tiff` as its EXIF block.
void writeJpegWithExif(const QString& path, const QByteArray& tiff);

// Engine with two threads, preview mode on, no provider.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        CDocumentState::Instance().m_bPreviewMode = true;
    }
};

}  // namespace modeltest
