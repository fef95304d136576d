/*
 * Builds both pairs of accept and cancel buttons once and connects them straight to the window, so
 * a change of mode just swaps capsule items. Both accept buttons lead to OnAccept() and both
 * cancel buttons to OnReject(), which leaves it to the window to tell the modes apart.
 * SelectMode() goes by its argument but UpdateButtons() reads the window's m_iMode, so callers
 * have to keep the two in step.
 */
#include "gui/tools/crop/crop_bottom_controls.h"

#include "gui/tools/crop/crop_label.h"
#include "gui/tools/crop/crop_selection.h"
#include "gui/tools/crop/crop_window.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/hide_capsule.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"

#include <QHBoxLayout>
#include <QPushButton>

CCropBottomControls::CCropBottomControls(QWidget* parent, CCropWindow* window)
    : GUI::CGlobalSectionFrame(parent)
    , m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->addSpacing(UnscaledSize(6));

    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip Crop Window Reset")));
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    connect(m_pResetButton, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);

    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pSaveButton = AddButton(tr("Speichern"), QT_TR_NOOP("tooltip Crop Window Speichern"), true);
    // QT_TR_NOOP marks the key for the translation tools here, because tr() in AddButton() sees a
    // variable and not a literal.
    m_pApplyButton =
        AddButton(tr("Übernehmen"), QT_TR_NOOP("tooltip Crop Window Exposure Series Übernehmen"), true);
    // The returned indices are kept so that SelectMode() does not depend on the order of adding.
    m_iSaveIndex = m_pAcceptCapsule->AddWidget(m_pSaveButton);
    m_iApplyIndex = m_pAcceptCapsule->AddWidget(m_pApplyButton);
    layout->addWidget(m_pAcceptCapsule, 0, Qt::AlignRight);
    for (QPushButton* button : {m_pSaveButton, m_pApplyButton})
        connect(button, &QPushButton::clicked, window, &CCropWindow::OnAccept);

    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pCancelResultButton = AddButton(tr("Abbrechen"), QT_TR_NOOP("tooltip Crop Window Abbrechen"), false);
    m_pCancelSeriesButton =
        AddButton(tr("Abbrechen"), QT_TR_NOOP("tooltip Crop Window Exposure Series Abbrechen"), false);
    m_iCancelResultIndex = m_pCancelCapsule->AddWidget(m_pCancelResultButton);
    m_iCancelSeriesIndex = m_pCancelCapsule->AddWidget(m_pCancelSeriesButton);
    layout->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
    for (QPushButton* button : {m_pCancelResultButton, m_pCancelSeriesButton})
        connect(button, &QPushButton::clicked, window, &CCropWindow::OnReject);

    layout->addSpacing(UnscaledSize(6));
}

// Leaves placing and connecting to the caller; the row is the parent at first.
QPushButton* CCropBottomControls::AddButton(const QString& text, const char* tooltipKey, bool bGreen)
{
    auto* button = new QPushButton(text, this);
    if (bGreen)
        SetGreenButtonStyle(button);
    else
        SetRedButtonStyle(button);
    button->setToolTip(GUI::HeadlineToolTip(tr(tooltipKey)));
    button->setFixedSize(2 * ScaledSize(76, 1.0f), ScaledSize(34, 1.0f));
    return button;
}

void CCropBottomControls::SelectMode(int iMode)
{
    // Any mode other than eCWM_RESULT gets the buttons of the source series.
    const bool result = iMode == CCropWindow::eCWM_RESULT;
    m_pAcceptCapsule->SelectWidget(result ? m_iSaveIndex : m_iApplyIndex);
    m_pCancelCapsule->SelectWidget(result ? m_iCancelResultIndex : m_iCancelSeriesIndex);
}

void CCropBottomControls::UpdateButtons()
{
    if (m_pWindow->m_iMode == CCropWindow::eCWM_RESULT) {
        if (m_pSaveButton && !m_pSaveButton->isEnabled())
            m_pSaveButton->setEnabled(true);
    } else if (m_pWindow->m_iMode == CCropWindow::eCWM_EXPOSURE_SERIES && m_pApplyButton) {
        // In series mode the window's label and its selection must already exist; result mode does
        // not touch them.
        const bool changed = m_pWindow->m_pLabel->Selection()->IsChanged();
        if (m_pApplyButton->isEnabled() != changed)
            m_pApplyButton->setEnabled(changed);
    }
}
