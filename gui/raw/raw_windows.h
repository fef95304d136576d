#pragma once

// The RAW adjustment window: a modal dialog in three columns (exposure strip;
// profile bar over the preview; options, information and histogram areas,
// the group controls and the lower buttons). It owns the default and the
// current value record, routes every part's SigUpdate through OnUpdate, keeps
// the busy state and stores its state with a project. One instance exists,
// built by the main window and reachable through Instance().

#include "gui/raw/raw_module_controls_panel.h"
#include "gui/widgets/dialog.h"
#include "model/project_participant.h"
#include "model/raw_module_data.h"

#include <QSize>

class CRawModuleExposureSeries;
class CRawModuleGridControl;
class CRawModuleRotatePicker;
class CRawModuleGroupData;
class CRawModuleHistogrammAera;
class CRawModuleImage;
class CRawModuleInformationAera;
class CRawModuleLowerControls;
class CRawModuleOptionsAera;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleValueContainer;
class CShortcutReader;
class QVBoxLayout;

class CRawModule : public GUI::CDialog, public IProject, public CRawModuleControlsHost
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // The one window; null before it is built and after it is gone.
    static CRawModule* Instance();

    // Takes the module's keys from the reader's group "RawModule"; keeps no
    // reference to the reader.
    void SetShortcuts(CShortcutReader& reader);
    void SetShortcuts(CShortcutReader* reader);

    // Opens the window modally on the current document; false at once
    // without a document. True when the user applied; without a video the
    // document is developed with the values then.
    bool Execute();
    // Current values back to the defaults (header kept), areas to their
    // start states, profile bar reset.
    void Clear();
    // The update step behind OnUpdate (flags: 1 preview, 2 thumbnails,
    // 4 controls, 0 only the dependent displays).
    void Update(quint32 uiUpdateFlags);

    void SaveProject(QSettings* settings, QString dataFolder) override;
    void LoadProject(QSettings* settings, QString dataFolder) override;
    // The project profile's values and the values the window holds now,
    // applied or not; its areas' folds are no work.
    QByteArray KeptState(const QString& scratchFolder) override;
    // The project's "RawModule" folder and its INI file below dataFolder.
    static QString GetDataFolder(const QString& dataFolder);
    static QString GetIniPath(const QString& dataFolder);

    SRawModuleData& GetCurrentData() override { return m_CurrentData; }
    const SRawModuleData& GetDefaultData() const override { return m_DefaultData; }
    const CRawModuleValueContainer& GetValueContainer() const override { return *m_pValueContainer; }
    const CRawModuleGroupData& GetGroupData() const override { return *m_pGroupData; }

    CRawModuleExposureSeries* GetExposureSeries() const { return m_pExposureSeries; }
    CRawModuleImage* GetImage() const { return m_pImage; }
    CRawModuleOptionsAera* GetOptionsAera() const { return m_pOptionsAera; }
    CRawModuleInformationAera* GetInformationAera() const { return m_pInformationAera; }
    CRawModuleHistogrammAera* GetHistogrammAera() const { return m_pHistogrammAera; }
    CRawModuleProfileControls* GetProfileControls() const { return m_pProfileControls; }
    CRawModuleLowerControls* GetLowerControls() const { return m_pLowerControls; }
    CRawModuleControls* GetControlsPanel() const { return m_pControlsPanel; }
    CRawModuleSelector* GetSelector() const { return m_pSelector; }
    QSize GetWindowSize() const { return QSize(m_iWidth, m_iHeight); }

    // What the group controls need of the window (their host).
    // Size of the document's image; false without one.
    bool GetDocumentImageSize(QSize& size) const override;
    int GetImageMode() const override;
    bool IsGridDrawn() const override;
    // The main window's video flag: the window then edits the project profile.
    bool IsVideoLoaded() const override;
    // The apply button's reference while a video is loaded; null otherwise.
    const SRawModuleData* GetVideoProfileData() const override;
    void UpdateProfileButtons() override;
    void SetApplyButtonEnabled(bool bEnabled) override;
    // The colour picker (4), the grid (68) and the rotate picker (72) in
    // the panel's group boxes, wired to the panel.
    CRawModuleCustomControl* CreateCustomControl(CRawModuleControls* page, int iControlId, int iGroup) override;

    // The custom controls of the group pages that the preview draws for.
    CRawModuleGridControl* GetGridControl() const;
    CRawModuleRotatePicker* GetRotatePicker() const;
    // The grid is on and its group is shown.
    bool IsGridShown() const;

    // The rotation slider's value and range for the rotation pick; false
    // when the group pages have no rotation slider.
    bool GetRotationControl(int& value, int& minimum, int& maximum) const;

    // One calculation or one pick mode at a time: false while busy. While
    // busy the application's input is filtered (mouse only to the receiver,
    // when one is given) and the cursor shows that nothing can be done.
    bool BeginBusy(QObject* receiver);
    void EndBusy();
    bool IsBusy() const { return m_bBusy; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SigAbort();

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void accept() override;
    void reject() override;
    void OnResetToDefaults();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnFinish();
    void OnClose();

private:
    void SetUpDefaultData();
    // The group controls and the category selector of the right column.
    void CreateControlsPanel(QVBoxLayout* column);
    // The current values become the group controls' reference values; with
    // bOpenChangedGroups their next refresh expands the changed groups.
    void PanelTakeValues(bool bOpenChangedGroups);

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bBusy = false;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptionsAera* m_pOptionsAera = nullptr;
    CRawModuleHistogrammAera* m_pHistogrammAera = nullptr;
    CRawModuleInformationAera* m_pInformationAera = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControlsPanel = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QObject* m_pBusyReceiver = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_DefaultData;
    SRawModuleData m_CurrentData;
};
