#include "engine/compute/opencl_manager.h"
#include "engine/compute/speed_flags.h"
#include "engine/engine_init.h"
#include "engine/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QString iniPath()
{
    return QDir::homePath() + "/Quorvel 1/kernel.ini";
}

void writeIni(const QString& counter, int colorSpaceFlag)
{
    QDir().mkpath(QDir::homePath() + "/Quorvel 1");
    QFile::remove(iniPath());
    QSettings ini(iniPath(), QSettings::IniFormat);
    if (!counter.isNull())
        ini.setValue("forceCPU_MP_loaded", counter);
    ini.setValue("forceCPU_MP_calcPixelColorSpaceConversion", colorSpaceFlag);
    ini.setValue("forceCPU_MP_calcPixelHDRlinear", 1);  // written, never read
}

int stored(const char* key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    return ini.value(key, -1).toInt();
}

void clearFlags()
{
    for (int i = 0; i < MP_SPEED_FLAG_COUNT; ++i)
        MP_SetSpeedFlag(i, 0);
}

}  // namespace

TEST(KernelIni, StartCounterDecidesBetweenStoredFlagsAndMeasuring)
{
    MP_Init("", 2, 1920, 1080);
    OpenCLManager* manager = OpenCLManager::getInstance();

    // First start: no file, a measurement is due; the file then holds counter 0.
    QFile::remove(iniPath());
    clearFlags();
    EXPECT_FALSE(manager->readKernelIni());
    manager->writeKernelIni();
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 0);
    QSettings written(iniPath(), QSettings::IniFormat);
    const QStringList keys = written.allKeys();
    EXPECT_EQ(keys.size(), 15);
    EXPECT_TRUE(keys.contains("forceCPU_MP_calcPixelHDRsatlig"));

    // Counter 18: the start stores 19 and takes the stored flags.
    writeIni("18", 1);
    clearFlags();
    EXPECT_TRUE(manager->readKernelIni());
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 19);
    EXPECT_EQ(MP_GetSpeedFlag(5), 1);
    EXPECT_EQ(MP_GetSpeedFlag(10), 0) << "the HDR flags are not read";

    // Counter 19 reaches 20, and 250 is far beyond: measure again, store 0.
    for (const char* counter : {"19", "250"}) {
        writeIni(counter, 1);
        clearFlags();
        EXPECT_FALSE(manager->readKernelIni()) << counter;
        EXPECT_EQ(MP_GetSpeedFlag(5), 0) << counter;
        manager->writeKernelIni();
        EXPECT_EQ(stored("forceCPU_MP_loaded"), 0) << counter;
    }

    // A malformed counter counts as 0.
    writeIni("many", 1);
    EXPECT_TRUE(manager->readKernelIni());
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 1);
    clearFlags();
}

namespace {

struct SpeedRun {
    std::string name;
    int width;
    bool cpu;  // the CPU was forced
    bool upload;
    bool download;
};

// Runs the speed test with stubbed timings: the calibration's run with
// buffer copy takes `withCopy` ms and the one without 10 ms; every operator
// takes 90 ms on the CPU and 100 ms on the device.
std::vector<SpeedRun> speedTestWith(OpenCLManager* manager, double withCopy)
{
    std::vector<SpeedRun> runs;
    manager->setSpeedTestRun([&](const char* name, int width, int, bool upload, bool download) {
        const bool cpu = MP_UI_GetCalcForceMode() == MP_CALCMODE_CPU;
        runs.push_back({name, width, cpu, upload, download});
        if (runs.size() <= 4)
            return upload && download ? withCopy : 10.0;
        return cpu ? 90.0 : 100.0;
    });
    clearFlags();
    testing::internal::CaptureStdout();
    manager->compareKernelSpeeds();
    testing::internal::GetCapturedStdout();
    manager->setSpeedTestRun(nullptr);
    return runs;
}

}  // namespace

TEST(KernelSpeedTest, TimesTheDeviceRunsWithoutCopiesAndAppliesTheRatioRule)
{
    MP_Init("", 2, 1920, 1080);
    OpenCLManager* manager = OpenCLManager::getInstance();

    // Copy time 5 ms: (90 + 5) / 100 = 0.95 < 0.98, the CPU wins every measured operator.
    const std::vector<SpeedRun> runs = speedTestWith(manager, 15.0);
    for (int flag = 0; flag < 8; ++flag)
        EXPECT_EQ(MP_GetSpeedFlag(flag), 1) << flag;
    // Copy time 10 ms: the ratio is 1.0 and the device stays allowed.
    speedTestWith(manager, 20.0);
    for (int flag = 0; flag < 8; ++flag)
        EXPECT_EQ(MP_GetSpeedFlag(flag), 0) << flag;

    // Calibration: with copies, then the image put on the device untimed, then the run without copies.
    ASSERT_EQ(runs.size(), 4u + 7u * 3u);
    EXPECT_TRUE(runs[1].upload && runs[1].download);
    EXPECT_TRUE(runs[2].upload && !runs[2].download);
    EXPECT_TRUE(!runs[3].upload && !runs[3].download);
    // Each operator: the CPU run copies nothing, an untimed device run uploads
    // the image and keeps its result on the device, and the timed device run
    // continues from it without any copy.
    const char* const names[7] = {"MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture",
                                  "MP_calcPixelColorIntensity",  "MP_calcPixelDeNoiseMedian",
                                  "MP_calcPixelSharpen",         "MP_calcPixelColorSpaceConversion",
                                  "MP_calcPixelDeNoiseLumHD"};
    for (int op = 0; op < 7; ++op) {
        SCOPED_TRACE(names[op]);
        const SpeedRun* r = &runs[4 + 3 * op];
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r[i].name, names[op]);
            EXPECT_EQ(r[i].width, op == 6 ? 500 : 700);
            EXPECT_FALSE(r[i].download);
        }
        EXPECT_TRUE(r[0].cpu);
        EXPECT_FALSE(r[0].upload);
        EXPECT_FALSE(r[1].cpu);
        EXPECT_TRUE(r[1].upload);
        EXPECT_FALSE(r[2].cpu);
        EXPECT_FALSE(r[2].upload);
    }
    EXPECT_FALSE(manager->deviceHoldsResult());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetDebugOutput(), 1);
    clearFlags();
    OpenCLManager::destroyInstance();
    MP_Release();
}
