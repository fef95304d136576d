// The stencil records and the operations that change the table of slots.

#include "engine/alignment/stencil_match.h"
#include "engine/alignment/stencil_settings.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "gui/tools/stencil/stencil_records.h"
#include "gui/tools/stencil/stencil_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Maps stencil radii to slider positions, implements the small operations on one stencil and its
// two handles, and edits the label's table of slots. The table code relies on the in-use slots
// being packed from slot 0: the stencil count doubles as the next free slot, and a slot number
// doubles as a position in the list passed to the matcher. A new stencil is appended, given a
// source by the search, has stencils whose source it touches searched again, and is then sorted
// into place. The selection is stored nowhere as a number; it is found from the handles' active
// flags.
float StencilRadiusFromRel(float rel)
{
    const float clamped = std::clamp(rel, 0.0f, 1.0f);
    // Position 0.5 gives 0.009 + 0.041 * 0.5 = 0.0295. The outer clamp catches float rounding at
    // the ends, which could otherwise land just outside the limits.
    return std::clamp(kStencilRadiusMin + (kStencilRadiusMax - kStencilRadiusMin) * clamped, kStencilRadiusMin,
                      kStencilRadiusMax);
}

// Inverse of StencilRadiusFromRel: a radius of 0.025 gives 0.016 / 0.041, about 0.39. A radius
// outside the limits maps to the nearer end of the slider.
float StencilRadiusToRel(float radius)
{
    const float clamped = std::clamp(radius, kStencilRadiusMin, kStencilRadiusMax);
    return std::clamp((clamped - kStencilRadiusMin) / (kStencilRadiusMax - kStencilRadiusMin), 0.0f, 1.0f);
}

void SStencilList::Clear()
{
    count = 0;
    std::fill(std::begin(afDstX), std::end(afDstX), 0.0f);
    std::fill(std::begin(afDstY), std::end(afDstY), 0.0f);
    std::fill(std::begin(afSrcX), std::end(afSrcX), 0.0f);
    std::fill(std::begin(afSrcY), std::end(afSrcY), 0.0f);
    std::fill(std::begin(afRadius), std::end(afRadius), 0.0f);
}

// ---------------------------------------------------------------------------
// Handles and slots

void CStencilHandle::Clear()
{
    m_bHovered = false;
    m_bActive = false;
    m_GrabOffset = QPointF();
}

// A handle stores no position of its own; it reads and writes its stencil's record, so a change to
// the record moves the circle at once.
QPointF CStencilHandle::GetCentre() const
{
    return m_iKind == eDESTINATION ? m_pOwner->m_Data.fPntDstPosRel : m_pOwner->m_Data.fPntSrcPosRel;
}

void CStencilHandle::SetCentre(const QPointF& centre)
{
    (m_iKind == eDESTINATION ? m_pOwner->m_Data.fPntDstPosRel : m_pOwner->m_Data.fPntSrcPosRel) = centre;
}

float CStencilHandle::GetRadius() const { return m_pOwner->m_pOwner->ViewRadius(m_pOwner->m_Data.fRadiusRel); }

CStencil::CStencil(CStencilLabel* owner)
    : m_pOwner(owner), m_Dst(this, CStencilHandle::eDESTINATION), m_Src(this, CStencilHandle::eSOURCE)
{
}

void CStencil::Reset()
{
    m_bInUse = false;
    m_Data = SStencilData();
    m_Dst.Clear();
    m_Src.Clear();
}

void CStencil::SwapWith(CStencil& other)
{
    std::swap(m_bInUse, other.m_bInUse);
    std::swap(m_Data, other.m_Data);
    // The handles are exchanged field by field because each one's m_pOwner must keep pointing at
    // the stencil that contains it. Swapping whole handles would make a circle edit the other
    // slot's record.
    for (auto [mine, theirs] : {std::pair{&m_Dst, &other.m_Dst}, std::pair{&m_Src, &other.m_Src}}) {
        std::swap(mine->m_bHovered, theirs->m_bHovered);
        std::swap(mine->m_bActive, theirs->m_bActive);
        std::swap(mine->m_GrabOffset, theirs->m_GrabOffset);
    }
}

void CStencil::Deactivate()
{
    m_Dst.m_bActive = false;
    m_Src.m_bActive = false;
}

int CStencil::GetHoveredKind() const
{
    if (m_Src.m_bHovered)
        return CStencilHandle::eSOURCE;
    return m_Dst.m_bHovered ? CStencilHandle::eDESTINATION : 0;
}

void CStencil::ClampToImage(const QSize& imageSize)
{
    if (!m_bInUse)
        return;
    // At least 1, so that the divisions below are defined for an empty size.
    const double w = std::max(1, imageSize.width());
    const double h = std::max(1, imageSize.height());
    const float r = std::clamp(m_Data.fRadiusRel, kStencilRadiusMin, kStencilRadiusMax);
    m_Data.fRadiusRel = r;
    // The upper limit is the last pixel: 2999/3000 for a width of 3000. Only the centre is held,
    // so the destination circle may hang over the edge.
    m_Data.fPntDstPosRel.setX(std::clamp(m_Data.fPntDstPosRel.x(), 0.0, (w - 1.0) / w));
    m_Data.fPntDstPosRel.setY(std::clamp(m_Data.fPntDstPosRel.y(), 0.0, (h - 1.0) / h));
    // The radius counts in the shorter side: on the longer axis it is a
    // smaller fraction.
    double rx = r;
    // For 3000 x 2000 and r = 0.05, ry stays 0.05 and rx becomes 0.05 * 2000 / 3000 = 0.033, so
    // the source x is held in 0.033..0.967. With r at most 0.05 the lower bound stays below the
    // upper one, as std::clamp requires.
    double ry = r;
    if (w < h)
        ry = r * w / h;
    else
        rx = r * h / w;
    m_Data.fPntSrcPosRel.setX(std::clamp(m_Data.fPntSrcPosRel.x(), rx, 1.0 - rx));
    m_Data.fPntSrcPosRel.setY(std::clamp(m_Data.fPntSrcPosRel.y(), ry, 1.0 - ry));
}

// Not symmetric: it takes this stencil's source and the other's destination. Touching counts, so
// radii of 20 and 30 overlap at a distance of exactly 50.
bool CStencil::SourceOverlaps(const CStencil& changed) const
{
    const QPointF source = m_pOwner->MapFromImage(m_Data.fPntSrcPosRel);
    const QPointF destination = m_pOwner->MapFromImage(changed.m_Data.fPntDstPosRel);
    const double distance = std::hypot(source.x() - destination.x(), source.y() - destination.y());
    return distance <= double(m_pOwner->ViewRadius(m_Data.fRadiusRel)) +
                           double(m_pOwner->ViewRadius(changed.m_Data.fRadiusRel));
}

// ---------------------------------------------------------------------------
// Table

void CStencilLabel::ResetStencils()
{
    for (CStencil* stencil : m_apStencils)
        stencil->Reset();
}

void CStencilLabel::DeactivateAll()
{
    for (CStencil* stencil : m_apStencils)
        stencil->Deactivate();
}

SStencilData CStencilLabel::GetStencilData(int slot) const
{
    if (slot >= 0 && slot < eMAX_STENCILS && m_apStencils[slot]->m_bInUse)
        return m_apStencils[slot]->m_Data;
    return SStencilData();
}

int CStencilLabel::CountStencils() const
{
    return int(std::count_if(std::begin(m_apStencils), std::end(m_apStencils),
                             [](const CStencil* s) { return s->m_bInUse; }));
}

int CStencilLabel::GetSelectedIndex() const
{
    for (int i = 0; i < eMAX_STENCILS; ++i)
        if (m_apStencils[i]->m_bInUse && m_apStencils[i]->IsActive())
            return i;
    return -1;
}

int CStencilLabel::GetHoveredIndex() const
{
    for (int i = 0; i < eMAX_STENCILS; ++i)
        if (m_apStencils[i]->m_bInUse && m_apStencils[i]->IsHovered())
            return i;
    return -1;
}

// Returns the slot after sorting, or eMAX_STENCILS, which is no valid slot, when the table is
// full.
int CStencilLabel::AddStencil(const QPointF& posRel)
{
    const int n = CountStencils();
    if (n >= eMAX_STENCILS)
        return eMAX_STENCILS;
    CStencil* stencil = m_apStencils[n];
    stencil->m_Data = m_pPainter->GetNewStencilData();
    stencil->m_Data.fPntDstPosRel = posRel;
    stencil->m_bInUse = true;
    FindBestMatch(n);
    UpdateOverlapping(n);
    int slot = n;
    // Sorting comes last because the two calls before it address the stencil by n.
    SortByRadius(&slot);
    return slot;
}

void CStencilLabel::DeleteSelected()
{
    int s = GetSelectedIndex();
    if (s < 0)
        return;
    // Closes the gap so the in-use slots stay packed. Only record and in-use flag move down; the
    // handles are left cleared.
    for (int k = s; k < eMAX_STENCILS - 1; ++k) {
        m_apStencils[k]->Reset();
        m_apStencils[k]->m_Data = m_apStencils[k + 1]->m_Data;
        m_apStencils[k]->m_bInUse = m_apStencils[k + 1]->m_bInUse;
    }
    m_apStencils[eMAX_STENCILS - 1]->Reset();
    for (int tries = 0; tries < eMAX_STENCILS; ++tries) {
        DeactivateAll();
        // Selects the previous in-use slot. Deleting slot 3 selects slot 2; deleting slot 0 wraps
        // to the top and walks down to the last stencil. With an empty table the loop ends with
        // nothing selected.
        s = (s >= 1 && s <= eMAX_STENCILS) ? s - 1 : eMAX_STENCILS - 1;
        if (m_apStencils[s]->m_bInUse) {
            m_apStencils[s]->m_Dst.m_bActive = true;
            break;
        }
    }
    emit SigCreatePixmap();
}

void CStencilLabel::SelectOther(bool forward)
{
    // Without a selection this is -1, so forward starts at slot 0 and backward wraps to the last
    // slot. A lone stencil is reached again after a full round.
    int a = GetSelectedIndex();
    for (int tries = 0; tries < eMAX_STENCILS; ++tries) {
        a += forward ? 1 : -1;
        DeactivateAll();
        if (a < 0 || a >= eMAX_STENCILS)
            a = forward ? 0 : eMAX_STENCILS - 1;
        if (m_apStencils[a]->m_bInUse) {
            m_apStencils[a]->m_Dst.m_bActive = true;
            break;
        }
    }
}

void CStencilLabel::MoveSelected(int dx, int dy)
{
    const int s = GetSelectedIndex();
    const QSize size = m_pPainter->ImageSize();
    if (s < 0 || size.width() <= 0 || size.height() <= 0)
        return;
    QPointF& destination = m_apStencils[s]->m_Data.fPntDstPosRel;
    // The step is in image pixels, the record relative: 3 pixels at a width of 3000 add 0.001.
    destination += QPointF(double(dx) / size.width(), double(dy) / size.height());
    FindBestMatch(s);
    UpdateOverlapping(s);
}

void CStencilLabel::BuildStencilList()
{
    // Only the count is reset; entries from count upward keep old values and must not be read.
    m_StencilList.count = 0;
    for (const CStencil* stencil : m_apStencils) {
        if (!stencil->m_bInUse)
            continue;
        const int n = m_StencilList.count++;
        m_StencilList.afDstX[n] = float(stencil->m_Data.fPntDstPosRel.x());
        m_StencilList.afDstY[n] = float(stencil->m_Data.fPntDstPosRel.y());
        m_StencilList.afSrcX[n] = float(stencil->m_Data.fPntSrcPosRel.x());
        m_StencilList.afSrcY[n] = float(stencil->m_Data.fPntSrcPosRel.y());
        m_StencilList.afRadius[n] = stencil->m_Data.fRadiusRel;
    }
}

void CStencilLabel::FindBestMatch(int slot)
{
    if (slot < 0 || slot >= eMAX_STENCILS || !m_apStencils[slot]->m_bInUse)
        return;
    const Helper::SImageRef& image = m_pPainter->ImageRef();
    SStencilData data = m_apStencils[slot]->m_Data;
    if (!image.IsValid() || !data.bFindBestMatch)
        return;
    // Rebuilt for each search, since callers have just changed a destination or added a stencil.
    BuildStencilList();
    if (slot >= m_StencilList.count)
        return;
    MP_SetStencilQuality(m_pPainter->Quality());
    float x = 0.0f;
    float y = 0.0f;
    const int result = MP_StencilFindBestMatch(1.0f, m_StencilList.count, slot, m_StencilList.afDstX,
                                               m_StencilList.afDstY, m_StencilList.afRadius, image.size.width(),
                                               image.size.height(), image.data, &x, &y);
    // Zero means a source was found. Otherwise the source stays and the automatic search is
    // switched off for this stencil, so UpdateOverlapping passes over it from then on.
    if (result == 0)
        data.fPntSrcPosRel = QPointF(x, y);
    else
        data.bFindBestMatch = false;
    m_apStencils[slot]->m_Data = data;
    m_apStencils[slot]->m_bInUse = true;
    emit SigCreatePixmap();
}

// One pass is enough: a search changes only source positions, while the test depends on the
// changed stencil's destination, which stays put.
void CStencilLabel::UpdateOverlapping(int slot)
{
    if (slot < 0 || slot >= eMAX_STENCILS || !m_apStencils[slot]->m_bInUse)
        return;
    const CStencil& changed = *m_apStencils[slot];
    for (int j = 0; j < eMAX_STENCILS; ++j) {
        const CStencil& other = *m_apStencils[j];
        if (j != slot && other.m_bInUse && other.m_Data.bFindBestMatch && other.SourceOverlaps(changed))
            FindBestMatch(j);
    }
}

// Largest radius first; equal radii keep their order because the comparison is strict. With radii
// 0.05, 0.02, 0.03 and *tracked = 2, one swap moves the last stencil to slot 1 and *tracked
// follows.
void CStencilLabel::SortByRadius(int* tracked)
{
    // Insertion sort over the packed in-use range; swapping contents keeps
    // each stencil's handles with it.
    const int n = CountStencils();
    for (int i = 1; i < n; ++i)
        for (int k = i; k > 0 && m_apStencils[k - 1]->m_Data.fRadiusRel < m_apStencils[k]->m_Data.fRadiusRel; --k)
        {
            m_apStencils[k - 1]->SwapWith(*m_apStencils[k]);
            if (tracked && *tracked == k)
                *tracked = k - 1;
            else if (tracked && *tracked == k - 1)
                *tracked = k;
        }
}

void CStencilLabel::ClampAllToImage()
{
    // Without an image there is nothing to clamp into; positions stay.
    if (!m_pPainter->ImageRef().IsValid())
        return;
    const QSize size = m_pPainter->ImageSize();
    for (CStencil* stencil : m_apStencils)
        stencil->ClampToImage(size);
}
