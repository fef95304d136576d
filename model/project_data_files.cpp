#include "model/project_data_files.h"

#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "model/alignment_thread.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace {

int64_t statedSize(const QByteArray& compressed)
{
    const auto* b = reinterpret_cast<const uint8_t*>(compressed.constData());
    return (int64_t(b[0]) << 24) | (int64_t(b[1]) << 16) | (int64_t(b[2]) << 8) | int64_t(b[3]);
}

// Inflates one qCompress chunk (a big-endian size, then a zlib stream)
// straight into the buffer, never more than room bytes: the stated size is
// only a claim, and a stream that would give more is a broken chunk, however
// small it claims to be. The byte count, or -1.
int64_t inflateChunk(const QByteArray& chunk, uint8_t* out, int64_t room)
{
    if (chunk.size() < 4)
        return -1;
    const int64_t stated = statedSize(chunk);
    if (stated <= 0 || stated > room)
        return -1;
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return -1;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData() + 4));
    stream.avail_in = uInt(chunk.size() - 4);
    stream.next_out = out;
    stream.avail_out = uInt(stated);
    const int status = inflate(&stream, Z_FINISH);
    const int64_t produced = int64_t(stream.total_out);
    inflateEnd(&stream);
    // Z_BUF_ERROR here means the stream wanted more room than it claimed.
    return status == Z_STREAM_END && produced == stated ? produced : -1;
}

}  // namespace

QString DataChunkPath(const QString& path, int chunk)
{
    return chunk == 0 ? path : path + QString::number(chunk);
}

int WriteDataChunk(const uint8_t* data, int64_t offset, int64_t length, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QByteArray bytes(reinterpret_cast<const char*>(data + offset), static_cast<qsizetype>(length));
    if (MP_UI_GetProjectCompression()) {
        bytes = qCompress(bytes, MP_UI_GetCompressionLevel());
        // qCompress gives nothing when it fails; an empty chunk would read
        // back as a broken data set.
        if (bytes.isEmpty())
            return 1;
    }
    const bool whole = file.write(bytes) == bytes.size();
    return whole && file.flush() ? 0 : 1;
}

int WriteDataFile(const uint8_t* data, int64_t size, const QString& path, bool parallel)
{
    if (!parallel) {
        int failed = 0;
        int chunk = 0;
        for (int64_t offset = 0; offset < size; offset += kMaxDataChunkBytes, ++chunk)
            failed |= WriteDataChunk(data, offset, std::min(size - offset, kMaxDataChunkBytes), DataChunkPath(path, chunk));
        return failed;
    }
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    const int64_t chunkSize =
        std::max<int64_t>(1, static_cast<int64_t>((static_cast<double>(size) + threads - 1) / threads));
    CAlignmentThreadList list;
    int chunk = 0;
    for (int64_t offset = 0; offset < size; ++chunk) {
        const int64_t length = std::min({size - offset, chunkSize, kMaxDataChunkBytes});
        CAlignmentThread* job = list.AddThread(18);
        job->m_pBuffer = const_cast<uint8_t*>(data);
        job->m_iByteOffset = offset;
        job->m_iByteCount = length;
        job->m_strFile = DataChunkPath(path, chunk);
        offset += length;
    }
    list.RunAll();
    int failed = 0;
    for (const CAlignmentThread* job : list.Threads())
        failed |= job->m_iResult;
    return failed ? 1 : 0;
}

bool ReadDataFile(uint8_t* buffer, int64_t size, const QString& path)
{
    int64_t offset = 0;
    bool intact = true;
    const bool compressed = MP_UI_GetProjectCompression();
    for (int chunk = 0; offset < size; ++chunk) {
        const int64_t left = size - offset;
        // A chunk holds at most what the data set has left; compressed, at
        // most zlib's bound for that plus the size header. Anything larger,
        // and anything that is not a regular file, is not ours.
        const int64_t limit = compressed ? 4 + int64_t(compressBound(uLong(std::min(left, kMaxDataChunkBytes)))) : left;
        QByteArray bytes;
        const Helper::EReadResult read = Helper::ReadRegularFile(DataChunkPath(path, chunk), limit, &bytes);
        if (read != Helper::EReadResult::eRead) {
            intact = read == Helper::EReadResult::eMissing;
            break;
        }
        if (bytes.isEmpty())
            break;
        const int64_t produced =
            compressed ? inflateChunk(bytes, buffer + offset, left)
                       : (std::memcpy(buffer + offset, bytes.constData(), size_t(bytes.size())), int64_t(bytes.size()));
        if (produced <= 0) {
            intact = false;
            break;
        }
        offset += produced;
    }
    if (offset < size) {
        std::memset(buffer + offset, 0, static_cast<size_t>(size - offset));
        return false;
    }
    return intact;
}
