#include "engine/operators/painting/brush_strokes.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/structure_blend.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kJitterEntries = 65536;
// Radii beyond this only scale the texture further; the cap keeps the
// lookup tables and the integer sums in range for any preset.
constexpr int kBrushRadiusLimit = 4096;
// Stamp colours of a pass are computed for at most this many grid points at
// a time (a strip of grid rows), which bounds the colour table.
constexpr int kStampStripPoints = 1 << 20;

enum class Brush { Paint, Aqua };

// The colour of one stamp; paint is 0 for a stamp that paints nothing.
struct StampColour {
    uint16_t rgb[3];
    uint16_t paint;
};

struct StampJob : MP_StructureBlendJob {
    Brush kind = Brush::Paint;
    uint16_t* work = nullptr;  // W
    const uint16_t* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int B = 1;     // stamp radius of the pass
    int step = 2;  // grid step
    int J = 0;     // stroke strength, 14-bit
    const int32_t* jitter = nullptr;
    int32_t* textureRow = nullptr;     // texel offset of stamp row offset 0 .. 2B - 1
    int32_t* textureColumn = nullptr;  // texel offset of stamp column offset 0 .. 2B - 1
    int gridColumns = 0;
    int stripBegin = 0;  // grid rows [stripBegin, stripEnd) of the strip in work
    int stripEnd = 0;
    StampColour* colours = nullptr;  // the strip's stamps, row by row
    const uint16_t* detail = nullptr;  // watercolour: normalised detail plane
    int lo = 0;
    int hi = 0;
    bool vector = false;  // the AVX2 spans run
};

// A stamp of the pass: its grid point and its rectangle clipped to the image.
struct Stamp {
    int u0, t0;  // grid point
    int left, top;  // cx - B, cy - B
    int x0, x1, y0, y1;
};

inline Stamp stampAt(const StampJob& job, int column, int gridRow)
{
    Stamp s;
    s.u0 = -job.B + column * job.step;
    s.t0 = -job.B + gridRow * job.step;
    const int idx = (int)((float)s.u0 * 0.1415926f * 17.0f + (float)s.t0 * 0.71281826f * 31.0f) & 0xFFFF;
    s.left = s.u0 + job.jitter[idx] - job.B;
    s.top = s.t0 + job.jitter[65535 - idx] - job.B;
    s.x0 = std::max(s.left, 0);
    s.x1 = std::min(s.left + 2 * job.B, job.width);
    s.y0 = std::max(s.top, 0);
    s.y1 = std::min(s.top + 2 * job.B, job.height);
    return s;
}

// The green channel of the stamp's texture row under image row y; the alpha
// K at image column x is its entry textureColumn[x - left], shifted right by 8.
inline const uint16_t* stampGreenRow(const StampJob& job, const Stamp& s, int y)
{
    return job.texture + job.textureRow[y - s.top] + 1;
}

// Watercolour: the stamp is painted only where the detail at its grid point
// falls into the pass's band.
inline bool inDetailBand(const StampJob& job, const Stamp& s)
{
    if (job.kind != Brush::Aqua)
        return true;
    const int x = std::clamp(s.u0, 0, job.width - 1);
    const int y = std::clamp(s.t0, 0, job.height - 1);
    const int d = job.detail[(int64_t)y * job.width + x];
    return d >= job.lo && d < job.hi;
}

// The alphas K of eight stamp pixels: the green texels the column offsets
// name (a 32-bit read at a green value takes the blue after it, never past
// the texture), high byte.
MP_AVX2 inline __m256i stampAlpha8(const uint16_t* green, const int32_t* columns)
{
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns));
    const __m256i texel = _mm256_i32gather_epi32(reinterpret_cast<const int*>(green), index, 2);
    return _mm256_and_si256(_mm256_srli_epi32(texel, 8), _mm256_set1_epi32(0xFF));
}

// The shape's channel sums (each value shifted right by 3) and pixel count
// over pixels 0 .. n - 1 of a stamp row, eight at a time; integer sums, so
// the same as the scalar loop. Returns the pixels done (a multiple of 8).
MP_AVX2 int shapeSums8(const uint16_t* source, const uint16_t* green, const int32_t* columns, int n, int sums[3],
                       int* count)
{
    __m256i acc[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    __m256i counted = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i in = _mm256_cmpgt_epi32(stampAlpha8(green, columns + i), _mm256_set1_epi32(3));
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(source + 3 * (int64_t)i);
        acc[0] = _mm256_add_epi32(acc[0], _mm256_and_si256(_mm256_srli_epi32(p.r, 3), in));
        acc[1] = _mm256_add_epi32(acc[1], _mm256_and_si256(_mm256_srli_epi32(p.g, 3), in));
        acc[2] = _mm256_add_epi32(acc[2], _mm256_and_si256(_mm256_srli_epi32(p.b, 3), in));
        counted = _mm256_sub_epi32(counted, in);
    }
    alignas(32) int lanes[8];
    for (int c = 0; c < 3; ++c) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), acc[c]);
        for (int l = 0; l < 8; ++l)
            sums[c] += lanes[l];
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), counted);
    for (int l = 0; l < 8; ++l)
        *count += lanes[l];
    return i;
}

// The stroke blend over pixels 0 .. n - 1 of a stamp row, eight at a time,
// in the scalar loop's 32-bit integer arithmetic. Returns the pixels done.
MP_AVX2 int paintSpan8(uint16_t* out, const uint16_t* green, const int32_t* columns, int n, const int mJ[3],
                       int keep)
{
    const __m256i strength[3] = {_mm256_set1_epi32(mJ[0]), _mm256_set1_epi32(mJ[1]), _mm256_set1_epi32(mJ[2])};
    const __m256i rest = _mm256_set1_epi32(keep);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i K = stampAlpha8(green, columns + i);
        const __m256i painted = _mm256_cmpgt_epi32(K, _mm256_set1_epi32(3));
        if (_mm256_testz_si256(painted, painted))
            continue;
        const __m256i under = _mm256_sub_epi32(_mm256_set1_epi32(256), K);
        uint16_t* o = out + 3 * (int64_t)i;
        mp_avx2::Channels8 p = mp_avx2::loadPixels8(o);
        __m256i* channel[3] = {&p.r, &p.g, &p.b};
        for (int c = 0; c < 3; ++c) {
            const __m256i v = *channel[c];
            const __m256i mixed =
                _mm256_srai_epi32(_mm256_add_epi32(strength[c], _mm256_mullo_epi32(v, rest)), 14);
            const __m256i blended = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(v, under), _mm256_mullo_epi32(K, mixed)), 8);
            *channel[c] = _mm256_blendv_epi8(v, blended, painted);
        }
        mp_avx2::storePixels8(o, p.r, p.g, p.b);
    }
    return i;
}

// Integer means of the source channels (each shifted right by 3) over the
// stamp's shape; false when no pixel of the clipped stamp belongs to it.
bool stampColour(const StampJob& job, const Stamp& s, int colour[3])
{
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    const int32_t* columns = job.textureColumn + (s.x0 - s.left);  // from column x0
    const int n = s.x1 - s.x0;
    for (int y = s.y0; y < s.y1; ++y) {
        const uint16_t* row = job.source + ((int64_t)y * job.width + s.x0) * 3;
        const uint16_t* green = stampGreenRow(job, s, y);
        int rowSum[3] = {0, 0, 0};  // at most 2B values of 8191 a row
        int rowCount = 0;
        int i = job.vector ? shapeSums8(row, green, columns, n, rowSum, &rowCount) : 0;
        for (; i < n; ++i) {
            if ((green[columns[i]] >> 8) < 4)
                continue;
            const uint16_t* p = row + 3 * (int64_t)i;
            rowSum[0] += p[0] >> 3;
            rowSum[1] += p[1] >> 3;
            rowSum[2] += p[2] >> 3;
            ++rowCount;
        }
        sum[0] += rowSum[0];
        sum[1] += rowSum[1];
        sum[2] += rowSum[2];
        count += rowCount;
    }
    if (count == 0)
        return false;
    for (int c = 0; c < 3; ++c)
        colour[c] = (int)(sum[c] / count);
    return true;
}

// Rows [y0, y1) of a stamp of colour m into W, 8-bit alpha over 14-bit strength.
void paintStamp(const StampJob& job, const Stamp& s, const int m[3], int y0, int y1)
{
    const int J = job.J;
    const int keep = 16384 - J;
    const int mJ[3] = {m[0] * 8 * J, m[1] * 8 * J, m[2] * 8 * J};
    const int32_t* columns = job.textureColumn + (s.x0 - s.left);  // from column x0
    const int n = s.x1 - s.x0;
    for (int y = y0; y < y1; ++y) {
        uint16_t* row = job.work + ((int64_t)y * job.width + s.x0) * 3;
        const uint16_t* green = stampGreenRow(job, s, y);
        int i = job.vector ? paintSpan8(row, green, columns, n, mJ, keep) : 0;
        for (; i < n; ++i) {
            const int K = green[columns[i]] >> 8;
            if (K <= 3)
                continue;
            uint16_t* o = row + 3 * (int64_t)i;
            for (int c = 0; c < 3; ++c) {
                const int v = o[c];
                o[c] = (uint16_t)((v * (256 - K) + K * ((mJ[c] + v * keep) >> 14)) >> 8);
            }
        }
    }
}

// Colours of the strip's stamps [rowBegin, rowEnd) (grid points counted
// row by row from the strip's first grid row), from the unchanged source.
// Each is computed once, whatever the number of bands it reaches.
void stampColourWorker(TaskFuncParams task)
{
    const StampJob& job = MP_JobOf<StampJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const Stamp s = stampAt(job, i % job.gridColumns, job.stripBegin + i / job.gridColumns);
        StampColour& out = job.colours[i];
        int m[3] = {0, 0, 0};
        out.paint = s.x0 < s.x1 && s.y0 < s.y1 && inDetailBand(job, s) && stampColour(job, s, m);
        for (int c = 0; c < 3; ++c)
            out.rgb[c] = (uint16_t)m[c];
    }
}

// One band of rows of a stamp pass: every stamp of the strip reaching the
// band, in grid order, painted into the band's rows only.
void stampWorker(TaskFuncParams task)
{
    const StampJob& job = MP_JobOf<StampJob>(task);
    const int reach = 2 * job.B;  // a stamp's rows lie within t0 +- 2B
    for (int r = job.stripBegin; r < job.stripEnd; ++r) {
        const int t0 = -job.B + r * job.step;
        if (t0 + reach <= task.rowBegin || t0 - reach >= task.rowEnd)
            continue;
        const StampColour* colours = job.colours + (int64_t)(r - job.stripBegin) * job.gridColumns;
        for (int c = 0; c < job.gridColumns; ++c) {
            if (!colours[c].paint)
                continue;
            const Stamp s = stampAt(job, c, r);
            const int y0 = std::max(s.y0, task.rowBegin);
            const int y1 = std::min(s.y1, task.rowEnd);
            if (y0 >= y1)
                continue;
            const int m[3] = {colours[c].rgb[0], colours[c].rgb[1], colours[c].rgb[2]};
            paintStamp(job, s, m, y0, y1);
        }
    }
}

struct BrushSettings {
    int slot;
    int passes;
    float strength;
    int reseeds;
};

int stampRadius(const StampJob& job, const MP_Params* params, int n, int passes)
{
    const float progress = (float)n / (float)passes;
    float r;
    int least;
    if (job.kind == Brush::Paint) {
        r = (1.0f - progress * 0.8f) *
            ((float)job.textureWidth * (MP_PaintingUnit(params->p[2][0]) * params->previewscalingfactor) * 3.0f);
        least = 1;
    } else {
        r = powf(1.0f - progress * 0.99f, MP_PaintingUnit(params->p[4][0]) + 1.0f) *
            ((float)job.textureWidth * params->previewscalingfactor);
        least = 2;
    }
    const int B = r > 0.0f ? (r < (float)kBrushRadiusLimit ? (int)r : kBrushRadiusLimit) : 0;
    return B < least ? least : B;
}

int gridStep(Brush kind, int B)
{
    return kind == Brush::Paint ? 2 * B : B / 2;
}

// Grid points from -B in steps of `step` while below size + B.
int strokeGridCount(int size, int B, int step)
{
    return (int)(((int64_t)size + 2 * (int64_t)B + step - 1) / step);
}

// Grid rows of one strip.
int stripRows(int gridColumns)
{
    return std::max(1, kStampStripPoints / gridColumns);
}

int runBrush(Brush kind, int width, int height, unsigned short* source, unsigned short* destination,
             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, const BrushSettings& set)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const uint16_t* texture = static_cast<const uint16_t*>(MP_GetTextureData(set.slot));
    const int tw = MP_GetTextureWidth(set.slot);
    const int th = MP_GetTextureHeight(set.slot);
    if (set.slot < 0 || !texture || tw <= 0 || th <= 0 || MP_GetTextureBytesPerPixel(set.slot) != 6)
        return MP_OUTOFMEMORY;
    if (!MP_SettingsFinite({params->previewscalingfactor}))
        return MP_KeepInput(width, height, source, destination);

    StampJob job;
    job.kind = kind;
    job.width = width;
    job.height = height;
    job.source = source;
    job.texture = texture;
    job.textureWidth = tw;
    job.textureHeight = th;
    job.J = (int)(set.strength * 16384.0f);
    job.vector = MP_OperatorVectorPath();
    int widest = 1;
    int64_t stripPoints = 1;
    for (int n = 0; n < set.passes; ++n) {
        const int B = stampRadius(job, params, n, set.passes);
        const int columns = strokeGridCount(width, B, gridStep(kind, B));
        const int rows = std::min(strokeGridCount(height, B, gridStep(kind, B)), stripRows(columns));
        widest = std::max(widest, B);
        stripPoints = std::max(stripPoints, (int64_t)rows * columns);
    }

    // The workers write three 16-bit channels a pixel, whatever the caller passes.
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    MP_OperatorPlane work(bytes);
    MP_OperatorPlane jitter((uint64_t)kJitterEntries * sizeof(int32_t));
    MP_OperatorPlane offsets((uint64_t)4 * widest * sizeof(int32_t));
    MP_OperatorPlane colours((uint64_t)stripPoints * sizeof(StampColour));
    MP_OperatorPlane kept(kind == Brush::Paint ? sizeof(MP_Params) : 1);
    const uint64_t planeBytes = kind == Brush::Aqua ? MP_ImageBytes(width, height, 2) : 1;
    MP_OperatorPlane luminance(planeBytes);
    MP_OperatorPlane detail(planeBytes);
    if (!work || !jitter || !offsets || !colours || !kept || !luminance || !detail)
        return MP_OUTOFMEMORY;
    MP_Params* wax = kept.as<MP_Params>();
    if (kind == Brush::Paint)
        std::memcpy(wax, params, sizeof(MP_Params));
    if (MP_PrepareOperatorTail(&job, params, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    job.work = work.as<uint16_t>();
    if (kind == Brush::Paint)
        MP_CopyFrame(source, job.work, bytes);
    else
        std::memset(job.work, 255, bytes);
    if (kind == Brush::Aqua) {
        job.luminancePlane = luminance.as<uint16_t>();
        MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
        MP_MT_CalcDetailPlane(MP_PaintingUnit(params->p[3][0]), 0.0f, 1.0f, 1, MP_OperatorBands(), width, height,
                              luminance.as<uint16_t>(), detail.as<uint16_t>(), params);
        MP_MT_NormalizeMaskPlane(detail.as<uint16_t>(), width, height, params);
        job.detail = detail.as<uint16_t>();
    }

    MP_PaintingRandomStart(set.reseeds);
    int32_t* table = jitter.as<int32_t>();
    job.jitter = table;
    job.textureRow = offsets.as<int32_t>();
    job.textureColumn = offsets.as<int32_t>() + 2 * widest;
    job.colours = colours.as<StampColour>();
    const float bandWidth = 1.0f - MP_PaintingUnit(params->p[5][0]) * 0.9f;
    for (int n = 0; n < set.passes && !MP_UI_GetCancelRequest(); ++n) {
        const int B = stampRadius(job, params, n, set.passes);
        job.B = B;
        job.step = gridStep(kind, B);
        for (int i = 0; i < kJitterEntries; ++i) {
            const int r = MP_Random();
            table[i] = kind == Brush::Paint ? r % (2 * B) - B : r % (B / 2) - B / 4;
        }
        if (kind == Brush::Aqua) {
            const float hb = (float)set.passes * 0.25f * bandWidth;
            job.lo = (int)(((float)n - hb) / (float)set.passes * 65535.0f);
            job.hi = (int)(((float)(n + 1) + hb) / (float)set.passes * 65535.0f);
        }
        const float scaleRow = (float)th * (1.0f / (float)(2 * B));
        const float scaleColumn = (float)tw * (1.0f / (float)(2 * B));
        for (int d = 0; d < 2 * B; ++d) {
            job.textureRow[d] = std::min((int)(scaleRow * (float)d), th - 1) * tw * 3;
            job.textureColumn[d] = std::min((int)(scaleColumn * (float)d), tw - 1) * 3;
        }
        job.gridColumns = strokeGridCount(width, B, job.step);
        const int gridRows = strokeGridCount(height, B, job.step);
        // Strips are painted one after another, so every pixel still takes
        // its stamps in grid order.
        for (job.stripBegin = 0; job.stripBegin < gridRows; job.stripBegin = job.stripEnd) {
            job.stripEnd = std::min(gridRows, job.stripBegin + stripRows(job.gridColumns));
            MP_RunRowPass(stampColourWorker, &job, params, (job.stripEnd - job.stripBegin) * job.gridColumns);
            MP_RunRowPass(stampWorker, &job, params, height);
        }
        if (n % 4 == 0)
            MP_ReportOperatorProgress((float)(n + 1) / (float)set.passes * 0.9f);
    }

    // The blend reads each pixel's own source and stroke value, so it can
    // write over W; the destination is written only by the final copy.
    if (job.masked) {
        job.effect = job.work;
        job.destination = job.work;
        MP_RunStructureBlend(&job, params);
    }
    if (!MP_CopyScratchToDestination(job.work, destination, bytes))
        return MP_SUCCESS;

    const float waxAmount = MP_PaintingUnit(params->p[5][0]);
    if (kind == Brush::Paint && waxAmount > 0.01f) {
        wax->p[0][0] = 0.1f;
        wax->p[1][0] = 0.5f;
        wax->p[2][0] = wax->p[6][0];
        wax->p[2][1] = wax->p[6][1];
        wax->p[3][0] = 0.0f;
        wax->p[3][1] = waxAmount * 100.0f;
        std::memcpy(wax->p[4], wax->p[8], sizeof wax->p[4]);
        MP_calcPixelWaxPaint(width, height, destination, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                             wax);
    }
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    const BrushSettings set{MP_PaintingTextureSlot(params->p[0][0], 32, 440),
                            (int)(powf(MP_PaintingUnit(params->p[1][0]), 1.0f) * 95.0f + 5.0f),
                            MP_PaintingUnit(params->p[3][0]), (int)(MP_PaintingUnit(params->p[4][0]) * 1000.0f)};
    return runBrush(Brush::Paint, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                    params, set);
}

int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    const BrushSettings set{MP_PaintingTextureSlot(params->p[0][0], 16, 770),
                            (int)(powf(MP_PaintingUnit(params->p[1][0]), 1.0f) * 19.0f + 2.0f),
                            MP_PaintingUnit(params->p[2][0]) * 0.99f + 0.01f,
                            (int)(MP_PaintingUnit(params->p[6][0]) * 1000.0f)};
    return runBrush(Brush::Aqua, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                    params, set);
}
