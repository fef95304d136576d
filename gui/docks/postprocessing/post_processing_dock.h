#pragma once

// The post-processing dock ("Expertenmodus"): the zoom panel with the size
// controls of every enlargement, the two effect lists with their category
// buttons, the group of chosen filters and the control pages of the effects.
// One dock exists; it is built on the heap by the main window and reached
// through g_pPostProcessingDockWidget. Construction runs in fixed, timed
// phases (one " <ms> ms - <phase>" line each on standard output).
//
// The assistant panels are least forms here: they build the members the
// finished parts read and nothing more.

#include "gui/docks/dock_host.h"
#include "gui/docks/postprocessing/effect_desc.h"
#include "gui/widgets/dock_widget.h"
#include "model/project_participant.h"
#include "postprocessing/post_processing.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class CPostProcessing;
class HDRCollapsible;
class HDRImagePreview;
class HDRSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;
struct SSRValues;
class _QLabel;
class _QListWidget;
class HDRTonemappingListWidget;
struct SCatalogueDocument;
class HDRPostProcessListWidget;
namespace GUI {
class CComboBox;
}

// One optimizer value's trend; the widgets belong to the optimizer assistant.
struct SOptimizerTrend {
    QPushButton* pButton = nullptr;
    HDRSlider* pSlider = nullptr;
    float fBase = 0.5f;
    float fTrend = 0.0f;
    float fSavedTrend = 0.0f;
};

// One entry of the film-type table. Least form: only the value the project
// load reads; the film-type panel brings the others.
struct SFilmType {
    float fGrainStrength = 0.0f;
};

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject, public CDockHostHolder
{
    Q_OBJECT

public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPostProcessingDockWidget() override;

    void getInfoText(QString& text) override;
    // Writes the dock's keys under "PostProcessingDock/" and changes nothing;
    // the data folder is not used.
    void SaveProject(QSettings* settings, QString dataFolder) override;
    // Restores the groups, category filters, switches, grey conversion and
    // film-type position from the keys and puts film type, multiple tone
    // mapping and structure detection back to neutral. Expects the category
    // buttons checked (the project reset does that). Missing keys, values that
    // do not convert and non-finite floats take the defaults.
    void LoadProject(QSettings* settings, QString dataFolder) override;

    void SetUserFolder(const QString& path) { m_strUserFolder = path; }
    // The preview whose mode button and change count the dock's tools use;
    // the main window hands it in.
    void SetImagePreview(HDRImagePreview* preview);
    QString GetUserFolder() const { return m_strUserFolder; }
    // Re-expands the dock's theme-dependent style sheets after a theme change.
    void SetDynamicStyleSheets();
    void SetSRStyleSheets();

    // Position in the catalogue of the first effect with this id; 0 (the first
    // effect) when none has it.
    int FindEffectIndexById(unsigned int id) const;
    void ResetOptimizerTrends();
    void ResetAllFilterButtons();
    // Assistant panels (least forms): the reset control of the grey
    // conversion, the multiple tone-mapping buttons by the engine's mode, the
    // structure type (0..10; any other value leaves every type button off)
    // and the structure sliders, set silently.
    void UpdateGreyScaleResetState();
    void UpdateTonemappingMultipleButtons();
    void SetStructureTyp(int type);
    void SetStructureValues(float smooth, float value1, float value2, float value3, float value4);
    void SetupDockWidgetByMode();
    void updateListHeader();
    // Shows the chain as the stack: one row per operator, unchecked where the
    // operator is inactive, row 0 current with its page. The chain stays its
    // owner's; the dock edits it in place from now on. Null empties the stack.
    // Computes nothing; the caller does.
    void SetCurrentPostProcessing(CPostProcessing* chain);
    CPostProcessing* GetCurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    // Whether the catalogue has an effect of exactly this kernel name; the
    // preset reader asks it, so a name that differs only in case is refused.
    bool HasEffectKernel(const QString& name) const;

    // The catalogue's entry points: read a catalogue document into effects
    // (default operator, list entry, control page, control table each), then
    // fill the two lists from them.
    void AddEffectsToStackedWidget(const SCatalogueDocument& document);
    void AddEffectsToListWidgets();
    // The 48 blend modes in their 12 groups, separated by 11 separators.
    static void FillBlendModeComboBox(QComboBox* box);
    // Layer icon and tool tip of a stack row for a layer-state code of the
    // chain; a null row is ignored.
    void UpdateStackItemState(QListWidgetItem* row, uint16_t state);
    void UpdateStackItemStates();
    // Removes every stack row with its chain operator and recalculates.
    void ClearOperatorStack();
    // The path of an add-on catalogue below the user folder, or empty for a
    // name that could leave "Addons/xml/" (a separator or "..").
    static QString AddonCataloguePath(const QString& userFolder, const QString& name);

    // Zoom panel: size controls and the preview coupling.
    void SRPreviewZoomChanged();
    void SetSRZoomSizeState();
    void SetSRDefaultButtonState();
    float GetSRZoomPresetSliderValue();
    float GetSRZoomSliderFactor() const;
    float GetSRZoom(int width) const;
    int GetSRSplitMode() const;
    QString GetSRQualityLevelText() const;

    // Zoom panel around a super-resolution run. The record holds every value
    // below; from another thread it is read on the GUI thread, which must not
    // be waiting for the caller.
    SSRValues GetSRValues() const;
    // Megabytes a run with the panel's values needs on the working image;
    // 0.0 without a document.
    double EstimateSRMemory() const;
    // Marks the current chain for recomputation and has the main window
    // compute it; nothing without a chain.
    void ForcePostProcessingUpdate(bool recalculate, bool force);
    // The dock builds no video-split controls, so these are fixed.
    int GetVideoSplitMode() const { return 0; }
    int GetVideoSplitFrameCount() const { return 1; }
    int GetVideoSplitIndex() const { return 0; }
    // "Benutzer" and the destination size for the current source size.
    void ResetSRZoomPreset();

    // Zoom panel: the expert values every enlargement reads. The getters only
    // read the controls; nothing of them is stored.
    int GetSRPatchCacheLength() const;
    int GetSRPatchCacheMemorySize() const;
    int GetSRPatchCachePrecision() const;
    bool GetSRPatchCacheMemoryFlushButtonActive() const;

    int GetSRPatchType() const;
    int GetSRPatchDeepSearch() const;
    int GetSRPatchChannelFindDifference() const;
    float GetSRPatchChannelFindFactor() const;
    int GetSRDenoiseAlias() const;
    float GetSRPatchDenoiseMax() const;
    int GetSRPatchMethodMetricAlias() const;
    int GetSRQualityAlias() const;
    int GetSRGammaAlias() const;
    int GetSRGammaAdaptive() const;
    int GetSRGammaAliasPatchStep() const;
    int GetSRSymmetryAlias() const;
    int GetSRMultiExponent() const;
    int GetSRSearchMetric() const;

    int GetSRPatchMetric() const;
    float GetSRPatchStepping() const;
    int GetSRSubPixel() const;
    int GetSRReflections() const;
    int GetSRReflectionSkip() const;
    int GetSRPatchGaussPyramid() const;
    int GetSRPatchAllowPerReflection() const;
    int GetSRBigPatternSize() const;
    int GetSRBigPatternGlobalStep() const;
    int GetSRBigPatternPixelVarMax() const;
    int GetSRBigPatternPixelVarMin() const;
    int GetSRBigPatternPixelWeight() const;
    int GetSRBigPatternBaseWeight() const;
    int GetSRBigPatternBlendMode() const;
    int GetSRBigPatternImageType() const;

    int GetSRContour() const;
    int GetSRPrecision() const;
    int GetSRDenoise() const;
    int GetSRPatchSoftness() const;
    int GetSRPatchMethod() const;
    int GetSRPatchMask() const;
    int GetSRPatchSearch() const;
    int GetSRColorNorm() const;

    float GetSRArtifacts() const;
    float GetSRSharpen() const;
    float GetSRContrast() const;
    float GetSRBrightness() const;
    float GetSRColor() const;
    float GetSRGrain() const;
    int GetSRSharpenLocalKernel() const;
    int GetSRSharpenOverdrive() const;
    int GetSRGrainSpace() const;

    // Members read by the zoom panel's tests and by the parts that follow.
    QGroupBox* m_pSRGroupBox = nullptr;
    QPushButton* m_pSRZoomSizeHDButton = nullptr;
    QPushButton* m_pSRZoomSizeUHDButton = nullptr;
    QPushButton* m_pSRZoomSizeUHD2Button = nullptr;
    QPushButton* m_pSRZoomSizeUHD3Button = nullptr;
    bool m_bSRSizeEditLock = false;
    QPushButton* m_pSRZoomDefaultButton = nullptr;
    GUI::CComboBox* m_pSRZoomPresetComboBox = nullptr;
    HDRSlider* m_pSRZoomSlider = nullptr;
    QSpinBox* m_pSRSourceWidthSpinBox = nullptr;
    QSpinBox* m_pSRSourceHeightSpinBox = nullptr;
    QSpinBox* m_pSRDestWidthSpinBox = nullptr;
    QSpinBox* m_pSRDestHeightSpinBox = nullptr;
    QPushButton* m_pSRSaveButton = nullptr;
    QWidget* m_pSRSeparator = nullptr;
    QPushButton* m_pSRSplitButton[5] = {};
    // Patch cache (hidden).
    QPushButton* m_pSRPatchCacheResetButton = nullptr;
    QLabel* m_pSRPatchCacheLabel = nullptr;
    GUI::CComboBox* m_pSRPatchCacheLengthComboBox = nullptr;
    QPushButton* m_pSRPatchCacheMemorySize6BitButton = nullptr;
    QPushButton* m_pSRPatchCacheMemorySize7BitButton = nullptr;
    QPushButton* m_pSRPatchCachePrecisionButton[5] = {};
    QPushButton* m_pSRPatchCacheMemoryFlushButton = nullptr;
    QPushButton* m_pSRPatchCacheMemorySaveButton = nullptr;
    QPushButton* m_pSRPatchCacheMemoryClearButton = nullptr;
    // Quality level and the hidden patch-search rows.
    QPushButton* m_pSRDefaultButton = nullptr;
    GUI::CComboBox* m_pSRPresetComboBox = nullptr;
    GUI::CComboBox* m_pSRPatchTypeComboBox = nullptr;
    QPushButton* m_pSRPatchDeepSearchButton[5] = {};
    QPushButton* m_pSRPatchChannelFindDifferenceButton[5] = {};
    QPushButton* m_pSRPatchChannelFindFactorButton[9] = {};
    QPushButton* m_pSRDenoiseAliasButton[7] = {};
    HDRSlider* m_pSRPatchDenoiseMaxSlider = nullptr;
    QPushButton* m_pSRPatchMethodMetricAliasButton[4] = {};
    QPushButton* m_pSRQualityAliasButton[6] = {};
    QPushButton* m_pSRGammaAliasButton[9] = {};
    QPushButton* m_pSRGammaAliasPatchStepButton[3] = {};
    QPushButton* m_pSRGammaAdaptiveButton[5] = {};
    QPushButton* m_pSRAliasButton[4] = {};
    QPushButton* m_pSRMultiExponentButton[3] = {};
    QLabel* m_pSRSearchMetricLabel = nullptr;
    QPushButton* m_pSRSearchMetricButton[3] = {};
    // Pattern stores (hidden); the stepping buttons in value order 5 ... 100.
    QPushButton* m_pSRPatchMetricButton[17] = {};
    QPushButton* m_pSRPatchSteppingButton[20] = {};
    QPushButton* m_pSRSubPixelButton[6] = {};
    QPushButton* m_pSRReflectionsButton[5] = {};
    QPushButton* m_pSRReflectionSkipButton = nullptr;
    QPushButton* m_pSRPatchGaussPyramidButton[3] = {};
    QPushButton* m_pSRPatchAllowPerReflectionButton[2] = {};
    QPushButton* m_pSRBigPatternSizeButton[14] = {};
    QPushButton* m_pSRBigPatternGlobalStepButton[4] = {};
    QPushButton* m_pSRBigPatternPixelVarMaxButton[4] = {};
    QPushButton* m_pSRBigPatternPixelVarMinButton[4] = {};
    QPushButton* m_pSRBigPatternPixelWeightButton[2] = {};
    QPushButton* m_pSRBigPatternBaseWeightButton[5] = {};
    QPushButton* m_pSRBigPatternBlendModeButton[4] = {};
    QPushButton* m_pSRBigPatternImageTypeButton[3] = {};
    // Quality presets (hidden sections).
    QPushButton* m_pSRAdvancedPlusButton = nullptr;
    QLabel* m_pSRAdvancedLabel = nullptr;
    GUI::CComboBox* m_pSRAdvancedComboBox = nullptr;
    HDRSlider* m_pSRContourSlider = nullptr;
    HDRSlider* m_pSRPrecisionSlider = nullptr;
    HDRSlider* m_pSRDenoiseSlider = nullptr;
    QPushButton* m_pSRPatchMethodPlusButton = nullptr;
    QLabel* m_pSRPatchMethodLabel = nullptr;
    QPushButton* m_pSRPatchMethodFotoButton = nullptr;
    QPushButton* m_pSRPatchMethodDokumentButton = nullptr;
    QLabel* m_pSRPatchMaskLabel = nullptr;
    QPushButton* m_pSRPatchMask20BitButton = nullptr;
    QPushButton* m_pSRPatchMask24BitButton = nullptr;
    QLabel* m_pSRPatchSearchLabel = nullptr;
    QPushButton* m_pSRPatchSearchButton[3] = {};
    HDRSlider* m_pSRPatchSoftnessSlider = nullptr;
    QLabel* m_pSRColorNormLabel = nullptr;
    QPushButton* m_pSRColorNormSharpButton = nullptr;
    QPushButton* m_pSRColorNormSoftButton = nullptr;
    // Photographic settings.
    QPushButton* m_pSRFotoSettingsPlusButton = nullptr;
    QLabel* m_pSRFotoSettingsLabel = nullptr;
    QPushButton* m_pSRSharpenLocalKernelButton[4] = {};
    GUI::CComboBox* m_pSRFotoSettingsComboBox = nullptr;
    HDRSlider* m_pSRArtifactsSlider = nullptr;
    HDRSlider* m_pSRSharpenSlider = nullptr;
    QLabel* m_pSRSharpenOverdriveLabel = nullptr;
    QPushButton* m_pSRSharpenOverdriveButton[3] = {};
    QLabel* m_pSRFotoSettingsSpacer1 = nullptr;
    HDRSlider* m_pSRContrastSlider = nullptr;
    HDRSlider* m_pSRBrightnessSlider = nullptr;
    HDRSlider* m_pSRColorSlider = nullptr;
    QLabel* m_pSRFotoSettingsSpacer2 = nullptr;
    HDRSlider* m_pSRGrainSlider = nullptr;
    QPushButton* m_pSRGrainSpaceButton[3] = {};

    // Editing mode and export (title bar).
    QPushButton* m_pExpertModeButton = nullptr;
    QPushButton* m_pFinishModeButton = nullptr;
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

    // Effect lists and chosen filters.
    QGroupBox* m_pChosenFilterGroupBox = nullptr;
    HDRCollapsible* m_pTonemappingBox = nullptr;
    HDRCollapsible* m_pPostProcessBox = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
    _QListWidget* m_pStackList = nullptr;
    int m_iStackListMaxRows = 30;
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QPushButton* m_pFilterAllButton = nullptr;
    QPushButton* m_pFilterMaskButton = nullptr;
    QPushButton* m_pFilterEnhanceButton = nullptr;
    QPushButton* m_pFilterGeometryButton = nullptr;
    QPushButton* m_pFilterExposureButton = nullptr;
    QPushButton* m_pFilterColorizeButton = nullptr;
    QPushButton* m_pFilterSmoothButton = nullptr;
    QPushButton* m_pFilterArtisticButton = nullptr;
    QPushButton* m_pFilterPanoramaButton = nullptr;
    QPushButton* m_pFilterNoneButton = nullptr;
    QPushButton* m_pStackAllActiveButton = nullptr;
    QPushButton* m_pStackUpToThisButton = nullptr;
    QPushButton* m_pStackOnlyThisButton = nullptr;
    QPushButton* m_pStackAllInactiveButton = nullptr;
    QStackedWidget* m_pEffectPages = nullptr;

    // The catalogue: entry i of each belongs to effect i (page i).
    QVector<SPPOperator> m_vDefaultOperators;
    std::vector<QListWidgetItem*> m_aEffectItems;
    std::vector<SPPEffectDesc> m_aEffectDescs;
    QStringList m_slKernelNames;
    QStringList m_slCategories;
    QMap<QString, QList<QListWidgetItem*>> m_mapCategoryItems;

    // Assistant groups (least forms): the members the stack operations and
    // the project state read.
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleSaturationSlider = nullptr;
    QPushButton* m_pGreyScaleResetButton = nullptr;
    QComboBox* m_pFilmTypComboBox = nullptr;
    QWidget* m_pFilmTypSettingsWidget = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    // Indexed by the film-type combo's item data.
    std::vector<SFilmType> m_aFilmTypes;
    QPushButton* m_pTonemappingMultipleButtons[3] = {};
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;
    QPushButton* m_pStructureTypButtons[11] = {};
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    HDRSlider* m_pStructureValueSliders[4] = {};
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    SOptimizerTrend m_aOptimizerTrends[5];
    QWidget* m_pVideoSplitControls[4] = {};
    float m_afStructureRecover[11][4] = {};
    // Point groups 0..31 of the last copied geometry, four points x, y each.
    float m_aGeometryClipboard[32][8] = {};
    // The slider sweep's clock in milliseconds; null uses the engine's
    // performance counter. Tests put their own here.
    std::function<double()> m_sweepMilliseconds;

signals:
    void updateCurrentPostProcessing();

public slots:
    void InitializeSRArea();
    void SRZoomSliderChanged();
    void SRWidthSpinboxUpdated();
    void SRHeightSpinboxUpdated();
    void SRZoomSizeButtonClicked();
    void SRZoomPresetComboBoxChanged(int index);
    void SRZoomDefaultButtonClicked();
    void SRSplitButtonClicked();
    void SRSaveButtonClicked();
    void SRCropButtonClicked();
    void SRBatchButtonClicked();

    void SRPatchCacheAreaUpdate();
    void SRResetPatchCache();
    void SRPatchCacheResetButtonClicked();
    void SRPatchCacheLengthComboBoxChanged(int index);
    void SRPatchCacheMemorySizeButtonClicked();
    void SRPatchCachePrecisionButtonClicked();
    void SRPatchCacheMemorySaveButtonClicked();
    void SRPatchCacheMemoryClearButtonClicked();

    void SRDefaultButtonClicked();
    void SRPresetComboBoxChanged(int index);
    void SRPatchTypeComboBoxChanged(int index);
    void SRPatchDeepSearchButtonClicked();
    void SRPatchChannelFindDifferenceButtonClicked();
    void SRPatchChannelFindFactorButtonClicked();
    void SRDenoiseAliasButtonClicked();
    void SRPatchMethodMetricAliasButtonClicked();
    void SRQualityAliasButtonClicked();
    void SRGammaAliasButtonClicked();
    void SRGammaAdaptiveButtonClicked();
    void SRGammaAliasPatchStepButtonClicked();
    void SRAliasButtonClicked();
    void SRMultiExponentButtonClicked();
    void SRSearchMetricButtonClicked();

    void SRPatchMetricButtonClicked();
    void SRPatchSteppingButtonClicked();
    void SRSubPixelButtonClicked();
    void SRReflectionsButtonClicked();
    void SRPatchAllowPerReflectionButtonClicked();
    void SRPatchGaussPyramidButtonClicked();
    void SRBigPatternSizeButtonClicked();
    void SRBigPatternGlobalStepButtonClicked();
    void SRBigPatternPixelVarMaxButtonClicked();
    void SRBigPatternPixelVarMinButtonClicked();
    void SRBigPatternPixelWeightButtonClicked();
    void SRBigPatternBaseWeightButtonClicked();
    void SRBigPatternBlendModeButtonClicked();
    void SRBigPatternImageTypeButtonClicked();

    void SetSRAdvancedPlusButtonState();
    void SRAdvancedPlusButtonClicked();
    void SRAdvancedComboBoxChanged(int index);
    void SRAdvancedSlilderChanged();
    void SetSRPatchMethodPlusButtonState();
    void SRPatchMethodPlusButtonClicked();
    void SRPatchMethodButtonClicked();
    void SRPatchMaskButtonClicked();
    void SRPatchSearchButtonClicked();
    void SRColorNormButtonClicked();

    void SetSRFotoSettingsPlusButtonState();
    void SRFotoSettingsPlusButtonClicked();
    void SRFotoSettingsComboBoxChanged(int index);
    void SRFotoSettingsSliderChanged();
    void SRSharpenLocalKernelButtonClicked();
    void SRSharpenOverdriveButtonClicked();
    void SRGrainSpaceButtonClicked();

    void filterButtonClicked();
    void updateFilterList();
    void updateFilterTMList();
    void modeButtonClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void removeFilterButtonMargins();
    void choosenFilterButtonClicked();
    void listItemEntered(QListWidgetItem* item);
    // A checked copy of the catalogue row at the end of the stack; the chain
    // already holds its operator.
    QListWidgetItem* addOperator(QListWidgetItem* pListWidgetItem, bool bSelect = true);
    QListWidgetItem* addNewOperator(QListWidgetItem* item);
    QListWidgetItem* copyOperator(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    // Write the sending page control into its parameter of the current row's
    // operator; an opacity change while a calculation runs is dropped.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    // Receivers of the page controls; the browsers are least forms.
    void layermodeTypBrowserButtonClicked();
    void textureButtonPressed();
    // Edit, copy, paste or clear the geometry picker whose button sent this.
    void geometryButtonPressed();
    // Plays the slider of the sending texture button once through its range,
    // recomputing the chain live (skipping steps while it lags behind); the
    // real-time preview flag holds the user's input off meanwhile.
    void sliderButtonPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    void InitializeTonemappingPostprocessList();
    void InitializeFilterStack();
    // The zoom panel's expert sections, in the order the panel lays them out.
    void InitializeSRPatchCacheArea();
    void InitializeSRQualityArea();
    void InitializeSRPatternArea();
    void InitializeSRQualityPresetAreas();
    void InitializeSRFotoSettingsArea();
    SSRValues readSRValues() const;
    // Stack operations: the page and control table of a stack row's effect
    // (-1 when the catalogue has none), the recorded check states, one control
    // change, and the request to the main window.
    int effectIndexOfRow(int row) const;
    void rebuildStackActive();
    void showOperatorValues(int row);
    void storeControlChange(QObject* control);
    // Sets the chain's recalculation flag and asks the main window; nothing
    // without a chain.
    void recomputeChain();
    void askMainWindowToUpdate();
    // Toggles the central preview's preview-mode button, which switches the
    // program's preview mode; nothing without the preview.
    void TogglePreviewMode();
    // A hidden row clicked by hand: the sender alone checked, the quality
    // level back on "User".
    void SRExclusiveRowClicked(std::span<QPushButton* const> row);
    void ReadBuiltInCatalogue();
    void ReadAddonCatalogues();
    QPushButton* CreateCategoryButton(const QString& tooltipKey, const QColor& colour, const QString& icon);

    // Size controls: the source size, the groove limit and the preview's slider.
    void currentSourceSize(int& width, int& height);
    void applyGrooveLimit(int w, int h, bool alsoPreview);
    // A typed destination width (true) or height (false) within the limits.
    void applyTypedSize(bool byWidth);
    HDRSlider* previewSlider() const;
    QString tooltip(const char* key) const;

    QString m_strInfoText;
    QString m_strUserFolder;
    QPointer<HDRImagePreview> m_pImagePreview;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    std::vector<bool> m_aStackActive;
    QVBoxLayout* m_pSRLayout = nullptr;
    QWidget* m_pSRSplitRow = nullptr;
};

// The one post-processing dock; null before it is built and after it is gone.
extern HDRPostProcessingDockWidget* g_pPostProcessingDockWidget;
