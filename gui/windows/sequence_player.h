#pragma once

// The sequence player: plays the images of a sequence (the current series
// unless a test gives another source) as an animation. A 10 ms tick moves the
// position in real time (ping-pong, forward or backward) at a speed whose
// range follows the image count; the view shows the two images around the
// position cross-faded, the strip below shows the whole sequence and sets the
// position by click and drag. The view is rendered at most every 50 ms of play.

#include "gui/widgets/dialog.h"
#include "gui/widgets/panel_frames.h"
#include "gui/windows/sequence_state.h"

class CSequenceImageLabel;
class CSequencePlayer;
class CSequenceTimelineLabel;
class HDRSlider;
class ISequenceSource;
class QButtonGroup;
class QPushButton;
class QTimer;

namespace GUI {
class CSlider;
}

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePlTopControls(CSequencePlayer* player);

    QPushButton* m_pBlendButton;
    GUI::CSlider* m_pWeightSlider;

signals:
    void SigUpdate(bool bUpdateControls);
    void SigUpdateTimeline();

private slots:
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer* m_pPlayer;
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePlBottomControls(CSequencePlayer* player);

    QPushButton* m_pDefaultButton;
    QPushButton* m_pCloseButton;

private:
    CSequencePlayer* m_pPlayer;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CSequencePlayer(QWidget* parent);
    ~CSequencePlayer() override;

    // Back to the values of a new project; playback stops.
    void Reset();
    void UpdateControls();

    // Where the images come from; null goes back to the current series. The
    // source is not owned and must outlive its use.
    void SetSource(ISequenceSource* source);
    ISequenceSource* Source() const { return m_pSource; }

    SSequenceState m_State;
    SSequenceFrames m_Frames;

    bool IsPlaying() const { return m_bPlaying; }
    CSequenceImageLabel* ImageView() const { return m_pImageView; }
    CSequenceTimelineLabel* Strip() const { return m_pStrip; }
    QButtonGroup* ModeGroup() const { return m_pModeGroup; }
    QPushButton* PlayButton() const { return m_pPlayButton; }
    HDRSlider* SpeedSlider() const { return m_pSpeedSlider; }
    CSePlTopControls* TopControls() const { return m_pTopControls; }
    CSePlBottomControls* BottomControls() const { return m_pBottomControls; }
    QTimer* Timer() const { return m_pTimer; }

public slots:
    // One tick; public so that a test can step the player on its own clock.
    void OnTimer();

private slots:
    void OnUpdate(bool bUpdateControls);
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Refresh();
    void PrepareSequence();

    int m_iFixedWidth;
    int m_iFixedHeight;
    bool m_bPlaying = false;
    double m_dLastTimeStamp = 0.0;
    float m_fRedrawTime = 0.0f;
    QTimer* m_pTimer;
    CSequenceImageLabel* m_pImageView;
    CSequenceTimelineLabel* m_pStrip;
    QButtonGroup* m_pModeGroup;
    QPushButton* m_pPlayButton;
    QPushButton* m_pModeButtons[3];
    HDRSlider* m_pSpeedSlider;
    CSePlTopControls* m_pTopControls;
    CSePlBottomControls* m_pBottomControls;
    ISequenceSource* m_pSource = nullptr;
    ISequenceSource* m_pSeriesSource;
};
