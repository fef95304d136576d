#pragma once

// Working buffers of the operator drivers. The engine scratch block
// (MP_GetBuffer) is shared by every operator, so a driver that calls another
// driver, or keeps a plane across such a call, owns that plane itself. Every
// allocation here goes through the engine's allocation hook.

#include <cstdint>

// Bytes of a width x height image at bytesPerPixel, in 64 bits.
inline uint64_t MP_ImageBytes(int width, int height, int bytesPerPixel)
{
    return (uint64_t)(width > 0 ? width : 0) * (uint64_t)(height > 0 ? height : 0) *
           (uint64_t)(bytesPerPixel > 0 ? bytesPerPixel : 0);
}

// A plane of `bytes` owned by the driver, contents undefined; null when it
// cannot be had (size 0 included). Free it with MP_FreeOperatorPlane.
void* MP_AllocOperatorPlane(uint64_t bytes);
// The same filled with zeros; large planes come as fresh pages that the
// system has cleared, so no clearing pass touches them first.
void* MP_AllocZeroedOperatorPlane(uint64_t bytes);
void MP_FreeOperatorPlane(void* plane);

// Frees a driver's plane when the driver's scope ends, on every return path.
class MP_OperatorPlane {
public:
    explicit MP_OperatorPlane(uint64_t bytes) : m_data(MP_AllocOperatorPlane(bytes)) {}
    struct Zeroed {};
    MP_OperatorPlane(uint64_t bytes, Zeroed) : m_data(MP_AllocZeroedOperatorPlane(bytes)) {}
    ~MP_OperatorPlane() { MP_FreeOperatorPlane(m_data); }
    MP_OperatorPlane(const MP_OperatorPlane&) = delete;
    MP_OperatorPlane& operator=(const MP_OperatorPlane&) = delete;
    template <class T>
    T* as() const
    {
        return static_cast<T*>(m_data);
    }
    explicit operator bool() const { return m_data != nullptr; }

private:
    void* m_data;
};

// memcpy of a frame-sized block, on all threads when it is large; every
// byte is copied even if a cancel arrives meanwhile.
void MP_CopyFrame(const void* from, void* to, uint64_t bytes);

// The final copy of a driver whose main pass wrote into a scratch plane.
// While the cancel flag is set the pass is incomplete, so nothing is copied
// and the destination keeps its input; returns whether the copy was made.
// The copy is MP_CopyFrame's, so the destination is never half written.
bool MP_CopyScratchToDestination(const void* scratch, void* destination, uint64_t bytes);

// MP_CopyScratchToDestination whose copies of more than the cache holds
// (a 4K frame, not a preview) write the destination around the cache: its
// lines are not read before they are overwritten, which spares a third of
// the copy's memory traffic.
bool MP_StreamScratchToDestination(const void* scratch, void* destination, uint64_t bytes);
