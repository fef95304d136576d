#pragma once

// Points file descriptor 1 at a temporary file for the life of the object, so
// a test can read what the code under test wrote to standard output.

#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <cstdio>
#include <iostream>
#include <unistd.h>

class StdoutCapture {
public:
    StdoutCapture()
    {
        m_file.open();
        flush();
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { release(); }

    // Everything written since the capture began; ends the capture.
    QString text()
    {
        release();
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

private:
    static void flush()
    {
        std::cout.flush();
        std::fflush(stdout);
    }
    void release()
    {
        if (m_saved < 0)
            return;
        flush();
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};
