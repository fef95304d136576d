#pragma once

// A non-owning reference to an interleaved 16-bit image: the views keep it
// to the image they were last shown.

#include <QSize>

namespace Helper {

struct SImageRef {
    unsigned short* data = nullptr;
    QSize size{0, 0};

    SImageRef() = default;
    SImageRef(unsigned short* pixels, const QSize& imageSize) : data(pixels), size(imageSize) {}

    void Set(unsigned short* pixels, const QSize& imageSize)
    {
        data = pixels;
        size = imageSize;
    }
    void Reset() { Set(nullptr, QSize(0, 0)); }
    bool IsValid() const { return data && size.width() > 0 && size.height() > 0; }
};

}  // namespace Helper
