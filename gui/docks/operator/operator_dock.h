#pragma once

// The fusion dock: how the exposure series becomes the HDR working image.
// It holds the fusion operator of the fusion catalogue and its parameter
// sliders, the fusion presets, the deghost group (the twin of the RAW import
// dialog's), the HDR dynamics, fusion method and depth-map controls, and
// keeps them in the project. Only the preset strip is shown; the hidden
// controls keep their values and are driven from outside.
//
// The readers (GetCurrentOperatorKernel, GetOperatorParameters) are for the
// GUI thread; a worker takes a copy made there before it starts.

#include "gui/docks/dock_host.h"
#include "gui/docks/operator/fusion_catalogue.h"
#include "gui/widgets/dock_widget.h"
#include "model/project_participant.h"

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidgetWithContextMenu;
struct SRawDeGhostValues;

namespace GUI {
class CComboBox;
}

class HDROperatorDockWidget : public HDRDockWidget, public IProject, public CDockHostHolder
{
    Q_OBJECT

public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDROperatorDockWidget() override;

    // The program's fusion dock; null before the first one is built.
    static HDROperatorDockWidget* Instance();
    // Where the catalogue is read from; tests point it at their own files.
    static void SetCataloguePath(const QString& path);
    static QString CataloguePath();

    void getInfoText(QString& text) override;
    void SaveProject(QSettings* settings, QString dataFolder) override;
    void LoadProject(QSettings* settings, QString dataFolder) override;

    // The current operator's engine name; "" without a current entry.
    QString GetCurrentOperatorKernel() const;
    // Zeroes the block, then writes each slider's relative value to the first
    // float of its parameter row. Without a current entry the block stays zero.
    void GetOperatorParameters(float (&parameters)[kFusionParameterRows][kFusionParameterValues]) const;
    void ResetOperatorParameters(unsigned row);
    void ResetToDefaults();
    void SetImportApplication(const QString& application, const QString& pluginType);
    void SetExportButtonStyles();
    void SetDynamicStyleSheets();

    // Presets and smoothing.
    bool IsPresetModified() const;
    void SetDefaultPreset();
    void UpdateSmoothingComboBox();

    // Deghosting: takes the RAW import dialog's six values over.
    void SetDeGhostValuesFromRAWDevelopment();
    void UpdateDeGhostLocalComboState();
    SRawDeGhostValues DeGhostValues() const;

    // HDR dynamics, fusion method, depth map.
    void UpdateSigmoidCurve();
    void UpdateDynamicRangeLabel();
    void UpdateFusionModeButtons();
    void OptimizeSigmoid(float exponent);
    float GetSigmoidRelativeValue() const;
    void SetSigmoidRelativeValue(float value);
    // Back to the project's start: both depth-map sliders at their defaults,
    // invert off.
    void ResetDepthMapControls();

    // The slider at a position of a listed operator's row; null for none.
    HDRSlider* ParameterSlider(int row, int position) const;
    unsigned OperatorCount() const { return m_uiOperatorCount; }

    QGroupBox* m_pPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;
    QStackedWidget* m_pParameterPages = nullptr;
    // Per listed operator, the slider of each parameter position.
    std::vector<std::array<HDRSlider*, kFusionParameterRows>> m_ppParameterSliders;
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    QGroupBox* m_pHDRMethodGroupBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QPushButton* m_pHDRFusionButton = nullptr;
    QPushButton* m_pUltraHDRFusionButton = nullptr;
    QLabel* m_pFusionMetricLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    QGroupBox* m_pFusionSumGroupBox = nullptr;
    QPushButton* m_pFusionSum1Button = nullptr;
    QPushButton* m_pFusionSum2Button = nullptr;
    QPushButton* m_pFusionSum3Button = nullptr;
    QPushButton* m_pFusionSharpButton = nullptr;
    QGroupBox* m_pSigmoidGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pSigmoidCurveLabel = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pDynamicRangeLabel = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    HDRSlider* m_pDepthmapErodeSlider = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;
    unsigned m_uiOperatorCount = 0;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void bwCheckBoxChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void smoothingSelected(int index);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    QString tooltip(const char* key) const;
    void InitializeExportArea();
    void buildMethodGroups();
    void buildPresetGroups();
    void buildOperatorList(const SFusionCatalogue& catalogue);
    void buildDeGhostGroup();
    void buildDepthmapGroup();
    void buildSigmoidGroup();
    void fillPresetComboBox();
    // Steps shared by the list and slider slots: back to the first preset when
    // the state left the chosen one, the smoothing choice, the signal.
    void afterOperatorChange();
    void copyDeGhostValuesToRAWDevelopment();
    bool askDeGhostQuestion(const QString& title, const QString& text);
    void runSigmoidOptimisation(const char* counter, float exponent);
    int currentRowWithSliders() const;
};
