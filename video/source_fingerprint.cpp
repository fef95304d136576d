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

const qint64 kFingerprintChunk = qint64(1) << 20;

bool fingerprintSameIdentity(const struct stat& status, const CSourceFingerprint::SIdentity& identity)
{
    return quint64(status.st_dev) == identity.device && quint64(status.st_ino) == identity.inode
           && qint64(status.st_size) == identity.size
           && qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec == identity.changedNs;
}

}  // namespace

CSourceFingerprint::CSourceFingerprint(const QString& path, const SIdentity& identity)
    : m_pCancel(std::make_shared<std::atomic<bool>>(false))
{
    std::shared_ptr<std::atomic<bool>> cancel = m_pCancel;
    m_Pending = std::async(std::launch::async, [path, identity, cancel] { return Hash(path, identity, cancel.get()); });
}

CSourceFingerprint::~CSourceFingerprint()
{
    m_pCancel->store(true);
    if (m_Pending.valid())
        m_Pending.wait();
}

QByteArray CSourceFingerprint::Initial()
{
    if (!m_bDone) {
        m_Initial = Await(m_Pending);
        m_bDone = true;
    }
    return m_Initial;
}

QByteArray CSourceFingerprint::Current(const QString& path, const SIdentity& identity)
{
    std::future<QByteArray> pending =
        std::async(std::launch::async, [path, identity] { return Hash(path, identity, nullptr); });
    return Await(pending);
}

QByteArray CSourceFingerprint::Await(std::future<QByteArray>& pending)
{
    if (!pending.valid())
        return QByteArray();
    while (pending.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        Helper::ProcessPendingEvents();
    return pending.get();
}

QByteArray CSourceFingerprint::Hash(const QString& path, const SIdentity& identity, const std::atomic<bool>* cancel)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    struct stat status;
    QByteArray result;
    // Only the very file, as it was: another in its place, or a change of
    // any kind while it is read, leaves the content unknown.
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
                if (errno == EINTR)
                    continue;
                whole = false;
                break;
            }
            if (got == 0)
                break;
            hash.addData(QByteArrayView(chunk.data(), got));
            total += got;
        }
        if (whole && total == identity.size && ::fstat(fd, &status) == 0 && fingerprintSameIdentity(status, identity))
            result = hash.result();
    }
    ::close(fd);
    return result;
}
