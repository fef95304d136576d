/*
 * Builds the fixed-size row with the two buttons that end or close the RAW window, wires their
 * clicks straight to the window's slots and styles the apply button on show.
 */
#include "gui/raw/raw_lower_controls.h"

#include "gui/raw/raw_windows.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"

#include <QHBoxLayout>

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule* module)
    : GUI::CGlobalSectionFrame(module), m_pModule(module)
{
    setFixedWidth(370 + ScreenSizeStep());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    const QSize buttonSize(2 * ScaledSize(76, 1.0f), ScaledSize(34, 1.0f));

    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this, false);
    m_pApplyButton->setFixedSize(buttonSize);
    m_pApplyButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    // The string-based connect looks up OnFinish by name at run time, so renaming the slot still
    // compiles but leaves the button without effect.
    connect(m_pApplyButton, SIGNAL(clicked()), module, SLOT(OnFinish()));

    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this, false);
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, SIGNAL(clicked()), module, SLOT(OnClose()));
}

void CRawModuleLowerControls::showEvent(QShowEvent* event)
{
    // Runs on every show event, before the frame's own handling.
    GUI::ApplyButtonStyle(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(event);
}
