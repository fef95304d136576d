#pragma once

// The dock "Compare Window": the image before and after processing in one
// picture, split by a movable line in one of four orientations, sides
// swappable, with the luminance marking set on the bar below.

#include "gui/docks/compare/compare_image_source.h"

#include <QDockWidget>
#include <QString>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;
class QPushButton;

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);

    // The main window's pictures and post-processing state.
    void SetImageSource(const SCompareImageSource& source);

    // While locked every redraw request is dropped. Unlocking with bRefresh
    // redraws a visible dock. A change of state is logged.
    void SetUpdateLocked(bool bLocked, bool bRefresh);
    // Redraws when the dock is visible; false (and nothing done) otherwise.
    bool UpdateIfVisible();
    // Floating: no upper size limit, and with bAdjust fitted to its contents;
    // docked: the fixed size of the screen class.
    void AdjustToFloatingState(bool bAdjust);
    // Back to the start state for a new document; a lock set around the
    // document reset stays until its owner lifts it.
    void Reset();

    QPushButton* m_pOrientationButtons[4];
    QButtonGroup* m_pOrientationGroup;
    QPushButton* m_pFlipButton;
    QPushButton* m_pLuminanceButton;
    QPushButton* m_pLuminanceModeButton;
    CCompareLabel* m_pCompareLabel;
    CLuminanceLabel* m_pLuminanceLabel;

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

private:
    void SetDockedSize();
    void SetFloatingSize();
    void ResetState();
    void UpdateOrientationIcons();
    void UpdateLuminanceModeIcon();
    void UpdateEnabledStates();
    // The one redraw path: the bar, the picture, the enabled states, and an
    // immediate repaint.
    void UpdateView();

    QString m_strTitle;
    bool m_bSwapped = false;
    bool m_bLuminance = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    // 0, 1 or 2: which marking the luminance mode shows.
    int m_iLuminanceMode = 0;
};
