// One-pass device runs and the launching of kernels in packs.

#include "engine/compute/opencl_manager.h"

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/float_to_int.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kDeviceRunSeparator = "_____________________________________________________________";
// Above this many pixels the automatic choice in executeKernelComplete stays on the CPU; a forced
// mode still overrides it.
const double kRunPixelLimit = 715827881.0;
const cl_int kRunDeviceFailure = -6;

char g_completeNameBuffer[256];

// Shrinks the pack as the kernel radius k grows, since a larger kernel costs more per pixel.
// Bounds are inclusive: 10 gives 112, 11 gives 96.
int packMultiplier(int k)
{
    if (k <= 2) return 128;
    if (k <= 10) return 112;
    if (k <= 20) return 96;
    if (k <= 30) return 88;
    if (k <= 50) return 80;
    if (k <= 70) return 72;
    if (k <= 110) return 64;
    if (k <= 150) return 56;
    if (k <= 250) return 48;
    if (k <= 350) return 40;
    if (k <= 450) return 36;
    return 32;
}

}  // namespace

int MP_getPixelPerKernelPack(const char* name, MP_Params* params)
{
    const int k = MP_TruncToInt((float)MP_getKernelRadius(name, params) * params->unit_kernel_multiplier);
    int n = packMultiplier(k);
    if (k > 2)
        n = (int)((params->kernel_exponent + 1.0f) * 0.5f * (float)n);
    const int passes = MP_HDPassCount(name, params);
    if (passes > 0)
        n = passes;
    // Kept within 2 to 256 units, so an extreme exponent or pass count cannot shrink a pack to
    // nothing or let it grow without limit.
    if (n < 2)
        n = 2;
    if (n > 256)
        n = 256;
    return n * MP_UI_GetMaxPixelPerKernelPack();
}

// Measures nothing: it sets the pack unit to a fixed 8192 pixels, which MP_getPixelPerKernelPack
// multiplies by 2 to 256, and prints the stored value.
void OpenCLManager::calcPixelPerKernelPack()
{
    MP_UI_SetMaxPixelPerKernelPack(8192);
    printf("%s\n", kDeviceRunSeparator);
    printf("Calculating PixelPerKernelPack\n");
    printf("MaxPixelPerKernelPack: %d\n", MP_UI_GetMaxPixelPerKernelPack());
    printf("%s\n", kDeviceRunSeparator);
    fflush(stdout);
}

// Runs a kernel whose arguments are already set over the given rows, pack by pack, finishing the
// queue after each one so that progress moves and a cancel takes effect between packs. A cancelled
// run also returns 0, so the caller has to query the cancel request itself before using the
// output.
int OpenCLManager::enqueueKernel(cl_kernel kernel, int firstRow, int width, int rows, int packPixels,
                                 cl_command_queue queue, int progressId, float progressOffset, float progressScale)
{
    if (MP_UI_GetCancelRequest())
        return 0;
    double stamp = MP_GetTimeStamp();

    const cl_device_type deviceType =
        MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
    cl_platform_id platforms[2] = {nullptr, nullptr};
    cl_uint numPlatforms = 0;
    cl_device_id devices[2] = {nullptr, nullptr};
    cl_uint numDevices = 0;
    cl_uint dimensions = 0;
    size_t itemSizes[16] = {0};
    size_t groupSize = 1;
    // The order matters: dimensions is checked to be 1 to 16 before it sizes the next query,
    // because itemSizes has 16 entries. Only the first platform and its first device of the wanted
    // type are used.
    if (!checkErr(clGetPlatformIDs(2, platforms, &numPlatforms), "clGetPlatformIDs, num_entries")
        || numPlatforms == 0
        || !checkErr(clGetDeviceIDs(platforms[0], deviceType, 2, devices, &numDevices), "clGetDeviceIDs, platforms")
        || numDevices == 0
        || !checkErr(clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dimensions, &dimensions,
                                     nullptr), "max_work_item_dimensions")
        || dimensions < 1 || dimensions > 16
        || !checkErr(clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(size_t) * dimensions,
                                     itemSizes, nullptr), "max_work_item_sizes")
        || !checkErr(clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof groupSize, &groupSize,
                                     nullptr), "max_work_group_size"))
        return kRunDeviceFailure;

    // Groups are one row high, so lw alone is the group size and must respect the device's group
    // limit, its first item size and the image width.
    size_t localLimit = groupSize < 256 ? groupSize : 256;
    size_t lw = itemSizes[0] < localLimit ? itemSizes[0] : localLimit;
    if (lw > (size_t)width)
        lw = (size_t)width;
    // A zero lw, as with a width of 0, would divide by zero in the next step; no rows simply means
    // no work.
    if (lw == 0 || rows <= 0)
        return rows <= 0 ? 0 : kRunDeviceFailure;
    // OpenCL 1.2 needs a global size divisible by the local one. Width 1000 with lw 256 gives gw
    // 768; the remaining 232 columns are launched afterwards with a local size of 232.
    const size_t gw = ((size_t)width / lw) * lw;

    const double total = (double)width * (double)rows;
    double launched = 0.0;
    int status = 0;

    // Launches the columns [x0, x0 + columns) in packs of rowsPerPack rows.
    auto launchColumns = [&](size_t x0, size_t columns, size_t local) {
        // Whole rows only: 720896 pixels over 768 columns make 938 rows, and the number of rows
        // asked for caps the result.
        const size_t rowsPerPack = (size_t)packPixels / columns < (size_t)rows ? (size_t)packPixels / columns
                                                                                : (size_t)rows;
        if (rowsPerPack == 0) {
            // A zero-sized launch would either fail or, where the runtime
            // accepts it, never advance.
            checkErr(kRunDeviceFailure, "enqueueKernel, pack narrower than one row");
            status = kRunDeviceFailure;
            return;
        }
        size_t done = 0;
        while (done < (size_t)rows && status == 0 && !MP_UI_GetCancelRequest()) {
            const size_t height = (size_t)rows - done < rowsPerPack ? (size_t)rows - done : rowsPerPack;
            // The offset makes get_global_id return absolute image coordinates, so the kernel need
            // not know about packs or the right-hand strip.
            const size_t offset[2] = {x0, (size_t)firstRow + done};
            const size_t global[2] = {columns, height};
            const size_t localSize[2] = {local, 1};
            cl_event event = nullptr;
            // Uploads are non-blocking, so each pack waits for their events. OpenCL rejects a
            // non-null wait list of length 0, hence the null pointer.
            cl_int err = clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, localSize,
                                                (cl_uint)m_uploadEvents.size(),
                                                m_uploadEvents.empty() ? nullptr : m_uploadEvents.data(), &event);
            if (!checkErr(err, "clEnqueueNDRangeKernel")) {
                status = kRunDeviceFailure;
                break;
            }
            m_kernelEvents.push_back(event);
            launched += (double)columns * (double)height;
            // The launched count runs across both column strips. With offset 0.5 and scale 0.25,
            // half the pixels give 0.625.
            const float fraction = progressOffset + progressScale * (float)(launched / total);
            if (progressId >= 0 && MP_GetElapsedMs(stamp) >= 100.0) {
                ProgressSetEngineValue(progressId, fraction);
                stamp = MP_GetTimeStamp();
            } else {
                MP_UpdateProgressMax(fraction);
            }
            if (!checkErr(clFinish(queue), "clFinish")) {
                status = kRunDeviceFailure;
                break;
            }
            done += height;
        }
    };

    launchColumns(0, gw, lw);
    if (gw < (size_t)width && status == 0 && !MP_UI_GetCancelRequest()) {
        const size_t rw = (size_t)width - gw;
        launchColumns(gw, rw, rw);
    }
    return status;
}

// Copies the result kept by an earlier step into target. It sits in the input slot because the
// slots are swapped when a step leaves its result on the device. With nothing pending this
// succeeds and leaves target alone. The buffers are released even when the read fails, so there is
// no second attempt.
bool OpenCLManager::takeResultFromDevice(unsigned short* target, int width, int height, int bytesPerPixel)
{
    if (!m_resultOnDevice)
        return true;
    bool ok = false;
    cl_context context;
    cl_command_queue queue;
    cl_program program;
    // The objects are those of the mode that produced the result, which can differ from the
    // current one; a size mismatch would overrun or misread target.
    if (deviceObjects(m_resultMode, &context, &queue, &program) && m_imageBuffers[m_inputSlot]
        && width == m_resultWidth && height == m_resultHeight && bytesPerPixel == m_resultBytesPerPixel) {
        const size_t bytes = (size_t)width * (size_t)height * (size_t)bytesPerPixel;
        ok = checkErr(clEnqueueReadBuffer(queue, m_imageBuffers[m_inputSlot], CL_TRUE, 0, bytes, target, 0,
                                          nullptr, nullptr), "clEnqueueReadBuffer")
            && checkErr(clFinish(queue), "clFinish");
    }
    if (!ok)
        printf("OpenCLManager::takeResultFromDevice() -> the result of the previous step could not be read back\n");
    releaseImageBuffers();
    return ok;
}

// Brings a pending result back to main memory. When the geometry matches the coming step it goes
// into source, which that step then reads; otherwise it goes to m_resultOwner, the destination of
// the step that left it, in that step's own size, so that buffer must still be alive. A failed
// read is only printed.
void OpenCLManager::settleResultOnDevice(unsigned short* source, int width, int height, int bytesPerPixel)
{
    if (!m_resultOnDevice)
        return;
    if (width == m_resultWidth && height == m_resultHeight && bytesPerPixel == m_resultBytesPerPixel)
        takeResultFromDevice(source, width, height, bytesPerPixel);
    else
        takeResultFromDevice(m_resultOwner, m_resultWidth, m_resultHeight, m_resultBytesPerPixel);
}

// Runs one operator step on the device picked here and falls back to runOnCpu when the device run
// fails. Clearing upload continues from the result the previous step left on the device; clearing
// download leaves this step's result there, so after a device run destination does not hold it
// yet.
int OpenCLManager::executeKernelComplete(const char* name, int width, int height, unsigned short* source,
                                         unsigned short* destination, int sourceBytesPerPixel,
                                         int destinationBytesPerPixel, MP_Params* params, int progressId,
                                         float progressOffset, float progressScale, bool upload, bool download)
{
    std::strncpy(g_completeNameBuffer, name, sizeof g_completeNameBuffer - 1);
    g_completeNameBuffer[sizeof g_completeNameBuffer - 1] = '\0';

    // A step of another size cannot continue from the result on the device.
    if (m_resultOnDevice && !upload
        && (width != m_resultWidth || height != m_resultHeight || sourceBytesPerPixel != m_resultBytesPerPixel))
        settleResultOnDevice(source, width, height, sourceBytesPerPixel);
    // Without a result on the device there is nothing to continue from.
    if (!m_resultOnDevice)
        upload = true;
    else if (upload)
        releaseImageBuffers();  // the caller hands a fresh image

    // Later assignments win: CPU, then the OpenCL CPU device, then the GPU. An operator marked as
    // CPU-only keeps the first, even under a forced mode.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool cpuOnly = MP_isCPUKernel(name) != 0;
    const double pixels = (double)width * (double)height;
    if (pixels <= kRunPixelLimit && !cpuOnly) {
        // Both images together must stay below the mode's allocation limit: 4000 x 3000 at 6 bytes
        // per pixel on each side needs a limit above 144000000.
        const double bytes = (double)(sourceBytesPerPixel + destinationBytesPerPixel) * pixels;
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > bytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > bytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    if (MP_UI_GetCalcForceMode() != MP_CALCMODE_NONE && !cpuOnly)
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
    // Has to precede the parameter upload and the pack size calculation, which both read it.
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();

    const int mode = MP_UI_GetCalcMode();
    int status = 0;
    bool cancelled = false;
    if (mode != MP_CALCMODE_CPU && m_resultOnDevice && m_resultMode != mode)
        status = kRunDeviceFailure;  // the pending result lives on another device

    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    if (mode != MP_CALCMODE_CPU && status == 0) {
        if (!deviceObjects(mode, &context, &queue, &program))
            status = kRunDeviceFailure;
    }

    if (mode != MP_CALCMODE_CPU && status == 0) {
        const size_t sourceBytes = (size_t)width * (size_t)height * (size_t)sourceBytesPerPixel;
        const size_t destinationBytes = (size_t)width * (size_t)height * (size_t)destinationBytesPerPixel;
        cl_mem paramBuffer = nullptr;
        cl_int err = CL_SUCCESS;
        // A buffer left by the previous kept step is reused: the input slot then holds that step's
        // output, and creating a new one would lose it.
        if (!m_imageBuffers[m_inputSlot]) {
            m_imageBuffers[m_inputSlot] = clCreateBuffer(context, CL_MEM_READ_WRITE, sourceBytes, nullptr, &err);
            if (!checkErr(err, "clCreateBuffer"))
                status = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : kRunDeviceFailure;
        }
        if (status == 0 && !m_imageBuffers[m_outputSlot]) {
            m_imageBuffers[m_outputSlot] =
                clCreateBuffer(context, CL_MEM_READ_WRITE, destinationBytes, nullptr, &err);
            if (!checkErr(err, "clCreateBuffer"))
                status = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : kRunDeviceFailure;
        }
        if (status == 0) {
            paramBuffer = clCreateBuffer(context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
            if (!checkErr(err, "clCreateBuffer"))
                status = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : kRunDeviceFailure;
        }

        // An in-place result is read into the scratch buffer first, so that a
        // failure after the read still leaves the source intact for the CPU.
        unsigned short* readTarget = destination;
        const bool inPlace = (const void*)source == (const void*)destination;
        if (status == 0 && download && inPlace) {
            readTarget = static_cast<unsigned short*>(MP_GetBuffer(destinationBytes));
            if (!readTarget)
                status = -1;
        }

        cl_kernel kernel = nullptr;
        bool downloaded = false;
        if (status == 0) {
            releaseEvents(m_uploadEvents);
            releaseEvents(m_kernelEvents);
            cl_event event = nullptr;
            // Both uploads are non-blocking, so source and params must stay unchanged until the
            // queue is finished.
            if (upload) {
                if (checkErr(clEnqueueWriteBuffer(queue, m_imageBuffers[m_inputSlot], CL_FALSE, 0, sourceBytes,
                                                  source, 0, nullptr, &event), "clEnqueueWriteBuffer"))
                    m_uploadEvents.push_back(event);
                else
                    status = kRunDeviceFailure;
            }
            event = nullptr;
            if (status == 0) {
                if (checkErr(clEnqueueWriteBuffer(queue, paramBuffer, CL_FALSE, 0, sizeof(MP_Params), params, 0,
                                                  nullptr, &event), "clEnqueueWriteBuffer"))
                    m_uploadEvents.push_back(event);
                else
                    status = kRunDeviceFailure;
            }
        }
        if (status == 0) {
            kernel = clCreateKernel(program, name, &err);
            if (!checkErr(err, "clCreateKernel") || !kernel)
                status = kRunDeviceFailure;
        }
        if (status == 0) {
            const cl_uint sizeX = (cl_uint)width;
            const cl_uint sizeY = (cl_uint)height;
            if (!checkErr(clSetKernelArg(kernel, 0, sizeof sizeX, &sizeX), "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 1, sizeof sizeY, &sizeY), "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 2, sizeof(cl_mem), &m_imageBuffers[m_inputSlot]),
                             "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 3, sizeof(cl_mem), &m_imageBuffers[m_outputSlot]),
                             "clSetKernelArg")
                || !checkErr(clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramBuffer), "clSetKernelArg"))
                status = kRunDeviceFailure;
        }
        if (status == 0)
            status = enqueueKernel(kernel, 0, width, height, MP_getPixelPerKernelPack(name, params), queue,
                                   progressId, progressOffset, progressScale);
        // Read once, so that the decisions below agree. Without it a half-computed image would be
        // downloaded, because enqueueKernel reports a cancel as 0.
        cancelled = MP_UI_GetCancelRequest() != 0;
        if (status == 0 && !cancelled && download) {
            if (checkErr(clEnqueueReadBuffer(queue, m_imageBuffers[m_outputSlot], CL_FALSE, 0, destinationBytes,
                                             readTarget, (cl_uint)m_kernelEvents.size(),
                                             m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr),
                         "clEnqueueReadBuffer"))
                downloaded = true;
            else
                status = kRunDeviceFailure;
        }
        // Needed after failures too: queued transfers may still be using source, params or
        // readTarget. The result read is complete only after this, so the copy to destination has
        // to come later.
        if (queue) {
            if (!checkErr(clFlush(queue), "clFlush") || !checkErr(clFinish(queue), "clFinish"))
                status = kRunDeviceFailure;
        }
        if (kernel)
            checkErr(clReleaseKernel(kernel), "clReleaseKernel");
        releaseEvents(m_uploadEvents);
        releaseEvents(m_kernelEvents);
        if (status == 0 && downloaded && readTarget != destination)
            std::memcpy(destination, readTarget, destinationBytes);

        if ((status != 0 || cancelled) && !upload) {
            // The input buffer still holds the previous step's result (the
            // kernel writes only the output buffer): the CPU continues from
            // it, and a cancelled chain keeps the steps done before.
            settleResultOnDevice(source, width, height, sourceBytesPerPixel);
        }
        if (download || status != 0 || cancelled) {
            releaseImageBuffers();
        } else {
            // Swapping makes this output the next step's input without a transfer. The recorded
            // mode, size and owner let later calls check whether they can continue from it and
            // tell them where to put it otherwise.
            const int slot = m_inputSlot;
            m_inputSlot = m_outputSlot;
            m_outputSlot = slot;
            m_resultOnDevice = true;
            m_resultMode = mode;
            m_resultWidth = width;
            m_resultHeight = height;
            m_resultBytesPerPixel = destinationBytesPerPixel;
            m_resultOwner = destination;
        }
        if (paramBuffer)
            checkErr(clReleaseMemObject(paramBuffer), "clReleaseMemObject");
    } else if (m_resultOnDevice) {
        // The step runs on the CPU: it needs the previous step's result.
        settleResultOnDevice(source, width, height, sourceBytesPerPixel);
    }

    // A run cancelled on the device without a failure has status 0 and returns 0, so the step is
    // not repeated on the CPU.
    if (mode == MP_CALCMODE_CPU || status != 0)
        return runOnCpu(name, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                        params, progressId, progressOffset, progressScale);
    return 0;
}

// Switches the mode first, then reads the unit multiplier again and rebuilds the shape table in
// params from the resulting radius, so that the CPU driver does not work with values set for the
// device. A radius below 1 is raised to 1.
int OpenCLManager::runOnCpu(const char* name, int width, int height, unsigned short* source,
                            unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                            MP_Params* params, int progressId, float progressOffset, float progressScale)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    int k = MP_TruncToInt((float)MP_getKernelRadius(name, params) * params->unit_kernel_multiplier);
    MP_CalcKernelShapeTable(k < 1 ? 1 : k, params);
    return MP_calcCPUKernel(name, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                            params, progressId, progressOffset, progressScale);
}
