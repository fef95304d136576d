/*
 * Manages the life of the OpenCL runtime inside the engine: it binds the library's entry points at
 * run time, measures how much a device can allocate and frees what was created on the devices.
 * loadLibrary comes first; when it fails it leaves clGetPlatformIDs null, and the probe tests that
 * pointer before it calls the runtime. setMaxMemAllocSize then stores one limit per calculation
 * mode, and init builds a program only for a mode whose limit is above 0. The destructor and the
 * release helpers share the event lists and the image buffer pair.
 */
#include "engine/compute/opencl_manager.h"

#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cstdio>
#include <cstring>

// Null before the first getInstance and again after destroyInstance.
OpenCLManager* g_OpenCLManager = nullptr;

namespace {

const char* const kSeparator = "_____________________________________________________________";

// Stores the address under the pointer's own type T and logs it; false when the library lacks the
// name.
template <typename T>
bool resolveEntry(OpenCLManager* manager, QLibrary& library, T& pointer, const char* name)
{
    pointer = reinterpret_cast<T>(library.resolve(name));
    return manager->checkFuncPtr(reinterpret_cast<const void*>(pointer), name);
}

}  // namespace

OpenCLManager::OpenCLManager()
{
    // Only saves reallocation while events are collected; both lists can grow past these sizes.
    m_uploadEvents.reserve(256);
    m_kernelEvents.reserve(1024);
}

OpenCLManager* OpenCLManager::getInstance()
{
    // There is no lock around the creation, so it relies on the rule that one thread at a time
    // uses the manager.
    if (!g_OpenCLManager)
        g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::destroyInstance()
{
    delete g_OpenCLManager;
    // Cleared so that a second call deletes nothing and a later getInstance builds a new manager.
    g_OpenCLManager = nullptr;
}

OpenCLManager::~OpenCLManager()
{
    // Buffers and events belong to the contexts below: free them first.
    releaseEvents(m_uploadEvents);
    releaseEvents(m_kernelEvents);
    releaseImageBuffers();
    // Each handle is tested first: a mode that was never set up has null handles, and without a
    // loaded runtime the release pointers are null too.
    if (m_cpuProgram)
        checkErr(clReleaseProgram(m_cpuProgram), "clReleaseProgram");
    if (m_cpuQueue)
        checkErr(clReleaseCommandQueue(m_cpuQueue), "clReleaseCommandQueue");
    if (m_cpuContext)
        checkErr(clReleaseContext(m_cpuContext), "clReleaseContext");
    if (m_gpuProgram)
        checkErr(clReleaseProgram(m_gpuProgram), "clReleaseProgram");
    if (m_gpuQueue)
        checkErr(clReleaseCommandQueue(m_gpuQueue), "clReleaseCommandQueue");
    if (m_gpuContext)
        checkErr(clReleaseContext(m_gpuContext), "clReleaseContext2");
}

bool OpenCLManager::loadLibrary()
{
    // The 1 is the major version that Qt adds to the file name on Unix-like systems, as in
    // libOpenCL.so.1; on Windows it is ignored.
    m_library.setFileNameAndVersion(QStringLiteral("OpenCL"), 1);
    if (!m_library.load()) {
        printf("OpenCL.dll could not be loaded\n");
        fflush(stdout);
        return false;
    }
    printf("OpenCL.dll loaded\n");
    // The chain stops at the first missing entry, so the log ends with that name and the pointers
    // after it stay null.
    bool ok = resolveEntry(this, m_library, clGetPlatformIDs, "clGetPlatformIDs")
        && resolveEntry(this, m_library, clGetPlatformInfo, "clGetPlatformInfo")
        && resolveEntry(this, m_library, clGetDeviceIDs, "clGetDeviceIDs")
        && resolveEntry(this, m_library, clGetDeviceInfo, "clGetDeviceInfo")
        && resolveEntry(this, m_library, clCreateContext, "clCreateContext")
        && resolveEntry(this, m_library, clReleaseContext, "clReleaseContext")
        && resolveEntry(this, m_library, clCreateProgramWithSource, "clCreateProgramWithSource")
        && resolveEntry(this, m_library, clBuildProgram, "clBuildProgram")
        && resolveEntry(this, m_library, clGetProgramBuildInfo, "clGetProgramBuildInfo")
        && resolveEntry(this, m_library, clReleaseProgram, "clReleaseProgram")
        && resolveEntry(this, m_library, clCreateCommandQueue, "clCreateCommandQueue")
        && resolveEntry(this, m_library, clReleaseCommandQueue, "clReleaseCommandQueue")
        && resolveEntry(this, m_library, clEnqueueWriteBuffer, "clEnqueueWriteBuffer")
        && resolveEntry(this, m_library, clEnqueueReadBuffer, "clEnqueueReadBuffer")
        && resolveEntry(this, m_library, clCreateBuffer, "clCreateBuffer")
        && resolveEntry(this, m_library, clReleaseMemObject, "clReleaseMemObject")
        && resolveEntry(this, m_library, clCreateKernel, "clCreateKernel")
        && resolveEntry(this, m_library, clSetKernelArg, "clSetKernelArg")
        && resolveEntry(this, m_library, clEnqueueNDRangeKernel, "clEnqueueNDRangeKernel")
        && resolveEntry(this, m_library, clReleaseKernel, "clReleaseKernel")
        && resolveEntry(this, m_library, clFlush, "clFlush")
        && resolveEntry(this, m_library, clFinish, "clFinish")
        && resolveEntry(this, m_library, clReleaseEvent, "clReleaseEvent");
    fflush(stdout);
    // This one pointer serves as the sign of a usable runtime: setMaxMemAllocSize and init test it
    // and no other before they start.
    if (!ok)
        clGetPlatformIDs = nullptr;  // a half-resolved runtime is never used
    return ok;
}

bool OpenCLManager::checkErr(cl_int status, const char* callName)
{
    if (status == CL_SUCCESS)
        return true;
    printf("ERROR checkErr: %s (%d)\n", callName, (int)status);
    fflush(stdout);
    return false;
}

// On failure it also prints the compiler's log, fetched in two calls: the first asks only for the
// size, the second for the text.
bool OpenCLManager::checkBuildErr(cl_int status, const char* callName, cl_device_id device, cl_program program)
{
    if (status == CL_SUCCESS)
        return true;
    printf("ERROR checkBuildErr: %s (%d)\n", callName, (int)status);
    size_t size = 0;
    if (clGetProgramBuildInfo && program
        && clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        // One byte more than the reported size, so the text ends in a zero whatever the runtime
        // writes.
        QByteArray log(qsizetype(size) + 1, '\0');
        if (clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) == CL_SUCCESS)
            printf("%s\n", log.constData());
    }
    fflush(stdout);
    return false;
}

bool OpenCLManager::checkFuncPtr(const void* pointer, const char* entryName)
{
    printf("%scheckFuncPtr: %s %p\n", pointer ? "SUCCESS " : "ERROR ", entryName, pointer);
    return pointer != nullptr;
}

// Works through platform, device, availability, limit and version, and stores a limit only after
// the last test has passed.
int OpenCLManager::setMaxMemAllocSize(int calcMode)
{
    printf("%s\n", kSeparator);
    printf("OpenCLManager::setMaxMemAllocSize\n");
    // Cleared first, so every early return leaves the mode without memory: executeKernel does not
    // choose it by size, and init builds nothing for it.
    MP_UI_SetMaxMemAllocSize(calcMode, 0.0);
    if (!clGetPlatformIDs) {
        printf("OpenCL is not loaded\n");
        fflush(stdout);
        return -1;
    }

    const cl_device_type deviceType = calcMode == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
    printf("Device Type: %d\n", (int)deviceType);

    cl_uint numPlatforms = 0;
    printf("call clGetPlatformIDs(0, NULL, &num_platforms)\n");
    m_status = clGetPlatformIDs(0, nullptr, &numPlatforms);
    printf("%d - num_platforms:%u\n", (int)m_status, numPlatforms);
    if (!checkErr(m_status, "clGetPlatformIDs"))
        return -1;

    cl_platform_id platforms[2] = {nullptr, nullptr};
    printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    // The runtime may report more platforms than the two that fit here; only the first one is
    // used, as in init.
    m_status = clGetPlatformIDs(2, platforms, &numPlatforms);
    if (!checkErr(m_status, "clGetPlatformIDs, num_entries") || numPlatforms == 0)
        return -1;

    cl_device_id devices[2] = {nullptr, nullptr};
    cl_uint numDevices = 0;
    printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    m_status = clGetDeviceIDs(platforms[0], deviceType, 2, devices, &numDevices);
    // A platform without a device of this type normally reports an error here rather than a count
    // of 0; both end in -1.
    if (!checkErr(m_status, "clGetDeviceIDs, platforms") || numDevices == 0)
        return -1;

    cl_bool available = CL_FALSE;
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, NULL)\n");
    m_status = clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof available, &available, nullptr);
    if (!checkErr(m_status, "CL_DEVICE_AVAILABLE"))
        return -1;
    cl_bool compiler = CL_FALSE;
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, NULL)\n");
    m_status = clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof compiler, &compiler, nullptr);
    if (!checkErr(m_status, "CL_DEVICE_COMPILER_AVAILABLE"))
        return -1;
    // The queries worked but the device cannot be used, hence 0 with the limit still at 0. A
    // caller has to look at the limit, not only at the code.
    if (!available || !compiler) {
        fflush(stdout);
        return 0;
    }

    cl_ulong maxAlloc = 131072;
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(cl_ulong), &max_mem_alloc_size, NULL)\n");
    m_status = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof maxAlloc, &maxAlloc, nullptr);
    if (!checkErr(m_status, "CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;

    char version[512] = {0};
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version), version, NULL)\n");
    // One byte is held back so that the zero-filled array always keeps its closing zero.
    m_status = clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof version - 1, version, nullptr);
    if (!checkErr(m_status, "CL_DEVICE_VERSION"))
        return -1;
    printf("%s\n", version);
    fflush(stdout);
    // Compares the first ten characters, since the device's own text follows the version number.
    // Such a device is refused and its limit stays 0.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0)
        return -1;

    // Keeps 128 KiB below what the device reports: 134,217,728 bytes become 134,086,656.
    MP_UI_SetMaxMemAllocSize(calcMode, (double)maxAlloc - 131072.0);
    return 0;
}

// Copies the handles without passing on ownership; the manager still releases them.
bool OpenCLManager::deviceObjects(int calcMode, cl_context* context, cl_command_queue* queue,
                                  cl_program* program) const
{
    if (calcMode == MP_CALCMODE_OPENCL_GPU) {
        *context = m_gpuContext;
        *queue = m_gpuQueue;
        *program = m_gpuProgram;
    } else if (calcMode == MP_CALCMODE_OPENCL_CPU) {
        *context = m_cpuContext;
        *queue = m_cpuQueue;
        *program = m_cpuProgram;
    } else {
        return false;
    }
    // All three are needed to run a kernel, so one null handle makes the mode count as absent.
    return *context && *queue && *program;
}

// Drops the references and empties the list, which keeps its capacity for the next run.
void OpenCLManager::releaseEvents(std::vector<cl_event>& events)
{
    for (cl_event event : events)
        if (event && clReleaseEvent)
            clReleaseEvent(event);
    events.clear();
}

void OpenCLManager::releaseImageBuffers()
{
    // Taken by reference so that the member itself becomes null and a second call releases
    // nothing.
    for (cl_mem& buffer : m_imageBuffers) {
        if (buffer && clReleaseMemObject)
            checkErr(clReleaseMemObject(buffer), "clReleaseMemObject");
        buffer = nullptr;
    }
    // The result lived in these buffers and is lost here; a caller that still needs it has to read
    // it back first.
    m_resultOnDevice = false;
}
