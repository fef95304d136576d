#pragma once

// Start-up's check of what can calculate: the CPU with its memory limit, then
// OpenCL on the GPU when the probe program beside the executable allows it.
// Everything is reported in the log only.

#include <QProcess>
#include <QString>

// The probe program in its own process. It builds the kernel program, which
// takes long, so start-up starts it early and goes on meanwhile; its output
// reaches the log when its result is taken, in the place it always had.
class COpenCLProbe
{
public:
    void Start(const QString& probeProgram);
    // The probe's exit code as QProcess::execute gives it: -2 when it could
    // not start, -1 when it crashed.
    int Finish();

private:
    QProcess m_process;
    bool m_bStarted = false;
};

// Takes the probe's result and prepares the GPU. Returns the OpenCL error
// flag: 0 when the GPU is ready, -1 otherwise (the CPU is then forced and
// both OpenCL modes get no memory).
int SetUpCalculationMethods(COpenCLProbe& probe);

// With the GPU ready: reads the kernel speed table, measuring and writing it
// when it is missing, and sizes the launch packs.
void PrepareKernelSpeeds();
