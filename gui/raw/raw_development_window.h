#pragma once

// The RAW import dialog: the choices with which every camera RAW and series
// loads (image type, scaling, colour space, white balance, RAW options, and
// the hidden groups denoise, exposure optimisation, alignment, deghosting).
// The settings live in the controls; "rawdev.ini" in the user folder holds
// them between runs (read at construction, written at every closing). The
// dialog is the provider of the model's SRawImportSettings: in the GUI thread
// that reads the controls, in any other thread the copy taken by the last
// GUI-thread read, so loader threads never touch a widget.

#include "gui/widgets/info_dialog.h"
#include "model/raw_import_settings.h"

#include <QMutex>

#include <array>

class HDRSlider;
class HDRWhiteBalanceLabel;
class HDRWhiteBalanceSpinBox;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
}  // namespace GUI

// The deghost controls that the fusion dock keeps in step with the dialog.
struct SRawDeGhostValues {
    bool bDeGhost = false;
    bool bLocal = true;
    int iLocalMethod = 2;
    float fBlend = 0.5f;     // relative
    float fStrength = 0.5f;  // relative
    bool bPanorama = false;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog, public IRawImportSettingsProvider
{
    Q_OBJECT

public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;

    static HDRRAWDevelopmentWindow* Instance();

    // 1..9 for the first checked image type, 0 for none.
    int GetImageType() const;
    // The last checked quality button wins; none checked gives 1.
    int GetDenoiseQuality() const;
    int GetAlignQuality() const;

    // The RAW options group is not checkable: it reads unchecked and keeps
    // its state, so these never switch the RAW options off.
    void SaveGroupStates();
    void RestoreGroupStates();
    void ClearGroupStates();

    void SetDeGhostValuesFromOperatorDock(const SRawDeGhostValues& values);
    SRawDeGhostValues DeGhostValues() const;

    void LoadSettings();
    void SaveSettings();

    SRawImportSettings GetRawImportSettings() const override;

    // Image type: stored as Typ1Button … Typ9Button.
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    std::array<QPushButton*, 9> m_pTypeButtons = {};
    QGroupBox* m_pScaleGroupBox = nullptr;
    GUI::CDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QPushButton* m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

    bool m_bConfirmed = false;
    float m_fWhiteBalance = -1.0f;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(float kelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWhiteBalanceGroup(bool large);
    QListWidgetItem* CreateWhiteBalanceItem(const QString& text, int kelvin);
    void UpdateWhiteBalance(float kelvin);
    std::array<QGroupBox*, 7> groups() const;
    void pushMTBSize() const;
    void updateDeGhostLocalEnabled();
    SRawImportSettings readControls() const;

    std::array<bool, 7> m_savedGroupStates = {};
    mutable QMutex m_snapshotMutex;
    mutable SRawImportSettings m_snapshot;
};
