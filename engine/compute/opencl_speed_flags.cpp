// Per-operator speed flags: kept in "kernel.ini" in the user folder with a
// start counter that makes the program measure again every 20 starts.

#include "engine/compute/opencl_manager.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"

#include "engine/compute/speed_flags.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* const kSpeedFlagsSeparator = "_____________________________________________________________";
// The counter is raised before it is compared. After a measurement has stored 0, the next 19
// starts reuse the flags (counter 1 to 19), and the 20th reaches 20 and asks for a new
// measurement.
const int kMeasureEvery = 20;
const int kFlagsRead = 8;  // the six HDR flags are written but never read

// Carries the counter from readKernelIni to writeKernelIni. It is 0 after a start that must
// measure, so the write that follows begins a new cycle.
unsigned int g_startCounter = 0;

QString kernelIniPath()
{
    // No separator is added, so the folder string has to end in one for the file to land inside
    // the folder.
    return Helper::UserFolder() + QStringLiteral("kernel.ini");
}

QString flagKey(int index)
{
    // The key holds the operator's name, not its index. After a rename the stored value is no
    // longer found and the flag reads as 0.
    return QStringLiteral("forceCPU_") + QString::fromLatin1(MP_SpeedFlagOperatorName(index));
}

// Rows of the measurement's base parameter block.
void restoreBaseRows(MP_Params* params)
{
    // Only rows 0 to 4 are reset, which are the rows the measurements change. Later rows keep
    // their contents.
    for (int row = 0; row < 5; ++row)
        std::memset(params->p[row], 0, sizeof params->p[row]);
    params->p[0][0] = 0.4f;
    // Six pairs with equal halves, from (0, 0) to (1, 1) in steps of 0.2. This is the diagonal
    // that the catalogue's knot check counts as neutral.
    for (int knot = 0; knot < 6; ++knot) {
        params->p[1][2 * knot] = 0.2f * (float)knot;
        params->p[1][2 * knot + 1] = 0.2f * (float)knot;
    }
    params->p[2][0] = 0.0f;
    params->p[2][1] = 100.0f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
}

void fillBaseParams(MP_Params* params)
{
    std::memset(params, 0, sizeof *params);
    params->loopstep = MP_UI_GetLoopstep();
    params->kernel_exponent = MP_UI_GetKernelExponent();
    float r = 0.3333f, g = 0.3334f, b = 0.3333f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    params->lumr = r;
    params->lumg = g;
    params->lumb = b;
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    params->previewscalingfactor = 1.0f;
    restoreBaseRows(params);
}

}  // namespace

// Returns true when the flags were loaded. On false they are untouched and the caller has to
// measure.
bool OpenCLManager::readKernelIni()
{
    if (!QFile::exists(kernelIniPath()))
        return false;
    const QSettings ini(Helper::SettingsFileToRead(kernelIniPath()), QSettings::IniFormat);
    bool ok = false;
    unsigned int counter = ini.value(QStringLiteral("forceCPU_MP_loaded")).toUInt(&ok);
    // A missing or non-numeric counter counts as 0, so this start becomes number 1 and the flags
    // are still read.
    if (!ok)
        counter = 0;
    counter += 1;
    if (counter < (unsigned)kMeasureEvery) {
        g_startCounter = counter;
        for (int i = 0; i < kFlagsRead; ++i) {
            const int value = ini.value(flagKey(i)).toInt(&ok);
            // Entries that are missing or not numeric become 0 and other non-zero values become 1,
            // because MP_isCPUKernel compares with exactly 1.
            MP_SetSpeedFlag(i, ok && value != 0 ? 1 : 0);
        }
        Helper::WriteSettingsFile(kernelIniPath(), [counter](QSettings& settings) {
            settings.setValue(QStringLiteral("forceCPU_MP_loaded"), counter);
        });
        return true;
    }
    // The file keeps its old counter until writeKernelIni runs. With 19 stored, a start that ends
    // before then will measure again next time.
    g_startCounter = 0;
    return false;
}

void OpenCLManager::writeKernelIni()
{
    QDir().mkpath(QFileInfo(kernelIniPath()).absolutePath());
    Helper::WriteSettingsFile(kernelIniPath(), [](QSettings& ini) {
        ini.setValue(QStringLiteral("forceCPU_MP_loaded"), g_startCounter);
        for (int i = 0; i < MP_SPEED_FLAG_COUNT; ++i)
            ini.setValue(flagKey(i), MP_GetSpeedFlag(i));
    });
}

double OpenCLManager::speedTestRun(const char* name, int width, int height, unsigned short* source,
                                   unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                                   MP_Params* params, bool upload, bool download)
{
    // An installed hook replaces both the run and the clock. What it returns is used as the time
    // in milliseconds.
    if (m_speedTestRun)
        return m_speedTestRun(name, width, height, upload, download);
    MP_StartTimer();
    executeKernel(name, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                  -1, 0.0f, 0.0f, upload, download);
    return MP_GetTimerMs();
}

// Returns 1 when the CPU wins and 0 when the device does. It leaves the calculation mode at
// MP_CALCMODE_NONE and the debug output at 1, whatever they were before.
int OpenCLManager::compareKernelSpeed(const char* name, int width, int height, unsigned short* source,
                                      unsigned short* destination, int sourceBytesPerPixel,
                                      int destinationBytesPerPixel, MP_Params* params, bool upload, bool download,
                                      double copyTime)
{
    MP_UI_SetDebugOutput(0);
    // Every operator starts from a clean device state: a result that an
    // earlier run of the test left on the device belongs to nobody, and the
    // CPU run must not pay for reading it back.
    releaseImageBuffers();
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const double tCPU = speedTestRun(name, width, height, source, destination, sourceBytesPerPixel,
                                     destinationBytesPerPixel, params, upload, download);

    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // A device run without upload continues from an image already on the
    // device; an untimed run puts it there, so the timed run copies nothing.
    if (!upload)
        speedTestRun(name, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                     true, false);
    const double tGPU = speedTestRun(name, width, height, source, destination, sourceBytesPerPixel,
                                     destinationBytesPerPixel, params, upload, download);
    releaseImageBuffers();

    int result = 0;
    // The CPU has to win by more than 2 percent with the copy time charged to it. With a copy time
    // of 5, 40 against 50 gives 0.90 and result 1, while 44.5 against 50 gives 0.99 and result 0.
    // A device time of 0 gives infinity or NaN, which also ends in 0.
    if ((tCPU + copyTime) / tGPU < 0.98) {
        result = 1;
        printf("%s --> CPU: %f vs GPU: %f\n", name, tCPU, tGPU);
    } else {
        printf("%s --> GPU: %f vs CPU: %f\n", name, tGPU, tCPU);
    }
    fflush(stdout);
    MP_UI_SetDebugOutput(1);
    return result;
}

void OpenCLManager::compareKernelSpeeds()
{
    const double start = MP_GetTimeStamp();
    printf("%s\n", kSpeedFlagsSeparator);
    printf("Checking kernel specific execution speeds\n");

    const int size = 700;
    const size_t values = (size_t)size * size * 3;
    std::vector<unsigned short> source, destination;
    bool haveBuffers = true;
    try {
        source.resize(values);
        destination.resize(values);
    } catch (const std::bad_alloc&) {
        // Without the buffers nothing is measured and the flags keep their values.
        haveBuffers = false;
    }

    if (haveBuffers) {
        for (unsigned short& value : source)
            value = (unsigned short)(std::rand() % 32767);
        MP_Params params;
        fillBaseParams(&params);
        printf("Calulating GPU buffer copy time ...\n");
        fflush(stdout);

        unsigned short* src = source.data();
        unsigned short* dst = destination.data();
        const char* calibration = "MP_calcPixelColorIntensity";
        auto run = [&](bool upload, bool download) {
            return speedTestRun(calibration, size, size, src, dst, 6, 6, &params, upload, download);
        };
        // The time of this run is dropped, so extra costs of a first run do not enter the copy
        // time.
        run(true, true);

        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        restoreBaseRows(&params);
        const double tWith = run(true, true);
        restoreBaseRows(&params);
        // Leaves the image on the device for the next run, which uploads nothing.
        run(true, false);
        restoreBaseRows(&params);
        const double tWithout = run(false, false);
        const double copyTime = tWith - tWithout;
        printf("Time with Buffercopy: %f\n", tWith);
        printf("Time without Buffercopy: %f\n", tWithout);
        printf("Time Buffercopy: %f\n", copyTime);

        // The flag numbers must match the speed flag column of the operator table. The buffers are
        // sized for side 700, so a smaller side uses their front part: side 500 needs 750000 of
        // the 1470000 values.
        auto measure = [&](int flag, const char* name, int side) {
            const int cpuWins =
                compareKernelSpeed(name, side, side, src, dst, 6, 6, &params, false, false, copyTime);
            MP_SetSpeedFlag(flag, cpuWins);
            return cpuWins;
        };
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.5f;
        measure(0, "MP_calcPixelReExposePicture", size);
        params.p[0][0] = 0.4f;
        measure(1, "MP_calcPixelSyntheticExposePicture", size);
        restoreBaseRows(&params);
        measure(2, "MP_calcPixelColorIntensity", size);
        restoreBaseRows(&params);
        params.p[0][0] = 0.5f;
        measure(3, "MP_calcPixelDeNoiseMedian", size);
        measure(4, "MP_calcPixelSharpen", size);
        for (int i = 0; i < 9; ++i)
            params.p[0][i] = 0.5f;
        measure(5, "MP_calcPixelColorSpaceConversion", size);
        params.p[0][0] = 0.5f;
        // As the quality slider this gives 0.445 * 9 + 0.1 = 4.105, cut to 4, plus 1 is 5, so
        // MP_HDPassCount answers 16 passes.
        params.p[1][0] = 0.445f;
        // This operator has its curve in row 2, its layer row at 3 and its geometry row at 4. Rows
        // 2 to 4 of the base block therefore have to be rewritten.
        for (int knot = 0; knot < 6; ++knot) {
            params.p[2][2 * knot] = 0.2f * (float)knot;
            params.p[2][2 * knot + 1] = 0.2f * (float)knot;
        }
        std::memset(params.p[3], 0, sizeof params.p[3]);
        params.p[3][1] = 100.0f;
        std::memset(params.p[4], 0, sizeof params.p[4]);
        const int flag = measure(6, "MP_calcPixelDeNoiseLumHD", 500);
        // Flag 7 belongs to MP_calcPixelHDLumSharpen, which is not timed itself but takes over the
        // result of flag 6.
        MP_SetSpeedFlag(7, flag);
    }
    printf("compareKernelSpeeds: %d ms\n", (int)MP_GetElapsedMs(start));
    fflush(stdout);
}
