/*
 * Builds a brush footprint that follows picture edges, then applies it to 16-bit grey masks.
 * MP_UI_CalcSPBrush copies the picture around the pointer into a window, blurs it, measures an
 * edge value per cell and spreads opacity from the centre into the shared plane, by region growing
 * or by rays. The paint and blur strokes read that plane, so a footprint must be calculated before
 * them. The planes are static and unlocked, hence footprints and strokes must run one after
 * another. The Boolean paste at the end uses none of them and combines two whole masks.
 */
#include "engine/latent/sp_brush.h"

#include "engine/filters/box_blur.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kSPB = MP_SP_BRUSH_SIZE;
constexpr int kSPC = MP_SP_BRUSH_CENTRE;
constexpr int64_t kSPBrushCells = (int64_t)kSPB * kSPB;
constexpr int kSPFrontierCap = 11311;
constexpr int kSPGenerationCap = 1999396;

// The brush plane and its work planes live for the whole run, so that the
// footprint needs no allocation at every pointer move.
uint16_t g_spBrushPlane[kSPBrushCells];
uint16_t g_spBrushWindow[kSPBrushCells * 3];
// Scratch for the window blur and, once the edge plane is built, for the softness blur of the
// brush plane.
uint16_t g_spBrushWindowTemp[kSPBrushCells * 3];
uint16_t g_spBrushEdges[kSPBrushCells];
// 0 is a free cell inside the disc, 1 a cell outside it, 2 a cell already reached by the region
// growing.
unsigned char g_spBrushDisc[kSPBrushCells];
int32_t g_spBrushEdgeCost[65536];
float g_spBrushEdgeCostSetting = -1.0f;

struct SPBrushJob {
    int x;
    int y;
    int width;
    int height;
    const uint16_t* picture;
    float edgeSetting;
    int edgeRadius;
    int threshold;
    int64_t discArea;  // o
    int radius;
    int rays;
    int opacity14;
    // strokes
    uint16_t* mask;
    int level;
    int direction;
    int firstColumn;  // brush columns on the mask
    int endColumn;
    const uint16_t* copy;  // the blur stroke's copy of the mask
    int boxRadius;
};

void MP_CalcSPBrushCostRows(TaskFuncParams band)
{
    const SPBrushJob& job = *(const SPBrushJob*)band.job;
    const float f = job.edgeSetting;
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        // Energy a ray loses for an edge value i above the threshold. With f = 1 the exponent is
        // 0.75, so i = 4096 costs about 8,192; with f = 0 every cost is 0.
        const int v = (int)(f * 65535.0f * std::pow((float)i / 65535.0f, 1.0f - 0.25f * f));
        g_spBrushEdgeCost[i] = std::min(65535, v);
    }
}

void MP_CalcSPBrushWindowRows(TaskFuncParams band)
{
    const SPBrushJob& job = *(const SPBrushJob*)band.job;
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        const int py = std::clamp(job.y + i - kSPC, 0, job.height - 1);
        const uint16_t* src = job.picture + (int64_t)py * job.width * 3;
        uint16_t* dst = g_spBrushWindow + (int64_t)i * kSPB * 3;
        for (int j = 0; j < kSPB; ++j) {
            const int px = std::clamp(job.x + j - kSPC, 0, job.width - 1);
            dst[j * 3] = src[px * 3];
            dst[j * 3 + 1] = src[px * 3 + 1];
            dst[j * 3 + 2] = src[px * 3 + 2];
        }
    }
}

// Largest channel difference to the 12 cells at city-block distance 1 or 2.
void MP_CalcSPBrushEdgeRows(TaskFuncParams band)
{
    const SPBrushJob& job = *(const SPBrushJob*)band.job;
    static const int kOffsets[12][2] = {{-2, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -2}, {0, -1},
                                        {0, 1},  {0, 2},   {1, -1}, {1, 0},  {1, 1},  {2, 0}};
    const int re = job.edgeRadius;
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        const int di = std::abs(i - kSPC);
        // Half width of the edge disc in this row; the right end is exclusive. With re = 5 and di
        // = 3, h is 4 and columns kSPC - 4 to kSPC + 3 are measured.
        const int h = re >= di ? (int)std::sqrt((float)(re * re - di * di)) : 0;
        uint16_t* out = g_spBrushEdges + (int64_t)i * kSPB;
        const int c0 = std::max(0, kSPC - h);
        const int c1 = std::min(kSPB, kSPC + h);
        // Cells outside get the highest edge value. Region growing stops there once edge detection
        // is on, since the threshold is then far below 65535.
        for (int j = 0; j < c0; ++j)
            out[j] = 65535;
        for (int j = std::max(c0, c1); j < kSPB; ++j)
            out[j] = 65535;
        for (int j = c0; j < c1; ++j) {
            const uint16_t* centre = g_spBrushWindow + ((int64_t)i * kSPB + j) * 3;
            int edge = 0;
            for (const auto& o : kOffsets) {
                const int ni = std::clamp(i + o[0], 0, kSPB - 1);
                const int nj = std::clamp(j + o[1], 0, kSPB - 1);
                const uint16_t* n = g_spBrushWindow + ((int64_t)ni * kSPB + nj) * 3;
                for (int c = 0; c < 3; ++c)
                    edge = std::max(edge, std::abs((int)centre[c] - (int)n[c]));
            }
            out[j] = (uint16_t)edge;
        }
    }
}

void MP_CalcSPBrushDiscRows(TaskFuncParams band)
{
    const SPBrushJob& job = *(const SPBrushJob*)band.job;
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        const int64_t dr = i - kSPC;
        unsigned char* out = g_spBrushDisc + (int64_t)i * kSPB;
        for (int j = 0; j < kSPB; ++j) {
            const int64_t dc = j - kSPC;
            // The cells marked 1 are what keeps the region growing inside the plane, as it checks
            // no index of its own.
            out[j] = dr * dr + dc * dc > job.discArea ? 1 : 0;
        }
    }
}

inline void spBrushStampMax(int64_t cell, uint16_t value)
{
    std::atomic_ref<uint16_t> target(g_spBrushPlane[cell]);
    uint16_t current = target.load(std::memory_order_relaxed);
    while (current < value && !target.compare_exchange_weak(current, value, std::memory_order_relaxed)) {
    }
}

// Rays of falling energy from the centre; an edge above the threshold costs
// extra energy. Rays of one band may cross those of another, so every stamp
// is an atomic maximum and the plane does not depend on their order.
void MP_CalcSPBrushRays(TaskFuncParams band)
{
    const SPBrushJob& job = *(const SPBrushJob*)band.job;
    const float r = (float)job.radius;
    for (int k = band.rowBegin; k < band.rowEnd; ++k) {
        const float a = (float)k / (float)job.rays * 6.2831855f;
        const int dr = -(int)(std::cos(a) * r);
        const int dc = -(int)(std::sin(a) * r);
        const float len = std::sqrt((float)(dr * dr + dc * dc));
        // At radius 1 the direction for k = 1 of 6 rays truncates from (0.5, 0.87) to (0, 0);
        // without this test the steps below would divide by 0.
        if (!(len > 0.0f))
            continue;
        // Positions and steps are 16.16 fixed point, so each round moves about one cell along the
        // ray. A ray of length 100 loses 655 energy per step and fades out after about 100 steps.
        const int stepR = (int)((float)dr / len * 65536.0f);
        const int stepC = (int)((float)dc / len * 65536.0f);
        const int fall = (int)(65536.0f / len);
        int posR = kSPC << 16;
        int posC = kSPC << 16;
        int energy = 65535;
        while (energy >= 1) {
            const int row = posR >> 16;
            const int col = posC >> 16;
            // The truncated fall lets a long ray run a few cells past its
            // radius: it ends at the window's border.
            if (row < 1 || row > kSPB - 2 || col < 1 || col > kSPB - 2)
                break;
            // 16384 x 65535 stays below 2^30, so an opacity up to 1 does not overflow the int.
            const uint16_t v = (uint16_t)((job.opacity14 * energy) >> 14);
            const int64_t cell = (int64_t)row * kSPB + col;
            // The stamp is a plus of five cells, which covers gaps between neighbouring rays; the
            // border test above leaves one cell free on each side for it.
            spBrushStampMax(cell, v);
            spBrushStampMax(cell - kSPB, v);
            spBrushStampMax(cell + kSPB, v);
            spBrushStampMax(cell - 1, v);
            spBrushStampMax(cell + 1, v);
            const int edge = g_spBrushEdges[cell];
            // Charged after the stamp, so the first edge cell is still painted with the energy the
            // ray arrived with. The difference is at least 1 and indexes the table built for the
            // same setting.
            if (edge > job.threshold)
                energy -= g_spBrushEdgeCost[edge - job.threshold];
            posR += stepR;
            posC += stepC;
            energy -= fall;
        }
    }
}

// Region growing from the centre through cells inside the disc whose edge
// value stays below the threshold; runs in the calling thread.
void spBrushGrowRegion(const SPBrushJob& job, float opacity)
{
    std::vector<int32_t> frontier, next;
    frontier.reserve(kSPFrontierCap);
    next.reserve(kSPFrontierCap);
    const int64_t centre = (int64_t)kSPC * kSPB + kSPC;
    g_spBrushDisc[centre] = 2;
    g_spBrushPlane[centre] = (uint16_t)(int)((double)opacity * 65535.0);
    frontier.push_back((int32_t)centre);
    const double o = (double)job.discArea;
    const int64_t neighbours[4] = {-kSPB, -1, 1, kSPB};
    for (int generation = 0; generation < kSPGenerationCap && !frontier.empty(); ++generation) {
        next.clear();
        for (const int32_t cell : frontier) {
            for (const int64_t step : neighbours) {
                const int64_t n = cell + step;
                // A cell over the frontier cap is skipped without being marked, so a later
                // generation may still take it.
                if (g_spBrushDisc[n] != 0 || g_spBrushEdges[n] >= job.threshold ||
                    (int)next.size() >= kSPFrontierCap)
                    continue;
                // Marked at once, so another frontier cell cannot add it a second time.
                g_spBrushDisc[n] = 2;
                const int64_t dr = n / kSPB - kSPC;
                const int64_t dc = n % kSPB - kSPC;
                // Opacity falls with the squared distance: at radius 10 (o = 100), opacity 1 and
                // distance 5 the cell gets 0.75 x 65535 = 49151, and on the rim 0.
                g_spBrushPlane[n] = (uint16_t)(int)((o - (double)(dc * dc) - (double)(dr * dr)) * opacity * 65535.0 / o);
                next.push_back((int32_t)n);
            }
        }
        frontier.swap(next);
    }
}

// Brush rows on the mask for a brush centred on (x, y).
void spBrushSpan(int centre, int size, int* first, int* end)
{
    *first = std::max(0, kSPC - centre);
    *end = centre + kSPC > size ? size - centre + kSPC : kSPB;
    *end = std::min(*end, kSPB);
}

void MP_SPBrushPaintRows(TaskFuncParams band)
{
    const SPBrushJob& job = *(const SPBrushJob*)band.job;
    const int level = job.level;
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        const uint16_t* brush = g_spBrushPlane + (int64_t)i * kSPB;
        uint16_t* row = job.mask + (int64_t)(job.y + i - kSPC) * job.width;
        for (int j = job.firstColumn; j < job.endColumn; ++j) {
            // The weight is at most 8191 of 16384, just under half, and each call paints two
            // strokes: with a full brush a pixel at 0 raised towards level 65535 goes to 32763,
            // then 49146.
            const int k = brush[j] >> 3;
            uint16_t& pixel = row[job.x + j - kSPC];
            const int p = pixel;
            if (job.direction == 1 ? p < level : p > level)
                pixel = (uint16_t)(((16384 - k) * p + k * level) >> 14);
        }
    }
}

void MP_SPBrushBlurRows(TaskFuncParams band)
{
    const SPBrushJob& job = *(const SPBrushJob*)band.job;
    const int w = job.width;
    const int h = job.height;
    const int d = job.boxRadius;
    const int c0 = std::max(0, job.x - kSPC + job.firstColumn - d);
    const int c1 = std::min(w, job.x - kSPC + job.endColumn + d);
    std::vector<int64_t> columnSums((size_t)std::max(0, c1 - c0));
    for (int i = band.rowBegin; i < band.rowEnd; ++i) {
        const uint16_t* brush = g_spBrushPlane + (int64_t)i * kSPB;
        const int py = job.y + i - kSPC;
        const int r0 = std::clamp(py - d, 0, h - 1);
        const int r1 = std::clamp(py + d, 0, h - 1);
        // Each column is summed over the box's rows once per brush row, so a pixel below adds at
        // most 2d + 1 column sums instead of the whole box.
        for (int c = c0; c < c1; ++c) {
            // Sums come from the copy, since earlier rows and other bands may already have changed
            // the mask.
            int64_t sum = 0;
            for (int r = r0; r <= r1; ++r)
                sum += job.copy[(int64_t)r * w + c];
            columnSums[c - c0] = sum;
        }
        uint16_t* row = job.mask + (int64_t)py * w;
        for (int j = job.firstColumn; j < job.endColumn; ++j) {
            const int u = brush[j];
            // Below 8 the weight u / 8 is 0 and the pixel would not change.
            if (u <= 7)
                continue;
            const int px = job.x + j - kSPC;
            const int b0 = std::clamp(px - d, 0, w - 1);
            const int b1 = std::clamp(px + d, 0, w - 1);
            int64_t sum = 0;
            for (int c = b0; c <= b1; ++c)
                sum += columnSums[c - c0];
            // The divisor counts the clipped box: with d = 4 it is 81 cells well inside the mask
            // but 25 in a corner, so borders do not darken.
            const int avg = (int)(sum / ((int64_t)(r1 - r0 + 1) * (b1 - b0 + 1)));
            const int k = u / 8;
            row[px] = (uint16_t)(((16384 - k) * row[px] + avg * k) >> 14);
        }
    }
}

struct SPPasteJob {
    int mode;
    int width;
    const uint16_t* source;
    uint16_t* destination;
};

void MP_CalcSPGrey16PasteRows(TaskFuncParams band)
{
    const SPPasteJob& job = *(const SPPasteJob*)band.job;
    const int64_t first = (int64_t)band.rowBegin * job.width;
    const int64_t end = (int64_t)band.rowEnd * job.width;
    const uint16_t* s = job.source;
    uint16_t* d = job.destination;
    // On masks of only 0 and 65535 the modes 1, 2 and 3 act as union, intersection and exclusive
    // or; an unknown mode leaves the destination alone.
    switch (job.mode) {
    case 0:
        std::memmove(d + first, s + first, (size_t)(end - first) * 2);
        break;
    case 1:
        for (int64_t k = first; k < end; ++k)
            d[k] = std::max(d[k], s[k]);
        break;
    case 2:
        for (int64_t k = first; k < end; ++k)
            d[k] = std::min(d[k], s[k]);
        break;
    case 3:
        for (int64_t k = first; k < end; ++k)
            d[k] = (uint16_t)std::abs((int)d[k] - (int)s[k]);
        break;
    default:
        break;
    }
}

}  // namespace

void MP_UI_CalcSPBrush(int edgeMode, int x, int y, int width, int height, const uint16_t* picture, float size,
                       float opacity, float edgeDetect, float softness)
{
    if (!picture || width <= 0 || height <= 0)
        return;
    const int T = MP_UI_GetIdealThreadCount();
    SPBrushJob job{};
    job.x = x;
    job.y = y;
    job.width = width;
    job.height = height;
    job.picture = picture;
    job.radius = std::max(1, (int)(size * 705.0f));
    job.discArea = std::max<int64_t>(1, (int64_t)job.radius * job.radius);
    const float e0 = edgeDetect < 0.001f ? 0.0f : edgeDetect;
    const float f = std::pow(e0, 0.166f);
    job.edgeSetting = f;
    // With detection off the threshold lies above every 16-bit edge value, so nothing blocks. The
    // small power makes weak settings count: edgeDetect 0.001 already gives f of about 0.32 and a
    // threshold near 12,580, while 1 gives 20.
    job.threshold = f < 0.001f ? 65536 : (int)((1.0f - f) * 16384.0f + (1.0f - 0.99f * f) * 2048.0f);
    TaskFuncParams templ = {};
    templ.job = &job;
    if (f != g_spBrushEdgeCostSetting) {
        MP_RunBandsToCompletion(MP_CalcSPBrushCostRows, &templ, 65536, T);
        g_spBrushEdgeCostSetting = f;
    }

    // Only the rows that the blur and the edge plane read are copied.
    job.edgeRadius = std::max(1, (int)(size * 704.0f));
    // Rows left unblurred at the top and at the bottom. The radius must not exceed 709, or g turns
    // negative; size 1 gives radius 705 and g = 4.
    const int g = job.radius < 2 ? kSPC : 709 - job.radius;
    const int firstRow = std::max(0, std::min(g, kSPC - 2 - job.edgeRadius));
    const int endRow = std::min(kSPB, std::max(kSPB - g, kSPC + 3 + job.edgeRadius));
    MP_RunBandsRange(MP_CalcSPBrushWindowRows, &templ, firstRow, endRow, T);
    if (kSPB - 2 * g > 0)
        MP_MT_BoxBlurRGB48Temp(4, 1, kSPB, kSPB - 2 * g, g_spBrushWindow + (int64_t)g * kSPB * 3,
                               g_spBrushWindow + (int64_t)g * kSPB * 3, 6, 6, g_spBrushWindowTemp);
    // Runs over all rows, also those not copied, so that cells outside the disc get 65535 and not
    // values from an earlier brush.
    MP_RunBands(MP_CalcSPBrushEdgeRows, &templ, kSPB, T);

    if (edgeMode == 2) {
        std::memset(g_spBrushPlane, 0, sizeof(g_spBrushPlane));
        MP_RunBands(MP_CalcSPBrushDiscRows, &templ, kSPB, T);
        spBrushGrowRegion(job, opacity);
    } else if (edgeMode == 1) {
        // The rays only ever raise a cell, so the old footprint would otherwise show through.
        std::memset(g_spBrushPlane, 0, sizeof(g_spBrushPlane));
        job.rays = (int)((float)job.radius * 6.2831855f);
        job.opacity14 = (int)(opacity * 16384.0f);
        MP_RunBands(MP_CalcSPBrushRays, &templ, job.rays, T);
    } else {
        // Other modes keep the last footprint, though window and edges are already replaced.
        return;
    }

    // Softness 0.25 at radius 200 gives 0.125 x 20 = 2.5, so a blur radius of 2; a result of 0
    // leaves the plane sharp.
    const int sr = (int)(std::pow(softness, 1.5f) * (float)job.radius * 0.1f);
    uint16_t* temp = g_spBrushWindowTemp;
    if (sr == 1)
        MP_MT_BoxBlurGrey16Temp(1, 1, kSPB, kSPB, g_spBrushPlane, g_spBrushPlane, 2, 2, temp);
    else if (sr > 1)
        MP_MT_BoxBlurGrey16Temp(sr, 2, kSPB, kSPB, g_spBrushPlane, g_spBrushPlane, 2, 2, temp);
}

const uint16_t* MP_UI_GetSPBrush()
{
    // The caller gets the plane itself, not a copy: the next footprint overwrites it.
    return g_spBrushPlane;
}

void MP_UI_SPBrushPaintGrey16(int x, int y, int width, int height, uint16_t* mask, uint16_t level, int direction)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    SPBrushJob job{};
    job.x = x;
    job.y = y;
    job.width = width;
    job.mask = mask;
    job.level = level;
    job.direction = direction;
    int firstRow, endRow;
    // Brush row i falls on mask row y + i - kSPC, so for y = 0 the first usable row is kSPC. A
    // brush wholly off the mask gives an empty span and returns below.
    spBrushSpan(y, height, &firstRow, &endRow);
    spBrushSpan(x, width, &job.firstColumn, &job.endColumn);
    if (firstRow >= endRow || job.firstColumn >= job.endColumn)
        return;
    TaskFuncParams templ = {};
    templ.job = &job;
    const int T = MP_UI_GetIdealThreadCount();
    for (int stroke = 0; stroke < 2; ++stroke)
        MP_RunBandsRange(MP_SPBrushPaintRows, &templ, firstRow, endRow, T);
}

void MP_UI_SPBrushFillGrey16(int x, int y, int width, int height, uint16_t* mask)
{
    MP_UI_SPBrushPaintGrey16(x, y, width, height, mask, 65535, 1);
}

void MP_UI_SPBrushEraseGrey16(int x, int y, int width, int height, uint16_t* mask)
{
    // Direction -1 is needed here: with 1 no pixel lies below 0 and nothing would change.
    MP_UI_SPBrushPaintGrey16(x, y, width, height, mask, 0, -1);
}

void MP_UI_SPBrushRaiseGrey16(int x, int y, int width, int height, uint16_t* mask, uint16_t level)
{
    MP_UI_SPBrushPaintGrey16(x, y, width, height, mask, level, 1);
}

void MP_UI_SPBrushLowerGrey16(int x, int y, int width, int height, uint16_t* mask, uint16_t level)
{
    MP_UI_SPBrushPaintGrey16(x, y, width, height, mask, level, -1);
}

void MP_UI_SPBrushBlurGrey16(int x, int y, int width, int height, uint16_t* mask)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    const double megapixels = (double)width * height / 1000000.0;
    const int d = megapixels < 8.0 ? 4 : (megapixels < 33.0 ? 5 : 6);
    uint16_t* copy = (uint16_t*)MP_GetBuffer((uint64_t)width * height * 2);
    if (!copy)
        return;
    // Only the part around the brush is copied, widened by the box radius d; the rest of the
    // buffer is not filled here, so a wider box needs a wider copy.
    const int r0 = std::max(0, y - d - kSPC);
    const int r1 = std::min(height, y + d + kSPC);
    const int c0 = std::max(0, x - d - kSPC);
    const int c1 = std::min(width, x + d + kSPC);
    for (int r = r0; r < r1 && c0 < c1; ++r)
        std::memcpy(copy + (int64_t)r * width + c0, mask + (int64_t)r * width + c0, (size_t)(c1 - c0) * 2);

    SPBrushJob job{};
    job.x = x;
    job.y = y;
    job.width = width;
    job.height = height;
    job.mask = mask;
    job.copy = copy;
    job.boxRadius = d;
    int firstRow, endRow;
    spBrushSpan(y, height, &firstRow, &endRow);
    spBrushSpan(x, width, &job.firstColumn, &job.endColumn);
    if (firstRow >= endRow || job.firstColumn >= job.endColumn)
        return;
    TaskFuncParams templ = {};
    templ.job = &job;
    MP_RunBandsRange(MP_SPBrushBlurRows, &templ, firstRow, endRow, MP_UI_GetIdealThreadCount());
}

int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* source, uint16_t* destination)
{
    const double stamp = MP_GetTimeStamp();
    int result = MP_SUCCESS;
    if (!source || !destination) {
        // Pointers are tested before the size, so a null mask of zero size reports MP_ZEROPOINTER.
        result = MP_ZEROPOINTER;
    } else if (width <= 0 || height <= 0) {
        result = MP_NORESOLUTION;
    } else {
        SPPasteJob job{mode, width, source, destination};
        TaskFuncParams templ = {};
        templ.job = &job;
        MP_RunBands(MP_CalcSPGrey16PasteRows, &templ, height, MP_UI_GetIdealThreadCount());
    }
    if (MP_UI_GetDebugOutput())
        printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_GetElapsedMs(stamp));
    return result;
}
