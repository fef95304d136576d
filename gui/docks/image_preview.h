#pragma once

// Least form of the central image preview: its signals and the frame-colour
// slot the main window connects. The full preview replaces it here.

#include <QWidget>

class QToolBar;

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, Qt::WindowFlags flags);

    bool IsAmbientFrame() const { return m_bAmbientFrame; }

public slots:
    void updateFrameColor(bool ambient);
    // Zoom in, out, to the window and to 1:1.
    void zoomInClicked();
    void zoomOutClicked();
    void fitToScreenClicked();
    void actualSizeClicked();
    // True shows the source image, false the result again.
    void OnSwapImage(bool showSource);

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
    bool m_bAmbientFrame = false;
};
