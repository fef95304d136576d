/*
 * Records operator runs and model messages for the tests, and builds EXIF test files byte by byte.
 * A RecordingDrivers object saves the operator slots, fills them from a fixed driver table and
 * lets each driver append to its call list through a global pointer; its destructor restores the
 * slots. The EXIF helpers make entries, exifTiffData lays the directories out and links them by
 * offset, and writeJpegWithExif wraps the result in a JPEG.
 */
#include "tests/support/model_test_support.h"

#include "engine/progress_values.h"
#include "engine/settings.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <utility>
#include <cstring>

namespace modeltest {

namespace {

// A driver slot carries no context, so each recorded operator gets a driver
// of its own index; the tests of one executable run one after another.
constexpr int kMaxRecorded = 40;
const char* g_names[kMaxRecorded] = {};
// Points at the list of the live RecordingDrivers object and is null otherwise. Objects must not
// overlap in time, as they share this pointer and g_names.
std::vector<OperatorCall>* g_pCalls = nullptr;

template <int Index>
int recordingDriver(int width, int height, unsigned short*, unsigned short*, int, int, MP_Params* params)
{
    OperatorCall call;
    call.name = g_names[Index];
    call.width = width;
    call.height = height;
    call.panoramaMode = MP_UI_GetPanoramaMode();
    call.progressId = g_iProgressStageId;
    call.progressOffset = g_fProgressOffset;
    call.progressScale = g_fProgressScale;
    call.params = std::make_shared<MP_Params>();
    // A byte copy keeps the values of this call even if the caller changes its block later.
    // Pointers inside the block, if there are any, still refer to the caller's data.
    std::memcpy(call.params.get(), params, sizeof(MP_Params));
    g_pCalls->push_back(call);
    return 0;
}

template <size_t... Index>
constexpr std::array<MP_OperatorDriver, sizeof...(Index)> makeRecordingDrivers(std::index_sequence<Index...>)
{
    // Expands to one function per index, so entry 3 of the table is recordingDriver<3>, which
    // reports the name in g_names[3].
    return {recordingDriver<int(Index)>...};
}

const std::array<MP_OperatorDriver, kMaxRecorded> kDrivers =
    makeRecordingDrivers(std::make_index_sequence<kMaxRecorded>());

// Low byte first, whatever the host's byte order: 0x8769 is stored as 69 87.
void putU16(QByteArray& bytes, uint16_t value)
{
    bytes.append(char(value & 0xff)).append(char(value >> 8));
}

void putU32(QByteArray& bytes, uint32_t value)
{
    putU16(bytes, uint16_t(value & 0xffff));
    putU16(bytes, uint16_t(value >> 16));
}

// A sub-directory pointer, its offset filled in once the layout is known.
ExifEntry exifPointer(uint16_t tag) { return {tag, 4, 1, QByteArray(4, '\0')}; }

// Replaces the four placeholder bytes with four offset bytes, so the directory's size stays as
// measured. Without an entry of that tag nothing happens.
void setExifPointer(ExifDirectory& directory, uint16_t tag, int offset)
{
    for (ExifEntry& entry : directory)
        if (entry.tag == tag) {
            entry.value.clear();
            putU32(entry.value, uint32_t(offset));
        }
}

// Must agree with what writeDirectory emits, because later directories are placed by this size. It
// adds a 2-byte count, 12 bytes per entry, a 4-byte link and each value over 4 bytes, rounded up
// to even. Two entries, one with a 5-byte value, take 2 + 24 + 4 + 6 = 36 bytes.
int directorySize(const ExifDirectory& directory)
{
    int size = 2 + 12 * int(directory.size()) + 4;
    for (const ExifEntry& entry : directory)
        if (entry.value.size() > 4)
            size += int(entry.value.size() + 1) & ~1;
    return size;
}

// The directory at `offset` of the TIFF data, its longer values right behind it.
QByteArray writeDirectory(const ExifDirectory& directory, int offset)
{
    QByteArray head;
    QByteArray data;
    const int dataStart = offset + 2 + 12 * int(directory.size()) + 4;
    putU16(head, uint16_t(directory.size()));
    for (const ExifEntry& entry : directory) {
        putU16(head, entry.tag);
        putU16(head, entry.type);
        putU32(head, entry.count);
        if (entry.value.size() <= 4) {
            // A value of up to 4 bytes sits in the entry itself, padded behind with zeros: the
            // short 5 becomes 05 00 00 00.
            head.append(entry.value.leftJustified(4, '\0'));
        } else {
            // Offsets count from the start of the TIFF data, not from this directory.
            putU32(head, uint32_t(dataStart + data.size()));
            data.append(entry.value);
            if (data.size() % 2)
                data.append('\0');
        }
    }
    // A zero link says that no further directory follows in this chain.
    putU32(head, 0);
    return head + data;
}

}  // namespace

// Keeps the name pointers, not copies, so the strings must outlive this object; literals do. Names
// beyond kMaxRecorded fail the test and their slots stay as they were.
RecordingDrivers::RecordingDrivers(std::vector<const char*> names)
{
    EXPECT_LE(names.size(), size_t(kMaxRecorded));
    g_pCalls = &calls;
    for (size_t i = 0; i < names.size() && i < size_t(kMaxRecorded); ++i) {
        g_names[i] = names[i];
        m_saved.emplace_back(names[i], MP_GetOperatorDriver(names[i]));
        EXPECT_TRUE(MP_SetOperatorDriver(names[i], kDrivers[i])) << names[i];
    }
}

RecordingDrivers::~RecordingDrivers()
{
    for (const auto& [name, slot] : m_saved) {
        // A slot may hold its driver in either of two forms; the one that was set goes back
        // through the setter.
        if (slot.passesDriver)
            MP_SetOperatorDriver(name, slot.passesDriver);
        else
            MP_SetOperatorDriver(name, slot.driver);
    }
    g_pCalls = nullptr;
}

std::vector<std::string> RecordingDrivers::names() const
{
    std::vector<std::string> result;
    for (const OperatorCall& call : calls)
        result.push_back(call.name);
    return result;
}

std::vector<const char*> preparationOperators()
{
    return {"MP_calcPixelReExposePicture",     "MP_calcPixelBalanceShadowLight", "MP_calcPixelWeighedBW",
            "MP_calcPixelDeNoiseLumHD",        "MP_calcPixelDeNoiseMedian",      "MP_calcPixelColorSpaceConversion",
            "MP_calcPixelCombinedPrePass"};
}

std::vector<Message> RecordedMessages::atLevel(int level) const
{
    std::vector<Message> found;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
                 [level](const Message& message) { return message.level == level; });
    return found;
}

bool RecordedMessages::has(const QString& text, int level) const
{
    return std::any_of(messages.begin(), messages.end(), [&](const Message& message) {
        return message.level == level && message.text.contains(text);
    });
}

int RecordedMessages::countInCategory(uint32_t category) const
{
    return int(std::count_if(messages.begin(), messages.end(),
                             [category](const Message& message) { return message.category == category; }));
}

// The count includes the closing zero byte: "abc" gives count 4.
ExifEntry exifAscii(uint16_t tag, const QByteArray& text) { return {tag, 2, uint32_t(text.size() + 1), text + '\0'}; }

ExifEntry exifShort(uint16_t tag, uint16_t value)
{
    QByteArray bytes;
    putU16(bytes, value);
    return {tag, 3, 1, bytes};
}

// The count is in pairs, not bytes. Each pair takes 8 bytes, so the values land behind the
// directory.
ExifEntry exifRationals(uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> values)
{
    QByteArray bytes;
    for (auto [numerator, denominator] : values) {
        putU32(bytes, numerator);
        putU32(bytes, denominator);
    }
    return {tag, 5, uint32_t(values.size()), bytes};
}

// The pointer entries are added before anything is measured, as each makes the main directory 12
// bytes longer. With one short in main and only a camera directory, main has two entries and takes
// 2 + 24 + 4 = 30 bytes, so the camera directory starts at 8 + 30 = 38.
QByteArray exifTiffData(ExifDirectory main, const ExifDirectory& camera, const ExifDirectory& gps)
{
    constexpr uint16_t kCameraPointer = 0x8769;
    constexpr uint16_t kGpsPointer = 0x8825;
    const int mainOffset = 8;
    if (!camera.empty())
        main.push_back(exifPointer(kCameraPointer));
    if (!gps.empty())
        main.push_back(exifPointer(kGpsPointer));
    const int cameraOffset = mainOffset + directorySize(main);
    const int gpsOffset = cameraOffset + (camera.empty() ? 0 : directorySize(camera));
    setExifPointer(main, kCameraPointer, cameraOffset);
    setExifPointer(main, kGpsPointer, gpsOffset);

    // The explicit length keeps the zero byte, which would otherwise end the string.
    QByteArray tiff("II*\0", 4);
    putU32(tiff, mainOffset);
    tiff += writeDirectory(main, mainOffset);
    if (!camera.empty())
        tiff += writeDirectory(camera, cameraOffset);
    if (!gps.empty())
        tiff += writeDirectory(gps, gpsOffset);
    return tiff;
}

// A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
// failure.
void writeJpegWithExif(const QString& path, const QByteArray& tiff)
{
    Bitmap picture = makeRgb8(16, 16, 90, 120, 150);
    FIMEMORY* memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, picture.get(), memory, 0));
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // Copies the bytes, because the acquired buffer belongs to the memory stream closed next.
    const QByteArray jpeg(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);

    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    // The length is big-endian, unlike the TIFF data, and counts its own two bytes but not the
    // marker. For 38 bytes of TIFF data the payload is 44 and the length 46, stored as 00 2e. Two
    // bytes limit the payload to 65533.
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xff));
    segment += payload;

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The segment goes right behind the two-byte start marker, ahead of all the segments FreeImage
    // wrote.
    file.write(jpeg.left(2) + segment + jpeg.mid(2));
}

}  // namespace modeltest
