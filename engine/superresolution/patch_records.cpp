/*
 * Collects the learning records of one 2 x 2 block. Each channel is sampled from both images, and
 * contrast and repetition are judged on the low samples alone. Channels that pass are appended
 * first, then blends of channel pairs, so blends are what gets lost first when the arrays fill up.
 */
#include "engine/superresolution/patch_records.h"

#include "engine/superresolution/sr_state.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMaxRecords = MP_SR_RECORD_CAPACITY - 1;

void samples(const uint16_t* block, int width, int channel, MP_SR_Quad out)
{
    const int64_t row = (int64_t)width * 3;
    out[0] = block[channel];
    out[1] = block[3 + channel];
    out[2] = block[row + channel];
    out[3] = block[row + 3 + channel];
}

// The measure is the mean absolute deviation in whole numbers: 100, 100, 100, 140 have mean 110
// and deviation (10 + 10 + 10 + 30) / 4 = 15, so they are flat for a threshold of 16 but not of
// 15.
bool flat(const MP_SR_Quad v, int threshold)
{
    const int m = (v[0] + v[1] + v[2] + v[3]) >> 2;
    const int d = (std::abs(v[0] - m) + std::abs(v[1] - m) + std::abs(v[2] - m) + std::abs(v[3] - m)) >> 2;
    return d < threshold;
}

// Only the high bytes count: 0x1200 and 0x12FF match, while 0x12FF and 0x1300 do not.
bool repeats(const MP_SR_Quad a, const MP_SR_Quad b)
{
    for (int i = 0; i < 4; ++i)
        if ((a[i] >> 8) != (b[i] >> 8))
            return false;
    return true;
}

void append(const MP_SR_Quad low, const MP_SR_Quad high, MP_SR_Quad* lowRecords, MP_SR_Quad* highRecords,
            int* count)
{
    // A full array drops the record without a sign to the caller.
    if (*count >= kMaxRecords)
        return;
    for (int i = 0; i < 4; ++i) {
        lowRecords[*count][i] = low[i];
        highRecords[*count][i] = high[i];
    }
    ++*count;
}

}  // namespace

void MP_SR_CollectPatchRecords(const uint16_t* low, int lowWidth, const uint16_t* high, int highWidth,
                               MP_SR_Quad* lowRecords, MP_SR_Quad* highRecords, int* count, int blendSteps)
{
    MP_SR_Quad L[3], H[3];
    bool isFlat[3];
    const int threshold = MP_SR_settings.SReq;
    for (int c = 0; c < 3; ++c) {
        samples(low, lowWidth, c, L[c]);
        samples(high, highWidth, c, H[c]);
        isFlat[c] = flat(L[c], threshold);
    }
    if (isFlat[0] && isFlat[1] && isFlat[2])
        return;
    const bool r10 = repeats(L[1], L[0]);
    const bool r20 = repeats(L[2], L[0]);
    const bool r21 = repeats(L[2], L[1]);

    if (!isFlat[0])
        append(L[0], H[0], lowRecords, highRecords, count);
    if (!isFlat[1] && !r10)
        append(L[1], H[1], lowRecords, highRecords, count);
    if (!isFlat[2] && !r20 && !r21)
        append(L[2], H[2], lowRecords, highRecords, count);

    const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const bool pairRepeats[3] = {r10, r20, r21};
    const int s2 = 2 * (blendSteps > 0 ? blendSteps : 1);
    for (int p = 0; p < 3; ++p) {
        const int a = pairs[p][0], b = pairs[p][1];
        if (pairRepeats[p] || (isFlat[a] && isFlat[b]))
            continue;
        // The range spans both channels, so a flat channel far from its partner's level still
        // widens it.
        int lo = L[a][0], hi = L[a][0];
        for (int i = 0; i < 4; ++i) {
            lo = std::min(lo, std::min(L[a][i], L[b][i]));
            hi = std::max(hi, std::max(L[a][i], L[b][i]));
        }
        const int range = hi - lo;
        int q = 0;
        // q counts the thresholds the range reaches; j = 0 always counts, so q is at least 1,
        // which gives no mix. With blendSteps 4 the thresholds lie about 8192 apart, so a range of
        // 30000 gives q = 4 and mixes at 1/4, 2/4 and 3/4.
        for (int j = 0; j < s2; ++j)
            q += range >= (j * 65535) / s2;
        for (int k = 1; k < q; ++k) {
            MP_SR_Quad lowMix, highMix;
            for (int i = 0; i < 4; ++i) {
                // The weights add up to q, so a mix stays within 0..65535 and can index a tone
                // curve. Low and high share the weights, which keeps the pair matched.
                lowMix[i] = (L[a][i] * k + L[b][i] * (q - k)) / q;
                highMix[i] = (H[a][i] * k + H[b][i] * (q - k)) / q;
            }
            append(lowMix, highMix, lowRecords, highRecords, count);
        }
    }
}
