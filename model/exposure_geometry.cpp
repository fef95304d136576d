// Cutting, mirroring, flipping and quarter turns of one exposure's image
// planes and painted weight maps. Each touches only its own exposure, so the
// series runs one job per exposure in parallel.

#include "model/exposure.h"

#include "engine/render/image_views.h"
#include "engine/resample/region_resample.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/megapixel_fit.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

enum class ExposureTurn { Mirror, Flip, Left, Right };

// The three 16-bit channels move as one unit, so the same template turns RGB planes and the
// single-value weight maps. The struct has no padding, and the casts from the interleaved uint16_t
// planes further down rely on it.
struct ExposureRgbPixel {
    uint16_t value[3];
};

// Tiles keep both the rows read and the rows written of a quarter turn in cache.
constexpr int kExposureTurnTile = 64;

// Width and height are those of the source. The planes must not overlap, because pixels are
// written long before the source pixels at the same place have been read.
template <typename Pixel>
void turnExposurePlane(const Pixel* src, Pixel* dst, int width, int height, ExposureTurn turn)
{
    switch (turn) {
    case ExposureTurn::Mirror:
        for (int y = 0; y < height; ++y) {
            const Pixel* row = src + size_t(y) * width;
            Pixel* out = dst + size_t(y) * width;
            for (int x = 0; x < width; ++x)
                out[x] = row[width - 1 - x];
        }
        return;
    case ExposureTurn::Flip:
        // Whole rows trade places, so plain row copies do. The size_t casts keep the offsets of
        // large planes out of int arithmetic.
        for (int y = 0; y < height; ++y)
            std::memcpy(dst + size_t(y) * width, src + size_t(height - 1 - y) * width, size_t(width) * sizeof(Pixel));
        return;
    case ExposureTurn::Left:
    case ExposureTurn::Right:
        break;
    }
    // The new plane is height wide and width high.
    const bool left = turn == ExposureTurn::Left;
    for (int ty = 0; ty < height; ty += kExposureTurnTile) {
        const int yEnd = std::min(height, ty + kExposureTurnTile);
        for (int tx = 0; tx < width; tx += kExposureTurnTile) {
            const int xEnd = std::min(width, tx + kExposureTurnTile);
            for (int x = tx; x < xEnd; ++x) {
                // For a left turn source column x becomes row width - 1 - x, read from top to
                // bottom. For a right turn it becomes row x and is filled from its last pixel
                // backwards, hence out[-y]. With a 3 by 2 source the top right pixel (2, 0) lands
                // at the top left after Left, and the bottom left pixel (0, 1) lands there after
                // Right.
                Pixel* out = left ? dst + size_t(width - 1 - x) * height : dst + size_t(x) * height + (height - 1);
                if (left)
                    for (int y = ty; y < yEnd; ++y)
                        out[y] = src[size_t(y) * width + x];
                else
                    for (int y = ty; y < yEnd; ++y)
                        out[-y] = src[size_t(y) * width + x];
            }
        }
    }
}

// Copies the plane into the scratch and writes it back turned.
template <typename Pixel>
void turnExposurePlaneInPlace(Pixel* plane, int width, int height, void* scratch, ExposureTurn turn)
{
    // A missing plane is skipped here, so turnExposure can pass its planes without testing them
    // first.
    if (!plane || width <= 0 || height <= 0)
        return;
    // The scratch must hold at least the whole plane in its own pixel type.
    std::memcpy(scratch, plane, size_t(width) * height * sizeof(Pixel));
    turnExposurePlane(static_cast<const Pixel*>(scratch), plane, width, height, turn);
}

// Packs the kept rectangle to the front of the same buffer, which is not shrunk. The rectangle
// must lie inside the old plane. Rows go from top to bottom: a row's target never lies behind its
// source, so no unread row is overwritten. With old width 10, left 2, top 1 and new width 4,
// pixels 12 to 15 move to 0 and pixels 22 to 25 move to 4.
template <typename Value>
void cutExposurePlane(Value* plane, int oldWidth, int left, int top, int newWidth, int newHeight, int valuesPerPixel)
{
    if (!plane)
        return;
    // Source and target of one row can overlap, for example when only one column is cut off, so
    // this has to be memmove.
    for (int r = 0; r < newHeight; ++r)
        std::memmove(plane + size_t(r) * newWidth * valuesPerPixel,
                     plane + (size_t(top + r) * oldWidth + left) * valuesPerPixel,
                     size_t(newWidth) * valuesPerPixel * sizeof(Value));
}

// Frees before allocating, so the two blocks never exist together and the old content is lost.
// When malloc fails or the count is zero the pointer ends up null, and callers must test it.
template <typename T>
void reallocateExposurePlane(T*& plane, int64_t values)
{
    std::free(plane);
    plane = values > 0 ? static_cast<T*>(std::malloc(size_t(values) * sizeof(T))) : nullptr;
}

}  // namespace

// Right and bottom are exclusive. An empty or reversed rectangle leaves the exposure as it was.
void CExposure::Resize(int left, int top, int right, int bottom, bool rebuildPreview)
{
    const int newWidth = right - left;
    const int newHeight = bottom - top;
    if (newWidth <= 0 || newHeight <= 0)
        return;
    // Both planes are cut before m_iWidth changes, because the cut still needs the old row length.
    cutExposurePlane(m_pRGB, m_iWidth, left, top, newWidth, newHeight, 3);
    cutExposurePlane(m_pPaintedWeightMap, m_iWidth, left, top, newWidth, newHeight, 1);
    m_iWidth = newWidth;
    m_iHeight = newHeight;

    const int64_t oldPreviewPixels = int64_t(m_iPreviewWidth) * m_iPreviewHeight;
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_FitSizeToMegapixels(float(newWidth), float(newHeight), MP_UI_GetPreviewMegapixels(), &previewWidth,
                           &previewHeight, nullptr);
    m_iPreviewWidth = int(previewWidth);
    m_iPreviewHeight = int(previewHeight);
    const int64_t previewPixels = int64_t(m_iPreviewWidth) * m_iPreviewHeight;
    // Buffers are replaced only when the preview grows; a smaller preview uses the front of the
    // existing ones.
    if (previewPixels > oldPreviewPixels) {
        reallocateExposurePlane(m_pPreviewRGB, previewPixels * 3);
        reallocateExposurePlane(m_pWeightMapPreview, previewPixels);
        reallocateExposurePlane(m_pPaintedWeightMapPreview, previewPixels);
    }
    // Old strokes are laid out in the old row length and mean nothing at the new size, so the map
    // starts blank even when no rebuild follows.
    if (m_pPaintedWeightMapPreview)
        std::memset(m_pPaintedWeightMapPreview, 0, size_t(previewPixels) * sizeof(int16_t));
    if (!rebuildPreview)
        return;
    if (m_pRGB && m_pPreviewRGB)
        MP_ResampleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                         float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pRGB, m_pPreviewRGB);
    if (m_pPaintedWeightMap && m_pPaintedWeightMapPreview)
        MP_ResampleGrey16Area(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                              float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight),
                              m_pPaintedWeightMap, m_pPaintedWeightMapPreview);
}

namespace {

// A plane for a turn, on huge pages where the system gives them: the turn
// writes across many rows at once, and with small pages their first touches
// and the address translations cost more than the pixels. Freed with free().
void* allocateTurnPlane(uint64_t bytes)
{
    constexpr uint64_t kHugePage = uint64_t(2) << 20;
    // Under four huge pages, 8 MiB, an ordinary allocation is used.
    if (bytes < 4 * kHugePage)
        return std::malloc(bytes);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 9 MiB
    // becomes 10 MiB.
    const uint64_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* plane = std::aligned_alloc(kHugePage, rounded);
    // This is only a hint. Its result is ignored because the plane works with small pages too.
    if (plane)
        madvise(plane, rounded, MADV_HUGEPAGE);
    return plane;
}

// Both failures return before any plane or size is touched, so false means the exposure is
// unchanged.
bool turnExposure(CExposure& e, ExposureTurn turn)
{
    const int64_t fullPixels = int64_t(std::max(e.m_iWidth, 0)) * std::max(e.m_iHeight, 0);
    const int64_t previewPixels = int64_t(std::max(e.m_iPreviewWidth, 0)) * std::max(e.m_iPreviewHeight, 0);
    const int64_t largest = std::max(fullPixels, previewPixels);
    if (largest <= 0)
        return false;
    // Counted in RGB pixels of the larger size, so the one block also covers the weight maps and
    // the preview planes.
    const uint64_t bytes = uint64_t(largest) * sizeof(ExposureRgbPixel);
    std::unique_ptr<void, decltype(&std::free)> scratch(MP_AllocationAllowed(bytes) ? allocateTurnPlane(bytes) : nullptr,
                                                        &std::free);
    if (!scratch)
        return false;
    // The size test matters because the old full plane serves as scratch for the preview
    // afterwards and must be large enough for it.
    if (e.m_pRGB && e.m_iWidth > 0 && e.m_iHeight > 0 && fullPixels >= previewPixels) {
        // The largest plane is turned straight into the scratch, which
        // becomes the plane; the old plane, as large, is the scratch of the
        // others. This saves the largest plane's copy.
        turnExposurePlane(reinterpret_cast<const ExposureRgbPixel*>(e.m_pRGB),
                          static_cast<ExposureRgbPixel*>(scratch.get()), e.m_iWidth, e.m_iHeight, turn);
        // The new plane has to be released before reset, or reset would free it. The old plane is
        // then freed when the scratch goes out of scope.
        void* previous = e.m_pRGB;
        e.m_pRGB = static_cast<uint16_t*>(scratch.release());
        scratch.reset(previous);
    } else {
        turnExposurePlaneInPlace(reinterpret_cast<ExposureRgbPixel*>(e.m_pRGB), e.m_iWidth, e.m_iHeight,
                                 scratch.get(), turn);
    }
    turnExposurePlaneInPlace(e.m_pPaintedWeightMap, e.m_iWidth, e.m_iHeight, scratch.get(), turn);
    turnExposurePlaneInPlace(reinterpret_cast<ExposureRgbPixel*>(e.m_pPreviewRGB), e.m_iPreviewWidth,
                             e.m_iPreviewHeight, scratch.get(), turn);
    turnExposurePlaneInPlace(e.m_pPaintedWeightMapPreview, e.m_iPreviewWidth, e.m_iPreviewHeight, scratch.get(),
                             turn);
    // Sizes swap only after the last plane is turned, since the calls above pass the untouched
    // ones. Mirror and Flip keep them.
    if (turn == ExposureTurn::Left || turn == ExposureTurn::Right) {
        std::swap(e.m_iWidth, e.m_iHeight);
        std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    }
    return true;
}

}  // namespace

bool CExposure::Mirror() { return turnExposure(*this, ExposureTurn::Mirror); }
bool CExposure::Flip() { return turnExposure(*this, ExposureTurn::Flip); }
bool CExposure::RotateLeft() { return turnExposure(*this, ExposureTurn::Left); }
bool CExposure::RotateRight() { return turnExposure(*this, ExposureTurn::Right); }
