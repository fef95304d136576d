#pragma once

// The main of benchmarks that build widgets: a QApplication on the
// offscreen platform unless one is set.

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunBenchmarksInWidgetApplication(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
