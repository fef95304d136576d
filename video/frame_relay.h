#pragma once

// Moves whole frames between a tool pipe and the video pass on a thread of
// its own, so that the decoder, the frame step and the encoder work at the
// same time instead of taking turns. The frames wait in a small ring of
// buffers of one size: memory stays the same whatever the video's length.
//
// A reading relay (decoder) fills buffers ahead of the pass: Next() hands out
// the oldest filled frame, Release() gives it back for refilling. A writing
// relay (encoder) takes frames in order: Free() hands out a buffer to fill,
// Submit() queues it for the tool. Frames go straight from the pipe into the
// buffer that the step reads, and from the buffer the step wrote into the
// pipe; nothing is copied in between.
//
// A writing relay may hand its tool the frames as planar 4:2:0 (see
// frame_yuv.h): its thread converts each one on the way into the pipe.
//
// The pass (one thread) owns the relay; the relay's thread alone touches the
// pipe until Stop() has returned.

#include <QSize>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CToolPipe;

namespace Helper {
class CRGB24Buffer;
}  // namespace Helper

class CFrameRelay
{
public:
    enum EPipeFormat
    {
        eRGB24,
        eYUV420P  // writing only, even sizes only
    };

    // `depth` buffers of `size` RGB24 frames for the pipe's direction.
    CFrameRelay(CToolPipe& pipe, const QSize& size, int depth, EPipeFormat format = eRGB24);
    ~CFrameRelay();  // Stop()
    CFrameRelay(const CFrameRelay&) = delete;
    CFrameRelay& operator=(const CFrameRelay&) = delete;

    // Makes the buffers and starts the thread; false when the memory is not
    // there (nothing started then).
    bool Start();

    // Reading: the next whole frame, null at the end of the stream (or after
    // a short read, see ShortCount()).
    Helper::CRGB24Buffer* Next();
    void Release(Helper::CRGB24Buffer* frame);

    // Writing: a buffer to fill, null once the tool takes no more frames.
    Helper::CRGB24Buffer* Free();
    void Submit(Helper::CRGB24Buffer* frame);

    // Writing: waits until every submitted frame is in the pipe (or the tool
    // stopped taking them). Then, and for reading at once: ends the thread.
    void Stop();

    // Bytes of one frame in the pipe.
    qint64 PipeFrameBytes() const { return m_iPipeFrameBytes; }
    // Frames moved through the pipe whole.
    int Frames() const;
    // Bytes of the frame that ended the stream short (0 for a clean end, or
    // while the stream goes on).
    qint64 ShortCount() const;

private:
    void Run();

    CToolPipe& m_pipe;
    const QSize m_size;
    const qint64 m_iFrameBytes;
    const EPipeFormat m_eFormat;
    const qint64 m_iPipeFrameBytes;
    const int m_iDepth;
    std::vector<unsigned char> m_converted;  // the frame in the pipe's format, when it differs
    std::vector<std::unique_ptr<Helper::CRGB24Buffer>> m_buffers;
    std::deque<Helper::CRGB24Buffer*> m_free;   // to be filled (by the thread when reading, by the pass when writing)
    std::deque<Helper::CRGB24Buffer*> m_ready;  // filled, waiting for the other side
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    bool m_bStop = false;     // the pass wants no more
    bool m_bEnded = false;    // the pipe gives or takes no more
    int m_iFrames = 0;
    qint64 m_iShortCount = 0;
};
