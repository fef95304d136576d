#pragma once

// One diagnostic line an event on standard output, flushed at once so that the
// order holds when the output is redirected into the job's log file.

#include <QString>

#include <iostream>

inline void VideoLog(const QString& line)
{
    std::cout << line.toLocal8Bit().constData() << std::endl;
}
