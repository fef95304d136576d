/*
 * Hashes a file with BLAKE2b-256 on a background thread and hands back the digest only if the file
 * matched the expected identity both before and after reading. The constructor starts one such
 * task and its result is collected once and kept; a later check of the file starts a separate task
 * with its own cancel flag. The waiting thread polls the future and processes events between
 * polls, while the flag is its one way to end the reading early. An empty array stands for every
 * kind of failure or stop.
 */
#include "video/source_fingerprint.h"

#include "engine/helper/helper_events.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 1 MiB. The cancel flag is looked at between reads, so this also bounds how much is still read
// after a stop.
const qint64 kFingerprintChunk = qint64(1) << 20;

CSourceFingerprint::ChunkHook g_fingerprintChunkHook;

bool fingerprintSameIdentity(const struct stat& status, const CSourceFingerprint::SIdentity& identity)
{
    // Nanoseconds are cut, not rounded, to milliseconds: 5 s and 123456789 ns give 5123. An
    // identity must be built the same way to match.
    return quint64(status.st_dev) == identity.device && quint64(status.st_ino) == identity.inode
           && qint64(status.st_size) == identity.size
           && qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000 == identity.modifiedMs;
}

}  // namespace

CSourceFingerprint::CSourceFingerprint(const QString& path, const SIdentity& identity)
    : m_pCancel(std::make_shared<std::atomic<bool>>(false))
{
    // The task captures copies and shares the flag, never `this`, so it doesn't depend on the
    // object's members.
    std::shared_ptr<std::atomic<bool>> cancel = m_pCancel;
    m_Pending = std::async(std::launch::async, [path, identity, cancel] { return Hash(path, identity, cancel.get()); });
}

CSourceFingerprint::~CSourceFingerprint()
{
    // The flag must be set before the wait, or destruction would last until the whole file is
    // read.
    m_pCancel->store(true);
    if (m_Pending.valid())
        m_Pending.wait();
}

QByteArray CSourceFingerprint::Initial(const Stopped& stopped)
{
    // A future gives its result only once, hence the stored copy. A stopped wait is stored as
    // well, so later calls return empty without waiting again.
    if (!m_bDone) {
        m_Initial = Await(m_Pending, *m_pCancel, stopped);
        m_bDone = true;
    }
    return m_Initial;
}

QByteArray CSourceFingerprint::Current(const QString& path, const SIdentity& identity, const Stopped& stopped)
{
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    std::future<QByteArray> pending = std::async(std::launch::async, [path, identity, cancel] {
        return Hash(path, identity, cancel.get());
    });
    return Await(pending, *cancel, stopped);
}

void CSourceFingerprint::SetChunkHook(ChunkHook hook) { g_fingerprintChunkHook = std::move(hook); }

QByteArray CSourceFingerprint::Await(std::future<QByteArray>& pending, std::atomic<bool>& cancel,
                                     const Stopped& stopped)
{
    if (!pending.valid())
        return QByteArray();
    // A hash that is already finished skips the loop, so `stopped` isn't asked and no events are
    // processed.
    while (pending.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        Helper::ProcessPendingEvents();
        if (stopped && stopped()) {
            // The reader ends after the part it is reading.
            cancel.store(true);
            pending.wait();
            return QByteArray();
        }
    }
    return pending.get();
}

QByteArray CSourceFingerprint::Hash(const QString& path, const SIdentity& identity, const std::atomic<bool>* cancel)
{
    // O_NONBLOCK keeps the open from hanging on a pipe without a writer; the regular file test
    // below then turns it away.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    struct stat status;
    QByteArray result;
    // Only the very file, as it was: another in its place, or new bytes
    // while it is read (another size or modification time), leave the
    // content unknown; new rights or links do not.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && fingerprintSameIdentity(status, identity)) {
        QCryptographicHash hash(QCryptographicHash::Blake2b_256);
        std::vector<char> chunk(static_cast<size_t>(kFingerprintChunk));
        qint64 total = 0;
        bool whole = true;
        for (;;) {
            if (cancel && cancel->load()) {
                whole = false;
                break;
            }
            const ssize_t got = ::read(fd, chunk.data(), chunk.size());
            if (got < 0) {
                // An interrupted read is retried by way of the cancel check, so a stop still takes
                // effect.
                if (errno == EINTR)
                    continue;
                whole = false;
                break;
            }
            if (got == 0)
                break;
            hash.addData(QByteArrayView(chunk.data(), got));
            total += got;
            if (g_fingerprintChunkHook)
                g_fingerprintChunkHook(total);
        }
        // An empty file passes with 0 == 0 and gives the digest of no bytes, which differs from
        // the empty array of a failure.
        if (whole && total == identity.size && ::fstat(fd, &status) == 0 && fingerprintSameIdentity(status, identity))
            result = hash.result();
    }
    ::close(fd);
    return result;
}
