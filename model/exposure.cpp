/*
 * Manages the storage and life of the image objects. Load takes over a bitmap's size, and
 * AllocateMemory then sizes planes and weight maps from it, so Load has to come first. The derived
 * versions of AllocateMemory get their maps and then hand on to the base, which adds the planes,
 * creates the shared display buffer if needed and ends with the virtual ClearMemory. A count of
 * live objects decides when the display buffer is freed.
 */
#include "model/exposure.h"
#include "model/user_messages.h"

#include "model/document_state.h"
#include "engine/settings.h"
#include "engine/statistics/megapixel_fit.h"
#include "model/display_buffer.h"
#include "model/out_of_memory.h"

#include <FreeImage.h>
#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

std::atomic<int> g_iExposureCount{0};
uint8_t g_BorderColour[3] = {0, 0, 0};

namespace {

// Sizes are computed in 64 bits; a size that is not positive cannot be had.
template <typename T>
bool allocateFresh(T*& block, int64_t values)
{
    // The old block goes before the new one is requested, so both never take memory together;
    // after a failure the pointer is null.
    std::free(block);
    block = nullptr;
    if (values <= 0)
        return false;
    block = static_cast<T*>(std::malloc(static_cast<size_t>(values) * sizeof(T)));
    return block != nullptr;
}

template <typename T>
bool allocateZeroed(T*& block, int64_t values)
{
    std::free(block);
    block = nullptr;
    if (values <= 0)
        return false;
    block = static_cast<T*>(std::calloc(static_cast<size_t>(values), sizeof(T)));
    return block != nullptr;
}

// Resetting the pointer makes a repeated call harmless, as when the destructor runs after
// FreeImageData.
template <typename T>
void freeBlock(T*& block)
{
    std::free(block);
    block = nullptr;
}

// The cast comes before the multiplication: 50000 x 50000 is 2,500,000,000 and would overflow a
// 32-bit int.
int64_t pixelCount(int width, int height) { return static_cast<int64_t>(width) * height; }

void describe(CExposure& exposure, const QString& path, FIBITMAP* bitmap, float megapixels)
{
    exposure.m_strFilePath = path;
    exposure.m_strFileName = GetFileNameFromPath(path);
    exposure.m_iWidth = static_cast<int>(FreeImage_GetWidth(bitmap));
    exposure.m_iHeight = static_cast<int>(FreeImage_GetHeight(bitmap));
    float previewWidth = 0.0f;
    float previewHeight = 0.0f;
    MP_FitSizeToMegapixels(static_cast<float>(exposure.m_iWidth), static_cast<float>(exposure.m_iHeight), megapixels,
                           &previewWidth, &previewHeight, nullptr);
    exposure.m_iPreviewWidth = static_cast<int>(previewWidth);
    exposure.m_iPreviewHeight = static_cast<int>(previewHeight);
}

}  // namespace

QString GetFileNameFromPath(const QString& path)
{
    // A path without the separator comes back whole, so the shorter result is the one that was
    // cut: "/a/b.tif" gives "/a/b.tif" and "b.tif", and the second is taken.
    const QString afterBackslash = path.section('\\', -1);
    const QString afterSlash = path.section('/', -1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

IExposure::IExposure() { ++g_iExposureCount; }

IExposure::~IExposure()
{
    FreeImagePlanes();
    if (--g_iExposureCount == 0)
        FreeDisplayBuffer();
}

void IExposure::FreeImagePlanes()
{
    freeBlock(m_pRGB);
    freeBlock(m_pPreviewRGB);
}

bool IExposure::AllocateMemory()
{
    // The chain stops at the first failure. Blocks obtained by then stay with the object and are
    // freed by the next allocation or the destructor.
    if (!allocateFresh(m_pRGB, pixelCount(m_iWidth, m_iHeight) * 3) ||
        !allocateFresh(m_pPreviewRGB, pixelCount(m_iPreviewWidth, m_iPreviewHeight) * 3) ||
        !CreateDisplayBufferIfMissing(pixelCount(m_iWidth, m_iHeight))) {
        ReportOutOfMemory();
        return false;
    }
    // The call is virtual and reaches the derived class's maps, which is why those are allocated
    // before this function runs.
    ClearMemory();
    return true;
}

CExposure::~CExposure()
{
    freeBlock(m_pWeightMap);
    freeBlock(m_pPaintedWeightMap);
    freeBlock(m_pWeightMapPreview);
    freeBlock(m_pPaintedWeightMapPreview);
}

// The painted maps are left out on purpose of their lifetime: AllocateWeightMaps can then find and
// keep them at the next load.
void CExposure::FreeImageData()
{
    FreeImagePlanes();
    freeBlock(m_pWeightMap);
    freeBlock(m_pWeightMapPreview);
}

bool CExposure::AllocateWeightMaps(uint16_t*& weightMap, int16_t*& paintedMap, int64_t& paintedPixels,
                                   int64_t pixels)
{
    if (!allocateZeroed(weightMap, pixels))
        return false;
    // A reload of another size must not keep a map that is too small.
    if (paintedMap && paintedPixels == pixels)
        return true;
    // The count is cleared before the attempt, so a failed allocation does not leave a size beside
    // a null map.
    paintedPixels = 0;
    if (!allocateZeroed(paintedMap, pixels))
        return false;
    paintedPixels = pixels;
    return true;
}

bool CExposure::AllocateMemory()
{
    if (!AllocateWeightMaps(m_pWeightMap, m_pPaintedWeightMap, m_iPaintedPixels, pixelCount(m_iWidth, m_iHeight)) ||
        !AllocateWeightMaps(m_pWeightMapPreview, m_pPaintedWeightMapPreview, m_iPaintedPreviewPixels,
                            pixelCount(m_iPreviewWidth, m_iPreviewHeight))) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::AllocateMemory();
}

void CExposure::ClearMemory()
{
    // Later calls return here; otherwise each AllocateMemory would wipe the painting that
    // AllocateWeightMaps has just kept.
    if (m_bPaintedMapsCleared)
        return;
    if (m_pPaintedWeightMap)
        std::memset(m_pPaintedWeightMap, 0, static_cast<size_t>(m_iPaintedPixels) * sizeof(int16_t));
    if (m_pPaintedWeightMapPreview)
        std::memset(m_pPaintedWeightMapPreview, 0, static_cast<size_t>(m_iPaintedPreviewPixels) * sizeof(int16_t));
    m_bPaintedMapsCleared = true;
}

bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) {
        SendUserMessage(
            1, GetFileNameFromPath(path) + ": " + QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
            2);
        return false;
    }
    // Only sizes and names are set; no pixel is copied and no plane is allocated yet.
    describe(*this, path, bitmap, MP_UI_GetPreviewMegapixels());
    return true;
}

bool CExposureBatch::AllocateMemory()
{
    const bool preview = CDocumentState::Instance().m_bPreviewMode;
    // Only the maps of the active mode are allocated, while the base call below still makes both
    // the full-size and the preview planes.
    const bool mapsAllocated =
        preview ? AllocateWeightMaps(m_pWeightMapPreview, m_pPaintedWeightMapPreview, m_iPaintedPreviewPixels,
                                     pixelCount(m_iPreviewWidth, m_iPreviewHeight))
                : AllocateWeightMaps(m_pWeightMap, m_pPaintedWeightMap, m_iPaintedPixels,
                                     pixelCount(m_iWidth, m_iHeight));
    if (!mapsAllocated) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::AllocateMemory();
}

void CExposureBatch::ClearMemory()
{
    // The painted map's pixel count serves for both maps, because AllocateWeightMaps gives them
    // the same number of pixels. The element sizes are both two bytes.
    if (CDocumentState::Instance().m_bPreviewMode) {
        if (m_pWeightMapPreview)
            std::memset(m_pWeightMapPreview, 0, static_cast<size_t>(m_iPaintedPreviewPixels) * sizeof(uint16_t));
        if (m_pPaintedWeightMapPreview)
            std::memset(m_pPaintedWeightMapPreview, 0, static_cast<size_t>(m_iPaintedPreviewPixels) * sizeof(int16_t));
    } else {
        if (m_pWeightMap)
            std::memset(m_pWeightMap, 0, static_cast<size_t>(m_iPaintedPixels) * sizeof(uint16_t));
        if (m_pPaintedWeightMap)
            std::memset(m_pPaintedWeightMap, 0, static_cast<size_t>(m_iPaintedPixels) * sizeof(int16_t));
    }
}

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap)
        return false;
    describe(*this, path, bitmap, 0.001024f);
    return true;
}
