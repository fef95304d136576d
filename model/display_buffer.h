#pragma once

// The one ARGB32 picture buffer that every pixmap builder renders into before
// a QImage is made of it. The batch thread and the GUI thread both build
// pictures, so the buffer is only reached through a lock that a builder holds
// from rendering until its pixmap exists; it is never freed or replaced while
// someone holds that lock. A builder that asks for a larger picture than the
// buffer holds grows it first, so nothing is ever rendered past its end.

#include <cstdint>
#include <mutex>

// Creates the buffer with `pixels` pixels when none exists (an existing one is
// kept whatever its size). False when it cannot be had; the caller reports.
bool CreateDisplayBufferIfMissing(int64_t pixels);
// Frees the buffer (the last image object has gone) or replaces it by one of
// `pixels` pixels (the series was resized). False when that allocation fails.
void FreeDisplayBuffer();
bool RecreateDisplayBuffer(int64_t pixels);
// Pixels the buffer holds now; 0 without a buffer.
int64_t GetDisplayBufferPixels();

// Holds the buffer for one picture of at least `pixels` pixels.
class CDisplayBufferLock
{
public:
    explicit CDisplayBufferLock(int64_t pixels);
    CDisplayBufferLock(const CDisplayBufferLock&) = delete;
    CDisplayBufferLock& operator=(const CDisplayBufferLock&) = delete;

    // Null when the buffer could not be grown to the size asked for (reported
    // as out of memory); then nothing may be rendered.
    uint32_t* Buffer() const { return m_pBuffer; }

private:
    std::unique_lock<std::mutex> m_Lock;
    uint32_t* m_pBuffer = nullptr;
};
