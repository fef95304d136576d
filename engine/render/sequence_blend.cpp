/*
 * Blends two frames and their merge weights pixel by pixel and writes opaque ARGB32. The entry
 * point checks the arguments, turns blend, strength and background colour into fixed-point
 * integers in one job and launches the row bands. Bands read that job and write separate output
 * rows, so they need no locks. The signed contrast table has to be filled before the call, since
 * nothing here builds it.
 */
#include "engine/render/sequence_blend.h"

#include "engine/filters/curve_tables_64k.h"
#include "engine/render/render_support.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

namespace {

// Lives on the entry point's stack and is written before the launch only; that works because the
// launch waits for its bands.
struct SequenceJob {
    int sw;
    int sh;
    const uint16_t* frame[2];
    const uint16_t* base[2];
    const int16_t* detail[2];
    int W;
    int H;
    uint32_t* dst;
    int gA, gB;  // frame weights, sum 256
    int h, hu;   // strength of the view and of the plain frame
    int viewMode;
    int key[3];  // background channels, lowest bit cleared, x 256
};

// Detail runs from -32768 to 32767, so adding 32768 makes it a table index from 0. Negative sums
// become 0, but nothing caps the top: a weight may pass 65,535.
inline int sequenceWeightOf(const SequenceJob& job, int f, int64_t index)
{
    const int w = (int)job.base[f][index] + 2 * (int)MP_SignedContrastLUT[(int)job.detail[f][index] + 32768];
    return w > 0 ? w : 0;
}

inline int sequenceClampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void MP_SequenceBlendWorker(TaskFuncParams band)
{
    const SequenceJob& job = *(const SequenceJob*)band.job;
    const float columnScale = (float)job.sw / (float)job.W;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        // Nearest row by truncation: with H = 4 and sh = 8, row 3 reads source row 6.
        const int64_t rowIndex = (int64_t)job.sw * (int)((float)y / (float)job.H * (float)job.sh);
        uint32_t* out = job.dst + (int64_t)y * job.W;
        for (int x = 0; x < job.W; ++x) {
            const int64_t index = rowIndex + (int)((float)x * columnScale);
            const uint16_t* a = job.frame[0] + index * 3;
            const uint16_t* b = job.frame[1] + index * 3;
            const int wA = sequenceWeightOf(job, 0, index);
            const int wB = sequenceWeightOf(job, 1, index);
            const bool weightView = job.viewMode == 0 || (job.viewMode == 2 && x < job.W / 2);
            int channel[3];
            if (weightView) {
                // The blended weight on a scale where 256 is full: two weights of 32,768 give 256
                // x 32,768 >> 16 = 128, half frame and half background.
                const int wt = (job.gB * wB + job.gA * wA) >> 16;
                const bool plainCell = ((x & 8) != 0) == ((y & 8) != 0);
                for (int i = 0; i < 3; ++i) {
                    const int c = (job.gB * b[i] + job.gA * a[i]) >> 8;
                    const int k = plainCell ? job.key[i] : job.key[i] >> 1;
                    // Weights above 65,535 would let a channel leave its byte.
                    channel[i] = sequenceClampByte((job.h * ((wt * c + (256 - wt) * k) >> 8) + job.hu * c) >> 16);
                }
            } else {
                // Half as much again as in the weight view: weights of 32,768 give 128 x 3 >> 1 =
                // 192, so c = 40,000 is scaled to 30,000.
                const int wt = (((job.gB * wB + job.gA * wA) >> 16) * 3) >> 1;
                for (int i = 0; i < 3; ++i) {
                    const int c = (job.gB * b[i] + job.gA * a[i]) >> 8;
                    // The 64-bit product is needed because wt has no upper limit. No term is
                    // negative, so the clamp below tests the top alone.
                    const int v = (job.h * (int)(((int64_t)c * wt) >> 8) + job.hu * c) >> 16;
                    channel[i] = v < 255 ? v : 255;
                }
            }
            out[x] = 0xFF000000u | ((uint32_t)channel[0] << 16) | ((uint32_t)channel[1] << 8) | (uint32_t)channel[2];
        }
    }
}

}  // namespace

int MP_MT_RenderSequenceBlend(int sw, int sh, const uint16_t* frameA, const uint16_t* baseA, const int16_t* detailA,
                              const uint16_t* frameB, const uint16_t* baseB, const int16_t* detailB, int W, int H,
                              uint32_t* dst, float blend, float strength, int viewMode, int smooth)
{
    if (!frameA || !baseA || !detailA || !frameB || !baseB || !detailB || !dst)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0 || sw <= 0 || sh <= 0 || viewMode < 0 || viewMode > 2)
        return MP_SUCCESS;
    // A hard switch at the middle: 0.49 shows frame A alone, 0.5 frame B alone.
    if (smooth != 1)
        blend = blend < 0.5f ? 0.0f : 1.0f;
    // The negated compare sends NaN to 0 as well.
    blend = !(blend > 0.0f) ? 0.0f : (blend > 1.0f ? 1.0f : blend);
    strength = !(strength > 0.0f) ? 0.0f : (strength > 1.0f ? 1.0f : strength);
    SequenceJob job{};
    job.sw = sw;
    job.sh = sh;
    job.frame[0] = frameA;
    job.frame[1] = frameB;
    job.base[0] = baseA;
    job.base[1] = baseB;
    job.detail[0] = detailA;
    job.detail[1] = detailB;
    job.W = W;
    job.H = H;
    job.dst = dst;
    job.gB = (int)(blend * 256.0f);
    job.gA = 256 - job.gB;
    // Full strength gives 255 and leaves 1 for the plain frame. The two sum to 256, so a 16-bit
    // value weighted by them and shifted by 16 ends in 0..255.
    job.h = (int)(strength * 255.0f);
    job.hu = 256 - job.h;
    job.viewMode = viewMode;
    const int background = MP_UI_GetBackgroundColor();
    // Puts the byte on the scale of the 16-bit frame values: 0xFF becomes 254 x 256 = 65,024.
    job.key[0] = ((background >> 16) & 0xFE) * 256;
    job.key[1] = ((background >> 8) & 0xFE) * 256;
    job.key[2] = (background & 0xFE) * 256;
    MP_RunRenderBands(MP_SequenceBlendWorker, &job, 0, H);
    return MP_SUCCESS;
}
