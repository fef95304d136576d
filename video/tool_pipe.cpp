#include "video/tool_pipe.h"

#include "engine/helper/helper_events.h"

#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Blocks SIGPIPE for the calling thread while one write runs, and swallows the
// signal that a write into a pipe without reader raises, so the write simply
// fails with EPIPE whatever disposition the process has.
class SigPipeGuard
{
public:
    SigPipeGuard()
    {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_bWasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
    }
    ~SigPipeGuard()
    {
        if (!m_bWasPending) {
            const timespec none = {0, 0};
            while (sigtimedwait(&m_set, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }

private:
    sigset_t m_set;
    sigset_t m_old;
    bool m_bWasPending = false;
};

}  // namespace

CToolPipe::CToolPipe() = default;

CToolPipe::~CToolPipe()
{
    Close();
}

bool CToolPipe::Open(const QString& program, const QStringList& arguments, EMode mode, const QString& errorFile)
{
    Close();
    m_eMode = mode;
    m_iPosition = 0;
    m_iLastError = 0;

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        m_iLastError = errno;
        return false;
    }
    int ours = mode == eREAD ? fds[0] : fds[1];
    int theirs = mode == eREAD ? fds[1] : fds[0];
    const int target = mode == eREAD ? STDOUT_FILENO : STDIN_FILENO;

    m_pProcess = std::make_unique<QProcess>();
    m_pProcess->setProgram(program);
    m_pProcess->setArguments(arguments);
    m_pProcess->setStandardInputFile(QProcess::nullDevice());
    m_pProcess->setStandardOutputFile(QProcess::nullDevice());
    m_pProcess->setStandardErrorFile(errorFile.isEmpty() ? QProcess::nullDevice() : errorFile);
    // Runs in the child after its standard streams are set up and before the
    // tool is executed: our pipe end takes the place of one of them. Both pipe
    // descriptors are close-on-exec, so the tool keeps only that copy, and no
    // other child ever inherits them (which would hide the end of a stream).
    m_pProcess->setChildProcessModifier([theirs, target]() { ::dup2(theirs, target); });
    m_pProcess->start(QIODevice::ReadWrite);
    const bool started = m_pProcess->waitForStarted(-1);
    closeFd(theirs);
    if (!started) {
        closeFd(ours);
        m_pProcess.reset();
        return false;
    }
    m_fd = ours;
    return true;
}

qint64 CToolPipe::Read(void* data, qint64 count)
{
    if (m_fd < 0 || m_eMode != eREAD || !data || count <= 0)
        return 0;
    char* out = static_cast<char*>(data);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, out + done, static_cast<size_t>(count - done));
        if (n > 0) {
            done += n;
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            m_iLastError = errno;
            break;
        }
    }
    m_iPosition += done;
    return done;
}

qint64 CToolPipe::Write(const void* data, qint64 count)
{
    if (m_fd < 0 || m_eMode != eWRITE || !data || count <= 0)
        return 0;
    const char* in = static_cast<const char*>(data);
    qint64 done = 0;
    SigPipeGuard guard;
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, static_cast<size_t>(count - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            m_iLastError = n < 0 ? errno : EIO;
            break;
        }
    }
    m_iPosition += done;
    return done;
}

int CToolPipe::Close()
{
    closeFd(m_fd);
    if (!m_pProcess)
        return -1;
    while (m_pProcess->state() != QProcess::NotRunning) {
        if (!m_pProcess->waitForFinished(100))
            Helper::ProcessPendingEvents();
    }
    const bool ok = m_pProcess->exitStatus() == QProcess::NormalExit;
    const int code = ok ? m_pProcess->exitCode() : -1;
    m_pProcess.reset();
    return code;
}

qint64 CToolPipe::SetBufferSize(qint64 bytes)
{
    if (m_fd < 0)
        return 0;
    const int current = ::fcntl(m_fd, F_GETPIPE_SZ);
    if (bytes > current) {
        // Without the privilege to exceed the system's limit, ask for the limit.
        long limit = 1048576;
        if (FILE* file = std::fopen("/proc/sys/fs/pipe-max-size", "r")) {
            if (std::fscanf(file, "%ld", &limit) != 1)
                limit = 1048576;
            std::fclose(file);
        }
        const int wanted = int(std::min<qint64>(bytes, 256 << 20));
        if (::fcntl(m_fd, F_SETPIPE_SZ, wanted) < 0 && wanted > limit)
            ::fcntl(m_fd, F_SETPIPE_SZ, int(limit));
    }
    const int now = ::fcntl(m_fd, F_GETPIPE_SZ);
    return now > 0 ? now : 0;
}

qint64 CToolPipe::ProcessId() const
{
    return m_pProcess ? m_pProcess->processId() : 0;
}

void CToolPipe::Kill()
{
    KillTool();
    Close();
}

void CToolPipe::KillTool()
{
    if (m_pProcess && m_pProcess->state() != QProcess::NotRunning)
        m_pProcess->kill();
}
