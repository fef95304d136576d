#pragma once

// The main of benchmarks that need a Qt GUI application (pictures, the
// model): on the offscreen platform unless one is set.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

inline int RunBenchmarksInGuiApplication(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
