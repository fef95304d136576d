#pragma once

// The result image writers: a 16-bit RGB image (or a ready float bitmap)
// written through FreeImage in the format and depth the file name's ending
// selects. No widget is read here: the main window hands in the options'
// file-format values. Reports go to progress category 4 of the caller's
// session; the writers also say whether the file was written.
//
// A file is written under a temporary name beside the target and renamed over
// it only when complete, so a failed write keeps an older file. A target that
// is one of the protected files (the loaded source) is refused.

#include "gui/widgets/file_names.h"

#include <QString>
#include <QStringList>

#include <cstdint>

struct FIBITMAP;
struct MP_FloatMergeRecord;
struct SCropData;

enum class EResultDepth { e8Bit, e16Bit, eFloat };

// One row of the format table.
struct SResultFormat {
    const char* ending;         // lower case, with the dot
    EResultDepth depth;
    int format;                 // FREE_IMAGE_FORMAT
    const char* writtenEnding;  // the ending the file gets; null: the same
    bool thumbnail;
    const char* text;  // the progress text after the path
};

// The row whose ending the path ends with (letter case ignored), in table
// order; null for any other ending.
const SResultFormat* FindResultFormat(const QString& path);
// Every ending of the table, without its dot ("tif", "pn8", ...).
QStringList ResultEndings();
// The name the file is written under: only a final ".pn8" or ".tif32" is
// replaced, never a folder's name.
QString ResultWrittenPath(const QString& path, const SResultFormat& format);
// The rule of a save dialog for these writers: every ending of the table is
// kept as typed, the file asked about is the one written, and none of the
// sources is written.
GUI::SSaveNameRule ResultSaveNameRule(const QStringList& sourcePaths = {});

// The options' file-format page, read at each write.
struct SResultWriterSettings {
    int iTiffCompression = -1;  // 0 none, 1 Packbits, 2 Deflate, 3 LZW; else FreeImage's default
    int iPngCompression = -1;   // 0 none, 1 fastest, 2 normal, 3 best; else FreeImage's default
    bool bPngInterlaced = false;
    float fJpegQuality = 1.0f;  // relative slider position 0..1
    bool bJpegProgressive = false;
    bool bJpegOptimized = false;
    QStringList protectedPaths;
};

// FreeImage save flags for the options.
int ResultTiffFlags(int compression);
int ResultPngFlags(int compression, bool interlaced);
// quality 1..99 as given; anything else takes the options slider (10..100).
int ResultJpegFlags(int quality, const SResultWriterSettings& settings);

// Where the float formats take their pixels from when the image is the
// document's own (and no crop is applied): a prepared float RGB buffer of the
// image's size, else the series merge. The merge runs only when its size is
// the bitmap's; otherwise the 16-bit image is converted.
struct SResultFloatSource {
    const float* pPrepared = nullptr;
    const MP_FloatMergeRecord* pMerge = nullptr;  // its bitmap field is ignored
};

// The writer: crops and burns in the subtitle when crop data is given, then
// writes at the ending's depth. fromSeries marks the document's own image.
// True when the file was written.
bool WriteResultImage(const QString& path, const uint16_t* image, int width, int height, int quality,
                      bool fromSeries, const SResultFloatSource& floatSource, const SCropData* crop,
                      const SResultWriterSettings& settings);

// The writer for an image the caller gives up (the enlargement, freed after
// the save): the 8- and 16-bit depths are converted inside the image's own
// memory and written from there, so no second full-size copy is made; the
// file's bytes are those WriteResultImage writes. Afterwards the image holds
// the file's layout, not its pixels. The float depths, which need more bytes
// per pixel than the image has, go through WriteResultImage.
bool WriteResultImageInPlace(const QString& path, uint16_t* image, int width, int height, int quality,
                             const SResultWriterSettings& settings);

// The float pixels of an image widened in its own memory
// (MP_SR_widenFinalImageToFileFloat) written as one of the four float formats
// with the bytes WriteResultImage writes for that image; the rows are turned
// bottom-up in place. Any other ending writes nothing.
void WriteResultFloatPixelsInPlace(const QString& path, float* pixels, int width, int height, int quality,
                                   const SResultWriterSettings& settings);

// A ready RGBF bitmap (kept by the caller) in the four float formats; a 32-bit
// TIFF always with LZW. Any other ending writes nothing.
bool WriteResultFloatBitmap(const QString& path, FIBITMAP* bitmap, const SResultWriterSettings& settings);

// "Dateifehler: <path> konnte nicht erstellt werden", the writers' failure report.
QString ResultFileErrorText(const QString& path);

// FreeImage's save on a path (through QFile::encodeName) by way of a
// temporary file in the target folder; true when every byte was written and
// the file is complete under its name.
bool FiSaveReplacing(int format, FIBITMAP* bitmap, const QString& path, int flags);
