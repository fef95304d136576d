#include "model/raw_import_settings.h"

#include "engine/helper/helper_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

std::atomic<const IRawImportSettingsProvider*> g_pProvider{nullptr};

void readBool(const QSettings& ini, const char* key, bool& value)
{
    if (ini.contains(key))
        value = ini.value(key).toBool();
}

}  // namespace

int SRawImportSettings::GetDenoiseQuality() const
{
    int quality = 1;
    if (bDenoiseQualityNormal)
        quality = 0;
    if (bDenoiseQualityHigh)
        quality = 1;
    if (bDenoiseQualityUltra)
        quality = 2;
    return quality;
}

bool SRawImportSettings::IsAlignmentRequested() const
{
    return bAlignment &&
           (bAlignDisplacement || bAlignRotation || bAlignZoom || bAlignDetail || bAlignMicroDetails);
}

void SetRawImportSettingsProvider(const IRawImportSettingsProvider* provider) { g_pProvider = provider; }

SRawImportSettings GetRawImportSettings()
{
    if (const IRawImportSettingsProvider* provider = g_pProvider.load())
        return provider->GetRawImportSettings();
    return ReadRawImportSettings(Helper::UserFolder() + "rawdev.ini");
}

SRawImportSettings ReadRawImportSettings(const QString& path)
{
    SRawImportSettings s;
    if (!QFileInfo::exists(path))
        return s;
    const QSettings ini(path, QSettings::IniFormat);
    readBool(ini, "m_pColorspaceGroupBox", s.bColorSpace);
    if (ini.contains("m_pColorspaceComboBox"))
        s.iColorSpace = ini.value("m_pColorspaceComboBox").toInt();
    readBool(ini, "m_pOrientationCheckBox", s.bAutoRotate);
    readBool(ini, "m_pRAWjpgprvlumCheckBox", s.bCameraDisplayMatch);
    readBool(ini, "m_pRAWOptimizeCheckBox", s.bAutoOptimize);
    readBool(ini, "m_pRAWNormalizeCheckBox", s.bAutoNormalize);
    if (ini.contains("m_pScaleSpinBox"))
        s.dScalePercent = ini.value("m_pScaleSpinBox").toDouble();
    if (ini.contains("m_pScaleComboBox"))
        s.iScaleMethod = ini.value("m_pScaleComboBox").toInt();
    readBool(ini, "m_pWhiteBalanceGroupBox", s.bWhiteBalance);
    readBool(ini, "m_pDenoiseGroupBox", s.bDenoise);
    readBool(ini, "m_pDenoiseQualityButton1", s.bDenoiseQualityNormal);
    readBool(ini, "m_pDenoiseQualityButton2", s.bDenoiseQualityHigh);
    readBool(ini, "m_pDenoiseQualityButton3", s.bDenoiseQualityUltra);
    if (ini.contains("m_pDenoiseSlider"))
        s.fDenoiseSharpness = ini.value("m_pDenoiseSlider").toFloat();
    readBool(ini, "m_pDenoiseDarkCheckBox", s.bDenoiseDark);
    readBool(ini, "m_pDenoiseHotPixelCheckBox", s.bHotPixels);
    readBool(ini, "m_pOptimizeGroupBox", s.bOptimize);
    readBool(ini, "m_pOptimizeExposureCheckBox", s.bOptimizeExposure);
    readBool(ini, "m_pOptimizeDarkGreyCheckBox", s.bOptimizeDarkAreas);
    readBool(ini, "m_pAlignmentGroupBox", s.bAlignment);
    readBool(ini, "m_pAlignmentDisplacementCheckBox", s.bAlignDisplacement);
    readBool(ini, "m_pAlignmentRotateCheckBox", s.bAlignRotation);
    readBool(ini, "m_pAlignmentZoomCheckBox", s.bAlignZoom);
    readBool(ini, "m_pAlignmentDetailCheckBox", s.bAlignDetail);
    readBool(ini, "m_pAlignmentMicroDetailsCheckBox", s.bAlignMicroDetails);
    readBool(ini, "m_pDeGhostGroupBox", s.bDeGhost);
    if (ini.contains("m_pDeGhostBlendSlider"))
        s.fDeGhostBlend = ini.value("m_pDeGhostBlendSlider").toFloat();
    if (ini.contains("m_pDeGhostSlider"))
        s.fDeGhostSharpness = ini.value("m_pDeGhostSlider").toFloat();
    // Values from the file index tables, scale operators and size images:
    // keep them in range.
    for (float* relative : {&s.fDenoiseSharpness, &s.fDeGhostBlend, &s.fDeGhostSharpness}) {
        if (!(*relative >= 0.0f && *relative <= 1.0f))
            *relative = *relative > 1.0f ? 1.0f : 0.0f;
    }
    s.dScalePercent = std::isnan(s.dScalePercent) ? 100.0 : std::clamp(s.dScalePercent, 10.0, 900.0);
    return s;
}
