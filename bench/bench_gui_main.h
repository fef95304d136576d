#pragma once

// The main of benchmarks that need a Qt application: QGuiApplication for
// pictures and the model, QApplication for widgets; on the offscreen
// platform unless one is set.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

template <class Application = QGuiApplication>
int RunBenchmarksInApplication(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The same on an offscreen 1920 x 1080 primary screen, for windows that size
// themselves from the screen; `name` keeps the screen file apart per program.
template <class Application>
int RunBenchmarksOnHdScreen(int argc, char** argv, const char* name)
{
    const QString config = QDir::tempPath() + "/" + name + "_screen.json";
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({ "screens": [ { "name": "hd", "x": 0, "y": 0, "width": 1920, "height": 1080,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(config);
    return 0;
}
