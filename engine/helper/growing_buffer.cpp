/*
 * Keeps one array that is replaced only when a request exceeds its count, and zero-fills it on
 * allocation or on first fetch. tCreate sets the policy and the cleared flag, HandleClearPolicy
 * acts on them, and Destroy resets both. A replacement does not carry the old contents over.
 */
#include "engine/helper/growing_buffer.h"

#include <cstddef>
#include <cstring>
#include <iostream>

namespace Helper {

namespace {

const char* policyName(int policy)
{
    switch (policy) {
    case eCP_NO_CLEAR:
        return "eCP_NO_CLEAR";
    case eCP_ON_CREATE:
        return "eCP_ON_CREATE";
    default:
        return "eCP_ON_FIRST_USE";
    }
}

}  // namespace

template <typename T>
CGrowingBuffer<T>::~CGrowingBuffer()
{
    CGrowingBuffer<T>::Destroy();
}

template <typename T>
bool CGrowingBuffer<T>::tCreate(unsigned count, int policy)
{
    if (m_pData && m_uCount >= count)
        return false;
    // Must come before the new policy is stored, because Destroy resets it. It also leaves the
    // members empty should the allocation throw.
    Destroy();
    m_pData = new T[count];
    m_uCount = count;
    m_bCleared = false;
    m_iClearPolicy = policy;
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(T);
    if (policy == eCP_ON_CREATE && m_pData && count > 0) {
        std::memset(m_pData, 0, bytes);
        m_bCleared = true;
    }
    std::cout << "CGrowingBuffer::tCreate() -> Size: " << bytes << " - Clear policy: " << policyName(policy)
              << std::endl;
    return true;
}

template <typename T>
T* CGrowingBuffer<T>::HandleClearPolicy()
{
    if (!m_bCleared && m_iClearPolicy == eCP_ON_FIRST_USE) {
        std::cout << "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing..." << std::endl;
        if (m_pData && m_uCount > 0) {
            std::memset(m_pData, 0, static_cast<std::size_t>(m_uCount) * sizeof(T));
            // Later fetches skip the fill, so what was written in between survives.
            m_bCleared = true;
        }
    }
    return m_pData && m_uCount > 0 ? m_pData : nullptr;
}

template <typename T>
void CGrowingBuffer<T>::Destroy()
{
    // Both tests are needed: a count of 0 can leave a non-null array that still has to be freed.
    if (!m_pData && m_uCount == 0)
        return;
    std::cout << "CGrowingBuffer::Destroy() -> Size: " << static_cast<std::size_t>(m_uCount) * sizeof(T)
              << std::endl;
    m_iClearPolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_uCount = 0;
    delete[] m_pData;
    m_pData = nullptr;
}

// The member bodies exist only here, so another element type needs its own instantiation to link.
template class CGrowingBuffer<unsigned char>;
template class CGrowingBuffer<unsigned short>;
template class CGrowingBuffer<unsigned int>;

}  // namespace Helper
