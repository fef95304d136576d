#include "engine/operators/frame/fast_path.h"

#include <atomic>

namespace {

std::atomic<bool> g_fastPath{true};
const bool g_hasAvx2 = __builtin_cpu_supports("avx2") != 0;

}  // namespace

bool MP_OperatorFastPath()
{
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
