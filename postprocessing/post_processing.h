#pragma once

// One chain of post-processing effects: an ordered list of operator instances
// (operator name, flags, parameter blocks) with the metadata of the preset it
// came from, stored as a preset INI file. The two display buffers that every
// chain processes belong to the module, not to a chain.
//
// Preset files are outside input. Reading takes what is valid and logs the
// rest: unknown effects, malformed numbers, out-of-range types and unknown
// parameter kinds never reach the chain.

#include <QPixmap>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class CExposureSeries;
struct MP_Params;
struct SFilmType;

// What a run needs of the windows around the chain: the main window's project
// bookkeeping, the options' luminance weights, the post-processing dock's
// film-type controls and table, the usage statistics. The model links no
// widgets, so the main window installs one; without it these do nothing.
class IPostProcessingHost
{
public:
    virtual ~IPostProcessingHost() = default;
    virtual void MarkProjectChanged() {}
    virtual void ApplyLuminanceWeights() {}
    // The preview learns that a main run was cancelled.
    virtual void MarkPreviewCancelled() {}
    virtual void ReportHighestCalcTime(int milliseconds) {}
    // The dock's current film type id, intensity and graining (relative
    // values); false without the dock.
    virtual bool ReadFilmTypeControls(int* id, float* strength, float* grain) { return false; }
    // Record `id` of the dock's film-type table; null without one.
    virtual const SFilmType* FilmType(int id) { return nullptr; }
};

// Sees every operator pass of a run and the run's progress, for tests.
class IPostProcessingObserver
{
public:
    virtual ~IPostProcessingObserver() = default;
    virtual void Pass(const char* name, const MP_Params& params, bool upload, bool download) = 0;
    virtual void Progress(float fraction) = 0;
};

// One parameter block. The kinds and the number of values a preset keeps:
// 0 slider (1), 1 position (2), 2 spline curve (12), 3 colour (5), 4 line (4),
// 5 layer method and opacity (2), 6 geometry sets (256).
struct SPPParameter {
    enum { Slider, Position, Curve, Colour, Line, LayerMethod, Geometry, KindCount };
    static constexpr int kValueCount = 256;

    int32_t eType = Slider;
    float pfValues[kValueCount] = {};

    // Values of `kind` that a preset keeps; 0 for an unknown kind.
    static int StoredValueCount(int kind);
};

// One operator instance of the chain.
struct SPPOperator {
    enum { TypeCount = 8 };  // tonemapping, enhance, geometry, exposure, color, smooth, artwork, mask

    QString strKernel;  // "MP_calcPixel<Op>"
    uint32_t uiHash = 0;
    QString strName;    // set by the post-processing dock, never stored
    int32_t eType = 0;
    bool bActive = true;
    int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false;  // never stored
    QVector<SPPParameter> Parameters;

    // The hash the dock finds catalogue entries by; the same in every run.
    static uint32_t KernelHash(const QString& kernel);
};

class CPostProcessing
{
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    void SetDisplayName(const QString& name) { m_strDisplayName = name; }
    void SetCategory(const QString& category) { m_strCategory = category; }
    void SetFilePath(const QString& path) { m_strFilePath = path; }
    QString GetCategory() const { return m_strCategory; }
    QString GetFilePath() const { return m_strFilePath; }
    // The name as stored for "user" presets, otherwise its translation in
    // context "PPPreset". GetTitle is the same text.
    QString GetDisplayName() const;
    QString GetTitle() const { return GetDisplayName(); }

    void SetGreyScaleHue(float hue) { m_fGreyScaleHue = hue; }
    void SetGreyScaleIntensity(float intensity) { m_fGreyScaleIntensity = intensity; }
    void SetFilmType(int index) { m_iFilmType = index; }
    void SetStructure(int type, float value1, float value2, float value3, float value4, float value5, bool flag,
                      uint32_t colour1, uint32_t colour2, uint32_t colour3, uint32_t colour4);
    // Also makes the series the program-wide current one.
    void SetExposureSeries(CExposureSeries* series);

    // INI group of parameter block j: "Parameter_0".."Parameter_9",
    // "Parameter_a".."Parameter_f"; empty for any other j.
    static QString ParameterGroupName(int j);

    // What a preset file may hold: header texts longer than this are cut, a
    // chain of more effects is refused. The shipped presets have a few
    // effects and names of a few words.
    static constexpr int kMaxHeaderTextLength = 256;
    static constexpr int kMaxOperators = 256;

    // Reads the file at m_strFilePath. False when an operator names an effect
    // the catalogue doesn't know (skipped and logged), or when the file holds
    // more than kMaxOperators effects (none read); a missing file, or one
    // that cannot be opened (logged), reads as an empty one; a file that is
    // no regular file or larger than the INI bound is refused (logged,
    // nothing read). Values past their controls' ranges are clamped (logged).
    bool LoadPreset();
    // Adds the operators of another preset after this chain's; the header stays.
    void AppendPresetOperators(const QString& path);
    // Writes the whole chain to m_strFilePath; asUserPreset writes category
    // "user" (and a fresh time stamp unless the chain already is one). The
    // object itself keeps its time stamp and category. False when the file
    // could not be written or the chain holds more than kMaxOperators effects
    // (nothing written); the previous file is then left as it was.
    bool SavePreset(bool asUserPreset);
    bool SavePresetAs(const QString& path, bool asUserPreset);

    // Class of the operator's layer method for the dock: 0xFFFF for a bad
    // index or no layer-method block; else 0 for method 0, 2/3/4 for 37/38/39,
    // 1 for any other.
    uint16_t GetLayerMethodClass(int index) const;

    // Film type of the dock's controls into the chain; nothing without the dock.
    void ReadFilmTypeSettings();
    // The film-type stage, in place on the buffer (secondary makes no difference).
    void ProcessFilmType(int fullWidth, int fullHeight, bool secondary, uint16_t* buffer, int width, int height);

    // Runs the chain in place over the main or the secondary display buffer;
    // the full size is that of the image the buffer shows reduced. A main run
    // reports progress in category 5 and keeps the run's bookkeeping.
    void Process(int fullWidth, int fullHeight, bool secondary);
    // Whether the operator changes the image at its values.
    static bool IsOperatorActive(const SPPOperator& op);
    // Where the image is before and after operator `index` (its sub-steps
    // included): true on the CPU, also when no active step is there.
    bool IsPreviousStepOnCPU(int index) const;
    bool IsNextStepOnCPU(int index) const;

    static void SetHost(IPostProcessingHost* host);
    static void SetObserver(IPostProcessingObserver* observer);

    // Where LoadPreset checks kernel names: the post-processing dock installs
    // its catalogue test while it exists (null removes it). Without one, a
    // name must at least name an operator of the engine.
    using EffectKernelCheck = std::function<bool(const QString& kernel)>;
    static void SetEffectKernelCheck(EffectKernelCheck check);
    // Where LoadPreset learns which parameter rows of an effect are tone
    // curves, whose points keep values past 1: the post-processing dock
    // installs its catalogue's answer while it exists. Without one, the
    // operator's curve row in the engine.
    using EffectCurveRowCheck = std::function<bool(const QString& kernel, int row)>;
    static void SetEffectCurveRowCheck(EffectCurveRowCheck check);

    // The module's two display buffers (16-bit RGB, rows without padding).
    // Fits the source into the box keeping its aspect (never enlarging; a box
    // of no size keeps the source size) and copies or resamples it into the
    // main or secondary buffer. False, with the out-of-memory message sent and
    // the buffer gone, when it cannot be allocated.
    static bool PrepareDisplayBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int boxWidth,
                                     int boxHeight, bool secondary);
    // Frees both buffers; the sizes stay.
    static void FreeDisplayBuffers();
    static uint16_t* GetDisplayBuffer();
    static void GetDisplayBufferSize(int* width, int* height);
    // The chosen buffer at its full size. setBackground takes the view
    // background from the picture's border, otherwise it becomes 0x2E2E2E.
    static QPixmap CreateDisplayPixmap(bool setBackground, bool secondary);
    // Histograms of the main buffer, each side limited to the buffer's.
    static QPixmap CreateDisplayHistogramPixmap(int width, int height, bool luminance, bool red, bool green,
                                                bool blue, bool cumulative);

    QVector<SPPOperator> m_Operators;
    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strFilePath;
    bool m_bAppendMode = false;
    bool m_bForceUpdate = false;
    bool m_bChanged = false;
    // Set with m_bChanged while a slider animation runs; the main window
    // clears it after its update.
    bool m_bAnimation = false;
    bool m_bAssistantChange = false;
    uint32_t m_uiTimeStamp = 0;
    float m_fGreyScaleHue = 0.0f;
    float m_fGreyScaleIntensity = 0.0f;
    int32_t m_iStructureType = 0;
    float m_fStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t m_uiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bStructureFlag = false;
    int32_t m_iFilmType = 0;
    float m_fFilmTypeStrength = 0.0f;
    float m_fFilmTypeGrain = 0.0f;
    CExposureSeries* m_pExposureSeries = nullptr;
    QString m_strSearchTagText = QString("");
    QString m_strSearchTag;

private:
    static uint16_t* displayBuffer(bool secondary, int* width, int* height);
    void runOperator(const SPPOperator& op, MP_Params* params, uint16_t* buffer, int width, int height,
                     const uint16_t* chainInput, bool mainRun, float start, float range, bool upload,
                     bool download);
    void runToneMapping(const SPPOperator& op, MP_Params* params, uint16_t* buffer, int width, int height,
                        bool mainRun, float start, float range, bool upload, bool download);
};

// Fills the fields of a fresh operator block that every pass shares.
void FillBaseParameters(MP_Params* params, int fullWidth, int fullHeight, int width, int height);
// One operator pass through the dispatcher, source and destination 6 bytes
// per pixel; progress in category 5 when progress is set.
int RunPostProcessingPass(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                          MP_Params* params, bool progress, float offset, float scale, bool upload, bool download);
IPostProcessingHost* PostProcessingHost();
