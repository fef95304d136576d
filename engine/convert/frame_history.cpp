/*
 * Owns a ring of heap-allocated frame copies. After start sets the length, storeCurrent fills the
 * current slot and advance moves on; once the index wraps, a slot's buffer is overwritten without
 * a new allocation.
 */
#include "engine/convert/frame_history.h"

#include "engine/resample/image_copy.h"

#include <cstdlib>

FrameHistory::FrameHistory()
{
    for (uint16_t*& slot : m_slots)
        slot = nullptr;
}

FrameHistory::~FrameHistory()
{
    release();
}

void FrameHistory::start(int length)
{
    release();
    m_length = length < 1 ? 1 : (length > MaxLength ? MaxLength : length);
    m_index = 0;
}

void FrameHistory::release()
{
    for (uint16_t*& slot : m_slots) {
        free(slot);
        slot = nullptr;
    }
    m_width = 0;
    m_height = 0;
}

bool FrameHistory::storeCurrent(const uint16_t* frame, int width, int height)
{
    if (!frame || width < 1 || height < 1)
        return false;
    if (width != m_width || height != m_height) {
        const int length = m_length;
        const int index = m_index;
        release();
        m_length = length;
        m_index = index;
        m_width = width;
        m_height = height;
    }
    // A reference, so the malloc result lands in the array itself.
    uint16_t*& slot = m_slots[m_index];
    if (!slot)
        slot = (uint16_t*)malloc((size_t)width * (size_t)height * 3 * sizeof(uint16_t));
    if (!slot)
        return false;
    MP_MT_CopyImage(frame, slot, width, height);
    return true;
}

void FrameHistory::advance()
{
    // The length is at least 1, so this cannot divide by zero; with length 3, index 2 returns to
    // 0.
    m_index = (m_index + 1) % m_length;
}
