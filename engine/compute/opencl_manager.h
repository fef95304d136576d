#pragma once

// The single object through which the engine talks to an OpenCL runtime:
// loading the runtime by name, probing a device for its memory limit, building
// the kernel program per device type, running operators on the device with a
// CPU fall-back, and the per-operator speed flags.
//
// Used from one thread at a time (the GUI thread or the batch thread); two
// operator runs must never overlap.

#include "engine/compute/opencl_api.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <functional>
#include <vector>

struct MP_Params;

class OpenCLManager {
public:
    // Creates the instance on first use.
    static OpenCLManager* getInstance();
    // Deletes the instance, if any; harmless when called twice.
    static void destroyInstance();

    ~OpenCLManager();

    // Loads the runtime "OpenCL" and resolves its entry points; false when the
    // library or any entry point is missing (the engine then stays on the CPU).
    bool loadLibrary();
    // Probes the device of calcMode (2 OpenCL CPU, 3 OpenCL GPU) and stores its
    // usable allocation size as the engine's limit of that mode: 0 success,
    // -1 failure; 0 with the limit left at 0 when the device is unusable.
    int setMaxMemAllocSize(int calcMode);
    // Creates context, queue and program for calcMode: 0 built, -1 otherwise.
    int init(int calcMode);
    // The OpenCL C version text of the device of the last successful init;
    // empty while none succeeded.
    QString GetDeviceVersion() const { return m_strDeviceVersion; }

    bool checkErr(cl_int status, const char* callName);
    bool checkBuildErr(cl_int status, const char* callName, cl_device_id device, cl_program program);
    bool checkFuncPtr(const void* pointer, const char* entryName);

    // The kernel source with the switch lines put in front of it, as built.
    static QByteArray programSource();

    // Runs an operator by name: skips it when it has no effect, chooses the
    // device or the CPU, one pass or stripes, falls back to the CPU after any
    // device failure. 0 after a device run, a skip or a cancel; otherwise the
    // CPU dispatcher's result.
    int executeKernel(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int progressId,
                      float progressOffset, float progressScale, bool upload, bool download);
    // One pass over the whole image, keeping the image on the device between
    // the steps of a chain (upload false: the input buffer already holds the
    // image; download false: the result stays on the device).
    int executeKernelComplete(const char* name, int width, int height, unsigned short* source,
                              unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                              MP_Params* params, int progressId, float progressOffset, float progressScale,
                              bool upload, bool download);
    // Launches the kernel over rows firstRow .. firstRow + rows - 1 in packs of
    // about packPixels pixels: 0, or -6 after an OpenCL error.
    int enqueueKernel(cl_kernel kernel, int firstRow, int width, int rows, int packPixels, cl_command_queue queue,
                      int progressId, float progressOffset, float progressScale);
    void calcPixelPerKernelPack();

    // Speed flags in "kernel.ini" and the measurement behind them.
    bool readKernelIni();
    void writeKernelIni();
    void compareKernelSpeeds();
    int compareKernelSpeed(const char* name, int width, int height, unsigned short* source,
                           unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                           MP_Params* params, bool upload, bool download, double copyTime);

    // How the speed test runs and times an operator: with the engine's forced
    // mode as the caller set it, returns the run's milliseconds. Tests put a
    // stand-in here to fix the timings and see the runs; null restores the
    // real run (executeKernel under the engine timer).
    using SpeedTestRun = std::function<double(const char* name, int width, int height, bool upload, bool download)>;
    void setSpeedTestRun(SpeedTestRun run) { m_speedTestRun = std::move(run); }

    // True while a chain left its last result in the device buffers.
    bool deviceHoldsResult() const { return m_resultOnDevice; }

    // Last status of an OpenCL call.
    cl_int m_status = CL_SUCCESS;

    cl_context m_cpuContext = nullptr;
    cl_command_queue m_cpuQueue = nullptr;
    cl_program m_cpuProgram = nullptr;
    cl_context m_gpuContext = nullptr;
    cl_command_queue m_gpuQueue = nullptr;
    cl_program m_gpuProgram = nullptr;

    // The image buffer pair of the one-pass path and the slots used as
    // input and output.
    cl_mem m_imageBuffers[2] = {nullptr, nullptr};
    int m_inputSlot = 0;
    int m_outputSlot = 1;

    std::vector<cl_event> m_uploadEvents;
    std::vector<cl_event> m_kernelEvents;

    QLibrary m_library;

    PFN_clGetPlatformIDs clGetPlatformIDs = nullptr;
    PFN_clGetPlatformInfo clGetPlatformInfo = nullptr;
    PFN_clGetDeviceIDs clGetDeviceIDs = nullptr;
    PFN_clGetDeviceInfo clGetDeviceInfo = nullptr;
    PFN_clCreateContext clCreateContext = nullptr;
    PFN_clReleaseContext clReleaseContext = nullptr;
    PFN_clCreateProgramWithSource clCreateProgramWithSource = nullptr;
    PFN_clBuildProgram clBuildProgram = nullptr;
    PFN_clGetProgramBuildInfo clGetProgramBuildInfo = nullptr;
    PFN_clReleaseProgram clReleaseProgram = nullptr;
    PFN_clCreateCommandQueue clCreateCommandQueue = nullptr;
    PFN_clReleaseCommandQueue clReleaseCommandQueue = nullptr;
    PFN_clEnqueueWriteBuffer clEnqueueWriteBuffer = nullptr;
    PFN_clEnqueueReadBuffer clEnqueueReadBuffer = nullptr;
    PFN_clCreateBuffer clCreateBuffer = nullptr;
    PFN_clReleaseMemObject clReleaseMemObject = nullptr;
    PFN_clCreateKernel clCreateKernel = nullptr;
    PFN_clSetKernelArg clSetKernelArg = nullptr;
    PFN_clEnqueueNDRangeKernel clEnqueueNDRangeKernel = nullptr;
    PFN_clReleaseKernel clReleaseKernel = nullptr;
    PFN_clFlush clFlush = nullptr;
    PFN_clFinish clFinish = nullptr;
    PFN_clReleaseEvent clReleaseEvent = nullptr;

private:
    OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // Device objects of a calculation mode; false when that mode has none.
    bool deviceObjects(int calcMode, cl_context* context, cl_command_queue* queue, cl_program* program) const;
    void releaseEvents(std::vector<cl_event>& events);
    void releaseImageBuffers();
    // Reads a result that a chain left on the device into `target` and frees
    // the buffer pair; false when the read failed.
    bool takeResultFromDevice(unsigned short* target, int width, int height, int bytesPerPixel);
    // Brings a result that a chain left on the device back to the host before
    // a step that cannot continue from it on the device: into the step's
    // source when the step continues the chain (same size), otherwise into
    // the image of the step that left it.
    void settleResultOnDevice(unsigned short* source, int width, int height, int bytesPerPixel);
    int runStripes(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int k,
                   int progressId, float progressOffset, float progressScale);
    int runOnCpu(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int progressId,
                 float progressOffset, float progressScale);

    // One run of the speed test on its own buffers (or the stand-in's).
    double speedTestRun(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, bool upload,
                        bool download);

    SpeedTestRun m_speedTestRun;
    bool m_resultOnDevice = false;
    int m_resultMode = 0;
    int m_resultWidth = 0;
    int m_resultHeight = 0;
    int m_resultBytesPerPixel = 0;
    QString m_strDeviceVersion;
    unsigned short* m_resultOwner = nullptr;
};

extern OpenCLManager* g_OpenCLManager;

// Pixels per launch pack for the operator: the pack multiplier of its scaled
// kernel radius (or its HD pass count) times the engine's pixels per pack.
int MP_getPixelPerKernelPack(const char* name, MP_Params* params);
