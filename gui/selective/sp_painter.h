#pragma once

// The selective painter's non-visual heart: the edit mode, the brush preview
// at the mouse, brush dabs and picks on the selected mask, and the hand-over
// of every mask and its settings to the selective-painting engine.

#include "engine/helper/image_buffer.h"
#include "engine/latent/sp_params.h"
#include "gui/selective/sp_brush_area.h"
#include "gui/selective/sp_mask_model.h"

#include <QObject>
#include <QPoint>

class CSelectivePainter;

class CSePa_Painter : public QObject
{
    Q_OBJECT

public:
    // Effect masks, composite masks and texture masks (13).
    static constexpr unsigned kCalcFlags = MP_SP_CALC_EFFECTS | MP_SP_CALC_COMPOSITES | MP_SP_CALC_TEXTURES;

    explicit CSePa_Painter(CSelectivePainter* pWindow);

    void SetActive(int iMode, int iDataId);
    int GetMode() const { return m_iMode; }
    int GetDataId() const { return m_iDataId; }
    int GetMouseState() const { return m_iMouseState; }
    void SetMouseState(int iState) { m_iMouseState = iState; }
    int GetDabCount() const { return m_iDabCount; }
    unsigned GetCalcFlags() const { return m_uiCalcFlags; }
    const SSePa_BrushArea& GetBrushArea() const { return m_BrushArea; }
    Helper::CRGB48Buffer& GetResultImage() { return m_ResultImage; }
    const MP_SPParams& GetParams() const { return m_Params; }

    // A new picture: the result picture takes the post-processing picture's
    // size, and picks no longer use the previous picture's derived copy.
    bool PrepareNewPicture();

    void UpdateBrushPreview(const QPoint& pntWidget, const QPoint& pntImage);
    void ApplyBrushStroke();
    void PickAt(const QPoint& pntImage, bool bPreview);
    void CalcResult(const SSePa_BrushArea& rArea);
    void PrepareData(bool bInternalUse);
    int GetMinStrokeStep() const;
    bool IsNextDabDue(const QPoint& pntImage) const;
    // A new stroke: its first dab is always due.
    void StartStroke() { m_pntLastDab = QPoint(-1, -1); }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPixelPicked(int iId, TSePa_MaskBuffer::SPixel pixel);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    CSelectivePainter* m_pWindow = nullptr;
    int m_iMode = 0;
    int m_iMouseState = 0;
    int m_iDabCount = 0;
    unsigned m_uiCalcFlags = kCalcFlags;
    int m_iDataId = -1;
    QPoint m_pntLastDab{-1, -1};
    MP_SPParams m_Params{};
    SSePa_BrushArea m_BrushArea;
    Helper::CRGB48Buffer m_ResultImage;
    Helper::CARGB32Buffer m_BrushPicture;
};
