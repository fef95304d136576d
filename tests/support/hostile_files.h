#pragma once

// Files that are not what a reader expects: a FIFO nobody writes to, a link to
// a device that never ends, a sparse file far larger than its disk use, a
// catalogue that grows with the square of its depth, a file-size limit for the
// process that fails writes as a full disk does, a descriptor limit, and a
// folder nobody may write into.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

inline bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// While it lives and events are processed, whoever waits to read the FIFO
// gets end of input, and the watch notes that someone did: a reader that
// would wait for ever ends, and the test learns that one was started.
class FifoReaderWatch
{
public:
    explicit FifoReaderWatch(const QString& path) : m_path(QFile::encodeName(path))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Opening the writing end succeeds only while a reader waits.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_readerSeen = true;
                ::close(fd);
            }
        });
        m_timer.start(20);
    }
    FifoReaderWatch(const FifoReaderWatch&) = delete;
    FifoReaderWatch& operator=(const FifoReaderWatch&) = delete;
    bool ReaderSeen() const { return m_readerSeen; }

private:
    QByteArray m_path;
    QTimer m_timer;
    bool m_readerSeen = false;
};

inline bool LinkToDevZero(const QString& path) { return QFile::link("/dev/zero", path); }

// Three names in `folder` ending in `suffix` that are no regular file: a
// folder, a link to /dev/zero and a FIFO nobody writes to.
struct SNotAFile {
    QString folder, zero, fifo;
    bool made = false;
};
inline SNotAFile MakeNotAFile(const QString& folder, const QString& suffix)
{
    SNotAFile names{folder + "/folder" + suffix, folder + "/zero" + suffix, folder + "/fifo" + suffix};
    names.made = QDir().mkpath(names.folder) && LinkToDevZero(names.zero) && MakeFifo(names.fifo);
    return names;
}

inline bool MakeSparseFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

// An effect catalogue of operators nested depth deep, each holding its own
// sliders: every operator takes the sliders of all those below it, so the
// parameters grow with the square of the depth.
inline QByteArray NestedCatalogue(int depth, int slidersEach)
{
    QByteArray sliders;
    for (int i = 0; i < slidersEach; ++i)
        sliders += "<slider name=\"s\" min=\"0\" max=\"100\"/>";
    QByteArray text = "<operators>";
    for (int i = 0; i < depth; ++i)
        text += "<operator kernel=\"K" + QByteArray::number(i) + "\" visible=\"1\">" + sliders;
    for (int i = 0; i < depth; ++i)
        text += "</operator>";
    return text + "</operators>\n";
}

// While it lives, no file of this process grows past the limit: writes fail
// with EFBIG instead of raising SIGXFSZ. Standard output may be a log file
// longer than the limit: what waits is written first, and the streams'
// failure marks are cleared again afterwards, or std::cout would drop every
// later line of the run.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
        std::clearerr(stdout);
        std::clearerr(stderr);
        std::cout.clear();
        std::cerr.clear();
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

// While it lives, this process opens at most that many descriptors, and so
// does every process it starts meanwhile, which keeps the limit.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(rlim_t count)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = count;
        m_active = ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_previous); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_previous {};
    bool m_active = false;
};

// While it lives, the folder takes no new files. Root writes into any folder,
// so for root the calling thread also gives up overriding file permissions;
// threads it starts meanwhile inherit that.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path)
    {
        m_previousMode = QFile::permissions(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::ExeOther);
        if (::geteuid() == 0 && capabilities(false, m_caps)) {
            __user_cap_data_struct lowered[2] = {m_caps[0], m_caps[1]};
            lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            m_lowered = capabilities(true, lowered);
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_lowered)
            capabilities(true, m_caps);
        QFile::setPermissions(m_path, m_previousMode);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static bool capabilities(bool set, __user_cap_data_struct* data)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
    }

    QString m_path;
    QFile::Permissions m_previousMode;
    __user_cap_data_struct m_caps[2] {};
    bool m_lowered = false;
};

// The permission bits of the entry at the path itself (a link is not
// followed); -1 when there is none.
inline mode_t FileMode(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    return status.st_mode & 07777;
}

// Sets the process's umask while it lives.
class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_previous); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t m_previous;
};

}  // namespace testsupport
