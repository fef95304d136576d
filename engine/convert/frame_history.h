#pragma once

// The ring of frames a video run keeps for the temporal statistic: up to
// 1,000 slots of full-size 16-bit RGB frames, the newest in the current slot.
// A slot is allocated when it is first stored into; a slot whose allocation
// failed stays null and the statistic skips it.

#include <cstdint>

class FrameHistory {
public:
    static constexpr int MaxLength = 1000;

    FrameHistory();
    ~FrameHistory();
    FrameHistory(const FrameHistory&) = delete;
    FrameHistory& operator=(const FrameHistory&) = delete;

    // Start of a video run: frees what an earlier run left, all slots null,
    // the length limited to 1..1,000, the current index 0.
    void start(int length);
    // End of the run: frees every slot.
    void release();

    // Copies the working frame into the current slot. False when the slot
    // could not be allocated (it stays null). A frame of another size than
    // the stored ones empties the ring first, so slots always match.
    bool storeCurrent(const uint16_t* frame, int width, int height);
    // Moves the current index on, modulo the length.
    void advance();

    int length() const { return m_length; }
    int currentIndex() const { return m_index; }
    // The slot array the statistic reads (length() entries).
    uint16_t* const* slotArray() const { return m_slots; }

private:
    uint16_t* m_slots[MaxLength];
    int m_length = 1;
    int m_index = 0;
    int m_width = 0;
    int m_height = 0;
};
