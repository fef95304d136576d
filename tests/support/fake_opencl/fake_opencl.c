/*
 * A stand-in OpenCL runtime for the tests of the failure paths. It offers one
 * platform with a CPU and a GPU device that hold buffers in host memory but
 * contain no kernels. The environment variable QUORVEL_FAKE_OPENCL, read at
 * every call, changes its behaviour; it holds any of these words:
 *   nodevice      no device of any type
 *   v10           the devices report "OpenCL 1.0"
 *   unavailable   the devices are not available
 *   mem512        the largest allocation is 512 MiB (else 256 MiB)
 *   inorderonly   an out-of-order queue is refused with -35
 *   buildfail     every program build fails with a build log
 *   nomemory      every buffer creation fails with -4
 * Built without clFinish when FAKE_OPENCL_WITHOUT_CLFINISH is defined.
 */
#define CL_TARGET_OPENCL_VERSION 120
#define CL_USE_DEPRECATED_OPENCL_1_2_APIS
#include <CL/cl.h>

#include <stdlib.h>
#include <string.h>

/* Keeps the entry points visible to a loader even when the library is built with hidden symbols;
   the static helpers stay private. */
#define EXPORT __attribute__((visibility("default")))

/* Searches the variable's text for the word as a substring, so several words can be combined with
   any separator. A new word must neither contain nor be part of an existing one, or both would
   switch on together. An unset variable means every word is off. */
static int has(const char* word)
{
    const char* value = getenv("QUORVEL_FAKE_OPENCL");
    return value && strstr(value, word) != NULL;
}

/* Objects are small heap records; the counter tells the tests what leaked. */
struct fake_object {
    /* 1 context, 2 program, 3 command queue, 4 buffer, 5 event. */
    int kind;
    /* Size and data are filled in for buffers only; for the other kinds they stay zero from
       calloc. */
    size_t size;
    unsigned char* data;
};

/* Only events and buffers are counted: creation adds one, release takes one away, so both counters
   return to 0 once everything has been released. */
static int g_live_events = 0;
static int g_live_buffers = 0;
/* The addresses of these three tags serve as the platform and device handles. Their values are
   never read, and nothing frees them. */
static int g_platform_tag;
static int g_cpu_tag;
static int g_gpu_tag;

EXPORT int quorvelFakeLiveEvents(void) { return g_live_events; }
EXPORT int quorvelFakeLiveBuffers(void) { return g_live_buffers; }

static struct fake_object* make(int kind)
{
    struct fake_object* object = calloc(1, sizeof *object);
    object->kind = kind;
    return object;
}

/* Every event handed out must be made here, so that the count matches the decrement in
   clReleaseEvent. */
static cl_event make_event(void)
{
    ++g_live_events;
    return (cl_event)make(5);
}

/* Serves the usual two-step query: a call without an output buffer learns the size, a second one
   fetches the value. The size is written before the capacity check, so a caller whose buffer is
   too small still learns what it needs: the platform text takes 9 bytes with its terminator, so a
   capacity of 8 fails but reports 9. */
static cl_int info_out(const void* value, size_t size, size_t capacity, void* out, size_t* size_ret)
{
    if (size_ret)
        *size_ret = size;
    if (out) {
        if (capacity < size)
            return CL_INVALID_VALUE;
        memcpy(out, value, size);
    }
    return CL_SUCCESS;
}

/* The platform exists under every setting; "nodevice" takes away the devices only. */
EXPORT cl_int clGetPlatformIDs(cl_uint entries, cl_platform_id* platforms, cl_uint* count)
{
    if (count)
        *count = 1;
    if (platforms && entries > 0)
        platforms[0] = (cl_platform_id)&g_platform_tag;
    return CL_SUCCESS;
}

EXPORT cl_int clGetPlatformInfo(cl_platform_id platform, cl_platform_info name, size_t capacity, void* value,
                                size_t* size_ret)
{
    static const char text[] = "Stand-in";
    return info_out(text, sizeof text, capacity, value, size_ret);
}

/* Each call yields at most one device. The GPU bit is tested first, so a request for all types
   gets the GPU, and the CPU is reached only by a request without that bit. A type with neither
   bit, such as the default type alone, finds nothing. */
EXPORT cl_int clGetDeviceIDs(cl_platform_id platform, cl_device_type type, cl_uint entries, cl_device_id* devices,
                             cl_uint* count)
{
    if (has("nodevice") || !(type & (CL_DEVICE_TYPE_CPU | CL_DEVICE_TYPE_GPU))) {
        if (count)
            *count = 0;
        return CL_DEVICE_NOT_FOUND;
    }
    if (count)
        *count = 1;
    if (devices && entries > 0)
        devices[0] = (cl_device_id)((type & CL_DEVICE_TYPE_GPU) ? &g_gpu_tag : &g_cpu_tag);
    return CL_SUCCESS;
}

/* Each value goes into a local of the exact type the query is defined with, because info_out
   copies and reports sizeof that local. A wrong type would give the caller a wrong size. */
EXPORT cl_int clGetDeviceInfo(cl_device_id device, cl_device_info name, size_t capacity, void* value,
                              size_t* size_ret)
{
    cl_bool flag;
    cl_uint number;
    cl_ulong big;
    size_t sizes[3] = {256, 256, 256};
    size_t group = 256;
    switch (name) {
    case CL_DEVICE_AVAILABLE:
        flag = has("unavailable") ? CL_FALSE : CL_TRUE;
        return info_out(&flag, sizeof flag, capacity, value, size_ret);
    case CL_DEVICE_COMPILER_AVAILABLE:
        flag = CL_TRUE;
        return info_out(&flag, sizeof flag, capacity, value, size_ret);
    case CL_DEVICE_MAX_MEM_ALLOC_SIZE:
        /* 512 MiB or 256 MiB, in bytes. */
        big = has("mem512") ? 536870912ull : 268435456ull;
        return info_out(&big, sizeof big, capacity, value, size_ret);
    case CL_DEVICE_GLOBAL_MEM_SIZE:
    case CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE:
    case CL_DEVICE_LOCAL_MEM_SIZE:
        /* 1 GiB, which stays above the largest single allocation under either setting. */
        big = 1073741824ull;
        return info_out(&big, sizeof big, capacity, value, size_ret);
    case CL_DEVICE_VERSION: {
        const char* text = has("v10") ? "OpenCL 1.0 Stand-in" : "OpenCL 1.2 Stand-in";
        /* The text is reached through a pointer, so its length comes from strlen, plus one for the
           terminator; sizeof would give the size of the pointer. */
        return info_out(text, strlen(text) + 1, capacity, value, size_ret);
    }
    case CL_DEVICE_OPENCL_C_VERSION: {
        const char* text = "OpenCL C 1.2 Stand-in";
        return info_out(text, strlen(text) + 1, capacity, value, size_ret);
    }
    case CL_DEVICE_NAME: {
        /* The only answer that depends on the device handle. */
        const char* text = device == (cl_device_id)&g_gpu_tag ? "Stand-in GPU" : "Stand-in CPU";
        return info_out(text, strlen(text) + 1, capacity, value, size_ret);
    }
    case CL_DEVICE_MAX_COMPUTE_UNITS:
        number = 1;
        return info_out(&number, sizeof number, capacity, value, size_ret);
    case CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS:
        number = 3;
        return info_out(&number, sizeof number, capacity, value, size_ret);
    case CL_DEVICE_MAX_WORK_ITEM_SIZES:
        /* Three entries, matching the 3 dimensions reported above; the two must change together. */
        return info_out(sizes, sizeof sizes, capacity, value, size_ret);
    case CL_DEVICE_MAX_WORK_GROUP_SIZE:
        return info_out(&group, sizeof group, capacity, value, size_ret);
    default:
        /* A query without a case fails and leaves the outputs untouched, so code that asks for a
           further property needs a case here. */
        return CL_INVALID_VALUE;
    }
}

EXPORT cl_context clCreateContext(const cl_context_properties* properties, cl_uint count,
                                  const cl_device_id* devices,
                                  void(CL_CALLBACK* notify)(const char*, const void*, size_t, void*), void* user,
                                  cl_int* status)
{
    if (status)
        *status = CL_SUCCESS;
    return (cl_context)make(1);
}

EXPORT cl_int clReleaseContext(cl_context context)
{
    free(context);
    return CL_SUCCESS;
}

EXPORT cl_program clCreateProgramWithSource(cl_context context, cl_uint count, const char** strings,
                                            const size_t* lengths, cl_int* status)
{
    if (status)
        *status = CL_SUCCESS;
    return (cl_program)make(2);
}

/* The outcome is decided when the call is made and returned directly; the callback is never
   invoked. */
EXPORT cl_int clBuildProgram(cl_program program, cl_uint count, const cl_device_id* devices, const char* options,
                             void(CL_CALLBACK* notify)(cl_program, void*), void* user)
{
    return has("buildfail") ? CL_BUILD_PROGRAM_FAILURE : CL_SUCCESS;
}

/* Returns the same log for any query name and whether or not the build failed. It takes 26 bytes
   with its terminator. */
EXPORT cl_int clGetProgramBuildInfo(cl_program program, cl_device_id device, cl_program_build_info name,
                                    size_t capacity, void* value, size_t* size_ret)
{
    static const char log[] = "stand-in build log: error";
    return info_out(log, sizeof log, capacity, value, size_ret);
}

EXPORT cl_int clReleaseProgram(cl_program program)
{
    free(program);
    return CL_SUCCESS;
}

EXPORT cl_command_queue clCreateCommandQueue(cl_context context, cl_device_id device,
                                             cl_command_queue_properties properties, cl_int* status)
{
    /* Only the out-of-order request is refused, so a caller that tries again without that flag
       gets its queue. */
    if ((properties & CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE) && has("inorderonly")) {
        if (status)
            *status = CL_INVALID_QUEUE_PROPERTIES;
        return NULL;
    }
    if (status)
        *status = CL_SUCCESS;
    return (cl_command_queue)make(3);
}

EXPORT cl_int clReleaseCommandQueue(cl_command_queue queue)
{
    free(queue);
    return CL_SUCCESS;
}

EXPORT cl_mem clCreateBuffer(cl_context context, cl_mem_flags flags, size_t size, void* host, cl_int* status)
{
    /* Refuses before anything is allocated or counted, so a failed creation leaves the live count
       as it was. */
    if (has("nomemory")) {
        if (status)
            *status = CL_MEM_OBJECT_ALLOCATION_FAILURE;
        return NULL;
    }
    struct fake_object* buffer = make(4);
    buffer->size = size;
    /* Contents start as zeros whatever the flags and host pointer say; data gets in through
       clEnqueueWriteBuffer. A size of 0 still allocates one byte, since calloc may return null for
       zero bytes, while the recorded size stays 0. */
    buffer->data = calloc(size ? size : 1, 1);
    ++g_live_buffers;
    if (status)
        *status = CL_SUCCESS;
    return (cl_mem)buffer;
}

/* There is no reference count: one release destroys the buffer. Null is refused before the counter
   changes. */
EXPORT cl_int clReleaseMemObject(cl_mem memory)
{
    struct fake_object* buffer = (struct fake_object*)memory;
    if (!buffer)
        return CL_INVALID_MEM_OBJECT;
    free(buffer->data);
    free(buffer);
    --g_live_buffers;
    return CL_SUCCESS;
}

EXPORT cl_int clEnqueueWriteBuffer(cl_command_queue queue, cl_mem memory, cl_bool blocking, size_t offset,
                                   size_t size, const void* data, cl_uint waits, const cl_event* wait_list,
                                   cl_event* event)
{
    struct fake_object* buffer = (struct fake_object*)memory;
    /* The range must end within the buffer: with 16 bytes, offset 8 and size 8 fit, size 9 is
       refused. A refused call copies nothing and makes no event. */
    if (!buffer || offset + size > buffer->size)
        return CL_INVALID_VALUE;
    /* The copy is complete on return even for a non-blocking call, so the event stands for
       finished work and the wait list needs no attention. */
    memcpy(buffer->data + offset, data, size);
    /* An event is made only on request, and the caller must release it or it stays in the live
       count. */
    if (event)
        *event = make_event();
    return CL_SUCCESS;
}

EXPORT cl_int clEnqueueReadBuffer(cl_command_queue queue, cl_mem memory, cl_bool blocking, size_t offset,
                                  size_t size, void* data, cl_uint waits, const cl_event* wait_list,
                                  cl_event* event)
{
    struct fake_object* buffer = (struct fake_object*)memory;
    if (!buffer || offset + size > buffer->size)
        return CL_INVALID_VALUE;
    /* Sees every earlier write, because writes copy at once; the same range rule and event
       ownership apply as for writing. */
    memcpy(data, buffer->data + offset, size);
    if (event)
        *event = make_event();
    return CL_SUCCESS;
}

/* The stand-in holds no kernels: every operator falls back to the CPU. */
EXPORT cl_kernel clCreateKernel(cl_program program, const char* name, cl_int* status)
{
    if (status)
        *status = CL_INVALID_KERNEL_NAME;
    return NULL;
}

EXPORT cl_int clSetKernelArg(cl_kernel kernel, cl_uint index, size_t size, const void* value)
{
    return CL_INVALID_KERNEL;
}

EXPORT cl_int clEnqueueNDRangeKernel(cl_command_queue queue, cl_kernel kernel, cl_uint dimensions,
                                     const size_t* offset, const size_t* global, const size_t* local, cl_uint waits,
                                     const cl_event* wait_list, cl_event* event)
{
    /* No event is made here, so a caller has none to release after this failure. */
    return CL_INVALID_KERNEL;
}

EXPORT cl_int clReleaseKernel(cl_kernel kernel) { return CL_INVALID_KERNEL; }

EXPORT cl_int clFlush(cl_command_queue queue) { return CL_SUCCESS; }

#ifndef FAKE_OPENCL_WITHOUT_CLFINISH
/* Nothing is ever pending, as transfers finish inside their own calls. Leaving the function out
   makes a lookup of its symbol in this library fail. */
EXPORT cl_int clFinish(cl_command_queue queue) { return CL_SUCCESS; }
#endif

/* Counterpart of make_event; null is refused before the counter changes, so it cannot distort the
   count. */
EXPORT cl_int clReleaseEvent(cl_event event)
{
    if (!event)
        return CL_INVALID_EVENT;
    free(event);
    --g_live_events;
    return CL_SUCCESS;
}
