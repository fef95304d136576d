/*
 * Builds the player dialog and runs its animation. Every control handler writes m_State first and
 * then calls Refresh and UpdateControls, so that pictures and widgets follow the state; dragging
 * on the strip changes just the position and leaves the drawing to the next tick. OnTimer advances
 * the position by the time really passed, maps it to a pair of frames and passes it to the two
 * labels. PrepareSequence has to run before anything can be shown, because it sets the step count
 * without which m_Frames stays invalid; showEvent sees to that each time the window appears.
 */
#include "gui/windows/sequence_player.h"

#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/text_helpers.h"
#include "gui/widgets/widget_clock.h"
#include "gui/windows/sequence_labels.h"
#include "model/sequence_source.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace {

// The position and the strip's line follow this tick, while the view is blended at the slower
// interval below.
constexpr int kSequenceTickMs = 10;
constexpr float kSequenceRedrawMs = 50.0f;

int SequenceButtonSide()
{
    return ScaledSize(34, 1.0f);
}

// A spacer without width whose fixed height keeps the row at least as high as its buttons. The
// layout it is added to takes ownership.
QSpacerItem* SequenceRowSpacer()
{
    return new QSpacerItem(0, SequenceButtonSide(), QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The tags make Qt treat the tip as rich text, which wraps long lines.
QString SequenceToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

}  // namespace

CSePlTopControls::CSePlTopControls(CSequencePlayer* player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    const int side = SequenceButtonSide();
    row->addItem(SequenceRowSpacer());
    m_pBlendButton = new QPushButton(this);
    m_pBlendButton->setFixedSize(side, side);
    m_pBlendButton->setCheckable(true);
    m_pBlendButton->setChecked(false);
    m_pBlendButton->setIcon(QIcon::fromTheme("SequenceEnableBlend"));
    m_pBlendButton->setToolTip(SequenceToolTip(tr("tooltip Sequence Player Window Enable Image Blend")));
    row->addWidget(m_pBlendButton, 0, Qt::AlignHCenter);
    row->addSpacing(UnscaledSize(side));
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), tr("-"), tr("+"));
    m_pWeightSlider->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
    m_pWeightSlider->setFixedWidth(8 * side);
    // Has to match the weight in SSequenceState, in its IsDefault and in OnDefault, or the
    // slider's own default would not count as the default state.
    m_pWeightSlider->SetDefaultValueRel(0.75f);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(SequenceToolTip(tr("tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeightSlider, 0, Qt::AlignHCenter);
    row->addItem(SequenceRowSpacer());
    // Connected last, so that setting up the widgets above does not reach the slots and write to
    // the player's state.
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

// The state is written before the signals because SigUpdate runs the player's Refresh at once, and
// that reads it. The strip is marked too, since its thumbnails also depend on the blend flag; the
// next tick renders them.
void CSePlTopControls::OnEnableImageBlend(bool bState)
{
    std::cout << "CSePlTopControls::OnEnableImageBlend:" << bState << std::endl;
    m_pPlayer->m_State.bBlend = bState;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    std::cout << "CSePlTopControls::OnWeightBlendUpdated" << std::endl;
    m_pPlayer->m_State.fWeight = m_pWeightSlider->GetValueRel();
    // The strip is not marked here, as its rendering does not take the weight.
    emit SigUpdate(true);
}

// Creates the buttons only; the player's constructor connects them to its own slots.
CSePlBottomControls::CSePlBottomControls(CSequencePlayer* player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    const QSize size(2 * ScaledSize(76, 1.0f), SequenceButtonSide());
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(size);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setToolTip(SequenceToolTip(tr("tooltip Sequence Player Window Defaults")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(size);
    m_pCloseButton->setToolTip(SequenceToolTip(tr("tooltip Sequence Player Window Close")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent), m_pSeriesSource(new CSeriesSequenceSource)
{
    // The labels use Source() without a null check, so m_pSource has to point to something from
    // the start.
    m_pSource = m_pSeriesSource;
    // Reset touches plain values only, so it can run before the child widgets exist; Refresh and
    // UpdateControls cannot.
    Reset();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    // The dialog takes 80 % of the screen in each direction: 1920 by 1080 gives 1536 by 864, and
    // the strip, at a sixteenth of the height, gets 54.
    m_iFixedWidth = int(area.width() * 0.8);
    m_iFixedHeight = int(area.height() * 0.8);
    // CustomizeWindowHint switches off the default title bar buttons, which leaves the title and
    // the close button named here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iFixedWidth, m_iFixedHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));

    // The view takes the height the other rows leave: with the layout itself
    // aligned, every row kept its size hint and the view, an empty label
    // until its first picture, got none and never showed one.
    auto* layout = new QVBoxLayout(this);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);

    const int side = SequenceButtonSide();
    m_pTopControls = new CSePlTopControls(this);
    layout->addWidget(m_pTopControls);
    layout->addSpacing(UnscaledSize(side / 2));
    m_pImageView = new CSequenceImageLabel(this);
    m_pImageView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(m_pImageView, 1);

    auto* controlRow = new QHBoxLayout();
    layout->addLayout(controlRow);
    controlRow->addItem(SequenceRowSpacer());
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const char* const icons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const QString tips[3] = {tr("tooltip Sequence Player Window Mode PingPong"),
                             tr("tooltip Sequence Player Window Mode Forward"),
                             tr("tooltip Sequence Player Window Mode Backward")};
    // The index serves as the button's id and as the value of m_State.iMode, so icons, tips and
    // the cases in OnModeChanged must keep the same order.
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = new QPushButton(this);
        m_pModeButtons[i]->setCheckable(true);
        m_pModeButtons[i]->setChecked(false);
        m_pModeButtons[i]->setFixedSize(side, side);
        m_pModeButtons[i]->setIcon(QIcon::fromTheme(icons[i]));
        m_pModeButtons[i]->setToolTip(SequenceToolTip(tips[i]));
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        controlRow->addWidget(m_pModeButtons[i], 0, Qt::AlignLeft);
    }
    controlRow->addSpacing(UnscaledSize(side));
    m_pPlayButton = new QPushButton(this);
    m_pPlayButton->setFixedSize(2 * side, side);
    m_pPlayButton->setIcon(QIcon::fromTheme("SequencePlay"));
    m_pPlayButton->setToolTip(SequenceToolTip(tr("tooltip Sequence Player Window Play Pause")));
    controlRow->addWidget(m_pPlayButton, 0, Qt::AlignHCenter);
    controlRow->addSpacing(UnscaledSize(side));
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"), QString(), 0, 100, 5, 1, true,
                                   "stop:0 #3f3f3f, stop:1 #dfdfdf", false, 1);
    m_pSpeedSlider->setFixedWidth(8 * side);
    m_pSpeedSlider->setSpinBoxVisible(false);
    m_pSpeedSlider->setToolTip(SequenceToolTip(tr("tooltip Sequence Player Window Speed")));
    controlRow->addWidget(m_pSpeedSlider);
    controlRow->addItem(SequenceRowSpacer());

    m_pStrip = new CSequenceTimelineLabel(this);
    m_pStrip->setFixedHeight(m_iFixedHeight / 16);
    m_pStrip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_pStrip);
    layout->addSpacing(UnscaledSize(side / 2));
    m_pBottomControls = new CSePlBottomControls(this);
    layout->addWidget(m_pBottomControls);

    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pStrip, &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pStrip, &CSequenceTimelineLabel::SigShowFileName, m_pImageView, &CSequenceImageLabel::OnShowFileName);
    connect(m_pStrip, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
    // idPressed comes from a press by the user and not from setChecked, so UpdateControls can
    // check a mode button without calling OnModeChanged again.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    // The direct connection runs the slot inside the slider's signal, before the emitting call
    // returns.
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    connect(m_pBottomControls->m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pBottomControls->m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    Reset();
}

CSequencePlayer::~CSequencePlayer()
{
    // m_pSource may point to this same object or to one set from outside, which is not owned, so
    // only this pointer is deleted.
    delete m_pSeriesSource;
}

// Swaps the pointer only. Frames, speed range and thumbnails still belong to the former source
// until PrepareSequence runs at the next show.
void CSequencePlayer::SetSource(ISequenceSource* source)
{
    m_pSource = source ? source : m_pSeriesSource;
}

// With the frames reset the step count is 0, and SetPosition does nothing until PrepareSequence
// sets it again. The widgets are not updated here.
void CSequencePlayer::Reset()
{
    m_State.Reset();
    m_Frames.Reset();
    m_bPlaying = false;
    m_fRedrawTime = 0.0f;
}

// The frames come first, because UpdateImage reads the pair and its share from them. Unlike the
// tick, this renders the view at once, whatever the redraw interval says.
void CSequencePlayer::Refresh()
{
    m_Frames.SetPosition(m_State.fPosition, m_pSource->GetImageCount());
    m_pImageView->UpdateImage();
    m_pStrip->UpdateTimeline();
}

void CSequencePlayer::UpdateControls()
{
    if (m_State.iMode >= 0 && m_State.iMode < 3)
        m_pModeButtons[m_State.iMode]->setChecked(true);
    m_pSpeedSlider->setRelativeValue(m_State.GetRelativeSpeed(m_State.fSpeed));
    {
        // setChecked would emit toggled and run OnEnableImageBlend, which leads back to this
        // method and marks the strip. The braces end the block right after the call, so that
        // clicks by the user are heard again.
        const QSignalBlocker blocker(m_pTopControls->m_pBlendButton);
        m_pTopControls->m_pBlendButton->setChecked(m_State.bBlend);
    }
    m_pTopControls->m_pWeightSlider->SetValueRel(m_State.fWeight, true);
    // The button is enabled only while there is something to put back; IsDefault allows small
    // differences in speed and weight.
    m_pBottomControls->m_pDefaultButton->setEnabled(!m_State.IsDefault());
}

void CSequencePlayer::OnUpdate(bool bUpdateControls)
{
    std::cout << "CSequencePlayer::OnUpdate: " << bUpdateControls << std::endl;
    Refresh();
    if (bUpdateControls)
        UpdateControls();
}

// Uses the measured time, so late or lost ticks do not slow the animation down. With 5 images, a
// step of 0.0002 and a speed of 2, a tick of 10 ms moves the position by 0.004, so a full pass
// takes 2.5 seconds.
void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    const float dt = float(GUI::ElapsedMs(m_dLastTimeStamp));
    // The stamp moves on even when paused or dragging, so the position does not jump by the
    // waiting time afterwards.
    m_dLastTimeStamp = GUI::TimeStamp();
    if (m_bPlaying && !m_pStrip->IsDragging()) {
        const float p = m_Frames.fStep * m_State.fSpeed * dt * m_State.fDirection + m_State.fPosition;
        // What goes beyond an end is dropped. Ping-pong stops at the end and turns round, the
        // other modes jump to the opposite end. Exactly 1 or 0 is still an ordinary position.
        if (p > 1.0f) {
            if (m_State.iMode == 0) {
                m_State.fDirection = -1.0f;
                m_State.fPosition = 1.0f;
            } else {
                m_State.fPosition = 0.0f;
            }
        } else if (p < 0.0f) {
            if (m_State.iMode == 0) {
                m_State.fDirection = 1.0f;
                m_State.fPosition = 0.0f;
            } else {
                m_State.fPosition = 1.0f;
            }
        } else {
            m_State.fPosition = p;
        }
    }
    m_fRedrawTime += dt;
    bool due = false;
    if (m_fRedrawTime >= kSequenceRedrawMs) {
        // The remainder is carried over: 53 ms leaves 3 for the next interval. After a long delay
        // the surplus makes the following ticks due as well, until it is used up.
        m_fRedrawTime = std::max(m_fRedrawTime - kSequenceRedrawMs, 0.0f);
        due = true;
    }
    // Done on every tick, also while paused, because OnSequencePosRel changes the position only
    // and relies on this to show it.
    m_Frames.SetPosition(m_State.fPosition, m_pSource->GetImageCount());
    if (due)
        m_pImageView->UpdateImage();
    m_pStrip->UpdateTimeline();
}

// Puts back blend, weight, speed and mode. The position and the play state stay, and so does the
// direction in which the position moves.
void CSequencePlayer::OnDefault()
{
    m_State.bBlend = true;
    m_State.fWeight = 0.75f;
    m_State.fSpeed = m_State.fDefaultSpeed;
    m_State.iMode = 0;
    m_State.fDirection = m_State.fDirection >= 0.0f ? 1.0f : -1.0f;
    Refresh();
    UpdateControls();
}

void CSequencePlayer::OnFinish()
{
    // Accepting hides the dialog, and hideEvent then stops the timer.
    accept();
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying)
        m_dLastTimeStamp = GUI::TimeStamp();
    Refresh();
    UpdateControls();
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    switch (iButtonIdx) {
    case 0:
        // Ping-pong keeps the present direction, so changing over from backward goes on backward
        // until the start is reached.
        m_State.fDirection = m_State.fDirection >= 0.0f ? 1.0f : -1.0f;
        break;
    case 1:
        m_State.fDirection = 1.0f;
        break;
    case 2:
        m_State.fDirection = -1.0f;
        break;
    default:
        return;
    }
    m_State.iMode = iButtonIdx;
    Refresh();
    UpdateControls();
}

void CSequencePlayer::OnSpeedUpdated()
{
    const float r = std::clamp(m_pSpeedSlider->getRelativeValue(), 0.0f, 1.0f);
    m_State.fSpeed = std::clamp(m_State.fSpeedMin + (m_State.fSpeedMax - m_State.fSpeedMin) * r, m_State.fSpeedMin,
                                m_State.fSpeedMax);
    Refresh();
    UpdateControls();
}

void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    // Without a valid pair there is no sequence to move in, so the position stays as it is.
    if (!m_Frames.IsValid(m_pSource->GetImageCount()))
        return;
    m_State.fPosition = std::clamp(fPosRel, 0.0f, 1.0f);
}

void CSequencePlayer::PrepareSequence()
{
    const int n = m_pSource->GetImageCount();
    // A single image has no neighbour to blend with. The frames stay as they were, which after the
    // reset in showEvent means invalid, and nothing is rendered.
    if (n < 2)
        return;
    // Keeps a speed chosen earlier, clamped to the new range.
    m_State.SetSpeedRange(n);
    m_pSpeedSlider->setRelativeDefaultValue(m_State.GetRelativeSpeed(m_State.fDefaultSpeed));
    m_Frames.uiIndexA = 0;
    m_Frames.uiIndexB = 0;
    m_Frames.fFraction = 0.0f;
    // The step count has to be set before Refresh, as SetPosition returns early on 0. Three images
    // have two gaps and give 2 * 255 + 1 = 511.
    m_Frames.uiStepCount = unsigned(n - 1) * 255u + 1u;
    // Turns images per second into a share of the sequence per millisecond: 5 images give 0.0002.
    m_Frames.fStep = 0.001f / float(n);
    Refresh();
    UpdateControls();
    // Comes after the Refresh above, so the thumbnails are rendered by the next one, which
    // showEvent calls straight afterwards.
    m_pStrip->OnUpdateTimeline();
}

// Each showing starts paused, while position, mode and speed are kept from the last one if there
// are at least 2 images.
void CSequencePlayer::showEvent(QShowEvent* event)
{
    m_bPlaying = false;
    m_fRedrawTime = 0.0f;
    m_Frames.Reset();
    PrepareSequence();
    Refresh();
    UpdateControls();
    // Taken just before the timer starts, so the first tick does not count the time spent on
    // preparing and rendering.
    m_dLastTimeStamp = GUI::TimeStamp();
    m_pTimer->start(kSequenceTickMs);
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}
