#pragma once

// The content of a video source as a hash, read beside the job's run: what
// tells a change of the file's status alone (its rights, owner or links,
// which move only its change time) from a change of its bytes that put its
// modification time back. Waiting for a hash processes pending events, so
// the stop button stays live.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <future>
#include <memory>

class CSourceFingerprint
{
public:
    // The identity the file must still have while it is read.
    struct SIdentity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 changedNs = -1;
    };

    // Starts hashing `path` as it is now; `identity` is its status when the
    // job began.
    CSourceFingerprint(const QString& path, const SIdentity& identity);
    // Stops a hash still being read.
    ~CSourceFingerprint();
    CSourceFingerprint(const CSourceFingerprint&) = delete;
    CSourceFingerprint& operator=(const CSourceFingerprint&) = delete;

    // The hash of the content the job began with; empty when it cannot be
    // known (the file changed or went while it was read, or is unreadable).
    QByteArray Initial();

    // The hash of the file now, read while its identity stays `identity`;
    // empty when it changed meanwhile or cannot be read.
    static QByteArray Current(const QString& path, const SIdentity& identity);

private:
    static QByteArray Hash(const QString& path, const SIdentity& identity, const std::atomic<bool>* cancel);
    static QByteArray Await(std::future<QByteArray>& pending);

    std::shared_ptr<std::atomic<bool>> m_pCancel;
    std::future<QByteArray> m_Pending;
    QByteArray m_Initial;
    bool m_bDone = false;
};
