/*
 * Keeps the running operator's share of progress and passes each reported fraction first to the
 * monotonic value, then, for non-negative ids, to the installed reporter.
 */
#include "engine/progress_values.h"

#include "engine/settings.h"

#include <atomic>

int g_iProgressStageId = -1;
float g_fProgressOffset = 0.0f;
float g_fProgressScale = 1.0f;

namespace {
std::atomic<ProgressEngineReporter> g_reporter{nullptr};
}

void MP_SetProgressEngineReporter(ProgressEngineReporter reporter) { g_reporter.store(reporter); }

void ProgressSetEngineValue(int id, float fraction)
{
    MP_UpdateProgressMax(fraction);
    if (id < 0)
        return;
    // Loads the pointer once, so a reporter removed between the test and the call cannot turn into
    // a null call.
    if (ProgressEngineReporter reporter = g_reporter.load())
        reporter(id, fraction);
}
