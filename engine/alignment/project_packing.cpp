/*
 * Rearranges a 16-bit RGB image in place into smaller or better grouped values, and back again.
 * MP_PackExposureData runs the stages picked by the mode bits one after another, each working on
 * the output of the one before, and MP_UnpackExposureData runs the inverses in the opposite order.
 * All stages except delta pass the image through one work buffer, allocated before the first
 * stage. The grouped stage builds on the DCT stage: it reorders the coefficient planes that
 * dctPack leaves, and that order must be restored before dctUnpack can read them.
 */
#include "engine/alignment/project_packing.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Bits tested one by one with &, so a mode can switch on several stages; unpacking needs the same
// value as packing.
constexpr int kDelta = 2;
constexpr int kBytePlanes = 1;
constexpr int kDctPlanes = 4;
constexpr int kGroupedDct = 8;

// The JPEG zigzag order as positions row * 8 + column.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// DCT scale of frequency zero, applied once per axis, so the coefficient at row 0, column 0 is
// halved in total.
const float kInvSqrt2 = 1.0f / std::sqrt(2.0f);

// cos(n pi / 16) for n up to 15 * 7: the integer form scaled by 2048 for the
// horizontal passes, the float forms scaled for each vertical pass.
struct SCosineTables {
    // The largest index is (2 * 7 + 1) * 7 = 105, hence 106 entries. Eight samples of 65535 times
    // 2048 sum to 1073725440, which still fits in 32 bits.
    int integer[106];
    // Together with the 2048 of the horizontal pass each term is scaled by 2048 / 524288 = 1/256:
    // the 1/4 of an orthonormal 8 x 8 DCT divided by a quantisation step of 64.
    float forward[106];
    // 2048 / 128 = 16 is the same 1/4 multiplied by 64, which undoes the forward scale; change the
    // two factors together.
    float inverse[106];
    SCosineTables()
    {
        for (int n = 0; n < 106; ++n) {
            const float c = std::cos(static_cast<float>(n) * static_cast<float>(M_PI) / 16.0f);
            integer[n] = static_cast<int>(2048.0f * c);
            forward[n] = c * (1.0f / 524288.0f);
            inverse[n] = c * (1.0f / 128.0f);
        }
    }
};

// Built on the first call; C++ makes the initialisation of a local static thread-safe, and
// afterwards the tables are only read.
const SCosineTables& cosines()
{
    static const SCosineTables tables;
    return tables;
}

// Rows go through integer sums into h, then columns through float sums into out. A flat block of
// 8000 gives 8000 / 8 = 1000 at frequency zero, stored as 1000 + 32767 = 33767, and values at or
// near 32767 elsewhere.
void forwardBlock(const uint16_t* plane, uint16_t* out, int stride)
{
    const SCosineTables& t = cosines();
    float h[8][8];
    for (int y = 0; y < 8; ++y) {
        const uint16_t* row = plane + static_cast<size_t>(y) * stride;
        for (int u = 0; u < 8; ++u) {
            int32_t sum = 0;
            for (int x = 0; x < 8; ++x)
                sum += t.integer[(2 * x + 1) * u] * static_cast<int32_t>(row[x]);
            h[y][u] = static_cast<float>(sum);
        }
    }
    for (int v = 0; v < 8; ++v) {
        const float cv = v == 0 ? kInvSqrt2 : 1.0f;
        for (int u = 0; u < 8; ++u) {
            const float cu = u == 0 ? kInvSqrt2 : 1.0f;
            float sum = 0.0f;
            for (int y = 0; y < 8; ++y)
                sum += t.forward[(2 * y + 1) * v] * h[y][u];
            float m = cv * cu * sum;
            m = m < -32767.0f ? -32767.0f : (m > 32767.0f ? 32767.0f : m);
            // The offset moves the signed range to 0..65534, and its extra 0.5 makes the
            // truncating cast round to nearest. That works only for non-negative sums, which the
            // clamp above ensures.
            out[static_cast<size_t>(v) * stride + u] = static_cast<uint16_t>(static_cast<int>(m + 32767.5f));
        }
    }
}

void inverseBlock(const uint16_t* coefficients, uint16_t* out, int stride)
{
    const SCosineTables& t = cosines();
    float g[8][8];
    for (int v = 0; v < 8; ++v) {
        const uint16_t* row = coefficients + static_cast<size_t>(v) * stride;
        for (int x = 0; x < 8; ++x) {
            // Frequency zero stays out of the integer sum because of its factor 1 / sqrt(2), so
            // the loop starts at 1. Seven terms of at most 2048 * 32768 cannot overflow 32 bits.
            int32_t sum = 0;
            for (int u = 1; u < 8; ++u)
                sum += t.integer[(2 * x + 1) * u] * (static_cast<int32_t>(row[u]) - 32767);
            const float dc = static_cast<float>(t.integer[0]) * static_cast<float>(static_cast<int32_t>(row[0]) - 32767) *
                             kInvSqrt2;
            g[v][x] = static_cast<float>(sum) + dc;
        }
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            float sum = t.inverse[0] * g[0][x] * kInvSqrt2;
            for (int v = 1; v < 8; ++v)
                sum += t.inverse[(2 * y + 1) * v] * g[v][x];
            // Quantised coefficients can push a result past either end, and casting a float
            // outside the range of uint16_t is undefined.
            sum = sum < 0.0f ? 0.0f : (sum > 65535.0f ? 65535.0f : sum);
            out[static_cast<size_t>(y) * stride + x] = static_cast<uint16_t>(sum);
        }
    }
}

// Halving the samples first keeps each difference within -32767..32767, so adding 32768 gives
// 1..65535 and nothing wraps. The first pixel of a row stays whole as the start for deltaUnpack.
// Samples 101 and 204 become 101 and 102 - 50 + 32768 = 32820.
void deltaPack(uint16_t* image, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = image + static_cast<size_t>(y) * width * 3;
        // Backwards, so every difference reads its left neighbour unchanged.
        for (int x = width - 1; x >= 1; --x) {
            for (int c = 0; c < 3; ++c) {
                const int a = row[x * 3 + c] >> 1;
                const int b = row[(x - 1) * 3 + c] >> 1;
                row[x * 3 + c] = static_cast<uint16_t>((a - b + 32768) & 0xFFFF);
            }
        }
    }
}

// Runs forwards because each sample needs its left neighbour already restored. Doubling the stored
// value turns the offset into 65536, which the mask removes: 101 + 2 * 32820 = 65741 becomes 205.
// The original was 204, as later samples take over the lowest bit of the first one in their row
// and channel.
void deltaUnpack(uint16_t* image, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = image + static_cast<size_t>(y) * width * 3;
        for (int x = 1; x < width; ++x) {
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = static_cast<uint16_t>((row[(x - 1) * 3 + c] + 2 * row[x * 3 + c]) & 0xFFFF);
        }
    }
}

// Six byte planes: red, green, blue low bytes, then their high bytes.
void bytePlanesPack(uint16_t* image, size_t pixels, uint16_t* work)
{
    // The buffer's pixels * 3 words hold exactly six planes of `pixels` bytes. Writing the planes
    // straight into the image would overwrite samples not read yet.
    auto* planes = reinterpret_cast<uint8_t*>(work);
    for (size_t p = 0; p < pixels; ++p) {
        for (int c = 0; c < 3; ++c) {
            const uint16_t value = image[p * 3 + c];
            planes[c * pixels + p] = static_cast<uint8_t>(value & 0xFF);
            planes[(c + 3) * pixels + p] = static_cast<uint8_t>(value >> 8);
        }
    }
    std::memcpy(image, work, pixels * 6);
}

void bytePlanesUnpack(uint16_t* image, size_t pixels, uint16_t* work)
{
    std::memcpy(work, image, pixels * 6);
    const auto* planes = reinterpret_cast<const uint8_t*>(work);
    for (size_t p = 0; p < pixels; ++p) {
        for (int c = 0; c < 3; ++c)
            image[p * 3 + c] = static_cast<uint16_t>(planes[c * pixels + p] | (planes[(c + 3) * pixels + p] << 8));
    }
}

void toPlanes(const uint16_t* interleaved, uint16_t* planes, size_t pixels)
{
    for (size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            planes[c * pixels + p] = interleaved[p * 3 + c];
}

void fromPlanes(const uint16_t* planes, uint16_t* interleaved, size_t pixels)
{
    for (size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            interleaved[p * 3 + c] = planes[c * pixels + p];
}

// Leaves the image in plane layout: blocks as coefficients, the remainder
// of each plane as raw samples.
void dctPack(uint16_t* image, int width, int height, uint16_t* work)
{
    const size_t pixels = static_cast<size_t>(width) * height;
    toPlanes(image, work, pixels);
    // Puts the planar samples into the image too, so the strips that MP_ForwardDCT8x8 does not
    // write already hold their raw values.
    std::memcpy(image, work, pixels * 6);
    for (int c = 0; c < 3; ++c)
        MP_ForwardDCT8x8(work + c * pixels, image + c * pixels, width, height);
}

void dctUnpack(uint16_t* image, int width, int height, uint16_t* work)
{
    const size_t pixels = static_cast<size_t>(width) * height;
    // Carries the raw strips over to work; the inverse transform then replaces just the full
    // blocks there.
    std::memcpy(work, image, pixels * 6);
    for (int c = 0; c < 3; ++c)
        MP_InverseDCT8x8(image + c * pixels, work + c * pixels, width, height);
    fromPlanes(work, image, pixels);
}

// Calls visit(position in the plane) in the grouped order: each zigzag
// frequency over all blocks, then the columns right of the blocks, then the
// rows below them.
template <class Visit>
void forGroupedOrder(int width, int height, Visit visit)
{
    // Rounded down to whole blocks. The three parts visit each position once: for 20 x 10 they
    // cover 16 * 8 = 128, 8 * 4 = 32 and 2 * 20 = 40 positions, together 200. Packing and
    // unpacking both rely on this one order.
    const int blockWidth = width / 8 * 8;
    const int blockHeight = height / 8 * 8;
    if (blockWidth > 0 && blockHeight > 0) {
        for (int z = 0; z < 64; ++z) {
            const int r = kZigzag[z] / 8;
            const int c = kZigzag[z] % 8;
            for (int by = 0; by < blockHeight; by += 8)
                for (int bx = 0; bx < blockWidth; bx += 8)
                    visit(static_cast<size_t>(by + r) * width + bx + c);
        }
    }
    for (int y = 0; y < blockHeight; ++y)
        for (int x = blockWidth; x < width; ++x)
            visit(static_cast<size_t>(y) * width + x);
    for (int y = blockHeight; y < height; ++y)
        for (int x = 0; x < width; ++x)
            visit(static_cast<size_t>(y) * width + x);
}

void groupedPack(uint16_t* image, int width, int height, uint16_t* work)
{
    const size_t pixels = static_cast<size_t>(width) * height;
    dctPack(image, width, height, work);
    // dctPack has finished with work by now, so the buffer can hold the coefficient planes while
    // they are reordered.
    std::memcpy(work, image, pixels * 6);
    for (int c = 0; c < 3; ++c) {
        const uint16_t* from = work + c * pixels;
        uint16_t* to = image + c * pixels;
        forGroupedOrder(width, height, [&](size_t position) { *to++ = from[position]; });
    }
}

void groupedUnpack(uint16_t* image, int width, int height, uint16_t* work)
{
    const size_t pixels = static_cast<size_t>(width) * height;
    std::memcpy(work, image, pixels * 6);
    for (int c = 0; c < 3; ++c) {
        const uint16_t* from = work + c * pixels;
        uint16_t* to = image + c * pixels;
        // The assignment of groupedPack turned round: the next stored value goes to the visited
        // position.
        forGroupedOrder(width, height, [&](size_t position) { to[position] = *from++; });
    }
    dctUnpack(image, width, height, work);
}

// Every stage but the delta one works through one image-sized buffer.
bool needsWork(int saveMode) { return (saveMode & (kBytePlanes | kDctPlanes | kGroupedDct)) != 0; }

// Null means either that no stage needs a buffer or that the allocation failed; callers tell the
// two apart with needsWork.
std::unique_ptr<uint16_t[]> workBuffer(int width, int height, int saveMode)
{
    if (!needsWork(saveMode))
        return nullptr;
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[static_cast<size_t>(width) * height * 3]);
}

}  // namespace

// Runs the block transform on every full 8 x 8 block, source and
// destination at the same place.
static void forEachFullBlock(const uint16_t* from, uint16_t* to, int width, int height,
                             void (*transform)(const uint16_t*, uint16_t*, int))
{
    // An image less than 8 pixels wide or high has no full block, so nothing is written.
    for (int by = 0; by + 8 <= height; by += 8)
        for (int bx = 0; bx + 8 <= width; bx += 8) {
            const size_t corner = static_cast<size_t>(by) * width + bx;
            transform(from + corner, to + corner, width);
        }
}

void MP_ForwardDCT8x8(const uint16_t* plane, uint16_t* coefficients, int width, int height)
{
    forEachFullBlock(plane, coefficients, width, height, forwardBlock);
}

void MP_InverseDCT8x8(const uint16_t* coefficients, uint16_t* plane, int width, int height)
{
    forEachFullBlock(coefficients, plane, width, height, inverseBlock);
}

int MP_PackExposureData(uint16_t* image, int width, int height, int saveMode)
{
    if (!image || width <= 0 || height <= 0)
        return 0;
    // One buffer serves every stage; taken before any stage runs, so a
    // failure leaves the image as it was.
    const std::unique_ptr<uint16_t[]> work = workBuffer(width, height, saveMode);
    if (needsWork(saveMode) && !work)
        return -1;
    const size_t pixels = static_cast<size_t>(width) * height;
    // Delta comes first because it needs interleaved pixels, which the later stages rearrange.
    if (saveMode & kDelta)
        deltaPack(image, width, height);
    if (saveMode & kBytePlanes)
        bytePlanesPack(image, pixels, work.get());
    if (saveMode & kDctPlanes)
        dctPack(image, width, height, work.get());
    if (saveMode & kGroupedDct)
        groupedPack(image, width, height, work.get());
    return 0;
}

// The buffer is taken before the first stage here as well, so a result of -1 leaves the image
// still fully packed. A null or empty image counts as success.
int MP_UnpackExposureData(uint16_t* image, int width, int height, int saveMode)
{
    if (!image || width <= 0 || height <= 0)
        return 0;
    const std::unique_ptr<uint16_t[]> work = workBuffer(width, height, saveMode);
    if (needsWork(saveMode) && !work)
        return -1;
    const size_t pixels = static_cast<size_t>(width) * height;
    if (saveMode & kGroupedDct)
        groupedUnpack(image, width, height, work.get());
    if (saveMode & kDctPlanes)
        dctUnpack(image, width, height, work.get());
    if (saveMode & kBytePlanes)
        bytePlanesUnpack(image, pixels, work.get());
    if (saveMode & kDelta)
        deltaUnpack(image, width, height);
    return 0;
}
