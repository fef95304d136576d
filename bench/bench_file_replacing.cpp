// A save through the shared replacing writer into a folder of 100,000 other
// files beside the same save into an empty folder (a photographer's archive
// folder, a batch into it): what the writer does per save must not grow with
// the folder. The reference is the empty folder, in the same process.
#include "engine/helper/helper_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The notes of staging folders live in the user's private folder: a home of
// the benchmark's own keeps the user's untouched.
QTemporaryDir& benchFileReplacingHome()
{
    static QTemporaryDir home;
    static const bool set = home.isValid() && ::setenv("HOME", QFile::encodeName(home.path()).constData(), 1) == 0;
    (void)set;
    return home;
}

void benchFileReplacingSaves(benchmark::State& state, int otherFiles)
{
    benchFileReplacingHome();
    QTemporaryDir folder;
    if (!folder.isValid()) {
        state.SkipWithError("no folder");
        return;
    }
    const QByteArray base = QFile::encodeName(folder.path());
    for (int k = 0; k < otherFiles; ++k) {
        const QByteArray name = base + "/IMG_" + QByteArray::number(k) + ".jpg";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            state.SkipWithError("could not fill the folder");
            return;
        }
        ::close(fd);
    }
    const QByteArray picture(64 * 1024, 'p');
    const QString target = folder.filePath("result.jpg");
    for (auto _ : state) {
        if (Helper::WriteFileReplacing(target, picture) != Helper::EReplaceResult::eWritten)
            state.SkipWithError("the save failed");
    }
}

void BM_SaveIntoEmptyFolder(benchmark::State& state) { benchFileReplacingSaves(state, 0); }
void BM_SaveIntoFolderOf100000Files(benchmark::State& state) { benchFileReplacingSaves(state, 100000); }

}  // namespace

BENCHMARK(BM_SaveIntoEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_SaveIntoFolderOf100000Files)->Unit(benchmark::kMillisecond)->Iterations(200);

BENCHMARK_MAIN();
