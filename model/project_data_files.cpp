#include "model/project_data_files.h"

#include "engine/settings.h"
#include "model/alignment_thread.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

int64_t statedSize(const QByteArray& compressed)
{
    const auto* b = reinterpret_cast<const uint8_t*>(compressed.constData());
    return (int64_t(b[0]) << 24) | (int64_t(b[1]) << 16) | (int64_t(b[2]) << 8) | int64_t(b[3]);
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
    for (int chunk = 0; offset < size; ++chunk) {
        QFile file(DataChunkPath(path, chunk));
        if (!file.open(QIODevice::ReadOnly))
            break;
        QByteArray bytes = file.readAll();
        if (MP_UI_GetProjectCompression() && !bytes.isEmpty()) {
            // The first four bytes state the chunk's size (big-endian); a
            // claim beyond what the data set has left is refused before
            // anything is allocated for it.
            if (bytes.size() < 4 || statedSize(bytes) > size - offset) {
                intact = false;
                break;
            }
            bytes = qUncompress(bytes);
            if (bytes.isEmpty())
                intact = false;
        }
        if (bytes.isEmpty())
            break;
        // A chunk stating more than the data set has left is broken.
        if (bytes.size() > size - offset) {
            intact = false;
            break;
        }
        std::memcpy(buffer + offset, bytes.constData(), static_cast<size_t>(bytes.size()));
        offset += bytes.size();
    }
    if (offset < size) {
        std::memset(buffer + offset, 0, static_cast<size_t>(size - offset));
        return false;
    }
    return intact;
}
