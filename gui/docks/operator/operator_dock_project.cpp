// The fusion dock's keys in the project, group "OperatorDock". The fusion
// method, the metric, the sums and the smoothing choice are not kept (the
// last follows from the parameter values).

#include "gui/docks/operator/operator_dock.h"

#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Writes the dock's state to the project settings and reads it back under the same keys. Parameter
// sliders are stored for every operator, not just the selected one, under keys built from row and
// position: row 3, position 2 gives "OperatorDock/Operator0003/Parameter0002". Loading replaces
// missing or unusable values with defaults, and the dock's own signals stay blocked until it is
// done. Both directions need the widgets to exist, so the groups have to be built first.
QString fusionProjectParameterKey(size_t row, int position)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", static_cast<int>(row), position);
}

// A project file is outside input: a value that is not a finite number
// reads as 0 rather than reaching the sliders' integer conversion.
float fusionProjectFloat(const QSettings* settings, const QString& key, float missing)
{
    // Tells a missing key from a bad value: without the key the caller's default is returned,
    // while a text such as "abc" fails the conversion and gives 0.
    const QVariant value = settings->value(key);
    if (!value.isValid())
        return missing;
    bool ok = false;
    const float number = value.toFloat(&ok);
    return ok && std::isfinite(number) ? number : 0.0f;
}

}  // namespace

// Sliders are stored by their relative value, the same measure LoadProject hands back to
// setRelativeValue. Positions without a slider write no key.
void HDROperatorDockWidget::SaveProject(QSettings* settings, QString)
{
    settings->setValue("OperatorDock/Preset", m_pPresetComboBox->currentIndex());
    settings->setValue("OperatorDock/Operator", m_pOperatorList->currentRow());
    for (size_t row = 0; row < m_ppParameterSliders.size(); ++row)
        for (int p = 0; p < kFusionParameterRows; ++p)
            if (const HDRSlider* slider = m_ppParameterSliders[row][static_cast<size_t>(p)])
                settings->setValue(fusionProjectParameterKey(row, p), slider->getRelativeValue());
    settings->setValue("OperatorDock/Sigmoid", m_pSigmoidSlider->getRelativeValue());
    settings->setValue("OperatorDock/DepthSmooth", m_pDepthmapSmoothSlider->getRelativeValue());
    settings->setValue("OperatorDock/DepthErode", m_pDepthmapErodeSlider->getRelativeValue());
    settings->setValue("OperatorDock/DepthInverted", m_pDepthmapInvertButton->isChecked());
    // The keys from here on are spelled like the members but are plain strings. If a member is
    // renamed its key must stay, or existing projects lose the setting.
    settings->setValue("OperatorDock/m_pDeGhostGroupBox", m_pDeGhostGroupBox->isChecked());
    settings->setValue("OperatorDock/m_pDeGhostLocalCheckBox", m_pDeGhostLocalCheckBox->isChecked());
    settings->setValue("OperatorDock/m_pDeGhostLocalComboBox", m_pDeGhostLocalComboBox->currentIndex());
    settings->setValue("OperatorDock/m_pDeGhostBlendSlider", m_pDeGhostBlendSlider->getRelativeValue());
    settings->setValue("OperatorDock/m_pDeGhostSlider", m_pDeGhostSlider->getRelativeValue());
    settings->setValue("OperatorDock/m_pDeGhostPanoramaCheckBox", m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::LoadProject(QSettings* settings, QString)
{
    // Holds back operatorUpdated and operatorUpdatedForced until the method returns, so loading
    // does not start a calculation for each control. It blocks only signals of the dock itself:
    // those of the child widgets still reach their slots unless blocked below.
    const QSignalBlocker dockBlocker(this);

    // Runs over all operators, so sliders of operators that are not selected are replaced too. A
    // parameter without a key becomes 0 and does not keep the value of the previous project.
    for (size_t row = 0; row < m_ppParameterSliders.size(); ++row)
        for (int p = 0; p < kFusionParameterRows; ++p)
            if (HDRSlider* slider = m_ppParameterSliders[row][static_cast<size_t>(p)])
                slider->setRelativeValue(fusionProjectFloat(settings, fusionProjectParameterKey(row, p), 0.0f));

    // A row outside the list (a project of another catalogue) keeps the
    // current one: every reader expects a current operator.
    const int row = settings->value("OperatorDock/Operator", 0).toInt();
    if (row >= 0 && row < m_pOperatorList->count())
        m_pOperatorList->setCurrentRow(row);

    m_pPresetComboBox->setCurrentIndex(settings->value("OperatorDock/Preset", 0).toInt());

    // A project without the key gets the slider's own default, so nothing is carried over from the
    // project open before. The depth map sliders below follow the same pattern.
    if (settings->contains("OperatorDock/Sigmoid"))
        m_pSigmoidSlider->setRelativeValue(fusionProjectFloat(settings, "OperatorDock/Sigmoid", 0.5f));
    else
        m_pSigmoidSlider->resetToDefault();
    // Called directly so that the curve matches the slider after either branch, without depending
    // on a signal from the slider.
    UpdateSigmoidCurve();

    if (settings->contains("OperatorDock/DepthSmooth"))
        m_pDepthmapSmoothSlider->setRelativeValue(fusionProjectFloat(settings, "OperatorDock/DepthSmooth", 0.5f));
    else
        m_pDepthmapSmoothSlider->resetToDefault();
    if (settings->contains("OperatorDock/DepthErode"))
        m_pDepthmapErodeSlider->setRelativeValue(fusionProjectFloat(settings, "OperatorDock/DepthErode", 0.0f));
    else
        m_pDepthmapErodeSlider->resetToDefault();
    m_pDepthmapInvertButton->setChecked(settings->value("OperatorDock/DepthInverted", false).toBool());

    {
        // Metric and fusion method have no keys, so each load returns them to their first entry.
        // The blockers keep their index slots from running.
        const QSignalBlocker metric(m_pFusionMetricComboBox);
        m_pFusionMetricComboBox->setCurrentIndex(0);
    }
    {
        const QSignalBlocker fusion(m_pFusionComboBox);
        m_pFusionComboBox->setCurrentIndex(0);
    }
    // Needed after the silent reset above: with index 0 it checks the HDR button, unchecks the
    // ultra HDR button and hides the metric row.
    UpdateFusionModeButtons();

    {
        // These five controls are set twice, first to their defaults and then to the stored values
        // where a key exists. Blocking them keeps their slots from acting on the half-loaded state
        // in between.
        const QSignalBlocker local(m_pDeGhostLocalCheckBox);
        const QSignalBlocker combo(m_pDeGhostLocalComboBox);
        const QSignalBlocker blend(m_pDeGhostBlendSlider);
        const QSignalBlocker strength(m_pDeGhostSlider);
        const QSignalBlocker panorama(m_pDeGhostPanoramaCheckBox);
        // The defaults come first so that a missing key leaves a defined state: the group off, the
        // local option on and entry 2 selected.
        m_pDeGhostGroupBox->setChecked(false);
        m_pDeGhostLocalCheckBox->setChecked(true);
        m_pDeGhostLocalComboBox->setCurrentIndex(2);
        m_pDeGhostBlendSlider->resetToDefault();
        m_pDeGhostSlider->resetToDefault();
        if (settings->contains("OperatorDock/m_pDeGhostGroupBox"))
            m_pDeGhostGroupBox->setChecked(settings->value("OperatorDock/m_pDeGhostGroupBox").toBool());
        if (settings->contains("OperatorDock/m_pDeGhostLocalCheckBox"))
            m_pDeGhostLocalCheckBox->setChecked(settings->value("OperatorDock/m_pDeGhostLocalCheckBox").toBool());
        if (settings->contains("OperatorDock/m_pDeGhostLocalComboBox")) {
            const int method = settings->value("OperatorDock/m_pDeGhostLocalComboBox").toInt();
            // An index outside the list keeps entry 2 from above. With four entries, 0 to 3 are
            // accepted and 4 or -1 are ignored.
            if (method >= 0 && method < m_pDeGhostLocalComboBox->count())
                m_pDeGhostLocalComboBox->setCurrentIndex(method);
        }
        if (settings->contains("OperatorDock/m_pDeGhostBlendSlider"))
            m_pDeGhostBlendSlider->setRelativeValue(
                fusionProjectFloat(settings, "OperatorDock/m_pDeGhostBlendSlider", 0.5f));
        if (settings->contains("OperatorDock/m_pDeGhostSlider"))
            m_pDeGhostSlider->setRelativeValue(fusionProjectFloat(settings, "OperatorDock/m_pDeGhostSlider", 0.5f));
        if (settings->contains("OperatorDock/m_pDeGhostPanoramaCheckBox"))
            m_pDeGhostPanoramaCheckBox->setChecked(
                settings->value("OperatorDock/m_pDeGhostPanoramaCheckBox").toBool());

        // With the signals blocked, the results of the new values have to be passed on by hand.
        // Both calls come after the last value is set, so they work on the complete state.
        copyDeGhostValuesToRAWDevelopment();
        UpdateDeGhostLocalComboState();
    }
}
