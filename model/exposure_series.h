#pragma once

// The document: the loaded source images (exposures), the working image
// computed from them and the settings of that computation. It keeps the
// general form of a series (a list, a master, synthetic exposures, a fusion
// operator), but the document holds one loaded image: adding a second one is
// refused with a warning. The batch window keeps series of up to three
// exposures through AddBatchExposure.
//
// Every series is a project participant while it lives, and the newest one
// is the current series (g_pExposureSeries) until any series is destroyed.
// Operations that add or remove exposures return whether the series now holds
// exactly one exposure, which in this product means full.
//
// No lock: used from the GUI thread and, for its own series, from the batch
// window's processing thread.

#include "engine/params.h"
#include "model/calc_state.h"
#include "model/exposure.h"
#include "model/image_load_entry.h"
#include "model/project_participant.h"

#include <QString>
#include <QVector>

#include <cstdint>

struct SRawModuleData;

class CExposureSeries : public IExposure, public IProject
{
public:
    CExposureSeries();
    ~CExposureSeries() override;

    void SaveProject(QSettings* settings, QString dataFolder) override;
    void LoadProject(QSettings* settings, QString dataFolder) override;
    // Its pictures are large: what a save keeps of them is told by the
    // exposures' keys and sizes here, and by the window's count of
    // calculations, never by writing them.
    QByteArray KeptState(const QString& scratchFolder) override;
    // Set by the project writer and reader before the participants run: the
    // project's save mode (the packing of the stored image) and whether the
    // data files are written by several threads.
    void SetProjectOptions(int saveMode, bool parallelWrite);
    // After LoadProject: a data file was missing, short or broken; the part
    // not read is zeroed.
    bool IsProjectDataBroken() const { return m_bProjectDataBroken; }
    // After SaveProject: a data file was not written whole.
    bool IsProjectSaveFailed() const { return m_bProjectSaveFailed; }

    // Takes the entry's image as the series' exposure. The bitmap stays with
    // the caller when the image is refused before its preparation.
    bool AddImage(SExp& entry);
    // Takes ownership unless the series already holds three exposures; the
    // caller compares the count before and after.
    void AddBatchExposure(CExposureBatch* exposure);

    // Removing the master needs force. RemoveExposure recomputes the working
    // image afterwards; RemoveExposureNoCalc does not.
    void RemoveExposure(CExposure* exposure, bool deleteExposure, bool force);
    void RemoveExposureNoCalc(CExposure* exposure, bool deleteExposure, bool force);
    void SwapExposures(int indexA, int indexB);
    // Ascending average luminance; equal ones keep their order.
    void SortExposuresByLuminance();
    // Chooses the non-synthetic exposure nearest to a base luminance.
    void UpdateMaster();
    void UpdateSyntheticExposures();
    // Toggles a given exposure between synthetic and loaded, or creates a new
    // synthetic exposure (refused silently in a one-image series).
    bool SyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool calculate);
    // Resamples every full-size image into its preview.
    void UpdatePreviews();

    // Index getters: preview or full size by the preview mode; the index is
    // clamped; null (an empty name) on an empty series.
    uint16_t* GetExposureData(int index) const;
    uint16_t* GetExposureWeightMap(int index) const;
    int16_t* GetExposurePaintedWeightMap(int index) const;
    // The signed ghost map of the deghosting, which the user paints: the
    // painted weight map.
    int16_t* GetGhostMapData(int index) const { return GetExposurePaintedWeightMap(index); }
    QString GetExposureFileName(int index) const;
    int CountActiveExposures() const;

    // The master's camera: maker (normalised against the known makers),
    // model and, on request, ISO; empty when nothing is known.
    QString GetCameraInfo(bool addIso) const;
    // GetCameraInfo with ISO, or "Unknown"; file-name safe on request.
    QString GetCameraName(bool fileNameSafe) const;
    // A result name from the exposures' file names: the first name in order
    // and the differing tails of the others; short form above maxLength.
    // Empty when no loaded exposure has a name.
    QString GetDefaultFileName(int maxLength, bool addSuffix) const;

    // How well a batch candidate (with preview data) fits this series, 0..1.
    float GetMatchScore(CExposure* candidate);
    // Shrinks a size into 160 x 120 in steps of 0.1 % keeping the aspect;
    // returns the resulting height.
    static float GetThumbnailSize(unsigned int width, unsigned int height, int* outWidth, int* outHeight);
    void FreeFullImageInPreviewMode();

    // The reserve block: head-room held by the operations that may need it.
    // TakeReserve is false when the block cannot be had.
    bool TakeReserve();
    void ReleaseReserve();

    // Loads the entries' files (one image is taken, the rest reported and
    // unloaded), prepares the series and computes its working image.
    void LoadImages(VecSExp& entries);
    // The bitmap at the RAW import scaling (times `scale` when above 0), at
    // least 32.25 pixels a side and at most 715.827881 megapixels; or at
    // width x height when both are above 0. Gives the same bitmap when the
    // size stays, else a new one with the old one unloaded; a failed rescale
    // keeps the old one. Null gives null.
    static FIBITMAP* RescaleBitmap(FIBITMAP* bitmap, float scale, int width, int height);
    // The pixel count of a width x height picture once its smaller side has
    // grown to the 32.25 pixels the rescale gives it.
    static double PixelsAfterSmallestSide(unsigned width, unsigned height);
    // True when such a picture, grown as above, is larger than the engine's
    // largest picture (no limit while none is set): "Bild ist zu groß".
    static bool ExceedsMaxPictureSize(unsigned width, unsigned height);

    // The working image from the chosen source exposure. Unless forced, it is
    // skipped (false) when the calculation state shows no change, and the
    // state is cleared either way. False too when the working image cannot
    // be allocated, after a critical box; nothing else changes then.
    bool CalcHDR(bool force, bool fullSizeOnly);
    void StoreCalcState();
    // True when the series differs from the stored state; clears it on request.
    bool IsCalcStateChanged(bool clear);
    // Sets every exposure's global weight by method 1..8; others change nothing.
    void CalcGlobalHDRWeights(int method);
    // After a load: alignment, optimisation and deghosting as the RAW import
    // settings ask; null target: the whole series.
    void PrepareSeries(CExposure* target);

    // Aligns the exposures to the master in passes (rotation, shift, zoom,
    // detail and micro-detail steps, each enabled by its switch; the detail
    // steps from pass firstDetailPass on), optionally crops the series to
    // what every aligned exposure still covers, and rebuilds every preview.
    // target null: every exposure; else only that one is aligned. The factors
    // lie in 0.2..1; interpolation 0..6; multiPass repeats the passes while
    // they improve the match. Without a master only the settings are applied.
    void AlignExposures(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail, bool microDetail,
                        float radiusFactor, float accuracyFactor, bool autoCrop, int interpolation, bool multiPass,
                        CExposure* target);
    // Spreads the exposures' average luminances along the latitude curve
    // (needs three measurable exposures; fewer are only measured).
    void OptimizeLatitude();
    // Marks where exposures differ in structure from the master in their
    // painted weight maps and smooths the marks; sharpness 0..1.
    void AutoDeGhost(float sharpness);
    // Zeroes every exposure's painted weight maps.
    void ClearDeGhostMaps();

    // Applies a RAW module record to a 16-bit RGB image (source and
    // destination may be one buffer), running only the adjustments that
    // stand away from neutral. Progress category -1 reports nothing.
    void CalcRAWAdjustOnBuffer(const SRawModuleData& settings, int width, int height, const uint16_t* source,
                               uint16_t* destination, int progressCategory, float progressStart, float progressSpan,
                               float progressDivisor);
    static bool IsRawGeometryChanged(const SRawModuleData& settings);
    // Develops every loaded exposure (not synthetic, dark or flat) with the
    // record, then recomputes the synthetic exposures.
    void ApplyRawDevelopment(const SRawModuleData& settings);

    // Geometry of every exposure, one job each; the series' sizes and
    // buffers follow and the working image is left for the caller to
    // compute again. Resize keeps the half-open rectangle (inside the image);
    // without memory for the new working images both are left null and the
    // out-of-memory message is shown. The turns return 1 when an exposure
    // stayed as it was for want of memory (reported), else 0.
    int Resize(int left, int top, int right, int bottom, bool rebuildPreviews);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();

    int GetExposureCount() const { return int(m_vecExposures.size()); }
    CExposure* GetExposure(int index) const { return m_vecExposures.value(index, nullptr); }
    CExposure* GetMaster() const { return m_pMaster; }
    const QVector<CExposure*>& GetExposures() const { return m_vecExposures; }
    bool IsFull() const { return m_vecExposures.size() == 1; }

    static constexpr int64_t kReserveBytes = 168000000;

    QVector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_strOperator;
    float m_fParameters[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};
    void* m_pReserve = nullptr;
    int m_iReserveUsers = 0;
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    uint16_t* m_pDepthMap = nullptr;
    SCalcState m_CalcState;
    int m_iProjectSaveMode = 8;
    bool m_bParallelProjectWrite = false;
    bool m_bProjectDataBroken = false;
    bool m_bProjectSaveFailed = false;

protected:
    // Where the series gets its new exposures; tests refuse memory here.
    virtual CExposure* CreateExposure();
    // Where the reserve block comes from; tests refuse it here.
    virtual void* AllocateReserve(int64_t bytes);

private:
    void removeExposure(CExposure* exposure, bool deleteExposure, bool force, bool calculate);
    template <typename T>
    T* pickPlane(int index, T* CExposure::*full, T* CExposure::*preview) const;
    int turnSeries(int job, const char* name);
};

// The current series: set by constructing any series, cleared by destroying
// any series, and set by the post-processing chain before each run.
extern CExposureSeries* g_pExposureSeries;
