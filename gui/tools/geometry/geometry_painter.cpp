/*
 * Runs the modal editing session on one picker's shapes. Show stores the picker, loads the slots
 * from it and enters the modal loop; from then on the panels and the label report through two
 * paths. OnUpdate only redraws the view and the button states, while OnUpdateGeometry writes the
 * slots back into the picker, notifies its listeners and then redraws. The slots are thus the
 * working copy during the session, and a 100 ms timer running from showEvent to hideEvent drives
 * the animation phase.
 */
#include "gui/tools/geometry/geometry_painter.h"

#include "engine/settings.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/options/dialog_options.h"
#include "gui/tools/geometry/geometry_label.h"
#include "gui/tools/geometry/geometry_panels.h"
#include "gui/tools/geometry/geometry_shape.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/position_picker.h"
#include "gui/widgets/slider.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    // The window takes 80 percent of the primary screen, or 1152 x 720 with the fallback size.
    // This is settled before the panels are built, as the top panel derives its spacing from
    // WindowWidth.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    m_iWindowWidth = static_cast<int>(0.8 * geometry.width());
    m_iWindowHeight = static_cast<int>(0.8 * geometry.height());

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
    m_pTimer->stop();

    auto* titleRow = new QHBoxLayout();
    m_pTitleLabel = new QLabel(this);
    QFont titleFont = m_pTitleLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setUnderline(true);
    m_pTitleLabel->setFont(titleFont);
    titleRow->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    layout->addLayout(titleRow);
    layout->addSpacing(10);

    m_pTopControls = new CGePaTopControls(this, this);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pTopControls);

    auto* viewRow = new QHBoxLayout();
    m_pLabel = new CGeometryLabel(this);
    // Replaces the fixed policy the label gives itself, so the view can fill the space between the
    // panels.
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    viewRow->addWidget(m_pLabel);
    layout->addLayout(viewRow);

    m_pBottomControls = new CGePaBottomControls(this, this);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pBottomControls);

    for (GUI::CSlider* slider :
         {m_pTopControls->m_pExponentSlider, m_pTopControls->m_pSharpnessSlider, m_pTopControls->m_pIntensitySlider})
        slider->SetValueRel(0.5f, true);
    m_pBottomControls->SetDisplayMode(0);
}

// The panel pointer is null until the constructor reaches the bottom panel, hence the fallback.
int CGeometryPainter::DisplayMode() const { return m_pBottomControls ? m_pBottomControls->DisplayMode() : 0; }

float CGeometryPainter::OverlayStrength() const
{
    return m_pBottomControls ? m_pBottomControls->OverlayStrength() : 0.5f;
}

void CGeometryPainter::LoadSlots()
{
    for (int i = 0; i < CGeometryLabel::kSlotCount; ++i)
        m_pLabel->Slot(i)->ReadFromPicker(m_pPicker);
}

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    bool result = false;
    if (picker) {
        m_pPicker = picker;
        m_pTitleLabel->setText(title);
        // Loaded before the modal loop starts, so the first refresh in showEvent already has the
        // new shapes.
        LoadSlots();
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    }
    std::cout << "CGeometryPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnUpdate()
{
    m_pLabel->UpdateImage();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
}

bool CGeometryPainter::RefreshIfVisible()
{
    if (!isVisible())
        return false;
    OnUpdate();
    return true;
}

void CGeometryPainter::OnUpdateGeometry()
{
    std::cout << "CGeometryPainter::OnUpdateGeometry" << std::endl;
    if (!m_pPicker)
        return;
    // The picker is reset before the slots write into it, and its listeners are told once, after
    // the last slot, so they see the complete set of shapes.
    m_pPicker->resetValues(true);
    for (int i = 0; i < CGeometryLabel::kSlotCount; ++i)
        m_pLabel->Slot(i)->WriteToPicker(m_pPicker);
    m_pPicker->emitValueUpdated();
    // An inactive effect is not recomputed, so no refresh comes back from the
    // main window: the view and the buttons follow the change here.
    RefreshIfVisible();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pPicker->resetValues(true);
    // Rereads the slots from the reset picker; otherwise OnUpdateGeometry would write the old
    // shapes straight back.
    LoadSlots();
    OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int step)
{
    // Pixel offsets left, right, up and down, in steps of 1, 5 and 10: step 7 is 5 pixels down.
    static const QPoint kSteps[12] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},  {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const int selected = m_pLabel->SelectedIndex();
    if (selected >= 0 && step >= 0 && step < 12) {
        CGeometry* shape = m_pLabel->Slot(selected);
        // A shape in another state, such as during a resize, is not moved.
        if (shape->State() == eGEOSTATE_SELECTED)
            shape->SetCenterPx(shape->CenterPx() + kSteps[step]);
    }
    OnUpdateGeometry();
}

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    const double now = MP_GetTimeStamp();
    // The phase advances by measured time rather than by the nominal 100 ms, so late ticks do not
    // slow the animation. The picture is repainted but not rendered again.
    const float milliseconds = static_cast<float>(MP_GetElapsedMs(m_dTimeStamp));
    m_dTimeStamp = now;
    m_pLabel->AdvancePhase(milliseconds);
    repaint();
}

void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncSliders(true); }

void CGeometryPainter::showEvent(QShowEvent* event)
{
    int width = 0;
    int height = 0;
    GetCurrentImage(&width, &height);
    // The size must be recorded before OnUpdate, since UpdateImage refuses an image of another
    // size. The fresh time stamp keeps hidden time out of the first tick.
    m_pLabel->SetImageSize(width, height);
    m_dTimeStamp = MP_GetTimeStamp();
    m_pTimer->start(100);
    OnUpdate();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event)
{
    // A size of 0 x 0 makes UpdateImage return early while the window is hidden.
    m_pLabel->SetImageSize(0, 0);
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent* event)
{
    // Set before OnUpdate, which needs it to decide on the opacity row.
    m_bPointerInside = true;
    OnUpdate();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event)
{
    // Moving onto a child widget leaves this window too; only leaving its
    // area hides the outlines.
    if (!geometry().contains(QCursor::pos())) {
        // The geometry leaves out the window frame, so a pointer on the title bar counts as
        // outside.
        m_bPointerInside = false;
        OnUpdate();
    }
    GUI::CDialog::leaveEvent(event);
}
