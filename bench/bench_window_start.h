#pragma once

// What a benchmark of the whole main window starts from: a private home with
// the user folder (the real one stays untouched), the offscreen platform
// unless one is set, a QApplication in the program folder, as the program
// itself runs, and the engine on `threads` workers.

#include "engine/engine_init.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class CWindowBenchmarkStart
{
public:
    CWindowBenchmarkStart(int& argc, char** argv, const char* name, int threads)
        : m_pHome(privateHome(name)), m_app(argc, argv)
    {
        QDir::setCurrent(QUORVEL_PROGRAM_DIR);
        MP_Init("", threads, 1920, 1080);
    }

    QString HomePath() const { return m_pHome->path(); }

private:
    // Runs before the application exists: the platform and home are read then.
    static std::unique_ptr<QTemporaryDir> privateHome(const char* name)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto home = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/bench-" + name + "-home-XXXXXX");
        qputenv("HOME", QFile::encodeName(home->path()));
        QDir().mkpath(home->path() + "/Quorvel 1");
        return home;
    }

    std::unique_ptr<QTemporaryDir> m_pHome;
    QApplication m_app;
};
