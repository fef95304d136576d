#pragma once

// The 360-degree viewer: the picture shown now, taken as an equirectangular
// panorama, seen in perspective at a yaw, pitch and zoom. A drag sets a
// turning velocity that dies away, the wheel eases the zoom towards a target
// in 0.5..5, an automatic tour follows a fixed smooth path. All motion is
// scaled by the frame interval, so speeds do not depend on it. The invert
// switches of both drag axes live in "panorama.ini" of the user folder.

#include "gui/widgets/info_dialog.h"

#include <QLabel>
#include <QPoint>
#include <QScrollArea>

class QPushButton;
class QTimer;

class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit panoviewQScrollArea(QWidget* parent);

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint m_PressPosition;
};

class panoviewQLabel : public QLabel
{
    Q_OBJECT

public:
    explicit panoviewQLabel(QWidget* parent);

    float m_fLastRenderTime = 0.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRPanoramaView(QWidget* parent);
    ~HDRPanoramaView() override;

    void SaveSettings();
    void LoadSettings();

    int ViewWidth() const { return m_iViewWidth; }
    int ViewHeight() const { return m_iViewHeight; }
    float Yaw() const { return m_fYaw; }
    float Pitch() const { return m_fPitch; }
    float YawVelocity() const { return m_fYawVelocity; }
    float PitchVelocity() const { return m_fPitchVelocity; }
    float Zoom() const { return m_fZoom; }
    float ZoomTarget() const { return m_fZoomTarget; }
    bool IsAutomatic() const { return m_bAutomatic; }
    bool IsVerticalInverted() const { return m_bInvertVertical; }
    bool IsHorizontalInverted() const { return m_bInvertHorizontal; }
    float FrameInterval() const { return m_fFrameInterval; }
    // Sets the zoom without easing; for views opened at a known zoom.
    void SetZoom(float zoom) { m_fZoom = zoom; }
    panoviewQScrollArea* ScrollArea() const { return m_pScrollArea; }
    panoviewQLabel* Label() const { return m_pLabel; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* InvertVerticalButton() const { return m_pInvertVerticalButton; }
    QPushButton* InvertHorizontalButton() const { return m_pInvertHorizontalButton; }
    QPushButton* AutomaticButton() const { return m_pAutomaticButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    QTimer* AnimationTimer() const { return m_pTimer; }

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StopAutomatic();
    QString SettingsPath() const;

    panoviewQScrollArea* m_pScrollArea;
    panoviewQLabel* m_pLabel;
    QPushButton* m_pResetButton;
    QPushButton* m_pInvertVerticalButton;
    QPushButton* m_pInvertHorizontalButton;
    QPushButton* m_pAutomaticButton;
    QPushButton* m_pExitButton;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    float m_fYawVelocity = 0.0f;
    float m_fPitchVelocity = 0.0f;
    float m_fZoom = 1.0f;
    float m_fZoomTarget = 1.0f;
    bool m_bRedraw = false;
    bool m_bAutomatic = false;
    int m_iAutoStep = 0;
    bool m_bInvertVertical = false;
    bool m_bInvertHorizontal = false;
    float m_fFrameInterval = 1.0f;
};
