/*
 * Keeps one process-wide host pointer in an atomic; it starts null.
 */
#include "model/series_host.h"

#include <atomic>

namespace {
std::atomic<ISeriesHost*> g_pSeriesHost{nullptr};
}

void SetSeriesHost(ISeriesHost* host) { g_pSeriesHost = host; }
ISeriesHost* GetSeriesHost() { return g_pSeriesHost.load(); }
