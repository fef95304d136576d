#pragma once

// A tool process joined to this program by one pipe: its standard output
// (eREAD, the decoder) or its standard input (eWRITE, the encoder). The tool
// starts from an argument list, never through a shell.
//
// The pipe is the operating system's, read and written with blocking calls,
// so flow control is the kernel's: a decoder blocks as soon as the pipe
// buffer (a few frames' worth of bytes at most) is full and is never read
// ahead. The tool's other standard streams go to the null device; its
// standard input is thus closed for a reading pipe, and a tool that would
// ask a question gets end of input as the answer. Its standard error goes
// to the null device too, or to a file of the caller's.
//
// Used from one thread at a time, but for KillTool().

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

class CToolPipe
{
public:
    enum EMode { eREAD, eWRITE };

    CToolPipe();
    ~CToolPipe();  // Close()
    CToolPipe(const CToolPipe&) = delete;
    CToolPipe& operator=(const CToolPipe&) = delete;

    // Starts the program; false (and nothing running) when it cannot start.
    // With `errorFile` set the tool's standard error goes there (made anew)
    // in place of the null device.
    bool Open(const QString& program, const QStringList& arguments, EMode mode, const QString& errorFile = QString());
    bool IsOpen() const { return m_fd >= 0; }
    EMode Mode() const { return m_eMode; }

    // Reads until `count` bytes are in or the stream ends; returns the bytes
    // read (fewer than count only at the end of the stream or on an error).
    qint64 Read(void* data, qint64 count);
    // Writes all `count` bytes unless the tool stops reading; returns the
    // bytes written. A tool that has gone away gives a short count, never a
    // signal that ends this program.
    qint64 Write(const void* data, qint64 count);

    // Asks the kernel for a pipe buffer of at least `bytes` (rounded up to
    // whole pages, capped at what the system allows), so that the tool can
    // run ahead by that much while this side is busy; the buffer stays
    // bounded. Returns the size the pipe has now, 0 when none is open.
    qint64 SetBufferSize(qint64 bytes);

    // Closes this end of the pipe and waits (processing events) until the tool
    // has ended: a decoder stops at its next write, an encoder sees the end of
    // its input and finishes its file. Returns the tool's exit code, or -1 when
    // it crashed, was killed or never ran.
    int Close();
    // Kills the tool at once and closes the pipe.
    void Kill();
    // Kills the tool at once and leaves the pipe open: the one call that may
    // come while another thread reads or writes it, whose call then ends
    // (the end of the stream, a short write). Close() follows.
    void KillTool();

    // Process id of the running tool, 0 when none runs.
    qint64 ProcessId() const;
    // Bytes moved through the pipe so far.
    qint64 Position() const { return m_iPosition; }
    // errno of the last failed read or write, 0 when none failed.
    int LastError() const { return m_iLastError; }

private:
    std::unique_ptr<QProcess> m_pProcess;
    int m_fd = -1;
    EMode m_eMode = eREAD;
    qint64 m_iPosition = 0;
    int m_iLastError = 0;
};
