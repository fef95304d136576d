#pragma once

// Least form of the engine core's growing buffers, as far as the video pass
// needs them: a buffer that keeps its memory while it is large enough, and
// the RGB24 frame buffer over it that also knows its width and height. The
// engine core's own buffers replace this file when they land.

#include <QString>

#include <cstddef>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>

namespace Helper {

enum EClearPolicy { eCP_ON_CREATE = 0, eCP_ON_FIRST_USE = 1 };

inline const char* ClearPolicyName(EClearPolicy policy)
{
    return policy == eCP_ON_FIRST_USE ? "eCP_ON_FIRST_USE" : "eCP_ON_CREATE";
}

class CExceptionInvalidParameter : public std::invalid_argument
{
public:
    explicit CExceptionInvalidParameter(const char* what) : std::invalid_argument(what) {}
};

template <typename T>
class CGrowingBuffer
{
public:
    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    // Keeps the memory when it holds at least `count` elements (false);
    // otherwise allocates anew (true). Without memory the buffer stays empty
    // and HandleClearPolicy() gives null.
    bool tCreate(size_t count, EClearPolicy policy)
    {
        if (m_pData && m_iCount >= count)
            return false;
        FreeData();
        m_pData = new (std::nothrow) T[count];
        if (!m_pData)
            return true;
        m_iCount = count;
        m_ePolicy = policy;
        m_bCleared = false;
        if (policy == eCP_ON_CREATE)
            Clear();
        std::cout << "CGrowingBuffer::tCreate() -> Size: " << ByteSize() << " - Clear policy: "
                  << ClearPolicyName(policy) << std::endl;
        return true;
    }

    // The data, zero-filled first under eCP_ON_FIRST_USE; null when empty.
    T* HandleClearPolicy()
    {
        if (m_pData && m_ePolicy == eCP_ON_FIRST_USE && !m_bCleared)
            Clear();
        return m_pData;
    }

    virtual void Destroy()
    {
        if (m_pData || m_iCount)
            std::cout << "CGrowingBuffer::Destroy() -> Size: " << ByteSize() << std::endl;
        FreeData();
        m_ePolicy = eCP_ON_CREATE;
    }

    size_t Count() const { return m_iCount; }
    size_t ByteSize() const { return m_iCount * sizeof(T); }

private:
    void Clear()
    {
        std::memset(static_cast<void*>(m_pData), 0, ByteSize());
        m_bCleared = true;
    }
    void FreeData()
    {
        delete[] m_pData;
        m_pData = nullptr;
        m_iCount = 0;
    }

    T* m_pData = nullptr;
    size_t m_iCount = 0;
    EClearPolicy m_ePolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
};

// An image of `Channels` values a pixel over a growing buffer.
template <typename T, int Channels>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    // Throws CExceptionInvalidParameter for a side below 1.
    bool Create(int width, int height, EClearPolicy policy)
    {
        if (width < 1 || height < 1)
            throw CExceptionInvalidParameter("CImageBuffer::Create() -> Invalid size.");
        const bool created = this->tCreate(static_cast<size_t>(width) * static_cast<size_t>(height) * Channels,
                                           policy);
        if (this->Count() > 0) {
            m_iWidth = width;
            m_iHeight = height;
        }
        return created;
    }

    void Destroy() override
    {
        m_iWidth = 0;
        m_iHeight = 0;
        CGrowingBuffer<T>::Destroy();
    }
    ~CImageBuffer() override { CImageBuffer::Destroy(); }

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// One video frame: bytes R, G, B a pixel, rows top to bottom, no gaps.
using CRGB24Buffer = CImageBuffer<unsigned char, 3>;

}  // namespace Helper
