// The web-animation panel: title, author and JPEG quality for the main
// window's web-animation writer; a second slot hands the same values to the
// movie writer. Nothing of the panel is stored. The panel is built hidden.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "gui/docks/postprocessing/screen_step.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Builds the group under the dock and puts it in m_pContentLayout. The edits and the slider are
// kept in members because WebAnimQuality() and the two save slots read them without a null check,
// so this must run before any of those.
void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    const int step = ScreenSizeStep();
    const bool large = IsLargeDockScreen();
    auto* group = new QGroupBox(tr("Web-Animationen"), this);
    group->setToolTip(tooltip("tooltip Web-Animationen"));
    // Equal minimum and maximum pin the width; a step of 30 would give 284.
    group->setMinimumWidth(254 + step);
    group->setMaximumWidth(254 + step);
    m_pContentLayout->addWidget(group);
    m_pWebAnimArea = group;
    auto* layout = new QVBoxLayout(group);

    // Appends one caption-and-edit row to the group's layout and returns the edit, so the order of
    // the calls is the order on screen.
    auto addField = [&](const QString& caption, const char* tooltipKey) {
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        auto* label = new QLabel(caption, group);
        label->setFixedWidth(step / 3 + 50);
        row->addWidget(label);
        auto* edit = new GUI::CLineEdit(true, QString(), group);
        edit->setToolTip(tooltip(tooltipKey));
        edit->setFixedHeight(large ? 32 : 22);
        row->addWidget(edit);
        return edit;
    };
    m_pWebAnimTitleEdit = addField(tr("Titel:"), QT_TR_NOOP("Tooltip WebAnim Title"));
    m_pWebAnimAuthorEdit = addField(tr("Autor:"), QT_TR_NOOP("Tooltip WebAnim Autor"));

    auto* separator = new QWidget(group);
    separator->setFixedHeight(1);
    separator->setStyleSheet(ExpandStyleTokens("border: 1px solid #STYLE_BORDERCOLOR+1;"));
    layout->addWidget(separator);

    m_pWebAnimQualitySlider =
        new HDRSlider(group, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), "%", 10, 100, 10, 1, false,
                      "stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                      "stop:1 #3faf3f",
                      false, 1);
    m_pWebAnimQualitySlider->setToolTip(tooltip("tooltip Jpg-Qualität"));
    // Start and default value agree: 0.778 of the span from 10 to 100 is 80.02, which
    // WebAnimQuality() turns into 80.
    m_pWebAnimQualitySlider->setRelativeValue(0.778f);
    m_pWebAnimQualitySlider->setRelativeDefaultValue(0.778f);
    layout->addWidget(m_pWebAnimQualitySlider);

    m_pWebAnimSaveButton = new QPushButton(QIcon::fromTheme("AnimWeb"), tr("Web-Animation speichern"), group);
    m_pWebAnimSaveButton->setToolTip(tooltip("tooltip Web-Animation speichern"));
    m_pWebAnimSaveButton->setFixedHeight(large ? 40 : 32);
    layout->addWidget(m_pWebAnimSaveButton);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    // Qt keeps an explicitly hidden child hidden when its parent is shown, so the panel appears
    // only once the group itself is shown.
    group->hide();
}

int HDRPostProcessingDockWidget::WebAnimQuality() const
{
    return static_cast<int>(std::clamp(m_pWebAnimQualitySlider->getRelativeValue() * 90.0f + 10.0f, 1.0f, 100.0f));
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    // Author goes before title, the reverse of the panel's rows; both are strings, so a swap would
    // still compile.
    if (m_pHost)
        m_pHost->SaveWebAnimation(WebAnimQuality(), m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    if (m_pHost)
        m_pHost->SaveAnimationMovie(WebAnimQuality(), m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}
