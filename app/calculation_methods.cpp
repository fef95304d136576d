/*
 * Decides at start-up whether OpenCL on the GPU joins the CPU for calculations. The probe object
 * runs an external program without blocking its caller; the set-up configures the CPU first, then
 * waits for the probe's exit code and loads the OpenCL library only if that code is 0. Memory
 * limit and initialisation follow, each only after the step before succeeded, and a failure
 * anywhere ends in forced CPU mode. Kernel speeds are prepared in a separate call.
 */
#include "app/calculation_methods.h"

#include "app/startup_log.h"
#include "engine/compute/opencl_manager.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <QProcess>

#include <iostream>

namespace {

constexpr double kCpuMemoryLimit = 1073741824.0;

void LogMaxPictureSize(const char* prefix, int calcMode)
{
    std::cout << prefix << MP_UI_GetMaxPictureSize(calcMode) << " Megapixel" << std::endl;
}

}  // namespace

void COpenCLProbe::Start(const QString& probeProgram)
{
    // Error output joins standard output, so the single readAll in Finish gets both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A probe that reads its input gets end of file at once instead of waiting.
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.start(probeProgram, QStringList());
    m_bStarted = true;
}

int COpenCLProbe::Finish()
{
    // A probe that has ended already is no longer "started": only the
    // failed start counts as such.
    if (!m_bStarted || (!m_process.waitForStarted(-1) && m_process.error() == QProcess::FailedToStart))
        return -2;
    // There is no time limit: the caller stands here until the probe ends, and only then are its
    // output and exit code complete.
    m_process.waitForFinished(-1);
    std::cout << m_process.readAll().constData() << std::flush;
    if (m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

int SetUpCalculationMethods(COpenCLProbe& probe)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, kCpuMemoryLimit);
    LogMaxPictureSize("CPU -> possible maximum picture size: ", MP_CALCMODE_CPU);

    const int probeResult = probe.Finish();
    LogLine(QStringLiteral("OpenCLCheck.exe = %1").arg(probeResult));

    // Only a successful init clears this. With probe 0, memory result 0 and init 5 it stays -1,
    // and the CPU is forced.
    int errorFlag = -1;
    OpenCLManager* manager = OpenCLManager::getInstance();
    if (probeResult == 0 && manager->loadLibrary()) {
        const int allocResult = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        LogLine(QStringLiteral("g_OpenCLManager.setMaxMemAllocSize finished, error: %1").arg(allocResult));
        if (allocResult == 0) {
            LogLine(QStringLiteral("call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)"));
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
            LogMaxPictureSize("OpenCL GPU -> possible maximum picture size: ", MP_CALCMODE_OPENCL_GPU);
            // The OpenCL CPU device is never chosen at start-up.
            LogLine(QStringLiteral("call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)"));
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
            LogLine(QStringLiteral("call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)"));
            if (manager->init(MP_CALCMODE_OPENCL_GPU) == 0)
                errorFlag = 0;
        }
    }

    LogLine(QStringLiteral("siErrorFlag: %1").arg(errorFlag));
    if (errorFlag != 0) {
        LogLine(QStringLiteral("OpenCL init failed"));
        // When init is what failed, the GPU mode has already been selected above, so its memory is
        // withdrawn too.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        LogLine(QStringLiteral("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)"));
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        LogLine(QStringLiteral("OpenCL init successful"));
        LogLine(QStringLiteral("call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)"));
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    LogSeparator();
    LogLine(QStringLiteral("OpenCL initialisation finished"));
    return errorFlag;
}

void PrepareKernelSpeeds()
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    if (!manager->readKernelIni()) {
        manager->compareKernelSpeeds();
        manager->writeKernelIni();
    }
    // Comes last, so the speeds are in place whether read or just measured.
    manager->calcPixelPerKernelPack();
}
