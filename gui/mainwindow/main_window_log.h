#pragma once

// The main window's diagnostic lines on standard output, and the timing of
// its construction phases.

#include "engine/settings.h"

#include <QString>

#include <iostream>

inline void MainWindowLog(const QString& line)
{
    std::cout << line.toLocal8Bit().constData() << std::endl;
}

// What a command whose handling is not built yet says when it is used.
inline void MainWindowLogNotAvailable(const char* method)
{
    MainWindowLog(QString::fromLatin1(method) + "() -> Not available yet.");
}

// One construction phase: on leaving it logs the elapsed milliseconds,
// truncated to an integer, directly followed by the phase text.
class CPhaseTimer
{
public:
    explicit CPhaseTimer(const char* text) : m_pText(text), m_dStart(MP_GetTimeStamp()) {}
    ~CPhaseTimer() { std::cout << static_cast<int>(MP_GetElapsedMs(m_dStart)) << m_pText << std::endl; }

    CPhaseTimer(const CPhaseTimer&) = delete;
    CPhaseTimer& operator=(const CPhaseTimer&) = delete;

private:
    const char* m_pText;
    double m_dStart;
};
