#pragma once

// The RAW module's value record: the value catalogue (ids, names, the order
// of the values in the record), the value block, the header that names the
// record and binds it to its file, and its INI form ([Header] and [Param]).
// Every float value is stored relative (0..1) over the range of the control
// that edits it; the record itself does not keep them in range, its readers
// and writers clamp.

#include <QString>

class QSettings;

struct SRawModuleData {
    // Float value ids. The names are the key texts of the record's INI form,
    // spelling included (PASTELL, YELLOGREEN).
    enum EValueFloat {
        eWHITEBALANCE_TEMPERATURE,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV,
        eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_SOFTCONTRAST,
        eEXPOSE_BALANCE_SHADOWS,
        eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        eCOLOR_PASTELL,
        eCOLOR_BLEACHBYPASS,
        eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE,
        eCOLOR_HUE,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_VEILINGGLARE,
        eFX_POLFILTER,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_FRACTALGRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eCOLORFILTER_RED,
        eCOLORFILTER_ORANGE,
        eCOLORFILTER_YELLOW,
        eCOLORFILTER_YELLOGREEN,
        eCOLORFILTER_GREEN,
        eCOLORFILTER_CYAN,
        eCOLORFILTER_BLUE,
        eCOLORFILTER_PURPLE,
    };
    enum EValueBool {
        eDISTORTION_AUTOFIT,
        ePANORAMA_MODE,
    };
    static constexpr int kFloatValueCount = 101;
    static constexpr int kBoolValueCount = 2;

    // The value block up to the panorama switch, in memory order: float ids
    // 0..66, the colour filters 93..100, the distortion 67..79, the place of
    // the autofit switch (88, held in iAutoFit), then the effects 80..83,
    // 86..88, 84, 85, 89..92. The panorama switch ends the block.
    static constexpr int kValueCount = 102;
    static constexpr int kAutoFitSlot = 88;

    float fValues[kValueCount] = {};
    int iAutoFit = 0;       // "Automatisch einpassen"
    int iPanoramaMode = 0;  // "360-Grad Panorama-Modus"

    // The header. A new record is in the reset state.
    QString strName;  // display name (profile list, camera description)
    QString strHash;  // binds the record to its file name, 32 lower-case hex digits when set
    int iType = 0;    // 0 camera or project profile, 1 user profile
    int iVersionMajor = 1;
    int iVersionMinor = 0;

    // Version 1.0, empty name and hash, type 0, every value 0.
    void Reset();
    // The value block alone; this record keeps its header.
    void CopyValues(const SRawModuleData& source);
    // The values only, each float clamped to 0..1 on both sides and compared
    // with Helper::IsEqualF; bools as truth values. The header is ignored.
    bool IsEqual(const SRawModuleData& other) const;

    // Writes the header, then every active value into "Param" (floats
    // clamped). Inactive values are skipped and no key is removed, so a key
    // of an earlier save stays. Flushing is the settings object's.
    void Store(QSettings& settings) const;
    void WriteToSettings(EValueFloat eValue, QSettings& settings) const;
    void WriteToSettings(EValueBool eValue, QSettings& settings) const;
    // Replaces the whole record. Header keys missing from the file read as 0
    // or empty (so a file without a header loads as version 0.0); active
    // values missing from the file and every inactive value come from
    // defaults, floats clamped.
    void Load(const QSettings& settings, const SRawModuleData& defaults);
    void ReadFromSettings(EValueFloat eValue, const QSettings& settings, const SRawModuleData& defaults);
    void ReadFromSettings(EValueBool eValue, const QSettings& settings, const SRawModuleData& defaults);
    // The header check of a loaded file: name and hash set, the expected type,
    // the expected hash, a major version of at least 1, in this order. The
    // first failure is logged and gives false.
    bool IsValid(const QString& expectedHash, int expectedType) const;

    // Values by their place in the block (the RAW chain's numbering).
    float Value(int index) const { return index >= 0 && index < kValueCount ? fValues[index] : 0.0f; }
    void SetValue(int index, float value)
    {
        if (index >= 0 && index < kValueCount)
            fValues[index] = value;
    }
    // Every value at the place where the RAW chain leaves the image alone.
    void SetNeutral();

    // The place of a float value in the block, -1 outside 0..100.
    static int FloatSlot(int eValue);
    // The field of a float value; null for an id outside 0..100.
    float* GetFloat(int eValue);
    const float* GetFloat(int eValue) const;
    // The field of a bool value (0 or 1); null for an id outside 0..1.
    int* GetBool(int eValue);
    const int* GetBool(int eValue) const;
    // "___UNKNOWN___" for any id outside the catalogue.
    static QString GetName(EValueFloat eValue);
    static QString GetName(EValueBool eValue);
    // The setting as float / bool; not clamped (the caller clamps).
    static float ReadFloat(const QSettings& settings, const QString& key, float fDefault);
    static bool ReadBool(const QSettings& settings, const QString& key, bool bDefault);
};
