#pragma once

// FreeImage by file path, for the loaders of the document. FreeImage's
// wide-character functions do nothing on Linux, so paths go through the
// 8-bit functions in the file system's encoding (QFile::encodeName).
//
// The main window's FreeImage wrappers (HDRMainWindow::FiLoad, ...) hand on
// to these, so that the model's loader threads and the windows read files
// the same way. They keep no state of their own; threads call them at once.

#include <QString>

#include <FreeImage.h>

#include <cstdint>

// The format found from the file's content (size 0: as FreeImage decides);
// FIF_UNKNOWN (-1) when none.
int FiGetFileType(const QString& path, int size);
// The format found from the file name; FIF_UNKNOWN when none.
int FiGetFIFFromFilename(const QString& path);
// The format by content, else by name, when FreeImage can read it;
// FIF_UNKNOWN otherwise.
int FiGetReadableFormat(const QString& path);

// The loaded bitmap, or null when the load fails. A file that ends before its
// picture does is a failure too, also where the decoder would hand back a
// picture filled up with grey (a JPEG whose data stops early). A JPEG that
// FreeImage turned upright by its EXIF orientation is marked upright, so
// that it is not turned a second time. A JPEG whose EXIF block reaches past
// itself is loaded without that block. The caller unloads the bitmap.
FIBITMAP* FiLoad(int format, const QString& path, int flags);

// The average luminance of a RAW file's embedded preview; -1 when it has
// none or it cannot be read.
float FiRawPreviewLuminance(const QString& path);

// With the RAW import setting "automatische Drehung": a copy turned upright by
// the bitmap's EXIF orientation ("right side, top" -90°, "left side, bottom"
// 90°, "bottom, right side" 180° in FreeImage's counter-clockwise sense), the
// original unloaded. A bitmap FreeImage already turned is marked upright and
// is not turned again. Otherwise the bitmap itself; null stays null.
FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap);

// FreeImage's messages: printed as they come, and noted for the load that
// runs in the calling thread. Installed by the first FiLoad.
void FreeImageMessageHandler(FREE_IMAGE_FORMAT format, const char* message);

// An image file as the loaders of a series open it: format by content, else
// by name; JPEG turned upright by its EXIF orientation; RAW fully decoded.
// Null when the format is not known or the file cannot be read. rawPreview-
// Luminance (when not null) receives -1, or for a RAW file with the RAW
// import option "Kameradislay Anpassung" the embedded preview's average
// luminance. The main window's LoadImageToFiBitmap hands on to this.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* rawPreviewLuminance);

// A 16-bit RGB image as an 8-bit JPEG (the high bytes) of the given quality
// (1..100), when the path ends in ".jpg" in any case; any other ending
// writes nothing. Releases the engine's scratch buffer first. The file is
// written under a temporary name and renamed, so a failed save leaves a
// previous file of that name as it was. True when written; no message. The
// main window's SaveJpegImage hands on to this.
bool SaveJpegImage(const QString& path, const uint16_t* image, int quality, int width, int height);
