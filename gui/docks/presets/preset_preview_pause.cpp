/*
 * Stops one shared timer when the depth leaves 0 and starts it when the depth is back at 0;
 * without a registered timer only the depth is kept.
 */
#include "gui/docks/presets/preset_preview_pause.h"

#include <QTimer>

namespace {
QTimer* g_pPreviewTimer = nullptr;
int g_iPauseDepth = 0;
}  // namespace

CPresetPreviewPause::CPresetPreviewPause()
{
    if (g_iPauseDepth == 0 && g_pPreviewTimer)
        g_pPreviewTimer->stop();
    ++g_iPauseDepth;
}

CPresetPreviewPause::~CPresetPreviewPause()
{
    if (g_iPauseDepth > 0)
        --g_iPauseDepth;
    if (g_iPauseDepth == 0 && g_pPreviewTimer)
        g_pPreviewTimer->start(20);
}

void CPresetPreviewPause::SetTimer(QTimer* timer) { g_pPreviewTimer = timer; }

int CPresetPreviewPause::Depth() { return g_iPauseDepth; }
