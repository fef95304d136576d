/*
 * Stores brush values as positions and maps them to real values only when GetBrushSettings is
 * called. The panel holds the records by value in one array and finds the right one from a mask
 * description, so there is no current record to keep in step. Its slots write to the selected
 * mask's record and then emit SigUpdate. The panel connects to no selection signal, so
 * UpdateControls has to be called when another mask is selected.
 */
#pragma once

// Every mask's own brush (size, opacity, edge detection, softness, pick
// tolerance, shape and pick type) and the panel that edits the selected
// mask's brush and switches the painter's edit mode.

#include "gui/selective/sp_mask_model.h"
#include "gui/widgets/hide_capsule.h"
#include "gui/widgets/panel_frames.h"

#include <array>

class CSelectivePainter;
class QPushButton;
class QShortcut;

namespace GUI {
class CButtonGroup;
class CSlider;
}  // namespace GUI

// A copy of the mapped values; later changes to the record do not reach it.
struct SSePa_BrushSettings {
    int iPickType = 1;
    int iShapeKind = 2;
    int iSizePx = 0;
    float fSizeRel = 0.0f;
    float fOpacity = 0.0f;
    float fEdgeDetection = 0.0f;
    float fSoftness = 0.0f;
    float fTolerance = 0.0f;
};

class CSePa_PaintParam
{
public:
    // Equal limits fix the size whatever the position, as in the spare record with 2 and 2.
    int m_iMinSize = 1;
    int m_iMaxSize = 1414;
    SSePa_Range m_Opacity{0.0f, 1.0f, 1.0f};
    SSePa_Range m_EdgeDetection{0.0f, 1.0f, 0.0f};
    SSePa_Range m_Softness{0.0f, 1.0f, 0.5f};
    SSePa_Range m_Tolerance{0.0f, 1.0f, 0.25f};
    bool m_bRays = false;
    int m_iPickType = 1;
    // Positions in 0..1, not mapped values; the panel's slots clamp them before storing.
    float m_fSize = 0.0f;
    float m_fOpacity = 0.0f;
    float m_fEdgeDetection = 0.0f;
    float m_fSoftness = 0.0f;
    float m_fTolerance = 0.0f;
    bool m_bDefaultRays = false;
    int m_iDefaultPickType = 1;
    // RestoreDefaults reads these, not the fDefault of the ranges, so a record without a table row
    // restores opacity 0 although its range names 1.
    float m_fDefaultSize = 0.0f;
    float m_fDefaultOpacity = 0.0f;
    float m_fDefaultEdgeDetection = 0.0f;
    float m_fDefaultSoftness = 0.0f;
    float m_fDefaultTolerance = 0.0f;

    void SetBrushSizeRel(float fValue);
    SSePa_BrushSettings GetBrushSettings() const;
    // Every current value from its default.
    void RestoreDefaults();
};

class CSePa_SliderCapsule : public GUI::CHideCapsuleBase<GUI::CSlider>
{
public:
    explicit CSePa_SliderCapsule(QWidget* parent);
    void SetItemEnabled(int index, bool enabled) override;
    bool IsItemEnabled(int index) override;
};

class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    // 15 + 8 + 16 + 1 + 8 + 8; it must change together with the capacities and the first-record
    // table.
    static constexpr int kRecords = 56;

    explicit CSePa_PaintControls(CSelectivePainter* pWindow);

    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& rDesc);
    void UpdateControls();
    void UpdateVisibility();
    // Shows at the next UpdateVisibility; OnEdit and OnStopPainting release the lock.
    void SetEditLock(bool bLock) { m_bEditLock = bLock; }

    // For the window and tests: the panel's parts.
    QShortcut* GetShortcut() const { return m_pShortcut; }
    // Unchecked index 0..3: size or tolerance, opacity, edge detection, softness.
    CSePa_SliderCapsule* GetSliderCapsule(int i) const { return m_pSliderCapsules[i]; }
    GUI::CPushButtonHideCapsule* GetButtonCapsule(int i) const { return m_pButtonCapsules[i]; }
    QPushButton* GetEditButton(int id) const { return m_pEditButtons[id]; }
    GUI::CSlider* GetSizeSlider() const;
    GUI::CSlider* GetToleranceSlider() const;
    GUI::CSlider* GetOpacitySlider() const;
    GUI::CSlider* GetEdgeDetectSlider() const;
    GUI::CSlider* GetSoftnessSlider() const;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnEdit(int iId);
    void OnStopPainting();
    void OnBrushMode(int iId);
    void OnPickMode(int iId);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();

private:
    CSePa_PaintParam& SelectedParam();

    CSelectivePainter* m_pWindow = nullptr;
    std::array<CSePa_SliderCapsule*, 4> m_pSliderCapsules{};
    GUI::CButtonGroup* m_pEditGroup = nullptr;
    GUI::CButtonGroup* m_pShapeGroup = nullptr;
    GUI::CButtonGroup* m_pPickGroup = nullptr;
    std::array<QPushButton*, 7> m_pEditButtons{};
    std::array<GUI::CPushButtonHideCapsule*, 3> m_pButtonCapsules{};
    QShortcut* m_pShortcut = nullptr;
    int m_iShapePage = 0;
    int m_iPickPage = 1;
    int m_iSizePage = 0;
    int m_iTolerancePage = 1;
    int m_iOpacityPage = 0;
    int m_iEdgeDetectPage = 0;
    int m_iSoftnessPage = 0;
    bool m_bEditLock = false;
    // Index kRecords, one past the masks, is the spare record for invalid descriptions.
    std::array<CSePa_PaintParam, kRecords + 1> m_Params;
};
