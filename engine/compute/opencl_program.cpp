// Building the kernel program for one device type.

#include "engine/compute/opencl_manager.h"

#include "engine/result_codes.h"
#include "engine/settings.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

const char* const kProgramSeparator = "_____________________________________________________________";

// Switch lines in the order in which they are put in front of the source;
// each goes before everything so far, so the text starts with the last one.
const char* const kSwitches[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
    "FEATURE_FILTERLIST_GEOMETRY",
    "CL_DISABLE_PixelTMfattal",
    "CL_DISABLE_PixelTMmeanlog",
    "CL_DISABLE_PixelTMmeanexp",
    "CL_DISABLE_PixelTMsigmoid",
    "CL_DISABLE_PixelTMmeandiff",
    "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMgradlum",
    "CL_DISABLE_PixelTMconstgradlum",
    "CL_DISABLE_PixelTMlummeangrad",
    "CL_DISABLE_PixelTMintense",
    "CL_DISABLE_PixelRadialBlur",
    "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelDirBlur",
    "CL_DISABLE_PixelRotate",
    "CL_DISABLE_PixelAddReflector",
    "CL_DISABLE_PixelWaxPaint",
    "CL_DISABLE_PixelLightTuner",
    "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelFocus",
    "CL_DISABLE_PixelUHDLumSharpen",
    "CL_DISABLE_PixelU2HDLumSharpen",
    "CL_DISABLE_PixelHDSharpen",
    "CL_DISABLE_PixelSharpen",
    "CL_DISABLE_PixelImageBloom",
    "CL_DISABLE_PixelSkySmooth",
    "CL_DISABLE_PixelColorSmooth",
    "CL_DISABLE_PixelDeNoiseFlatten",
    "CL_DISABLE_PixelDeNoiseColor",
    "CL_DISABLE_PixelColorContrast",
    "CL_DISABLE_PixelLocalContour",
    "CL_DISABLE_PixelBalanceChroma",
    "CL_DISABLE_PixelLocalContrast",
    "CL_DISABLE_PixelVeilingGlare",
    "CL_DISABLE_PixelImageSmooth",
    "CL_DISABLE_PixelChannelSmooth",
    "CL_DISABLE_PixelColorPencilPaint",
    "CL_DISABLE_PixelComicPaint",
    "CL_DISABLE_PixelColorIntensity",
    "CL_DISABLE_PixelLocalWhitebalance",
    "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelDeNoiseLumIterHD",
    "CL_DISABLE_PixelDeNoiseMedian",
    "CL_DISABLE_PixelDeNoiseLumUHD",
    "CL_DISABLE_PixelDeNoiseLumU2HD",
    "CL_DISABLE_PixelDeNoiseHD",
    "CL_DISABLE_PixelDeNoiseUHD",
    "CL_DISABLE_PixelDeNoiseU2HD",
    "CL_DISABLE_PixelOilpaint",
    "CL_DISABLE_PixelArtworkEnhance",
    "CL_DISABLE_PixelColorEnhance",
    "CL_DISABLE_PixelEnhance",
    "CL_DISABLE_PixelMandelbrot",
};
// Catches an entry added or lost by accident; a deliberate change of the list has to change this
// number too.
static_assert(sizeof kSwitches / sizeof kSwitches[0] == 56);

// Lets the device compute a * b + c as one operation with reduced accuracy, so its results can
// differ slightly from the CPU's.
const char* const kBuildOptions = "-cl-mad-enable";

}  // namespace

// The engine is a static library: its resources are registered explicitly.
static void registerKernelResource()
{
    // The macro declares a function in the scope where it stands and does not work inside a
    // namespace, which is why this helper sits outside the anonymous one.
    Q_INIT_RESOURCE(kernels);
}

// Reads the kernel text from the resource and puts one define line per switch in front of it. If
// the resource cannot be opened the error is printed and the result consists of the define lines
// alone.
QByteArray OpenCLManager::programSource()
{
    // The static initialiser runs on the first call only, and the registration has to come before
    // the resource is opened.
    static const bool registered = (registerKernelResource(), true);
    (void)registered;
    QByteArray text;
    QFile resource(QStringLiteral(":/kernels/MP_calc.cl"));
    if (resource.open(QIODevice::ReadOnly))
        text = resource.readAll();
    else
        getInstance()->checkErr(-1, "MP_calc.cl");
    // Each line goes in front of the previous ones, so the text opens with the define of
    // CL_DISABLE_PixelMandelbrot, and that of FEATURE_FILTERLIST_LAYEREFFECT stands directly
    // before the kernel source.
    for (const char* name : kSwitches)
        text.prepend(QByteArray("#define ") + name + " \r\n");
    resource.close();
    return text;
}

// Needs loadLibrary and then setMaxMemAllocSize for the same mode beforehand. It finds the device
// again, logs its properties, replaces the mode's context, queue and program, and reports 0 only
// when the program has been built.
int OpenCLManager::init(int calcMode)
{
    const double start = MP_GetTimeStamp();
    // Every mode other than the OpenCL GPU mode is treated as the CPU device type here.
    const bool gpu = calcMode == MP_CALCMODE_OPENCL_GPU;
    const cl_device_type deviceType = gpu ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
    // Stays -1 on every path except a successful build at the end.
    int result = -1;

    printf("%s\n", kProgramSeparator);
    printf("OpenCLManager::init\n");
    printf("Initializing OpenCL: %s\n", gpu ? "GPU" : "CPU");

    cl_platform_id platforms[2] = {nullptr, nullptr};
    cl_uint numPlatforms = 0;
    cl_device_id devices[2] = {nullptr, nullptr};
    cl_uint numDevices = 0;
    bool haveDevice = false;

    // Null when the runtime was not loaded; the method then falls through to the closing log lines
    // and returns -1.
    if (clGetPlatformIDs) {
        printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
        m_status = clGetPlatformIDs(2, platforms, &numPlatforms);
        if (checkErr(m_status, "clGetPlatformIDs, num_entries") && numPlatforms > 0) {
            char value[512];
            // The five ids from 0x0900 to 0x0904 are the platform's profile, version, name, vendor
            // and extensions. A failure, for example an extension list longer than the array, is
            // printed and does not stop the set-up.
            for (int i = 0; i < 5; ++i) {
                printf("call clGetPlatformInfo(platforms[0], 0x0900+%d, sizeof(param_value), param_value, "
                       "&param_value_size_ret)\n", i);
                size_t size = 0;
                m_status = clGetPlatformInfo(platforms[0], 0x0900 + i, sizeof value, value, &size);
                checkErr(m_status, "clGetPlatformInfo");
            }
            printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
            // Asks for the same platform and device type as the probe, so devices[0] is the device
            // whose limit was stored.
            m_status = clGetDeviceIDs(platforms[0], deviceType, 2, devices, &numDevices);
            haveDevice = checkErr(m_status, "clGetDeviceIDs, platforms") && numDevices > 0;
        }
    }

    // A limit of 0 means that the probe failed, was not run or found the device unusable; the
    // existing objects of the mode are then left alone.
    if (haveDevice && MP_UI_GetMaxMemAllocSize(calcMode) > 0.0) {
        cl_device_id device = devices[0];
        cl_uint units = 0, dimensions = 0;
        // Room for three dimensions; a device that reports more makes the query fail, and the log
        // then shows zeros.
        size_t sizes[3] = {0, 0, 0};
        size_t groupSize = 0;
        cl_ulong maxAlloc = 0, globalMem = 0, constMem = 0, localMem = 0;
        char text[512] = {0};

        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, ...)\n");
        // The queries from here on feed the log, and their errors are only printed. The exception
        // is the last one, whose text is kept as the device version.
        checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof units, &units, nullptr),
                 "CL_DEVICE_MAX_COMPUTE_UNITS");
        printf("Compute units: %u\n", units);
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dimensions, &dimensions,
                                 nullptr), "CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        printf("Max. workitem dimensions: %u\n", dimensions);
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof sizes, sizes, nullptr),
                 "CL_DEVICE_MAX_WORK_ITEM_SIZES");
        printf("Max. workitem sizes: %zu/%zu/%zu\n", sizes[0], sizes[1], sizes[2]);
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof groupSize, &groupSize, nullptr),
                 "CL_DEVICE_MAX_WORK_GROUP_SIZE");
        printf("Max. workgroup size: %zu\n", groupSize);
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof maxAlloc, &maxAlloc, nullptr),
                 "CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        // Whole megabytes, rounded down: 134,217,728 bytes print as 128.
        printf("Max. memory allocsize: %llu MB\n", (unsigned long long)(maxAlloc / (1024 * 1024)));
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof globalMem, &globalMem, nullptr),
                 "CL_DEVICE_GLOBAL_MEM_SIZE");
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof constMem, &constMem, nullptr),
                 "CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_LOCAL_MEM_SIZE, sizeof localMem, &localMem, nullptr),
                 "CL_DEVICE_LOCAL_MEM_SIZE");
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, ...)\n");
        // The array is one byte longer than the size passed, so the text always ends in a zero.
        checkErr(clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof text - 1, text, nullptr), "CL_DEVICE_NAME");
        printf("Device: %s\n", text);
        // The array is used again for the version. Without the clearing, a failed query would
        // leave the device name to be stored as the version.
        std::fill(std::begin(text), std::end(text), 0);
        printf("call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, ...)\n");
        checkErr(clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof text - 1, text, nullptr),
                 "CL_DEVICE_OPENCL_C_VERSION");
        printf("%s\n", text);

        // References to the members of the chosen mode, so the code below serves both device types
        // and writes straight into the manager.
        cl_context& context = gpu ? m_gpuContext : m_cpuContext;
        cl_command_queue& queue = gpu ? m_gpuQueue : m_cpuQueue;
        cl_program& program = gpu ? m_gpuProgram : m_cpuProgram;

        // A second init of the same device type replaces its objects.
        if (program)
            checkErr(clReleaseProgram(program), "clReleaseProgram");
        if (queue)
            checkErr(clReleaseCommandQueue(queue), "clReleaseCommandQueue");
        if (context)
            checkErr(clReleaseContext(context), "clReleaseContext");
        // Cleared after the release so that no member keeps a handle that has been given back.
        program = nullptr;
        queue = nullptr;
        context = nullptr;

        // A list of name and value pairs that has to end with 0; it ties the context to the
        // platform the device came from.
        cl_context_properties properties[3] = {CL_CONTEXT_PLATFORM, (cl_context_properties)platforms[0], 0};
        printf("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)\n");
        // A failure here is printed but does not return: the calls below then fail on the null
        // context, and the missing program ends in the build check.
        context = clCreateContext(properties, 1, &device, nullptr, nullptr, &m_status);
        checkErr(m_status, "clCreateContext");

        // An out-of-order queue may start commands in any order, so users of the queue have to
        // link dependent commands through events or wait with clFinish.
        queue = clCreateCommandQueue(context, device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &m_status);
        // Devices without out-of-order support refuse the property; they get an in-order queue, on
        // which the same event lists work unchanged.
        if (m_status == CL_INVALID_QUEUE_PROPERTIES) {
            printf("call clCreateCommandQueue(%s, devices[0], command_queue_properties, &err)\n",
                   gpu ? "gpu_context" : "cpu_context");
            queue = clCreateCommandQueue(context, device, 0, &m_status);
        }
        checkErr(m_status, "clCreateCommandQueue");

        const QByteArray source = programSource();
        const char* strings[1] = {source.constData()};
        const size_t lengths[1] = {size_t(source.size()) + 1};
        printf("Creating program from source\n");
        printf("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)\n");
        // Times the creation of the program object alone; the build is covered by the total
        // printed at the end.
        const double created = MP_GetTimeStamp();
        program = clCreateProgramWithSource(context, 1, strings, lengths, &m_status);
        checkErr(m_status, "clCreateProgramWithSource");
        printf("%d ms - clCreateProgramWithSource\n", (int)MP_GetElapsedMs(created));

        if (gpu)
            printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", kBuildOptions);
        // A null program is turned into an error code, so the check below handles a failed
        // creation and a failed build in the same way. With no callback given, the call returns
        // only after the build has finished.
        m_status = program ? clBuildProgram(program, 1, &device, kBuildOptions, nullptr, nullptr)
                           : CL_INVALID_PROGRAM;
        if (checkBuildErr(m_status, "clBuildProgram", device, program)) {
            result = 0;
            // At this point the array holds the OpenCL C version, no longer the device name. A
            // failed init leaves the text of an earlier success in place.
            m_strDeviceVersion = QString::fromLatin1(text);
        }
    }

    // Printed on failure too, and counts from the start of the method, device queries and build
    // included.
    printf("%d ms - OpenCL Init\n", (int)MP_GetElapsedMs(start));
    fflush(stdout);
    return result;
}
