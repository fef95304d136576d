#pragma once

// The zoom panel: the destination size of every enlargement and the expert
// values of the super-resolution engine, in one group box of the
// post-processing dock. It owns its controls and hands the rest of the
// program one record (`values()`); every change of a control is announced
// by `valuesChanged()`.
//
// The source size is the document's (the video's frame, the full image),
// never the preview's, so a destination chosen in preview mode is the one the
// full-size run writes. The central preview's "Zoomfaktor" slider shows the
// panel's zoom: the preview reports a re-layout of its own, the panel takes
// that position and puts the size it reached back into the preview without
// a further report, so each change makes one round trip at most.
//
// Texts keep the dock's translation context, where they were translated.

#include "enlargement/sr_values.h"

#include <QGroupBox>
#include <QPointer>
#include <QSize>

#include <span>

class HDRImagePreview;
class HDRSlider;
class IDockHost;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
namespace GUI {
class CComboBox;
}

class HDRZoomPanel : public QGroupBox
{
    Q_OBJECT

public:
    // Builds every section; the quality defaults are applied, the sizes show
    // 32 until the first image.
    explicit HDRZoomPanel(QWidget* parent);

    // Every value the engine reads, read from the controls now (GUI thread).
    SSRValues values() const;
    // Puts the controls where `values()` gives these values back; values no
    // control can show leave their control as it is. Announced once.
    void setValues(const SSRValues& values);

    // The window that holds the dock: the document (for the source size) and
    // the options window (for the presets folder). Null: the picture shown
    // (current_image.h) is the source.
    void setHost(IDockHost* host) { m_pHost = host; }
    // The central preview whose zoom follows the panel's; null unbinds.
    void setPreview(HDRImagePreview* preview);
    // The size the destination is computed from; 0 x 0 without a document.
    QSize sourceSize() const;

    // Size controls and the preview coupling.
    void SRPreviewZoomChanged();
    void SetSRZoomSizeState();
    void SetSRDefaultButtonState();
    float GetSRZoomPresetSliderValue();
    float GetSRZoomSliderFactor() const;
    float GetSRZoom(int width) const;
    int GetSRSplitMode() const;
    QString GetSRQualityLevelText() const;
    // Megabytes a run with the panel's values needs on the working image;
    // 0.0 without a document.
    double EstimateSRMemory() const;
    // "Benutzer" and the destination size for the current source size.
    void ResetSRZoomPreset();
    void SetSRStyleSheets();

    // The expert values every enlargement reads. The getters only read the
    // controls; nothing of them is stored.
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

    // The panel itself, under the name the dock's layouts use.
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

signals:
    void valuesChanged();
    // The preview button, the (unconnected) batch entry and the crop of the
    // source images; the window runs them.
    void saveRequested();
    void batchRequested();
    void cropRequested();

public slots:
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

private:
    void InitializeSRArea();
    // The expert sections, in the order the panel lays them out.
    void InitializeSRPatchCacheArea();
    void InitializeSRQualityArea();
    void InitializeSRPatternArea();
    void InitializeSRQualityPresetAreas();
    void InitializeSRFotoSettingsArea();
    // A hidden row clicked by hand: the sender alone checked, the quality
    // level back on "User".
    void SRExclusiveRowClicked(std::span<QPushButton* const> row);
    // Size controls: the source size, the groove limit and the preview's slider.
    void currentSourceSize(int& width, int& height);
    void applyGrooveLimit(int w, int h, bool alsoPreview);
    // A typed destination width (true) or height (false) within the limits.
    void applyTypedSize(bool byWidth);
    HDRSlider* previewSlider() const;
    // Shows the panel's zoom in the preview (also when it is there already,
    // if asked); the preview lays its picture out without reporting back.
    void pushZoomToPreview(bool evenWhenEqual);
    // A re-layout the preview made on its own: the panel follows it.
    void previewLaidOut();
    // Every control announces its changes as a change of the values.
    void announceChanges();
    QString tooltip(const char* key) const;
    static QString trPanel(const char* text);

    QVBoxLayout* m_pSRLayout = nullptr;
    IDockHost* m_pHost = nullptr;
    QPointer<HDRImagePreview> m_pPreview;
    // True while the panel settles after showing its zoom in the preview.
    bool m_bFollowingPreview = false;
    QMetaObject::Connection m_previewConnection;
};
