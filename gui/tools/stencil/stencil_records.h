#pragma once

// The stencil painter's corrections: one record a stencil (a circular source
// copied onto a circular destination of the same radius), the two draggable
// circles of a stencil, the slot that holds both, and the packed list that
// goes to the stencil engine. Positions are relative to the image width and
// height, the radius to the shorter image side.

#include <QPen>
#include <QPointF>
#include <QSize>

#include <cstdint>

class CStencil;
class CStencilLabel;
class QPainter;
class QSettings;

enum { eMAX_STENCILS = 500 };

// Limits of a stencil's relative radius.
constexpr float kStencilRadiusMin = 0.009f;
constexpr float kStencilRadiusMax = 0.05f;

// The radius for a slider position 0..1, and back.
float StencilRadiusFromRel(float rel);
float StencilRadiusToRel(float radius);

struct SStencilData {
    bool bFindBestMatch = true;
    float fRadiusRel = 0.025f;
    // Kept and written back; nothing computes with it.
    float fOpacity = 1.0f;
    QPointF fPntDstPosRel{0.5, 0.5};
    QPointF fPntSrcPosRel{0.5, 0.5};

    // The five keys in the settings' current group.
    void Write(QSettings& settings) const;
    // Missing keys keep the record's value. False, with the record unchanged,
    // when a key holds something that is not a finite number or point: the
    // file is outside input and a NaN would pass every later clamp.
    bool Read(QSettings& settings);
};

// The engine's view of the table: the in-use stencils in slot order.
struct SStencilList {
    int32_t count = 0;
    float afDstX[eMAX_STENCILS];
    float afDstY[eMAX_STENCILS];
    float afSrcX[eMAX_STENCILS];
    float afSrcY[eMAX_STENCILS];
    float afRadius[eMAX_STENCILS];

    SStencilList() { Clear(); }
    void Clear();
};

class CStencilHandle
{
public:
    enum EKind : int32_t { eDESTINATION = 1, eSOURCE = 2 };

    CStencilHandle(CStencil* owner, int32_t kind) : m_pOwner(owner), m_iKind(kind) {}

    void Clear();
    QPointF GetCentre() const;
    void SetCentre(const QPointF& centre);
    // The radius in view pixels.
    float GetRadius() const;
    QPen GetPen() const;

    // A hovered handle becomes active with the grab offset; any other one
    // inactive.
    void Press(const QPointF& p, bool pressed);
    // Hover test against the view pointer, then the drag to the image point p.
    void Track(const QPointF& pointer, const QPointF& p, bool pressed);
    void Paint(QPainter* painter) const;

    CStencil* m_pOwner;
    int32_t m_iKind;
    bool m_bHovered = false;
    bool m_bActive = false;
    QPointF m_GrabOffset;
};

class CStencil
{
public:
    explicit CStencil(CStencilLabel* owner);
    CStencil(const CStencil&) = delete;
    CStencil& operator=(const CStencil&) = delete;

    // Free slot, default record, handles cleared.
    void Reset();
    // Exchanges everything but the owners, so a stencil keeps its handles'
    // hover and selection when the table is reordered.
    void SwapWith(CStencil& other);

    bool IsActive() const { return m_Dst.m_bActive || m_Src.m_bActive; }
    bool IsHovered() const { return m_Dst.m_bHovered || m_Src.m_bHovered; }
    void Deactivate();
    // 2 when the source is hovered (alone or with the destination), 1 for the
    // destination alone, 0 otherwise.
    int GetHoveredKind() const;

    // Keeps the radius in its limits, the destination centre on the image and
    // the source circle inside it.
    void ClampToImage(const QSize& imageSize);
    // This stencil's source circle touches the other one's destination circle
    // (in view pixels).
    bool SourceOverlaps(const CStencil& changed) const;

    void Press(const QPointF& p, bool pressed);
    QPen GetPen() const;
    void Paint(QPainter* painter) const;

    // Group "Stencil<slot>": nothing for a free slot.
    void Write(QSettings& settings, int slot) const;
    // Reads the group "Stencil<slot>" into this slot; false when the group is
    // absent, not in use or holds a bad number (the slot is left as it was).
    bool Read(QSettings& settings, int slot);

    CStencilLabel* m_pOwner;
    bool m_bInUse = false;
    SStencilData m_Data;
    CStencilHandle m_Dst;
    CStencilHandle m_Src;
};
