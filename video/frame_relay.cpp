/*
 * Moves frames of one size between a pipe and its user on a separate thread, through a fixed set
 * of buffers that circulate between two queues. When reading, Run fills buffers from m_free and
 * queues them in m_ready for Next, and Release returns them. When writing, Free hands out a
 * buffer, Submit queues it, and Run writes it and frees it again. One mutex guards the queues and
 * the end state, and one condition variable announces changes.
 */
#include "video/frame_relay.h"

#include "engine/helper/image_buffer.h"
#include "video/frame_yuv.h"
#include "video/tool_pipe.h"

#include <exception>

CFrameRelay::CFrameRelay(CToolPipe& pipe, const QSize& size, int depth, EPipeFormat format)
    : m_pipe(pipe)
    , m_size(size)
    , m_iFrameBytes(qint64(size.width()) * size.height() * 3)
    , m_eFormat(format)
    , m_iPipeFrameBytes(format == eYUV420P ? qint64(Yuv420FrameBytes(size.width(), size.height())) : m_iFrameBytes)
    , m_iDepth(depth)
{
}

CFrameRelay::~CFrameRelay()
{
    Stop();
}

bool CFrameRelay::Start()
{
    if (m_thread.joinable() || m_iDepth < 1 || m_iFrameBytes <= 0 || m_iPipeFrameBytes <= 0)
        return false;
    // Run converts only from RGB towards the pipe, so a reading pipe must deliver RGB24.
    if (m_eFormat != eRGB24 && m_pipe.Mode() != CToolPipe::eWRITE)
        return false;
    try {
        if (m_eFormat != eRGB24)
            m_converted.resize(size_t(m_iPipeFrameBytes));
        for (int i = 0; i < m_iDepth; ++i) {
            auto buffer = std::make_unique<Helper::CRGB24Buffer>();
            // Cleared once here, so the relay's thread only ever reads the
            // buffer's pointer.
            if (!buffer->Create(m_size, Helper::eCP_ON_CREATE) || !buffer->HandleClearPolicy())
                return false;
            m_free.push_back(buffer.get());
            m_buffers.push_back(std::move(buffer));
        }
        // Started last, when the queues are filled, so the setup above needs no lock.
        m_thread = std::thread(&CFrameRelay::Run, this);
    } catch (const std::exception&) {
        // m_free holds bare pointers to buffers that m_buffers owns, so both are emptied together.
        m_free.clear();
        m_buffers.clear();
        return false;
    }
    return true;
}

void CFrameRelay::Run()
{
    const bool reading = m_pipe.Mode() == CToolPipe::eREAD;
    std::deque<Helper::CRGB24Buffer*>& take = reading ? m_free : m_ready;
    std::deque<Helper::CRGB24Buffer*>& give = reading ? m_ready : m_free;
    for (;;) {
        Helper::CRGB24Buffer* frame = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // A writer puts every frame it was given before it stops.
            m_changed.wait(lock, [&] { return m_bStop || !take.empty(); });
            // If Stop comes with two frames queued, a writer goes round twice more and leaves when
            // the queue is empty; a reader leaves at once.
            if (take.empty() || (reading && m_bStop))
                return;
            frame = take.front();
            take.pop_front();
        }
        unsigned char* data = frame->HandleClearPolicy();
        if (m_eFormat == eYUV420P) {
            Rgb24ToYuv420(data, m_size.width(), m_size.height(), m_converted.data());
            data = m_converted.data();
        }
        // Called without the lock, so the user can take and return frames while the pipe blocks.
        const qint64 moved = reading ? m_pipe.Read(data, m_iPipeFrameBytes) : m_pipe.Write(data, m_iPipeFrameBytes);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (moved == m_iPipeFrameBytes) {
            give.push_back(frame);
            ++m_iFrames;
        } else {
            // A short transfer ends the relay. The buffer goes back to m_free, so a partly read
            // frame never reaches Next.
            m_free.push_back(frame);
            m_iShortCount = moved;
            m_bEnded = true;
        }
        m_changed.notify_all();
        if (m_bEnded)
            return;
    }
}

Helper::CRGB24Buffer* CFrameRelay::Next()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Without a running thread nothing would wake this wait, so the joinable test lets it return.
    m_changed.wait(lock, [this] { return !m_ready.empty() || m_bEnded || !m_thread.joinable(); });
    // Frames read before the end are still handed out; null comes only once the queue is empty.
    if (m_ready.empty())
        return nullptr;
    // The buffer is now in neither queue. A user who keeps them all without Release leaves the
    // reader waiting.
    Helper::CRGB24Buffer* frame = m_ready.front();
    m_ready.pop_front();
    return frame;
}

void CFrameRelay::Release(Helper::CRGB24Buffer* frame)
{
    if (!frame)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_free.push_back(frame);
    m_changed.notify_all();
}

Helper::CRGB24Buffer* CFrameRelay::Free()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_free.empty() || m_bEnded || !m_thread.joinable(); });
    // Unlike Next, this gives null as soon as the relay has ended, even with buffers left, since
    // nothing would write them.
    if (m_bEnded || m_free.empty())
        return nullptr;
    Helper::CRGB24Buffer* frame = m_free.front();
    m_free.pop_front();
    return frame;
}

void CFrameRelay::Submit(Helper::CRGB24Buffer* frame)
{
    if (!frame)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ready.push_back(frame);
    m_changed.notify_all();
}

void CFrameRelay::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_changed.notify_all();
    }
    // A reader blocked in the pipe returns with the decoder's next bytes
    // (or its end); a writer with the encoder taking them (or its end).
    if (m_thread.joinable())
        m_thread.join();
}

int CFrameRelay::Frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iFrames;
}

qint64 CFrameRelay::ShortCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iShortCount;
}
