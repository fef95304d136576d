#pragma once

// The 8-bit pictures of one preset-browser run: one copy of each computed
// image, kept until the browser closes. The copies share a memory budget
// (the memory available when the run starts); a picture past it, or one whose
// memory cannot be had, is not made, and the browser shows no picture there.

#include <cstdint>
#include <memory>
#include <vector>

class CPresetBrowserPictures
{
public:
    explicit CPresetBrowserPictures(uint64_t budgetBytes);
    // The budget of a run: the memory the system has available now.
    static uint64_t AvailableBytes();

    // An 8-bit copy of a 16-bit RGB image (each byte the high byte of its
    // channel); null when it does not fit the budget or the image is empty.
    const uint8_t* Add(const uint16_t* image, int width, int height);
    // Frees every copy.
    void Clear();

private:
    uint64_t m_uiBudget;
    uint64_t m_uiUsed = 0;
    std::vector<std::unique_ptr<uint8_t[]>> m_Pictures;
};
