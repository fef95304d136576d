/*
 * Looks for the shift, rotation or zoom under which the image's threshold bitmap agrees best with
 * a reference bitmap, then applies it to the 16-bit image. The three searches share one path:
 * MP_AlignPrepare sets up an SAlignWork, the starting match is measured, candidates are scored on
 * the bitmap alone, and just the winner is warped into work.target. The result is copied back to
 * the image only if MP_AlignAccepts passes the matches before and after. Rotation and zoom also
 * try a grid of centres, which can shrink from pass to pass.
 */
#include "engine/alignment/rigid_search.h"

#include "engine/alignment/align_settings.h"
#include "engine/alignment/alignment_samplers.h"
#include "engine/alignment/alignment_search_frame.h"
#include "engine/alignment/alignment_transforms.h"
#include "engine/alignment/median_threshold_bitmap.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kRigidPi = 3.14159265358979323846f;

// Null pointers are allowed, so a caller may ask for just some of the edges.
void setRectangle(int* left, int* top, int* right, int* bottom, int l, int t, int r, int b)
{
    if (left)
        *left = l;
    if (top)
        *top = t;
    if (right)
        *right = r;
    if (bottom)
        *bottom = b;
}

// `format` must take three doubles in this order: match before, match after, elapsed milliseconds.
void logSearch(const char* format, float before, float after, double started)
{
    if (!MP_UI_GetDebugOutput())
        return;
    std::printf(format, double(before), double(after), MP_GetElapsedMs(started));
    std::fflush(stdout);
}

// Measures the warped pixels themselves by making a new bitmap from work.target. This replaces
// work.bitmap, so it must wait until the last candidate has been scored.
float rebuiltMatch(int g, SAlignWork& work, const uint8_t* reference, int width, int height)
{
    MP_AlignBlurredBitmap(g, work, work.target, width, height, nullptr, nullptr, nullptr);
    return MP_CalcMTBMatch(reference, work.bitmap, width, height);
}

// Equal samples of a shifted candidate over the part of the reference that
// the shift keeps inside the image; abandoned as soon as it cannot reach `best`.
struct SShiftScorer {
    const uint8_t* reference;
    const uint8_t* bitmap;
    int width, height, sx, sy;

    // The count and the sample total p; false when abandoned or nothing overlaps.
    bool score(int dx, int dy, float best, int64_t& count, int64_t& p) const
    {
        // Reference (x, y) is compared with image (x + dx, y + dy), and both must lie inside. With
        // width 100, dx = 5 leaves x = 0..94 and dx = -5 leaves x = 5..99.
        const int y0 = std::max(0, -dy), yEnd = height - std::max(0, dy);
        const int x0 = std::max(0, -dx), xEnd = width - std::max(0, dx);
        if (yEnd <= y0 || xEnd <= x0)
            return false;
        // Rounded up, since a started step still gives a sample: 95 columns at a step of 10 are
        // sampled at 0, 10, .. 90, which makes 10.
        const int64_t rows = (yEnd - y0 + sy - 1) / sy;
        const int64_t columns = (xEnd - x0 + sx - 1) / sx;
        p = rows * columns;
        // With p = 10000 and best = 0.75 this is 7500, so a shift is dropped after the row in
        // which its mismatches exceed 2500. The cast rounds down, so a shift slightly under `best`
        // can still finish and the caller has to compare again.
        const int64_t needed = int64_t(float(p) * best);
        count = 0;
        int64_t rowsLeft = rows;
        for (int y = y0; y < yEnd; y += sy) {
            const uint8_t* ref = reference + int64_t(y) * width;
            const uint8_t* img = bitmap + int64_t(y + dy) * width + dx;
            for (int x = x0; x < xEnd; x += sx)
                count += ref[x] == img[x];
            --rowsLeft;
            if (count + rowsLeft * columns < needed)
                return false;
        }
        return true;
    }
};

// Offsets of one axis in its three phases: 0, then -1..-R, then 1..R, each
// phase walked in the candidate order until `visit` asks to stop.
template <class Visit>
void walkPhase(int phase, int range, Visit visit)
{
    for (int k = 0; k <= 2 * range; ++k) {
        const int offset = MP_AlignOffset(k);
        if ((phase == 0 && offset != 0) || (phase == 1 && offset >= 0) || (phase == 2 && offset <= 0))
            continue;
        // Ends this phase only; the caller's loop goes on to the next one.
        if (!visit(offset))
            return;
    }
}

// Patience of one phase: ends it after `limit` candidates in a row without
// a change of the best match.
struct SPatience {
    int limit;
    // Lower than any match, so the first candidate of a phase counts as a change. With limit 3 a
    // phase ends at its fourth candidate if `best` has not moved since the first; with limit 0 it
    // ends after one.
    float last = -1.0f;
    int unchanged = 0;
    bool exhausted(float best)
    {
        if (best == last)
            ++unchanged;
        else
            unchanged = 0;
        last = best;
        return unchanged >= limit;
    }
};

}  // namespace

// Tries whole-pixel shifts, dy outside and dx inside. The rectangle is set to the full image at
// once, so it is valid on every exit, whereas `before` and `after` must not be null and get values
// only once the starting match is known.
int AlignScroll(int g, uint8_t* buffer, const uint16_t* master, uint16_t* image, int width, int height,
                float radiusFactor, float* before, float* after, int* left, int* top, int* right, int* bottom,
                const uint8_t* reference)
{
    setRectangle(left, top, right, bottom, 0, 0, width, height);
    if (!master || !image)
        return MP_ALIGN_NULL_IMAGE;
    const double started = MP_GetTimeStamp();
    const char* line = "AlignScroll %f -> %f | Time:%9.2f ms \r\n";
    float matchBefore = 0.0f, matchAfter = 0.0f;
    SAlignWork work;
    auto finish = [&](int result) {
        logSearch(line, matchBefore, matchAfter, started);
        return result;
    };
    int result = MP_AlignPrepare(g, work, buffer, image, width, height, reference, true);
    if (result != MP_ALIGN_OK)
        return finish(result);
    if (MP_AlignCancelled())
        return finish(MP_ALIGN_NO_IMPROVEMENT);
    matchBefore = MP_CalcMTBMatch(reference, work.bitmap, width, height);
    matchAfter = matchBefore;
    *before = matchBefore;
    *after = matchAfter;
    if (matchBefore >= MP_def_pic_percentil_for_equal)
        return finish(MP_ALIGN_NOT_NEEDED);

    // Largest shift per axis in pixels, from the mean of width and height: 4000 x 2000 with a
    // radius of 0.05 and factor 1 gives 150.
    const int range = int(float(width + height) * 0.5f * MP_align_scroll_radius * radiusFactor);
    // The steps limit the samples per axis: a width of 4000 at a rate of 500 reads every 8th
    // column, and an image narrower than the rate reads every column.
    const SShiftScorer scorer{reference, work.bitmap, width, height,
                              std::max(1, width / std::max(1, MP_align_scroll_abtastrate)),
                              std::max(1, height / std::max(1, MP_align_scroll_abtastrate))};
    const float enough = MP_def_pic_percentil_for_equal;
    float best = 0.0f;
    int bestDx = 0, bestDy = 0;
    for (int phaseY = 0; phaseY < 3 && best < enough; ++phaseY) {
        // Each phase gets fresh patience, so giving up on negative offsets does not cut short the
        // positive ones. One vertical candidate is a whole set of dx trials.
        SPatience vertical{MP_align_scroll_patience / 2};
        walkPhase(phaseY, range, [&](int dy) {
            if (best >= enough)
                return false;
            for (int phaseX = 0; phaseX < 3 && best < enough; ++phaseX) {
                SPatience horizontal{MP_align_scroll_x_patience / 2};
                walkPhase(phaseX, range, [&](int dx) {
                    if (best >= enough)
                        return false;
                    int64_t count = 0, p = 0;
                    // Strictly greater, so among equal matches the shift tried first wins, and the
                    // zero shift is tried before all others.
                    if (scorer.score(dx, dy, best, count, p) && float(count) > float(p) * best) {
                        best = float(count) / float(p);
                        bestDx = dx;
                        bestDy = dy;
                    }
                    return !horizontal.exhausted(best);
                });
            }
            return !vertical.exhausted(best);
        });
    }
    // A zero shift would only copy the image onto itself, and a cancelled run must stop before any
    // pixels are moved.
    if (MP_AlignCancelled() || (bestDx == 0 && bestDy == 0))
        return finish(MP_ALIGN_NO_IMPROVEMENT);

    MP_ShiftImageInGroup(g, bestDx, bestDy, width, height, image, work.target);
    matchAfter = rebuiltMatch(g, work, reference, width, height);
    *after = matchAfter;
    if (MP_AlignCancelled() || !MP_AlignAccepts(matchBefore, matchAfter))
        return finish(MP_ALIGN_NO_IMPROVEMENT);
    MP_AlignCopyBack(g, work.target, image, width, height);
    // The image frame after the shift, not clamped: with width 1000 and bestDx = 5 it runs from -5
    // to 995, so callers must expect edges outside the image.
    setRectangle(left, top, right, bottom, -bestDx, -bestDy, width - bestDx, height - bestDy);
    return finish(MP_ALIGN_OK);
}

namespace {

// Centre of index (mx, my) of a (2c + 1)^2 grid around the image centre.
void gridCentre(int mx, int my, int c, float span, int width, int height, float& cx, float& cy)
{
    // Dividing by c + 1 keeps the outermost centres inside the span. With width 4000, span 0.5 and
    // c = 1, an offset of 1 gives 2000 + 500 = 2500.
    cx = float(width) / 2.0f + float(MP_AlignOffset(mx)) / float(c + 1) * float(width) * span / 2.0f;
    cy = float(height) / 2.0f + float(MP_AlignOffset(my)) / float(c + 1) * float(height) * span / 2.0f;
}

// With the reduction on, 3 steps give 3 in pass 1, 2 in pass 2 and 0 from pass 4 on. That shrinks
// the grid from 49 centres to 25 and finally to a single one.
int reducedCentreSteps(int steps, int pass)
{
    return MP_align_pass_reduce == 1 ? std::max(0, steps - pass + 1) : steps;
}

}  // namespace

// Angle in radians. It grows with the square of the index, so small angles are sampled more
// finely: with 10 steps up to 5 degrees, index 5 is 1.25 degrees and index 10 is 5.
float MP_AlignRotateAngle(int index)
{
    const float share = float(index) / float(std::max(1, MP_align_rotate_anglesteps));
    return share * share * (MP_align_rotate_maxangle / 180.0f) * kRigidPi;
}

// Rounded cube root of the number of angle steps, so 100 steps give a coarse step of 5; never
// below 1.
int MP_AlignRotateCoarseStep()
{
    return std::max(1, int(std::cbrt(double(std::max(1, MP_align_rotate_anglesteps))) + 0.5));
}

// For each centre and each direction, walks the angles in coarse steps and then tries the indices
// around the best coarse one. The rectangle is written only on success; on other exits the
// caller's values stay, unlike in AlignScroll.
int AlignRotate(int pass, int g, uint8_t* buffer, const uint16_t* master, uint16_t* image, int width, int height,
                int interpolation, float* before, float* after, int* left, int* top, int* right, int* bottom,
                const uint8_t* reference)
{
    if (!master || !image)
        return MP_ALIGN_NULL_IMAGE;
    const double started = MP_GetTimeStamp();
    const char* line = "AlignRotate %f -> %f | Time:%9.2f ms \r\n";
    float matchBefore = 0.0f, matchAfter = 0.0f;
    SAlignWork work;
    auto finish = [&](int result) {
        logSearch(line, matchBefore, matchAfter, started);
        return result;
    };
    int result = MP_AlignPrepare(g, work, buffer, image, width, height, reference, false);
    if (result != MP_ALIGN_OK)
        return finish(result);
    if (MP_AlignCancelled())
        return finish(MP_ALIGN_NO_IMPROVEMENT);
    const uint8_t* bitmap = work.bitmap;
    const float halfW = float(width) / 2.0f, halfH = float(height) / 2.0f;
    const float b0 = MP_CalcRotatedMTBMatchSel(reference, bitmap, width, height, 0.0f, halfW, halfH, 0.0f);
    // Picks the measure for both ends of the comparison: either the rotation scorer gives the
    // match before and after, or MP_CalcMTBMatch does. Mixing them would let a difference between
    // the two measures pass for a gain.
    const bool selfCongruence = MP_align_use_self_congruence == 1;
    matchBefore = selfCongruence ? b0 : MP_CalcMTBMatch(reference, bitmap, width, height);
    matchAfter = matchBefore;
    *before = matchBefore;
    *after = matchAfter;
    if (matchBefore >= MP_def_pic_percentil_for_equal)
        return finish(MP_ALIGN_NOT_NEEDED);

    const int c = reducedCentreSteps(MP_align_rotate_centersteps, pass);
    const int steps = std::max(1, MP_align_rotate_anglesteps);
    const int coarse = MP_AlignRotateCoarseStep();
    auto angleOf = [](int index) { return MP_AlignRotateAngle(index); };
    // Starts from b0 in either mode, because the candidates are scored by the same function as b0.
    float best = b0, bestAngle = 0.0f, bestX = halfW, bestY = halfH;
    for (int my = 0; my <= 2 * c; ++my) {
        for (int mx = 0; mx <= 2 * c; ++mx) {
            float cx = 0, cy = 0;
            gridCentre(mx, my, c, MP_align_rotate_centerspan, width, height, cx, cy);
            for (const float direction : {-1.0f, 1.0f}) {
                auto consider = [&](int index) {
                    const float angle = direction * angleOf(index);
                    const float m = MP_CalcRotatedMTBMatchSel(reference, bitmap, width, height, angle, cx, cy, best);
                    if (m > best) {
                        best = m;
                        bestAngle = angle;
                        bestX = cx;
                        bestY = cy;
                    }
                    return m;
                };
                // Kept per centre and direction, apart from the overall `best`, so the fine pass
                // refines this walk's own peak even if another centre did better.
                float previous = b0, top = b0;
                int topIndex = 0, falls = 0;
                for (int x = coarse; x <= steps; x += coarse) {
                    const float m = consider(x);
                    falls = m < previous ? falls + 1 : 0;
                    if (m > top) {
                        top = m;
                        topIndex = x;
                    }
                    // Both conditions must hold: three falls in a row, and a match more than 5
                    // percent under the unrotated one. A short dip therefore does not end the
                    // walk.
                    if (falls > 2 && m < 0.95f * b0)
                        break;
                    previous = m;
                }
                // Fills the gaps on both sides of the peak: with coarse = 5 and topIndex = 10 it
                // tries 6..9 and 11..14. If no coarse angle beat b0, topIndex is 0 and 1..4 are
                // tried.
                for (int j = std::max(1, topIndex - coarse + 1); j <= std::min(steps, topIndex + coarse - 1); ++j) {
                    if (j % coarse != 0)
                        consider(j);
                }
            }
        }
    }
    // Also catches a search that found nothing, as bestAngle is then still 0.
    if (MP_AlignCancelled() || std::fabs(bestAngle) * 180.0f / kRigidPi < 0.0001f)
        return finish(MP_ALIGN_NO_IMPROVEMENT);

    float corners[8];
    MP_RotatedCorners(width, height, bestAngle, bestX, bestY, corners);
    // A rotated quad does not cover the whole frame, so the target first gets the original image;
    // pixels the warp leaves unwritten then hold picture content, not old buffer data.
    MP_CopyImageInGroup(MP_UI_GetIdealThreadCount(), g, width, height, image, work.target);
    MP_WarpQuadInGroup(g, interpolation, width, height, corners, work.target, image);
    matchAfter = selfCongruence ? best : rebuiltMatch(g, work, reference, width, height);
    *after = matchAfter;
    if (MP_AlignCancelled() || !MP_AlignAccepts(matchBefore, matchAfter))
        return finish(MP_ALIGN_NO_IMPROVEMENT);
    MP_AlignCopyBack(g, work.target, image, width, height);
    const float tlx = corners[0], tly = corners[1], trx = corners[2], try_ = corners[3];
    const float blx = corners[4], bly = corners[5], brx = corners[6], bry = corners[7];
    // Takes the inner one of the two corners at each side and clamps it to the image, so the
    // rectangle leaves out the slanted edges.
    setRectangle(left, top, right, bottom, std::max(0, int(std::max(tlx, blx))), std::max(0, int(std::max(tly, try_))),
                 std::min(width, int(std::min(trx, brx))), std::min(height, int(std::min(bly, bry))));
    return finish(MP_ALIGN_OK);
}

// Tries coarse zoom steps at every centre, then finer ones at the best centre only. The rectangle
// is written only for an accepted zoom above 1; otherwise the caller's values stay.
int AlignZoom(int pass, int g, uint8_t* buffer, const uint16_t* master, uint16_t* image, int width, int height,
              int interpolation, float* before, float* after, int* left, int* top, int* right, int* bottom,
              const uint8_t* reference)
{
    if (!master || !image)
        return MP_ALIGN_NULL_IMAGE;
    const double started = MP_GetTimeStamp();
    const char* line = "AlignZoom   %f -> %f | Time:%9.2f ms \r\n";
    float matchBefore = 0.0f, matchAfter = 0.0f;
    SAlignWork work;
    auto finish = [&](int result) {
        logSearch(line, matchBefore, matchAfter, started);
        return result;
    };
    int result = MP_AlignPrepare(g, work, buffer, image, width, height, reference, false);
    if (result != MP_ALIGN_OK)
        return finish(result);
    if (MP_AlignCancelled())
        return finish(MP_ALIGN_NO_IMPROVEMENT);
    const uint8_t* bitmap = work.bitmap;
    const float halfW = float(width) / 2.0f, halfH = float(height) / 2.0f;
    auto match = [&](float zoom, float cx, float cy, float bound) {
        return MP_CalcZoomedMTBMatch(reference, bitmap, width, height, zoom, cx, cy, bound);
    };
    const float b0 = match(1.0f, halfW, halfH, 0.0f);
    const bool selfCongruence = MP_align_use_self_congruence == 1;
    matchBefore = selfCongruence ? b0 : MP_CalcMTBMatch(reference, bitmap, width, height);
    matchAfter = matchBefore;
    *before = matchBefore;
    *after = matchAfter;
    if (matchBefore >= MP_def_pic_percentil_for_equal)
        return finish(MP_ALIGN_NOT_NEEDED);

    const int c = reducedCentreSteps(MP_align_zoom_centersteps, pass);
    const int steps = std::max(1, MP_align_zoom_steps);
    const float percent = MP_align_zoom_percent;
    bool below = true, above = true;
    // Probes two zooms on each side of 1 around the image centre and keeps only the better side.
    // If the sums differ by less than 0.005, both sides are searched.
    if (MP_align_zoom_predict_direction == 1) {
        const float down = match(0.99f, halfW, halfH, 0.0f) + match(0.98f, halfW, halfH, 0.0f);
        const float up = match(1.01f, halfW, halfH, 0.0f) + match(1.02f, halfW, halfH, 0.0f);
        if (std::fabs(down - up) >= 0.005f) {
            below = down > up;
            above = down < up;
        }
    }
    float best = b0, bestZoom = 1.0f, bestX = halfW, bestY = halfH;
    for (int my = 0; my <= 2 * c; ++my) {
        for (int mx = 0; mx <= 2 * c; ++mx) {
            float cx = 0, cy = 0;
            gridCentre(mx, my, c, MP_align_zoom_centerspan, width, height, cx, cy);
            for (int n = 0; n <= 2 * steps; ++n) {
                const int i = MP_AlignOffset(n);
                // Positive i means a zoom below 1, as i is subtracted in the next step. Zero is
                // skipped because b0 already covers it.
                if (i == 0 || (i > 0 && !below) || (i < 0 && !above))
                    continue;
                // With percent = 0.05 and 10 steps, i = 3 gives 0.985 and i = -3 gives 1.015.
                const float zoom = 1.0f - float(i) * percent / float(steps);
                const float m = match(zoom, cx, cy, best);
                if (m > best) {
                    best = m;
                    bestZoom = zoom;
                    bestX = cx;
                    bestY = cy;
                }
            }
        }
    }
    // Held fixed because bestZoom may change during the fine pass. Its steps are `steps` times
    // smaller and stop one short of the next coarse zoom: 0.0005 apart up to 0.0045 for 10 steps
    // over 0.05. With a single step there is no fine pass.
    const float coarseZoom = bestZoom;
    for (int k = 1; k <= 2 * (steps - 1); ++k) {
        const int d = MP_AlignOffset(k);
        const float zoom = coarseZoom - float(d) * percent / float(steps * steps);
        const float m = match(zoom, bestX, bestY, best);
        if (m > best) {
            best = m;
            bestZoom = zoom;
        }
    }
    // Below this limit an edge of a 4000-pixel image would move by less than half a pixel.
    if (MP_AlignCancelled() || std::fabs(bestZoom - 1.0f) < 0.0001f)
        return finish(MP_ALIGN_NO_IMPROVEMENT);

    const float z = bestZoom, cx = bestX, cy = bestY;
    // Scales the image's edges about the chosen centre; the corners follow in the order top left,
    // top right, bottom left, bottom right.
    const float x0 = (0.0f - cx) * z + cx, x1 = (float(width) - cx) * z + cx;
    const float y0 = (0.0f - cy) * z + cy, y1 = (float(height) - cy) * z + cy;
    const float corners[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    // Above 1 the quad is larger than the frame, so the target is filled with the original first,
    // as in AlignRotate.
    if (z > 1.0f)
        MP_CopyImageInGroup(MP_UI_GetIdealThreadCount(), g, width, height, image, work.target);
    MP_ZoomImageInGroup(g, interpolation, width, height, corners, work.target, image);
    matchAfter = selfCongruence ? best : rebuiltMatch(g, work, reference, width, height);
    *after = matchAfter;
    if (MP_AlignCancelled() || !MP_AlignAccepts(matchBefore, matchAfter))
        return finish(MP_ALIGN_NO_IMPROVEMENT);
    MP_AlignCopyBack(g, work.target, image, width, height);
    // Insets each side by the whole pixels the quad reaches past it. With width 1024, cx = 512 and
    // z = 1.03125, e is -16 and f is 1040, so the rectangle runs from 16 to 1008.
    if (z > 1.0f) {
        const float e = cx * (1.0f - z), f = (float(width) - cx) * z + cx;
        const float gy = cy * (1.0f - z), h = (float(height) - cy) * z + cy;
        setRectangle(left, top, right, bottom, int(-e), int(-gy), width - int(f - float(width)),
                     height - int(h - float(height)));
    }
    return finish(MP_ALIGN_OK);
}
