/*
 * Checks buffers that keep their memory until a larger count is asked for, and the image buffers
 * that add a size in pixels on top. Creation allocates and records a clear policy, and
 * HandleClearPolicy hands out the pointer after any clearing that is still due, so callers fetch
 * memory through it. The cases follow pointers, counts and written values across repeated calls to
 * show when memory is kept. Captured console output gives the order of allocations and releases
 * with their sizes in bytes.
 */
#include "engine/helper/helper_exceptions.h"
#include "engine/helper/image_buffer.h"
#include "tests/engine/helper/stdout_capture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Helper;

namespace {

// Reaches the raw memory without going through the clear policy.
class ProbeBuffer : public CGrowingBuffer<unsigned short> {
public:
    // Fetching through HandleClearPolicy may zero the memory, so the test needs this way in to
    // fill it beforehand and to look without side effects.
    unsigned short* raw() { return m_pData; }
};

}  // namespace

TEST(GrowingBuffer, SmallerOrEqualCountKeepsMemoryContentsAndPolicy)
{
    CGrowingBuffer<unsigned short> buffer;
    StdoutCapture console;
    ASSERT_TRUE(buffer.tCreate(100, eCP_NO_CLEAR));
    unsigned short* data = buffer.HandleClearPolicy();
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 100; ++i)
        data[i] = static_cast<unsigned short>(i + 1);

    // False means that no new memory was made, not that the call failed. The policy passed along
    // is ignored too, so the buffer stays under the one it was allocated with.
    EXPECT_FALSE(buffer.tCreate(50, eCP_ON_CREATE));
    EXPECT_FALSE(buffer.tCreate(100, eCP_ON_FIRST_USE));
    EXPECT_EQ(buffer.GetCount(), 100u);
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_NO_CLEAR);
    EXPECT_EQ(buffer.HandleClearPolicy(), data);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(data[i], i + 1);

    // One element more than the 100 held forces a new allocation. The old block is released first,
    // and the sizes in the log are bytes: 101 * 2 = 202.
    EXPECT_TRUE(buffer.tCreate(101, eCP_ON_CREATE));
    EXPECT_EQ(console.text(),
              "CGrowingBuffer::tCreate() -> Size: 200 - Clear policy: eCP_NO_CLEAR\n"
              "CGrowingBuffer::Destroy() -> Size: 200\n"
              "CGrowingBuffer::tCreate() -> Size: 202 - Clear policy: eCP_ON_CREATE\n");
}

TEST(GrowingBuffer, ClearPolicies)
{
    // Fresh memory may happen to be zero, so a value other than zero is needed to tell cleared
    // from untouched.
    const unsigned short garbage = 0xBEEF;
    struct Case {
        int policy;
        const char* name;
        bool clearedAfterCreate;
        bool zeroOnFirstFetch;
    };
    // The unknown policy 7 shares only the name of the last one: its memory is not cleared at
    // creation or on the first fetch.
    const Case cases[] = {
        {eCP_NO_CLEAR, "eCP_NO_CLEAR", false, false},
        {eCP_ON_CREATE, "eCP_ON_CREATE", true, true},
        {eCP_ON_FIRST_USE, "eCP_ON_FIRST_USE", false, true},
        {7, "eCP_ON_FIRST_USE", false, false},  // unknown policies are named as the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        ProbeBuffer buffer;
        StdoutCapture console;
        ASSERT_TRUE(buffer.tCreate(64, c.policy));
        EXPECT_EQ(buffer.IsCleared(), c.clearedAfterCreate);
        // Memory cleared at creation is left alone here, so the check below sees the zeros made by
        // tCreate itself.
        if (!c.clearedAfterCreate) {
            for (int i = 0; i < 64; ++i)
                buffer.raw()[i] = garbage;
        }

        unsigned short* data = buffer.HandleClearPolicy();
        ASSERT_EQ(data, buffer.raw());
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(data[i], c.zeroOnFirstFetch ? 0 : garbage) << i;

        // Cleared once: data written after the first fetch survives the next.
        for (int i = 0; i < 64; ++i)
            data[i] = 5;
        buffer.HandleClearPolicy();
        EXPECT_EQ(data[63], 5);

        // The buffer is fetched twice, but the line is expected once, because the first fetch
        // marks the memory as cleared.
        const QString firstUse = c.policy == eCP_ON_FIRST_USE
                                     ? "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n"
                                     : "";
        EXPECT_EQ(console.text(),
                  QString("CGrowingBuffer::tCreate() -> Size: 128 - Clear policy: ") + c.name + "\n" + firstUse);
    }
}

TEST(GrowingBuffer, EmptyBufferUnderFirstUseSaysSoOnEveryFetchAndGivesNull)
{
    CGrowingBuffer<unsigned int> buffer;
    StdoutCapture console;
    // Creating with a count of 0 still returns true and is logged, but there is no memory to
    // clear. The buffer therefore never counts as cleared, and each fetch tries again.
    ASSERT_TRUE(buffer.tCreate(0, eCP_ON_FIRST_USE));
    EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
    EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
    const QString line = "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n";
    EXPECT_EQ(console.text(), "CGrowingBuffer::tCreate() -> Size: 0 - Clear policy: eCP_ON_FIRST_USE\n" + line + line);
}

TEST(GrowingBuffer, DestroyEmptiesRestoresPolicyAndIsSilentWhenEmpty)
{
    StdoutCapture console;
    {
        CGrowingBuffer<unsigned int> buffer;
        buffer.Destroy();
        ASSERT_TRUE(buffer.tCreate(100, eCP_NO_CLEAR));
        buffer.Destroy();
        EXPECT_EQ(buffer.GetCount(), 0u);
        // Destroy puts back the policy of a new buffer, so the earlier eCP_NO_CLEAR does not carry
        // over to the next use.
        EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
        EXPECT_FALSE(buffer.IsCleared());
        EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
        buffer.Destroy();
        // Left allocated on purpose: the end of the block runs the destructor before the console
        // text is read, which adds the line for 3 * 4 = 12 bytes.
        ASSERT_TRUE(buffer.tCreate(3, eCP_ON_CREATE));
    }  // the destructor frees what is left
    EXPECT_EQ(console.text(),
              "CGrowingBuffer::tCreate() -> Size: 400 - Clear policy: eCP_NO_CLEAR\n"
              "CGrowingBuffer::Destroy() -> Size: 400\n"
              "CGrowingBuffer::tCreate() -> Size: 12 - Clear policy: eCP_ON_CREATE\n"
              "CGrowingBuffer::Destroy() -> Size: 12\n");
}

TEST(ImageBuffer, SizeFollowsEveryCreateAndMemoryOnlyGrows)
{
    CRGB48Buffer buffer;
    EXPECT_EQ(buffer.GetSize(), QSize(0, 0));
    EXPECT_TRUE(buffer.Create(QSize(10, 4), eCP_ON_CREATE));
    // The count is in elements, three per pixel: 10 * 4 * 3 = 120.
    EXPECT_EQ(buffer.GetCount(), 120u);
    unsigned short* data = buffer.HandleClearPolicy();

    // 4 x 10 needs the same 120 elements and 3 x 3 only 27, so both reuse the memory and return
    // false, while the reported size still changes. Code that walks the pixels must go by GetSize,
    // not by GetCount.
    EXPECT_FALSE(buffer.Create(QSize(4, 10), eCP_ON_CREATE));
    EXPECT_FALSE(buffer.Create(QSize(3, 3), eCP_ON_CREATE));
    EXPECT_EQ(buffer.GetSize(), QSize(3, 3));
    EXPECT_EQ(buffer.GetCount(), 120u);
    EXPECT_EQ(buffer.HandleClearPolicy(), data);

    EXPECT_TRUE(buffer.Create(QSize(11, 4), eCP_ON_CREATE));
    EXPECT_EQ(buffer.GetCount(), 132u);

    buffer.Destroy();
    EXPECT_EQ(buffer.GetSize(), QSize(0, 0));
    EXPECT_EQ(buffer.GetCount(), 0u);

    CARGB32Buffer argb;
    argb.Create(QSize(5, 7), eCP_ON_CREATE);
    // Here a pixel is one element, 5 * 7 = 35; the 24-bit buffer below takes three per pixel, 105.
    EXPECT_EQ(argb.GetCount(), 35u);
    CRGB24Buffer rgb24;
    rgb24.Create(QSize(5, 7), eCP_ON_CREATE);
    EXPECT_EQ(rgb24.GetCount(), 105u);
}

TEST(ImageBuffer, BadSizesThrowBeforeAnythingChanges)
{
    // 65,536 x 65,536 x 3 elements wrap to 0 in 32 bits.
    const QSize bad[] = {QSize(0, 10), QSize(10, 0), QSize(-5, 10), QSize(10, -1), QSize(65536, 65536),
                         QSize(2147483647, 2)};
    CRGB48Buffer buffer;
    buffer.Create(QSize(8, 8), eCP_NO_CLEAR);
    unsigned short* data = buffer.HandleClearPolicy();
    data[0] = 42;
    for (const QSize& size : bad) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        // The size is checked before the buffer is touched, so the old size, the 8 * 8 * 3 = 192
        // elements, the policy and the marker 42 all survive the exception.
        EXPECT_THROW(buffer.Create(size, eCP_ON_CREATE), CExceptionInvalidParameter);
        EXPECT_EQ(buffer.GetSize(), QSize(8, 8));
        EXPECT_EQ(buffer.GetCount(), 192u);
        EXPECT_EQ(buffer.GetClearPolicy(), eCP_NO_CLEAR);
        EXPECT_EQ(buffer.HandleClearPolicy(), data);
        EXPECT_EQ(data[0], 42);
    }
}

TEST(ImageBuffer, ExceptionTexts)
{
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

TEST(ImageBuffer, CheckerboardOfSmallBufferUsesSixteenPixelCells)
{
    CRGB48Buffer buffer;
    StdoutCapture console;
    // Without memory there is nothing to paint, and the call reports false.
    EXPECT_FALSE(buffer.SetCheckerboard());
    buffer.Create(QSize(48, 24), eCP_NO_CLEAR);
    ASSERT_TRUE(buffer.SetCheckerboard());
    EXPECT_TRUE(console.text().contains("CRGB48Buffer::SetCheckerboard()\n"));

    const unsigned short* data = buffer.HandleClearPolicy();
    // Gives the first of the three samples of a pixel, at (y * width + x) * 3.
    const auto at = [&](int x, int y) { return data[(y * 48 + x) * 3]; };
    // The 8-bit grey is widened by 257, so 0x58 becomes 0x5858.
    const unsigned short base = 0x58 * 257;
    const unsigned short cell = 0xA8 * 257;
    EXPECT_EQ(at(0, 0), base);
    EXPECT_EQ(at(15, 15), base);
    EXPECT_EQ(at(16, 0), cell);
    EXPECT_EQ(at(31, 15), cell);
    EXPECT_EQ(at(32, 15), base);
    EXPECT_EQ(at(0, 16), cell);
    EXPECT_EQ(at(16, 23), base);
    // Column 47 / 16 = 2 and row 23 / 16 = 1 add up to an odd number, so this is a painted cell.
    // The lower row of cells is cut off after 8 lines by the height of 24.
    EXPECT_EQ(at(47, 23), cell);
    // The other two samples of the last pixel must match the first, since the pattern is grey.
    EXPECT_EQ(data[(23 * 48 + 47) * 3 + 1], cell);
    EXPECT_EQ(data[(23 * 48 + 47) * 3 + 2], cell);
}
