/*
 * Computes the retinex image in float and stores it as 16-bit values. For each plane runCore loads
 * P, then at each scale filters rows from P to Q and columns from Q back to P, and adds the
 * logarithm of P to the accumulation. Restoration turns these sums into log-domain values, and
 * normalisation maps a fixed window of them to the output range. The workers share one RetinexJob
 * whose channel, scale and coefficients change between passes, so each pass must end before the
 * next begins.
 */
#include "engine/operators/tonemapping/retinex.h"

#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// Turns sigma into the filter parameter q and then into the feedback weights. B is chosen so that
// B plus the weights over b0 make 1, which leaves a constant signal unchanged.
void MP_RecursiveGaussCoefs(MP_RecursiveGauss* coefs, float sigma)
{
    float q;
    // The square root formula holds only below 2.5, where its argument is still positive. Sigma 2,
    // the smallest width from MP_RetinexScales, takes that branch and gives q of about 1.153.
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else if (sigma >= 0.5f)
        q = 3.97156f - 4.14554f * (float)std::sqrt(1.0 - 0.26891 * (double)sigma);
    else
        q = 0.1147705f;
    const float q2 = q * q;
    const float q3 = q2 * q;
    coefs->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    coefs->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    coefs->b2 = -(1.4281f * q2 + 1.26661f * q3);
    coefs->b3 = 0.422205f * q3;
    coefs->B = 1.0f - (coefs->b1 + coefs->b2 + coefs->b3) / coefs->b0;
}

// The input is read only in the forward run and the output written only in the backward run. Both
// runs feed on their own earlier values, so a line cannot be split between tasks.
void MP_RecursiveGaussLine(const float* in, float* out, float* forward, float* backward, int length, int step,
                           const MP_RecursiveGauss* c)
{
    // An empty line has no first sample to pad with.
    if (length <= 0)
        return;
    // forward[i + 3] holds w[i]; three leading copies of the first sample.
    forward[0] = forward[1] = forward[2] = in[0];
    for (int i = 0; i < length; ++i)
        forward[i + 3] =
            c->B * in[(int64_t)i * step] + (c->b1 * forward[i + 2] + c->b2 * forward[i + 1] + c->b3 * forward[i]) / c->b0;
    // backward[i] holds y[i]; three trailing copies of the last forward value.
    backward[length] = backward[length + 1] = backward[length + 2] = forward[length + 2];
    // Goes from the end because each value needs the three after it; the padding serves the last
    // sample.
    for (int i = length - 1; i >= 0; --i) {
        backward[i] = c->B * forward[i + 3] +
                      (c->b1 * backward[i + 1] + c->b2 * backward[i + 2] + c->b3 * backward[i + 3]) / c->b0;
        out[(int64_t)i * step] = backward[i];
    }
}

// Widths grow with the square of k, so small scales lie closer together. With count 5 and m 100
// they are 2, 5.125, 14.5, 30.125 and 52. A count of 1 gives just 2, and the lower limit on the
// divisor avoids 0 / 0.
void MP_RetinexScales(float* list, int count, int m)
{
    const float half = (float)m / 2.0f;
    const float last = (float)std::max(1, count - 1);
    for (int k = 0; k < count; ++k) {
        const float t = (float)k / last;
        list[k] = 2.0f + half * t * t;
    }
}

namespace {

struct RetinexJob {
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;
    uint16_t* result = nullptr;
    const MP_Params* params = nullptr;
    const uint16_t* prefilter = nullptr;
    int channel = 0;  // channel of the plane job, slot of the accumulation
    int scale = 0;
    int scales = 1;
    float lower = 0.0f;
    float range = 1.0f;
    bool luminance = false;
    MP_RecursiveGauss coefs{};
    // P holds the loaded plane and, after each scale, the smoothed one; Q holds the rows-only
    // result in between.
    float* P = nullptr;
    float* Q = nullptr;
    float* accumulation = nullptr;
    // Room for 64 tasks, the limit that runCore puts on the thread count.
    float* lines[128] = {};  // two line buffers a task, at 2 i and 2 i + 1
};

const RetinexJob& jobOf(const TaskFuncParams& task)
{
    return *static_cast<const RetinexJob*>(task.job);
}

void channelPlaneWorker(TaskFuncParams task)
{
    const RetinexJob& job = jobOf(task);
    // Adding 1 keeps the logarithm taken later away from zero: channel values 0 to 65535 become 1
    // to about 257.
    for (int64_t i = task.rowBegin; i < task.rowEnd; ++i)
        job.P[i] = (float)job.source[i * 3 + job.channel] / 256.0f + 1.0f;
}

void luminancePlaneWorker(TaskFuncParams task)
{
    const RetinexJob& job = jobOf(task);
    const float lr = job.params->lumr, lg = job.params->lumg, lb = job.params->lumb;
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = (int64_t)y * job.width + x;
            const uint16_t* s = job.source + i * 3;
            if (job.prefilter) {
                const uint16_t* w = job.prefilter + i * 3;
                // A weight of 32767 counts as 1, so weights adding up to 32767 keep the value of a
                // grey pixel. The products are formed in float because two 16-bit values
                // multiplied as int can overflow.
                job.P[i] = ((float)s[0] * w[0] + (float)s[1] * w[1] + (float)s[2] * w[2]) / 32767.0f / 256.0f + 1.0f;
            } else {
                job.P[i] = ((float)s[0] * lr + (float)s[1] * lg + (float)s[2] * lb) / 256.0f + 1.0f;
            }
        }
}

void rowFilterWorker(TaskFuncParams task)
{
    const RetinexJob& job = jobOf(task);
    // The task index picks a private pair of line buffers, so tasks running together do not
    // overwrite each other's recursion.
    float* forward = job.lines[2 * task.taskIndex];
    float* backward = job.lines[2 * task.taskIndex + 1];
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        MP_RecursiveGaussLine(job.P + (int64_t)y * job.width, job.Q + (int64_t)y * job.width, forward, backward,
                              job.width, 1, &job.coefs);
}

// The band counts columns here, and the step of one image width walks down a column. Writing back
// to P means that the next scale smooths this output, not the loaded plane, so the scales must run
// in order.
void columnFilterWorker(TaskFuncParams task)
{
    const RetinexJob& job = jobOf(task);
    float* forward = job.lines[2 * task.taskIndex];
    float* backward = job.lines[2 * task.taskIndex + 1];
    for (int x = task.rowBegin; x < task.rowEnd; ++x)
        MP_RecursiveGaussLine(job.Q + x, job.P + x, forward, backward, job.height, job.width, &job.coefs);
}

void accumulateWorker(TaskFuncParams task)
{
    const RetinexJob& job = jobOf(task);
    for (int64_t i = task.rowBegin; i < task.rowEnd; ++i) {
        float& a = job.accumulation[i * 3 + job.channel];
        // The first scale assigns instead of adding, because the buffer is not cleared beforehand.
        a = job.scale == 0 ? std::log(job.P[i]) : a + std::log(job.P[i]);
    }
}

void restorationWorker(TaskFuncParams task)
{
    const RetinexJob& job = jobOf(task);
    const float n = (float)job.scales;
    for (int64_t i = task.rowBegin; i < task.rowEnd; ++i) {
        const uint16_t* s = job.source + i * 3;
        float* a = job.accumulation + i * 3;
        // The 3 matches the 1 added to each channel below, so a black pixel still has a finite
        // logarithm.
        const float L = std::log((float)s[0] + (float)s[1] + (float)s[2] + 3.0f);
        const float aY = a[2];
        for (int c = 0; c < 3; ++c) {
            // The luminance variant counts channel values below 7 as 7.
            const float J = job.luminance ? std::max((float)s[c] + 1.0f, 8.0f) : (float)s[c] + 1.0f;
            // The luminance variant keeps its only sum in slot 2 and uses it for all three
            // channels.
            const float smooth = job.luminance ? aY : a[c];
            // Colour weight times the pixel's logarithm less the mean of the smoothed ones. For a
            // grey pixel the weight is log(128 / 3), about 3.75. In a flat white area the second
            // factor is about 5.54, which gives roughly 20.8, near the window centre of 20.
            a[c] = (std::log(128.0f * J) - L) * (std::log(J) - smooth / n);
        }
    }
}

void normaliseWorker(TaskFuncParams task)
{
    const RetinexJob& job = jobOf(task);
    const float k = 65535.0f / job.range;
    // Clamped before the conversion, so values outside the window become 0 or 65535 instead of
    // wrapping.
    for (int64_t i = task.rowBegin; i < task.rowEnd; ++i)
        job.result[i] = (uint16_t)(int)std::clamp((job.accumulation[i] - job.lower) * k, 0.0f, 65535.0f);
}

int runCore(const uint16_t* source, uint16_t* result, int width, int height, float d, int scales,
            const MP_Params* params, const uint16_t* prefilter, bool luminance)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int threads = std::clamp(MP_UI_GetIdealThreadCount(), 1, 64);
    scales = std::clamp(scales, 1, 5);
    // A twentieth of the longer side, within limits: 1000 pixels give 50, 6000 give 250. The
    // widest sigma is thus 2 + m / 2, at most 127.
    const int m = std::clamp(std::max(width, height) / 20, 20, 250);
    const int64_t n = (int64_t)width * height;

    RetinexJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.result = result;
    job.params = params;
    job.prefilter = prefilter;
    job.scales = scales;
    job.luminance = luminance;
    // Not entered in owned, so release does not free it.
    job.accumulation = static_cast<float*>(MP_GetBuffer((uint64_t)n * 3 * sizeof(float)));
    const uint64_t planeBytes = (uint64_t)n * sizeof(float);
    // The same buffers serve rows and columns, so they take the longer side, plus the three
    // padding values of the filter.
    const uint64_t lineBytes = (uint64_t)(std::max(width, height) + 3) * sizeof(float);
    std::vector<void*> owned;
    auto take = [&](uint64_t bytes) -> float* {
        void* p = MP_AllocationAllowed(bytes) ? std::malloc(bytes) : nullptr;
        // A failed allocation is recorded as well, so one search after all requests finds it;
        // freeing a null pointer does nothing.
        owned.push_back(p);
        return static_cast<float*>(p);
    };
    job.P = take(planeBytes);
    job.Q = take(planeBytes);
    for (int t = 0; t < 2 * threads; ++t)
        job.lines[t] = take(lineBytes);
    auto release = [&] {
        for (void* p : owned)
            std::free(p);
    };
    if (!job.accumulation || std::find(owned.begin(), owned.end(), nullptr) != owned.end()) {
        release();
        return MP_OUTOFMEMORY;
    }

    float sigma[5];
    MP_RetinexScales(sigma, scales, m);
    TaskFuncParams templ{};
    // The template points at the job itself, so later changes to its fields reach the workers of
    // the following passes.
    templ.job = &job;
    const int channels = luminance ? 1 : 3;
    int step = 0;
    for (int c = 0; c < channels; ++c) {
        job.channel = luminance ? 2 : c;
        if (luminance)
            MP_RunBands(luminancePlaneWorker, &templ, height, threads);
        else
            MP_RunBands(channelPlaneWorker, &templ, (int)n, threads);
        for (int k = 0; k < scales; ++k) {
            job.scale = k;
            MP_RecursiveGaussCoefs(&job.coefs, sigma[k]);
            MP_RunBands(rowFilterWorker, &templ, height, threads);
            MP_RunBands(columnFilterWorker, &templ, width, threads);
            MP_RunBands(accumulateWorker, &templ, (int)n, threads);
            // Counts finished scales over all channels: with 3 channels and 5 scales the first
            // report is about 0.047 and the last 0.7.
            MP_ReportOperatorProgress(0.7f * (float)++step / (float)(channels * scales));
        }
    }
    MP_ReportOperatorProgress(0.7f);
    MP_RunBands(restorationWorker, &templ, (int)n, threads);
    MP_ReportOperatorProgress(0.8f);
    // The window is centred on 20 and reaches 3 d to either side; d = 1 maps 17 to 0 and 23 to
    // 65535.
    job.lower = 20.0f - 3.0f * d;
    // A window of no width would divide by zero in normaliseWorker.
    job.range = 6.0f * d == 0.0f ? 1.0f : 6.0f * d;
    // Runs over single channel values, not pixels, hence three times the count.
    MP_RunBands(normaliseWorker, &templ, (int)(n * 3), threads);
    MP_ReportOperatorProgress(0.9f);
    release();
    return MP_SUCCESS;
}

}  // namespace

int MP_RetinexCore(const uint16_t* source, uint16_t* result, int width, int height, float d, int scales)
{
    // The parameters may be null because only luminancePlaneWorker reads them.
    return runCore(source, result, width, height, d, scales, nullptr, nullptr, false);
}

int MP_LumRetinexCore(const uint16_t* source, uint16_t* result, int width, int height, float d, int scales,
                      const MP_Params* params, const uint16_t* prefilter)
{
    // params is needed even with a prefilter, since luminancePlaneWorker reads the luminance
    // settings before it looks at the weights.
    return runCore(source, result, width, height, d, scales, params, prefilter, true);
}
