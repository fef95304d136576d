/*
 * Fits pictures onto a fixed canvas and writes JPEG frame files into a QuickTime movie. Both
 * WriteAnimationMovie() overloads supply their way of replacing a file to writeAnimationMovie(),
 * which measures the frames, writes the leading atoms, copies the frames and puts the moov atom
 * last. That atom is built from the inside out: helpers fill a MovieAtomBytes and movieAtom() puts
 * size and type in front. The list of frame sizes ties it together, giving the length of mdat, the
 * bytes written for a frame and the sample table.
 */
#include "gui/mainwindow/export/animation_movie_file.h"

#include "engine/helper/helper_files.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <string>

// The width is filled first, and the height only limits when the result is too tall. 1600 x 900
// gives s0 = 450 and so 800 x 450; 600 x 900 gives s0 = 1200, so the width becomes 480000 / 1200 =
// 400 and the result 400 x 600. Fractions are cut off, and a side below 1 returns an invalid size.
QSize AnimationMovieFitSize(int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    const int s0 = static_cast<int>(static_cast<float>(height) * 800.0f / static_cast<float>(width));
    if (s0 <= kAnimationMovieHeight)
        return QSize(kAnimationMovieWidth, s0);
    return QSize(static_cast<int>(800.0f * 600.0f / static_cast<float>(s0)), kAnimationMovieHeight);
}

// The canvas must hold three 16-bit values for each of its pixels. It is cleared to black first,
// so the borders around a smaller picture stay black: one of 400 x 600 on 800 x 600 starts at left
// 200 and top 0.
void PlaceOnAnimationCanvas(const uint16_t* fitted, QSize fitted_size, uint16_t* canvas)
{
    std::fill_n(canvas, size_t(kAnimationMovieWidth) * kAnimationMovieHeight * 3, uint16_t(0));
    // A larger picture is cut at its right and bottom edges. The source rows below still advance
    // by its full width, or they would shear.
    const int width = std::min(fitted_size.width(), kAnimationMovieWidth);
    const int height = std::min(fitted_size.height(), kAnimationMovieHeight);
    const int left = (kAnimationMovieWidth - width) / 2;
    const int top = (kAnimationMovieHeight - height) / 2;
    for (int y = 0; y < height; ++y)
        std::copy_n(fitted + size_t(y) * size_t(fitted_size.width()) * 3, size_t(width) * 3,
                    canvas + (size_t(top + y) * kAnimationMovieWidth + size_t(left)) * 3);
}

namespace {

// Big-endian atom building.
class MovieAtomBytes
{
public:
    // The highest byte goes first whatever the machine's byte order: 0x01020304 is stored as 01 02
    // 03 04.
    MovieAtomBytes& u32(uint32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            m_bytes.append(static_cast<char>((v >> shift) & 0xFF));
        return *this;
    }
    MovieAtomBytes& u16(uint16_t v)
    {
        m_bytes.append(static_cast<char>(v >> 8));
        m_bytes.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    MovieAtomBytes& u8(uint8_t v)
    {
        m_bytes.append(static_cast<char>(v));
        return *this;
    }
    // Exactly count bytes are added, without a terminating zero, as atom types and names need it.
    MovieAtomBytes& text(const char* characters, int count)
    {
        m_bytes.append(characters, count);
        return *this;
    }
    MovieAtomBytes& zeros(int count)
    {
        m_bytes.append(count, '\0');
        return *this;
    }
    MovieAtomBytes& bytes(const QByteArray& more)
    {
        m_bytes.append(more);
        return *this;
    }
    // The identity matrix, row by row. The first two columns are 16.16 fixed point, where 1.0 is
    // 0x00010000; the last column is 2.30, where 1.0 is 0x40000000.
    MovieAtomBytes& matrix()
    {
        return u32(0x00010000).u32(0).u32(0).u32(0).u32(0x00010000).u32(0).u32(0).u32(0).u32(0x40000000);
    }
    const QByteArray& data() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// size, type and the contents.
QByteArray movieAtom(const char* type, const QByteArray& contents)
{
    MovieAtomBytes atom;
    // An atom's size includes its own 8 bytes of size and type: the 12 bytes of vmhd contents
    // below make an atom of 20.
    atom.u32(static_cast<uint32_t>(contents.size() + 8)).text(type, 4).bytes(contents);
    return atom.data();
}

// The movie header, the track header and the edit list have to state the same duration, so they
// share this value.
constexpr uint32_t kMovieDuration = 14000;

QByteArray movieHeaderAtom()
{
    MovieAtomBytes b;
    b.u32(0).u32(0).u32(0).u32(1000).u32(kMovieDuration).u32(0x00010000).u16(0x0100).zeros(10).matrix();
    // The closing 2 is the next free track ID, since trackHeaderAtom() takes 1.
    b.u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(2);
    return movieAtom("mvhd", b.data());
}

QByteArray trackHeaderAtom()
{
    MovieAtomBytes b;
    // Flags 3 mark the track as enabled and used in the movie; without the first bit players skip
    // it.
    b.u32(3).u32(0).u32(0).u32(1).zeros(4).u32(kMovieDuration).zeros(8).u16(0).u16(0).u16(0).zeros(2).matrix();
    // Width and height in 16.16 fixed point: 0x0320 is 800 and 0x0258 is 600. They are literals,
    // so they must be changed along with the canvas constants.
    b.u32(0x03200000).u32(0x02580000);
    return movieAtom("tkhd", b.data());
}

QByteArray editAtom()
{
    MovieAtomBytes list;
    list.u32(0).u32(1).u32(kMovieDuration).u32(0).u32(0x00010000);
    return movieAtom("edts", movieAtom("elst", list.data()));
}

QByteArray handlerAtom(const char* type, const char* subtype, const char* name)
{
    const int length = static_cast<int>(std::char_traits<char>::length(name));
    MovieAtomBytes b;
    // The name is stored with its length in one byte in front, which limits it to 255 characters.
    b.u32(0).text(type, 4).text(subtype, 4).u32(0).u32(0).u32(0).u8(static_cast<uint8_t>(length)).text(name, length);
    return movieAtom("hdlr", b.data());
}

QByteArray sampleTableAtom(const QList<uint32_t>& sampleSizes)
{
    MovieAtomBytes entry;
    entry.text("jpeg", 4).zeros(6).u16(1).u16(0).u16(0).text("FFMP", 4).u32(512).u32(512);
    entry.u16(kAnimationMovieWidth).u16(kAnimationMovieHeight).u32(0x00480000).u32(0x00480000).u32(0).u16(1);
    entry.zeros(32).u16(24).u16(0xFFFF);
    MovieAtomBytes description;
    // The entry was built without its own size field, hence the 4: its 82 bytes give a stated size
    // of 86.
    description.u32(0).u32(1).u32(static_cast<uint32_t>(entry.data().size() + 4)).bytes(entry.data());

    const uint32_t count = static_cast<uint32_t>(sampleSizes.size());
    MovieAtomBytes times;
    // One run covers all samples: each lasts 1024 units of the media time scale 15360, which is
    // 1/15 s.
    times.u32(0).u32(1).u32(count).u32(1024);
    MovieAtomBytes chunks;
    // All samples lie in a single chunk, as the frames follow each other without gaps. One offset
    // in stco is therefore enough, and readers find later frames by adding up the sizes.
    chunks.u32(0).u32(1).u32(1).u32(count).u32(1);
    MovieAtomBytes sizes;
    // The second zero says that the samples have no common size, so a table with one size per
    // sample follows.
    sizes.u32(0).u32(0).u32(count);
    for (const uint32_t size : sampleSizes)
        sizes.u32(size);
    MovieAtomBytes offsets;
    // The first frame starts at byte 36: 20 bytes of ftyp, 8 of wide and 8 of the mdat header. Any
    // change to the leading atoms in writeAnimationMovie() must change this too.
    offsets.u32(0).u32(1).u32(36);

    return movieAtom("stbl", movieAtom("stsd", description.data()) + movieAtom("stts", times.data()) +
                                 movieAtom("stsc", chunks.data()) + movieAtom("stsz", sizes.data()) +
                                 movieAtom("stco", offsets.data()));
}

QByteArray mediaAtom(const QList<uint32_t>& sampleSizes)
{
    MovieAtomBytes header;
    header.u32(0).u32(0).u32(0).u32(15360).u32(14336).u16(0).u16(0);
    MovieAtomBytes videoHeader;
    videoHeader.u32(1).u16(0).u16(0).u16(0).u16(0);
    MovieAtomBytes reference;
    // Flag 1 in the 12-byte reference says that the media data is in this same file, so no address
    // follows.
    reference.u32(0).u32(1).u32(12).text("url ", 4).u32(1);
    const QByteArray information = movieAtom("vmhd", videoHeader.data()) + handlerAtom("dhlr", "url ", "DataHandler") +
                                   movieAtom("dinf", movieAtom("dref", reference.data())) +
                                   sampleTableAtom(sampleSizes);
    return movieAtom("mdia", movieAtom("mdhd", header.data()) + handlerAtom("mhlr", "vide", "VideoHandler") +
                                 movieAtom("minf", information));
}

QByteArray userDataAtom()
{
    MovieAtomBytes software;
    // The text's length comes first and must match its 13 characters; 0x55C4 is the packed
    // language code for undetermined.
    software.u16(13).u16(0x55C4).text("Lavf55.16.102", 13);
    return movieAtom("udta", movieAtom("\xA9swr", software.data()));
}

}  // namespace

QByteArray AnimationMovieHeader(const QList<uint32_t>& sampleSizes)
{
    return movieAtom("moov", movieHeaderAtom() +
                                 movieAtom("trak", trackHeaderAtom() + editAtom() + mediaAtom(sampleSizes)) +
                                 userDataAtom());
}

namespace {

using MovieReplacer = std::function<Helper::EReplaceResult(const std::function<bool(const QByteArray&)>&)>;

bool writeAnimationMovie(const MovieReplacer& replace, const QStringList& frameFiles)
{
    QList<uint32_t> sizes;
    uint64_t total = 0;
    for (const QString& name : frameFiles) {
        QFile frame(name);
        // A frame that cannot be opened counts as 0 bytes but keeps its entry, so the list stays
        // in step with frameFiles.
        const uint32_t size = frame.open(QIODevice::ReadOnly) ? static_cast<uint32_t>(frame.size()) : 0;
        sizes << size;
        total += size;
    }
    MovieAtomBytes head;
    head.u32(20).text("ftyp", 4).text("qt  ", 4).u32(0x00000200).text("qt  ", 4);
    head.u32(8).text("wide", 4);
    // The length counts the header as well: three frames of 1000 bytes give 3008.
    head.u32(static_cast<uint32_t>(8 + total)).text("mdat", 4);
    // Through a temporary beside it: a link at the name is replaced, never
    // written through, and a failed write keeps an older movie.
    const auto result = replace([&](const QByteArray& temporaryName) {
        QFile movie(QFile::decodeName(temporaryName));
        if (!movie.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        bool written = movie.write(head.data()) == head.data().size();
        for (int i = 0; written && i < frameFiles.size(); ++i) {
            QFile frame(frameFiles[i]);
            if (!frame.open(QIODevice::ReadOnly))
                continue;
            // The table already holds the size read above; a file that changed
            // in between is cut or padded to it so the offsets stay right.
            QByteArray bytes = frame.read(sizes[i]);
            bytes.append(QByteArray(qsizetype(sizes[i]) - bytes.size(), '\0'));
            written = movie.write(bytes) == bytes.size();
        }
        // The header can follow the frames because its only file offset points to the first frame,
        // which does not depend on the size of moov.
        const QByteArray moov = AnimationMovieHeader(sizes);
        // The buffered rest is flushed here because close() returns no result; a full disk would
        // otherwise go unnoticed and the incomplete file would replace the older movie.
        written = written && movie.write(moov) == moov.size() && movie.flush();
        movie.close();
        return written && movie.error() == QFileDevice::NoError;
    });
    return result == Helper::EReplaceResult::eWritten;
}

}  // namespace

bool WriteAnimationMovie(const QString& moviePath, const QStringList& frameFiles)
{
    return writeAnimationMovie(
        [&](const auto& write) { return Helper::ReplaceFileThroughTemporary(moviePath, write); }, frameFiles);
}

// Differs from the path version only in how the target is named; the frames and the bytes written
// are the same.
bool WriteAnimationMovie(int folder, const QString& folderName, const QString& fileName,
                         const QStringList& frameFiles)
{
    return writeAnimationMovie(
        [&](const auto& write) { return Helper::ReplaceFileThroughTemporary(folder, folderName, fileName, write); },
        frameFiles);
}
