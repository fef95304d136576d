#pragma once

// Pixel memory that widgets keep as a member and reuse for every repaint: it
// is reallocated only when a larger count is asked for, so resizing a view
// allocates only when it grows. Instantiated for unsigned char, unsigned
// short and unsigned int elements.

namespace Helper {

// When new memory is zero-filled.
enum EClearPolicy : int {
    eCP_NO_CLEAR = 0,      // left as allocated
    eCP_ON_CREATE = 1,     // when it is allocated
    eCP_ON_FIRST_USE = 2,  // the first time the data is fetched
};

class CGrowingBufferBase {
public:
    virtual ~CGrowingBufferBase() = default;
};

template <typename T>
class CGrowingBuffer : public CGrowingBufferBase {
public:
    CGrowingBuffer() = default;
    ~CGrowingBuffer() override;
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

    // Makes room for count elements. When the memory already holds that many,
    // returns false and changes nothing (contents, policy and cleared state
    // stay). Otherwise frees the old memory, allocates count elements under
    // the policy and returns true; a failed allocation throws std::bad_alloc
    // and leaves the buffer empty.
    bool tCreate(unsigned count, int policy);

    // The data, zero-filled first under eCP_ON_FIRST_USE when not yet cleared;
    // null when the buffer is empty.
    T* HandleClearPolicy();

    // Frees the memory and restores the default policy.
    virtual void Destroy();

    int GetClearPolicy() const { return m_iClearPolicy; }
    bool IsCleared() const { return m_bCleared; }
    unsigned GetCount() const { return m_uCount; }

protected:
    int m_iClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
    unsigned m_uCount = 0;
    T* m_pData = nullptr;
};

extern template class CGrowingBuffer<unsigned char>;
extern template class CGrowingBuffer<unsigned short>;
extern template class CGrowingBuffer<unsigned int>;

}  // namespace Helper
