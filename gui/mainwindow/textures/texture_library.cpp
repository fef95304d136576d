// The system texture library: the slot plan loaded into the engine's texture
// store once a run, when the first document shows or the batch window opens.

#include "gui/mainwindow/textures/texture_manager.h"

#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "engine/texture_store.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/textures/texture_plan.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Whether an accepted add-on switches the family on; grain and training
// pictures are always present.
bool familyPresent(int family)
{
    // These two must be answered before the flag table below: it has six entries, and families 6
    // and 7 would index past its end.
    if (family == eTEXTURES_GRAIN || family == eTEXTURES_TRAINING)
        return true;
    for (int i = 0; i < kAddonRecordCount; ++i) {
        const SAddonRecord* record = AddonRecord(i);
        // One accepted record with the flag is enough; records not accepted add nothing.
        if (!record->accepted)
            continue;
        // The order must follow ETextureFamily, since the family number is the index: family 3
        // (eTEXTURES_AN) reads textures_an.
        const bool flags[] = {record->textures_2d, record->textures_cd0, record->textures_cd2,
                              record->textures_an, record->textures_nat, record->textures_li};
        if (flags[family])
            return true;
    }
    return false;
}

}  // namespace

void CTextureManager::LoadAllTextures()
{
    QCoreApplication::processEvents();
    HDRProgressThread session(1, m_window.GetProgressDelay());
    // Category 1 is the one LoadTexture reports its loaded fraction to after each texture.
    ProgressAddCategory(1, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    ProgressSetValue(1, 0.0f);
    const double stamp = MP_GetTimeStamp();

    const std::vector<STexturePlanEntry>& plan = TexturePlanEntries();
    for (int family = 0; family < eTEXTURE_FAMILY_COUNT; ++family) {
        if (!familyPresent(family))
            continue;
        // Requests come before the loads because LoadTexture skips an unrequested slot.
        for (int slot : TextureFamilyRequestedSlots(family))
            MP_SetTextureRequested(slot, 1);
        for (const std::vector<STexturePlanEntry>* table : {&plan, &MicroStructureTextureEntries()})
            for (const STexturePlanEntry& entry : *table) {
                // Slots shared by two families, such as 18 to 24, end up as the later family's
                // load leaves them.
                if (entry.family == family)
                    LoadTexture(QString::fromLatin1(entry.fileName), entry.slot, entry.width, entry.height,
                                entry.bytesPerPixel, entry.kind, entry.convertTo8Bit);
            }
    }

    if (MP_UI_GetDebugOutput()) {
        // %g is a stream's default number format.
        std::printf("%lld ms - LoadAllTextures - Texture Memory: %g MB\n", (long long)MP_GetElapsedMs(stamp),
                    MP_GetTextureMemory() / 1048576.0);
        std::fflush(stdout);
    }
    // Set even when files were missing, so LoadAllTexturesIfNeeded does not search the folders
    // again.
    m_window.m_bTexturesLoaded = true;
    ProgressSetValue(1, 1.0f);
}

// Cheap to call repeatedly: once the flag is set it does nothing.
void CTextureManager::LoadAllTexturesIfNeeded()
{
    if (!m_window.m_bTexturesLoaded)
        LoadAllTextures();
}
