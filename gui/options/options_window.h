#pragma once

// The program's option store: one dialog, built once by the main window at
// start, whose widgets are the options. Two pages are tabs ("Programm",
// "Automatiken"); the external-programs, calculation and file-format pages are
// built, loaded, defaulted and read all the same, but never shown. Part of the
// options is kept in "options.ini" of the user folder (53 keys in 8 groups);
// the rest starts from the tab defaults at every start. Other code reads the
// widgets and the accessors through g_pOptionsWindow; the pictures and
// conversions below the GUI reach its luminance weights and gamma view as
// their view options.

#include "gui/widgets/info_dialog.h"
#include "model/view_options.h"

#include <QString>

#include <array>
#include <cstdint>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
}  // namespace GUI

class HDROptionsWindow : public HDRInfoDialog, public IViewOptions
{
    Q_OBJECT

public:
    static constexpr int kPathCount = 5;
    static constexpr int kEditorCount = 12;

    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    // Whether the applies of the construction show a box of their own when
    // the options cannot be written: not where the start already found its
    // settings folder taking nothing (a full disk) and says so in the window.
    static void SetConstructionReportsWriteFailure(bool report);

    // Reads "options.ini" into the widgets; a missing key keeps the widget's
    // state (the path fields and editor 0's path become empty), a stored list
    // index outside its list keeps the current one.
    void LoadSettings();
    // Sets the defaults of every page whose flag is set, in this order.
    void ApplyTabDefaults(bool program, bool externalPrograms, bool calculation, bool fileFormat, bool automatics);

    // Path field n (0 projects, 1 series, 2 single images, 3 results,
    // 4 presets): as typed when such a folder exists, else the current
    // directory; an empty field gives "".
    QString GetDefaultPath(int n) const;
    QString GetPathProjectFiles() const { return GetDefaultPath(0); }
    QString GetPathSeries() const { return GetDefaultPath(1); }
    QString GetPathSingle() const { return GetDefaultPath(2); }
    QString GetPathResults() const { return GetDefaultPath(3); }
    QString GetPathPresets() const { return GetDefaultPath(4); }
    // The program of editor n (0..11) when it is an executable regular file, else "".
    QString GetExternalEditorPath(int n) const;
    QString GetExternalEditor() const { return GetExternalEditorPath(m_iExternalEditorIndex); }
    QString GetExportPrefix() const;
    QString GetExportSuffix() const;
    // Makes editor n the current and only checked one; n above 11 changes nothing.
    void SelectExternalEditor(unsigned n);
    // Hands the engine the three weight sliders' relative positions.
    void ApplyLuminanceWeights() override;
    // The gamma-view check box ("gamma/view").
    bool IsGammaViewChecked() const override;
    // Sets the weight sliders silently (cut to their steps) and hands them on.
    void SetLuminanceWeights(float r, float g, float b);
    // 1, 5, 10, 20, 50 or 134,217,727 ("beliebig") undo levels.
    int GetMaxUndoLevels() const;
    void SelectCurrentLanguage();
    // Closes the window for a document reset (a later start's load): a change
    // not applied is dropped as Cancel drops it, so that the window opened
    // again shows the options in force.
    void CancelForProjectReset();

    // The file-format page as the image writer reads it.
    float GetJpegQuality() const;  // relative position 0..1 of the quality slider
    bool IsJpegOptimized() const;
    bool IsJpegProgressive() const;
    int GetTiffCompression() const;
    int GetPngCompression() const;
    bool IsPngInterlaced() const;

    bool m_bApplied = false;

    QWidget* m_pProgramPage = nullptr;
    QWidget* m_pExternalPage = nullptr;
    QWidget* m_pCalcPage = nullptr;
    QWidget* m_pFileFormatPage = nullptr;
    QWidget* m_pAutomaticsPage = nullptr;

    std::array<QLabel*, kPathCount> m_pPathLabel{};
    std::array<GUI::CLineEdit*, kPathCount> m_pPathLineEdit{};
    std::array<QPushButton*, kPathCount> m_pPathButton{};

    int32_t m_iExternalEditorIndex = 0;
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    QLabel* m_pExportFormatLabel = nullptr;
    GUI::CComboBox* m_pExportFormatComboBox = nullptr;
    std::array<QString, kEditorCount> m_strExternalEditorName;
    std::array<QCheckBox*, kEditorCount> m_pExternalEditorCheckBox{};
    std::array<QPushButton*, kEditorCount> m_pExternalEditorRenameButton{};
    std::array<GUI::CLineEdit*, kEditorCount> m_pExternalEditorLineEdit{};
    std::array<QPushButton*, kEditorCount> m_pExternalEditorButton{};
    QLabel* m_pExportPrefixLabel = nullptr;
    GUI::CLineEdit* m_pExportPrefixLineEdit = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    GUI::CLineEdit* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;

    GUI::CDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    GUI::CDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QPushButton* m_pPreviewOneToOneButton = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;
    QLabel* m_pLanguageLabel = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QLabel* m_pRestartLabel = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    GUI::CDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QLabel* m_pProgressBarLabel = nullptr;
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;

    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    std::array<QPushButton*, 6> m_pSampleRateButton{};
    QLabel* m_pBlurModeLabel = nullptr;
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QLabel* m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;

    HDRSlider* m_pJpegQualitySlider = nullptr;
    QCheckBox* m_pJpegProgressiveCheckBox = nullptr;
    QCheckBox* m_pJpegOptimizeCheckBox = nullptr;
    QLabel* m_pTiffCompressionLabel = nullptr;
    GUI::CComboBox* m_pTiffCompressionComboBox = nullptr;
    QLabel* m_pPngCompressionLabel = nullptr;
    GUI::CComboBox* m_pPngCompressionComboBox = nullptr;
    QCheckBox* m_pPngInterlacedCheckBox = nullptr;

    QLabel* m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pVideoSettingsResetCheckBox = nullptr;
    QCheckBox* m_pVideoTimelineReducedCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;

    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Page builders, in construction order.
    void BuildProgramPage();
    void BuildExternalPage();
    void BuildCalcPage();
    void BuildFileFormatPage();
    void BuildAutomaticsPage();
    void BuildButtonRow(QVBoxLayout* layout);
    void FillLanguageList();
    // A group box of a page with the large-screen font; its rows go into
    // the returned group's layout.
    QGroupBox* AddGroup(QWidget* page, const QString& title);
    // The warning box with one "Ok" button.
    void Warn(const QString& text);
    // The editor check box i becomes the only checked one and the current editor.
    void CheckOnlyEditor(int i);
    // Draws a preview picture of w x h pixels into a label.
    void ShowPreview(QLabel* label, int w, int h, const uint32_t* pixels);
    void PublishSharedOptions();
    // The export prefix, suffix and example show only for exports beside the source.
    void ShowExportNaming();

    QGroupBox* m_pStandardPathsGroup = nullptr;
    QGroupBox* m_pLanguageGroup = nullptr;
    QGroupBox* m_pOpenCLGroup = nullptr;
    QGroupBox* m_pQualityGroup = nullptr;
    QGroupBox* m_pHDROptionsGroup = nullptr;
    QGroupBox* m_pLuminanceGroup = nullptr;
    // Reported once per window: a second failure says nothing new.
    bool m_bWriteFailureReported = false;
};

// The one options window, set during its construction; null before and after.
extern HDROptionsWindow* g_pOptionsWindow;
