#pragma once

// A JPEG's EXIF block is outside input that FreeImage reads without checking
// its directory counts and value offsets, so a cut or forged block makes it
// read past the block or crash. These checks find such blocks before
// FreeImage sees them, so the loader can take the picture without them.

#include <QByteArray>
#include <QList>

class QIODevice;

// True when the TIFF data of an EXIF block (what follows "Exif\0\0") has a
// TIFF header and every directory FreeImage reads (the main directory, the
// thumbnail directory after it, and the EXIF, GPS and interoperability
// directories their pointers name) lies inside the block with all its
// entries, every value stored outside an entry lies inside the block, the
// thumbnail lies inside the block, and no directory is reached twice.
bool ExifBlockFits(const QByteArray& tiff);

struct SFileRange {
    qint64 start = 0;
    qint64 length = 0;
};

// The whole segments (marker included) of the APP1 "Exif" blocks in a JPEG's
// header that do not fit, in file order. Empty for a sound file and for data
// that is not a JPEG. Reads only the header segments, from the start.
QList<SFileRange> UnfitExifSegments(QIODevice& jpeg);

// The file data with the given ranges (in file order, not overlapping) cut out.
QByteArray WithoutRanges(const QByteArray& data, const QList<SFileRange>& ranges);
