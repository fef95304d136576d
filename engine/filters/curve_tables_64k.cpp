/*
 * Fills three 65,536-entry lookup tables by cutting the index range into bands, running them on
 * the engine's tasks and waiting for the end. The two float tables remember the parameters of
 * their last request and return early when these repeat. The signed table keeps no parameters: an
 * explicit request rebuilds it, while the ensure call builds a default only if no build has
 * finished yet.
 */
#include "engine/filters/curve_tables_64k.h"

#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

float MP_EdgeProtectLUT[MP_CURVE_TABLE_SIZE];
float MP_TonePowerLUT[MP_CURVE_TABLE_SIZE];
int16_t MP_SignedContrastLUT[MP_CURVE_TABLE_SIZE];

namespace {

struct CurveTableJob {
    float exponent;
    float amount;
    float strength;
};

// These keys and counters are plain variables without a lock, so calls that build the same float
// table must not overlap.
float g_edgeProtectExponent = -1.0f;
float g_edgeProtectAmount = -1.0f;
float g_tonePowerX = -1.0f;
int g_edgeProtectBuilds = 0;
int g_tonePowerBuilds = 0;
// Guards the signed contrast table's builds; the flag lets readers skip the
// lock once a table exists.
std::mutex g_signedContrastLock;
std::atomic<bool> g_signedContrastBuilt{false};

void edgeProtectWorker(TaskFuncParams t)
{
    const CurveTableJob* job = static_cast<const CurveTableJob*>(t.job);
    for (int i = t.rowBegin; i < t.rowEnd; ++i)
        MP_EdgeProtectLUT[i] = 1.0f - std::pow((float)i * (1.0f / 65535.0f), job->exponent) * job->amount;
}

void tonePowerWorker(TaskFuncParams t)
{
    const CurveTableJob* job = static_cast<const CurveTableJob*>(t.job);
    for (int i = t.rowBegin; i < t.rowEnd; ++i)
        MP_TonePowerLUT[i] = std::pow((float)i * (1.0f / 65535.0f), job->exponent);
}

void signedContrastWorker(TaskFuncParams t)
{
    const float s = static_cast<const CurveTableJob*>(t.job)->strength;
    for (int i = t.rowBegin; i < t.rowEnd; ++i) {
        const float v = (float)(i - 32768) / 32768.0f;
        float e;
        if (s < 1.0f) {
            // The sign is split off because pow of a negative base with a fractional exponent
            // gives NaN. With s = 0.5 and v = 0.25 the exponent is 0.75, and 0.3536 * 0.5 * 32767
            // is stored as 5792.
            const float sign = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
            e = sign * std::pow(std::fabs(v), 0.5f * s + 0.5f) * s * 32767.0f;
        } else {
            // At s = 1 both branches give v itself, so the curve has no jump there. Above it the
            // ends saturate: s = 2 and v = 0.75 give 1.5, limited to 1 and stored as 32767.
            e = std::min(std::max(v * s, -1.0f), 1.0f) * 32767.0f;
        }
        MP_SignedContrastLUT[i] = (int16_t)e;
    }
}

// Cuts 0..65,536 into `bands` ranges, one task each, and waits. A table is
// filled completely even under a cancel request, so a remembered key never
// stands for a stale table.
void runTableBands(CurveTableJob& job, TaskFunc worker, int bands)
{
    bands = std::clamp(bands, 1, MP_TASK_GROUPS);
    TaskFuncParams templ{};
    // The job lives on the caller's stack, which is valid only because the run below waits for its
    // bands.
    templ.job = &job;
    MP_RunBandsToCompletion(worker, &templ, MP_CURVE_TABLE_SIZE, bands);
}

}  // namespace

void MP_MT_CalcPowerFalloffLUT(float exponent, float amount)
{
    if (exponent == g_edgeProtectExponent && amount == g_edgeProtectAmount)
        return;
    if (amount >= 0.001f) {
        CurveTableJob job{};
        job.exponent = exponent;
        job.amount = amount;
        runTableBands(job, edgeProtectWorker, std::min(16, MP_UI_GetIdealThreadCount()));
        ++g_edgeProtectBuilds;
    }
    g_edgeProtectExponent = exponent;
    g_edgeProtectAmount = amount;
}

void MP_MT_CalcTonePowerLUT(float x)
{
    if (x == g_tonePowerX)
        return;
    CurveTableJob job{};
    // x = 0 gives exponent 1.001, nearly linear, and x = 1 gives 2.
    job.exponent = (x * 0.999f + 1.0f) + 0.001f;
    runTableBands(job, tonePowerWorker, std::min(16, MP_UI_GetIdealThreadCount()));
    ++g_tonePowerBuilds;
    g_tonePowerX = x;
}

int MP_EdgeProtectBuildCount()
{
    return g_edgeProtectBuilds;
}

int MP_TonePowerBuildCount()
{
    return g_tonePowerBuilds;
}

namespace {

// Caller holds g_signedContrastLock.
void buildSignedContrastLocked(float x)
{
    CurveTableJob job{};
    job.strength = 2.0f * x;
    runTableBands(job, signedContrastWorker, MP_UI_GetIdealThreadCount());
    // Stored after the fill, with release order, so a reader that sees true also sees the finished
    // entries.
    g_signedContrastBuilt.store(true, std::memory_order_release);
}

}  // namespace

void MP_MT_CalcSignedContrastLUT(float x)
{
    const std::lock_guard<std::mutex> lock(g_signedContrastLock);
    buildSignedContrastLocked(x);
}

void MP_EnsureSignedContrastLUT()
{
    if (g_signedContrastBuilt.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(g_signedContrastLock);
    // Another thread may have built the table while this one waited for the lock; relaxed order is
    // enough because the mutex already orders the two.
    if (!g_signedContrastBuilt.load(std::memory_order_relaxed))
        buildSignedContrastLocked(MP_SIGNED_CONTRAST_DEFAULT_X);
}
