#pragma once

// A growing buffer that also knows its image size: width x height pixels of N
// channels each. The named instances are the pixel formats the views use.

#include "engine/helper/growing_buffer.h"

#include <QSize>

namespace Helper {

template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T> {
public:
    // Makes room for size.width x size.height x N elements (see tCreate) and
    // stores the size, also when the memory stays. Throws
    // CExceptionInvalidParameter, before anything changes, for a width or
    // height of 0 or less or a size whose element count does not fit.
    // True when memory was allocated.
    bool Create(const QSize& size, int policy);

    // Empties the size, then frees the memory.
    void Destroy() override;

    const QSize& GetSize() const { return m_Size; }

protected:
    QSize m_Size{0, 0};
};

extern template class CImageBuffer<unsigned char, 3>;
extern template class CImageBuffer<unsigned short, 3>;
extern template class CImageBuffer<unsigned int, 1>;
extern template class CImageBuffer<unsigned short, 1>;

// 8-bit RGB, 3 bytes a pixel.
class CRGB24Buffer : public CImageBuffer<unsigned char, 3> {};

// 16-bit RGB, interleaved: the engine's image format.
class CRGB48Buffer : public CImageBuffer<unsigned short, 3> {
public:
    // Fills the buffer with the grey checkerboard shown behind images: 24
    // cells along the longer side, at least 16 pixels each. False for an
    // empty buffer.
    bool SetCheckerboard();
};

// One 32-bit ARGB value a pixel, as Qt's ARGB32 images.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1> {};

}  // namespace Helper
