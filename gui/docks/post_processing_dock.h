#pragma once

// The post-processing dock ("Expertenmodus"): the zoom panel with the size
// controls of every enlargement, the two effect lists with their category
// buttons, the group of chosen filters and the control pages of the effects.
// One dock exists; it is built on the heap by the main window and reached
// through g_pPostProcessingDockWidget. Construction runs in fixed, timed
// phases (one " <ms> ms - <phase>" line each on standard output).
//
// The stack operations beyond the category filter, the project keys, the quality sections of the zoom panel
// and the assistant panels are least forms here: they build the members the
// finished parts read and nothing more.

#include "gui/docks/postprocessing/effect_desc.h"
#include "gui/widgets/dock_widget.h"
#include "model/project_participant.h"
#include "postprocessing/post_processing.h"

#include <QColor>
#include <QMap>
#include <QStringList>

#include <vector>

class CPostProcessing;
class HDRCollapsible;
class HDRSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;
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

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPostProcessingDockWidget() override;

    void getInfoText(QString& text) override;
    void SaveProject(QSettings* settings, QString dataFolder) override;
    void LoadProject(QSettings* settings, QString dataFolder) override;

    void SetUserFolder(const QString& path) { m_strUserFolder = path; }
    QString GetUserFolder() const { return m_strUserFolder; }
    // Re-expands the dock's theme-dependent style sheets after a theme change.
    void SetDynamicStyleSheets();
    void SetSRStyleSheets();

    // Position in the catalogue of the first effect with this id; 0 (the first
    // effect) when none has it.
    int FindEffectIndexById(unsigned int id) const;
    void ResetOptimizerTrends();
    void ResetAllFilterButtons();
    void SetupDockWidgetByMode();
    void updateListHeader();
    // Only stores the chain for now; the stack operations show it.
    void SetCurrentPostProcessing(CPostProcessing* chain) { m_pCurrentPostProcessing = chain; }
    CPostProcessing* GetCurrentPostProcessing() const { return m_pCurrentPostProcessing; }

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
    float GetSRZoomSliderFactor();
    float GetSRZoom(int width);
    int GetSRSplitMode();
    QString GetSRQualityLevelText();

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
    // Quality sections (least forms): what the size state rules touch.
    GUI::CComboBox* m_pSRPresetComboBox = nullptr;
    QPushButton* m_pSRDefaultButton = nullptr;
    GUI::CComboBox* m_pSRAdvancedComboBox = nullptr;
    HDRSlider* m_pSRContourSlider = nullptr;
    HDRSlider* m_pSRPrecisionSlider = nullptr;
    HDRSlider* m_pSRDenoiseSlider = nullptr;
    QPushButton* m_pSRAdvancedPlusButton = nullptr;
    QPushButton* m_pSRPatchMethodPlusButton = nullptr;
    GUI::CComboBox* m_pSRFotoSettingsComboBox = nullptr;
    QPushButton* m_pSRFotoSettingsPlusButton = nullptr;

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

    // Assistant groups (least forms): the members the stack operations read.
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleSaturationSlider = nullptr;
    QComboBox* m_pFilmTypComboBox = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    SOptimizerTrend m_aOptimizerTrends[5];
    QWidget* m_pVideoSplitControls[4] = {};
    float m_afStructureRecover[11][4] = {};
    float m_aGeometryClipboard[32][8] = {};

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
    void SRDefaultButtonClicked();
    void SetSRPatchMethodPlusButtonState();
    void SetSRFotoSettingsPlusButtonState();

    void filterButtonClicked();
    void updateFilterList();
    void updateFilterTMList();
    void modeButtonClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void removeFilterButtonMargins();
    void choosenFilterButtonClicked();
    void listItemEntered(QListWidgetItem* item);
    QListWidgetItem* addNewOperator(QListWidgetItem* item);
    QListWidgetItem* copyOperator(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    // Receivers of the page controls; least forms until the stack operations,
    // the geometry tools and the browsers fill them.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void layermodeTypBrowserButtonClicked();
    void geometryButtonPressed();
    void textureButtonPressed();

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
    void InitializeQualityControls(QVBoxLayout* layout);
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
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    std::vector<bool> m_aStackActive;
    QVBoxLayout* m_pSRLayout = nullptr;
    QWidget* m_pSRSplitRow = nullptr;
};

// The one post-processing dock; null before it is built and after it is gone.
extern HDRPostProcessingDockWidget* g_pPostProcessingDockWidget;
