#pragma once

// Process-wide engine settings and run state. The GUI thread writes them
// between calculations; engine tasks only read them. Nothing here is locked.

#include "engine/result_codes.h"

// Start of the engine (called by MP_Init): clamps the thread count to 1..64,
// starts the global timer, stores the screen size and assigns every default.
void MP_InitSettings(int threadCount, int screenWidth, int screenHeight);

// Calculation, threads and quality
int MP_UI_GetCalcMode();
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcForceMode();
void MP_UI_SetCalcForceMode(int mode);
// Memory limit of a calculation mode (index 0..3) in bytes; 0 = mode not
// available. Other indices read 0 and are not stored.
double MP_UI_GetMaxMemAllocSize(int mode);
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
// Largest picture of a mode in megapixels at 12 bytes a pixel.
double MP_UI_GetMaxPictureSize(int mode);
int MP_UI_GetIdealThreadCount();
int MP_UI_GetJobsPerThread();
int MP_UI_GetLoopstep();
float MP_UI_GetLoopstepMultiplier();
void MP_UI_SetLoopstepMultiplier(float value);
float MP_UI_GetKernelExponent();
void MP_UI_SetKernelExponent(float value);
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetUnitKernelMultiplier(float value);
int MP_UI_GetMaxPixelPerKernelPack();
void MP_UI_SetMaxPixelPerKernelPack(int value);
int MP_UI_GetPreFilterFlags();
void MP_UI_SetPreFilterFlags(int value);
int MP_UI_GetPanoramaMode();
void MP_UI_SetPanoramaMode(int value);
int MP_UI_GetDebugOutput();
void MP_UI_SetDebugOutput(int value);
int MP_UI_GetMultiThreading();
void MP_UI_SetMultiThreading(int value);
float MP_UI_GetLatitudeExponent();
int MP_UI_GetCalcLuminanceMap();

// Display and colours
int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();
float MP_UI_GetPreviewMegapixels();
float MP_UI_GetScalingFactor();
void MP_UI_SetScalingFactor(float value);
int MP_UI_GetDisplayQuality();
void MP_UI_SetDisplayQuality(int value);
int MP_UI_GetShowLimits();
void MP_UI_SetShowLimits(int value);
int MP_UI_GetDisplayReduction();
int MP_UI_GetMarkerSize();
void MP_UI_SetMarkerSize(int value);
int MP_UI_GetBackgroundColor();
void MP_UI_SetBackgroundColor(int color);
int MP_UI_GetLineColor(int shade);
void MP_UI_SetLineColor(int color);
int MP_UI_GetAccentColor();
int MP_UI_GetBackgroundShade(int level);
float MP_UI_GetFloatGamma();
void MP_UI_SetFloatGamma(float value);

// Run state
int MP_UI_GetCancelRequest();
void MP_UI_SetCancelRequest(int value);
int MP_UI_GetCalcRunning();
void MP_UI_SetCalcRunning(int value);
int MP_UI_GetEscapePressed();
void MP_UI_SetEscapePressed(int value);
int MP_UI_GetRealtimePreview();
void MP_UI_SetRealtimePreview(int value);
int MP_UI_GetBatchMode();
void MP_UI_SetBatchMode(int value);
int MP_UI_GetDeGhostRunning();
int MP_UI_GetPaintMode();
void MP_UI_SetPaintMode(int value);
int MP_UI_GetPreviewCreation();
void MP_UI_SetPreviewCreation(int value);
float MP_UI_GetPreviewCreationProgress();
void MP_UI_SetPreviewCreationProgress(float value);
float MP_UI_GetPreviewCreationTime();
void MP_UI_SetPreviewCreationTime(float value);
int MP_UI_GetRawDevelopmentMode();
void MP_UI_SetRawDevelopmentMode(int value);
int MP_UI_GetSaveQuery();
void MP_UI_SetSaveQuery(int value);
int MP_UI_GetProjectCompression();
void MP_UI_SetProjectCompression(int value);
int MP_UI_GetCompressionLevel();
void MP_UI_SetCompressionLevel(int value);
int MP_UI_GetUndoCopyFlag();
void MP_UI_SetUndoCopyFlag(int value);
int MP_UI_GetStencilActive();
void MP_UI_SetStencilActive(int value);
int MP_UI_GetFilmTypPrePost();
void MP_UI_SetFilmTypPrePost(int value);
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetTonemappingMultipleMode(int value);
// Sub-band passes after each tone-mapping operator of a chain, 0..20; a
// negative value is stored as 0.
int MP_UI_GetTonemappingIterations();
void MP_UI_SetTonemappingIterations(int value);
int MP_UI_GetDeGhostPanorama();
void MP_UI_SetDeGhostPanorama(int value);
float MP_UI_GetAnimCount();
void MP_UI_SetAnimCount(float value);

// Video and progress
int MP_UI_GetVideoProcessing();
void MP_UI_SetVideoProcessing(int value);
int MP_UI_GetVideoFrameNumber();
void MP_SetFrameNumber(int frame);
float MP_GetFrameTime();
float MP_UI_GetVideoFPS();
void MP_UI_SetVideoFPS(float fps);
float MP_UI_GetVideoDuration();
void MP_UI_SetVideoDuration(float seconds);
int MP_UI_GetVideoResolutionModulo();
int MP_UI_GetProgressBarUpdateDelayTime();
void MP_UI_SetProgressBarUpdateDelayTime(int milliseconds);
void MP_UpdateProgressMax(float value);
void MP_UI_ResetProgress();
float MP_UI_GetProgressMax();

// Tone mapping
float MP_UI_GetTMEdgeProtectMul();
float MP_UI_GetTMEdgeProtectExp();
void MP_UI_SetTMEdgeProtect(float x);
// The iterative tone mapping: repetitions N (4), radius factor R (3) and
// exponent e (1), then the strengths of soft detail, local contrast,
// vibrance, gradation, light/shadow a, b, c, balance black and white, aura
// (all 0: no optional step).
void MP_UI_GetTMIterParams(int* iterations, float* f0, float* f1, float* f2, float* f3, float* f4, float* f5,
                           float* f6, float* f7, float* f8, float* f9, float* f10, float* f11);
// N below 1 counts as 1.
void MP_UI_SetTMIterParams(int iterations, const float values[12]);
int MP_UI_GetTM3d();
void MP_UI_SetTM3d(int value);

// Deghosting and alignment stores
int MP_UI_GetDeGhostOption();
void MP_UI_SetDeGhostOption(int value);
void MP_UI_SetDeGhostLocalMethod(int value);
int MP_UI_GetAlignOption();
void MP_UI_SetAlignOption(int value);
// Number of median-threshold-bitmap levels: 2, 4 or 6; any other value stores 4.
int MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignMTBSize(int value);
// Multi-pass alignment flag (start 0) and local-MTB deghost flag (start 1).
int MP_UI_GetAlignGenetic();
void MP_UI_SetAlignGenetic(int value);
int MP_UI_GetDeGhostLocal();
void MP_UI_SetDeGhostLocal(int value);

// Stored values without a reader
void MP_UI_SetRadiusDisplay(int value);
void MP_UI_SetTextColor(int color);
void MP_UI_SetSourceIsFloat(int value);
void MP_UI_SetSeriesReady(int value);
void MP_UI_SetRealtimePreviewTime(float value);
void MP_UI_SetSliderValue(float value);
void MP_UI_SetStyleFactor(float value);
void MP_UI_SetStyleColor1(int color);
void MP_UI_SetStyleColor2(int color);
void MP_UI_SetStyleColor3(int color);
void MP_UI_SetStyleColor4(int color);
void MP_UI_SetSeriesFlag(int value);
void MP_UI_SetMainWindowFlag(int value);
void MP_UI_SetPostProcessingActive(int value);
void MP_UI_SetViewFlag(int value);
void MP_UI_SetMergeLevel(float value);
void MP_UI_SetMergeMode(int value);
int MP_UI_GetLoadingFlag();
void MP_UI_SetLoadingFlag(int value);
int MP_UI_GetStencilOpenFlag();
void MP_UI_SetStencilOpenFlag(int value);

// System queries (Linux: /proc/meminfo, statvfs, CLOCK_MONOTONIC)
// Physical memory in MB (bytes / 2^20); either pointer may be null. The
// available value is never below 1,024.
void MP_GetMemoryStatus(float* totalMB, float* availableMB);
// The same over the text of /proc/meminfo ("MemTotal:" and "MemAvailable:" in kB).
// Returns false when MemTotal is missing; the outputs are written either way.
bool MP_ParseMemoryStatus(const char* meminfo, float* totalMB, float* availableMB);
// Total and free space in GB (bytes / 2^30) of the file system holding the
// UTF-8 path, or its nearest existing parent folder; -1 and -1 on failure.
void MP_GetDiskSpace(const char* path, double* totalGB, double* freeGB);
// Counter ticks are nanoseconds of the monotonic clock.
void MP_StartTimer();
double MP_GetTimerMs();
double MP_GetTimeStamp();
double MP_GetElapsedMs(double stamp);

// Random generators (linear congruential, 15-bit output); indices 0..15.
// An index outside 0..15 is ignored (seeding) or draws 0.
void MP_SetRandomSeed(int seed);
int MP_Random();
void MP_SetRandomSeedAt(int index, int seed);
int MP_RandomAt(int index);
void MP_ShuffleRandomSeed();

// Sizes and tables
// max(preview sides) / max(full sides); 1 when the full size is empty.
float MP_CalcPreviewScalingFactor(int fullWidth, int fullHeight, int previewWidth, int previewHeight);
// Halves both sides until each is at most 32,767 and the area at most
// 536,870,911; stores the power-of-two reduction (MP_UI_GetDisplayReduction).
void MP_FitDisplaySize(int width, int height, int* outWidth, int* outHeight);
// Types 1..6: linear, square root, cube root, sine, sine of square root,
// sine of cube root; any other type gives an all-zero table.
void MP_UI_CalcZoomTable(int type);
// The zoom interpolation table: 256 weights in 14-bit fixed point (16,384 = 1.0).
extern int MP_ZoomTable[256];

