// The manual-corrections panel: opens the correction window on the current
// post-processing picture and switches the corrections on or off. Also the
// dock's info slot for the RAW, selective and correction windows. The panel
// is built hidden.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "app/application_state.h"
#include "app/usage_count.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/screen_step.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "gui/widgets/message_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// Only clicked is connected for the two buttons, so the setChecked() calls here and in
// stencilOpenButtonClicked change the look of the toggle without entering its slot and recomputing
// the picture.
void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    const bool large = IsLargeDockScreen();
    m_pStencilGroupBox = new QGroupBox(tr("Kratzer/Sensorverunreinigungen"), this);
    m_pStencilGroupBox->setToolTip(tooltip("tooltip Kratzer & Sensorfehler"));
    // Equal minimum and maximum pin the width to 254 plus the screen step.
    m_pStencilGroupBox->setMinimumWidth(254 + ScreenSizeStep());
    m_pStencilGroupBox->setMaximumWidth(254 + ScreenSizeStep());
    m_pContentLayout->addWidget(m_pStencilGroupBox);
    auto* layout = new QVBoxLayout(m_pStencilGroupBox);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);

    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), m_pStencilGroupBox);
    m_pStencilOpenButton->setToolTip(tooltip("tooltip Korrekturfenster Öffnen"));
    m_pStencilOpenButton->setFixedHeight(large ? 40 : 32);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    row->addWidget(m_pStencilOpenButton);

    m_pStencilActiveButton = new QPushButton(m_pStencilGroupBox);
    m_pStencilActiveButton->setIcon(QIcon::fromTheme("StencilView"));
    m_pStencilActiveButton->setToolTip(tooltip("tooltip Stencil an/aus"));
    m_pStencilActiveButton->setFixedSize(large ? 28 : 22, large ? 28 : 22);
    m_pStencilActiveButton->setCheckable(true);
    m_pStencilActiveButton->setChecked(true);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    row->addWidget(m_pStencilActiveButton);
    m_pStencilGroupBox->hide();
}

// Qt has already flipped the button when clicked arrives, so isChecked() is the new state. The
// flag is set before the update, which would otherwise compute with the old one.
void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    ForcePostProcessingUpdate(true, true);
}

// Runs in a fixed order: corrections off, picture recomputed in preview mode, picture handed to
// the painter, corrections on, earlier mode back.
void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    HDROptionsWindow* options = m_pHost ? m_pHost->GetOptionsWindow() : nullptr;
    // m_pHost needs no test of its own here, because options is null whenever the host is.
    if (options && options->m_pAutoUndoStencilCheckBox && options->m_pAutoUndoStencilCheckBox->isChecked())
        m_pHost->setUndo();
    CountUsage("m_iStencilWindowOpened");

    // The window gets the picture without the corrections it edits.
    const int stencilActive = MP_UI_GetStencilActive();
    MP_UI_SetStencilActive(0);
    CApplicationState* state = CApplicationState::Instance();
    const bool previewMode = state->m_bPreviewMode;
    if (m_pImagePreview)
        m_pImagePreview->SaveViewState();
    // From full size the toggle leads into preview mode. When preview mode is already on, a toggle
    // would leave it, so the picture is recomputed by force instead.
    if (!previewMode)
        TogglePreviewMode();
    else
        ForcePostProcessingUpdate(true, true);
    // Pending events are handled before the picture is fetched. User input is among them, so other
    // slots of the program can run at this point.
    QCoreApplication::processEvents();
    HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr;
    if (presets && presets->isVisible())
        presets->waitForPreviewCreation();
    // Put back only after the update and the wait for the presets, so that both still run with the
    // corrections off.
    MP_UI_SetStencilActive(stencilActive);

    int width = 0;
    int height = 0;
    const uint16_t* image = m_pHost ? m_pHost->GetPostProcessingImage(&width, &height) : nullptr;
    CStencilPainter* painter = m_pHost ? m_pHost->GetStencilPainter() : nullptr;
    // Without a host the painter is null, Show() is not called and shown is false.
    const bool shown = painter && painter->Show(image, width, height);

    // Button and flag are set together, so that the next click on the toggle starts from a
    // matching state.
    m_pStencilActiveButton->setChecked(true);
    MP_UI_SetStencilActive(1);
    if (shown) {
        if (m_pCurrentPostProcessing) {
            // Marked before the toggle or the update request below, so that either finds the step
            // already flagged.
            m_pCurrentPostProcessing->m_bChanged = true;
            m_pCurrentPostProcessing->m_bForceUpdate = true;
        }
        // Started at full size, previewMode is false and the state is now true, so the toggle goes
        // back. Started in preview mode, both are true and an update request is enough.
        if (state->m_bPreviewMode != previewMode)
            TogglePreviewMode();
        else if (m_pCurrentPostProcessing)
            askMainWindowToUpdate();
    }
    if (m_pImagePreview)
        m_pImagePreview->RestoreViewState();
    if (presets && presets->isVisible())
        presets->updateAllPreviews(true);
}

// One slot serves three buttons and picks its text by sender(). The null test on the sender keeps
// a direct call, which has none, from matching a button pointer that is itself null. With no match
// the text stays empty and no box opens.
void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked()
{
    QString text;
    const QObject* from = sender();
    if (from && from == m_pRAWInfoButton)
        text = tr("combinedRAWSelectiveStencil Info RAW Message Text");
    else if (from && from == m_pSelectivePainterInfoButton)
        text = tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text");
    else if (from && from == m_pStencilInfoButton)
        text = tr("combinedRAWSelectiveStencil Info StencilPainter Message Text");
    if (text.isEmpty())
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("combinedRAWSelectiveStencil Info Message Box Title"), text,
                      QString(), tr("Ok"));
    box.setStyleSheet(IsLargeDockScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                          : "QPushButton{min-width:50px; min-height: 20px}");
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}
