/*
 * Writes result images through FreeImage in the format that the ending of the path selects from
 * one table. The entry decides the bit depth, the file name really written, the thumbnail and the
 * message. One path copies the pixels into a new bitmap, with an optional crop or float merge; the
 * in-place path rearranges the caller's buffer and destroys its content. The paths meet in one
 * save step, which refuses protected files, writes under a temporary name and reports on a
 * progress category. Short writes and failed seeks are recorded on the file handle, so a truncated
 * file counts as a failure.
 */
#include "gui/mainwindow/export/result_writers.h"

#include "engine/convert/float_merge.h"
#include "engine/convert/freeimage_conversion.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/output_folder.h"
#include "engine/progress/progress_functions.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "gui/mainwindow/export/crop_subtitle.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/tools/crop/crop_data.h"
#include "gui/widgets/file_names.h"

#include <QCoreApplication>

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kCategory = 4;

// Searched from the top with endsWith, and no ending here is the tail of another: "x.tiff" does
// not end in ".tif". ".pn8" and ".tif32" exist only to choose a depth; their files get the written
// ending ".png" or ".tif".
const SResultFormat kFormats[] = {
    {".tif", EResultDepth::e8Bit, FIF_TIFF, nullptr, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", EResultDepth::e8Bit, FIF_PNG, ".png", false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", EResultDepth::e8Bit, FIF_JPEG, nullptr, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", EResultDepth::e16Bit, FIF_TIFF, nullptr, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", EResultDepth::e16Bit, FIF_PNG, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", EResultDepth::e16Bit, FIF_JP2, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", EResultDepth::e16Bit, FIF_PPM, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", EResultDepth::eFloat, FIF_HDR, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", EResultDepth::eFloat, FIF_EXR, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", EResultDepth::eFloat, FIF_TIFF, ".tif", false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", EResultDepth::eFloat, FIF_PFM, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

// Gives the free functions below the HDRMainWindow translation context.
class WindowText
{
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or the format
    // messages would not be found.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)
};

void log(const QString& text) { MainWindowLog("HDRMainWindow::SaveImage() -> " + text); }

struct BitmapDeleter {
    // Frees the pixels of an allocated bitmap, but only the header of one laid over foreign
    // memory, so the in-place writers can use the same pointer type.
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapDeleter>;

BitmapPtr allocate(EResultDepth depth, int width, int height)
{
    // A null result is reported by the caller as missing memory, and that includes a size below 1.
    if (width < 1 || height < 1)
        return nullptr;
    switch (depth) {
    case EResultDepth::e8Bit:
        return BitmapPtr(FreeImage_Allocate(width, height, 24));
    case EResultDepth::e16Bit:
        return BitmapPtr(FreeImage_AllocateT(FIT_RGB16, width, height));
    case EResultDepth::eFloat:
        return BitmapPtr(FreeImage_AllocateT(FIT_RGBF, width, height));
    }
    return nullptr;
}

void reportOutOfMemory()
{
    ProgressSendMessageValue(kCategory, WindowText::tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
}

// Scan line i receives image row height - 1 - i; progress at most 20 times.
void fillIntegerBitmap(FIBITMAP* bitmap, EResultDepth depth, const uint16_t* image, int width, int height)
{
    // The added 1 keeps the step from being 0 below 20 rows, where the modulo would divide by
    // zero. A height of 100 gives step 6 and 17 reports.
    const int progressStep = height / 20 + 1;
    for (int row = 0; row < height; ++row) {
        // Widened to 64 bits before the multiplication, so the offset of a late row in a large
        // image cannot overflow int.
        const uint16_t* source = image + static_cast<int64_t>(row) * width * 3;
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - row);
        if (depth == EResultDepth::e8Bit) {
            for (int x = 0; x < width; ++x) {
                // Keeps the high byte, so 65,535 becomes 255. The FI_RGBA constants give the
                // channel positions, since FreeImage's 8-bit byte order depends on the platform.
                line[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(source[x * 3] >> 8);
                line[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(source[x * 3 + 1] >> 8);
                line[x * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(source[x * 3 + 2] >> 8);
            }
        } else {
            // 16-bit FreeImage pixels are stored red, green, blue like the source, so whole rows
            // can be copied.
            std::copy(source, source + static_cast<int64_t>(width) * 3, reinterpret_cast<uint16_t*>(line));
        }
        // Filling takes the first half of the progress bar; saveAndReport carries on from 0.5.
        if (row % progressStep == 0)
            ProgressSetValue(kCategory, static_cast<float>(row) / static_cast<float>(height) * 0.5f);
    }
}

// The float pixels: the cropped or effect image converted; the document's own
// from the prepared buffer or the series merge.
void fillFloatBitmap(FIBITMAP* bitmap, const uint16_t* image, int width, int height, bool fromSeries,
                     const SResultFloatSource& source, bool cropped)
{
    // The prepared buffer and the merge describe the uncropped series, so a cropped image or one
    // from another source is built from its 16-bit pixels.
    if (cropped || !fromSeries) {
        log("--> 32bit image from 16bit image");
        MP_MT_ConvertRGB48ToFiRGBF(width, height, bitmap, image);
        return;
    }
    if (source.pPrepared) {
        log("--> 32bit image from prepared buffer \r");
        MP_MT_ConvertFloatRGBToFiRGBF(width, height, bitmap, source.pPrepared);
        return;
    }
    // The merge covers the series' size; at any other size (an enlargement,
    // a preview) it would leave the bitmap part-filled or run past it.
    if (source.pMerge && source.pMerge->width == width && source.pMerge->height == height) {
        // Works on a copy, so the caller's record does not keep a pointer to this bitmap.
        MP_FloatMergeRecord record = *source.pMerge;
        record.bitmap = bitmap;
        log("--> 32bit image from HDR fusion \r");
        // Zero means success. After any other value the conversion below fills the whole bitmap
        // again, so a merge that stopped part-way leaves nothing behind.
        if (MP_MergeSeriesToFloatImage(&record, 0, height, kCategory) == 0)
            return;
    }
    log("--> 32bit image from 16bit image");
    MP_MT_ConvertRGB48ToFiRGBF(width, height, bitmap, image);
}

int flagsFor(const SResultFormat& format, int quality, const SResultWriterSettings& settings, bool floatBitmap)
{
    switch (format.format) {
    case FIF_TIFF:
        // A finished float bitmap is stored with LZW regardless of the settings; the other writers
        // pass false and follow the chosen compression.
        return floatBitmap ? TIFF_LZW : ResultTiffFlags(settings.iTiffCompression);
    case FIF_PNG:
        // Preview pictures are written fast.
        if (format.depth == EResultDepth::e8Bit && MP_UI_GetPreviewCreation() != 0)
            return PNG_Z_NO_COMPRESSION;
        return ResultPngFlags(settings.iPngCompression, settings.bPngInterlaced);
    case FIF_JPEG:
        return ResultJpegFlags(quality, settings);
    case FIF_EXR:
        return EXR_NONE;
    default:
        return 0;
    }
}

bool isProtected(const QString& path, const SResultWriterSettings& settings)
{
    // Compares files through IsSameFile and not by their path text.
    return std::any_of(settings.protectedPaths.begin(), settings.protectedPaths.end(),
                       [&path](const QString& source) { return GUI::IsSameFile(path, source); });
}

// Steps shared by both writers once the bitmap is filled: the announcement,
// the thumbnail, the write and the report.
bool saveAndReport(const QString& path, const SResultFormat& format, FIBITMAP* bitmap, int flags,
                   const SResultWriterSettings& settings)
{
    // A writer inside a folder held by its descriptor gets a name through
    // /proc; texts show where the file really goes.
    const QString shown = Helper::ShownPath(path);
    ProgressSendMessageValue(kCategory, shown + " " + WindowText::tr(format.text), 0, 0.5f);
    if (format.thumbnail) {
        // FreeImage attaches its own copy of the thumbnail, so this one can be freed at the end of
        // the block. A thumbnail that cannot be made is left out and does not fail the save.
        BitmapPtr thumbnail(FreeImage_MakeThumbnail(bitmap, 100, TRUE));
        if (thumbnail)
            FreeImage_SetThumbnail(bitmap, thumbnail.get());
    }
    // The protection check needs the final name: "a.tif32" is written as "a.tif", and it is
    // "a.tif" that may be a protected file.
    const QString written = ResultWrittenPath(path, format);
    // The protection test comes first, so a protected file is never opened for writing. It is
    // reported with the same text as a failed write.
    const bool saved = !isProtected(written, settings) && FiSaveReplacing(format.format, bitmap, written, flags);
    if (saved)
        ProgressSendMessageValue(kCategory, WindowText::tr("Speichern erfolgreich"), 0, 1.0f);
    else
        ProgressSendMessage(kCategory, ResultFileErrorText(shown), 2);
    return saved;
}

}  // namespace

QString ResultFileErrorText(const QString& path)
{
    return WindowText::tr("Dateifehler:") + " " + path + " " + WindowText::tr("konnte nicht erstellt werden");
}

const SResultFormat* FindResultFormat(const QString& path)
{
    const QString lower = path.toLower();
    // Returns a pointer into the static table, so it stays valid and must not be freed. An unknown
    // ending gives null.
    for (const SResultFormat& format : kFormats)
        if (lower.endsWith(QLatin1String(format.ending)))
            return &format;
    return nullptr;
}

QStringList ResultEndings()
{
    QStringList endings;
    // The + 1 skips the dot, so ".tiff" is listed as "tiff".
    for (const SResultFormat& format : kFormats)
        endings << QString::fromLatin1(format.ending + 1);
    return endings;
}

QString ResultWrittenPath(const QString& path, const SResultFormat& format)
{
    if (!format.writtenEnding)
        return path;
    // Cuts the ending by its own length and adds the written one: "x.tif32" loses six characters
    // and becomes "x.tif".
    return path.left(path.size() - qsizetype(qstrlen(format.ending))) + QLatin1String(format.writtenEnding);
}

GUI::SSaveNameRule ResultSaveNameRule(const QStringList& sourcePaths)
{
    GUI::SSaveNameRule rule;
    rule.keptSuffixes = ResultEndings();
    rule.sourcePaths = sourcePaths;
    // Names the file that will really be on disk, so a question about overwriting concerns "x.png"
    // when the user typed "x.pn8". Unknown endings keep their path.
    rule.writtenFiles = [](const QString& path) {
        const SResultFormat* format = FindResultFormat(path);
        return QStringList{format ? ResultWrittenPath(path, *format) : path};
    };
    return rule;
}

int ResultTiffFlags(int compression)
{
    static const int kFlags[] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW};
    // A setting outside 0 to 3 gives 0 and leaves the choice to FreeImage's default.
    return compression >= 0 && compression < 4 ? kFlags[compression] : 0;
}

int ResultPngFlags(int compression, bool interlaced)
{
    static const int kFlags[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION,
                                 PNG_Z_BEST_COMPRESSION};
    const int flags = compression >= 0 && compression < 4 ? kFlags[compression] : 0;
    return interlaced ? flags | PNG_INTERLACED : flags;
}

int ResultJpegFlags(int quality, const SResultWriterSettings& settings)
{
    int flags = quality;
    // Only 1 to 99 is taken as a direct quality. Any other value, 100 included, means the quality
    // from the settings, where 0 maps to 10, 0.5 to 55 and 1 to 100.
    if (quality < 1 || quality > 99) {
        const float scaled = std::clamp(settings.fJpegQuality * 90.0f + 10.0f, 1.0f, 100.0f);
        flags = std::clamp(static_cast<int>(scaled), 1, 100);
    }
    // The quality sits in the low bits of the same int, so these flags can be added without
    // changing it.
    if (settings.bJpegProgressive)
        flags |= JPEG_PROGRESSIVE;
    if (settings.bJpegOptimized)
        flags |= JPEG_OPTIMIZE;
    return flags;
}

namespace {

// FreeImage's plugins do not all check their writes; this handle notes every
// short write so a file cut off part-way (full disk, size limit) is a failure.
struct SCheckedFile {
    FILE* file = nullptr;
    // Once set it is never cleared, so a later successful write cannot hide an earlier failure.
    bool failed = false;
};

unsigned DLL_CALLCONV checkedWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* checked = static_cast<SCheckedFile*>(handle);
    const size_t written = std::fwrite(buffer, size, count, checked->file);
    // fwrite returns the number of whole items, so fewer than asked for means that data is
    // missing. The short count is passed on to FreeImage as well.
    if (written != count)
        checked->failed = true;
    return unsigned(written);
}

unsigned DLL_CALLCONV checkedRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    return unsigned(std::fread(buffer, size, count, static_cast<SCheckedFile*>(handle)->file));
}

// A seek writes out what stdio holds; when that fails the held bytes are
// gone and a later flush has nothing left to fail on.
int DLL_CALLCONV checkedSeek(fi_handle handle, long offset, int origin)
{
    auto* checked = static_cast<SCheckedFile*>(handle);
    const int result = std::fseek(checked->file, offset, origin);
    if (result != 0)
        checked->failed = true;
    return result;
}

long DLL_CALLCONV checkedTell(fi_handle handle) { return std::ftell(static_cast<SCheckedFile*>(handle)->file); }

bool saveChecked(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const char* name, int flags)
{
    SCheckedFile checked;
    // Opened for reading as well as writing, because the handle also offers FreeImage a read
    // function.
    checked.file = std::fopen(name, "w+b");
    if (!checked.file)
        return false;
    // The order is fixed by FreeImageIO: read, write, seek, tell.
    FreeImageIO io{checkedRead, checkedWrite, checkedSeek, checkedTell};
    const bool saved = FreeImage_SaveToHandle(format, bitmap, &io, &checked, flags) != FALSE;
    // The error mark stays when a writer ignored a failed write or seek.
    const bool flushed = std::fflush(checked.file) == 0 && !std::ferror(checked.file);
    // Flush and close are done before the results are combined. Inside the && chain an earlier
    // failure would skip fclose and leak the file. The close can also be the first to report a
    // write error.
    const bool closed = std::fclose(checked.file) == 0;
    return saved && flushed && closed && !checked.failed;
}

}  // namespace

bool FiSaveReplacing(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    if (!bitmap)
        return false;
    // The target is replaced only when the lambda returns true; after a failed save the earlier
    // file stays as it was.
    return Helper::ReplaceFileThroughTemporary(path, [&](const QByteArray& temporaryName) {
               return saveChecked(static_cast<FREE_IMAGE_FORMAT>(format), bitmap, temporaryName.constData(), flags);
           }) == Helper::EReplaceResult::eWritten;
}

bool WriteResultImage(const QString& path, const uint16_t* image, int width, int height, int quality,
                      bool fromSeries, const SResultFloatSource& floatSource, const SCropData* crop,
                      const SResultWriterSettings& settings)
{
    MP_ClearBuffer();

    std::unique_ptr<uint16_t[]> cropped;
    if (crop) {
        int cropWidth = width;
        int cropHeight = height;
        // Writes the new size into cropWidth and cropHeight. If no image comes back, the original
        // pixels and size stay in use.
        cropped = ApplyCropAndSubtitle(image, width, height, *crop, &cropWidth, &cropHeight);
        if (cropped) {
            // image now points into the cropped buffer, which is declared at function level so
            // that it outlives the fill below.
            image = cropped.get();
            width = cropWidth;
            height = cropHeight;
        }
    } else if (MP_UI_GetDebugOutput()) {
        log("CropData=NULL");
    }

    const SResultFormat* format = FindResultFormat(path);
    if (!format || !image)
        return false;
    // Allocated after the crop, because the bitmap needs the final size.
    BitmapPtr bitmap = allocate(format->depth, width, height);
    if (!bitmap) {
        reportOutOfMemory();
        return false;
    }
    // The fact that a crop was asked for is passed on, so the float path does not fall back to
    // data of the uncropped series.
    if (format->depth == EResultDepth::eFloat)
        fillFloatBitmap(bitmap.get(), image, width, height, fromSeries, floatSource, crop != nullptr);
    else
        fillIntegerBitmap(bitmap.get(), format->depth, image, width, height);
    return saveAndReport(path, *format, bitmap.get(), flagsFor(*format, quality, settings, false), settings);
}

namespace {

// Rows of `rowBytes` bytes at `pitch`, top first, swapped into FreeImage's
// bottom-up order through one row of scratch.
void reverseRows(uint8_t* bits, int64_t pitch, int height, int64_t rowBytes)
{
    std::unique_ptr<uint8_t[]> row(new uint8_t[static_cast<size_t>(rowBytes)]);
    // The two indexes meet in the middle, so the centre row of an odd height stays where it is.
    // Only rowBytes are swapped; padding up to the pitch is not moved.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* upper = bits + top * pitch;
        uint8_t* lower = bits + bottom * pitch;
        std::copy(upper, upper + rowBytes, row.get());
        std::copy(lower, lower + rowBytes, upper);
        std::copy(row.get(), row.get() + rowBytes, lower);
    }
}

// The 16-bit RGB rows become 24-bit rows at FreeImage's pitch in the same
// memory: each row and pixel is written no later than it is read, since the
// new pitch is at most half the old one rounded up to four.
int64_t compactTo24Bit(uint16_t* image, int width, int height)
{
    // Rounds the row up to a multiple of four: a width of 5 needs 15 bytes and gets 16, where the
    // 16-bit row took 30.
    const int64_t pitch = (static_cast<int64_t>(width) * 3 + 3) & ~int64_t(3);
    auto* bits = reinterpret_cast<uint8_t*>(image);
    const int progressStep = height / 20 + 1;
    for (int row = 0; row < height; ++row) {
        const uint16_t* source = image + static_cast<int64_t>(row) * width * 3;
        uint8_t* line = bits + row * pitch;
        for (int x = 0; x < width; ++x) {
            // All three channels are read before one is written. In the first pixel, target bytes
            // 0 to 2 overlap the source's red and green, so writing earlier would destroy values
            // still needed.
            const uint16_t red = source[x * 3];
            const uint16_t green = source[x * 3 + 1];
            const uint16_t blue = source[x * 3 + 2];
            line[x * 3 + FI_RGBA_RED] = static_cast<uint8_t>(red >> 8);
            line[x * 3 + FI_RGBA_GREEN] = static_cast<uint8_t>(green >> 8);
            line[x * 3 + FI_RGBA_BLUE] = static_cast<uint8_t>(blue >> 8);
        }
        // Clears the padding, which would otherwise hold leftovers of the 16-bit rows.
        std::fill(line + static_cast<int64_t>(width) * 3, line + pitch, uint8_t(0));
        if (row % progressStep == 0)
            ProgressSetValue(kCategory, static_cast<float>(row) / static_cast<float>(height) * 0.5f);
    }
    return pitch;
}

}  // namespace

bool WriteResultImageInPlace(const QString& path, uint16_t* image, int width, int height, int quality,
                             const SResultWriterSettings& settings)
{
    const SResultFormat* format = FindResultFormat(path);
    // Float formats, unknown endings and unusable sizes go to the copying writer, which handles or
    // refuses them and leaves the caller's pixels alone.
    if (!format || format->depth == EResultDepth::eFloat || !image || width < 1 || height < 1)
        return WriteResultImage(path, image, width, height, quality, false, {}, nullptr, settings);
    MP_ClearBuffer();
    const bool eightBit = format->depth == EResultDepth::e8Bit;
    const int64_t rowBytes = static_cast<int64_t>(width) * (eightBit ? 3 : 6);
    // 16-bit rows keep their layout with no padding, so their pitch is 6 bytes per pixel and is
    // passed on explicitly.
    const int64_t pitch = eightBit ? compactTo24Bit(image, width, height) : rowBytes;
    auto* bits = reinterpret_cast<uint8_t*>(image);
    // Reversed after the compaction, because that step relies on the source rows still being in
    // top-first order.
    reverseRows(bits, pitch, height, rowBytes);
    // A header over the converted memory: FreeImage reads the pixels from
    // there and never frees them.
    BitmapPtr bitmap(FreeImage_ConvertFromRawBitsEx(FALSE, bits, eightBit ? FIT_BITMAP : FIT_RGB16, width, height,
                                                    static_cast<int>(pitch), eightBit ? 24 : 48, FI_RGBA_RED_MASK,
                                                    FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE));
    if (!bitmap) {
        reportOutOfMemory();
        return false;
    }
    return saveAndReport(path, *format, bitmap.get(), flagsFor(*format, quality, settings, false), settings);
}

void WriteResultFloatPixelsInPlace(const QString& path, float* pixels, int width, int height, int quality,
                                   const SResultWriterSettings& settings)
{
    const SResultFormat* format = FindResultFormat(path);
    // A format that is not float ends here without a message, and nothing tells the caller, as the
    // function returns no result.
    if (!format || format->depth != EResultDepth::eFloat || !pixels || width < 1 || height < 1)
        return;
    MP_ClearBuffer();
    if (MP_UI_GetDebugOutput())
        log("CropData=NULL");
    log("--> 32bit image from 16bit image");
    const int64_t pitch = static_cast<int64_t>(width) * 12;
    auto* bits = reinterpret_cast<uint8_t*>(pixels);
    // Three floats of 4 bytes fill each row completely, so pitch and row length are the same. The
    // caller's pixels are upside down from here on.
    reverseRows(bits, pitch, height, pitch);
    BitmapPtr bitmap(FreeImage_ConvertFromRawBitsEx(FALSE, bits, FIT_RGBF, width, height, static_cast<int>(pitch), 96,
                                                    0, 0, 0, FALSE));
    if (!bitmap) {
        reportOutOfMemory();
        return;
    }
    saveAndReport(path, *format, bitmap.get(), flagsFor(*format, quality, settings, false), settings);
}

// The bitmap stays the caller's: it is not wrapped in a BitmapPtr, so it is not unloaded here on
// any path.
bool WriteResultFloatBitmap(const QString& path, FIBITMAP* bitmap, const SResultWriterSettings& settings)
{
    MP_ClearBuffer();
    const SResultFormat* format = FindResultFormat(path);
    if (!format || format->depth != EResultDepth::eFloat)
        return false;
    if (!bitmap) {
        reportOutOfMemory();
        return false;
    }
    std::cout << "Saving " << path.toLatin1().constData() << std::endl;
    // The quality of 0 has no effect, since float formats never reach the JPEG branch. The true
    // selects LZW for a TIFF.
    return saveAndReport(path, *format, bitmap, flagsFor(*format, 0, settings, true), settings);
}
