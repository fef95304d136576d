/*
 * Keeps a fixed, file-local table of add-on records and answers the window's queries from it. Each
 * lookup goes through AddonRecord, so an index outside the table gives false or an empty string
 * instead of a bad read.
 */
#include "gui/mainwindow/addon_table.h"

#include "gui/mainwindow/main_window.h"

namespace {
SAddonRecord g_AddonTable[kAddonRecordCount];
}  // namespace

SAddonRecord* AddonRecord(int i) { return i >= 0 && i < kAddonRecordCount ? &g_AddonTable[i] : nullptr; }

void ClearAddonTable()
{
    for (SAddonRecord& record : g_AddonTable)
        record = SAddonRecord();
}

bool HDRMainWindow::IsAddonAccepted(int i)
{
    const SAddonRecord* record = AddonRecord(i);
    return record && record->bAccepted;
}

QString HDRMainWindow::GetAddonPresets(int i)
{
    const SAddonRecord* record = AddonRecord(i);
    return record ? record->strPresets : QString();
}

QString HDRMainWindow::GetAddonPPXml(int i)
{
    const SAddonRecord* record = AddonRecord(i);
    return record ? record->strPPXml : QString();
}
