/*
 * Holds a borrowed host pointer, never deleted here; setting null clears it.
 */
#include "gui/mainwindow/window_host.h"

namespace {
IWindowHost* g_pWindowHost = nullptr;
}

IWindowHost* WindowHost() { return g_pWindowHost; }

void SetWindowHost(IWindowHost* host) { g_pWindowHost = host; }
