/*
 * Holds the engine-wide settings and run state in file-local variables behind small getters and
 * setters, some of which clamp the value or fall back to another. MP_InitSettings puts the
 * defaults in place and clears the per-mode memory limits, so those limits must be stored again
 * before an OpenCL calculation mode can be selected. Only the cancel flag, the escape flag and the
 * progress maximum are atomic; the other variables have no synchronisation of their own. The later
 * functions query Linux for memory and disk space, measure time on the monotonic clock, draw
 * random numbers from stored states and fill the shared zoom table.
 */
#include "engine/settings.h"

#include "engine/pixel_math.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

// Every variable starts with its static value; MP_InitSettings assigns the
// engine defaults where they differ and resets the run state.
namespace {

// Calculation, threads and quality
int g_calcMode = 0;
int g_calcForceMode = 0;
// Bytes, indexed by the MP_CALCMODE_ values. An entry of 0 marks the mode as unavailable to
// MP_UI_SetCalcMode.
double g_maxMemAllocSize[4] = {0.0, 0.0, 0.0, 0.0};
int g_idealThreadCount = 64;
const int g_jobsPerThread = 1;
const int g_loopstep = 1;
float g_loopstepMultiplier = 0.5f;
float g_kernelExponent = 1.0f;
float g_unitKernelMultiplier = 0.5f;
int g_maxPixelPerKernelPack = 8192;
int g_preFilterFlags = 0;
// The iterative tone mapping: repetitions, radius factor and exponent, the ten optional strengths.
int g_tmIterCount = 4;
float g_tmIterValues[12] = {3.0f, 1.0f};
int g_panoramaMode = 0;
int g_debugOutput = 1;
int g_multiThreading = 1;
const float g_latitudeExponent = 1.7f;

// Display and colours
int g_screenWidth = 0;
int g_screenHeight = 0;
const float g_previewMegapixels = 1.0f;
float g_scalingFactor = 1.0f;
int g_displayQuality = 0;
int g_showLimits = 0;
// Halving factor that MP_FitDisplaySize applied last: a power of two, 1 when the picture was not
// reduced.
int g_displayReduction = 1;
int g_markerSize = 4;
// Colours hold three 8-bit channels at bits 0, 8 and 16; the shade functions below work on each
// channel separately.
int g_backgroundColor = 0x2E2E2E;
int g_lineColor = 0x8F8F8F;
const int g_highlightColor = 0xFF8528;
float g_floatGamma = 1.0f;

// Run state. The cancel and escape flags are read by pool tasks while the
// GUI thread may write them; relaxed atomics keep every read a real load.
std::atomic<int> g_cancelRequest{0};
int g_calcRunning = 0;
std::atomic<int> g_escapePressed{0};
int g_realtimePreview = 0;
int g_batchMode = 0;
int g_paintMode = 0;
int g_previewCreation = 0;
float g_previewCreationProgress = 0.0f;
float g_previewCreationTime = 0.0f;
int g_rawDevelopmentMode = 1;
int g_saveQuery = 1;
int g_projectCompression = 1;
int g_compressionLevel = 1;
int g_undoCopyFlag = 0;
int g_stencilActive = 1;
int g_filmTypPrePost = 1;
int g_tonemappingMultipleMode = 0;
int g_tonemappingIterations = 0;
int g_deGhostPanorama = 0;
float g_animCount = 0.0f;

// Video and progress
int g_videoProcessing = 0;
int g_videoFrameNumber = 0;
float g_videoFPS = 30.0f;
float g_videoDuration = 0.0f;
int g_videoResolutionModulo = 2;
int g_progressBarUpdateDelayTime = 250;
// Written by engine calls on worker threads while the GUI thread draws it.
std::atomic<float> g_progressMax{0.0f};

// Tone mapping
float g_tmEdgeProtectMul = 0.0f;
float g_tmEdgeProtectExp = 1.0f;
int g_tm3d = 0;

// Deghosting and alignment
int g_deGhostOption = 1;
int g_deGhostLocalMethod = 0;
int g_alignOption = 0;
int g_alignMTBSize = 4;
int g_alignGenetic = 0;
int g_deGhostLocal = 1;

// Stored values without a reader
int g_radiusDisplay = 0;
int g_textColor = 0xFFFFFF;
int g_sourceIsFloat = 0;
int g_seriesReady = 0;
float g_realtimePreviewTime = 0.0f;
float g_sliderValue = 0.0f;
float g_styleFactor = 0.0f;
int g_styleColor[4] = {0, 0, 0, 0};
int g_seriesFlag = 0;
int g_mainWindowFlag = 0;
int g_postProcessingActive = 0;
int g_viewFlag = 0;
float g_mergeLevel = 1.0f;
int g_mergeMode = 0;
int g_loadingFlag = 0;
int g_stencilOpenFlag = 0;

// Timers (nanosecond ticks) and random generators
double g_timerStart = 0.0;
double g_timerEnd = 0.0;
int32_t g_randomState = 0x7F3DCB49;
// One state per index, so drawing from one index does not disturb the sequence of another.
int32_t g_randomStates[16] = {};

// Guards each access to g_maxMemAllocSize; the range must match its four elements.
bool validMode(int mode) { return mode >= 0 && mode < 4; }

double counterNow()
{
    // The monotonic clock does not jump when the system time is set, so differences stay valid. A
    // double holds whole nanoseconds exactly up to 2^53, about 104 days of clock value; beyond
    // that the ticks round slightly.
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e9 + (double)ts.tv_nsec;
}

// Ticks per second. Dividing a difference by it and multiplying by 1000 gives milliseconds:
// 2,500,000 ticks become 2.5 ms.
const double kCounterFrequency = 1e9;

// Linear congruential step that advances the caller's state in place and returns 0 to 32767. From
// state 0 the new state is 2531011, and its upper bits give 38.
int32_t nextRandom(int32_t& state)
{
    // The arithmetic is done unsigned because it overflows regularly: unsigned wraps modulo 2^32,
    // while signed overflow would be undefined.
    state = (int32_t)((uint32_t)state * 214013u + 2531011u);
    // The mask drops bit 15 of the shifted value and the sign bits that a negative state brings
    // down, so the result is never negative.
    return (state >> 16) & 0x7FFF;
}

// Value in kB of one "Key:   1234 kB" line of /proc/meminfo, or -1.
long long meminfoField(const char* text, const char* key)
{
    const size_t keyLen = std::strlen(key);
    for (const char* line = text; line && *line;) {
        // The key is compared only at the start of a line, and its colon keeps it from matching a
        // longer field name. strtoll skips the padding and stops at the unit.
        if (std::strncmp(line, key, keyLen) == 0)
            return std::strtoll(line + keyLen, nullptr, 10);
        // A last line without a newline makes strchr return null, which ends the loop.
        line = std::strchr(line, '\n');
        if (line)
            ++line;
    }
    return -1;
}

}  // namespace

// Brings the engine to its defaults and restarts the shared timer. Clearing the memory limits
// makes both OpenCL modes unavailable until MP_UI_SetMaxMemAllocSize is called again. The random
// states and several stored values, among them the merge level and the loading flag, are not
// touched and survive a second call.
void MP_InitSettings(int threadCount, int screenWidth, int screenHeight)
{
    g_idealThreadCount = MP_ClampInt(threadCount, 1, 64);
    MP_StartTimer();
    g_screenWidth = screenWidth;
    g_screenHeight = screenHeight;

    g_calcMode = 0;
    g_calcForceMode = 0;
    for (double& limit : g_maxMemAllocSize)
        limit = 0.0;
    g_loopstepMultiplier = 0.65f;
    g_kernelExponent = 4.0f;
    g_unitKernelMultiplier = 0.5f;
    g_maxPixelPerKernelPack = 8192;
    g_preFilterFlags = 0;
    g_tmIterCount = 4;
    for (float& v : g_tmIterValues)
        v = 0.0f;
    // Must follow the loop, which has just zeroed all twelve entries.
    g_tmIterValues[0] = 3.0f;
    g_tmIterValues[1] = 1.0f;
    g_panoramaMode = 0;
    g_debugOutput = 1;
    g_multiThreading = 1;

    g_scalingFactor = 1.0f;
    g_displayQuality = 0;
    g_showLimits = 0;
    g_displayReduction = 1;
    g_markerSize = 4;
    g_backgroundColor = 0x2E2E2E;
    g_lineColor = 0x8F8F8F;
    g_floatGamma = 2.2f;
    MP_InitLuminanceWeights();

    g_cancelRequest.store(0, std::memory_order_relaxed);
    g_calcRunning = 0;
    g_escapePressed.store(0, std::memory_order_relaxed);
    g_realtimePreview = 0;
    g_batchMode = 0;
    g_paintMode = 0;
    g_previewCreation = 0;
    g_previewCreationProgress = 0.0f;
    g_previewCreationTime = 0.0f;
    g_rawDevelopmentMode = 1;
    g_saveQuery = 1;
    g_projectCompression = 1;
    g_compressionLevel = 1;
    g_undoCopyFlag = 0;
    g_stencilActive = 1;
    g_filmTypPrePost = 1;
    g_tonemappingMultipleMode = 0;
    g_tonemappingIterations = 0;
    g_deGhostPanorama = 0;
    g_animCount = 0.0f;

    g_videoProcessing = 0;
    g_videoFrameNumber = 0;
    g_videoFPS = 30.0f;
    g_videoDuration = 0.0f;
    g_progressMax = 0.0f;

    g_tmEdgeProtectMul = 0.0f;
    g_tmEdgeProtectExp = 1.0f;
    g_tm3d = 0;

    g_deGhostOption = 1;
    g_deGhostLocalMethod = 0;
    g_alignOption = 0;
    g_alignGenetic = 0;
    g_deGhostLocal = 1;
    g_radiusDisplay = 0;
    g_textColor = 0xFFFFFF;

    // Goes through the setter, which also logs the value because debug output was switched on
    // above.
    MP_UI_SetAlignMTBSize(4);
    g_videoResolutionModulo = 2;
    printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", g_videoResolutionModulo);
    MP_UI_SetProgressBarUpdateDelayTime(250);
}

// Calculation, threads and quality

int MP_UI_GetCalcMode() { return g_calcMode; }

// Picks the best mode that is available now: GPU falls back to OpenCL on the CPU, and that to the
// plain CPU mode. With a GPU limit of 0 and a positive OpenCL CPU limit, a request for 3 stores 2.
// Changing the limits later does not re-evaluate the choice.
void MP_UI_SetCalcMode(int mode)
{
    switch (mode) {
    case MP_CALCMODE_CPU:
        g_calcMode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        g_calcMode = g_maxMemAllocSize[MP_CALCMODE_OPENCL_CPU] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        if (g_maxMemAllocSize[MP_CALCMODE_OPENCL_GPU] > 0.0)
            g_calcMode = MP_CALCMODE_OPENCL_GPU;
        else if (g_maxMemAllocSize[MP_CALCMODE_OPENCL_CPU] > 0.0)
            g_calcMode = MP_CALCMODE_OPENCL_CPU;
        else
            g_calcMode = MP_CALCMODE_CPU;
        break;
    // MP_CALCMODE_NONE and unknown values leave the current mode as it is.
    default:
        break;
    }
}

int MP_UI_GetCalcForceMode() { return g_calcForceMode; }
// Stored unchecked and kept apart from g_calcMode: neither setter looks at the other's value, so a
// caller has to combine the two.
void MP_UI_SetCalcForceMode(int mode) { g_calcForceMode = mode; }

double MP_UI_GetMaxMemAllocSize(int mode) { return validMode(mode) ? g_maxMemAllocSize[mode] : 0.0; }

void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (validMode(mode))
        g_maxMemAllocSize[mode] = bytes;
}

// Derived from the byte limit: 1,200,000,000 bytes give 100.0, and an invalid mode gives 0 because
// the limit getter does.
double MP_UI_GetMaxPictureSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }

int MP_UI_GetIdealThreadCount() { return g_idealThreadCount; }
int MP_UI_GetJobsPerThread() { return g_jobsPerThread; }
int MP_UI_GetLoopstep() { return g_loopstep; }
float MP_UI_GetLoopstepMultiplier() { return g_loopstepMultiplier; }
void MP_UI_SetLoopstepMultiplier(float value) { g_loopstepMultiplier = value; }
float MP_UI_GetKernelExponent() { return g_kernelExponent; }
void MP_UI_SetKernelExponent(float value) { g_kernelExponent = value; }
float MP_UI_GetUnitKernelMultiplier() { return g_unitKernelMultiplier; }
void MP_UI_SetUnitKernelMultiplier(float value) { g_unitKernelMultiplier = value; }
int MP_UI_GetMaxPixelPerKernelPack() { return g_maxPixelPerKernelPack; }
void MP_UI_SetMaxPixelPerKernelPack(int value) { g_maxPixelPerKernelPack = value; }
int MP_UI_GetPreFilterFlags() { return g_preFilterFlags; }
void MP_UI_SetPreFilterFlags(int value) { g_preFilterFlags = value; }
int MP_UI_GetPanoramaMode() { return g_panoramaMode; }
void MP_UI_SetPanoramaMode(int value) { g_panoramaMode = value; }
int MP_UI_GetDebugOutput() { return g_debugOutput; }
void MP_UI_SetDebugOutput(int value) { g_debugOutput = value; }
int MP_UI_GetMultiThreading() { return g_multiThreading; }
void MP_UI_SetMultiThreading(int value) { g_multiThreading = value; }
float MP_UI_GetLatitudeExponent() { return g_latitudeExponent; }
// A fixed answer with no variable behind it, so there is nothing to set.
int MP_UI_GetCalcLuminanceMap() { return 0; }

// Display and colours

int MP_UI_GetScreenWidth() { return g_screenWidth; }
int MP_UI_GetScreenHeight() { return g_screenHeight; }
float MP_UI_GetPreviewMegapixels() { return g_previewMegapixels; }
float MP_UI_GetScalingFactor() { return g_scalingFactor; }

void MP_UI_SetScalingFactor(float value)
{
    if (value < 0.0f)
        value = 0.0f;
    if (value > 1.0f)
        value = 1.0f;
    g_scalingFactor = value;
}

int MP_UI_GetDisplayQuality() { return g_displayQuality; }
void MP_UI_SetDisplayQuality(int value) { g_displayQuality = value; }
int MP_UI_GetShowLimits() { return g_showLimits; }
void MP_UI_SetShowLimits(int value) { g_showLimits = value; }
int MP_UI_GetDisplayReduction() { return g_displayReduction; }
int MP_UI_GetMarkerSize() { return g_markerSize; }
void MP_UI_SetMarkerSize(int value) { g_markerSize = value; }
int MP_UI_GetBackgroundColor() { return g_backgroundColor; }
void MP_UI_SetBackgroundColor(int color) { g_backgroundColor = color; }

// Shade 0 halves each channel, 2 raises it to 150 percent, 3 to 300 percent, and other values
// return the colour unchanged. For the default channel value 143 the results are 71, 214 and 255,
// the last one capped from 429.
int MP_UI_GetLineColor(int shade)
{
    if (shade != 0 && shade != 2 && shade != 3)
        return g_lineColor;
    int result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int c = (g_lineColor >> shift) & 0xFF;
        if (shade == 0)
            c >>= 1;
        else
            c = std::min(255, c * (shade == 2 ? 150 : 300) / 100);
        result |= c << shift;
    }
    return result;
}

void MP_UI_SetLineColor(int color) { g_lineColor = color; }

// Mixes 30 percent background with 70 percent highlight per channel, truncating. The default
// background 0x2E2E2E gives 0xC06A29; its lowest channel, for example, is (30 * 46 + 70 * 40) /
// 100 = 41.
int MP_UI_GetAccentColor()
{
    int result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int bg = (g_backgroundColor >> shift) & 0xFF;
        const int hl = (g_highlightColor >> shift) & 0xFF;
        result |= ((30 * bg + 70 * hl) / 100) << shift;
    }
    return result;
}

// A level of 100 gives half of the channel plus 60, and other levels scale that linearly up to ten
// times. A channel of 46 becomes 53 at level 100, 106 at level 200 and 255 at level 1000, where
// 530 is capped.
int MP_UI_GetBackgroundShade(int level)
{
    level = MP_ClampInt(level, 0, 1000);
    int result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = (g_backgroundColor >> shift) & 0xFF;
        // Each division truncates, so the order of the operations affects the result. The clamp
        // keeps the value within its eight bits before the shift.
        result |= MP_ClampInt(((c + 60) * 50 / 100) * level / 100, 0, 255) << shift;
    }
    return result;
}

float MP_UI_GetFloatGamma() { return g_floatGamma; }

// The lower bound keeps zero and negative numbers out of the stored gamma.
void MP_UI_SetFloatGamma(float value)
{
    if (value < 0.01f)
        value = 0.01f;
    if (value > 9.99f)
        value = 9.99f;
    g_floatGamma = value;
}

// Run state

int MP_UI_GetCancelRequest() { return g_cancelRequest.load(std::memory_order_relaxed); }
// Relaxed ordering publishes the flag alone: a task that sees it must not conclude that other data
// written earlier by the same thread is visible too.
void MP_UI_SetCancelRequest(int value) { g_cancelRequest.store(value, std::memory_order_relaxed); }
int MP_UI_GetCalcRunning() { return g_calcRunning; }
void MP_UI_SetCalcRunning(int value) { g_calcRunning = value; }
int MP_UI_GetEscapePressed() { return g_escapePressed.load(std::memory_order_relaxed); }
void MP_UI_SetEscapePressed(int value) { g_escapePressed.store(value, std::memory_order_relaxed); }
int MP_UI_GetRealtimePreview() { return g_realtimePreview; }
void MP_UI_SetRealtimePreview(int value) { g_realtimePreview = value; }
int MP_UI_GetBatchMode() { return g_batchMode; }
void MP_UI_SetBatchMode(int value) { g_batchMode = value; }
int MP_UI_GetDeGhostRunning() { return 0; }
int MP_UI_GetPaintMode() { return g_paintMode; }
void MP_UI_SetPaintMode(int value) { g_paintMode = value; }
int MP_UI_GetPreviewCreation() { return g_previewCreation; }
void MP_UI_SetPreviewCreation(int value) { g_previewCreation = value; }
float MP_UI_GetPreviewCreationProgress() { return g_previewCreationProgress; }
void MP_UI_SetPreviewCreationProgress(float value) { g_previewCreationProgress = value; }
float MP_UI_GetPreviewCreationTime() { return g_previewCreationTime; }
void MP_UI_SetPreviewCreationTime(float value) { g_previewCreationTime = value; }
int MP_UI_GetRawDevelopmentMode() { return g_rawDevelopmentMode; }
void MP_UI_SetRawDevelopmentMode(int value) { g_rawDevelopmentMode = value; }
int MP_UI_GetSaveQuery() { return g_saveQuery; }
void MP_UI_SetSaveQuery(int value) { g_saveQuery = value; }
int MP_UI_GetProjectCompression() { return g_projectCompression; }
void MP_UI_SetProjectCompression(int value) { g_projectCompression = value; }
int MP_UI_GetCompressionLevel() { return g_compressionLevel; }
// Values outside 0 to 5 are moved to the nearer end rather than rejected.
void MP_UI_SetCompressionLevel(int value) { g_compressionLevel = MP_ClampInt(value, 0, 5); }
int MP_UI_GetUndoCopyFlag() { return g_undoCopyFlag; }
void MP_UI_SetUndoCopyFlag(int value) { g_undoCopyFlag = value; }
int MP_UI_GetStencilActive() { return g_stencilActive; }
void MP_UI_SetStencilActive(int value) { g_stencilActive = value; }
int MP_UI_GetFilmTypPrePost() { return g_filmTypPrePost; }
void MP_UI_SetFilmTypPrePost(int value) { g_filmTypPrePost = value; }
int MP_UI_GetTonemappingMultipleMode() { return g_tonemappingMultipleMode; }
void MP_UI_SetTonemappingMultipleMode(int value) { g_tonemappingMultipleMode = value; }
int MP_UI_GetTonemappingIterations() { return g_tonemappingIterations; }
void MP_UI_SetTonemappingIterations(int value) { g_tonemappingIterations = value < 0 ? 0 : value; }
int MP_UI_GetDeGhostPanorama() { return g_deGhostPanorama; }
void MP_UI_SetDeGhostPanorama(int value) { g_deGhostPanorama = value; }
float MP_UI_GetAnimCount() { return g_animCount; }
void MP_UI_SetAnimCount(float value) { g_animCount = value; }

// Video and progress

int MP_UI_GetVideoProcessing() { return g_videoProcessing; }
void MP_UI_SetVideoProcessing(int value) { g_videoProcessing = value; }
int MP_UI_GetVideoFrameNumber() { return g_videoFrameNumber; }
void MP_SetFrameNumber(int frame) { g_videoFrameNumber = frame < 0 ? 0 : frame; }

// Seconds from frame 0: frame 90 at 30 fps gives 3.0. The rate is stored unchecked by its setter,
// so the floor of 0.001 here is what prevents a division by zero or a negative time.
float MP_GetFrameTime()
{
    const float fps = g_videoFPS > 0.001f ? g_videoFPS : 0.001f;
    return (float)g_videoFrameNumber / fps;
}

float MP_UI_GetVideoFPS() { return g_videoFPS; }
void MP_UI_SetVideoFPS(float fps) { g_videoFPS = fps; }
float MP_UI_GetVideoDuration() { return g_videoDuration; }
void MP_UI_SetVideoDuration(float seconds) { g_videoDuration = seconds; }
int MP_UI_GetVideoResolutionModulo() { return g_videoResolutionModulo; }
int MP_UI_GetProgressBarUpdateDelayTime() { return g_progressBarUpdateDelayTime; }

// Zero and negative delays select the default of 250 instead of being clamped to a minimum.
void MP_UI_SetProgressBarUpdateDelayTime(int milliseconds)
{
    g_progressBarUpdateDelayTime = milliseconds <= 0 ? 250 : milliseconds;
    printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", g_progressBarUpdateDelayTime);
}

// Raises the stored maximum and never lowers it, so workers may report in any order: after 0.6, a
// late 0.4 changes nothing. Going back needs MP_UI_ResetProgress or MP_InitSettings.
void MP_UpdateProgressMax(float value)
{
    if (value < 0.0f)
        value = 0.0f;
    if (value > 1.0f)
        value = 1.0f;
    float current = g_progressMax.load();
    // The empty body is intended. When the exchange fails, it reloads current with the value now
    // stored, so the loop either retries or stops because another thread has already stored at
    // least as much.
    while (value > current && !g_progressMax.compare_exchange_weak(current, value)) {
    }
}

void MP_UI_ResetProgress() { g_progressMax = 0.0f; }

float MP_UI_GetProgressMax()
{
    // Loaded once, so the range checks and the returned value refer to the same reading even while
    // workers update it.
    const float value = g_progressMax.load();
    if (value < 0.0f)
        return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

// Tone mapping

float MP_UI_GetTMEdgeProtectMul() { return g_tmEdgeProtectMul; }
float MP_UI_GetTMEdgeProtectExp() { return g_tmEdgeProtectExp; }

// One strength sets both parameters: 0 gives multiplier 0 and exponent 1.0, while 1 gives
// multiplier 1 and exponent 0.3. It must not be negative, since powf of a negative base with a
// fractional exponent is NaN.
void MP_UI_SetTMEdgeProtect(float x)
{
    g_tmEdgeProtectMul = x;
    g_tmEdgeProtectExp = 1.0f - 0.7f * powf(x, 0.4f);
}

// A null pointer skips that output, so callers can ask for just the values they need.
void MP_UI_GetTMIterParams(int* iterations, float* f0, float* f1, float* f2, float* f3, float* f4, float* f5,
                           float* f6, float* f7, float* f8, float* f9, float* f10, float* f11)
{
    if (iterations)
        *iterations = g_tmIterCount;
    float* const outs[12] = {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11};
    for (int i = 0; i < 12; ++i)
        if (outs[i])
            *outs[i] = g_tmIterValues[i];
}

// The array must hold twelve readable floats; it is copied whole without a null check. The
// iteration count is raised to at least 1.
void MP_UI_SetTMIterParams(int iterations, const float values[12])
{
    g_tmIterCount = iterations < 1 ? 1 : iterations;
    for (int i = 0; i < 12; ++i)
        g_tmIterValues[i] = values[i];
}

int MP_UI_GetTM3d() { return g_tm3d; }
void MP_UI_SetTM3d(int value) { g_tm3d = value < 0 ? 0 : value; }

// Deghosting and alignment stores

int MP_UI_GetDeGhostOption() { return g_deGhostOption; }
void MP_UI_SetDeGhostOption(int value) { g_deGhostOption = value; }

void MP_UI_SetDeGhostLocalMethod(int value)
{
    g_deGhostLocalMethod = value;
    if (g_debugOutput)
        printf("DeGhostLocalMethod: %d\n", value);
}

int MP_UI_GetAlignOption() { return g_alignOption; }
void MP_UI_SetAlignOption(int value) { g_alignOption = value; }
int MP_UI_GetAlignMTBSize() { return g_alignMTBSize; }

void MP_UI_SetAlignMTBSize(int value)
{
    // Only 2, 4 and 6 can be stored; other values become 4.
    g_alignMTBSize = (value == 2 || value == 6) ? value : 4;
    if (g_debugOutput)
        printf("MP_UI_SetAlignMTBSize: %d\r\n", g_alignMTBSize);
}

int MP_UI_GetAlignGenetic() { return g_alignGenetic; }
void MP_UI_SetAlignGenetic(int value) { g_alignGenetic = value; }
int MP_UI_GetDeGhostLocal() { return g_deGhostLocal; }
void MP_UI_SetDeGhostLocal(int value) { g_deGhostLocal = value; }

// Stored values without a reader

void MP_UI_SetRadiusDisplay(int value) { g_radiusDisplay = value; }
void MP_UI_SetTextColor(int color) { g_textColor = color; }
void MP_UI_SetSourceIsFloat(int value) { g_sourceIsFloat = value; }
void MP_UI_SetSeriesReady(int value) { g_seriesReady = value; }
void MP_UI_SetRealtimePreviewTime(float value) { g_realtimePreviewTime = value; }
void MP_UI_SetSliderValue(float value) { g_sliderValue = value; }
void MP_UI_SetStyleFactor(float value) { g_styleFactor = value; }
void MP_UI_SetStyleColor1(int color) { g_styleColor[0] = color; }
void MP_UI_SetStyleColor2(int color) { g_styleColor[1] = color; }
void MP_UI_SetStyleColor3(int color) { g_styleColor[2] = color; }
void MP_UI_SetStyleColor4(int color) { g_styleColor[3] = color; }
void MP_UI_SetSeriesFlag(int value) { g_seriesFlag = value; }
void MP_UI_SetMainWindowFlag(int value) { g_mainWindowFlag = value; }
void MP_UI_SetPostProcessingActive(int value) { g_postProcessingActive = value; }
void MP_UI_SetViewFlag(int value) { g_viewFlag = value; }

void MP_UI_SetMergeLevel(float value)
{
    if (value < 0.0f)
        value = 0.0f;
    if (value > 31.0f)
        value = 31.0f;
    g_mergeLevel = value;
}

void MP_UI_SetMergeMode(int value) { g_mergeMode = value; }
int MP_UI_GetLoadingFlag() { return g_loadingFlag; }
void MP_UI_SetLoadingFlag(int value) { g_loadingFlag = value; }
int MP_UI_GetStencilOpenFlag() { return g_stencilOpenFlag; }
void MP_UI_SetStencilOpenFlag(int value) { g_stencilOpenFlag = value; }

// System queries

bool MP_ParseMemoryStatus(const char* meminfo, float* totalMB, float* availableMB)
{
    const long long totalKB = meminfo ? meminfoField(meminfo, "MemTotal:") : -1;
    long long availKB = meminfo ? meminfoField(meminfo, "MemAvailable:") : -1;
    // A missing field reads as -1, so a genuine 0 kB does not trigger the fallback.
    if (availKB < 0 && meminfo)
        availKB = meminfoField(meminfo, "MemFree:");  // kernels before 3.14
    // From kB to MB: 16,384,000 kB give 16,000.
    const double total = totalKB > 0 ? (double)totalKB * 1024.0 / 1048576.0 : 0.0;
    double available = availKB > 0 ? (double)availKB * 1024.0 / 1048576.0 : 0.0;
    // Reports at least 1024 MB, so the available figure can exceed the total on a small machine or
    // when the fields are missing.
    if (available < 1024.0)
        available = 1024.0;
    if (totalMB)
        *totalMB = (float)total;
    if (availableMB)
        *availableMB = (float)available;
    return totalKB > 0;
}

// Hands the whole text to the parser. If the file cannot be opened, the text stays empty and the
// caller gets a total of 0 and 1024 MB available.
void MP_GetMemoryStatus(float* totalMB, float* availableMB)
{
    std::string text;
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char buffer[4096];
        size_t n;
        // Read in pieces until nothing more comes, because files under /proc do not report their
        // length in advance.
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    MP_ParseMemoryStatus(text.c_str(), totalMB, availableMB);
}

// Reports on the file system that holds the path, or would hold it once created. Both results stay
// -1 when the path is null or empty or no query succeeds.
void MP_GetDiskSpace(const char* path, double* totalGB, double* freeGB)
{
    double total = -1.0;
    double free = -1.0;
    if (path && *path) {
        std::filesystem::path p(path);  // UTF-8 bytes, as the file system takes them
        for (;;) {
            struct statvfs st;
            if (statvfs(p.c_str(), &st) == 0) {
                // Block counts are in units of f_frsize, and the divisor is 2^30. The free figure
                // uses f_bavail, which leaves out blocks reserved for privileged users.
                total = (double)st.f_blocks * (double)st.f_frsize / 1073741824.0;
                free = (double)st.f_bavail * (double)st.f_frsize / 1073741824.0;
                break;
            }
            // Only a missing component is worth retrying higher up. Other errors, such as denied
            // access, end the search with -1.
            if (errno != ENOENT && errno != ENOTDIR)
                break;
            // A file that does not exist yet: ask its nearest existing folder.
            std::filesystem::path parent = p.parent_path();
            // A bare relative name has an empty parent, which stands for the current directory.
            // For "out/a.tif" the queries run on the file, then "out", then ".".
            if (parent.empty() && p.is_relative() && p != ".")
                parent = ".";
            // Ends the climb: the root is its own parent, and "." has an empty one. Without this
            // check a failing query there would repeat forever.
            if (parent.empty() || parent == p)
                break;
            p = parent;
        }
    }
    if (totalGB)
        *totalGB = total;
    if (freeGB)
        *freeGB = free;
}

// There is one shared start time, so a new start discards the running measurement. Nested or
// parallel measurements should use MP_GetTimeStamp, where the caller keeps the stamp.
void MP_StartTimer() { g_timerStart = counterNow(); }

double MP_GetTimerMs()
{
    g_timerEnd = counterNow();
    return (g_timerEnd - g_timerStart) / kCounterFrequency * 1000.0;
}

double MP_GetTimeStamp() { return counterNow(); }
double MP_GetElapsedMs(double stamp) { return (counterNow() - stamp) / kCounterFrequency * 1000.0; }

// Random generators

void MP_SetRandomSeed(int seed) { g_randomState = seed; }
int MP_Random() { return nextRandom(g_randomState); }

// An index outside 0 to 15 is ignored. The states all start at 0, so indexes that were not seeded
// produce identical sequences.
void MP_SetRandomSeedAt(int index, int seed)
{
    if (index >= 0 && index < 16)
        g_randomStates[index] = seed;
}

// An invalid index yields 0, which is also a regular random value and so cannot serve as an error
// sign.
int MP_RandomAt(int index) { return (index >= 0 && index < 16) ? nextRandom(g_randomStates[index]) : 0; }
// The new state is itself a drawn number, so it lies between 0 and 32767 and at most 32768
// different sequences can follow.
void MP_ShuffleRandomSeed() { g_randomState = MP_Random(); }

// Sizes and tables

float MP_CalcPreviewScalingFactor(int fullWidth, int fullHeight, int previewWidth, int previewHeight)
{
    const int full = fullWidth > fullHeight ? fullWidth : fullHeight;
    const int preview = previewWidth > previewHeight ? previewWidth : previewHeight;
    if (full <= 0)
        return 1.0f;
    return (float)preview / (float)full;
}

// Halves both sides together until each is at most 32767 and the pixel count fits the limit. 30000
// x 20000 has 600 million pixels, so it becomes 15000 x 10000 with reduction 2. Odd sizes truncate
// at each step.
void MP_FitDisplaySize(int width, int height, int* outWidth, int* outHeight)
{
    // Pictures with both sides under 32 leave the stored reduction alone. Larger ones start again
    // from 1, so the factor does not build up over calls.
    const bool counts = width >= 32 || height >= 32;
    int reduction = counts ? 1 : g_displayReduction;
    while (width > 32767 || height > 32767 || (double)width * (double)height > 536870911.0) {
        width /= 2;
        height /= 2;
        if (counts)
            reduction *= 2;
    }
    g_displayReduction = reduction;
    if (outWidth)
        *outWidth = width;
    if (outHeight)
        *outHeight = height;
}

// Weights from 0 to 16384, where 16384 stands for 1.0. MP_UI_CalcZoomTable rewrites the entries in
// place, so nothing should read the table during that call.
int MP_ZoomTable[256];

// Fills the table with the curve chosen by type, for inputs running evenly from 0 to 1. Type 1 is
// linear, so entry 128 is 128 / 255 * 16384, truncated to 8224. An unknown type fills the table
// with zeros.
void MP_UI_CalcZoomTable(int type)
{
    const float pi = 3.14159265358979f;
    for (int i = 0; i < 256; ++i) {
        const float x = (float)i / 255.0f;
        // Splits the input into its side of the middle, s, and its distance from it, a, scaled to
        // 0 to 1. The roots then act on a non-negative number and s mirrors the curve around 0.5.
        const float t = x - 0.5f;
        const float s = t > 0.0f ? 1.0f : (t < 0.0f ? -1.0f : 0.0f);
        const float a = 2.0f * fabsf(t);
        float w;
        switch (type) {
        case 1: w = x; break;
        case 2: w = (s * sqrtf(a) + 1.0f) / 2.0f; break;
        case 3: w = (s * powf(a, 0.333f) + 1.0f) / 2.0f; break;
        case 4: w = (sinf(t * pi) + 1.0f) / 2.0f; break;
        case 5: w = (sinf(s * sqrtf(a) * pi / 2.0f) + 1.0f) / 2.0f; break;
        case 6: w = (sinf(s * powf(a, 0.333f) * pi / 2.0f) + 1.0f) / 2.0f; break;
        default: w = 0.0f; break;
        }
        // Keeps small rounding errors at the ends of the curves from producing an entry outside 0
        // to 16384.
        if (w < 0.0f)
            w = 0.0f;
        if (w > 1.0f)
            w = 1.0f;
        MP_ZoomTable[i] = (int)(w * 16384.0f);
    }
    if (g_debugOutput)
        printf("MP_UI_CalcZoomTable: %d\r\n", type);
}
