/*
 * Combines processor features, read once at start-up, with two run-time switches that both start
 * on.
 */
#include "engine/operators/frame/fast_path.h"

#include <atomic>

namespace {

std::atomic<bool> g_fastPath{true};
const bool g_hasAvx2 = __builtin_cpu_supports("avx2") != 0;
std::atomic<bool> g_wideLanes{true};
const bool g_hasAvx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                         __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512bw");

}  // namespace

bool MP_OperatorFastPath()
{
    // Relaxed order is enough because the flag guards no other data.
    return g_fastPath.load(std::memory_order_relaxed);
}

void MP_SetOperatorFastPath(bool enabled)
{
    g_fastPath.store(enabled, std::memory_order_relaxed);
}

bool MP_OperatorVectorPath()
{
    return g_hasAvx2 && MP_OperatorFastPath();
}

bool MP_OperatorWideLanes()
{
    // Depends on the vector path too, so switching the fast forms off also stops the wide lanes,
    // whatever their own switch says.
    return g_hasAvx512 && g_wideLanes.load(std::memory_order_relaxed) && MP_OperatorVectorPath();
}

bool MP_ProcessorHasWideLanes()
{
    return g_hasAvx512;
}

void MP_SetOperatorWideLanes(bool enabled)
{
    g_wideLanes.store(enabled, std::memory_order_relaxed);
}
