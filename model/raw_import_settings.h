#pragma once

// What the exposures read of the RAW import settings. The RAW import dialog
// owns these settings; the model sees them as a value taken at the start of
// each step, from the provider that the dialog installs. Without one the
// values come from "rawdev.ini" in the user folder, with the dialog's
// defaults for every key the file lacks (or for a missing file). Combo
// indices are always inside their lists: a stored index outside its list
// reads as the list's default item.

#include <QString>

struct SRawImportSettings {
    // Image type: 1..9 for the checked type, 0 for none
    int iImageType = 0;
    // "RAW-Optionen"
    bool bCameraDisplayMatch = true;   // "Kameradislay Anpassung"
    bool bAutoNormalize = false;       // "automatische Farb-Normalisierung"
    bool bAutoOptimize = false;        // "automatische Optimieren"
    bool bAutoRotate = false;          // "automatische Drehung"
    // Scaling of loaded images: percent of the pixel count (10..900) and the
    // filter index ("1st order BSpline" … "sinc filter")
    double dScalePercent = 100.0;
    int iScaleMethod = 4;
    // "Entrauschen"
    bool bDenoise = false;
    bool bDenoiseQualityNormal = false;  // "Qualität normal"
    bool bDenoiseQualityHigh = true;     // "Qualität hoch"
    bool bDenoiseQualityUltra = false;   // "Qualität ultra"
    float fDenoiseSharpness = 24.0f / 99.0f;  // "Schärfe", relative (25 on 1..100)
    bool bDenoiseDark = true;          // "dunkle Bilder stärker entrauschen"
    bool bHotPixels = false;           // "Hotpixel korrigieren"
    // "Optimierung der Belichtung"
    bool bOptimize = false;
    bool bOptimizeExposure = true;     // "Belichtung optimieren"
    bool bOptimizeDarkAreas = false;   // "dunkle Bereiche farblich optimieren"
    bool bOptimizeLights = false;      // "Details in Lichtern extrahieren"
    bool bOptimizeUseSensorData = true;  // "original Sensordaten verwenden (RAW)"
    // "Weißabgleich": -1 measures the white from the picture (not stored in the file)
    bool bWhiteBalance = false;
    float fWhiteBalance = -1.0f;
    // "Farbraum": index into the 16 colour spaces, sRGB first
    bool bColorSpace = false;
    int iColorSpace = 1;
    // "Ausrichtung" and its five corrections
    bool bAlignment = false;
    bool bAlignDisplacement = false;   // "Verschiebung korrigieren"
    bool bAlignRotation = false;       // "Kamerarotation korrigieren"
    bool bAlignZoom = false;           // "Kamerazoom korrigieren"
    bool bAlignDetail = false;         // "Bewegung/ Scherung/ Drehung korrigieren"
    bool bAlignMicroDetails = false;   // "Mikrodetails korrigieren"
    int iAlignQuality = 1;             // 0 fast … 4 ultra PLUS
    int iAlignMTBSize = 1;             // index: MTB size 2, 4, 6
    bool bAlignAutoCrop = false;       // "automatischer Beschnitt ausgerichteter Bilder"
    int iAlignReduceArtifacts = 1;     // index of the interpolation, 0..6
    bool bAlignGenetic = false;        // "genetischen Algorithmus verwenden"
    float fAlignAccuracy = 0.5f;       // relative
    float fAlignSearchRadius = 0.5f;   // relative
    // "Geisterbildkorrektur": relative slider values
    bool bDeGhost = false;
    float fDeGhostBlend = 0.5f;        // "Intensität"
    float fDeGhostSharpness = 0.5f;    // "Schärfe"
    bool bDeGhostLocal = true;         // "use local MTB"
    int iDeGhostLocalMethod = 2;       // "Landschaft/Himmel" … "Sportwagen/Feuer"
    // "Fenster immer anzeigen"
    bool bShowAgain = false;

    // 0 normal, 1 high, 2 ultra: the last checked button wins, none gives 1.
    int GetDenoiseQuality() const;
    // The alignment group is checked with at least one correction.
    bool IsAlignmentRequested() const;
};

class IRawImportSettingsProvider
{
public:
    virtual ~IRawImportSettingsProvider() = default;
    virtual SRawImportSettings GetRawImportSettings() const = 0;
};

// Installs the provider (not owned); null goes back to reading the file.
void SetRawImportSettingsProvider(const IRawImportSettingsProvider* provider);
// The current settings, from the provider or from the file.
SRawImportSettings GetRawImportSettings();

// Reads the settings file at `path`; keys it lacks keep their defaults.
SRawImportSettings ReadRawImportSettings(const QString& path);

// A combo index as readers take it: the default item for an index outside
// 0..count-1 (-1 when the combo has no current item).
int RawImportComboIndex(int index, int count, int defaultIndex);
