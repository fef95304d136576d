/*
 * Narrows 16-bit images to 8-bit copies it owns, charging each against a byte budget fixed at
 * construction, until Clear frees them and resets the charge.
 */
#include "gui/docks/presets/preset_browser_pictures.h"

#include "engine/settings.h"

#include <new>

CPresetBrowserPictures::CPresetBrowserPictures(uint64_t budgetBytes) : m_uiBudget(budgetBytes) {}

uint64_t CPresetBrowserPictures::AvailableBytes()
{
    float availableMB = 0.0f;
    MP_GetMemoryStatus(nullptr, &availableMB);
    return uint64_t(double(availableMB) * 1024.0 * 1024.0);
}

const uint8_t* CPresetBrowserPictures::Add(const uint16_t* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return nullptr;
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 3;
    // The used bytes never exceed the budget, so this subtraction cannot wrap.
    if (bytes > m_uiBudget - m_uiUsed)
        return nullptr;
    std::unique_ptr<uint8_t[]> picture(new (std::nothrow) uint8_t[bytes]);
    if (!picture)
        return nullptr;
    for (uint64_t i = 0; i < bytes; ++i)
        picture[i] = uint8_t(image[i] >> 8);
    m_uiUsed += bytes;
    m_Pictures.push_back(std::move(picture));
    // The pixel block stays put when the vector grows, so pointers returned earlier remain valid.
    return m_Pictures.back().get();
}

void CPresetBrowserPictures::Clear()
{
    m_Pictures.clear();
    m_uiUsed = 0;
}
