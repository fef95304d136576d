#pragma once

// The three hand-built controls of the RAW window's group pages: the colour
// picker (white balance from a colour clicked in the preview, spin boxes 1-3),
// the rotate picker (a horizon line drawn in the preview sets slider 71) and
// the grid laid over the preview. The pickers hold no value of their own; the
// value controls of their rows belong to the page and write the value record
// like any other. The rotate picker and the grid keep a little state that only
// the preview's drawing reads; it starts afresh at each opening.

#include "gui/raw/raw_module_controls.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QWidget>

class QLabel;

namespace GUI {
class CPushButton;
class CSlider;
class CSpinBoxExt;
}  // namespace GUI

// Control ids of the pickers and of the value controls in their rows.
constexpr int kRawColorPickerId = 4;
constexpr int kRawGridControlId = 68;
constexpr int kRawRotateSliderId = 71;
constexpr int kRawRotatePickerId = 72;

// What the custom controls need of the page that builds them: its value
// controls, made by its factories into a picker's row and found again by id.
class CRawModulePickerHost
{
public:
    virtual ~CRawModulePickerHost() = default;
    virtual GUI::CSpinBoxExt* CreatePickerSpinBox(int iControlId, int iGroup) = 0;
    virtual GUI::CSlider* CreatePickerSlider(int iControlId, int iGroup) = 0;
    // Null when the page has no such control.
    virtual GUI::CSpinBoxExt* FindPickerSpinBox(int iControlId) const = 0;
    virtual GUI::CSlider* FindPickerSlider(int iControlId) const = 0;
};

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModulePickerHost* page, int iGroup, QWidget* parent);

    void UpdateView() override;

    GUI::CPushButton* GetPickButton() const { return m_pPickButton; }
    GUI::CPushButton* GetResetButton() const { return m_pResetButton; }
    QLabel* GetSwatch() const { return m_pSwatch; }
    QColor GetColor() const { return m_Color; }

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);
    void SigResetColor();

public slots:
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor colour);
    void OnResetColor();

private:
    CRawModulePickerHost* m_pPage;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QLabel* m_pSwatch = nullptr;
    QPixmap m_SwatchPixmap;
    QColor m_Color;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModulePickerHost* page, int iGroup, QWidget* parent);

    void ResetValues() override;
    void UpdateView() override;

    // The horizon line's width: 3 on a screen wider than 1,920 and taller
    // than 1,080 pixels, else 1.
    static int LineWidthForScreen(const QSize& screen);

    bool IsRotateCircle() const { return m_bRotateCircle; }
    int GetLineWidth() const { return m_iLineWidth; }
    GUI::CPushButton* GetPickButton() const { return m_pPickButton; }
    GUI::CPushButton* GetCircleButton() const { return m_pCircleButton; }
    // The rotate slider of the row (control 71); null when the page made none.
    GUI::CSlider* GetSlider() const { return m_pSlider; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnRotateCircle(bool bState);

private:
    bool m_bRotateCircle = true;
    int m_iLineWidth = 1;
    CRawModulePickerHost* m_pPage;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pCircleButton = nullptr;
    GUI::CSlider* m_pSlider = nullptr;
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModulePickerHost* page, int iGroup, QWidget* parent);

    void ResetValues() override;
    void UpdateView() override;
    bool IsGridOn() const override { return m_bGridEnabled; }

    bool IsGridEnabled() const { return m_bGridEnabled; }
    float GetGridSize() const { return m_fGridSize; }
    float GetGridOpacity() const { return m_fGridOpacity; }
    GUI::CPushButton* GetGridButton() const { return m_pGridButton; }
    GUI::CSlider* GetSizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider* GetOpacitySlider() const { return m_pOpacitySlider; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();

private:
    GUI::CSlider* AddSlider(QLayout* column, const QString& title, const QString& toolTip);

    CRawModulePickerHost* m_pPage;
    bool m_bGridEnabled = false;
    float m_fGridSize = 0.5f;
    float m_fGridOpacity = 0.5f;
    GUI::CPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;
};
