#include "engine/compute/opencl_manager.h"
#include "engine/compute/speed_flags.h"
#include "engine/engine_init.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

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
