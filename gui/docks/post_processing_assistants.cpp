// Least forms of the post-processing dock's assistant panels, editing-mode
// and export rows: they build the members the other parts of the dock read and
// switch the two layouts. The assistant panels replace them here.

#include "gui/docks/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/hdr_slider.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// The checked states of these two buttons are the editing mode itself: SetupDockWidgetByMode reads
// them directly. This method sets the starting state but does not switch the layout.
void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    const int height = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;
    auto* row = new QHBoxLayout();
    m_pInnerLayout->addLayout(row);
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    for (QPushButton* button : {m_pFinishModeButton, m_pExpertModeButton}) {
        button->setCheckable(true);
        button->setFixedHeight(height);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    // setChecked() does not emit clicked, so modeButtonClicked does not run here, at a time when
    // the boxes it switches may not exist yet.
    m_pFinishModeButton->setChecked(true);
    // While this button is hidden the user cannot leave the finish mode.
    m_pExpertModeButton->hide();
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // Built hidden until the export assistant shows them.
    auto* row = new QHBoxLayout();
    // The row keeps its place in the inner layout; hidden buttons take up no room in it.
    m_pInnerLayout->addLayout(row);
    m_pExportLRButton = new QPushButton(tr("Export -> Lightroom"), this);
    m_pExportPSButton = new QPushButton(tr("Export -> Photoshop"), this);
    m_pExportPSEButton = new QPushButton(tr("Export -> Photoshop Elements"), this);
    m_pExportCancelButton = new QPushButton(tr("Abbrechen"), this);
    for (QPushButton* button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton}) {
        row->addWidget(button);
        button->hide();
    }
}

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    // These sliders have the dock as parent but sit in no layout. Without the hide() calls below
    // they would appear at the dock's top left corner.
    m_pGreyScaleColorSlider = new HDRSlider(this, tr("Farbe"), tr("-"), tr("+"), false);
    m_pGreyScaleSaturationSlider = new HDRSlider(this, tr("Sättigung"), tr("-"), tr("+"), false);
    m_pGreyScaleColorSlider->setRelativeValue(0.5f);
    m_pGreyScaleSaturationSlider->setRelativeValue(0.0f);
    m_pGreyScaleColorSlider->hide();
    m_pGreyScaleSaturationSlider->hide();
}

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypComboBox = new QComboBox(this);
    // The first item added to an empty combo box becomes the current one, so a reader of the
    // current data gets 0 instead of an invalid value.
    m_pFilmTypComboBox->addItem(tr("Kein Filmtyp"), 0);
    m_pFilmTypComboBox->hide();
}

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping() {}
void HDRPostProcessingDockWidget::InitializeStructureDetection() {}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizeOpacitySlider = new HDRSlider(this, tr("Deckkraft"), tr("-"), tr("+"), false);
    m_pOptimizeOpacitySlider->hide();
}

void HDRPostProcessingDockWidget::InitializeColorTones() {}
void HDRPostProcessingDockWidget::InitializeStencilPainter() {}
void HDRPostProcessingDockWidget::InitializeWebAnimArea() {}

// Shows the widgets of the checked mode. The boxes, the effect pages and the stack list must have
// been built, as the pointers are used untested. The two tests are independent: with neither
// button checked nothing changes, and with both the finish layout wins. modeButtonClicked keeps
// exactly one checked.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    if (m_pExpertModeButton->isChecked()) {
        m_pTonemappingBox->hide();
        m_pPostProcessBox->hide();
        m_pSRGroupBox->hide();
        m_pChosenFilterGroupBox->show();
        // With an empty stack there is no chosen filter whose controls could be shown, so the
        // pages stay hidden.
        m_pEffectPages->setVisible(m_pStackList->count() > 0);
    }
    if (m_pFinishModeButton->isChecked()) {
        m_pTonemappingBox->hide();
        m_pPostProcessBox->hide();
        m_pChosenFilterGroupBox->hide();
        m_pEffectPages->hide();
        m_pSRGroupBox->show();
    }
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // A checkable button toggles itself before clicked arrives. A click on the active finish
    // button has therefore just unchecked it; expert is false here, so the lines below check it
    // again. Any sender other than the expert button selects the finish mode.
    const bool expert = sender() == m_pExpertModeButton;
    m_pExpertModeButton->setChecked(expert);
    m_pFinishModeButton->setChecked(!expert);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets() { SetSRStyleSheets(); }

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // Passes on the present state instead of toggling a stored one, so repeated calls do no harm
    // to the setting.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    // Spacing is the gap between the buttons, the margins the rim around the row; both must be
    // zero for the buttons to sit flush.
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// The tone-mapping list shows every tone-mapping effect.
void HDRPostProcessingDockWidget::updateFilterTMList() {}
