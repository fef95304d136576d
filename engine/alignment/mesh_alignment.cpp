/*
 * Corrects local misalignment by bending an image over a mesh. AlignDetail compares
 * median-threshold bitmaps, MP_BuildAlignMesh searches a shift for each mesh point and smooths the
 * shifts, and the warp redraws the image triangle by triangle into a separate target. The bitmap
 * is then rebuilt from that target, which replaces the image only if MP_AlignAccepts agrees.
 * Throughout, x0/y0 is a point's regular position in the target and x1/y1 the source position it
 * is read from.
 */
#include "engine/alignment/mesh_alignment.h"

#include "engine/alignment/align_settings.h"
#include "engine/alignment/alignment_bands.h"
#include "engine/alignment/alignment_search_frame.h"
#include "engine/alignment/alignment_transforms.h"
#include "engine/alignment/median_threshold_bitmap.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The diamond patch: rows dy = -w, -w + 4, ... and in each dx = -k, -k + 4,
// ... up to k = w - |dy|.
struct SDiamond {
    int radius = 0;
    int samples = 0;
};

SDiamond diamondOf(int radius)
{
    SDiamond d{radius, 0};
    for (int dy = -radius; dy <= radius; dy += 4) {
        const int k = radius - std::abs(dy);
        // A row holds 2k / 4 + 1 samples, rounded down. Radius 10 has rows with k = 0, 4, 8, 8, 4,
        // 0, so 1 + 3 + 5 + 5 + 3 + 1 = 18. SPointSearch::count must step the same way, as it
        // measures misses against this total.
        d.samples += ((2 * k + 1) >> 2) + 1;
    }
    return d;
}

// One instance serves the mesh points in turn, so copyPatch must load a point's surroundings
// before count compares against them. Reads past an edge repeat the edge pixel.
struct SPointSearch {
    const uint8_t* reference;
    const uint8_t* bitmap;
    int width, height;
    SDiamond diamond;
    int accepting;  // Hmin
    std::vector<uint8_t> patch;

    int clampX(int x) const { return std::clamp(x, 0, width - 1); }
    int clampY(int y) const { return std::clamp(y, 0, height - 1); }
    uint8_t ref(int x, int y) const { return reference[int64_t(clampY(y)) * width + clampX(x)]; }
    uint8_t img(int x, int y) const { return bitmap[int64_t(clampY(y)) * width + clampX(x)]; }

    void copyPatch(int x0, int y0)
    {
        const int w = diamond.radius, side = 2 * w + 1;
        patch.resize(size_t(side) * side);
        for (int dy = -w; dy <= w; ++dy)
            for (int dx = -w; dx <= w; ++dx)
                patch[size_t(dy + w) * side + size_t(dx + w)] = ref(x0 + dx, y0 + dy);
    }

    // Cheap rejection before the full count: the centre and four samples two pixels away must all
    // be equal, even if the diamond as a whole would match well.
    bool quickTest(int x, int y, int x0, int y0) const
    {
        return img(x, y - 2) == ref(x0, y0 - 2) && img(x - 2, y) == ref(x0 - 2, y0) && img(x, y) == ref(x0, y0) &&
               img(x + 2, y) == ref(x0 + 2, y0) && img(x, y + 2) == ref(x0, y0 + 2);
    }

    int count(int x, int y) const
    {
        const int w = diamond.radius, side = 2 * w + 1;
        const int missLimit = diamond.samples - accepting;
        int matches = 0, misses = 0;
        for (int dy = -w; dy <= w; dy += 4) {
            const int k = w - std::abs(dy);
            const uint8_t* patchRow = patch.data() + size_t(dy + w) * side + size_t(w);
            const uint8_t* row = bitmap + int64_t(clampY(y + dy)) * width;
            int rowMatches = 0, rowSamples = 0;
            for (int dx = -k; dx <= k; dx += 4, ++rowSamples)
                rowMatches += row[clampX(x + dx)] == patchRow[dx];
            matches += rowMatches;
            misses += rowSamples - rowMatches;
            // From here on the total cannot exceed accepting, and the caller takes nothing that
            // low, so a partial count is enough. With 18 samples and accepting = 16 the scan ends
            // once two samples have missed.
            if (misses >= missLimit)
                break;
        }
        return matches;
    }
};

void searchPoint(SPointSearch& search, SAlignMesh& grid, int i, int j, int rx, int ry)
{
    const size_t p = grid.at(i, j);
    const int x0 = int(grid.x0[p]), y0 = int(grid.y0[p]);
    search.copyPatch(x0, y0);
    const int all = search.diamond.samples;
    // Starting at accepting makes a place beat that bar before it moves the point; if none does,
    // x1/y1 keep the regular position. On equal counts the earlier place stays, and a full match
    // ends both loops.
    int best = search.accepting, last = -1, unchanged = 0;
    for (int a = 0; a <= 2 * ry && best < all; ++a) {
        const int sy = MP_AlignOffset(a);
        const int y = y0 + sy;
        if (y >= 0 && y < search.height) {
            for (int b = 0; b <= 2 * rx && best < all; ++b) {
                const int sx = MP_AlignOffset(b);
                const int x = x0 + sx;
                if (x < 0 || x >= search.width || !search.quickTest(x, y, x0, y0))
                    continue;
                const int matches = search.count(x, y);
                if (matches > best) {
                    best = matches;
                    grid.x1[p] = grid.x0[p] + float(sx);
                    grid.y1[p] = grid.y0[p] + float(sy);
                }
            }
        }
        // Counts offset rows in succession without a gain, including those outside the image. last
        // starts at -1, so the first row always registers as a change.
        if (best == last) {
            if (++unchanged > MP_align_detail_patience)
                break;
        } else {
            last = best;
            unchanged = 0;
        }
    }
}

void smoothMesh(SAlignMesh& grid)
{
    const int n = grid.n;
    // The shifts are copied first so that each average uses unsmoothed neighbours; working in
    // place would make the result depend on the loop order.
    std::vector<float> dx(grid.x1.size()), dy(grid.y1.size());
    for (size_t k = 0; k < dx.size(); ++k) {
        dx[k] = grid.x1[k] - grid.x0[k];
        dy[k] = grid.y1[k] - grid.y0[k];
    }
    static const float kWeights[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    for (int i = 1; i < n - 1; ++i) {
        for (int j = 1; j < n - 1; ++j) {
            float sx = 0, sy = 0;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    const size_t k = grid.at(i + a, j + b);
                    sx += kWeights[a + 1][b + 1] * dx[k];
                    sy += kWeights[a + 1][b + 1] * dy[k];
                }
            const size_t p = grid.at(i, j);
            // The weights add up to 20. A lone shift of 5 pixels among still neighbours shrinks to
            // 5 * 8 / 20 = 2 and gives 0.5 to the points directly beside it. Border points are not
            // averaged.
            grid.x1[p] = grid.x0[p] + sx / 20.0f;
            grid.y1[p] = grid.y0[p] + sy / 20.0f;
        }
    }
}

struct SPoint {
    float x, y;
};

// One triangle row: target pixels from (int)leftX to min(width - 1,
// (int)rightX) take the source interpolated between the two span ends.
void warpSpan(const uint16_t* image, uint16_t* target, int width, int height, int interpolation, int y, float leftX,
              float rightX, SPoint sourceLeft, SPoint sourceRight)
{
    const float span = rightX - leftX;
    const float stepX = span != 0.0f ? (sourceRight.x - sourceLeft.x) / span : 0.0f;
    const float stepY = span != 0.0f ? (sourceRight.y - sourceLeft.y) / span : 0.0f;
    const int first = int(leftX);
    const int last = std::min(width - 1, int(rightX));
    // Source position of column floor(leftX).
    const float shift = std::floor(leftX) - leftX;
    const float startX = sourceLeft.x + shift * stepX;
    const float startY = sourceLeft.y + shift * stepY;
    if (int(std::floor(startY)) < 0 || int(std::floor(startY)) >= height)
        return;
    uint16_t* out = target + int64_t(y) * width * 3;
    if (interpolation <= 0) {
        // With 14 fraction bits, 16384 is one pixel and >> 14 rounds down: 2.75 becomes 45056 and
        // reads column 2, without blending.
        int fx = int(startX * 16384.0f), fy = int(startY * 16384.0f);
        const int sx = int(stepX * 16384.0f), sy = int(stepY * 16384.0f);
        // int() rounds towards zero but floor() downwards, so this adds a step just for a negative
        // leftX with a fraction: -0.33 has first = 0 and floor -1, and startX belongs to column
        // -1.
        fx += (first - int(std::floor(leftX))) * sx;
        fy += (first - int(std::floor(leftX))) * sy;
        for (int x = first; x <= last; ++x, fx += sx, fy += sy) {
            const int ix = fx >> 14, iy = fy >> 14;
            if (x < 0 || ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            std::memcpy(out + x * 3, image + (int64_t(iy) * width + ix) * 3, 6);
        }
        return;
    }
    float px = startX + float(first - int(std::floor(leftX))) * stepX;
    float py = startY + float(first - int(std::floor(leftX))) * stepY;
    for (int x = first; x <= last; ++x, px += stepX, py += stepY) {
        if (x < 0)
            continue;
        uint16_t* pixel = out + x * 3;
        MP_getPixelBilinearZoomS(px, py, width, height, image, pixel, pixel + 1, pixel + 2);
    }
}

SPoint lerp(SPoint a, SPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The warp of the target rows [rowBegin, rowEnd): every triangle that
// reaches them, in the order of the whole warp, so that rows two cells share
// end with the same bytes however the rows are cut.
void warpTriangles(const SAlignMesh& grid, const uint16_t* image, uint16_t* target, int width, int height,
                   int interpolation, int rowBegin, int rowEnd)
{
    const int n = grid.n;
    auto regular = [&](int i, int j) { return SPoint{grid.x0[grid.at(i, j)], grid.y0[grid.at(i, j)]}; };
    auto displaced = [&](int i, int j) { return SPoint{grid.x1[grid.at(i, j)], grid.y1[grid.at(i, j)]}; };
    auto still = [&](int i, int j) {
        const size_t p = grid.at(i, j);
        return grid.x1[p] == grid.x0[p] && grid.y1[p] == grid.y0[p];
    };
    for (int i = 0; i + 1 < n; ++i) {
        const int firstRow = std::max(int(grid.y0[grid.at(i, 0)]), rowBegin);
        const int lastRow = std::min(int(grid.y0[grid.at(i + 1, 0)]), rowEnd - 1);
        if (firstRow > lastRow)
            continue;
        for (int j = 0; j + 1 < n; ++j) {
            const SPoint r00 = regular(i, j), r01 = regular(i, j + 1), r10 = regular(i + 1, j),
                         r11 = regular(i + 1, j + 1);
            const SPoint d00 = displaced(i, j), d01 = displaced(i, j + 1), d10 = displaced(i + 1, j),
                         d11 = displaced(i + 1, j + 1);
            const float rise = r10.y - r00.y;
            for (int upper = 1; upper >= 0; --upper) {
                // The target already holds a copy of the image, so a triangle with three unmoved
                // corners needs no drawing. The upper triangle lies right of the diagonal r00-r11,
                // the other one left of it.
                if (upper ? still(i, j) && still(i, j + 1) && still(i + 1, j + 1)
                          : still(i, j) && still(i + 1, j) && still(i + 1, j + 1))
                    continue;
                for (int y = firstRow; y <= lastRow; ++y) {
                    // Rows start at the truncated mesh position, so t can fall just below 0 and
                    // lerp extrapolates. With height 100 and n = 4 the second row of cells starts
                    // at 33.33; row 33 gives t = -0.01.
                    const float t = rise != 0.0f ? (float(y) - r00.y) / rise : 0.0f;
                    const SPoint diagonal = lerp(r00, r11, t), sourceDiagonal = lerp(d00, d11, t);
                    if (upper) {
                        const SPoint side = lerp(r01, r11, t), sourceSide = lerp(d01, d11, t);
                        warpSpan(image, target, width, height, interpolation, y, diagonal.x, side.x, sourceDiagonal,
                                 sourceSide);
                    } else {
                        const SPoint side = lerp(r00, r10, t), sourceSide = lerp(d00, d10, t);
                        warpSpan(image, target, width, height, interpolation, y, side.x, diagonal.x, sourceSide,
                                 sourceDiagonal);
                    }
                }
            }
        }
    }
}

struct SWarpJob {
    const SAlignMesh* grid;
    const uint16_t* image;
    uint16_t* target;
    int width, height, interpolation;
};

void MP_AlignMeshWarpRowsWorker(TaskFuncParams band)
{
    const SWarpJob& job = *static_cast<const SWarpJob*>(band.job);
    warpTriangles(*job.grid, job.image, job.target, job.width, job.height, job.interpolation, band.rowBegin,
                  band.rowEnd);
}

}  // namespace

int MP_AlignMeshGridSize(int width, int height, int c)
{
    if (c <= 0 || width <= 0 || height <= 0)
        return 2;
    // c acts as the wanted cell edge in pixels: 4000 x 3000 with c = 100 gives 1200 cells, and
    // sqrt(1201) makes 34 points a side. Both directions get the same number, whatever the image's
    // proportions.
    const int64_t cells = int64_t(width) * height / (int64_t(c) * c);
    return std::clamp(int(std::sqrt(double(cells + 1))), 2, 101);
}

bool MP_BuildAlignMesh(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float q, float r,
                       int c, float f, SAlignMesh& grid)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return false;
    // Staying below 1 keeps accepting under the sample count; otherwise not even a full match
    // could exceed it.
    f = std::clamp(f, 0.8f, 0.99999988f);
    const int patchRadius = std::min(64, 10 + int(54.0f * q));
    const int largest = 4 + int(0.005f * float(width + height) * r);
    grid.n = MP_AlignMeshGridSize(width, height, c);
    const int n = grid.n;
    grid.x0.resize(size_t(n) * n);
    grid.y0.resize(size_t(n) * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            grid.x0[grid.at(i, j)] = float(j) * float(width) / float(n - 1);
            float y = float(i) * float(height) / float(n - 1);
            grid.y0[grid.at(i, j)] = y >= float(height) ? float(height - 1) : y;
        }
    }
    grid.x1 = grid.x0;
    grid.y1 = grid.y0;

    SPointSearch search{reference, bitmap, width, height, diamondOf(patchRadius), 0, {}};
    search.accepting = int(float(search.diamond.samples) * f);
    const float cellWidth = float(width) / float(n), cellHeight = float(height) / float(n);
    for (int i = 0; i < n; ++i) {
        if (MP_AlignCancelled())
            return false;
        for (int j = 0; j < n; ++j) {
            // Border points get no search range across their border. Elsewhere the radius is at
            // most a quarter of a cell, so two neighbours that each shift by up to the radius
            // towards each other cannot cross.
            const int rx = (j == 0 || j == n - 1) ? 0 : std::min(int(cellWidth * 0.25f), largest);
            const int ry = (i == 0 || i == n - 1) ? 0 : std::min(int(cellHeight * 0.25f), largest);
            searchPoint(search, grid, i, j, rx, ry);
        }
    }
    smoothMesh(grid);
    return true;
}

int AlignDetail(int g, uint8_t* buffer, const uint16_t* master, uint16_t* image, int width, int height,
                int interpolation, float q, float r, int c, float f, float* before, float* after,
                const uint8_t* reference)
{
    if (!master || !image)
        return MP_ALIGN_NULL_IMAGE;
    SAlignWork work;
    const int prepared = MP_AlignPrepare(g, work, buffer, image, width, height, reference, false);
    if (prepared != MP_ALIGN_OK)
        return prepared;
    if (MP_AlignCancelled())
        return MP_ALIGN_NO_IMPROVEMENT;
    // Measured now because work.bitmap is later rebuilt from the warped image. The two result
    // pointers must not be null; the returns above leave their values untouched.
    const float matchBefore = MP_CalcMTBMatch(reference, work.bitmap, width, height);
    *before = matchBefore;
    *after = matchBefore;
    if (matchBefore >= MP_def_pic_percentil_for_equal)
        return MP_ALIGN_NOT_NEEDED;

    SAlignMesh grid;
    if (!MP_BuildAlignMesh(reference, work.bitmap, width, height, q, r, c, f, grid))
        return MP_ALIGN_NO_IMPROVEMENT;

    // The warp skips unmoved triangles and source positions outside the image, so the target must
    // hold the whole image beforehand.
    MP_CopyImageInGroup(MP_UI_GetIdealThreadCount(), g, width, height, image, work.target);
    SWarpJob warp{&grid, image, work.target, width, height, interpolation};
    MP_RunAlignmentBands(g, MP_AlignMeshWarpRowsWorker, &warp, height, MP_UI_GetIdealThreadCount());
    MP_AlignBlurredBitmap(g, work, work.target, width, height, nullptr, nullptr, nullptr);
    const float matchAfter = MP_CalcMTBMatch(reference, work.bitmap, width, height);
    *after = matchAfter;
    // Cancelling may have kept bands from running, which would make matchAfter meaningless, so the
    // flag is read again. The warp wrote to work.target alone, so giving up needs no undo.
    if (MP_AlignCancelled() || !MP_AlignAccepts(matchBefore, matchAfter))
        return MP_ALIGN_NO_IMPROVEMENT;
    MP_AlignCopyBack(g, work.target, image, width, height);
    return MP_ALIGN_OK;
}

// AlignDetail with fixed values: patch radius 10 with 18 samples, of which at least 17 must match,
// and a search radius of at most 4. With c = 10, a 1000 x 1000 image gets 100 points a side, and
// the quarter-cell limit lowers that radius to 2.
int AlignMikro(int g, uint8_t* work, const uint16_t* master, uint16_t* image, int width, int height,
               int interpolation, float* before, float* after, const uint8_t* reference)
{
    return AlignDetail(g, work, master, image, width, height, interpolation, 0.0f, 0.0f, 10, 0.9f, before, after,
                       reference);
}
