/*
 * Declares a scrollable Qt panel that turns clicks and slider moves into changes to the selected
 * mask. Input arrives through the public slots. Private helpers give access to the mask container
 * and the selected mask's parameters, and the signals carry selections, texture choices and update
 * flags outward. The order and names of the sub-types are kept in the panel itself, one list per
 * mask type, so a combo box position and a slot number are different things and must not be mixed.
 */
#pragma once

// The selective painter's mask panel: the mask type and its sub-type, the
// selected mask's switch and intensity, the composite picture and texture
// parameters, the mask commands, and the order and names of the sub-types.

#include "gui/selective/sp_mask_model.h"
#include "gui/selective/sp_scroll_area.h"
#include "gui/selective/sp_thumbnail.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QStringList>

#include <array>
#include <functional>

// The panel uses these classes through pointers, so declarations are enough here. Code that calls
// through one of the getters must include the full definition itself.
class CSelectivePainter;
class CGradientDialog;
class CSePa_TypeControlStack;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;

namespace GUI {
class CComboBox;
class CSlider;
}  // namespace GUI

class CSePa_MaskControls : public CSePa_ScrollArea
{
    Q_OBJECT

public:
    // Equals the number of TXT_ slots from TXT_OnScale to TXT_OnColorSource, so a new texture
    // parameter means raising it along with adding a slot.
    static constexpr int kTextureSliders = 15;

    explicit CSePa_MaskControls(CSelectivePainter* pWindow);

    void InitSubTypeSelector();
    void ShiftSubTypeItem(int iTypeIdx, int iPos, int iDir);
    void SetSubTypeItemPos(int iTypeIdx, int iSrcPos, int iDestPos);
    void RenameSubItem(int iTypeIdx, int iPos);
    // Translates a displayed position into a slot, which GetSubTypeName expects. If a type's order
    // were 2, 0, 1, position 0 would stand for slot 2.
    int GetSlotAt(int iTypeIdx, int iPos) const;
    QString GetSubTypeName(int iTypeIdx, int iSlot) const;
    // Returned by reference, so take a copy before reordering sub-types while looping over the
    // list.
    const QList<int>& GetSubTypeOrder(int iTypeIdx) const;
    bool LoadImage();
    void RemoveImage();
    void UpdateImageParam();
    void UpdateTextureParam();
    void UpdateControls();
    void UpdateSubTypeSelectable();
    void ResetTypeThumbnail();
    void ResetThumbnails();
    void Update(quint32 uiUpdateFlags);

    // The panel's parts, for the window and tests.
    CSePa_TypeControlStack* GetTypeStack() const { return m_pTypeStack; }
    GUI::CComboBox* GetSubTypeBox() const { return m_pSubTypeBox; }
    QPushButton* GetActiveButton() const { return m_pActiveButton; }
    QPushButton* GetRemoveButton() const { return m_pRemoveButton; }
    GUI::CSlider* GetIntensitySlider() const { return m_pIntensitySlider; }
    CGradientDialog* GetGradientDialog() const { return m_pGradientDialog; }
    // Only stores a copy: no signal is sent and no control is refreshed by this call.
    void SetOpenMask(const CSePa_MaskDescription& rMask) { m_OpenMask = rMask; }

    // Runs a context menu at a screen position and returns the chosen
    // action; tests put their own choice in place of the user's.
    std::function<QAction*(QMenu*, const QPoint&)> m_fnRunMenu;

signals:
    // Passed by value; a queued connection also needs the type known to Qt's meta-type system.
    void SigSelected(CSePa_MaskDescription rMask);
    void SigSelectTexture(int iTextureIdx);
    void SigOpenColorWheel(int iColorId, QColor colCurrent);
    void SigStopPainting();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    // Overloaded, so a connection by member pointer has to pick one with qOverload.
    void OnTypeSelected(int iTypeIdx, bool bForce);
    void OnTypeSelected(int iTypeIdx);
    void OnSubTypeSelected(int iCBIdx);
    void OnSubTypeContextMenu(int iCBIdx, QPoint GlobalPos);
    void OnImageEntered();
    void OnActivate();
    // Carries no value, as with the other slider slots, so the new setting has to be read from the
    // slider.
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnInvert();
    void OnClear();
    void OnCopy();
    // Connecting a button's clicked(bool) straight to this slot would pass the checked state as
    // the copy mode; each paste button must supply its own mode.
    void OnPaste(int iCopyMode);
    void OnAddGradient();
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iTextureIdx);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    void Common_OnDefaults();

private:
    CSePa_MaskContainer& Masks() const;
    // A reference cannot express "nothing selected", so make sure a mask is selected before
    // calling.
    SSePa_MaskParam& SelectedParam() const;
    void Recalculate();
    // The selected mask is a composite mask with a valid slot.
    bool IsCompositeSelected() const;
    void FlipImage(bool bLeftRight);
    // The member pointer lets one helper serve many float parameters. iSlider indexes
    // m_pTextureSliders, so it must lie in 0 to 14.
    void SetTextureParam(int iSlider, float SSePa_MaskParam::* member);
    void SetImageParam(GUI::CSlider* slider, float SSePa_MaskParam::* member);
    QWidget* BuildCompositePage();
    QWidget* BuildTexturePage();
    QWidget* BuildEmptyPage(const QString& text);
    QPushButton* MakeButton(QWidget* parent, const QString& icon, const QString& tip);
    GUI::CSlider* MakeSlider(QWidget* parent, const QString& title);

    CSelectivePainter* m_pWindow = nullptr;
    CSePa_MaskDescription m_OpenMask;
    // Indexed by mask type from 0 to kSePaTypeCount - 1; operator[] on std::array does no range
    // check.
    std::array<QList<int>, kSePaTypeCount> m_vecSubTypeOrder;
    std::array<QStringList, kSePaTypeCount> m_vecSubTypeNames;
    QIcon m_IconInactive;
    QIcon m_IconActive;
    GUI::CComboBox* m_pSubTypeBox = nullptr;
    SSePa_ThumbnailDescription m_CompositeDescription;
    bool m_bCompositeTaken = false;
    SSePa_ThumbnailDescription m_TextureDescription;
    bool m_bTextureTaken = false;
    CGradientDialog* m_pGradientDialog = nullptr;
    QPushButton* m_pActiveButton = nullptr;
    GUI::CSlider* m_pIntensitySlider = nullptr;
    QPushButton* m_pRemoveButton = nullptr;
    QPushButton* m_pTilingButton = nullptr;
    QPushButton* m_pAutoAspectButton = nullptr;
    QPushButton* m_pFlipXButton = nullptr;
    QPushButton* m_pFlipYButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::CSlider* m_pScrollHSlider = nullptr;
    GUI::CSlider* m_pScrollVSlider = nullptr;
    GUI::CSlider* m_pLuminanceSlider = nullptr;
    GUI::CSlider* m_pContrastSlider = nullptr;
    GUI::CSlider* m_pSaturationSlider = nullptr;
    GUI::CSlider* m_pAspectSlider = nullptr;
    // The braces set every pointer to null; without them the elements would start with
    // indeterminate values.
    std::array<GUI::CSlider*, kTextureSliders> m_pTextureSliders{};
    QPushButton* m_pCompositeDefaultsButton = nullptr;
    QPushButton* m_pTextureDefaultsButton = nullptr;
    QPushButton* m_pUndoButton = nullptr;
    QPushButton* m_pRedoButton = nullptr;
    QPushButton* m_pInvertButton = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QList<QPushButton*> m_pPasteButtons;
    QPushButton* m_pAddGradientButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    CSePa_Thumbnail* m_pCompositeThumbnail = nullptr;
    CSePa_Thumbnail* m_pTextureThumbnail = nullptr;
    // The class declares no destructor to delete its raw widget pointers, so a widget added here
    // needs a Qt parent to be freed.
    CSePa_TypeControlStack* m_pTypeStack = nullptr;
};
