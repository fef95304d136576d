// Running a chain over a display buffer: every active operator through the
// dispatcher with its extra passes (local-contrast pre-pass, tone-mapping
// repeats and sub-bands, two-pass and iterative denoise, black-and-white
// point), mask blending, and the upload and download flags that keep
// consecutive device passes on the device.

#include "postprocessing/post_processing.h"

#include "engine/compute/opencl_manager.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/float_to_int.h"
#include "engine/mask_planes.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/resample/image_copy.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Process runs these two kernels around an operator's own kernel, and IsPreviousStepOnCPU and
// IsNextStepOnCPU ask for their device. Both uses share one name, so the transfer flags match the
// pass that runs.
const char* const kLocalContrast = "MP_calcPixelLocalContrast";
const char* const kBlackWhitePoint = "MP_calcPixelbwpoint";

// Stands in while no host is set, so callers of PostProcessingHost need no null test.
IPostProcessingHost g_NoHost;
IPostProcessingHost* g_pHost = nullptr;
// May be null, and is tested before each use. Neither this pointer nor the host is owned or freed
// here, so both objects must outlive their use or be reset with a null.
IPostProcessingObserver* g_pObserver = nullptr;

// The catalogue's answer decides the upload and download flags. A result other than 1 counts as a
// device kernel.
bool onCpu(const char* name) { return MP_isCPUKernel(name) == 1; }
bool onCpu(const QString& name) { return onCpu(name.toUtf8().constData()); }

// Sends the fraction of the whole run, 0 to 1, to the observer and to progress channel 5, the
// channel RunPostProcessingPass hands to the dispatcher.
void reportProgress(float fraction)
{
    if (g_pObserver)
        g_pObserver->Progress(fraction);
    ProgressSetValue(5, fraction);
}

// Clears the rows alone. The loop step, luminance weights, scaling factor and measured luminance
// stay, which Process relies on when it reuses one block for the pre-pass, the operator and the
// black-and-white point pass.
void clearRows(MP_Params* params) { std::memset(params->p, 0, sizeof(params->p)); }

// The operator's blocks into rows 0..; an operator has at most as many blocks
// as the parameter block has rows.
void copyBlocks(const SPPOperator& op, MP_Params* params)
{
    // Rows beyond the operator's last block must read as 0, not as what an earlier pass left
    // there.
    clearRows(params);
    const int rows = qMin<int>(op.Parameters.size(), MP_MAX_PARAMETER);
    for (int i = 0; i < rows; ++i)
        std::memcpy(params->p[i], op.Parameters[i].pfValues, sizeof(params->p[i]));
}

// Tells whether a layer method from 37 to 42, both included, must stay set in the earlier passes
// of a multi-pass denoise. For other methods those passes run with 0, and the last pass alone
// applies the method.
bool isBlendSpared(float layerMethod) { return layerMethod >= 37.0f && layerMethod <= 42.0f; }

// The second pass of the two-pass denoise kernels, or null for any other.
struct DenoiseRule {
    // The kernel named by the operator, which is the key of the lookup and also the first pass.
    const char* kernel;
    const char* secondPass;
    // True where both passes use the same kernel. It selects how the second pass derives its row 1
    // value and rules out a transfer between the passes.
    bool hd;
    // Part of the operator's progress range given to the first pass; the second gets the rest.
    // With 0.75 and a range of 0.2 the passes take 0.15 and 0.05.
    float firstShare;
};
const DenoiseRule kDenoiseRules[] = {
    {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", true, 0.75f},
    {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD", true, 0.75f},
    {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumHD", false, 0.75f},
    {"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD", false, 0.75f},
    {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseLumHD", false, 0.85f},
    {"MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseHD", false, 0.85f},
};

const DenoiseRule* denoiseRule(const QString& kernel)
{
    for (const DenoiseRule& rule : kDenoiseRules)
        if (kernel == QLatin1String(rule.kernel))
            return &rule;
    return nullptr;
}

// Runs the rule's kernel with the operator's settings, then its second kernel over the result with
// a weaker first value. The caller's upload flag goes to the first pass and its download flag to
// the second, so the pair looks like one step to its neighbours.
void runTwoPassDenoise(const DenoiseRule& rule, MP_Params* params, uint16_t* buffer, int width, int height,
                       float start, float range, bool upload, bool download)
{
    // The first pass may clear the layer method in row 3, and the second needs it back.
    const MP_Params kept = *params;
    if (!isBlendSpared(params->p[3][0]))
        params->p[3][0] = 0.0f;
    // The image has to pass through host memory between the passes just when they run on different
    // devices. The same answer serves as download of the first and upload of the second, so the
    // two must change together.
    const bool handOver = rule.hd ? false : onCpu(rule.kernel) != onCpu(rule.secondPass);
    RunPostProcessingPass(rule.kernel, width, height, buffer, buffer, params, true, start, rule.firstShare * range,
                          upload, handOver);
    *params = kept;
    params->p[0][0] = params->p[0][0] * 0.33333f;
    // A value of 0.5 becomes 0.25 under an hd rule, and 0.5 x 0.8 + 0.2 = 0.6 under the others,
    // where the result stays within 0.2 to 1.
    params->p[1][0] = rule.hd ? params->p[1][0] * 0.5f : qBound(0.0f, params->p[1][0], 1.0f) * 0.8f + 0.2f;
    RunPostProcessingPass(rule.secondPass, width, height, buffer, buffer, params, true,
                          start + rule.firstShare * range, (1.0f - rule.firstShare) * range,
                          rule.hd ? false : handOver, download);
}

// Repeats one kernel on its own output with falling strength and blend. It first counts how many
// passes still have a noticeable strength, then runs them, uploading before the first and
// downloading after the last.
void runIterativeDenoise(const char* kernel, MP_Params* params, uint16_t* buffer, int width, int height,
                         float start, float range, bool upload, bool download)
{
    const MP_Params kept = *params;
    const float strength = params->p[0][0];
    // Maps the setting to a pass limit: 0 gives 1, 0.5 gives 100 (100.5 truncated) and 1 gives
    // 200.
    const int limit = qBound(1, MP_TruncToInt(params->p[2][0] * 199.0f + 1.0f), 200);
    int passes = 1;
    float falling = strength;
    for (int i = 1; i <= limit; ++i) {
        // Keeps the last pass whose strength exceeds 0.001. A strength of 0.01 gives 67 passes if
        // the limit allows, as 0.01 x 0.9659^66 is just above the threshold; a strength of 0 still
        // gives one pass.
        if (falling > 0.001f)
            passes = i;
        falling *= 0.9659f;
    }
    float passStrength = strength;
    float passBlend = kept.p[1][0];
    for (int k = 1; k <= passes; ++k) {
        *params = kept;
        params->p[0][0] = passStrength;
        params->p[1][0] = passBlend;
        // The layer method sits in row 4 for this kernel, not in row 3 as in the two-pass kernels.
        if (k < passes && !isBlendSpared(params->p[4][0]))
            params->p[4][0] = 0.0f;
        const float offset = start + float(k) * range / float(passes + 1);
        RunPostProcessingPass(kernel, width, height, buffer, buffer, params, true, offset,
                              range / float(passes + 1), k == 1 && upload, k == passes && download);
        reportProgress(offset);
        passStrength *= 0.9659f;
        // The blend halves with each pass, so a start of 0.8 runs as 0.8, 0.4, 0.2 and so on, far
        // faster than the strength falls.
        passBlend *= 0.5f;
    }
}

}  // namespace

void CPostProcessing::SetHost(IPostProcessingHost* host) { g_pHost = host; }
void CPostProcessing::SetObserver(IPostProcessingObserver* observer) { g_pObserver = observer; }
IPostProcessingHost* PostProcessingHost() { return g_pHost ? g_pHost : &g_NoHost; }

// Fills the fields that do not come from an operator's blocks. The full size against the buffer
// size gives the preview scaling. The luminance range is not set here; Process measures it where
// an operator asks for it.
void FillBaseParameters(MP_Params* params, int fullWidth, int fullHeight, int width, int height)
{
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = MP_CalcPreviewScalingFactor(fullWidth, fullHeight, width, height);
    params->kernel_exponent = MP_UI_GetKernelExponent();
}

// The single way from this code to the dispatcher. The observer is told of the pass before it
// runs. Without progress the channel is -1 and offset and scale are sent as 0, whatever the caller
// gave.
int RunPostProcessingPass(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                          MP_Params* params, bool progress, float offset, float scale, bool upload, bool download)
{
    if (g_pObserver)
        g_pObserver->Pass(name, *params, upload, download);
    // The dispatcher never writes its source.
    return OpenCLManager::getInstance()->executeKernel(name, width, height, const_cast<uint16_t*>(source),
                                                       destination, 6, 6, params, progress ? 5 : -1,
                                                       progress ? offset : 0.0f, progress ? scale : 0.0f, upload,
                                                       download);
}

// Asks the catalogue whether these settings have an effect, using the blocks alone; the base
// parameters stay at their defaults. It does not look at bActive, which callers test themselves.
bool CPostProcessing::IsOperatorActive(const SPPOperator& op)
{
    const auto params = std::make_unique<MP_Params>();
    copyBlocks(op, params.get());
    return MP_isKernelActive(op.strKernel.toUtf8().constData(), params.get()) != 0;
}

// Finds the device that last touched the image before operator index, walking backwards. The
// result is the upload flag of the next pass: true means the current pixels are in host memory.
bool CPostProcessing::IsPreviousStepOnCPU(int index) const
{
    for (int i = qMin<int>(index, m_Operators.size()) - 1; i >= 0; --i) {
        const SPPOperator& op = m_Operators[i];
        if (!op.bActive)
            continue;
        // Within an operator the order is pre-pass, kernel, black-and-white point, so going
        // backwards the last of them is asked first.
        if (op.bCalcBW)
            return onCpu(kBlackWhitePoint);
        if (IsOperatorActive(op))
            return onCpu(op.strKernel);
        if (op.iprecalcSmooth > 0)
            return onCpu(kLocalContrast);
    }
    // Nothing ran before, so the image is still in the host buffer and must be uploaded.
    return true;
}

// The counterpart for the download flag: walks forward and asks each operator's steps in the order
// they run, pre-pass first. It must mirror the steps of Process; a step added there needs a place
// in both walks.
bool CPostProcessing::IsNextStepOnCPU(int index) const
{
    for (int i = qMax(index + 1, 0); i < m_Operators.size(); ++i) {
        const SPPOperator& op = m_Operators[i];
        if (!op.bActive)
            continue;
        if (op.iprecalcSmooth > 0)
            return onCpu(kLocalContrast);
        if (IsOperatorActive(op))
            return onCpu(op.strKernel);
        if (op.bCalcBW)
            return onCpu(kBlackWhitePoint);
    }
    // The chain ends here, so the result has to come back to the host buffer.
    return true;
}

// Runs the main pass, up to two weaker repeats of the same kernel, then up to 20 rounds of sharpen
// and denoise closed by one more sharpen. The first pass alone uploads, and the last one that runs
// carries the download.
void CPostProcessing::runToneMapping(const SPPOperator& op, MP_Params* params, uint16_t* buffer, int width,
                                     int height, bool mainRun, float start, float range, bool upload, bool download)
{
    const QByteArray kernel = op.strKernel.toUtf8();
    const int repeats = qBound(0, MP_UI_GetTonemappingMultipleMode(), 2);
    const int iterations = qBound(0, MP_UI_GetTonemappingIterations(), 20);
    // The main pass and its repeats take 20 units together, each iteration two and the closing
    // sharpen one. With 2 repeats and 3 iterations that is 18 + 2 + 6 + 1 = 27 units.
    const float unit = range / float(2 * iterations + 21);
    // The geometry sets of every tone-mapping effect are its block 7.
    const float* geometry = op.Parameters.size() > 7 ? op.Parameters[7].pfValues : nullptr;
    // Copies the geometry into the row where the coming pass expects it: row 8 for the repeats,
    // row 2 for the sub-band kernels. Without a block 7 the row is zeroed, so no earlier slider
    // values remain in it.
    const auto setRow = [&](int row) {
        if (geometry)
            std::memcpy(params->p[row], geometry, sizeof(params->p[row]));
        else
            std::memset(params->p[row], 0, sizeof(params->p[row]));
    };

    // Has to be read before the repeats, which zero rows 3 and 4; the sub-band passes use it as
    // their strength.
    const float detail = qMax(params->p[3][0], params->p[4][0]);
    if (repeats > 0) {
        // Lowers the value for the main pass when repeats follow: 0.5 becomes about 0.33. The
        // repeats then continue from the lowered value, with about 0.41 and 0.46.
        const float p = params->p[1][0];
        params->p[1][0] = std::pow(p, 2.71f) * p + (1.0f - p) * p;
    }
    RunPostProcessingPass(kernel.constData(), width, height, buffer, buffer, params, mainRun, start,
                          float(20 - repeats) * unit, upload, download && iterations == 0 && repeats == 0);
    // The detail pre-filter is never switched on, so its flags need no saving
    // and the following passes neither upload nor download on its account.
    for (int k = 0; k < repeats; ++k) {
        params->p[0][0] = 0.0f;
        params->p[1][0] = params->p[1][0] * 0.5f + 0.25f;
        params->p[3][0] = 0.0f;
        params->p[4][0] = 0.0f;
        setRow(8);
        RunPostProcessingPass(kernel.constData(), width, height, buffer, buffer, params, mainRun,
                              start + float(20 - repeats + k) * unit, unit, false,
                              download && k == repeats - 1 && iterations == 0);
    }
    if (iterations < 1)
        return;
    // Scales the row 1 value, which rises with k. For 2 iterations the divisor is 3.4, giving
    // about 0.29 and 0.59; for 20 it is 14, so the last round reaches about 1.43.
    const float a = (1.7f - float(iterations - 2) / 18.0f) * float(iterations);
    for (int k = 1; k <= iterations; ++k) {
        params->p[0][0] = detail;
        params->p[1][0] = float(k) / a;
        setRow(2);
        RunPostProcessingPass("MP_calcPixelSubSharpen", width, height, buffer, buffer, params, mainRun,
                              start + float(20 + 2 * (k - 1)) * unit, unit, false, false);
        setRow(2);
        RunPostProcessingPass("MP_calcPixelSubDeNoiseAverage", width, height, buffer, buffer, params, mainRun,
                              start + float(21 + 2 * (k - 1)) * unit, unit, false, false);
    }
    setRow(2);
    RunPostProcessingPass("MP_calcPixelSubSharpen", width, height, buffer, buffer, params, mainRun,
                          start + float(2 * iterations + 21) * unit, unit, false, download);
}

// Chooses how an operator's kernel is run. Tone mapping and original blend are handled the same
// way in both kinds of run, while the multi-pass denoise variants are kept to the main run; a
// secondary buffer gets them as one plain pass.
void CPostProcessing::runOperator(const SPPOperator& op, MP_Params* params, uint16_t* buffer, int width,
                                  int height, const uint16_t* chainInput, bool mainRun, float start, float range,
                                  bool upload, bool download)
{
    const QByteArray kernel = op.strKernel.toUtf8();
    if (MP_isTonemappingKernel(kernel.constData())) {
        runToneMapping(op, params, buffer, width, height, mainRun, start, range, upload, download);
        return;
    }
    if (MP_isOriginalBlendKernel(kernel.constData())) {
        // Without the chain input the operator is passed over.
        if (chainInput)
            RunPostProcessingPass(kernel.constData(), width, height, chainInput, buffer, params, mainRun, start,
                                  range, upload, download);
        return;
    }
    if (mainRun) {
        if (const DenoiseRule* rule = denoiseRule(op.strKernel)) {
            runTwoPassDenoise(*rule, params, buffer, width, height, start, range, upload, download);
            return;
        }
        if (op.strKernel == QLatin1String("MP_calcPixelDeNoiseLumIterHD")) {
            runIterativeDenoise(kernel.constData(), params, buffer, width, height, start, range, upload, download);
            return;
        }
    }
    RunPostProcessingPass(kernel.constData(), width, height, buffer, buffer, params, mainRun, start, range, upload,
                          download);
}

// Runs film type and operator chain in place on the display buffer. A missing buffer returns
// before any engine state changes. The main run also drives progress, the running and cancel flags
// and m_bChanged; a secondary run leaves these alone.
void CPostProcessing::Process(int fullWidth, int fullHeight, bool secondary)
{
    int width = 0;
    int height = 0;
    uint16_t* buffer = displayBuffer(secondary, &width, &height);
    if (!buffer)
        return;
    const bool mainRun = !secondary;
    const double startTime = MP_GetTimeStamp();
    const bool logSteps = MP_UI_GetDebugOutput() != 0 && MP_UI_GetRealtimePreview() == 0;
    IPostProcessingHost* host = PostProcessingHost();
    if (mainRun) {
        if (logSteps)
            printf("BEGIN\n");
        MP_ClearBuffer();
        MP_UI_SetCalcRunning(1);
        MP_UI_SetCancelRequest(0);
        host->MarkProjectChanged();
    }
    ReadFilmTypeSettings();

    // Buffers under 32 pixels on a side run without panorama mode. The setting is global, so the
    // old value is kept and put back after the last film type stage.
    const int panoramaMode = MP_UI_GetPanoramaMode();
    if (width < 32 || height < 32)
        MP_UI_SetPanoramaMode(0);

    uint16_t* chainInput = nullptr;
    int activeCount = 0;
    for (const SPPOperator& op : m_Operators) {
        if (!op.bActive)
            continue;
        ++activeCount;
        // The copy is taken before the film type and the first operator change the buffer, and one
        // copy serves every original-blend operator.
        if (!chainInput && MP_isOriginalBlendKernel(op.strKernel.toUtf8().constData())) {
            // The 64-bit product matters for large images: 30000 x 20000 pixels at 6 bytes are 3.6
            // billion bytes, more than an int holds.
            chainInput = static_cast<uint16_t*>(std::malloc(size_t(int64_t(width) * height * 6)));
            if (chainInput)
                MP_MT_CopyImage(buffer, chainInput, width, height);
        }
    }
    host->ApplyLuminanceWeights();

    if (MP_UI_GetFilmTypPrePost() == 0) {
        if (mainRun && logSteps)
            printf("Process Filmtype (Pre) --------------------------------------------\n");
        ProcessFilmType(fullWidth, fullHeight, secondary, buffer, width, height);
    }
    if (mainRun && logSteps)
        printf("Post-Processing ---------------------------------------------------\n");

    // Each active operator gets an equal share of the progress; the lower bound of 1 avoids a
    // division by zero for an empty chain.
    const float operators = float(qMax(activeCount, 1));
    const int forcedMode = MP_UI_GetCalcForceMode();
    const auto params = std::make_unique<MP_Params>();
    int done = 0;
    for (int index = 0; index < m_Operators.size(); ++index) {
        const SPPOperator& op = m_Operators[index];
        if (!op.bActive)
            continue;
        const QByteArray kernel = op.strKernel.toUtf8();
        const bool maskOperator = MP_isMaskKernel(kernel.constData()) != 0;
        const bool active = IsOperatorActive(op);
        *params = MP_Params();
        FillBaseParameters(params.get(), fullWidth, fullHeight, width, height);
        if (op.bReadBWPoint)
            MP_GetMinMaxLuminance(float(width), float(height), buffer, &params->lummin, &params->lummax);
        const int geometryRow = MP_getOpacityParameterIndex(kernel.constData());

        // The mask blending below works on the host buffer after each operator, so the CPU mode
        // set here stays for all later operators until the loop has ended.
        if (maskOperator) {
            MP_AllocMaskPlanes(width, height);
            MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        }

        float prePassShare = 0.0f;
        const bool prePass = op.iprecalcSmooth > 0;
        if (prePass) {
            const bool upload = IsPreviousStepOnCPU(index);
            // The next step may be this operator's kernel, its black-and-white point pass or a
            // later operator, whichever comes first with an effect.
            const bool download = active       ? onCpu(kernel.constData())
                                  : op.bCalcBW ? onCpu(kBlackWhitePoint)
                                               : IsNextStepOnCPU(index);
            clearRows(params.get());
            params->p[0][0] = 0.05f;
            const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
            std::memcpy(params->p[2], curve, sizeof(curve));
            // The pre-pass takes over the second value of the operator's layer row and its
            // geometry row, so it covers the same area; 100 stands where the operator has no such
            // row.
            params->p[3][1] = 100.0f;
            if (geometryRow >= 1 && geometryRow - 1 < op.Parameters.size())
                params->p[3][1] = op.Parameters[geometryRow - 1].pfValues[1];
            if (geometryRow >= 0 && geometryRow < op.Parameters.size())
                std::memcpy(params->p[4], op.Parameters[geometryRow].pfValues, sizeof(params->p[4]));
            RunPostProcessingPass(kLocalContrast, width, height, buffer, buffer, params.get(), mainRun,
                                  float(done) / operators, 0.5f / operators, upload, download);
            prePassShare = 0.5f;
        }
        // Replaces the rows of the pre-pass with the operator's own, while the base parameters
        // remain.
        copyBlocks(op, params.get());

        const float start = (float(done) + prePassShare) / operators;
        const float range = (1.0f - prePassShare) / operators;
        if (mainRun) {
            ProgressSendMessageValue(5, op.strName, 0, start);
            if (g_pObserver)
                g_pObserver->Progress(start);
        }
        const bool upload = prePass ? onCpu(kLocalContrast) : IsPreviousStepOnCPU(index);
        const bool download = op.bCalcBW ? onCpu(kBlackWhitePoint) : IsNextStepOnCPU(index);
        runOperator(op, params.get(), buffer, width, height, chainInput, mainRun, start, range, upload,
                    download);

        if (op.bCalcBW) {
            // Mirrors the download choice above: the image comes from the kernel if it had an
            // effect, else from the pre-pass, else from an earlier operator.
            const bool bwUpload = active ? onCpu(kernel.constData())
                                  : prePass ? onCpu(kLocalContrast)
                                            : IsPreviousStepOnCPU(index);
            clearRows(params.get());
            MP_GetMinMaxLuminance(float(width), float(height), buffer, &params->lummin, &params->lummax);
            RunPostProcessingPass(kBlackWhitePoint, width, height, buffer, buffer, params.get(), false, 0.0f, 0.0f,
                                  bwUpload, IsNextStepOnCPU(index));
        }
        if (mainRun)
            reportProgress((float(done) + 1.0f) / operators);

        // Holds the image as it was before this operator, once a mask operator has allocated the
        // planes. Other operators are blended with it through the mask; a mask operator only
        // renews it. The copy afterwards makes the result the base for the next operator, so it
        // must follow the blend.
        unsigned short* before = MP_GetMaskImagePlane();
        if (before && MP_GetMaskPlaneWidth() == width && MP_GetMaskPlaneHeight() == height) {
            if (!maskOperator)
                MP_MT_BlendByMaskPlane(width, height, before, buffer, MP_GetMaskPlane());
            MP_MT_CopyImage(buffer, before, width, height);
        }
        ++done;
    }

    MP_FreeMaskPlanes();
    // Undoes the CPU mode a mask operator may have set, before a film type stage that follows the
    // chain.
    MP_UI_SetCalcForceMode(forcedMode);
    if (mainRun)
        reportProgress(1.0f);
    if (MP_UI_GetFilmTypPrePost() != 0) {
        if (mainRun && logSteps)
            printf("Process Filmtype (Post) -------------------------------------------\n");
        ProcessFilmType(fullWidth, fullHeight, secondary, buffer, width, height);
    }
    std::free(chainInput);
    if (mainRun)
        m_bChanged = false;
    MP_UI_SetPanoramaMode(panoramaMode);

    const double elapsed = MP_GetElapsedMs(startTime);
    if (mainRun && logSteps)
        printf("END\n");
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms Process()\n", elapsed);
    if (!MP_UI_GetVideoProcessing())
        host->ReportHighestCalcTime(int(elapsed));
    if (mainRun) {
        MP_UI_SetCalcRunning(0);
        // The request is read before it is reset below; a cancelled run clears the buffer and
        // tells the host.
        if (MP_UI_GetCancelRequest()) {
            MP_ClearBuffer();
            host->MarkPreviewCancelled();
        }
        MP_UI_SetCancelRequest(0);
    }
    fflush(stdout);
}
