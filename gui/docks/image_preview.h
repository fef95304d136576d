#pragma once

// Least form of the central image preview: its signals, the frame-colour
// slot the main window connects, and the "Zoomfaktor" slider whose every new
// layout calls the post-processing dock back, so the dock's size controls
// follow the preview's zoom. The full preview replaces it here.

#include <QWidget>

class HDRSlider;
class QLabel;
class QToolBar;

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, Qt::WindowFlags flags);

    ~HDRImagePreview() override;

    bool IsAmbientFrame() const { return m_bAmbientFrame; }
    // 1 % to 3,000 %; value / 10,000,000 is the zoom factor.
    HDRSlider* GetZoomSlider() const { return m_pZoomSlider; }

public slots:
    void updateFrameColor(bool ambient);
    // Zoom in, out, to the window and to 1:1.
    void zoomInClicked();
    void zoomOutClicked();
    void fitToScreenClicked();
    void actualSizeClicked();
    // True shows the source image, false the result again.
    void OnSwapImage(bool showSource);
    void sliderValueUpdated();
    // Sizes the picture by the zoom slider, then calls the post-processing
    // dock's SRPreviewZoomChanged and SRZoomSliderChanged, in this order.
    void resizeLabel(bool keepScrollPosition);

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

private:
    QToolBar* m_pImageToolBar;
    HDRSlider* m_pZoomSlider = nullptr;
    QLabel* m_pImageLabel = nullptr;
    bool m_bAmbientFrame = false;
};

// The one preview; null before it is built and after it is gone.
extern HDRImagePreview* g_pImagePreview;
