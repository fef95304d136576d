#pragma once

// The modal geometry painter: the shapes of one effect's geometry parameter
// drawn over the current image, with sliders for the selected shape above
// the view and the shape buttons below it. Every finished change is written
// into the caller's parameter at once, so closing has nothing to apply.

#include "gui/widgets/dialog.h"

class CGePaBottomControls;
class CGePaTopControls;
class CGeometryLabel;
class HDRPositionPicker;
class QEnterEvent;
class QLabel;
class QTimer;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CGeometryPainter(QWidget* parent);

    // Runs the window modally on the picker's point groups under the title.
    // False without a picker or when the program closed the window, else true.
    bool Show(HDRPositionPicker* picker, const QString& title);
    // Refreshes the view when visible; false when hidden.
    bool RefreshIfVisible();

    bool IsPointerInside() const { return m_bPointerInside; }
    // 0 none, 1 single, 2 all.
    int DisplayMode() const;
    float OverlayStrength() const;
    int WindowWidth() const { return m_iWindowWidth; }

    CGeometryLabel* Label() const { return m_pLabel; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    HDRPositionPicker* Picker() const { return m_pPicker; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int step);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void LoadSlots();

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    double m_dTimeStamp = 0.0;
    bool m_bPointerInside = false;
    HDRPositionPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    QTimer* m_pTimer = nullptr;
};
