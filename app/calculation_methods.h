#pragma once

// Start-up's check of what can calculate: the CPU with its memory limit, then
// OpenCL on the GPU when the probe program beside the executable allows it.
// Everything is reported in the log only.

#include <QString>

// Runs the probe program by its path and prepares the GPU. Returns the OpenCL
// error flag: 0 when the GPU is ready, -1 otherwise (the CPU is then forced
// and both OpenCL modes get no memory).
int SetUpCalculationMethods(const QString& probeProgram);

// With the GPU ready: reads the kernel speed table, measuring and writing it
// when it is missing, and sizes the launch packs.
void PrepareKernelSpeeds();
