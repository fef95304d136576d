/*
 * Forwards counted uses to one installed statistics object through a plain global pointer, which
 * does not own it.
 */
#include "app/usage_count.h"

#include "app/statistic.h"

namespace {

HDRStatistic* g_usageStatistic = nullptr;

}  // namespace

void CountUsage(const QString& key)
{
    if (g_usageStatistic)
        g_usageStatistic->Add(key, 1);
}

void SetUsageStatistic(HDRStatistic* statistic) { g_usageStatistic = statistic; }

HDRStatistic* UsageStatistic() { return g_usageStatistic; }
