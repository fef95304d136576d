/*
 * Builds a dock that compares two image states in one label, with buttons for split direction,
 * side flip and luminance display. Handlers store their choice in a member or in the label's split
 * object and then call UpdateView, which hands the whole state to the two labels' Render methods.
 * Changes in the labels come back through SigUpdate and take the same path. While m_bUpdateLocked
 * is set, choices are still stored but nothing is rendered.
 */
#include "gui/docks/compare/compare_dock.h"

#include "gui/docks/compare/compare_label.h"
#include "gui/docks/compare/compare_split.h"
#include "gui/docks/compare/luminance_label.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iostream>

namespace {

// Side of the dock's square buttons.
int compareButtonSize()
{
    return ScaledSize(26, 1.0f);
}

QPushButton* squareButton(QWidget* parent, const QString& toolTip, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(compareButtonSize(), compareButtonSize());
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(GUI::HeadlineToolTip(toolTip));
    return button;
}

// Grows sideways only, so that the picture takes every extra row.
QSpacerItem* expandingSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The docked size and the floating minimum: 332, 382 or 432 pixels square by
// screen class.
int dockSide()
{
    return 282 + ScreenSizeStep();
}

}  // namespace

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
    , m_strTitle(tr("Compare Window"))
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    SetDockedSize();

    auto* inner = new QWidget(this);
    setWidget(inner);
    auto* column = new QVBoxLayout(inner);

    auto* topRow = new QHBoxLayout;
    column->addLayout(topRow);
    topRow->addItem(expandingSpacer());
    m_pOrientationGroup = new QButtonGroup(this);
    // QT_TR_NOOP only marks the texts for the translation tools; the translation itself happens in
    // the tr() call in the loop.
    const char* const orientationTips[4] = {
        QT_TR_NOOP("tooltip Compare Window Vertikal"), QT_TR_NOOP("tooltip Compare Window Horizontal"),
        QT_TR_NOOP("tooltip Compare Window Diagonal1"), QT_TR_NOOP("tooltip Compare Window Diagonal2")};
    for (int id = 0; id < 4; ++id) {
        m_pOrientationButtons[id] = squareButton(inner, tr(orientationTips[id]), true);
        // The ids 0 to 3 index the tables in OnOrientationChanged and UpdateOrientationIcons, so
        // the order of all three has to match.
        m_pOrientationGroup->addButton(m_pOrientationButtons[id], id);
        topRow->addWidget(m_pOrientationButtons[id], 0, Qt::AlignHCenter);
    }
    m_pOrientationGroup->setExclusive(true);
    // idPressed also fires for the button that is already checked, so pressing it again moves the
    // split back to the middle.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    topRow->addSpacing(UnscaledSize(10));
    m_pFlipButton = squareButton(inner, tr("tooltip Compare Window Buffer Flip"), true);
    m_pFlipButton->setIcon(QIcon::fromTheme("CompareBufferFlip"));
    topRow->addWidget(m_pFlipButton);
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    topRow->addItem(expandingSpacer());

    m_pCompareLabel = new CCompareLabel(inner);
    column->addWidget(m_pCompareLabel, 0);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

    auto* bottomRow = new QHBoxLayout;
    column->addLayout(bottomRow);
    bottomRow->addItem(expandingSpacer());
    m_pLuminanceButton = squareButton(inner, tr("tooltip Compare Window Luminance Toggle"), true);
    m_pLuminanceButton->setIcon(QIcon::fromTheme("CompareLuminanceSelectOnOff"));
    bottomRow->addWidget(m_pLuminanceButton, 0, Qt::AlignRight);
    connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    m_pLuminanceModeButton = squareButton(inner, tr("tooltip Compare Window Luminance Mode"), false);
    bottomRow->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceLabel = new CLuminanceLabel(inner);
    m_pLuminanceLabel->setFixedHeight(compareButtonSize() - 1);
    m_pLuminanceLabel->setMinimumWidth(compareButtonSize());
    m_pLuminanceLabel->setMaximumWidth(20 * compareButtonSize());
    m_pLuminanceLabel->setToolTip(GUI::HeadlineToolTip(tr("tooltip Compare Window Luminance Thresholds")));
    bottomRow->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    bottomRow->addItem(expandingSpacer());

    // Has to come last: it uses the buttons and both labels created above.
    ResetState();
}

void CCompareDockWidget::SetImageSource(const SCompareImageSource& source)
{
    m_pCompareLabel->SetImageSource(source);
}

void CCompareDockWidget::SetDockedSize()
{
    setFixedSize(dockSide(), dockSide());
}

void CCompareDockWidget::SetFloatingSize()
{
    // SetDockedSize fixes minimum and maximum alike, so the maximum must be lifted again before
    // the user can resize the floating window.
    setMinimumSize(dockSide(), dockSide());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// ResetState also clears the lock, which is right for a new dock but would end a lock held by a
// caller; it is therefore saved and put back. Nothing is redrawn here.
void CCompareDockWidget::Reset()
{
    const bool locked = m_bUpdateLocked;
    ResetState();
    m_bUpdateLocked = locked;
}

void CCompareDockWidget::ResetState()
{
    CCompareSplit& split = *m_pCompareLabel->m_pSplit;
    split.Reset();
    m_pLuminanceLabel->ResetThresholds();
    // The exclusive group unchecks the other three. setChecked does not emit idPressed, so
    // OnOrientationChanged does not run and the split is set directly below.
    m_pOrientationButtons[0]->setChecked(true);
    split.m_uOrientation = CCompareSplit::eVERTICAL;
    split.m_fPosition.SetValue(0.5f);
    // The buttons follow the flags below without a redraw of their own.
    const QSignalBlocker flipBlocker(m_pFlipButton);
    const QSignalBlocker luminanceBlocker(m_pLuminanceButton);
    m_pFlipButton->setChecked(false);
    m_pLuminanceButton->setChecked(false);
    m_bSwapped = false;
    m_bLuminance = false;
    m_bGrey = false;
    m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    UpdateOrientationIcons();
    UpdateLuminanceModeIcon();
}

void CCompareDockWidget::UpdateOrientationIcons()
{
    static const char* const names[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                         "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i)
        m_pOrientationButtons[i]->setIcon(
            QIcon::fromTheme(QString::fromLatin1(names[i]) + (m_bSwapped ? "Flipped" : "")));
}

void CCompareDockWidget::UpdateLuminanceModeIcon()
{
    // Modes 0 to 2 use icons numbered 1 to 3.
    m_pLuminanceModeButton->setIcon(QIcon::fromTheme(QString("CompareLuminanceSelect%1").arg(m_iLuminanceMode + 1)));
}

// Direction and flip need an image to act on, while the mode button and threshold label depend
// only on the luminance switch. That switch itself is not touched, so it can always be turned on.
void CCompareDockWidget::UpdateEnabledStates()
{
    const bool hasImage = !m_pCompareLabel->m_pSplit->IsImageRectEmpty();
    for (QPushButton* button : m_pOrientationButtons)
        button->setEnabled(hasImage);
    m_pFlipButton->setEnabled(hasImage);
    m_pLuminanceModeButton->setEnabled(m_bLuminance);
    m_pLuminanceLabel->setEnabled(m_bLuminance);
}

void CCompareDockWidget::UpdateView()
{
    if (m_bUpdateLocked)
        return;
    // For the labels 0 means off, so the modes 0 to 2 are passed as 1 to 3.
    const int luminanceMode = m_bLuminance ? m_iLuminanceMode + 1 : 0;
    setWindowTitle(m_strTitle);
    // The threshold label is rendered first because the compare label receives it as an argument.
    m_pLuminanceLabel->Render(luminanceMode);
    m_pCompareLabel->Render(luminanceMode, m_bSwapped, m_bGrey, m_pLuminanceLabel);
    UpdateEnabledStates();
    // repaint() paints at once, where update() would wait for the event loop.
    repaint();
}

// The lock is a flag and not a counter: one unlock ends it however often it was set. With bRefresh
// a visible dock catches up in a single redraw on what changed meanwhile.
void CCompareDockWidget::SetUpdateLocked(bool bLocked, bool bRefresh)
{
    if (bLocked == m_bUpdateLocked)
        return;
    m_bUpdateLocked = bLocked;
    if (!bLocked && bRefresh && isVisible())
        UpdateView();
    std::cout << "CCompareDockWidget::SetUpdateLocked(): " << (bLocked ? 1 : 0) << std::endl;
}

// True says that the dock is visible, not that it was redrawn; under a lock UpdateView returns
// without rendering.
bool CCompareDockWidget::UpdateIfVisible()
{
    if (!isVisible())
        return false;
    UpdateView();
    return true;
}

// A docked window gets its fixed size whatever bAdjust says. When floating, the limits are lifted
// before adjustSize(), which could not change a fixed size.
void CCompareDockWidget::AdjustToFloatingState(bool bAdjust)
{
    if (!isFloating()) {
        SetDockedSize();
        return;
    }
    SetFloatingSize();
    if (bAdjust)
        adjustSize();
}

void CCompareDockWidget::OnUpdate()
{
    UpdateView();
}

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    static const unsigned orientations[4] = {CCompareSplit::eVERTICAL, CCompareSplit::eHORIZONTAL,
                                             CCompareSplit::eDIAGONAL1, CCompareSplit::eDIAGONAL2};
    // An id outside 0 to 3 leaves the split as it is and only redraws.
    if (iOrientationId >= 0 && iOrientationId < 4) {
        CCompareSplit& split = *m_pCompareLabel->m_pSplit;
        split.m_uOrientation = orientations[iOrientationId];
        split.m_fPosition.SetValue(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bSwapped = bChecked;
    UpdateOrientationIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool bChecked)
{
    m_bGrey = bChecked;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminance = bChecked;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Steps through 0, 1, 2 and back to 0.
    m_iLuminanceMode = (m_iLuminanceMode + 1) % 3;
    UpdateLuminanceModeIcon();
    UpdateView();
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

// The size limits are set before rendering, so that the labels are not first drawn under those of
// the other docking state.
void CCompareDockWidget::showEvent(QShowEvent* event)
{
    if (isFloating())
        SetFloatingSize();
    else
        SetDockedSize();
    UpdateView();
    QDockWidget::showEvent(event);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    // Each size change renders both labels again, unless updates are locked.
    UpdateView();
    QDockWidget::resizeEvent(event);
}
