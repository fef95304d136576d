// The dock's part of a project file: the effect groups, category filters,
// panorama and radius switches and the assistant panels' values, all under
// "PostProcessingDock/". The chain itself belongs to the presets.
//
// Loading restores the groups, filters, switches, grey conversion and the
// film-type position; film type, multiple tone mapping and structure
// detection go back to neutral. Everything else that is saved (film-type
// sliders, tone-mapping and structure values, optimizer) is written for the
// record and left as it is on loading.
#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/hdr_slider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <QSignalBlocker>

#include <cmath>
#include <cstddef>
#include <optional>

namespace {

const QString kGroup = QStringLiteral("PostProcessingDock/");

QString key(const char* name) { return kGroup + QLatin1String(name); }

// Single precision on purpose: the file keeps what the sliders hold.
void writeFloat(QSettings* settings, const QString& name, float value) { settings->setValue(name, value); }

// A float of the file, or nothing when it is missing, does not convert or is
// not finite: such a value must not reach a slider.
std::optional<float> readFloat(const QSettings* settings, const QString& name)
{
    if (!settings->contains(name))
        return std::nullopt;
    bool converted = false;
    const float value = settings->value(name).toFloat(&converted);
    if (!converted || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool readBool(const QSettings* settings, const QString& name) { return settings->value(name, false).toBool(); }

const char* const kOptimizerNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

}  // namespace

void HDRPostProcessingDockWidget::SaveProject(QSettings* settings, QString)
{
    settings->setValue(key("ToneMapping"), m_pTonemappingBox->isExpanded());
    settings->setValue(key("PostProcess"), m_pPostProcessBox->isExpanded());
    const std::pair<const char*, QPushButton*> categoryButtons[] = {
        {"EnhanceButton", m_pFilterEnhanceButton},     {"GeometryButton", m_pFilterGeometryButton},
        {"ExposureButton", m_pFilterExposureButton},   {"ColorizeButton", m_pFilterColorizeButton},
        {"SmoothButton", m_pFilterSmoothButton},       {"ArtisticButton", m_pFilterArtisticButton},
        {"MaskButton", m_pFilterMaskButton},           {"PanoramaButton", m_pFilterPanoramaButton},
    };
    for (const auto& [name, button] : categoryButtons)
        settings->setValue(key(name), button->isChecked());
    // The key is spelled so in every project file.
    settings->setValue(key("ParnoramaMode"), m_pPanoramaModeCheckBox->isChecked());
    settings->setValue(key("RadiusDisplay"), m_pRadiusDisplayButton->isChecked());

    writeFloat(settings, key("GreyScaleColor"), m_pGreyScaleColorSlider->getRelativeValue());
    writeFloat(settings, key("GreyScaleSaturation"), m_pGreyScaleSaturationSlider->getRelativeValue());
    settings->setValue(key("FilmTyp"), m_pFilmTypComboBox->currentIndex());
    settings->setValue(key("FilmTypPrePost"), MP_UI_GetFilmTypPrePost());
    writeFloat(settings, key("FilmTypIntensitySlider"), m_pFilmTypIntensitySlider->getRelativeValue());
    writeFloat(settings, key("FilmTypGrainingSlider"), m_pFilmTypGrainingSlider->getRelativeValue());
    settings->setValue(key("TonemappingMultipleMode"), MP_UI_GetTonemappingMultipleMode());
    writeFloat(settings, key("TonemappingEdgeProtectExponent"), m_pTonemappingEdgeProtectSlider->getRelativeValue());

    int structureType = 0;
    for (int type = 0; type < 11; ++type)
        if (m_pStructureTypButtons[type]->isChecked())
            structureType = type;
    settings->setValue(key("StructureDetectionTyp"), structureType);
    writeFloat(settings, key("StructureDetectionValueSmooth"), m_pStructureSmoothSlider->getRelativeValue());
    for (int value = 0; value < 4; ++value)
        writeFloat(settings, kGroup + QString("StructureDetectionValue%1").arg(value + 1),
                   m_pStructureValueSliders[value]->getRelativeValue());
    for (int type = 0; type < 11; ++type)
        for (int value = 0; value < 4; ++value)
            writeFloat(settings, kGroup + QString("StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(value + 1),
                       m_afStructureRecover[type][value]);

    writeFloat(settings, key("m_pOptimizeOpacitySlider"), m_pOptimizeOpacitySlider->getRelativeValue());
    for (int trend = 0; trend < 5; ++trend) {
        const QPushButton* button = m_aOptimizerTrends[trend].pButton;
        settings->setValue(kGroup + QString("Optimizer%1Checked").arg(kOptimizerNames[trend]),
                           button && button->isChecked());
    }
    for (int trend = 0; trend < 5; ++trend)
        writeFloat(settings, kGroup + QString("Optimizer%1Trend").arg(kOptimizerNames[trend]),
                   m_aOptimizerTrends[trend].fTrend);
}

bool HDRPostProcessingDockWidget::IsViewKey(const QString& name) const
{
    // Folds, filters of the effect list and the radius display show the
    // work differently; they change none of it.
    static const QStringList viewKeys = {
        key("ToneMapping"),    key("PostProcess"),   key("EnhanceButton"),  key("GeometryButton"),
        key("ExposureButton"), key("ColorizeButton"), key("SmoothButton"),  key("ArtisticButton"),
        key("MaskButton"),     key("PanoramaButton"), key("RadiusDisplay"),
    };
    return viewKeys.contains(name);
}

QByteArray HDRPostProcessingDockWidget::KeptState(const QString& scratchFolder)
{
    QByteArray state = IProject::KeptState(scratchFolder);
    // The record every enlargement reads: its size, zoom, photographic
    // settings and expert values, whichever hand set them.
    const SSRValues values = m_pZoomPanel->values();
    QDataStream out(&state, QIODevice::Append);
    // Four-byte fields up to the last one, so no padding is read.
    static_assert(offsetof(SSRValues, bFlushPatchCache) % 4 == 0);
    out.writeRawData(reinterpret_cast<const char*>(&values), int(offsetof(SSRValues, bFlushPatchCache)));
    out << values.bFlushPatchCache;
    return state;
}

void HDRPostProcessingDockWidget::LoadProject(QSettings* settings, QString)
{
    m_pTonemappingBox->setExpanded(readBool(settings, key("ToneMapping")));
    m_pPostProcessBox->setExpanded(readBool(settings, key("PostProcess")));

    // The reset before loading checked these; a click turns one off.
    const std::pair<const char*, QPushButton*> typeButtons[] = {
        {"EnhanceButton", m_pFilterEnhanceButton},   {"GeometryButton", m_pFilterGeometryButton},
        {"ExposureButton", m_pFilterExposureButton}, {"ColorizeButton", m_pFilterColorizeButton},
        {"SmoothButton", m_pFilterSmoothButton},     {"ArtisticButton", m_pFilterArtisticButton},
    };
    for (const auto& [name, button] : typeButtons)
        if (!readBool(settings, key(name)))
            button->click();
    if (settings->contains(key("MaskButton")) && !readBool(settings, key("MaskButton")))
        m_pFilterMaskButton->click();

    m_pFilterPanoramaButton->setChecked(false);
    if (readBool(settings, key("PanoramaButton")))
        m_pFilterPanoramaButton->click();

    // Set without a click: the switches' slots would recompute the chain.
    m_pPanoramaModeCheckBox->setChecked(readBool(settings, key("ParnoramaMode")));
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(readBool(settings, key("RadiusDisplay")));
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    {
        const QSignalBlocker colourBlocker(m_pGreyScaleColorSlider);
        const QSignalBlocker saturationBlocker(m_pGreyScaleSaturationSlider);
        const std::optional<float> colour = readFloat(settings, key("GreyScaleColor"));
        const std::optional<float> saturation = readFloat(settings, key("GreyScaleSaturation"));
        m_pGreyScaleColorSlider->setRelativeValue(colour && saturation ? *colour : 0.5f);
        m_pGreyScaleSaturationSlider->setRelativeValue(colour && saturation ? *saturation : 0.0f);
        updateGreyScaleResetButton();
        if (HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr)
            presets->setGreyScale(m_pGreyScaleColorSlider->getRelativeValue(),
                                  m_pGreyScaleSaturationSlider->getRelativeValue());
    }

    int filmType = 0;
    {
        const QSignalBlocker blocker(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
        filmType = m_pFilmTypComboBox->itemData(0).toInt();
        if (HDRPresetsDockWidget* presets = m_pHost ? m_pHost->GetPresetsDock() : nullptr)
            presets->setFilmType(filmType);
        m_pFilmTypResetButton->setEnabled(filmType != 0);
    }
    const bool knownFilmType = filmType >= 0 && static_cast<size_t>(filmType) < m_aFilmTypes.size();
    m_pFilmTypGrainingSlider->setRelativeDefaultValue(
        knownFilmType ? std::clamp(m_aFilmTypes[static_cast<size_t>(filmType)].values[SFilmType::GrainStrength], 0.0f, 1.0f)
                      : 0.0f);
    m_pFilmTypGrainingSlider->resetToDefault();

    MP_UI_SetTonemappingMultipleMode(0);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    UpdateTonemappingMultipleButtons();
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->getRelativeValue());

    MP_UI_SetFilmTypPrePost(settings->contains(key("FilmTypPrePost")) ? settings->value(key("FilmTypPrePost")).toInt()
                                                                       : 1);
    {
        const QSignalBlocker preBlocker(m_pFilmTypPreButton);
        const QSignalBlocker postBlocker(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
        m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() != 0);
    }

    SetStructureTyp(0);
    SetStructureValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    if (settings->contains(key("SplittedModeExpertChecked")))
        m_pExpertModeButton->setChecked(readBool(settings, key("SplittedModeExpertChecked")));
    if (settings->contains(key("SplittedModeFinishChecked")))
        m_pFinishModeButton->setChecked(readBool(settings, key("SplittedModeFinishChecked")));
    SetupDockWidgetByMode();
}
