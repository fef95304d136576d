/*
 * Turns a merge record into pixels, band by band: it weighs the exposure into the result image,
 * paints a false-colour brightness map there, or fills the signed plane with one value. Each job
 * clips its band with mergeRowRange and addresses pixels by absolute row number, so bands that do
 * not overlap write separate memory and may run in any order. The merge and the brightness map
 * share pResultImage, so whichever runs last on a row decides its content.
 */
#include "engine/alignment/merge_record.h"

#include "engine/filters/curve_tables_64k.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows clipped to the image; an empty range when nothing is left.
bool mergeRowRange(const SHDRMergeData& record, int& begin, int& end)
{
    begin = std::max(0, begin);
    end = std::min(record.iHeight, end);
    return record.iWidth > 0 && begin < end;
}

}  // namespace

void SHDRMergeData::MergeRows(int begin, int end)
{
    if (!pResultImage || !mergeRowRange(*this, begin, end))
        return;
    // Without a present exposure there is no weight to divide by; the
    // result stays as it is.
    if (!pExposureImage || !pExposureWeightMap || !pExposureGhostMap)
        return;
    for (int y = begin; y < end; ++y) {
        const int64_t first = int64_t(y) * iWidth;
        for (int x = 0; x < iWidth; ++x) {
            const int64_t i = first + x;
            int w = int(pExposureWeightMap[i]) + 2 * int(MP_SignedContrastLUT[int(pExposureGhostMap[i]) + 32768]);
            // The ghost term can pull w down to zero or below, and w is the divisor of the next
            // step; the floor keeps it positive.
            w = std::max(w, 32);
            const uint32_t sum = uint32_t(w);
            const uint32_t inv = uint32_t(0x80000000u / sum);
            // inv is rounded down, so f is at most 2^31 and fits 32 bits. A w of 32 gives exactly
            // 2^31 and returns the channel unchanged; 48 gives 2^31 - 32 and turns 1000 into 999.
            const uint32_t f = inv * uint32_t(w);
            const uint16_t* p = pExposureImage + i * 3;
            uint16_t* out = pResultImage + i * 3;
            for (int c = 0; c < 3; ++c) {
                const uint64_t channel = uint64_t(p[c]) * f;
                out[c] = uint16_t(std::min<uint64_t>(65535, channel >> 31));
            }
        }
    }
}

void SHDRMergeData::MergeRowsIfResult(int begin, int end)
{
    if (pResultImage)
        MergeRows(begin, end);
}

void SHDRMergeData::WriteLuminanceMap(int begin, int end)
{
    if (!pResultImage || !mergeRowRange(*this, begin, end))
        return;
    static const float kLuminanceMapKeys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    uint16_t palette[256][3];
    for (int i = 0; i < 256; ++i) {
        const float t = float(i) / 256.0f * 5.0f;
        // i ends at 255, so t stays below 5 and k + 1 never passes the last key. Entry 128 has t =
        // 2.5, halfway from cyan to green: 0, 65535, 32767.
        const int k = int(t);
        const float l = t - float(k);
        for (int c = 0; c < 3; ++c)
            palette[i][c] =
                uint16_t(int(((1.0f - l) * kLuminanceMapKeys[k][c] + l * kLuminanceMapKeys[k + 1][c]) * 65535.0f));
    }
    const int present = pExposureImage ? 1 : 0;
    for (int y = begin; y < end; ++y) {
        const int64_t first = int64_t(y) * iWidth;
        for (int x = 0; x < iWidth; ++x) {
            const int64_t i = first + x;
            int index = 0;
            if (present) {
                const uint16_t* p = pExposureImage + i * 3;
                const uint32_t s = uint32_t(p[0]) + p[1] + p[2];
                index = int((((s / 3) >> 8) * uint32_t(65536 / present)) >> 16);
                index = std::clamp(index, 0, 255);
            }
            std::memcpy(pResultImage + i * 3, palette[index], sizeof palette[index]);
        }
    }
}

void SHDRMergeData::FillSignedPlaneRows(int begin, int end, int flag)
{
    if (!pSignedPlane || !mergeRowRange(*this, begin, end))
        return;
    std::fill(pSignedPlane + int64_t(begin) * iWidth, pSignedPlane + int64_t(end) * iWidth, int16_t(flag ? -1 : 0));
}
