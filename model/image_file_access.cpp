/*
 * Reads image files into FreeImage bitmaps and writes 16-bit RGB images as JPEG files.
 * LoadImageToFiBitmap picks format and flags and hands the decoding to FiLoad, which sends JPEG
 * files through a check of their EXIF block and other formats straight to FreeImage. The message
 * handler notes the decoder's warnings in a thread-local buffer, which FiLoad searches afterwards
 * to reject cut JPEGs. The orientation tag ties the turning steps together: pixels turned once get
 * the upright tag, so RotateByExifOrientation leaves them alone.
 */
#include "model/image_file_access.h"

#include "engine/helper/helper_files.h"
#include "engine/scratch_buffer.h"
#include "engine/statistics/luminance_stats.h"
#include "model/bitmap_conversion.h"
#include "model/jpeg_exif_check.h"
#include "model/raw_import_settings.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// The messages of the load running in this thread; null outside FiLoad.
thread_local QByteArray* t_pLoadMessages = nullptr;

// libjpeg's warning for data that stops before the picture: the decoder then
// fills the rest with grey. Other JPEG warnings (stray bytes between markers)
// come from sound camera files too and are let through.
constexpr const char* kJpegEndedEarly = "Premature end of JPEG file";

constexpr WORD kOrientationUpright = 1;

void installMessageHandler()
{
    // The handler is global to FreeImage, and loader threads may arrive here together; call_once
    // lets one install it while the others wait.
    static std::once_flag installed;
    std::call_once(installed, [] { FreeImage_SetOutputMessage(FreeImageMessageHandler); });
}

// FreeImage turns a JPEG by its orientation tag but leaves the tag as it was.
void markUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    // Only a single SHORT is rewritten: the clone keeps type, count and length, so the two bytes
    // of the new value fit exactly.
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag ||
        FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) != 1)
        return;
    FITAG* upright = FreeImage_CloneTag(tag);
    FreeImage_SetTagValue(upright, &kOrientationUpright);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", upright);
    FreeImage_DeleteTag(upright);
}

// A JPEG whose EXIF block does not fit is loaded from a copy without that
// block: FreeImage would read past it or crash. The picture matters more
// than its metadata.
FIBITMAP* loadJpeg(const QString& path, int flags)
{
    const QByteArray encodedPath = QFile::encodeName(path);
    QFile file(path);
    // Only a regular file: opening a FIFO would wait for a writer.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return FreeImage_Load(FIF_JPEG, encodedPath.constData(), flags);
    const QList<SFileRange> unfit = UnfitExifSegments(file);
    if (unfit.isEmpty() || !file.seek(0)) {
        file.close();
        return FreeImage_Load(FIF_JPEG, encodedPath.constData(), flags);
    }
    QByteArray data = WithoutRanges(file.readAll(), unfit);
    file.close();
    printf("FiLoad() -> %s: EXIF block out of bounds, loaded without it\n", encodedPath.constData());
    // FreeImage takes the size as 32 bits: 4294967296 bytes would turn into 0 in the cast below,
    // so such a copy counts as a failed load.
    if (qint64(data.size()) > qint64(UINT32_MAX))
        return nullptr;
    // The stream reads from data's own buffer without copying it, so data must stay alive and
    // unchanged until FreeImage_CloseMemory.
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(data.data()), DWORD(data.size()));
    if (!memory)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(FIF_JPEG, memory, flags);
    FreeImage_CloseMemory(memory);
    return bitmap;
}

}  // namespace

void FreeImageMessageHandler(FREE_IMAGE_FORMAT format, const char* message)
{
    if (t_pLoadMessages)
        t_pLoadMessages->append(message).append('\n');
    printf("\n*** ");
    if (format != FIF_UNKNOWN)
        printf("%s Format\n", FreeImage_GetFormatFromFIF(format));
    printf("%s\n", message);
    printf(" ***\n");
}

int FiGetFileType(const QString& path, int size)
{
    installMessageHandler();
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), size);
}

int FiGetFIFFromFilename(const QString& path)
{
    return FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData());
}

int FiGetReadableFormat(const QString& path)
{
    // Content goes before the name, so a JPEG saved as x.png still gets the JPEG decoder; the name
    // helps only where the content gives no format.
    int format = FiGetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = FiGetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return FIF_UNKNOWN;
    return format;
}

FIBITMAP* FiLoad(int format, const QString& path, int flags)
{
    installMessageHandler();
    QByteArray messages;
    // Points at a local, so it must be reset before this function returns; a later message in this
    // thread would otherwise be appended to a dead object.
    t_pLoadMessages = &messages;
    FIBITMAP* bitmap = format == FIF_JPEG
                           ? loadJpeg(path, flags)
                           : FreeImage_Load(FREE_IMAGE_FORMAT(format), QFile::encodeName(path).constData(), flags);
    t_pLoadMessages = nullptr;
    if (!bitmap)
        return nullptr;
    if (format == FIF_JPEG && messages.contains(kJpegEndedEarly)) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    // Without the flag the pixels are still as stored, and the tag must stay for
    // RotateByExifOrientation.
    if (format == FIF_JPEG && (flags & JPEG_EXIFROTATE) == JPEG_EXIFROTATE)
        markUpright(bitmap);
    return bitmap;
}

float FiRawPreviewLuminance(const QString& path)
{
    FIBITMAP* preview = FiLoad(FIF_RAW, path, RAW_PREVIEW);
    if (!preview)
        return -1.0f;
    float luminance = -1.0f;
    const int width = int(FreeImage_GetWidth(preview));
    const int height = int(FreeImage_GetHeight(preview));
    // Six bytes a pixel, so 1620 x 1080 takes 10497600; widened to size_t first so that the
    // product cannot overflow int. Without the memory the result stays -1.
    auto* rgb = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)));
    if (rgb) {
        ConvertFiBitmapToRGB48(preview, rgb, true);
        luminance = MP_UI_GetAverageLuminance(float(width), float(height), rgb);
        std::free(rgb);
    }
    FreeImage_Unload(preview);
    return luminance;
}

FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap)
{
    if (!bitmap || !GetRawImportSettings().bAutoRotate)
        return bitmap;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return bitmap;
    const char* text = FreeImage_TagToString(FIMD_EXIF_MAIN, tag);
    if (!text)
        return bitmap;
    // The texts name the sides where the stored first row and first column belong. Mirrored
    // orientations such as "top, right side" match none of the three and come back unturned.
    double angle = 0.0;
    if (std::strstr(text, "right side, top"))
        angle = -90.0;  // FreeImage turns counter-clockwise for positive angles
    else if (std::strstr(text, "left side, bottom"))
        angle = 90.0;
    else if (std::strstr(text, "bottom, right side"))
        angle = 180.0;
    else
        return bitmap;
    FIBITMAP* rotated = FreeImage_Rotate(bitmap, angle);
    if (!rotated)
        return bitmap;
    // The order matters: markUpright can only change a tag the new bitmap already has, and the old
    // bitmap must live until its metadata is copied.
    FreeImage_CloneMetadata(rotated, bitmap);
    markUpright(rotated);
    FreeImage_Unload(bitmap);
    return rotated;
}

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* rawPreviewLuminance)
{
    float luminance = -1.0f;
    FIBITMAP* bitmap = nullptr;
    // A FIFO or device would block the decoder's open for good.
    const int format = Helper::IsRegularFile(path) ? FiGetReadableFormat(path) : int(FIF_UNKNOWN);
    if (format == FIF_JPEG) {
        bitmap = FiLoad(format, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
    } else if (format == FIF_RAW) {
        if (rawPreviewLuminance && GetRawImportSettings().bCameraDisplayMatch)
            luminance = FiRawPreviewLuminance(path);
        bitmap = FiLoad(format, path, RAW_DEFAULT);
    } else if (format != FIF_UNKNOWN) {
        bitmap = FiLoad(format, path, 0);
    }
    if (rawPreviewLuminance)
        *rawPreviewLuminance = luminance;
    return bitmap;
}

bool SaveJpegImage(const QString& path, const uint16_t* image, int quality, int width, int height)
{
    MP_ClearBuffer();
    if (!image || width <= 0 || height <= 0 || !path.toLower().endsWith(QLatin1String(".jpg")))
        return false;
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return false;
    // FreeImage keeps its rows bottom-up.
    for (int y = 0; y < height; ++y) {
        BYTE* out = FreeImage_GetScanLine(bitmap, height - 1 - y);
        // Widened first, since the offset outgrows int in large pictures: row 20000 at width 40000
        // starts at value 2400000000.
        const uint16_t* in = image + int64_t(y) * width * 3;
        for (int x = 0; x < width; ++x, out += 3, in += 3) {
            out[FI_RGBA_RED] = BYTE(in[0] >> 8);
            out[FI_RGBA_GREEN] = BYTE(in[1] >> 8);
            out[FI_RGBA_BLUE] = BYTE(in[2] >> 8);
        }
    }
    // Encoded in memory first, so every byte that reaches the file is checked.
    FIMEMORY* encoded = FreeImage_OpenMemory();
    // For JPEG the flags argument carries the quality. When no memory stream was opened, saved is
    // false and the steps below only clean up.
    const bool saved = encoded && FreeImage_SaveToMemory(FIF_JPEG, bitmap, encoded, quality);
    FreeImage_Unload(bitmap);
    BYTE* bytes = nullptr;
    DWORD size = 0;
    // bytes points into the stream's own buffer, so the stream is closed only after the file is
    // written.
    bool written = saved && FreeImage_AcquireMemory(encoded, &bytes, &size);
    if (written) {
        const Helper::EReplaceResult result =
            Helper::ReplaceFileThroughTemporary(path, [&](const QByteArray& temporaryName) {
                QFile file(QFile::decodeName(temporaryName));
                // The flush makes QFile hand over its buffered bytes now, so a full disk shows up
                // as a failure while the temporary file is still being written.
                return file.open(QIODevice::WriteOnly) &&
                       file.write(reinterpret_cast<const char*>(bytes), qint64(size)) == qint64(size) &&
                       file.flush();
            });
        written = result == Helper::EReplaceResult::eWritten;
    }
    if (encoded)
        FreeImage_CloseMemory(encoded);
    return written;
}
