#pragma once

// The right column of the RAW adjustment window: one collapsible box per
// group of the group table, filled with controls generated from their
// descriptors, a defaults button and a preset box for groups 0..9, and the
// flow from a released control into the current value record. The panel
// reaches the window only through CRawModuleControlsHost, so that it can be
// built and tested without the whole window.

#include "gui/raw/raw_module_pickers.h"
#include "gui/widgets/panel_frames.h"
#include "model/raw_module_data.h"

#include <QColor>
#include <QSize>
#include <QVarLengthArray>

class CRawModuleCheckBox;
class CRawModuleControls;
class CRawModuleControlBase;
class CRawModuleCustomControl;
class CRawModuleGroup;
class CRawModuleGroupData;
class CRawModuleLayoutControlHeadline;
class CRawModuleLayoutControlSeperator;
class CRawModuleSlider;
class CRawModuleSpinBox;
class CRawModuleValueContainer;
class QShortcut;
class QSignalMapper;
class QVBoxLayout;
class QHBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// What the panel needs of the window that holds it. The window (or a test)
// implements it; the panel keeps a plain pointer, so the host must outlive it.
class CRawModuleControlsHost
{
public:
    virtual ~CRawModuleControlsHost() = default;

    // The record the controls edit and the module's defaults.
    virtual SRawModuleData& GetCurrentData() = 0;
    virtual const SRawModuleData& GetDefaultData() const = 0;
    // The descriptor tables and the group layout, built once by the window.
    virtual const CRawModuleValueContainer& GetValueContainer() const = 0;
    virtual const CRawModuleGroupData& GetGroupData() const = 0;

    // Size of the loaded document's image; false while there is none.
    virtual bool GetDocumentImageSize(QSize& size) const = 0;
    // The preview's mode (CRawModuleImage::EMode) and whether it draws the grid.
    virtual int GetImageMode() const = 0;
    virtual bool IsGridDrawn() const = 0;

    // The apply-button rule: while a video is loaded the video profile's
    // record is the reference, else the defaults.
    virtual bool IsVideoLoaded() const { return false; }
    virtual const SRawModuleData* GetVideoProfileData() const { return nullptr; }
    // Called by CRawModuleControls::UpdateApplyButton: first the profile
    // bar's buttons, then the apply button with the computed state.
    virtual void UpdateProfileButtons() {}
    virtual void SetApplyButtonEnabled(bool bEnabled) { (void)bEnabled; }

    // The hand-built controls: colour picker (4), grid control (68) and
    // rotate picker (72), with page as parent, connected to the page's
    // signals and slots by the host. Null for any other id (or none yet).
    virtual CRawModuleCustomControl* CreateCustomControl(CRawModuleControls* page, int iControlId, int iGroup)
    {
        (void)page;
        (void)iControlId;
        (void)iGroup;
        return nullptr;
    }
};

class CRawModuleControls : public GUI::CScrollArea, public CRawModulePickerHost
{
    Q_OBJECT
public:
    CRawModuleControls(QWidget* parent, CRawModuleControlsHost* host);
    ~CRawModuleControls() override;

    // At construction and at every opening of the window: all boxes
    // collapsed, all groups selected, preset states -1, activity rebuilt
    // for the loaded image.
    void Reset();
    // The refresh of update flag 4: values into the widgets (silently),
    // group selection, changed marks, defaults buttons and preset boxes.
    // Does nothing while the panel is hidden or bRefresh is false.
    void UpdateFromData(bool bRefresh);
    // Double-click and reset values of every slider and spin box from the
    // current record (after a profile or the defaults were loaded).
    void SetControlDefaults();
    // The apply button enabled exactly while the current record differs from
    // the reference (see CRawModuleControlsHost); the window's update step
    // calls it first.
    void UpdateApplyButton();
    // At the next refresh expand exactly the changed groups.
    void SetOpenChangedGroups(bool bOpen) { m_bOpenChangedGroups = bOpen; }

    // Copies the group's values from source into target; false when the
    // records were equal or the group is invalid.
    bool SetGroupData(int iGroup, SRawModuleData& target, const SRawModuleData& source, bool bSetDefaults);
    bool SetGroupDefaults(int iGroup);
    // Exact comparison of the group's values; true for an invalid group.
    bool IsGroupEqual(int iGroup, const SRawModuleData& data) const;
    // False when the value was already there (within float tolerance).
    bool StoreValue(int eValue, float fValue);

    CRawModuleControlBase* FindControl(int iControlId) const;
    CRawModuleControlBase* FindControlByNumber(int iNumber) const;
    bool IsGridShown() const;
    bool IsGroupChanged(int iGroup) const;

    CRawModuleGroup* GetGroup(int iGroup) const;
    int GetSelectedGroup() const { return m_iSelectedGroup; }
    int GetPresetState(int iGroup) const;
    CRawModuleControlsHost* GetHost() const { return m_pHost; }

    const QVarLengthArray<CRawModuleSlider*, 256>& Sliders() const { return m_Sliders; }
    const QVarLengthArray<CRawModuleSpinBox*, 256>& SpinBoxes() const { return m_SpinBoxes; }
    const QVarLengthArray<CRawModuleCheckBox*, 256>& CheckBoxes() const { return m_CheckBoxes; }
    const QVarLengthArray<CRawModuleCustomControl*, 256>& CustomControls() const { return m_CustomControls; }
    const QVarLengthArray<CRawModuleLayoutControlSeperator*, 256>& Seperators() const { return m_Seperators; }
    const QVarLengthArray<CRawModuleLayoutControlHeadline*, 256>& Headlines() const { return m_Headlines; }
    const QVarLengthArray<GUI::CPushButton*, 256>& DefaultsButtons() const { return m_DefaultsButtons; }
    const QVarLengthArray<GUI::CComboBox*, 256>& PresetBoxes() const { return m_PresetBoxes; }

    // Builders, also used by the custom controls of the window.
    CRawModuleControlBase* AddSlider(int iControlId, int iGroup);
    CRawModuleControlBase* AddSpinBox(int iControlId, int iGroup);
    CRawModuleControlBase* AddCheckBox(int iControlId, int iGroup);

    // The value controls in the rows of the colour and rotate pickers: made
    // by the same factories, so they write the record like any other.
    GUI::CSpinBoxExt* CreatePickerSpinBox(int iControlId, int iGroup) override;
    GUI::CSlider* CreatePickerSlider(int iControlId, int iGroup) override;
    GUI::CSpinBoxExt* FindPickerSpinBox(int iControlId) const override;
    GUI::CSlider* FindPickerSlider(int iControlId) const override;

signals:
    // 1 recalculate the preview, 2 the exposure strip, 4 refresh this panel.
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor colour);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor colour);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnGroupPreset(int iGroup);
    void OnAbort();

private:
    void CreateGroups(QVBoxLayout* layout);
    void CreateGroupButtons();
    void AddGroupButtonRow(int iGroup);
    bool AddGroupDefaultsButton(int iGroup, QHBoxLayout* row, QSignalMapper* mapper);
    void AddPresetBox(int iGroup, QHBoxLayout* row);
    void FillPresetBox(GUI::CComboBox* box, int iGroup);
    void AddSpacer(CRawModuleGroup* group, int iHeight);
    void BuildControls();
    CRawModuleSlider* CreateSlider(int iControlId, int iGroup);
    CRawModuleSpinBox* CreateSpinBox(int iControlId, int iGroup);
    CRawModuleCheckBox* CreateCheckBox(int iControlId, int iGroup);
    CRawModuleControlBase* AddHeadline(int iGroup, const QString& strTitle);
    CRawModuleControlBase* CreateCustomControl(int iControlId, int iGroup);
    void ActivateContent();
    void EnableControls();
    void ApplyGroupSelection();
    void MarkChangedGroups();
    void EnableGroupDefaultButtons();
    void SyncPresetBoxes();
    void ApplyGroupPreset(int iGroup, int iPreset);

    CRawModuleControlsHost* m_pHost;
    QVarLengthArray<CRawModuleSlider*, 256> m_Sliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_SpinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_CheckBoxes;
    QVarLengthArray<CRawModuleCustomControl*, 256> m_CustomControls;
    QVarLengthArray<CRawModuleLayoutControlSeperator*, 256> m_Seperators;
    QVarLengthArray<CRawModuleLayoutControlHeadline*, 256> m_Headlines;
    QVarLengthArray<GUI::CPushButton*, 256> m_DefaultsButtons;
    QVarLengthArray<GUI::CComboBox*, 256> m_PresetBoxes;
    bool m_bOpenChangedGroups = false;
    bool m_bSelectionChanged = true;
    bool m_bModified = false;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    QSignalMapper* m_pDefaultsMapper = nullptr;
    QSignalMapper* m_pPresetMapper = nullptr;
    QWidget* m_pInner = nullptr;
    CRawModuleGroup* m_apGroups[11] = {};
    QWidget* m_apSpacers[11] = {};
    QHBoxLayout* m_apRows[11] = {};
    int m_aiPresetState[11] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
