#pragma once

// The content of a video source as a hash, read beside the job's run: what
// tells a change of the file's status alone (its rights, owner or links,
// which move only its change time) from a change of its bytes that put its
// modification time back. Waiting for a hash processes pending events, so
// the stop button stays live, and a stop ends the wait.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

class CSourceFingerprint
{
public:
    // What the content is known by: the very file, of this size and
    // modification time (milliseconds). Its change time is no part of it:
    // new rights or links move it while the bytes stay.
    struct SIdentity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedMs = -1;
    };
    // Asked while a hash is awaited: true ends the wait without a hash.
    using Stopped = std::function<bool()>;

    // Starts hashing `path` as it is now; `identity` is its status when the
    // job began.
    CSourceFingerprint(const QString& path, const SIdentity& identity);
    // Stops a hash still being read.
    ~CSourceFingerprint();
    CSourceFingerprint(const CSourceFingerprint&) = delete;
    CSourceFingerprint& operator=(const CSourceFingerprint&) = delete;

    // The hash of the content the job began with; empty when it cannot be
    // known (the file changed or went while it was read, or is unreadable)
    // or when `stopped` said so first (the reading then stops too).
    QByteArray Initial(const Stopped& stopped);

    // The hash of the file now, read while its identity stays `identity`;
    // empty when it changed meanwhile, cannot be read, or `stopped` said so
    // first.
    static QByteArray Current(const QString& path, const SIdentity& identity, const Stopped& stopped);

    // Test seam: called on the reading thread after each part a hash has
    // read, with the bytes read so far (null: nothing). Set only while no
    // hash is read.
    using ChunkHook = std::function<void(qint64 bytesRead)>;
    static void SetChunkHook(ChunkHook hook);

private:
    static QByteArray Hash(const QString& path, const SIdentity& identity, const std::atomic<bool>* cancel);
    static QByteArray Await(std::future<QByteArray>& pending, std::atomic<bool>& cancel, const Stopped& stopped);

    std::shared_ptr<std::atomic<bool>> m_pCancel;
    std::future<QByteArray> m_Pending;
    QByteArray m_Initial;
    bool m_bDone = false;
};
