/*
 * Supplies the RAW import settings as a plain value. A call to GetRawImportSettings asks the
 * installed provider if there is one and otherwise parses the ini file in the user folder. Parsing
 * starts from the struct's own initial values, lets each key that is present overwrite its field,
 * and limits numeric fields before the result is returned. The provider pointer is the only state
 * shared between calls.
 */
#include "model/raw_import_settings.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Atomic so that installing and reading may happen on different threads. This covers the pointer
// alone: the provider object must outlive any call still running through it.
std::atomic<const IRawImportSettingsProvider*> g_pProvider{nullptr};

// A missing key leaves the value untouched, which is how the struct's initialisers become the
// defaults.
void readBool(const QSettings& ini, const char* key, bool& value)
{
    if (ini.contains(key))
        value = ini.value(key).toBool();
}

// The value passed in doubles as the fallback, so it must still hold the default here. With count
// 16 and default 1, a stored 16 gives 1. Text that is no number converts to 0 and so selects item
// 0, not the default.
void readRawSettingsIndex(const QSettings& ini, const char* key, int count, int& value)
{
    if (ini.contains(key))
        value = RawImportComboIndex(ini.value(key).toInt(), count, value);
}

// Stores the number without a range check; the loop near the end of ReadRawImportSettings limits
// it.
void readRawSettingsRelative(const QSettings& ini, const char* key, float& value)
{
    if (ini.contains(key))
        value = ini.value(key).toFloat();
}

}  // namespace

int SRawImportSettings::GetDenoiseQuality() const
{
    // The tests run in rising order and overwrite each other, so normal and ultra both checked
    // give 2.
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

// The fallback itself is not checked, so callers must pass one that is inside the list.
int RawImportComboIndex(int index, int count, int defaultIndex)
{
    return index >= 0 && index < count ? index : defaultIndex;
}

void SetRawImportSettingsProvider(const IRawImportSettingsProvider* provider) { g_pProvider = provider; }

SRawImportSettings GetRawImportSettings()
{
    // Loaded once into a local, so the null test and the call use the same pointer even if another
    // thread swaps it in between.
    if (const IRawImportSettingsProvider* provider = g_pProvider.load())
        return provider->GetRawImportSettings();
    // The name is appended without a separator, so the folder string has to end with one.
    return ReadRawImportSettings(Helper::UserFolder() + "rawdev.ini");
}

SRawImportSettings ReadRawImportSettings(const QString& path)
{
    SRawImportSettings s;
    // A FIFO would hang the reader, a huge file exhaust memory, a link lead
    // to a file that is no settings file of ours.
    if (!Helper::IsRegularFileWithin(path, Helper::kMaxSettingsFileBytes) || Helper::SettingsFileToRead(path).isEmpty())
        return s;
    const QSettings ini(path, QSettings::IniFormat);
    // Here the first checked type wins: with Typ3Button and Typ5Button both true the result is 3.
    for (int type = 1; type <= 9; ++type) {
        const QString key = QString("Typ%1Button").arg(type);
        if (s.iImageType == 0 && ini.value(key, false).toBool())
            s.iImageType = type;
    }
    readBool(ini, "m_pColorspaceGroupBox", s.bColorSpace);
    readRawSettingsIndex(ini, "m_pColorspaceComboBox", 16, s.iColorSpace);
    readBool(ini, "m_pOrientationCheckBox", s.bAutoRotate);
    readBool(ini, "m_pRAWjpgprvlumCheckBox", s.bCameraDisplayMatch);
    readBool(ini, "m_pRAWOptimizeCheckBox", s.bAutoOptimize);
    readBool(ini, "m_pRAWNormalizeCheckBox", s.bAutoNormalize);
    if (ini.contains("m_pScaleSpinBox"))
        s.dScalePercent = ini.value("m_pScaleSpinBox").toDouble();
    readRawSettingsIndex(ini, "m_pScaleComboBox", 6, s.iScaleMethod);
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
    readBool(ini, "m_pOptimizeLightsCheckBox", s.bOptimizeLights);
    readBool(ini, "m_pOptimizeUseSensorDataCheckBox", s.bOptimizeUseSensorData);
    readBool(ini, "m_pAlignmentGroupBox", s.bAlignment);
    readBool(ini, "m_pAlignmentDisplacementCheckBox", s.bAlignDisplacement);
    readBool(ini, "m_pAlignmentRotateCheckBox", s.bAlignRotation);
    readBool(ini, "m_pAlignmentZoomCheckBox", s.bAlignZoom);
    readBool(ini, "m_pAlignmentDetailCheckBox", s.bAlignDetail);
    readBool(ini, "m_pAlignmentMicroDetailsCheckBox", s.bAlignMicroDetails);
    {
        // Index 1 starts as true to stand for a missing button 2. Keys count from 1, indices from
        // 0.
        bool quality[5] = {false, true, false, false, false};
        for (int i = 0; i < 5; ++i)
            readBool(ini, QString("m_pAlignmentQualityButton%1").arg(i + 1).toLatin1().constData(), quality[i]);
        s.iAlignQuality = 1;
        // The last checked button wins: button 4 true with no key for button 2 leaves indices 1
        // and 3 set and gives 3. If all are false, the 1 set above remains.
        for (int i = 0; i < 5; ++i) {
            if (quality[i])
                s.iAlignQuality = i;
        }
    }
    readRawSettingsIndex(ini, "m_pAlignmentMTBsizeComboBox", 3, s.iAlignMTBSize);
    readBool(ini, "m_pAlignmentAutoCropCheckBox", s.bAlignAutoCrop);
    readRawSettingsIndex(ini, "m_pAlignmentReduceArtifactsComboBox", 7, s.iAlignReduceArtifacts);
    readBool(ini, "m_pAlignmentAlignGeneticCheckBox", s.bAlignGenetic);
    readBool(ini, "m_pDeGhostGroupBox", s.bDeGhost);
    if (ini.contains("m_pDeGhostBlendSlider"))
        s.fDeGhostBlend = ini.value("m_pDeGhostBlendSlider").toFloat();
    readRawSettingsRelative(ini, "m_pDeGhostSlider", s.fDeGhostSharpness);
    readBool(ini, "m_pDeGhostLocalCheckBox", s.bDeGhostLocal);
    readRawSettingsIndex(ini, "m_pDeGhostLocalComboBox", 4, s.iDeGhostLocalMethod);
    readBool(ini, "m_pShowAgainCheckBox", s.bShowAgain);
    // Values from the file index tables, scale operators and size images:
    // keep them in range.
    for (float* relative : {&s.fDenoiseSharpness, &s.fDeGhostBlend, &s.fDeGhostSharpness}) {
        // Written as a negated range test so that NaN, which fails every comparison, enters the
        // branch and becomes 0. Likewise 1.5 becomes 1 and -0.2 becomes 0.
        if (!(*relative >= 0.0f && *relative <= 1.0f))
            *relative = *relative > 1.0f ? 1.0f : 0.0f;
    }
    // NaN needs its own test because std::clamp would hand it back. A stored 5 becomes 10, and
    // 1000 becomes 900.
    s.dScalePercent = std::isnan(s.dScalePercent) ? 100.0 : std::clamp(s.dScalePercent, 10.0, 900.0);
    return s;
}
