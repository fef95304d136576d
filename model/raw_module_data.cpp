/*
 * Keeps one set of RAW module values and moves it between memory and a QSettings file. Values are
 * addressed by id; FloatSlot turns a float id into its place in fValues, while the id's name forms
 * the key in the file. Store and Load walk all ids and let the lists of active values decide which
 * ones really touch the file. Load does not judge what it read, so IsValid has to be called
 * afterwards to check the header against the expected hash and type.
 */
#include "model/raw_module_data.h"

#include "engine/helper/helper_numbers.h"
#include "model/raw_module_descriptors.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Indexed by id, not by memory slot, so the order must follow the enum. The strings are also the
// keys in stored files: after a rename, values saved under the old name are no longer found.
const char* const kRawModuleFloatNames[SRawModuleData::kFloatValueCount] = {
    "eWHITEBALANCE_TEMPERATURE",
    "eWHITEBALANCE_RED",
    "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY",
    "eDENOISE_NOISE",
    "eDENOISE_COLOR",
    "eDENOISE_COLORCLOUDS",
    "eDENOISE_BANDING",
    "eDENOISE_SMOOTH",
    "eDENOISE_HOTPIXEL",
    "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR",
    "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE",
    "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB",
    "eCOLORBALANCE_BLACK",
    "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_EV",
    "eEXPOSE_EV_FINE",
    "eEXPOSE_BRILLIANCE",
    "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS",
    "eEXPOSE_LIGHTS",
    "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS",
    "eEXPOSE_BLACKPOINT",
    "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES",
    "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS",
    "eDETAIL_SOFTDETAIL",
    "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION",
    "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS",
    "eCOLOR_PASTELL",
    "eCOLOR_BLEACHBYPASS",
    "eCOLOR_GAMMA_RED",
    "eCOLOR_GAMMA_GREEN",
    "eCOLOR_GAMMA_BLUE",
    "eCOLOR_HUE",
    "ePALETTE_RED",
    "ePALETTE_ORANGE",
    "ePALETTE_YELLOW",
    "ePALETTE_GREEN",
    "ePALETTE_CYAN",
    "ePALETTE_BLUE",
    "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS",
    "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG",
    "eFX_HIGHLIGHTS",
    "eFX_VEILINGGLARE",
    "eFX_POLFILTER",
    "eFX_GAUSS_BLUR",
    "eFX_AURA",
    "eFX_SEPIA",
    "eFX_GRAIN",
    "eFX_FRACTALGRAIN",
    "eFX_ND_TOP",
    "eFX_ND_BOTTOM",
    "eFX_ND_LEFT",
    "eFX_ND_RIGHT",
    "eCOLORFILTER_RED",
    "eCOLORFILTER_ORANGE",
    "eCOLORFILTER_YELLOW",
    "eCOLORFILTER_YELLOGREEN",
    "eCOLORFILTER_GREEN",
    "eCOLORFILTER_CYAN",
    "eCOLORFILTER_BLUE",
    "eCOLORFILTER_PURPLE",
};

// Memory places of the effects 80..92, in id order.
constexpr int kRawModuleEffectSlots[13] = {89, 90, 91, 92, 96, 97, 93, 94, 95, 98, 99, 100, 101};

// Limits a value to 0..1, the range used for writing, reading and comparing. NaN comes out
// unchanged.
float rawRecordClamp(float value) { return std::clamp(value, 0.0f, 1.0f); }

// One diagnostic line on standard output, Latin-1 as the log files are.
void rawRecordLog(const QString& line)
{
    std::printf("%s\n", line.toLatin1().constData());
    // Flushed per line so the output appears at once even when it goes to a pipe or file.
    std::fflush(stdout);
}

void rawRecordLogSkipped(const QString& name)
{
    rawRecordLog(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + name +
                 QStringLiteral("'."));
}

// The prefix puts the values in their own group, apart from the "Header/" entries.
QString rawRecordKey(const QString& name) { return QStringLiteral("Param/") + name; }

}  // namespace

// Sets the values and both flags but leaves name, hash, type and version alone. The indices are
// memory slots, not ids; the two agree only up to slot 66.
void SRawModuleData::SetNeutral()
{
    // 0.5 is the common starting value; the lines below replace it where neutral is something
    // else.
    for (float& value : fValues)
        value = 0.5f;
    fValues[0] = 0.348148f;
    for (int i = 4; i <= 11; ++i)
        fValues[i] = 0.0f;
    fValues[25] = 0.0f;
    fValues[32] = fValues[33] = fValues[34] = 0.0f;
    fValues[35] = 1.0f;
    fValues[36] = fValues[40] = 0.25f;
    fValues[48] = fValues[53] = fValues[54] = 0.0f;
    for (int i = 55; i <= 57; ++i)
        fValues[i] = 0.0f;
    // By FloatSlot these are the colour filters, ids 93..100.
    for (int i = 67; i <= 74; ++i)
        fValues[i] = 0.0f;
    // These slots hold the effects from eFX_FOG to eFX_FRACTALGRAIN; the four eFX_ND values in
    // slots 98..101 stay at 0.5.
    for (int i = 89; i <= 97; ++i)
        fValues[i] = 0.0f;
    iAutoFit = 0;
    iPanoramaMode = 0;
}

// Maps an id to its index in fValues, or -1 when out of range. The colour filters come last by id
// but sit before the distortion values in memory: id 93 goes to slot 67 and id 67 to slot 75. Slot
// 88 belongs to no id.
int SRawModuleData::FloatSlot(int eValue)
{
    if (eValue < 0 || eValue >= kFloatValueCount)
        return -1;
    if (eValue <= ePALETTE_MAGENTA)
        return eValue;
    if (eValue >= eCOLORFILTER_RED)
        return 67 + (eValue - eCOLORFILTER_RED);
    if (eValue <= eDISTORTION_SCROLLV)
        return 75 + (eValue - eDISTORTION_VIGNETTE);
    // The tests above leave only ids 80..92, so the table index stays within 0..12.
    // eFX_GAUSS_BLUR, id 84, reads entry 4 and gets slot 96.
    return kRawModuleEffectSlots[eValue - eFX_FOG];
}

// Returns a pointer into this object, or null for an unknown id.
float* SRawModuleData::GetFloat(int eValue)
{
    const int slot = FloatSlot(eValue);
    return slot < 0 ? nullptr : &fValues[slot];
}

const float* SRawModuleData::GetFloat(int eValue) const
{
    const int slot = FloatSlot(eValue);
    return slot < 0 ? nullptr : &fValues[slot];
}

// The flags are ints, and any nonzero value counts as set. Ids without a case give null, so each
// id below kBoolValueCount needs one here: IsEqual dereferences the result untested.
int* SRawModuleData::GetBool(int eValue)
{
    switch (eValue) {
    case eDISTORTION_AUTOFIT:
        return &iAutoFit;
    case ePANORAMA_MODE:
        return &iPanoramaMode;
    default:
        return nullptr;
    }
}

// Casting const away is harmless because the other overload only takes an address, and the result
// is const again.
const int* SRawModuleData::GetBool(int eValue) const { return const_cast<SRawModuleData*>(this)->GetBool(eValue); }

QString SRawModuleData::GetName(EValueFloat eValue)
{
    const int id = static_cast<int>(eValue);
    if (id < 0 || id >= kFloatValueCount)
        return QStringLiteral("___UNKNOWN___");
    return QString::fromLatin1(kRawModuleFloatNames[id]);
}

QString SRawModuleData::GetName(EValueBool eValue)
{
    switch (static_cast<int>(eValue)) {
    case eDISTORTION_AUTOFIT:
        return QStringLiteral("eDISTORTION_AUTOFIT");
    case ePANORAMA_MODE:
        return QStringLiteral("ePANORAMA_MODE");
    default:
        return QStringLiteral("___UNKNOWN___");
    }
}

// The default covers a missing key only. Text that is no number converts to 0, not to fDefault.
float SRawModuleData::ReadFloat(const QSettings& settings, const QString& key, float fDefault)
{
    return settings.value(key, QVariant::fromValue(fDefault)).toFloat();
}

bool SRawModuleData::ReadBool(const QSettings& settings, const QString& key, bool bDefault)
{
    return settings.value(key, bDefault).toBool();
}

// Zeroes everything, header included, which differs from the neutral picture of SetNeutral.
void SRawModuleData::Reset()
{
    std::fill(std::begin(fValues), std::end(fValues), 0.0f);
    iAutoFit = 0;
    iPanoramaMode = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    iVersionMajor = 1;
    iVersionMinor = 0;
}

// Copies values and flags only, so the target keeps its own name, hash, type and version.
void SRawModuleData::CopyValues(const SRawModuleData& source)
{
    std::copy(std::begin(source.fValues), std::end(source.fValues), std::begin(fValues));
    iAutoFit = source.iAutoFit;
    iPanoramaMode = source.iPanoramaMode;
}

// Compares what would count after clamping, so 1.3 equals 1.0 and a flag of 2 equals 1. The header
// is ignored, and inactive values are compared too.
bool SRawModuleData::IsEqual(const SRawModuleData& other) const
{
    for (int id = 0; id < kFloatValueCount; ++id) {
        if (!Helper::IsEqualF(rawRecordClamp(*GetFloat(id)), rawRecordClamp(*other.GetFloat(id))))
            return false;
    }
    for (int id = 0; id < kBoolValueCount; ++id) {
        if ((*GetBool(id) != 0) != (*other.GetBool(id) != 0))
            return false;
    }
    return true;
}

// Nothing is removed first: a key already in the file for a skipped value keeps its old content.
void SRawModuleData::Store(QSettings& settings) const
{
    settings.setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
    settings.setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
    settings.setValue(QStringLiteral("Header/strName"), strName);
    settings.setValue(QStringLiteral("Header/strHash"), strHash);
    settings.setValue(QStringLiteral("Header/iType"), iType);
    rawRecordLog(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
    for (int id = 0; id < kFloatValueCount; ++id)
        WriteToSettings(static_cast<EValueFloat>(id), settings);
    for (int id = 0; id < kBoolValueCount; ++id)
        WriteToSettings(static_cast<EValueBool>(id), settings);
}

void SRawModuleData::WriteToSettings(EValueFloat eValue, QSettings& settings) const
{
    const float* value = GetFloat(eValue);
    if (!value || !ActiveFloatValues().contains(eValue)) {
        rawRecordLogSkipped(GetName(eValue));
        return;
    }
    // Only the written copy is clamped; a 1.2 in memory stays 1.2 while the file gets 1.
    settings.setValue(rawRecordKey(GetName(eValue)), QVariant::fromValue(rawRecordClamp(*value)));
}

void SRawModuleData::WriteToSettings(EValueBool eValue, QSettings& settings) const
{
    const int* value = GetBool(eValue);
    if (!value || !ActiveBoolValues().contains(eValue)) {
        rawRecordLogSkipped(GetName(eValue));
        return;
    }
    // Stored as a bool, so a flag of 5 comes back from Load as 1.
    settings.setValue(rawRecordKey(GetName(eValue)), QVariant(*value != 0));
}

// The defaults must be a different object: Reset runs before they are read, so passing this same
// object would turn all fallbacks into 0.
void SRawModuleData::Load(const QSettings& settings, const SRawModuleData& defaults)
{
    Reset();
    // The fallback is 0, not the 1 that Reset sets, so a file without a version fails the version
    // test in IsValid.
    iVersionMajor = settings.value(QStringLiteral("Header/iVersionMajor"), 0).toInt();
    iVersionMinor = settings.value(QStringLiteral("Header/iVersionMinor"), 0).toInt();
    strName = settings.value(QStringLiteral("Header/strName"), QString()).toString();
    strHash = settings.value(QStringLiteral("Header/strHash"), QString()).toString();
    iType = settings.value(QStringLiteral("Header/iType"), 0).toInt();
    for (int id = 0; id < kFloatValueCount; ++id)
        ReadFromSettings(static_cast<EValueFloat>(id), settings, defaults);
    for (int id = 0; id < kBoolValueCount; ++id)
        ReadFromSettings(static_cast<EValueBool>(id), settings, defaults);
}

void SRawModuleData::ReadFromSettings(EValueFloat eValue, const QSettings& settings, const SRawModuleData& defaults)
{
    float* value = GetFloat(eValue);
    if (!value)
        return;
    const float fallback = rawRecordClamp(*defaults.GetFloat(eValue));
    // An inactive value takes the default even if the file has an entry for it.
    if (!ActiveFloatValues().contains(eValue)) {
        *value = fallback;
        return;
    }
    // A missing key yields the fallback, and a stored 1.7 ends up as 1.
    const float read = ReadFloat(settings, rawRecordKey(GetName(eValue)), fallback);
    // A NaN in the file counts as missing: it would pass any clamp.
    *value = std::isnan(read) ? fallback : rawRecordClamp(read);
}

// Works like the float overload, and leaves the flag as exactly 0 or 1 whatever nonzero number the
// defaults hold.
void SRawModuleData::ReadFromSettings(EValueBool eValue, const QSettings& settings, const SRawModuleData& defaults)
{
    int* value = GetBool(eValue);
    if (!value)
        return;
    const bool fallback = *defaults.GetBool(eValue) != 0;
    if (!ActiveBoolValues().contains(eValue)) {
        *value = fallback ? 1 : 0;
        return;
    }
    *value = ReadBool(settings, rawRecordKey(GetName(eValue)), fallback) ? 1 : 0;
}

// Stops at the first failed test and logs it; the record itself is not changed. The minor version
// is not tested.
bool SRawModuleData::IsValid(const QString& expectedHash, int expectedType) const
{
    // Because an empty hash is rejected here, an empty expectedHash can never match below.
    if (strName.isEmpty() || strHash.isEmpty()) {
        rawRecordLog(QStringLiteral("strName isn't valid: ") + strName);
        return false;
    }
    if (iType != expectedType) {
        rawRecordLog(QStringLiteral("iType isn't valid: %1 - Expected: %2").arg(iType).arg(expectedType));
        return false;
    }
    if (strHash != expectedHash) {
        rawRecordLog(QStringLiteral("strHash isn't valid: ") + strHash);
        return false;
    }
    if (iVersionMajor < 1) {
        rawRecordLog(QStringLiteral("iVersionMajor isn't valid: %1").arg(iVersionMajor));
        return false;
    }
    return true;
}
