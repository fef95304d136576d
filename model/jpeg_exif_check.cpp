#include "model/jpeg_exif_check.h"

#include <QIODevice>
#include <QSet>
#include <QtEndian>

#include <cstdint>

namespace {

constexpr int kEntrySize = 12;
constexpr uint16_t kExifPointer = 0x8769;
constexpr uint16_t kGpsPointer = 0x8825;
constexpr uint16_t kInteropPointer = 0xa005;
constexpr uint16_t kThumbnailOffset = 0x0201;
constexpr uint16_t kThumbnailLength = 0x0202;

// Bytes per value of the TIFF field types; 0 for types FreeImage skips.
int64_t typeWidth(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;  // byte, ascii, sbyte, undefined
    case 3: case 8: return 2;  // short, sshort
    case 4: case 9: case 11: case 13: return 4;  // long, slong, float, ifd
    case 5: case 10: case 12: return 8;  // rational, srational, double
    default: return 0;
    }
}

class CTiffWalk
{
public:
    explicit CTiffWalk(const QByteArray& tiff)
        : m_data(reinterpret_cast<const uchar*>(tiff.constData())), m_length(tiff.size()),
          m_bBigEndian(tiff.startsWith(QByteArray("MM\0*", 4)))
    {
    }

    // Walks a directory and the sub-directories its pointers name.
    bool directoryFits(int64_t offset, bool thumbnail)
    {
        if (!inside(offset, 2) || m_visited.contains(offset))
            return false;
        m_visited.insert(offset);
        const int64_t count = u16(offset);
        // The entries and the next-directory offset after them.
        if (!inside(offset + 2, count * kEntrySize + 4))
            return false;
        int64_t thumbnailStart = -1;
        int64_t thumbnailLength = -1;
        for (int64_t index = 0; index < count; ++index) {
            const int64_t entry = offset + 2 + index * kEntrySize;
            const uint16_t tag = u16(entry);
            const int64_t size = typeWidth(u16(entry + 2)) * int64_t(u32(entry + 4));
            const int64_t value = u32(entry + 8);
            if (size > 4 && !inside(value, size))
                return false;
            if (tag == kExifPointer || tag == kGpsPointer || tag == kInteropPointer) {
                if (!directoryFits(value, false))
                    return false;
            }
            if (thumbnail && tag == kThumbnailOffset)
                thumbnailStart = value;
            if (thumbnail && tag == kThumbnailLength)
                thumbnailLength = value;
        }
        if (thumbnailStart >= 0 && thumbnailLength >= 0 && !inside(thumbnailStart, thumbnailLength))
            return false;
        return true;
    }

    int64_t nextDirectory(int64_t offset) { return u32(offset + 2 + int64_t(u16(offset)) * kEntrySize); }

private:
    bool inside(int64_t start, int64_t size) const { return start >= 0 && size >= 0 && start + size <= m_length; }

    uint16_t u16(int64_t at) const
    {
        return m_bBigEndian ? qFromBigEndian<uint16_t>(m_data + at) : qFromLittleEndian<uint16_t>(m_data + at);
    }
    uint32_t u32(int64_t at) const
    {
        return m_bBigEndian ? qFromBigEndian<uint32_t>(m_data + at) : qFromLittleEndian<uint32_t>(m_data + at);
    }

    const uchar* m_data;
    int64_t m_length;
    bool m_bBigEndian;
    QSet<int64_t> m_visited;
};

// The two-byte length of a JPEG segment, or -1 at the end of the data.
int segmentLength(QIODevice& jpeg)
{
    uchar bytes[2];
    if (jpeg.read(reinterpret_cast<char*>(bytes), 2) != 2)
        return -1;
    return qFromBigEndian<uint16_t>(bytes);
}

}  // namespace

bool ExifBlockFits(const QByteArray& tiff)
{
    // FreeImage reads the header's eight bytes once it sees either mark.
    if (tiff.size() < 8 || !(tiff.startsWith(QByteArray("II*\0", 4)) || tiff.startsWith(QByteArray("MM\0*", 4))))
        return false;
    CTiffWalk walk(tiff);
    const int64_t first = tiff.startsWith('M') ? qFromBigEndian<uint32_t>(tiff.constData() + 4)
                                               : qFromLittleEndian<uint32_t>(tiff.constData() + 4);
    if (!walk.directoryFits(first, false))
        return false;
    // FreeImage reads the thumbnail's directory only, not the chain after it.
    const int64_t thumbnail = walk.nextDirectory(first);
    return thumbnail == 0 || walk.directoryFits(thumbnail, true);
}

QList<SFileRange> UnfitExifSegments(QIODevice& jpeg)
{
    QList<SFileRange> unfit;
    const QByteArray start = jpeg.read(2);
    if (start != QByteArray("\xff\xd8", 2))
        return unfit;
    static const QByteArray kExifMark("Exif\0\0", 6);
    char marker = 0;
    while (jpeg.getChar(&marker)) {
        if (uchar(marker) != 0xff)
            return unfit;  // not a marker: the header is over or broken, libjpeg decides
        char kind = 0;
        do {
            if (!jpeg.getChar(&kind))
                return unfit;
        } while (uchar(kind) == 0xff);  // fill bytes
        const uchar type = uchar(kind);
        if (type == 0x01 || (type >= 0xd0 && type <= 0xd8))
            continue;  // markers without a length
        if (type == 0xda || type == 0xd9)
            return unfit;  // the picture data begins: markers after it are not read
        const qint64 segmentStart = jpeg.pos() - 2;
        const int length = segmentLength(jpeg);
        if (length < 2)
            return unfit;
        const qint64 payloadStart = jpeg.pos();
        if (type == 0xe1) {
            const QByteArray payload = jpeg.read(length - 2);
            if (payload.startsWith(kExifMark) && !ExifBlockFits(payload.mid(kExifMark.size())))
                unfit.append({segmentStart, qint64(length) + 2});
        }
        if (!jpeg.seek(payloadStart + length - 2))
            return unfit;
    }
    return unfit;
}

QByteArray WithoutRanges(const QByteArray& data, const QList<SFileRange>& ranges)
{
    QByteArray kept;
    kept.reserve(data.size());
    qint64 from = 0;
    for (const SFileRange& range : ranges) {
        kept.append(data.mid(from, range.start - from));
        from = range.start + range.length;
    }
    kept.append(data.mid(from));
    return kept;
}
