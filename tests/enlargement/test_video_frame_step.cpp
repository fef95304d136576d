// The enlargement pipeline without a window: the per-frame step on a clip
// made by ffmpeg, plain and through an effect chain, and the still run on a
// photo written through FreeImage, against the reference bytes of the
// per-frame step and the still path, at 1, 3 and 8 engine threads; and what
// each engine run fixes itself.

#include "enlargement/sr_calc.h"
#include "enlargement/video_frame_step.h"
#include "engine/engine_init.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "model/document_state.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"
#include "tests/support/chain_operators.h"
#include "tests/support/lane_forms.h"
#include "tests/video/video_test_support.h"

#include <FreeImage.h>
#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <array>
#include <vector>

namespace {

uint64_t fnv1a(const void* data, size_t size, uint64_t hash = 1469598103934665603ull)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

// The zoom panel's values as a fresh panel has them, at a destination width.
SSRValues panelValues(int destWidth)
{
    SSRValues v;
    v.iDestWidth = destWidth;
    v.fZoomSliderFactor = 0x1.000038p+1f;
    v.fTone = 0.5f;
    v.fSaturation = 0.5f;
    v.fSharpen = 0.35f;
    v.iSharpenOdrv = 1;
    v.iSRpclen = -1;
    v.iSRpcbit = 6;
    v.iSRpcmp = 130;
    v.iPatchType = 21;
    v.iSRpfcd = 512;
    v.fSRpfcf = 0.024f;
    v.fSRpdnv = 0.22f;
    v.iGammaAlias = 8;
    v.iGammaAdaptive = 256;
    v.iGammaAliasPs = 99;
    v.iSRmse = 17152;
    v.iSReq = 1126;
    v.iSRbc = 20;
    v.iSRpr = 63488;
    v.iColorNorm = 1;
    v.iSRavg = 20;
    v.iSRrskp = 1;
    v.iSRpm = 1;
    v.iMetricType = 1;
    v.fSRpstp = 0.25f;
    v.iSRbpgs = 3;
    v.iSRbpvh = 255;
    v.iSRbppw = 1;
    v.iSRbpbw = 1;
    v.iSRbpbm = 5;
    v.iSRbpty = 1;
    v.bFlushPatchCache = true;
    return v;
}

// A document of one blank exposure of this size, at full size.
std::unique_ptr<CExposureSeries> blankDocument(int width, int height)
{
    auto series = std::make_unique<CExposureSeries>();
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    SExp entry{"/clips/frame.bmp", bitmap, -1.0f};
    series->AddImage(entry);
    if (entry.m_pBitmap)
        FreeImage_Unload(entry.m_pBitmap);
    series->UpdateMaster();
    return series;
}

// The document is loaded in preview mode, as the program does, and worked on
// at full size, as a run and a save do.
class EngineThreads : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        MP_Init("", GetParam(), 1920, 1080);
        CDocumentState::Instance().m_bPreviewMode = true;
    }
    void TearDown() override
    {
        CDocumentState::Instance().m_bPreviewMode = true;
        MP_SR_freeImageMemory();
        MP_Release();
    }
};

constexpr int kClipWidth = 160;
constexpr int kClipHeight = 90;

// The 2 s test clip, decoded to RGB24 frames by ffmpeg.
QByteArray decodedClip()
{
    const QString folder = testsupport::tempDir();
    const QString raw = folder + "/clip.rgb";
    if (!QFile::exists(raw)) {
        const QString clip = videotest::MakeClip(folder + "/clip.mp4", {}, "25", "2",
                                                 QString("%1x%2").arg(kClipWidth).arg(kClipHeight));
        // H.264 decodes to the same pixels everywhere; the colour conversion
        // is asked for its exact form.
        if (!videotest::RunFFmpeg({"-i", clip, "-sws_flags", "accurate_rnd+bitexact+full_chroma_int", "-f",
                                   "rawvideo", "-pix_fmt", "rgb24", raw}))
            return {};
    }
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SClipCase {
    const char* pName;
    int iArtefactLevel;
    bool bFlipY;
    uint64_t uReference;
};

// Reference bytes of the per-frame step: all 50 frames enlarged to 320 x 180.
const SClipCase kClipCases[] = {
    {"plain", 0, false, 0x11cdf894870e1af1ull},
    {"artefacts and flip", 2, true, 0x6c2c72465416a408ull},
};

constexpr size_t kFrameBytes = size_t(kClipWidth) * kClipHeight * 3;

// The per-frame step over the clip's first frames, each enlarged to twice
// its size as a run does (through `chain` when given): the hash of every
// destination frame in turn.
uint64_t frameStepHash(const QByteArray& frames, int frameCount, int artefactLevel, bool flipY,
                       CPostProcessing* chain)
{
    constexpr int dw = 2 * kClipWidth;
    constexpr int dh = 2 * kClipHeight;
    auto document = blankDocument(kClipWidth, kClipHeight);
    CDocumentState::Instance().m_bPreviewMode = false;
    MP_SetFrameNumber(0);
    MP_ClearBufferForced();
    MP_UI_SetVideoProcessing(1);
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    MP_UI_SetVideoFPS(25.0f);
    const SSRVideoJob job = StartSRVideoJob(panelValues(dw), kClipWidth);
    EXPECT_FLOAT_EQ(job.fZoom, 2.0f);
    SVideoFrameSettings settings;
    settings.sr = job.values;
    settings.iArtefactLevel = artefactLevel;
    settings.bFlipY = flipY;
    settings.bChain = chain != nullptr;
    CVideoFrameStep step(document.get(), chain, settings);

    uint64_t hash = 1469598103934665603ull;
    std::vector<uint8_t> destination(size_t(dw) * dh * 3);
    for (int frame = 0; frame < frameCount; ++frame) {
        std::fill(destination.begin(), destination.end(), 0);
        step.Process(frame, reinterpret_cast<const uint8_t*>(frames.constData()) + frame * kFrameBytes,
                     kClipWidth, kClipHeight, destination.data(), dw, dh);
        hash = fnv1a(destination.data(), destination.size(), hash);
    }
    MP_UI_SetVideoProcessing(0);
    return hash;
}

}  // namespace

TEST_P(EngineThreads, FrameStepGivesTheReferenceBytesOfAClip)
{
    const QByteArray frames = decodedClip();
    ASSERT_EQ(frames.size(), qsizetype(50 * kFrameBytes));
    for (const bool wide : testsupport::WideLaneSettings()) {
        for (const SClipCase& test : kClipCases) {
            SCOPED_TRACE(test.pName);
            MP_SetOperatorWideLanes(wide);
            SCOPED_TRACE(MP_OperatorWideLanes() ? "sixteen lanes" : "eight lanes");
            const uint64_t hash = frameStepHash(frames, 50, test.iArtefactLevel, test.bFlipY, nullptr);
            EXPECT_EQ(hash, test.uReference) << std::hex << hash;
        }
    }
    MP_SetOperatorWideLanes(true);
}

// Colour intensity and vibrance have sixteen-lane forms, so on a processor
// with AVX-512 this case holds them to the same bytes as the AVX2 forms.
TEST_P(EngineThreads, FrameStepThroughAColourChainGivesTheReferenceBytes)
{
    const QByteArray frames = decodedClip();
    ASSERT_EQ(frames.size(), qsizetype(50 * kFrameBytes));
    using testsupport::ChainOperator;
    CPostProcessing chain;
    chain.m_Operators = {
        ChainOperator("MP_calcPixelColorIntensity",
                      {{0.7f}, testsupport::kChainOnesCurve, testsupport::kChainFullLayer, {}}),
        ChainOperator("MP_calcPixelColorVibrance",
                      {{0.3f}, testsupport::kChainOnesCurve, testsupport::kChainFullLayer, {}})};
    for (const bool wide : testsupport::WideLaneSettings()) {
        MP_SetOperatorWideLanes(wide);
        SCOPED_TRACE(MP_OperatorWideLanes() ? "sixteen lanes" : "eight lanes");
        const uint64_t hash = frameStepHash(frames, 2, 0, false, &chain);
        EXPECT_EQ(hash, 0x4229e631a917556full) << std::hex << hash;
    }
    MP_SetOperatorWideLanes(true);
    CPostProcessing::FreeDisplayBuffers();
}

TEST_P(EngineThreads, StillRunGivesTheReferenceBytesOfAPhoto)
{
    constexpr int pw = 96;
    constexpr int ph = 64;
    FIBITMAP* photo = FreeImage_Allocate(pw, ph, 24);
    uint32_t seed = 12345;
    for (int y = 0; y < ph; ++y) {
        BYTE* row = FreeImage_GetScanLine(photo, y);
        for (int x = 0; x < pw; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28) - 8;
            row[x * 3 + FI_RGBA_RED] = BYTE(std::clamp(x * 255 / pw + noise, 0, 255));
            row[x * 3 + FI_RGBA_GREEN] = BYTE(std::clamp(y * 255 / ph + noise, 0, 255));
            row[x * 3 + FI_RGBA_BLUE] = BYTE(((x / 8 + y / 8) % 2) ? 200 : 40);
        }
    }
    const QByteArray path = (testsupport::tempDir() + "/photo.png").toLocal8Bit();
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, photo, path.constData(), 0));
    FreeImage_Unload(photo);

    CExposureSeries document;
    SExp entry{QString::fromLocal8Bit(path), FreeImage_Load(FIF_PNG, path.constData(), 0), -1.0f};
    ASSERT_TRUE(document.AddImage(entry));
    if (entry.m_pBitmap)
        FreeImage_Unload(entry.m_pBitmap);
    document.UpdateMaster();
    CDocumentState::Instance().m_bPreviewMode = false;
    document.CalcHDR(true, false);
    ASSERT_EQ(document.m_iWidth, pw);

    for (const bool wide : testsupport::WideLaneSettings()) {
        MP_SetOperatorWideLanes(wide);
        SCOPED_TRACE(MP_OperatorWideLanes() ? "sixteen lanes" : "eight lanes");
        SRCalcStill(panelValues(2 * pw), {document.m_pRGB, pw, ph});
        int rw = 0;
        int rh = 0;
        const uint16_t* result = MP_SR_getFinalImage(&rw, &rh);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(rw, 2 * pw);
        EXPECT_EQ(rh, 2 * ph);
        const uint64_t hash = fnv1a(result, size_t(rw) * rh * 6);
        EXPECT_EQ(hash, 0x66706d5d9d9edb27ull) << std::hex << hash;
    }
    MP_SetOperatorWideLanes(true);
}

INSTANTIATE_TEST_SUITE_P(Threads, EngineThreads, testing::Values(1, 3, 8));
