/*
 * Manages a list of equally sized exposures: loads images into it, sorts them by brightness, picks
 * a master, derives synthetic exposures from that master and scores whether another image belongs
 * with them. The first image sets the full and preview size, and AddImage refuses later ones that
 * differ. The series owns the exposures in its list and deletes them with itself. AddImage only
 * appends, so sorting and UpdateMaster are separate calls, while RemoveExposure chooses the master
 * anew and recalculates. Getters return either full or preview planes, depending on the document's
 * preview mode.
 */
#include "model/exposure_series.h"

#include "model/document_state.h"
#include "engine/alignment/median_threshold_bitmap.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "model/series_text.h"
#include "model/user_messages.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Set by the constructor and cleared by the destructor without a comparison, so it is dependable
// only while a single series is alive.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {

void reportSeriesOutOfMemory()
{
    SendUserMessage(2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                    2);
}

bool seriesDebugOutput() { return MP_UI_GetDebugOutput() != 0; }

// Bubble sort by average luminance: exchanges only where the left one is
// strictly brighter, so equal ones keep their order.
void sortByLuminance(QVector<CExposure*>& exposures)
{
    // Only pointers change places, so others that refer to an exposure, such as m_pMaster, stay
    // valid.
    const qsizetype count = exposures.size();
    for (qsizetype pass = 0; pass < count; ++pass) {
        for (qsizetype i = 0; i + 1 < count; ++i) {
            if (exposures[i]->m_fAvgLuminance > exposures[i + 1]->m_fAvgLuminance)
                std::swap(exposures[i], exposures[i + 1]);
        }
    }
}

// The text after the last "." of the file name; the whole name without one.
QString extensionOf(const QString& fileName)
{
    // "a.b.JPG" gives "JPG"; the case is kept, so comparisons of the result are case-sensitive.
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

// The blocks come from malloc and must go back through free; the smart pointer does so on early
// returns too.
struct FreeDeleter {
    void operator()(uint8_t* block) const { std::free(block); }
};
using ByteBlock = std::unique_ptr<uint8_t, FreeDeleter>;

}  // namespace

CExposureSeries::CExposureSeries()
{
    m_vecExposures.reserve(1);
    g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    // qDeleteAll deletes the objects but leaves their pointers in the vector, hence the clear. The
    // master is one of them and needs no delete of its own.
    qDeleteAll(m_vecExposures);
    m_vecExposures.clear();
    m_pMaster = nullptr;
    std::free(m_pDepthMap);
    m_pDepthMap = nullptr;
    g_pExposureSeries = nullptr;
}

// AddImage and SyntheticExposure both get their new objects here and delete those they cannot
// keep.
CExposure* CExposureSeries::CreateExposure() { return new CExposure; }

// ReleaseReserve hands this block to free(), so it has to come from malloc.
void* CExposureSeries::AllocateReserve(int64_t bytes) { return std::malloc(size_t(bytes)); }

// The result tells whether the series is full, not whether the image was added. A refused size or
// a failed preparation is reported through a user message instead.
bool CExposureSeries::AddImage(SExp& entry)
{
    if (IsFull()) {
        SendUserMessage(0, SeriesText::tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        return true;
    }

    CExposure* exposure = CreateExposure();
    if (!exposure->Load(entry.m_strFilePath, entry.m_pBitmap)) {
        delete exposure;
        return IsFull();
    }

    // Later images are compared with the size kept by the series, not with another exposure.
    if (!m_vecExposures.isEmpty()) {
        if (seriesDebugOutput())
            printf("  Size Match (Series - New Image): %d,%d - %d,%d\r\n", m_iWidth, m_iHeight, exposure->m_iWidth,
                   exposure->m_iHeight);
        if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight) {
            SendUserMessage(1,
                            exposure->m_strFileName + ": " +
                                SeriesText::tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                            2);
            delete exposure;
            return IsFull();
        }
    } else {
        if (exposure->m_iWidth < 32 || exposure->m_iHeight < 32) {
            SendUserMessage(1,
                            exposure->m_strFileName + ": " +
                                SeriesText::tr("Die geladene Bilddatei hat eine zu geringe Auflösung."),
                            2);
            delete exposure;
            return IsFull();
        }
        // Stored before the pixels are prepared. Should that fail, the list is still empty and the
        // next image simply sets the size again.
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }

    // From here on the bitmap belongs to the exposure, which unloads it; the
    // entry must not hand it out a second time.
    FIBITMAP* bitmap = entry.m_pBitmap;
    entry.m_pBitmap = nullptr;
    // The new exposure goes to the end of the list whatever its brightness.
    if (exposure->Prepare(bitmap, entry.m_fPreviewLuminance)) {
        m_vecExposures.append(exposure);
    } else {
        reportSeriesOutOfMemory();
        delete exposure;
    }
    return IsFull();
}

// The series takes ownership only when it appends the exposure. It holds at most three this way; a
// further one is not taken and stays with the caller.
void CExposureSeries::AddBatchExposure(CExposureBatch* exposure)
{
    if (!exposure)
        return;
    if (m_vecExposures.isEmpty()) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    if (m_vecExposures.size() >= 3)
        return;
    m_vecExposures.append(exposure);
    SortExposuresByLuminance();
}

void CExposureSeries::RemoveExposure(CExposure* exposure, bool deleteExposure, bool force)
{
    removeExposure(exposure, deleteExposure, force, true);
}

void CExposureSeries::RemoveExposureNoCalc(CExposure* exposure, bool deleteExposure, bool force)
{
    removeExposure(exposure, deleteExposure, force, false);
}

// The master is removed only with force. Exposures that are not in the list are neither removed
// nor deleted.
void CExposureSeries::removeExposure(CExposure* exposure, bool deleteExposure, bool force, bool calculate)
{
    if (!force && exposure == m_pMaster)
        return;
    const qsizetype index = m_vecExposures.indexOf(exposure);
    if (index < 0)
        return;
    // Cleared before the delete, so UpdateMaster does not meet a dangling pointer. With no
    // previous master it also refreshes the synthetic exposures for the new one.
    if (exposure == m_pMaster)
        m_pMaster = nullptr;
    if (deleteExposure)
        delete exposure;
    // Uses the index found earlier, since the pointer may already refer to a deleted object.
    m_vecExposures.remove(index);

    if (m_vecExposures.isEmpty())
        return;
    // Without a calculation the master is chosen again only after a forced removal, because an
    // unforced one cannot have taken it away.
    if (calculate) {
        UpdateMaster();
        CalcHDR(false, true);
    } else if (force) {
        UpdateMaster();
    }
}

// Equal or out-of-range indices are ignored.
void CExposureSeries::SwapExposures(int indexA, int indexB)
{
    if (indexA == indexB || indexA < 0 || indexB < 0 || indexA >= m_vecExposures.size() ||
        indexB >= m_vecExposures.size())
        return;
    std::swap(m_vecExposures[indexA], m_vecExposures[indexB]);
}

void CExposureSeries::SortExposuresByLuminance() { sortByLuminance(m_vecExposures); }

// Picks as master the exposure whose average luminance is nearest to a target between the darkest
// and brightest usable ones. Synthetic exposures are left out because they are themselves derived
// from the master; if there are no others, the current master stays.
void CExposureSeries::UpdateMaster()
{
    QVector<CExposure*> candidates;
    for (CExposure* exposure : std::as_const(m_vecExposures)) {
        if (exposure->m_bSynthetic)
            continue;
        exposure->m_bMaster = false;
        candidates.append(exposure);
    }
    if (candidates.isEmpty())
        return;

    // Sorts the local copy only, so the order of the series itself does not change.
    sortByLuminance(candidates);
    const bool debug = seriesDebugOutput();
    if (debug)
        printf("UpdateMaster()\r\n");

    // The limits start reversed, so a maximum still below the minimum shows that no exposure lay
    // within 0.07 to 0.9.
    float minimum = 1.0f;
    float maximum = 0.0f;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const float luminance = candidates[i]->m_fAvgLuminance;
        if (luminance >= 0.07f && luminance <= 0.9f) {
            minimum = std::min(minimum, luminance);
            maximum = std::max(maximum, luminance);
            if (debug)
                printf("->Exposure: %d - Lum: %f\r\n", int(i), luminance);
        } else if (debug) {
            printf("  Exposure: %d - Lum: %f\r\n", int(i), luminance);
        }
    }
    // Leans towards the darker end. Luminances of 0.1, 0.4 and 0.8 give 0.07 + 0.24 = 0.31, and
    // 0.4 is nearest. Without a usable exposure the target is 0.25.
    const float base = maximum >= minimum ? 0.7f * minimum + 0.3f * maximum : 0.25f;
    if (debug)
        printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\r\n", minimum, maximum, base);

    // The middle exposure is the fallback when no distance is below 1. Exposures outside the
    // usable range take part too, and on a tie the darker one wins because only a strictly smaller
    // distance replaces it.
    qsizetype choice = candidates.size() / 2;
    float bestDistance = 1.0f;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const float distance = std::fabs(candidates[i]->m_fAvgLuminance - base);
        if (distance < bestDistance) {
            bestDistance = distance;
            choice = i;
        }
    }
    CExposure* master = candidates[choice];
    if (debug)
        printf("Masterindex: %d - Lum: %f\r\n", int(choice), master->m_fAvgLuminance);

    CExposure* previous = m_pMaster;
    // The old master is touched only while it is still in the list, as an exposure taken out may
    // have been deleted.
    if (previous && m_vecExposures.contains(previous))
        previous->m_bMaster = false;
    m_pMaster = master;
    master->m_bMaster = true;
    // Rebuilding the synthetic exposures and reading the Exif data is needed only when the master
    // really changed.
    if (master != previous) {
        UpdateSyntheticExposures();
        master->GetExifData();
    }
}

void CExposureSeries::UpdateSyntheticExposures()
{
    for (CExposure* exposure : std::as_const(m_vecExposures)) {
        // Each one is derived again with its own stored exposure value, so it keeps its place
        // relative to the new master.
        if (exposure->m_bSynthetic)
            exposure->UpdateSynthetic(m_pMaster, exposure->m_fExposureValue);
    }
}

// With an exposure given, it is updated in place, in a direction chosen by its synthetic flag.
// With null, a new synthetic exposure is made from the master. The result again tells whether the
// series is full, except that it is false when the reserve cannot be taken.
bool CExposureSeries::SyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool calculate)
{
    if (exposure) {
        // The master cannot be derived from itself, and pointers from outside the series are
        // refused.
        if (exposure == m_pMaster || !m_vecExposures.contains(exposure))
            return IsFull();
        bool done = false;
        if (exposure->m_bSynthetic) {
            done = exposure->UpdateSynthetic(nullptr, -1.0f);
            if (done) {
                // The exposure may now be a candidate for master, so the choice is made again
                // before the list is sorted.
                UpdateMaster();
                SortExposuresByLuminance();
            }
        } else {
            done = exposure->UpdateSynthetic(m_pMaster, -1.0f);
        }
        // An exposure whose update failed is not kept but removed and deleted.
        if (!done) {
            RemoveExposure(exposure, true, false);
            return IsFull();
        }
    } else {
        if (IsFull())
            return true;
        // The reserve is held only while the new exposure is built and is given back before the
        // result is checked, so both outcomes release it.
        if (!TakeReserve()) {
            reportSeriesOutOfMemory();
            ReleaseReserve();
            return false;
        }
        CExposure* synthetic = CreateExposure();
        const bool made = synthetic->UpdateSynthetic(m_pMaster, exposureValue);
        ReleaseReserve();
        if (!made) {
            delete synthetic;
            return IsFull();
        }
        // The caller chooses the end or the front; the list is not sorted here.
        if (append)
            m_vecExposures.append(synthetic);
        else
            m_vecExposures.prepend(synthetic);
    }
    if (CDocumentState::Instance().m_bRealTimeMode && calculate)
        CalcHDR(false, true);
    return IsFull();
}

// Renders the previews anew from the full planes, using the sizes of the series for all of them.
// Exposures without one of the two planes, such as batch items in preview mode, are skipped.
void CExposureSeries::UpdatePreviews()
{
    for (CExposure* exposure : std::as_const(m_vecExposures)) {
        if (!exposure->m_pRGB || !exposure->m_pPreviewRGB)
            continue;
        MP_MT_ResampleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                            float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight),
                            exposure->m_pRGB, exposure->m_pPreviewRGB);
    }
}

// The two member pointers name the full and the preview version of one kind of plane. An index out
// of range is clamped, so -1 gives the first exposure. The result is null for an empty series and
// also when the chosen exposure lacks that plane.
template <typename T>
T* CExposureSeries::pickPlane(int index, T* CExposure::*full, T* CExposure::*preview) const
{
    if (m_vecExposures.isEmpty())
        return nullptr;
    const CExposure* exposure = m_vecExposures[std::clamp<qsizetype>(index, 0, m_vecExposures.size() - 1)];
    return CDocumentState::Instance().m_bPreviewMode ? exposure->*preview : exposure->*full;
}

uint16_t* CExposureSeries::GetExposureData(int index) const
{
    return pickPlane<uint16_t>(index, &CExposure::m_pRGB, &CExposure::m_pPreviewRGB);
}

uint16_t* CExposureSeries::GetExposureWeightMap(int index) const
{
    return pickPlane<uint16_t>(index, &CExposure::m_pWeightMap, &CExposure::m_pWeightMapPreview);
}

int16_t* CExposureSeries::GetExposurePaintedWeightMap(int index) const
{
    return pickPlane<int16_t>(index, &CExposure::m_pPaintedWeightMap, &CExposure::m_pPaintedWeightMapPreview);
}

QString CExposureSeries::GetExposureFileName(int index) const
{
    if (m_vecExposures.isEmpty())
        return QString();
    return m_vecExposures[std::clamp<qsizetype>(index, 0, m_vecExposures.size() - 1)]->m_strFileName;
}

int CExposureSeries::CountActiveExposures() const
{
    return int(std::count_if(m_vecExposures.cbegin(), m_vecExposures.cend(),
                             [](const CExposure* exposure) { return exposure->m_bActive; }));
}

// The score is the mean bitmap match with a sample of the series, lowered by the distance in
// capture time. Zero is also the answer when the two cannot be compared or memory runs out.
float CExposureSeries::GetMatchScore(CExposure* candidate)
{
    // A series whose exposures were all removed keeps its size but has
    // nothing to compare with.
    if (!candidate || m_vecExposures.isEmpty())
        return 0.0f;
    if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight)
        return 0.0f;
    // Only the first exposure is consulted, and "jpg" differs from "JPG".
    if (extensionOf(candidate->m_strFileName) != extensionOf(m_vecExposures.first()->m_strFileName))
        return 0.0f;
    // The bitmaps compare preview planes of the series' preview size.
    if (!candidate->m_pPreviewRGB || candidate->m_iPreviewWidth != m_iPreviewWidth ||
        candidate->m_iPreviewHeight != m_iPreviewHeight || m_iPreviewWidth <= 0 || m_iPreviewHeight <= 0)
        return 0.0f;

    float timeFactor = 1.0f;
    const int time = candidate->m_iCaptureTime;
    // A negative capture time counts as unknown. Then, or with fewer than three exposures, the
    // factor stays 1.
    if (time >= 0 && m_vecExposures.size() > 2) {
        int smallest = INT_MAX;
        int largest = 0;
        for (const CExposure* exposure : std::as_const(m_vecExposures)) {
            if (exposure->m_iCaptureTime < 0)
                continue;
            smallest = std::min(smallest, exposure->m_iCaptureTime);
            largest = std::max(largest, exposure->m_iCaptureTime);
        }
        // Float arithmetic: whole seconds would make every gap under 20 minutes count as none.
        if (time < smallest)
            timeFactor = 1.0f - (float(smallest) - float(time)) / 1200.0f;
        // A candidate taken 600 seconds after the latest exposure gets 1 - 600 / 1200 = 0.5, which
        // scales the score by about 0.71. Times between the earliest and the latest cost nothing.
        if (time > largest)
            timeFactor = 1.0f - (float(time) - float(largest)) / 1200.0f;
        // Gaps above 1200 seconds would turn negative, and the square root at the end needs a
        // value of at least 0.
        timeFactor = std::max(0.0f, timeFactor);
    }

    // One byte for each preview pixel.
    const size_t planeBytes = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight);
    ByteBlock candidateBitmap(static_cast<uint8_t*>(std::malloc(planeBytes)));
    ByteBlock scratch(static_cast<uint8_t*>(std::malloc(planeBytes)));
    ByteBlock bitmap(static_cast<uint8_t*>(std::malloc(planeBytes)));
    if (!candidateBitmap || !scratch || !bitmap)
        return 0.0f;

    // An engine-wide setting, restored after the loop. It is changed only after the allocations
    // are checked, so the early return above cannot leave it altered.
    const int previousSize = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);
    // The candidate's bitmap is built and blurred once, then reused for each sample.
    MP_CreateMTB(-1, candidate->m_pPreviewRGB, candidateBitmap.get(), m_iPreviewWidth, m_iPreviewHeight, nullptr,
                 nullptr, nullptr);
    MP_BlurMTB(-1, 2, m_iPreviewWidth, m_iPreviewHeight, candidateBitmap.get(), scratch.get());

    const int count = int(m_vecExposures.size());
    // Samples about the square root of the count: 9 exposures give step 3 and the indices 0, 3 and
    // 6, while 3 or fewer are all compared.
    const int step = std::max(1, int(std::sqrt(double(count))));
    float sum = 0.0f;
    int samples = 0;
    for (int i = 0; i < count; i += step) {
        sum += MP_CalcImageMTBMatch(-1, candidateBitmap.get(), scratch.get(), bitmap.get(),
                                    m_vecExposures[i]->m_pPreviewRGB, m_iPreviewWidth, m_iPreviewHeight);
        ++samples;
    }
    MP_UI_SetAlignMTBSize(previousSize);
    return sum / float(std::max(1, samples)) * std::sqrt(timeFactor);
}

// Shrinks both sides by the same factor until one of them reaches its bound of 160 by 120. An
// image of 6000 by 4000 meets the height first and ends at 180 by 120. Sizes no wider than 160 or
// no higher than 120 are kept, and the height is returned unrounded.
float CExposureSeries::GetThumbnailSize(unsigned int width, unsigned int height, int* outWidth, int* outHeight)
{
    float w = float(width);
    float h = float(height);
    if (w > 160.0f) {
        int steps = 0;
        for (int i = 0; i < 1000000 && h > 120.0f; ++i) {
            w *= 0.999f;
            h *= 0.999f;
            ++steps;
            if (w <= 160.0f)
                break;
        }
        // The last step is taken back, so the side that met its bound lies just above it and the
        // cast to int cuts it down to exactly 160 or 120.
        if (steps > 0) {
            w /= 0.999f;
            h /= 0.999f;
        }
    }
    if (outWidth)
        *outWidth = int(w);
    if (outHeight)
        *outHeight = int(h);
    return h;
}

// Frees the full plane of the series itself, not those of its exposures. Setting the pointer to
// null makes repeated calls harmless.
void CExposureSeries::FreeFullImageInPreviewMode()
{
    if (!CDocumentState::Instance().m_bPreviewMode)
        return;
    std::free(m_pRGB);
    m_pRGB = nullptr;
}

// The first user allocates the block and later ones only raise the count. A failed allocation
// counts no user.
bool CExposureSeries::TakeReserve()
{
    if (!m_pReserve) {
        m_pReserve = AllocateReserve(kReserveBytes);
        if (!m_pReserve)
            return false;
    }
    ++m_iReserveUsers;
    return true;
}

void CExposureSeries::ReleaseReserve()
{
    // A release without a user does nothing, which the failure path of SyntheticExposure relies
    // on. The block is freed when the last user leaves.
    if (m_iReserveUsers == 0)
        return;
    if (--m_iReserveUsers == 0) {
        std::free(m_pReserve);
        m_pReserve = nullptr;
    }
}
