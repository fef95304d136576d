/*
 * Scales a rectangle of a 16-bit image into a destination buffer by row copy, bilinear blending or
 * area averaging. The entry points pack their arguments into a Region, have it checked and
 * clamped, then run a fixed method or the one chosen from the scale. The check must come first,
 * since the methods convert sizes to int and divide by them untested. Threaded forms share one
 * read-only job, and their bands write separate destination rows. Rejected arguments return
 * MP_SUCCESS with nothing written; a failed table allocation returns MP_OUTOFMEMORY.
 */
#include "engine/resample/region_resample.h"

#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/superresolution/preview_zoom.h"
#include "engine/task_runner.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Above this many pixels the offsets of a 3-channel image pass 2^31 values.
constexpr uint64_t kLargestImagePixels = 715827882;

// The largest float below 2^31: sizes must convert to int.
constexpr float kLargestSize = 2147483520.0f;

// The entry points fill this by position, so the field order must stay that of their parameters; a
// swap of two floats would compile unnoticed. Sizes and stride count pixels, not values. The
// source has no stride: its rows follow each other at srcWidth pixels.
struct Region {
    float dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom;
    bool centred = false;  // pixel centres meet: samples at (j + 0.5) * sx - 0.5
};

// Where destination column or row j samples the source.
inline float samplePosition(const Region& r, int j, float step, float origin)
{
    // Without centring, column 0 sits exactly on the region's edge. Enlarging 4 pixels to 8 has a
    // step of 0.5: column 1 samples at 0.5 here, and at 1.5 x 0.5 - 0.5 = 0.25 when centred.
    if (!r.centred)
        return (float)j * step + origin;
    const float x = ((float)j + 0.5f) * step + origin - 0.5f;
    return x > 0.0f ? x : 0.0f;  // before the first centre the first pixel holds
}

float resampleClampEdge(float value, float low, float high)
{
    if (!(value > low))  // also NaN
        return low;
    return value < high ? value : high;
}

bool validSize(float size, float minimum)
{
    return size >= minimum && size <= kLargestSize;  // false for NaN
}

// Checks the arguments and pulls the region inside the source, with right >= left
// and bottom >= top. Returns false when there is nothing to write.
bool prepareRegion(Region& r, const void* src, const void* dst)
{
    if (!src || !dst)
        return false;
    if (!(r.dstWidth > 0.0f && r.dstHeight > 0.0f))
        return false;
    // The source needs at least one whole pixel for the edge clamps to land on. A destination size
    // between 0 and 1 passes, becomes 0 as an int and writes nothing.
    if (!validSize(r.dstWidth, 0.0f) || !validSize(r.dstHeight, 0.0f) || !validSize(r.srcWidth, 1.0f) ||
        !validSize(r.srcHeight, 1.0f) || !validSize(r.dstStride, 0.0f))
        return false;
    // A stride shorter than the row would make neighbouring rows, and so neighbouring bands,
    // overlap.
    if ((int)r.dstStride < (int)r.dstWidth)
        return false;
    // Left and top go first because right and bottom are clamped against the results. With
    // srcWidth 100, edges 120 and 150 both become 100: an empty region, not a reversed one.
    r.left = resampleClampEdge(r.left, 0.0f, r.srcWidth);
    r.right = resampleClampEdge(r.right, r.left, r.srcWidth);
    r.top = resampleClampEdge(r.top, 0.0f, r.srcHeight);
    r.bottom = resampleClampEdge(r.bottom, r.top, r.srcHeight);
    return true;
}

enum class Method { Copy, Bilinear, Area };

Method chooseMethod(const Region& r)
{
    const float regionWidth = r.right - r.left;
    const float regionHeight = r.bottom - r.top;
    // Only an exact match in both directions counts as a copy.
    if (r.dstWidth == regionWidth && r.dstHeight == regionHeight)
        return Method::Copy;
    // Averaging needs a reduction by 2 or more both ways. A region of 400 x 400 drawn to 100 x 300
    // shrinks by 4 and by 1.33, so it is bilinear. An empty region also ends here, as its ratio is
    // 0.
    if (regionWidth / r.dstWidth < 2.0f || regionHeight / r.dstHeight < 2.0f)
        return Method::Bilinear;
    return Method::Area;
}

// ---- Row copy -------------------------------------------------------------

void copyRegion(const Region& r, const uint16_t* src, uint16_t* dst)
{
    const int srcWidth = (int)r.srcWidth;
    const int srcHeight = (int)r.srcHeight;
    // Fractional edges are truncated, so a copy starts on a whole source pixel.
    const int left = (int)r.left;
    const int top = (int)r.top;
    int rows = (int)r.dstHeight;
    int columns = (int)r.dstWidth;
    // Float rounding of the edges may never carry a copy past the source.
    if (rows > srcHeight - top)
        rows = srcHeight - top;
    // May fall to 0 but not below, since left never exceeds the source width. Destination pixels
    // beyond a shortened copy keep their old content.
    if (columns > srcWidth - left)
        columns = srcWidth - left;
    const int64_t dstStride = (int64_t)r.dstStride * 3;
    for (int i = 0; i < rows; ++i) {
        const uint16_t* from = src + ((int64_t)(top + i) * srcWidth + left) * 3;
        // Three 16-bit values make 6 bytes a pixel. Padding between the row's end and the stride
        // is not touched.
        memcpy(dst + i * dstStride, from, (size_t)columns * 6);
    }
}

// ---- Bilinear ------------------------------------------------------------

// One record per destination column: the left and right source columns,
// counted from the plan's first column, and the weight of the right one.
struct BilinearColumn {
    int32_t left;
    int32_t right;
    // In units of 1 / 16384, from 0 to 16383. Both this and 16384 - fx fit a signed 16-bit half,
    // which the SSE2 multiply-add needs.
    int32_t fx;
};

// Owns its two malloc blocks, but copying it copies just the pointers. The launcher that built the
// plan frees it once, after the bands are done; the copy in the job is never freed.
struct BilinearPlan {
    BilinearColumn* columns = nullptr;
    int firstColumn = 0;    // leftmost source column any destination column reads
    int64_t spanValues = 0;  // values of one interpolated row
    int vectorColumns = 0;   // leading destination columns the vector step may do
    uint16_t* rows = nullptr;  // one interpolated row for each band
};

void freePlan(BilinearPlan& plan)
{
    // Accepts a half-built plan, since free ignores null, and clears the pointers so that a second
    // call frees nothing.
    free(plan.columns);
    free(plan.rows);
    plan.columns = nullptr;
    plan.rows = nullptr;
}

// Builds the column table and the row buffers in one go, so a launch either
// has every table it needs or writes nothing.
template <int C>
bool buildBilinearPlan(const Region& r, int bands, BilinearPlan& plan)
{
    const int dstWidth = (int)r.dstWidth;
    const int srcWidth = (int)r.srcWidth;
    const float sx = (r.right - r.left) / r.dstWidth;
    // At least one record is requested even without columns, so a null result means a real
    // failure.
    plan.columns = (BilinearColumn*)malloc((size_t)(dstWidth > 0 ? dstWidth : 1) * sizeof(BilinearColumn));
    if (!plan.columns)
        return false;
    int lowest = srcWidth - 1;
    int highest = 0;
    for (int j = 0; j < dstWidth; ++j) {
        const float x = samplePosition(r, j, sx, r.left);
        // Positions are never negative after the clamp, so truncation rounds down and x - xi is
        // the fraction between the two columns.
        const int xi = (int)x;
        int L = xi > 0 ? xi : 0;
        if (L >= srcWidth)
            L = srcWidth - 1;
        // At the right edge both columns become the last one, and the weight no longer matters: in
        // a source 4 wide, x = 3.5 gives L = R = 3.
        int R = L + 1;
        if (R >= srcWidth)
            R = srcWidth - 1;
        plan.columns[j].left = L;
        plan.columns[j].right = R;
        plan.columns[j].fx = (int)((x - (float)xi) * 16384.0f);
        if (L < lowest)
            lowest = L;
        if (R > highest)
            highest = R;
    }
    // Happens when the destination has no columns, as lowest and highest then keep their start
    // values.
    if (highest < lowest)
        highest = lowest;
    // The vertical step blends these columns alone, so a narrow crop of a wide image costs its own
    // width: reading columns 1000 to 1200 takes a span of 201 pixels, or 603 values for three
    // channels.
    plan.firstColumn = lowest;
    plan.spanValues = (int64_t)(highest - lowest + 1) * C;
    const int spanColumns = highest - lowest + 1;
    plan.vectorColumns = 0;
    bool readable = true;
    // The indices become relative to the first span column. The flag stays false after the first
    // column that fails, so vectorColumns counts an unbroken run from column 0.
    for (int j = 0; j < dstWidth; ++j) {
        plan.columns[j].left -= lowest;
        plan.columns[j].right -= lowest;
        // A four-value read of the last span column would pass the row.
        readable = readable && plan.columns[j].left < spanColumns - 1 && plan.columns[j].right < spanColumns - 1;
        if (readable)
            plan.vectorColumns = j + 1;
    }
    // The last pixel of a row never takes the vector step, whose fourth
    // value would land in the next row (maybe another band's).
    if (plan.vectorColumns > dstWidth - 1)
        plan.vectorColumns = dstWidth - 1;
    // One block holds a span row for each band, so the bands never allocate and cannot fail
    // halfway through an image.
    plan.rows = (uint16_t*)malloc((size_t)plan.spanValues * sizeof(uint16_t) * (size_t)bands);
    if (!plan.rows) {
        freePlan(plan);
        return false;
    }
    return true;
}

// (a * (16384 - f) + b * f) >> 14 over `count` value pairs. With SSE2 the
// values are biased by -32768 so that one signed multiply-add gives the exact
// sum; the bias comes out again as -32768 after the shift.
void blendValues(const uint16_t* a, const uint16_t* b, int f, uint16_t* out, int64_t count)
{
    int64_t v = 0;
#if defined(__SSE2__)
    const __m128i bias = _mm_set1_epi16((short)0x8000);
    // Each 32-bit lane carries the weight of b in its high half and that of a in its low half,
    // matching the order in which the unpack pairs the values. The weights sum to 16384, so the
    // bias passes through the blend unchanged and no sum goes beyond 2^29.
    const __m128i weights = _mm_set1_epi32((f << 16) | (16384 - f));
    for (; v + 8 <= count; v += 8) {
        const __m128i x = _mm_xor_si128(_mm_loadu_si128((const __m128i*)(a + v)), bias);
        const __m128i y = _mm_xor_si128(_mm_loadu_si128((const __m128i*)(b + v)), bias);
        const __m128i low = _mm_srai_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(x, y), weights), 14);
        const __m128i high = _mm_srai_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(x, y), weights), 14);
        // The results already lie in the signed 16-bit range, so the saturating pack alters none
        // of them.
        _mm_storeu_si128((__m128i*)(out + v), _mm_xor_si128(_mm_packs_epi32(low, high), bias));
    }
#endif
    // Finishes the last values with the same rounding. For a = 1000, b = 3000 and f = 4096 the sum
    // is 24,576,000, which gives 1500. The largest sum, 65,535 x 16,384, still fits an int.
    for (; v < count; ++v)
        out[v] = (uint16_t)((a[v] * (16384 - f) + b[v] * f) >> 14);
}

// One destination row from the vertically interpolated row.
template <int C>
void blendColumns(const uint16_t* vertical, const BilinearPlan& plan, uint16_t* out, int dstWidth)
{
    const BilinearColumn* columns = plan.columns;
    int j = 0;
#if defined(__SSE2__)
    if constexpr (C == 3) {
        // Two pixels a step, each read and written as four values; the fourth
        // value written is the next pixel's first and is written again with it.
        const __m128i bias = _mm_set1_epi16((short)0x8000);
        for (; j + 2 <= plan.vectorColumns; j += 2) {
            const BilinearColumn c0 = columns[j];
            const BilinearColumn c1 = columns[j + 1];
            const __m128i a0 = _mm_loadl_epi64((const __m128i*)(vertical + (int64_t)c0.left * 3));
            const __m128i b0 = _mm_loadl_epi64((const __m128i*)(vertical + (int64_t)c0.right * 3));
            const __m128i a1 = _mm_loadl_epi64((const __m128i*)(vertical + (int64_t)c1.left * 3));
            const __m128i b1 = _mm_loadl_epi64((const __m128i*)(vertical + (int64_t)c1.right * 3));
            const __m128i w0 = _mm_set1_epi32((c0.fx << 16) | (16384 - c0.fx));
            const __m128i w1 = _mm_set1_epi32((c1.fx << 16) | (16384 - c1.fx));
            const __m128i p0 = _mm_srai_epi32(_mm_madd_epi16(_mm_xor_si128(_mm_unpacklo_epi16(a0, b0), bias), w0), 14);
            const __m128i p1 = _mm_srai_epi32(_mm_madd_epi16(_mm_xor_si128(_mm_unpacklo_epi16(a1, b1), bias), w1), 14);
            const __m128i both = _mm_xor_si128(_mm_packs_epi32(p0, p1), bias);
            // This store must come before the next: its fourth value falls on the first value of
            // pixel j + 1, which the second store then sets.
            _mm_storel_epi64((__m128i*)(out + (int64_t)j * 3), both);
            _mm_storel_epi64((__m128i*)(out + (int64_t)j * 3 + 3), _mm_unpackhi_epi64(both, both));
        }
    }
#endif
    // Takes the pixels the vector step left over, and the whole row for a single channel or
    // without SSE2. The arithmetic is the same, so the result does not depend on where the vector
    // step ended.
    for (; j < dstWidth; ++j) {
        const BilinearColumn col = columns[j];
        const uint16_t* L = vertical + (int64_t)col.left * C;
        const uint16_t* R = vertical + (int64_t)col.right * C;
        uint16_t* o = out + (int64_t)j * C;
        for (int c = 0; c < C; ++c)
            o[c] = (uint16_t)((L[c] * (16384 - col.fx) + R[c] * col.fx) >> 14);
    }
}

// Destination rows [rowBegin, rowEnd): the vertical step into `span` (once per
// pair of source rows and weight), then the horizontal step.
template <int C>
void bilinearRows(const Region& r, const BilinearPlan& plan, const uint16_t* src, uint16_t* dst, int rowBegin,
                  int rowEnd, uint16_t* span)
{
    const int srcWidth = (int)r.srcWidth;
    const int srcHeight = (int)r.srcHeight;
    const int dstWidth = (int)r.dstWidth;
    const int64_t dstStride = (int64_t)r.dstStride * C;
    const float sy = (r.bottom - r.top) / r.dstHeight;
    // No row or weight is -1, so the first blend always runs. The memory belongs to one call, just
    // as the span does.
    int lastTop = -1, lastBottom = -1, lastFy = -1;
    for (int i = rowBegin; i < rowEnd; ++i) {
        const float y = samplePosition(r, i, sy, r.top);
        const int yi = (int)y;
        int T = yi > 0 ? yi : 0;
        if (T >= srcHeight)
            T = srcHeight - 1;
        int B = T + 1;
        if (B >= srcHeight)
            B = srcHeight - 1;
        const int fy = (int)((y - (float)yi) * 16384.0f);
        // Starts at the plan's first column, so the column records fit this source row and the
        // blended span alike.
        const uint16_t* topRow = src + ((int64_t)T * srcWidth + plan.firstColumn) * C;
        const uint16_t* vertical = span;
        // Reads the source in place. The span is left as it was, so the last-row values still
        // describe it.
        if (fy == 0 || T == B) {
            vertical = topRow;  // the weights reproduce the top row exactly
        } else if (T != lastTop || B != lastBottom || fy != lastFy) {
            // Skipped when pair and weight repeat: in a region of no height each row has the same
            // position, and one blend serves them all.
            const uint16_t* bottomRow = src + ((int64_t)B * srcWidth + plan.firstColumn) * C;
            blendValues(topRow, bottomRow, fy, span, plan.spanValues);
            lastTop = T;
            lastBottom = B;
            lastFy = fy;
        }
        blendColumns<C>(vertical, plan, dst + (int64_t)i * dstStride, dstWidth);
    }
}

// ---- Area average -------------------------------------------------------

void areaRows(const Region& r, const uint16_t* src, uint16_t* dst, int rowBegin, int rowEnd)
{
    const int srcWidth = (int)r.srcWidth;
    const int srcHeight = (int)r.srcHeight;
    const int dstWidth = (int)r.dstWidth;
    const int64_t dstStride = (int64_t)r.dstStride * 3;
    const float sx = (r.right - r.left) / r.dstWidth;
    const float sy = (r.bottom - r.top) / r.dstHeight;
    for (int i = rowBegin; i < rowEnd; ++i) {
        // Computed from i rather than added up row by row, so a band may start anywhere and get
        // the same edges as a single-threaded run. With sy = 2.5 and top 0, row 1 covers 2.5 to
        // 5.0: half of source row 2 and all of rows 3 and 4.
        const float ys = (float)i * sy + r.top;
        const float ye = (float)(i + 1) * sy + r.top;
        int fr = (int)ys;
        if (fr < 0)
            fr = 0;
        // At the bottom of the source ye equals srcHeight, a row that does not exist; the clamp
        // makes the last real row the end.
        int lr = (int)ye;
        if (lr > srcHeight - 1)
            lr = srcHeight - 1;
        uint16_t* out = dst + (int64_t)i * dstStride;
        for (int j = 0; j < dstWidth; ++j) {
            const float xs = (float)j * sx + r.left;
            const float xe = (float)(j + 1) * sx + r.left;
            int fc = (int)xs;
            if (fc < 0)
                fc = 0;
            int lc = (int)xe;
            if (lc > srcWidth - 1)
                lc = srcWidth - 1;
            float weight = 0.0f, red = 0.0f, green = 0.0f, blue = 0.0f;
            for (int k = fr; k <= lr; ++k) {
                // The first row counts from ys to its lower border, the last from its upper border
                // to ye, rows between in full. When one row is both, the first case applies; that
                // factor is shared by the whole sum and cancels in the division.
                const float wr = k == fr ? (float)(k + 1) - ys : (k == lr ? ye - (float)k : 1.0f);
                const uint16_t* p = src + ((int64_t)k * srcWidth + fc) * 3;
                for (int c = fc; c <= lc; ++c, p += 3) {
                    // The same rule across the columns; the product with wr is the part of the
                    // pixel the destination pixel covers.
                    const float wc = c == fc ? (float)(c + 1) - xs : (c == lc ? xe - (float)c : 1.0f);
                    const float w = wc * wr;
                    weight += w;
                    red += w * (float)p[0];
                    green += w * (float)p[1];
                    blue += w * (float)p[2];
                }
            }
            // Dividing by the summed weight, not by sx x sy, keeps flat areas flat even when edges
            // were clamped. The sum stays 0 if the region starts at the far edge of the source: no
            // pixel is read and black is written.
            if (weight > 0.0f) {
                const float inverse = 1.0f / weight;
                const float values[3] = {red * inverse, green * inverse, blue * inverse};
                for (int c = 0; c < 3; ++c) {
                    // Rounding in long float sums may pass the top; never wrap a white to black.
                    const float v = values[c];
                    out[c] = v >= 65535.0f ? 65535 : (v > 0.0f ? (uint16_t)(int)v : 0);
                }
            } else {
                out[0] = out[1] = out[2] = 0;
            }
            out += 3;
        }
    }
}

// ---- Launchers ---------------------------------------------------------

// The job descriptor the band workers of this file read.
struct ResampleJob {
    Region region;
    const uint16_t* src;
    uint16_t* dst;
    BilinearPlan plan;
};

template <int C>
void bilinearBand(TaskFuncParams band)
{
    const ResampleJob& job = *static_cast<const ResampleJob*>(band.job);
    // Each band blends into its own part of the rows block. The task index must therefore stay
    // below the band count the plan was built for.
    uint16_t* span = job.plan.rows + (int64_t)band.taskIndex * job.plan.spanValues;
    bilinearRows<C>(job.region, job.plan, job.src, job.dst, band.rowBegin, band.rowEnd, span);
}

void areaBand(TaskFuncParams band)
{
    const ResampleJob& job = *static_cast<const ResampleJob*>(band.job);
    areaRows(job.region, job.src, job.dst, band.rowBegin, band.rowEnd);
}

int resampleThreads()
{
    const int threads = MP_UI_GetIdealThreadCount();
    // The plan's buffer is sized by this number, so it must not be 0.
    return threads > 0 ? threads : 1;
}

template <int C>
int bilinearSingle(Region r, const uint16_t* src, uint16_t* dst)
{
    BilinearPlan plan;
    if (!buildBilinearPlan<C>(r, 1, plan))
        return MP_OUTOFMEMORY;
    // One band covers all rows, so the whole rows block serves as its span.
    bilinearRows<C>(r, plan, src, dst, 0, (int)r.dstHeight, plan.rows);
    freePlan(plan);
    return MP_SUCCESS;
}

template <int C>
int bilinearThreaded(const Region& r, const uint16_t* src, uint16_t* dst)
{
    // Read once and used for both the plan and the launch; two separate reads could disagree and
    // leave a band without a span row.
    const int bands = resampleThreads();
    BilinearPlan plan;
    if (!buildBilinearPlan<C>(r, bands, plan))
        return MP_OUTOFMEMORY;
    ResampleJob job{};
    job.region = r;
    job.src = src;
    job.dst = dst;
    job.plan = plan;
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(bilinearBand<C>, &templ, (int)r.dstHeight, bands);
    // Valid only because the launch returns after its last band, which still reads the columns and
    // writes the rows block.
    freePlan(plan);
    return MP_SUCCESS;
}

int areaThreaded(const Region& r, const uint16_t* src, uint16_t* dst)
{
    ResampleJob job{};
    job.region = r;
    job.src = src;
    job.dst = dst;
    TaskFuncParams templ{};
    templ.job = &job;
    MP_RunBands(areaBand, &templ, (int)r.dstHeight, resampleThreads());
    return MP_SUCCESS;
}

int runMethod(Method method, bool threaded, const Region& r, const uint16_t* src, uint16_t* dst)
{
    // A copy runs on the calling thread even when threads are asked for. Bilinear is the one
    // method that can report a failure.
    switch (method) {
    case Method::Copy:
        copyRegion(r, src, dst);
        return MP_SUCCESS;
    case Method::Bilinear:
        return threaded ? bilinearThreaded<3>(r, src, dst) : bilinearSingle<3>(r, src, dst);
    case Method::Area:
        if (threaded)
            return areaThreaded(r, src, dst);
        areaRows(r, src, dst, 0, (int)r.dstHeight);
        return MP_SUCCESS;
    }
    return MP_SUCCESS;
}

}  // namespace

// Works on the calling thread alone and has no separate route for very large images, unlike the
// threaded form.
int MP_ResampleImage(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                     float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst)
{
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (!prepareRegion(r, src, dst))
        return MP_SUCCESS;
    return runMethod(chooseMethod(r), false, r, src, dst);
}

int MP_MT_ResampleImage(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                        float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst)
{
    // Sizes beyond the int range count as large; the receiver rejects them.
    auto pixels = [](float w, float h) -> uint64_t {
        // Zero, negative and NaN sizes count as no pixels, so they take the normal route, where
        // the region check turns them away.
        if (!(w > 0.0f) || !(h > 0.0f))
            return 0;
        if (w > kLargestSize || h > kLargestSize)
            return UINT64_MAX;
        return (uint64_t)w * (uint64_t)h;
    };
    // One large side is enough: 30,000 x 24,000 is 720,000,000 pixels and goes to the zoom. It
    // receives the raw arguments, before any check or clamp made here.
    if (pixels(dstWidth, dstHeight) > kLargestImagePixels || pixels(srcWidth, srcHeight) > kLargestImagePixels)
        return MP_SR_MT_zoomDownscaledPicture(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right,
                                              bottom, src, dst);
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (!prepareRegion(r, src, dst))
        return MP_SUCCESS;
    return runMethod(chooseMethod(r), true, r, src, dst);
}

// Takes dstWidth x dstHeight pixels from (left, top) at their own size. Right and bottom do not
// affect the result, and a copy that would pass the source is cut short.
int MP_ResampleImageCopy(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                         float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst)
{
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (prepareRegion(r, src, dst))
        copyRegion(r, src, dst);
    return MP_SUCCESS;
}

// Bilinear at any scale. A reduction by 4 blends just two of every four columns, so fine detail is
// skipped, not averaged.
int MP_ResampleImageBilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                             float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst)
{
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (!prepareRegion(r, src, dst))
        return MP_SUCCESS;
    return bilinearSingle<3>(r, src, dst);
}

// The same result as the single-threaded form, with one span row for each band instead of one in
// all.
int MP_MT_ResampleImageBilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst)
{
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (!prepareRegion(r, src, dst))
        return MP_SUCCESS;
    return bilinearThreaded<3>(r, src, dst);
}

int MP_MT_ResampleImageBilinearCentred(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                       float srcHeight, float left, float top, float right, float bottom,
                                       const uint16_t* src, uint16_t* dst)
{
    // The final true sets centred. At equal sizes the step is 1 and (j + 0.5) - 0.5 = j, so
    // whole-pixel regions come through unshifted.
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom, true};
    if (!prepareRegion(r, src, dst))
        return MP_SUCCESS;
    return bilinearThreaded<3>(r, src, dst);
}

// Allocates nothing, so it cannot run out of memory. When enlarging, a destination pixel inside
// one source pixel simply repeats it: with a step of 0.5, columns 0 and 1 both give source column
// 0.
int MP_ResampleImageArea(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                         float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst)
{
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (prepareRegion(r, src, dst))
        areaRows(r, src, dst, 0, (int)r.dstHeight);
    return MP_SUCCESS;
}

// Skips the scale test of the general form, so small reductions are averaged too.
int MP_MT_ResampleImageArea(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                            float left, float top, float right, float bottom, const uint16_t* src, uint16_t* dst)
{
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (!prepareRegion(r, src, dst))
        return MP_SUCCESS;
    return areaThreaded(r, src, dst);
}

// One value a pixel in both buffers, so the stride counts single values. The vertical step still
// uses SSE2; the horizontal one runs value by value.
int MP_MT_ResampleGrey16Bilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                 float left, float top, float right, float bottom, const uint16_t* src,
                                 uint16_t* dst)
{
    Region r{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, left, top, right, bottom};
    if (!prepareRegion(r, src, dst))
        return MP_SUCCESS;
    return bilinearThreaded<1>(r, src, dst);
}
