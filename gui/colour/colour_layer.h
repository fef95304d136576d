#pragma once

// The panel of one colour layer in the layer list: a header row (open button,
// number, active box, source and destination swatches with their pick
// buttons, remove and move buttons) and, while open, a tool row and the
// parameter area with the colour wheel and the sliders. It owns the layer's
// SLayerSettings; every action changes the record and reports what the module
// must redo by SigUpdate (0x01 recalculate, 0x02 rebuild the view's picture,
// 0x04 repaint it, 0x10 regenerate the open wheel, 0x20 histogram, 0x40 mask
// overlay). The list refreshes every panel from its record afterwards.

#include "gui/widgets/push_buttons.h"
#include "model/colour_layer_settings.h"

#include <QWidget>

class QLabel;
class QSettings;
class QVBoxLayout;

namespace GUI {
class CCheckBox;
class CColorElement;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CColorControls;
class CColorImage;

// The hue, saturation and value sliders of the source (type 0) or the
// destination (type 1); any other type holds none.
class CColorBaseControls : public QWidget
{
    Q_OBJECT

public:
    CColorBaseControls(int type, QWidget* parent);

    GUI::CSlider* Hue() const { return m_pHue; }
    GUI::CSlider* Sat() const { return m_pSat; }
    GUI::CSlider* Val() const { return m_pVal; }

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

private slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    int m_iType;
    GUI::CSlider* m_pHue = nullptr;
    GUI::CSlider* m_pSat = nullptr;
    GUI::CSlider* m_pVal = nullptr;
};

// A flat full-width button used as a section headline.
class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT

public:
    explicit CHeadlineButton(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

class CColorLayer : public QWidget
{
    Q_OBJECT

public:
    // The tinted background of the panel's rows.
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        explicit CNestedAreaBaseWidget(QWidget* parent);

    protected:
        void showEvent(QShowEvent* event) override;
    };

    // The parent is the layer list, which owns the panel.
    explicit CColorLayer(CColorControls* parent);
    ~CColorLayer() override;

    void Init();
    void UpdateControls();
    void UpdateColorElements();
    void Open();
    void StopPicking();
    QString GetGroupName() const;
    QString GetNumberText(int n) const;
    void LoadSettings(QSettings& settings);
    void SetSrcResetValues() { m_Settings.SetSrcResetValues(); }
    void SetDstResetValues() { m_Settings.SetDstResetValues(); }

    SLayerSettings& GetSettings() { return m_Settings; }
    const SLayerSettings& GetSettings() const { return m_Settings; }
    int GetIndex() const { return m_iIndex; }
    void SetIndex(int index) { m_iIndex = index; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSource() const { return m_bPickingSource; }
    bool IsPickingDestination() const { return m_bPickingDestination; }
    // The module's real-time switch (the wheel reads it while dragging).
    bool IsRealtime() const;
    CColorImage* GetColorImage() const { return m_pColorImage; }

    // Widgets the list and the tests reach.
    GUI::CPushButton* OpenButton() const { return m_pOpenButton; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }
    GUI::CPushButton* PickSourceButton() const { return m_pPickSrcButton; }
    GUI::CPushButton* PickDestinationButton() const { return m_pPickDstButton; }
    GUI::CPushButton* MoveUpButton() const { return m_pMoveUpButton; }
    GUI::CPushButton* MoveDownButton() const { return m_pMoveDownButton; }
    QLabel* NumberLabel() const { return m_pNumberLabel; }

signals:
    void SigUpdate(uint);
    void SigRemoveLayer(int);
    void SigSaveModifiedMask();
    void SigMoveUp(int);
    void SigMoveDown(int);

public slots:
    void OnOpen(bool bState);
    void OnPickSrcColor(bool bState);
    void OnPickDstColor(bool bState);
    void OnInvert(bool bState);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool bState);
    void OnSaveModifiedMask();
    void OnReset();

private slots:
    void OnRemove();
    void OnLayerActive(bool bState);
    void OnUpdate(uint uiUpdateFlags);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void BuildHeaderRow(QVBoxLayout* box, int width);
    void BuildToolRow(QVBoxLayout* box, int width);
    void BuildParameterArea(QVBoxLayout* box, int width);
    GUI::CPushButton* MakeButton(QWidget* parent, bool wheelToParent, int size, const char* icon,
                                 const char* tooltipKey, bool checkable);
    QString ToolTip(const char* key) const;
    void SetPickAbortEnabled(bool enabled);
    void SetDestinationPickMode(bool on);

    CColorControls* m_pOwner;
    int m_iIndex = -1;
    SLayerSettings m_Settings;
    bool m_bOpen = false;
    bool m_bPickingSource = false;
    bool m_bPickingDestination = false;

    CNestedAreaBaseWidget* m_pHeaderRow = nullptr;
    CNestedAreaBaseWidget* m_pToolRow = nullptr;
    CNestedAreaBaseWidget* m_pParameterArea = nullptr;
    GUI::CPushButton* m_pOpenButton = nullptr;
    QLabel* m_pNumberLabel = nullptr;
    GUI::CCheckBox* m_pActiveBox = nullptr;
    GUI::CPushButton* m_pPickSrcButton = nullptr;
    GUI::CColorElement* m_pSrcSwatch = nullptr;
    GUI::CColorElement* m_pDstSwatch = nullptr;
    GUI::CPushButton* m_pPickDstButton = nullptr;
    GUI::CPushButton* m_pRemoveButton = nullptr;
    GUI::CPushButton* m_pMoveUpButton = nullptr;
    GUI::CPushButton* m_pMoveDownButton = nullptr;
    GUI::CPushButton* m_pInvertButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    GUI::CPushButton* m_pPasteButton = nullptr;
    GUI::CPushButton* m_pShowMaskButton = nullptr;
    GUI::CPushButton* m_pSaveMaskButton = nullptr;
    CColorImage* m_pColorImage = nullptr;
    CHeadlineButton* m_pSrcHeadline = nullptr;
    CColorBaseControls* m_pSrcControls = nullptr;
    GUI::CSlider* m_pSoftness = nullptr;
    CHeadlineButton* m_pDstHeadline = nullptr;
    CColorBaseControls* m_pDstControls = nullptr;
    GUI::CSlider* m_pSatContrast = nullptr;
    GUI::CSlider* m_pValContrast = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
};

}  // namespace ColorModule
