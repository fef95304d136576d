/*
 * Scores how well a bitmap agrees with a reference after a rotation or zoom about a given centre.
 * A sparse grid of reference pixels is mapped into the bitmap, positions are cut to whole pixels,
 * and the share of equal bytes is returned. The grid density comes from the alignment settings,
 * with separate rates for a centre in the middle of the image. Both rotation scores share one grid
 * walk and differ in how they treat samples that fall outside. Where a bound is used, a hopeless
 * candidate is dropped early and its score is then only a partial count.
 */
#include "engine/alignment/alignment_samplers.h"

#include "engine/alignment/align_settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The middle may lie on a half pixel: for a width of 1001 it is 500.5, so a centre of 500 does not
// qualify.
bool atImageCentre(int width, int height, float centreX, float centreY)
{
    return std::fabs(float(width) / 2.0f - centreX) < 0.001f && std::fabs(float(height) / 2.0f - centreY) < 0.001f;
}

// Turns a point about (cx, cy) by moving the centre to the origin, rotating and moving back. The
// sine and cosine are stored so that they are computed once per angle, which is in radians.
struct SRotation {
    float cosA, sinA, cx, cy;
    void apply(float px, float py, float& x, float& y) const
    {
        x = cx + (cosA * (px - cx) - sinA * (py - cy));
        y = cy + (sinA * (px - cx) + cosA * (py - cy));
    }
};

SRotation rotationOf(float angle, float centreX, float centreY)
{
    return {std::cos(angle), std::sin(angle), centreX, centreY};
}

// Walks the sampled rows of the turned grid; `row` gets the matches and the
// inside samples of one row and says whether to go on.
template <class RowDone>
void walkRotated(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle, float centreX,
                 float centreY, int& columns, int& rows, RowDone rowDone)
{
    const int samples = atImageCentre(width, height, centreX, centreY) ? MP_align_rotate_center_abtastrate
                                                                         : MP_align_rotate_abtastrate;
    // Gives roughly the requested number of samples per axis: 1000 pixels at 100 samples step by
    // 10. An image smaller than the rate steps by 1, and the inner limit prevents a division by
    // zero.
    const int sx = std::max(1, width / std::max(1, samples));
    const int sy = std::max(1, height / std::max(1, samples));
    // Rounded up to match the loops below: a width of 1005 with step 10 visits 0 to 1000, which is
    // 101 columns. Both counts are set before the first rowDone call, which relies on them.
    columns = (width + sx - 1) / sx;
    rows = (height + sy - 1) / sy;
    const SRotation r = rotationOf(angle, centreX, centreY);
    // Three turned corners are enough, as a rotation keeps lines straight and evenly spaced: the
    // left edge gives each row's start and the top edge the step per column.
    float tlx, tly, trx, try_, blx, bly;
    r.apply(0.0f, 0.0f, tlx, tly);
    r.apply(float(width), 0.0f, trx, try_);
    r.apply(0.0f, float(height), blx, bly);
    const float stepX = (trx - tlx) * float(sx) / float(width);
    const float stepY = (try_ - tly) * float(sx) / float(width);
    for (int y = 0; y < height; y += sy) {
        const float t = float(y) / float(height);
        float px = tlx + (blx - tlx) * t;
        float py = tly + (bly - tly) * t;
        const uint8_t* ref = reference + int64_t(y) * width;
        int matches = 0, inside = 0;
        for (int x = 0; x < width; x += sx, px += stepX, py += stepY) {
            // The cast cuts toward zero, so a position between -1 and 0 lands in pixel 0 and
            // counts as inside.
            const int ix = int(px), iy = int(py);
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            ++inside;
            matches += ref[x] == bitmap[int64_t(iy) * width + ix];
        }
        if (!rowDone(matches, inside))
            return;
    }
}

}  // namespace

// Writes x and y pairs in the order top left, top right, bottom left, bottom right. The corners
// are taken at width and height, not at the last pixel.
void MP_RotatedCorners(int width, int height, float angle, float centreX, float centreY, float corners[8])
{
    const SRotation r = rotationOf(angle, centreX, centreY);
    r.apply(0.0f, 0.0f, corners[0], corners[1]);
    r.apply(float(width), 0.0f, corners[2], corners[3]);
    r.apply(0.0f, float(height), corners[4], corners[5]);
    r.apply(float(width), float(height), corners[6], corners[7]);
}

// Divides by the whole grid, so samples turned out of the image count as misses: 9000 matches with
// 1000 of 10000 samples outside give 0.9.
float MP_CalcRotatedMTBMatch(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                             float centreX, float centreY, float bound)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    int columns = 0, rows = 0;
    int64_t matches = 0;
    int64_t slack = -1;
    int64_t needed = 0;
    walkRotated(reference, bitmap, width, height, angle, centreX, centreY, columns, rows, [&](int rowMatches, int) {
        // Negative marks the first row, since the grid size is known only once the walk has begun.
        // The two spare rows in slack keep it positive afterwards, so this runs once.
        if (slack < 0) {
            slack = int64_t(columns) * (rows + 2);
            needed = int64_t(float(int64_t(columns) * rows) * bound);
        }
        matches += rowMatches;
        slack -= columns;
        // Stops when even a full match of the remaining rows, plus the two spare ones, would miss
        // the bound. With 100 by 100 samples and a bound of 0.9, 600 matches after 20 rows give
        // 8200 + 600, below 9000.
        return !(bound > 0.0f && slack + matches < needed);
    });
    const int64_t samples = std::max<int64_t>(int64_t(columns) * rows, 1);
    return float(matches) / float(samples);
}

// Divides by the inside samples only, so a strong rotation is not marked down for lost corners.
// The bound is ignored and all sampled rows are read.
float MP_CalcRotatedMTBMatchFull(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                                 float centreX, float centreY, float)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    int columns = 0, rows = 0;
    int64_t matches = 0, inside = 0;
    walkRotated(reference, bitmap, width, height, angle, centreX, centreY, columns, rows,
                [&](int rowMatches, int rowInside) {
                    matches += rowMatches;
                    inside += rowInside;
                    return true;
                });
    return inside ? float(matches) / float(inside) : 0.0f;
}

float MP_CalcRotatedMTBMatchSel(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                                float centreX, float centreY, float bound)
{
    if (MP_align_rotate_singleskip)
        return MP_CalcRotatedMTBMatch(reference, bitmap, width, height, angle, centreX, centreY, bound);
    return MP_CalcRotatedMTBMatchFull(reference, bitmap, width, height, angle, centreX, centreY, bound);
}

float MP_CalcZoomedMTBMatch(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float zoom,
                            float centreX, float centreY, float bound)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    const int samples = atImageCentre(width, height, centreX, centreY) ? MP_align_zoom_center_abtastrate
                                                                         : MP_align_zoom_abtastrate;
    const int sx = std::max(1, width / std::max(1, samples));
    const int sy = std::max(1, height / std::max(1, samples));

    // Large images compute each position directly instead of adding up steps, so rounding errors
    // do not accumulate. The bound is not used on this path.
    if (width >= 30000 || height >= 30000) {
        int64_t matches = 0, counted = 0;
        for (int y = 0; y < height; y += sy) {
            const int iy = int((float(y) - centreY) * zoom + centreY);
            if (iy < 0 || iy >= height)
                continue;
            const uint8_t* ref = reference + int64_t(y) * width;
            const uint8_t* row = bitmap + int64_t(iy) * width;
            for (int x = 0; x < width; x += sx) {
                const int ix = int((float(x) - centreX) * zoom + centreX);
                if (ix >= width)
                    break;
                if (ix < 0)
                    continue;
                ++counted;
                matches += ref[x] == row[ix];
            }
        }
        return counted ? float(matches) / float(counted) : 0.0f;
    }

    // Column table: reference column and bitmap column of the sampled
    // columns that land inside; row table: bitmap row or -1.
    std::vector<int> refColumns, srcColumns, srcRows;
    refColumns.reserve(size_t(width / sx + 1));
    srcColumns.reserve(size_t(width / sx + 1));
    // Amounts to zoom times sx. With width 1000, centre 500, zoom 1.1 and step 10, X starts at
    // about -50 and grows by 11, so reference column 50 reads bitmap column 5.
    const float stepX = (float(width) * zoom) * float(sx) / float(width);
    float X = (0.0f - centreX) * zoom + centreX;
    for (int x = 0; x < width; x += sx, X += stepX) {
        const int ix = int(X);
        if (ix >= width)
            break;
        if (ix < 0)
            continue;
        refColumns.push_back(x);
        srcColumns.push_back(ix);
    }
    const float stepY = (float(height) * zoom) * float(sy) / float(height);
    float Y = (0.0f - centreY) * zoom + centreY;
    int validRows = 0;
    for (int y = 0; y < height; y += sy, Y += stepY) {
        const int iy = int(Y);
        const bool inside = iy >= 0 && iy < height;
        // Outside rows keep a place in the table because the reference row is later worked out
        // from the index k. Columns can be dropped, as both of their positions are stored.
        srcRows.push_back(inside ? iy : -1);
        validRows += inside;
    }
    const int64_t n = int64_t(refColumns.size());
    const int64_t v = n * validRows;
    if (v == 0)
        return 0.0f;
    // The number of misses a candidate may have: a bound of 0.9 over 10000 samples allows about
    // 1000. Without a bound the limit is v, which the misses cannot exceed.
    const int64_t limit = bound > 0.0f ? int64_t((1.0f - bound) * float(v)) : v;
    int64_t matches = 0, misses = 0;
    for (size_t k = 0; k < srcRows.size(); ++k) {
        if (srcRows[k] < 0)
            continue;
        const uint8_t* ref = reference + int64_t(k) * sy * width;
        const uint8_t* row = bitmap + int64_t(srcRows[k]) * width;
        int64_t rowMatches = 0;
        for (int64_t i = 0; i < n; ++i)
            rowMatches += ref[refColumns[size_t(i)]] == row[srcColumns[size_t(i)]];
        matches += rowMatches;
        misses += n - rowMatches;
        if (misses > limit)
            break;
    }
    // After an early stop the unread rows add no matches but still count in v, so the score comes
    // out low.
    return float(matches) / float(v);
}
