// Least forms of the post-processing dock's assistant panels, editing-mode
// and export rows: they build the members the other parts of the dock read
// (the stack operations and the project state) and switch the two layouts.
// The assistant panels replace them here.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/hdr_slider.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QPushButton* hiddenCheckableButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->hide();
    return button;
}

HDRSlider* hiddenPercentSlider(QWidget* parent, const QString& title)
{
    auto* slider = new HDRSlider(parent, title, "-", "+", false);
    slider->hide();
    return slider;
}

}  // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyScaleColorSlider = hiddenPercentSlider(this, tr("Farbe"));
    m_pGreyScaleSaturationSlider = hiddenPercentSlider(this, tr("Sättigung"));
    m_pGreyScaleColorSlider->setRelativeValue(0.5f);
    m_pGreyScaleSaturationSlider->setRelativeValue(0.0f);
    m_pGreyScaleResetButton = new QPushButton(this);
    m_pGreyScaleResetButton->hide();
    UpdateGreyScaleResetState();
}

void HDRPostProcessingDockWidget::UpdateGreyScaleResetState()
{
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->getRelativeValue() - 0.5f) < 0.001f &&
                         std::fabs(m_pGreyScaleSaturationSlider->getRelativeValue()) < 0.001f;
    m_pGreyScaleResetButton->setEnabled(!neutral);
}

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    for (QPushButton*& button : m_pTonemappingMultipleButtons)
        button = hiddenCheckableButton(this);
    m_pTonemappingEdgeProtectSlider = hiddenPercentSlider(this, tr("Detailschutz"));
    m_pTonemappingEdgeProtectSlider->setRelativeDefaultValue(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    UpdateTonemappingMultipleButtons();
}

void HDRPostProcessingDockWidget::UpdateTonemappingMultipleButtons()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    for (QPushButton* button : m_pTonemappingMultipleButtons)
        button->setChecked(false);
    m_pTonemappingMultipleButtons[mode == 1 || mode == 2 ? mode : 0]->setChecked(true);
}

void HDRPostProcessingDockWidget::InitializeColorTones() {}
void HDRPostProcessingDockWidget::InitializeStencilPainter() {}
void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    // Built hidden until the web-animation assistant shows it.
    m_pWebAnimArea = new QWidget(this);
    auto* layout = new QVBoxLayout(m_pWebAnimArea);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout();
    layout->addLayout(form);
    m_pWebAnimTitleEdit = new QLineEdit(m_pWebAnimArea);
    m_pWebAnimAuthorEdit = new QLineEdit(m_pWebAnimArea);
    form->addRow(tr("Titel:"), m_pWebAnimTitleEdit);
    form->addRow(tr("Autor:"), m_pWebAnimAuthorEdit);
    m_pWebAnimQualitySlider = new HDRSlider(m_pWebAnimArea, tr("Jpg-Qualität"), "-", "+", false);
    m_pWebAnimQualitySlider->setRelativeValue(0.778f);
    layout->addWidget(m_pWebAnimQualitySlider);
    m_pWebAnimSaveButton = new QPushButton(tr("Web-Animation speichern"), m_pWebAnimArea);
    m_pWebAnimVideoSaveButton = new QPushButton(tr("Animation als Video speichern"), m_pWebAnimArea);
    layout->addWidget(m_pWebAnimSaveButton);
    layout->addWidget(m_pWebAnimVideoSaveButton);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    connect(m_pWebAnimVideoSaveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked);
    m_pInnerLayout->addWidget(m_pWebAnimArea);
    m_pWebAnimArea->hide();
}

int HDRPostProcessingDockWidget::WebAnimQuality() const
{
    return static_cast<int>(std::clamp(m_pWebAnimQualitySlider->getRelativeValue() * 90.0f + 10.0f, 1.0f, 100.0f));
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    if (m_pHost)
        m_pHost->SaveWebAnimation(WebAnimQuality(), m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    if (m_pHost)
        m_pHost->SaveAnimationMovie(WebAnimQuality(), m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}
