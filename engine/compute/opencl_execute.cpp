// The one entry through which every operator runs: effect test, calculation
// mode, one pass or stripes, CPU fall-back.

#include "engine/compute/opencl_manager.h"

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// A larger image keeps the CPU mode unless a mode is forced. The limit is a double because the
// pixel count is multiplied out in double, where it cannot overflow an int.
const double kDevicePixelLimit = 715827881.0;
// Rows added to the kernel radius on each side when the memory need of one stripe is estimated.
const int kStripeMargin = 250;
const float kLoopstepScale = 17.5f;
// executeKernel treats every nonzero status of a stripe run alike and goes to the CPU; this value
// differs from -1 only in what it tells a reader.
const cl_int kDeviceFailure = -6;

// Holds the name of the current run. It is shared by all runs, so a second run that overlapped the
// first would change the name under it.
char g_nameBuffer[256];

const char* modeName(int mode)
{
    static const char* const names[] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};
    return mode >= 0 && mode <= 3 ? names[mode] : "none";
}

}  // namespace

// Fills the caller's params in place, picks a calculation mode from size and memory limits, then
// hands the same params to the one-pass, stripe or CPU path. Code 0 also stands for a cancel or a
// skip, so it does not prove that destination was computed.
int OpenCLManager::executeKernel(const char* name, int width, int height, unsigned short* source,
                                 unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                                 MP_Params* params, int progressId, float progressOffset, float progressScale,
                                 bool upload, bool download)
{
    // A step that returns early but was asked to download still hands back
    // what an earlier step left on the device.
    auto settleIfDownload = [&]() {
        // With download false the result stays on the device, so that the next step of the chain
        // can still continue from it.
        if (download)
            settleResultOnDevice(source, width, height, sourceBytesPerPixel);
    };
    if (MP_UI_GetCancelRequest()) {
        settleIfDownload();
        return 0;
    }
    MP_StartTimer();
    // Names come from presets and add-ons: a name that does not fit the
    // buffer matches no operator, as an unknown name.
    if (!name || !params || std::strlen(name) >= sizeof g_nameBuffer) {
        settleIfDownload();
        return 0;
    }
    // The length test above leaves room for the closing zero: 255 characters fit, 256 are turned
    // away.
    std::strcpy(g_nameBuffer, name);
    name = g_nameBuffer;

    params->videoposinseconds = MP_GetFrameTime();
    params->videodurationinseconds = MP_UI_GetVideoDuration();

    if (!MP_isKernelActive(name, params)) {
        settleIfDownload();
        return 0;
    }

    // A fresh upload replaces whatever a chain left on the device.
    if (upload && m_resultOnDevice)
        releaseImageBuffers();

    // Ends as the highest used set plus one, not as a count of used sets: if only column 8 (s = 1)
    // is nonzero the value is 2, and set 0 is included. A row index outside the table leaves it at
    // 0.
    params->geometry_needed = 0;
    const int geometryRow = MP_getOpacityParameterIndex(name);
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER) {
        for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s)
            if (params->p[geometryRow][8 * s] != 0.0f)
                params->geometry_needed = s + 1;
    }
    const int splineRow = MP_getSplineParameterIndex(name);
    if (splineRow >= 0 && splineRow < MP_MAX_PARAMETER) {
        const float* k = params->p[splineRow];
        // The row interleaves two series of six values; the call takes the six even entries first,
        // then the six odd ones.
        MP_calcSplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11],
                                  params);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->width = width;
    params->height = height;
    params->y_offset = 0;

    // A radius below 1 is raised to 1, since both the memory estimate and the stripe overlap are
    // built on it.
    int r = MP_getKernelRadius(name, params);
    if (r < 1)
        r = 1;

    const bool cpuOnly = MP_isCPUKernel(name) != 0;
    // Starts from the CPU and moves up: the GPU test comes last, so the GPU wins when both device
    // types have enough memory.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    if ((double)width * (double)height <= kDevicePixelLimit && !cpuOnly) {
        // Radii come from parameter values and may be saturated at the int
        // limit: the estimate is computed in double.
        const double stripeBytes =
            2.0 * ((double)r + kStripeMargin) * (double)(sourceBytesPerPixel + destinationBytesPerPixel) * width;
        // Example: radius 50, width 4000 and 6 + 6 bytes per pixel give 2 * 300 * 12 * 4000 =
        // 28,800,000 bytes. A limit of 0, as an unusable device has, never exceeds the estimate.
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > stripeBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > stripeBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    // A forced mode overrides both the pixel limit and the memory estimate, but not the CPU-only
    // property of an operator.
    if (MP_UI_GetCalcForceMode() != MP_CALCMODE_NONE && !cpuOnly)
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());

    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->anim_count = MP_UI_GetAnimCount();
    const float loopstepMultiplier =
        MP_getTonemappingFactor(name) * MP_UI_GetLoopstepMultiplier() * kLoopstepScale;
    // Both fields get the same factor, so a run that falls back from the device to the CPU keeps
    // it.
    params->gpu_loopstep_mulitplier = loopstepMultiplier;
    params->cpu_loopstep_mulitplier = loopstepMultiplier;

    // The scaled radius is also the overlap of the stripes. Radius 50 with multiplier 0.5 gives
    // 25; radius 1 gives 0 and is raised to 1.
    int k = MP_TruncToInt((float)r * params->unit_kernel_multiplier);
    if (k < 1)
        k = 1;
    // Must precede every path below, because the stripe path copies params, table included, to the
    // device.
    MP_CalcKernelShapeTable(k, params);

    const double imageBytes =
        (double)(sourceBytesPerPixel + destinationBytesPerPixel) * (double)width * (double)height;
    int result;
    const char* path = "komplett";
    // One pass is taken when the image is too low for a full first stripe, when the operator needs
    // the whole image, or when both images fit in 90 % of the limit. At 4000 x 3000 and 12 bytes
    // per pixel that means a limit above 160,000,000 bytes. The sum is 64-bit because k can be
    // close to the int limit.
    if ((int64_t)height < (int64_t)k + MP_KERNELSTRIPE_HEIGHT || MP_isWholeImageKernel(name)
        || 0.9 * MP_UI_GetMaxMemAllocSize(MP_UI_GetCalcMode()) > imageBytes) {
        result = executeKernelComplete(name, width, height, source, destination, sourceBytesPerPixel,
                                       destinationBytesPerPixel, params, progressId, progressOffset, progressScale,
                                       upload, download);
    } else {
        // Stripes and the CPU read the caller's buffer: a result that a chain
        // left on the device goes there first.
        settleResultOnDevice(source, width, height, sourceBytesPerPixel);
        // Stays nonzero in CPU mode, which leads straight to the CPU branch below.
        int status = -1;
        const int mode = MP_UI_GetCalcMode();
        if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU)
            status = runStripes(name, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params, k, progressId, progressOffset, progressScale);
        // A cancelled stripe run also reports 0, so a cancel does not start the whole calculation
        // again on the CPU.
        if (status == 0) {
            result = 0;
            path = "zerlegt";
        } else {
            // The stripes wrote only to the scratch buffer, so the CPU starts from an untouched
            // source even when source and destination are the same memory.
            result = runOnCpu(name, width, height, source, destination, sourceBytesPerPixel,
                              destinationBytesPerPixel, params, progressId, progressOffset, progressScale);
        }
    }

    if (MP_UI_GetDebugOutput()) {
        printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_GetTimerMs(), name, modeName(MP_UI_GetCalcMode()), path, k,
               MP_KERNELSTRIPE_HEIGHT, result);
        fflush(stdout);
    }
    return result;
}

// Cuts the output into bands of MP_KERNELSTRIPE_HEIGHT rows, uploads each with k extra rows around
// it as input for the kernel, and collects the finished bands in a scratch buffer. Returns 0 when
// done or cancelled, -1 when memory is short and -6 after other device errors.
int OpenCLManager::runStripes(const char* name, int width, int height, unsigned short* source,
                              unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                              MP_Params* params, int k, int progressId, float progressOffset, float progressScale)
{
    cl_context context;
    cl_command_queue queue;
    cl_program program;
    if (!deviceObjects(MP_UI_GetCalcMode(), &context, &queue, &program))
        return kDeviceFailure;

    const size_t destinationRowBytes = (size_t)width * (size_t)destinationBytesPerPixel;
    const size_t sourceRowBytes = (size_t)width * (size_t)sourceBytesPerPixel;
    unsigned char* scratch = static_cast<unsigned char*>(MP_GetBuffer((uint64_t)height * destinationRowBytes));
    if (!scratch)
        return -1;

    // The largest upload of any stripe, a full band with k rows above and below, so one set of
    // buffers serves all stripes.
    const size_t blockRows = 2 * (size_t)k + MP_KERNELSTRIPE_HEIGHT;
    int status = 0;
    cl_int err = CL_SUCCESS;
    auto create = [&](cl_mem_flags flags, size_t bytes) -> cl_mem {
        // After the first failure the later calls create nothing and return null, which the
        // cleanup at the end skips.
        if (status != 0)
            return nullptr;
        cl_mem buffer = clCreateBuffer(context, flags, bytes, nullptr, &err);
        if (!checkErr(err, "clCreateBuffer"))
            status = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : kDeviceFailure;
        return buffer;
    };
    cl_mem stripeSource = create(CL_MEM_READ_ONLY, blockRows * sourceRowBytes);
    cl_mem stripeResult = create(CL_MEM_WRITE_ONLY, blockRows * destinationRowBytes);
    cl_mem paramBuffer = create(CL_MEM_READ_ONLY, sizeof(MP_Params));

    cl_kernel kernel = nullptr;
    if (status == 0) {
        kernel = clCreateKernel(program, name, &err);
        if (!checkErr(err, "clCreateKernel") || !kernel)
            status = kDeviceFailure;
    }

    bool cancelled = false;
    const int packPixels = status == 0 ? MP_getPixelPerKernelPack(name, params) : 0;
    for (int c = 0; c < height && status == 0; c += MP_KERNELSTRIPE_HEIGHT) {
        if (MP_UI_GetCancelRequest()) {
            cancelled = true;
            break;
        }
        // Example with k = 25, a band of 100 rows and height 320: c = 0 uploads rows 0 to 124, c =
        // 100 rows 75 to 224, c = 200 rows 175 to 319 and c = 300 rows 275 to 319, of which the
        // last 20 are computed.
        const int first = c == 0 ? 0 : c - k;
        int uploaded;
        if (c == 0)
            uploaded = k + MP_KERNELSTRIPE_HEIGHT;
        else if (c + MP_KERNELSTRIPE_HEIGHT + k > height)
            uploaded = height - c + k;
        else
            uploaded = 2 * k + MP_KERNELSTRIPE_HEIGHT;
        // The cases above already end inside the image when height is at least k plus one band,
        // which executeKernel tests; the clamp holds the bound without that test.
        if (first + uploaded > height)
            uploaded = height - first;
        const int computed = c + MP_KERNELSTRIPE_HEIGHT <= height ? MP_KERNELSTRIPE_HEIGHT : height - c;
        // Position of the band inside the uploaded block; the kernel launch and the read-back both
        // start there.
        const int startRow = c - first;
        // Has to be set before params is uploaded, and params must then stay unchanged until
        // clFinish, since the write does not block.
        params->y_offset = first;

        releaseEvents(m_uploadEvents);
        // The read below waits on everything in this list, so events of an earlier run must be
        // gone.
        releaseEvents(m_kernelEvents);
        cl_event event = nullptr;
        if (checkErr(clEnqueueWriteBuffer(queue, stripeSource, CL_FALSE, 0, (size_t)uploaded * sourceRowBytes,
                                          reinterpret_cast<unsigned char*>(source) + (size_t)first * sourceRowBytes,
                                          0, nullptr, &event), "clEnqueueWriteBuffer"))
            m_uploadEvents.push_back(event);
        else
            status = kDeviceFailure;
        event = nullptr;
        if (status == 0
            && checkErr(clEnqueueWriteBuffer(queue, paramBuffer, CL_FALSE, 0, sizeof(MP_Params), params, 0, nullptr,
                                             &event), "clEnqueueWriteBuffer"))
            m_uploadEvents.push_back(event);
        else
            status = kDeviceFailure;

        const cl_uint sizeX = (cl_uint)width;
        const cl_uint sizeY = (cl_uint)uploaded;
        if (status == 0
            && (!checkErr(clSetKernelArg(kernel, 0, sizeof sizeX, &sizeX), "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 1, sizeof sizeY, &sizeY), "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 2, sizeof(cl_mem), &stripeSource), "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 3, sizeof(cl_mem), &stripeResult), "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramBuffer), "clSetKernelArg")))
            status = kDeviceFailure;
        // Only the band itself is launched; the overlap rows serve as input. Progress is reported
        // per stripe further down, not from inside the launch.
        if (status == 0)
            status = enqueueKernel(kernel, startRow, width, computed, packPixels, queue, -1, 0.0f, 0.0f);
        if (status == 0 && !MP_UI_GetCancelRequest()) {
            // The queue may run commands out of order, so the read has to name the kernel events
            // it depends on.
            if (!checkErr(clEnqueueReadBuffer(queue, stripeResult, CL_FALSE, (size_t)startRow * destinationRowBytes,
                                              (size_t)computed * destinationRowBytes,
                                              scratch + (size_t)c * destinationRowBytes,
                                              (cl_uint)m_kernelEvents.size(),
                                              m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr),
                          "clEnqueueReadBuffer"))
                status = kDeviceFailure;
        }
        // Also reached after a failure above, because commands already queued still use source,
        // params and the scratch buffer.
        if (!checkErr(clFlush(queue), "clFlush") || !checkErr(clFinish(queue), "clFinish"))
            status = kDeviceFailure;
        releaseEvents(m_uploadEvents);
        releaseEvents(m_kernelEvents);
        ProgressSetEngineValue(progressId,
                               progressOffset + progressScale * (float)(c + MP_KERNELSTRIPE_HEIGHT) / (float)height);
    }
    // The CPU fall-back gets the same params and works on the whole image, so no stripe offset may
    // remain.
    params->y_offset = 0;

    // A cancelled run leaves the destination as it was: the scratch buffer
    // holds only part of the result.
    if (status == 0 && !cancelled && !MP_UI_GetCancelRequest())
        std::memcpy(destination, scratch, (size_t)height * destinationRowBytes);
    if (kernel)
        checkErr(clReleaseKernel(kernel), "clReleaseKernel");
    for (cl_mem buffer : {stripeSource, stripeResult, paramBuffer})
        if (buffer)
            checkErr(clReleaseMemObject(buffer), "clReleaseMemObject");
    return status;
}
