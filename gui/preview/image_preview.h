#pragma once

// The central preview: shows the current picture (the result, the source
// while the right button is held, an exposure's map or the enlarged
// histogram) in a scroll area with zoom and panning, and puts its controls
// into the main window's preview tool bar. Its zoom is the enlargement's:
// the "Zoomfaktor" slider (1 % to 3,000 %) shares its relative position with
// the zoom panel's factor, so the shown size is the size of the result. A
// re-layout of its own is reported (zoomLaidOut), one the panel asks for
// (ShowZoom) is not, so the two never call each other in a loop.
// Under the picture a status row keeps its texts current; it stays hidden.

#include <QPixmap>
#include <QRgb>
#include <QWidget>

class HDRSlider;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class _QPreviewLabel;
class _QScrollArea;

class HDRImagePreview : public QWidget
{
    Q_OBJECT

public:
    // The tool bar may be null (then the controls live hidden in the preview).
    HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, bool unused);
    ~HDRImagePreview() override;

    // Zoom value: percent times 100,000; 10,000,000 is 100 %.
    HDRSlider* GetZoomSlider() const { return m_pZoomSlider; }
    _QScrollArea* GetScrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* GetImageLabel() const { return m_pImageLabel; }
    QPushButton* GetPreviewModeButton() const { return m_pPreviewModeButton; }
    QPushButton* GetFitToScreenButton() const { return m_pFitToScreenButton; }
    QPushButton* GetActualSizeButton() const { return m_pActualSizeButton; }
    QPushButton* GetDisplayQualityButton() const { return m_pDisplayQualityButton; }
    QPushButton* GetShowLimitsButton() const { return m_pShowLimitsButton; }
    QWidget* GetStatusRow() const { return m_pStatusRow; }
    QLabel* GetFileLabel() const { return m_pFileLabel; }
    QLabel* GetCameraLabel() const { return m_pCameraLabel; }
    QLabel* GetPositionLabel() const { return m_pPositionLabel; }
    bool IsAmbientFrame() const { return m_bAmbient; }
    bool IsHistogramView() const { return m_bHistogramView; }
    bool IsFitToScreen() const;

    void SetPixmap(const QPixmap& pixmap);
    // Nothing to show: empty label, zoom back to 100 %, fit off.
    void ClearPixmap();
    // Counts a change of the project (save action, change counter, timeline
    // highlights, title); always clears the processed flag.
    void MarkProjectModified(bool changed);
    void SetProcessedFlag(bool processed) { m_bProcessed = processed; }
    bool IsProcessed() const { return m_bProcessed; }
    void HidePreviewModeButton();
    void ShowPreviewModeButton();
    void ShowShowLimitsButton();
    void HideShowLimitsButton();
    void ResetControls();
    // Around pictures shown for a while by other tools.
    void SaveViewState();
    void RestoreViewState();
    void SetFitToScreen(bool on);
    // Relative image position at the centre of the view; a null output is skipped.
    void GetViewCenter(float* x, float* y) const;
    void CenterView();
    void SetViewCenter(float x, float y);
    void SetParameterText(const QString& text) { m_strParameterText = text; }
    void SetSliderTitle(const QString& title) { m_strSliderTitle = title; }
    // The zoom panel's zoom value shown: fit off, the picture laid out
    // keeping the scroll position, nothing reported.
    void ShowZoom(int zoom);

public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool checked);
    void sliderValueUpdated();
    // Sizes the label by the zoom; keep holds the relative scroll position,
    // otherwise the view is centred. Reported by zoomLaidOut, which the zoom
    // panel follows.
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel();
    void updateFrameColor(bool bAmbient);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    // True shows the main window's source picture, false its result.
    void OnSwapImage(bool bSource);

signals:
    // The picture was laid out at a zoom the preview chose itself.
    void zoomLaidOut();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

private:
    void CreateToolBarControls(QToolBar* toolBar);
    void CreateStatusRow();
    // Sets the zoom value without signals (the slider clamps it), turns fit
    // off and resizes keeping the scroll position.
    void SetZoomKeepingView(int zoom);
    void layOutLabel(bool bKeepScrollBarPos);

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    bool m_bProcessed = false;
    unsigned char m_AmbientColour[3] = {46, 46, 46};
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pImageLabel = nullptr;
    int m_iImageWidth = -1;
    int m_iImageHeight = -1;
    bool m_bHistogramView = false;
    bool m_bAmbient = false;
    QWidget* m_pStatusRow = nullptr;
    QLabel* m_pFileLabel = nullptr;
    QLabel* m_pCameraLabel = nullptr;
    QLabel* m_pPositionCaptionLabel = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pColourLabel = nullptr;
    float m_fSavedZoom = 0.0f;
    int m_iSavedScrollX = 0;
    int m_iSavedScrollY = 0;
    QString m_strParameterText;
    QString m_strSliderTitle;
};

// The one preview and its image label; null before it is built and after it
// is gone.
extern HDRImagePreview* g_pImagePreview;
extern _QPreviewLabel* g_pImagePreviewLabel;
