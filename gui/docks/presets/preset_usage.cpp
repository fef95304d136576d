/*
 * Adds 1 under the key, testing the window pointer before reading its statistics member.
 */
#include "gui/docks/presets/preset_usage.h"

#include "app/statistic.h"
#include "gui/mainwindow/main_window.h"

void CountPresetUsage(const char* key)
{
    if (g_pMainWindow && g_pMainWindow->m_pHDRStatistic)
        g_pMainWindow->m_pHDRStatistic->Add(QString::fromLatin1(key), 1);
}
