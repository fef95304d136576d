#pragma once

// The main of benchmarks that need a Qt application: QGuiApplication for
// pictures and the model, QApplication for widgets; on the offscreen
// platform unless one is set.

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
