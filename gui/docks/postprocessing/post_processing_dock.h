#pragma once

// The post-processing dock ("Expertenmodus"): the zoom panel with the size
// controls of every enlargement, the two effect lists with their category
// buttons, the group of chosen filters and the control pages of the effects.
// One dock exists; it is built on the heap by the main window and reached
// through g_pPostProcessingDockWidget. Construction runs in fixed, timed
// phases (one " <ms> ms - <phase>" line each on standard output).
//
// The assistant panels (grey conversion, film types, light effect, structure,
// optimiser, colour tones, corrections, web animation) are built hidden, kept
// in step and saved with the project; neither edit mode shows them.

#include "gui/docks/dock_host.h"
#include "gui/docks/postprocessing/effect_acceptance.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_desc.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/widgets/dock_widget.h"
#include "model/project_participant.h"
#include "postprocessing/film_types.h"
#include "postprocessing/post_processing.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <array>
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
class QLineEdit;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;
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
    // The keys above without the folds, the category filters and the radius
    // display, and the enlargement panel's values, which no project file
    // holds but which are the user's work all the same.
    QByteArray KeptState(const QString& scratchFolder) override;

    void SetUserFolder(const QString& path) { m_strUserFolder = path; }
    // The preview whose mode button and change count the dock's tools use;
    // the main window hands it in.
    void SetImagePreview(HDRImagePreview* preview);
    // Hands the host on to the zoom panel as well.
    void SetDockHost(IDockHost* host) override;
    QString GetUserFolder() const { return m_strUserFolder; }
    // Re-expands the dock's theme-dependent style sheets after a theme change.
    void SetDynamicStyleSheets();
    void SetSRStyleSheets() { m_pZoomPanel->SetSRStyleSheets(); }

    // Position in the catalogue of the first effect with this id; 0 (the first
    // effect) when none has it.
    int FindEffectIndexById(unsigned int id) const;
    void ResetOptimizerTrends();
    void ResetAllFilterButtons();
    // Assistant panels: the reset control of the grey
    // conversion, the multiple tone-mapping buttons by the engine's mode, the
    // structure type (0..10; any other value leaves every type button off)
    // and the structure sliders, set silently.
    void updateGreyScaleResetButton();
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
    // Whether parameter row `row` of the catalogue effect is a tone curve.
    bool IsEffectCurveRow(const QString& kernel, int row) const;

    // The catalogue's entry points: read a catalogue document into effects
    // (default operator, list entry, control page, control table each), then
    // fill the two lists from them.
    void AddEffectsToStackedWidget(const SCatalogueDocument& document);
    // Builds the controls of every page still waiting (see
    // m_bDeferPageControls); whatever reads a page or its control table calls
    // it first. Idempotent.
    void BuildPendingEffectPages();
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

    // The zoom panel, the one owner of the enlargement's values; the dock
    // keeps the names the rest of the program asks it by and hands them on.
    HDRZoomPanel* zoomPanel() const { return m_pZoomPanel; }
    void SRPreviewZoomChanged() { m_pZoomPanel->SRPreviewZoomChanged(); }
    void SRZoomSliderChanged() { m_pZoomPanel->SRZoomSliderChanged(); }
    void SRZoomDefaultButtonClicked() { m_pZoomPanel->SRZoomDefaultButtonClicked(); }
    void SetSRZoomSizeState() { m_pZoomPanel->SetSRZoomSizeState(); }
    void SetSRDefaultButtonState() { m_pZoomPanel->SetSRDefaultButtonState(); }
    float GetSRZoomPresetSliderValue() { return m_pZoomPanel->GetSRZoomPresetSliderValue(); }
    float GetSRZoomSliderFactor() const { return m_pZoomPanel->GetSRZoomSliderFactor(); }
    float GetSRZoom(int width) const { return m_pZoomPanel->GetSRZoom(width); }
    int GetSRSplitMode() const { return m_pZoomPanel->GetSRSplitMode(); }
    QString GetSRQualityLevelText() const { return m_pZoomPanel->GetSRQualityLevelText(); }

    // The panel's record. From another thread it is read on the GUI thread,
    // which must not be waiting for the caller; a run takes it once at its
    // start.
    SSRValues GetSRValues() const;
    // Megabytes a run with the panel's values needs on the working image;
    // 0.0 without a document.
    double EstimateSRMemory() const { return m_pZoomPanel->EstimateSRMemory(); }
    // Marks the current chain for recomputation and has the main window
    // compute it (updateCurrentPostProcessing); nothing without a chain.
    void ForcePostProcessingUpdate(bool recalculate, bool force);
    // The dock builds no video-split controls, so these are fixed.
    int GetVideoSplitMode() const { return 0; }
    int GetVideoSplitFrameCount() const { return 1; }
    int GetVideoSplitIndex() const { return 0; }
    // "Benutzer" and the destination size for the current source size.
    void ResetSRZoomPreset() { m_pZoomPanel->ResetSRZoomPreset(); }

    // The expert values every enlargement reads.
    int GetSRPatchCacheLength() const { return m_pZoomPanel->GetSRPatchCacheLength(); }
    int GetSRPatchCacheMemorySize() const { return m_pZoomPanel->GetSRPatchCacheMemorySize(); }
    int GetSRPatchCachePrecision() const { return m_pZoomPanel->GetSRPatchCachePrecision(); }
    bool GetSRPatchCacheMemoryFlushButtonActive() const { return m_pZoomPanel->GetSRPatchCacheMemoryFlushButtonActive(); }
    int GetSRPatchType() const { return m_pZoomPanel->GetSRPatchType(); }
    int GetSRPatchDeepSearch() const { return m_pZoomPanel->GetSRPatchDeepSearch(); }
    int GetSRPatchChannelFindDifference() const { return m_pZoomPanel->GetSRPatchChannelFindDifference(); }
    float GetSRPatchChannelFindFactor() const { return m_pZoomPanel->GetSRPatchChannelFindFactor(); }
    int GetSRDenoiseAlias() const { return m_pZoomPanel->GetSRDenoiseAlias(); }
    float GetSRPatchDenoiseMax() const { return m_pZoomPanel->GetSRPatchDenoiseMax(); }
    int GetSRPatchMethodMetricAlias() const { return m_pZoomPanel->GetSRPatchMethodMetricAlias(); }
    int GetSRQualityAlias() const { return m_pZoomPanel->GetSRQualityAlias(); }
    int GetSRGammaAlias() const { return m_pZoomPanel->GetSRGammaAlias(); }
    int GetSRGammaAdaptive() const { return m_pZoomPanel->GetSRGammaAdaptive(); }
    int GetSRGammaAliasPatchStep() const { return m_pZoomPanel->GetSRGammaAliasPatchStep(); }
    int GetSRSymmetryAlias() const { return m_pZoomPanel->GetSRSymmetryAlias(); }
    int GetSRMultiExponent() const { return m_pZoomPanel->GetSRMultiExponent(); }
    int GetSRSearchMetric() const { return m_pZoomPanel->GetSRSearchMetric(); }
    int GetSRPatchMetric() const { return m_pZoomPanel->GetSRPatchMetric(); }
    float GetSRPatchStepping() const { return m_pZoomPanel->GetSRPatchStepping(); }
    int GetSRSubPixel() const { return m_pZoomPanel->GetSRSubPixel(); }
    int GetSRReflections() const { return m_pZoomPanel->GetSRReflections(); }
    int GetSRReflectionSkip() const { return m_pZoomPanel->GetSRReflectionSkip(); }
    int GetSRPatchGaussPyramid() const { return m_pZoomPanel->GetSRPatchGaussPyramid(); }
    int GetSRPatchAllowPerReflection() const { return m_pZoomPanel->GetSRPatchAllowPerReflection(); }
    int GetSRBigPatternSize() const { return m_pZoomPanel->GetSRBigPatternSize(); }
    int GetSRBigPatternGlobalStep() const { return m_pZoomPanel->GetSRBigPatternGlobalStep(); }
    int GetSRBigPatternPixelVarMax() const { return m_pZoomPanel->GetSRBigPatternPixelVarMax(); }
    int GetSRBigPatternPixelVarMin() const { return m_pZoomPanel->GetSRBigPatternPixelVarMin(); }
    int GetSRBigPatternPixelWeight() const { return m_pZoomPanel->GetSRBigPatternPixelWeight(); }
    int GetSRBigPatternBaseWeight() const { return m_pZoomPanel->GetSRBigPatternBaseWeight(); }
    int GetSRBigPatternBlendMode() const { return m_pZoomPanel->GetSRBigPatternBlendMode(); }
    int GetSRBigPatternImageType() const { return m_pZoomPanel->GetSRBigPatternImageType(); }
    int GetSRContour() const { return m_pZoomPanel->GetSRContour(); }
    int GetSRPrecision() const { return m_pZoomPanel->GetSRPrecision(); }
    int GetSRDenoise() const { return m_pZoomPanel->GetSRDenoise(); }
    int GetSRPatchSoftness() const { return m_pZoomPanel->GetSRPatchSoftness(); }
    int GetSRPatchMethod() const { return m_pZoomPanel->GetSRPatchMethod(); }
    int GetSRPatchMask() const { return m_pZoomPanel->GetSRPatchMask(); }
    int GetSRPatchSearch() const { return m_pZoomPanel->GetSRPatchSearch(); }
    int GetSRColorNorm() const { return m_pZoomPanel->GetSRColorNorm(); }
    float GetSRArtifacts() const { return m_pZoomPanel->GetSRArtifacts(); }
    float GetSRSharpen() const { return m_pZoomPanel->GetSRSharpen(); }
    float GetSRContrast() const { return m_pZoomPanel->GetSRContrast(); }
    float GetSRBrightness() const { return m_pZoomPanel->GetSRBrightness(); }
    float GetSRColor() const { return m_pZoomPanel->GetSRColor(); }
    float GetSRGrain() const { return m_pZoomPanel->GetSRGrain(); }
    int GetSRSharpenLocalKernel() const { return m_pZoomPanel->GetSRSharpenLocalKernel(); }
    int GetSRSharpenOverdrive() const { return m_pZoomPanel->GetSRSharpenOverdrive(); }
    int GetSRGrainSpace() const { return m_pZoomPanel->GetSRGrainSpace(); }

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
    // While the dock is constructed, the pages get their title at once and
    // their controls once the event loop runs, so the window is ready sooner;
    // a page asked for earlier is built then.
    struct SPendingEffectPage {
        int iEffect = 0;
        SCatalogueOperator element;
        QGroupBox* pPage = nullptr;
        QVBoxLayout* pLayout = nullptr;
    };
    bool m_bDeferPageControls = false;
    std::vector<SPendingEffectPage> m_aPendingPages;
    QStringList m_slKernelNames;
    QHash<QString, SCurveRows> m_mapCurveRows;
    QStringList m_slCategories;
    QMap<QString, QList<QListWidgetItem*>> m_mapCategoryItems;

    // Assistant groups: the members the stack operations and the project
    // state read.
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleSaturationSlider = nullptr;
    QPushButton* m_pGreyScaleResetButton = nullptr;
    QComboBox* m_pFilmTypComboBox = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    // 512 records, indexed by the film-type combo's item data.
    std::vector<SFilmType> m_aFilmTypes;
    QPushButton* m_pTonemappingMultipleButtons[3] = {};
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;
    QPushButton* m_pStructureTypButtons[11] = {};
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    HDRSlider* m_pStructureValueSliders[4] = {};
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    // The web-animation panel (built hidden with the other assistant panels).
    QWidget* m_pWebAnimArea = nullptr;
    QLineEdit* m_pWebAnimTitleEdit = nullptr;
    QLineEdit* m_pWebAnimAuthorEdit = nullptr;
    HDRSlider* m_pWebAnimQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;
    // trunc(clamp(r x 90 + 10, 1, 100)) of the quality slider's position r.
    int WebAnimQuality() const;
    SOptimizerTrend m_aOptimizerTrends[5];
    QWidget* m_pVideoSplitControls[4] = {};
    float m_afStructureRecover[11][4] = {};
    // Point groups 0..31 of the last copied geometry, four points x, y each.
    float m_aGeometryClipboard[32][8] = {};
    // The slider sweep's clock in milliseconds; null uses the engine's
    // performance counter. Tests put their own here.
    std::function<double()> m_sweepMilliseconds;
    // Light effect, grey conversion, colour tones and corrections panels.
    QGroupBox* m_pTonemappingMultipleGroupBox = nullptr;
    QGroupBox* m_pGreyScaleGroupBox = nullptr;
    // White, red, orange, yellow, green, cyan, blue, violet.
    QPushButton* m_pFarbfilterButtons[8] = {};
    QGroupBox* m_pColorTonesGroupBox = nullptr;
    QPushButton* m_pColorTonesResetButton = nullptr;
    QPushButton* m_pColorTonesButtons[8] = {};
    HDRSlider* m_pColorTonesHueSlider = nullptr;
    HDRSlider* m_pColorTonesSaturationSlider = nullptr;
    HDRSlider* m_pColorTonesOpacitySlider = nullptr;
    QGroupBox* m_pStencilGroupBox = nullptr;
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    // No panel builds these; the info slot tells them apart.
    QPushButton* m_pRAWInfoButton = nullptr;
    QPushButton* m_pSelectivePainterInfoButton = nullptr;
    QPushButton* m_pStencilInfoButton = nullptr;
    // Grey conversion: hands hue and intensity to the chains and recomputes.
    void GreyScaleChanged();
    // Colour tones: sliders shown while a tone is checked, the saturation
    // groove from grey to the hue's colour, and that colour (r, g, b in 0..1).
    void updateColorTonesControls();
    void updateColorTonesSaturationGradient();
    std::array<float, 3> colorTonesHueToRgb() const;

    // ---- Edit modes, export area and structure assistant: edit_modes_panel.cpp,
    // export_area_panel.cpp, structure_panel.cpp ----
    // The catalogue index of a stack row's effect; 0 when none has its id.
    int EffectIndexOfRow(int row) const;
    // Shows the export button of that host (exact names) and, for "FILTER",
    // the cancel button; every call sets all four.
    void SetImportApplication(const QString& application, const QString& pluginType);
    // The highest type whose button is on; 0 when none is.
    int GetStructureTyp() const;
    QGroupBox* m_pStructureGroupBox = nullptr;
    QPushButton* m_pStructureShowDetectionButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    QWidget* m_pStructureSeparators[2] = {};
    // 0xRRGGBB of each category, set with the type.
    uint32_t m_uiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

    // Film-type panel and optimiser panel (variant browser buttons included).
    QGroupBox* m_pFilmTypGroupBox = nullptr;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    // The film-type table's record of an id; null outside the table.
    const SFilmType* FilmTypeRecord(int id) const;
    // The current film type's id, the intensity and the graining (relative).
    void ReadFilmTypeControls(int* id, float* strength, float* grain) const;
    void SetOptimizerDenoiseBase(float x);
    void SetOptimizerGammaBase(float x);
    void SetOptimizerContrastBase(float x);
    void SetOptimizerColorBase(float x);
    void SetOptimizerSharpenBase(float x);
    // The groove's stops for base b and current position c (both 0.01..0.99).
    static QString BuildOptimizerGrooveGradient(float b, float c);

signals:
    void updateCurrentPostProcessing();

public slots:
    void filterButtonClicked();
    void updateFilterList();
    void updateFilterTMList();
    void modeButtonClicked();
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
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
    // Receivers of the page controls.
    void layermodeTypBrowserButtonClicked();
    void textureButtonPressed();
    // Edit, copy, paste or clear the geometry picker whose button sent this.
    void geometryButtonPressed();
    // Plays the slider of the sending texture button once through its range,
    // recomputing the chain live (skipping steps while it lags behind); the
    // real-time preview flag holds the user's input off meanwhile.
    void sliderButtonPressed();
    // ---- Edit modes, export area and structure assistant ----
    void finishModeButtonClicked();
    void VideoSplitButtonClicked();
    // Both hand the result to the host through the main window, which checks
    // the host's name again; cancel ends the program without the save question.
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();

    // Film-type panel, optimiser panel and their variant browser buttons.
    void filmTypIndexChanged();
    void handleFilmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypeTypBrowserButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();
    void optimizeTypComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeTypBrowserButtonClicked();

    // Light effect, grey conversion, colour tones, corrections and copy to source.
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void colortonesButtonClicked();
    void ColorTonesChanged();
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();
    // Writes the result into the document's source images and switches the
    // chosen effects off; refused when the result is not at the full size.
    void copyToOriginalClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool IsViewKey(const QString& key) const override;

private:
    // Builds the zoom panel at the top of the dock's main column.
    void InitializeSRArea();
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
    // A click on a category or stack button or in a list makes this the
    // window's active dock.
    void HighlightInWindow();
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
    void ReadBuiltInCatalogue();
    // The page's controls from the catalogue element (the table in
    // m_aEffectDescs[effect]); the per-kind times are added to `kindMs`.
    void BuildEffectPageControls(int effect, const SCatalogueOperator& element, QGroupBox* page, QVBoxLayout* layout,
                                 double* kindMs);
    void ReadAddonCatalogues();
    QPushButton* CreateCategoryButton(const QString& tooltipKey, const QColor& colour, const QString& icon);

    QString tooltip(const char* key) const;
    // After an assistant panel's change: waits for the preset previews,
    // recomputes the current chain and refreshes the previews deferred.
    void RefreshAssistantChange();

    QString m_strInfoText;
    QString m_strUserFolder;
    QPointer<HDRImagePreview> m_pImagePreview;
    HDRZoomPanel* m_pZoomPanel = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    std::vector<bool> m_aStackActive;

    // Film-type panel, optimiser panel and their variant browser buttons.
    enum class EVariantSelector { FilmType, LayerMode, OptimizeType };
    // Renders one variant per selector entry, lets the user choose one in
    // the variant browser and applies the choice (or the entry selected
    // before).
    void RenderSelectorVariants(QComboBox* selector, EVariantSelector kind);
    void ApplySelectorEntry(QComboBox* selector, EVariantSelector kind, int index, bool finalStep);
    void waitForPresetPreviews();
    void optimizeToggleClicked(int control);
    void optimizeSliderChanged(int control);
    void SetOptimizerBase(int control, float x);
};

// The one post-processing dock; null before it is built and after it is gone.
extern HDRPostProcessingDockWidget* g_pPostProcessingDockWidget;
