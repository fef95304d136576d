/*
 * Sizes pixel buffers by image dimensions: the base class holds the memory, m_Size the dimensions.
 * Create checks the size, allocates, then records it. SetCheckerboard draws a Qt image of that
 * recorded size and converts it into the buffer, so Create comes first.
 */
#include "engine/helper/image_buffer.h"

#include "engine/helper/helper_exceptions.h"
#include "engine/helper/helper_images.h"

#include <QImage>

#include <cstdint>
#include <iostream>
#include <limits>

namespace Helper {

template <typename T, int N>
bool CImageBuffer<T, N>::Create(const QSize& size, int policy)
{
    if (size.width() <= 0 || size.height() <= 0)
        throw CExceptionInvalidParameter();
    // In 64 bits: a large image must not wrap to a small allocation.
    const std::uint64_t count = static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height())
                                * static_cast<std::uint64_t>(N);
    // Counts elements, not bytes: 40000 x 40000 x 3 is 4,800,000,000, above 4,294,967,295, and
    // throws.
    if (count > std::numeric_limits<unsigned>::max())
        throw CExceptionInvalidParameter();
    const bool allocated = this->tCreate(static_cast<unsigned>(count), policy);
    m_Size = size;
    return allocated;
}

template <typename T, int N>
void CImageBuffer<T, N>::Destroy()
{
    m_Size = QSize(0, 0);
    CGrowingBuffer<T>::Destroy();
}

// The template bodies stand only in this source file, so another T and N pair needs a line here
// and an extern one in the header.
template class CImageBuffer<unsigned char, 3>;
template class CImageBuffer<unsigned short, 3>;
template class CImageBuffer<unsigned int, 1>;
template class CImageBuffer<unsigned short, 1>;

bool CRGB48Buffer::SetCheckerboard()
{
    std::cout << "CRGB48Buffer::SetCheckerboard()" << std::endl;
    QImage image(m_Size, QImage::Format_ARGB32);
    if (!DrawCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8)))
        return false;
    unsigned short* data = HandleClearPolicy();
    if (!data)
        return false;
    ARGB32ToRGB48(m_Size, image.constBits(), data);
    return true;
}

}  // namespace Helper
