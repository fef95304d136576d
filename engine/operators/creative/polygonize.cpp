// Low-poly mosaic: a jittered grid of points pulled onto the strongest edges
// near them, split into triangles or kept as quadrilaterals, rasterised into
// a plane of cell ids and filled with the mean colour under each cell.

#include "engine/compute/kernel_shape.h"
#include "engine/float_to_int.h"
#include "engine/operators/creative/float_luminance_plane.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/sharpen/gradient_plane.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A fixed seed, so equal settings place the grid points alike on every run.
#define MP_POLYGONIZE_SEED 305419896

// Extends the gradient job, so one object passes through the edge pass and the later painting
// passes. Its destination is first the edge plane and afterwards the painted image.
struct PolygonizeJob : MP_GradientPlaneJob {  // the edge pass runs on it
    const int32_t* ids = nullptr;       // cell id of every pixel
    const uint16_t* colours = nullptr;  // RGB of every cell id
    uint16_t* painted = nullptr;
    float detail = 0.0f;
    int outlineMix = 0;       // g, the share of the old value in 1/16384
    int outlineColour[3] = {};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

void MP_PolygonizePaintWorker(TaskFuncParams task)
{
    const PolygonizeJob& job = MP_JobOf<PolygonizeJob>(task);
    // The row range is walked as one run of pixels, as neither the ids nor the images have padding
    // between rows.
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* c = job.colours + (int64_t)job.ids[i] * 3;
        job.painted[i * 3] = c[0];
        job.painted[i * 3 + 1] = c[1];
        job.painted[i * 3 + 2] = c[2];
    }
}

// The picture's light and shade inside the cells: the cell colour scaled by
// the mix of picture and cell luminance over the cell luminance.
void MP_PolygonizeDetailWorker(TaskFuncParams task)
{
    const PolygonizeJob& job = MP_JobOf<PolygonizeJob>(task);
    const float d = job.detail;
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        uint16_t* c = job.painted + i * 3;
        const uint16_t* o = job.source + i * 3;
        const float lc = (float)c[0] * job.lumr + (float)c[1] * job.lumg + (float)c[2] * job.lumb;
        const float lo = (float)o[0] * job.lumr + (float)o[1] * job.lumg + (float)o[2] * job.lumb;
        // With lc = 20000, lo = 30000 and d = 0.5 the factor is 25000 / 20000 = 1.25. The small
        // divisor avoids a division by zero; a cell that is black in all channels stays black
        // whatever the factor.
        const float f = (lo * d + lc * (1.0f - d)) / (lc > 0.0f ? lc : 0.001f);
        // The factor may lift a bright channel past the 16-bit range, so the product is limited
        // before it is converted.
        for (int k = 0; k < 3; ++k)
            c[k] = (uint16_t)MP_TruncToU16(std::min(65535.0f, (float)c[k] * f));
    }
}

// A pixel whose left, right, upper or lower neighbour lies in another cell
// takes the outline colour; the two sides of a boundary both do.
void MP_PolygonizeOutlineWorker(TaskFuncParams task)
{
    const PolygonizeJob& job = MP_JobOf<PolygonizeJob>(task);
    const int W = job.width, H = job.height, g = job.outlineMix;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int32_t* row = job.ids + (int64_t)y * W;
        // The first and last rows stand in for their missing neighbour and compare equal to
        // themselves, so the picture's border alone does not count as an outline.
        const int32_t* above = y > 0 ? row - W : row;
        const int32_t* below = y < H - 1 ? row + W : row;
        for (int x = 0; x < W; ++x) {
            const int32_t id = row[x];
            // Decided from the ids, which this pass does not change, so the result does not depend
            // on the order of the bands.
            const bool edge = (x > 0 && row[x - 1] != id) || (x < W - 1 && row[x + 1] != id) || above[x] != id ||
                              below[x] != id;
            if (!edge)
                continue;
            uint16_t* c = job.painted + ((int64_t)y * W + x) * 3;
            // g = 16384 keeps the old value and g = 0 gives the outline colour alone. The weights
            // add up to 16384, which keeps the sum inside an int.
            for (int k = 0; k < 3; ++k)
                c[k] = (uint16_t)((job.outlineColour[k] * (16384 - g) + g * (int)c[k]) >> 14);
        }
    }
}

// The grid, its cells and their colours, built in the calling thread.
struct Mosaic {
    int width, height, across, down;  // K and N cells
    bool triangles;
    // Point (c, l) has index l * (K + 1) + c in both arrays. The struct owns none of its memory;
    // the driver's planes must outlive it.
    float* px;       // (K + 1) x (N + 1) points, normalised
    float* py;
    int32_t* corners;  // three point indices a triangle
    int32_t* ids;      // width x height
    int32_t* merge;    // cell id to the id it joins
    float* sums;       // R, G, B and count a cell id
    uint16_t* colours; // RGB a cell id
    // Counts triangles in quadrilateral mode too, where two of them share an id; the tables sized
    // from it then have entries to spare.
    int cells;         // 2 K N triangles
    int largest = 0;   // largest id in use
};

// Row or column range [begin, end) searched around grid line i of `count`.
void searchWindow(int i, int count, int side, int* begin, int* end)
{
    if (i == 0) {
        *begin = 0;
        *end = 1;
    } else if (i == count) {
        *begin = side - 1;
        *end = side;
    } else {
        *begin = (int)(((float)i - 0.49f) / (float)count * (float)(side - 1));
        *end = (int)(((float)i + 0.49f) / (float)count * (float)(side - 1));
    }
    *begin = std::clamp(*begin, 0, side);
    *end = std::clamp(*end, 0, side);
}

// Shifts a coordinate by at most range - 1 either way, the lowest bit of the first draw choosing
// the direction. The range must be at least 1 because of the remainder.
int jitter(int at, int range)
{
    const int a = MP_Random();
    const int b = MP_Random();
    const int shift = (b < 0 ? -b : b) % range;
    return (a & 1) ? at + shift : at - shift;
}

// Gives every grid point a place: the strongest edge pixel in its window if one beats the regular
// grid position, otherwise the jittered grid position. It runs in one thread, as the draws must
// come in a fixed order.
void placePoints(Mosaic& m, const uint16_t* edges)
{
    const int W = m.width, H = m.height, K = m.across, N = m.down;
    MP_SetRandomSeed(MP_POLYGONIZE_SEED);
    // Limits the jitter to 0.4 of the spacing, so two neighbours moving towards each other do not
    // meet. 101 columns in 10 cells give jx = 4 and shifts of up to 3 pixels.
    const int jx = std::max(1, (int)((float)(W - 1) / (float)K * 0.4f));
    const int jy = std::max(1, (int)((float)(H - 1) / (float)N * 0.4f));
    // The lower limit of 1 avoids dividing by zero on a picture one pixel wide or high.
    const float spanX = (float)std::max(1, W - 1), spanY = (float)std::max(1, H - 1);
    for (int l = 0; l <= N; ++l) {
        for (int c = 0; c <= K; ++c) {
            const int gx0 = std::clamp((int)((float)c / (float)K * (float)(W - 1)), 0, W - 1);
            const int gy0 = std::clamp((int)((float)l / (float)N * (float)(H - 1)), 0, H - 1);
            // Edge strength at the regular position, before any jitter. The search has to exceed
            // it, so in a flat area the jittered place stands.
            int best = edges[(int64_t)gy0 * W + gx0];
            int x0, x1, y0, y1;
            searchWindow(c, K, W, &x0, &x1);
            searchWindow(l, N, H, &y0, &y1);
            int gx = gx0, gy = gy0;
            // Points on the border are not jittered along the axis that holds them there, or the
            // mosaic would come away from the picture's edge.
            if (c > 0 && c < K)
                gx = jitter(gx0, jx);
            if (l > 0 && l < N)
                gy = jitter(gy0, jy);
            gx = std::clamp(gx, 0, W - 1);
            gy = std::clamp(gy, 0, H - 1);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const int e = edges[(int64_t)y * W + x];
                    // Strictly greater, so the first of several equal pixels in reading order
                    // wins.
                    if (e > best) {
                        best = e;
                        gx = x;
                        gy = y;
                    }
                }
            }
            const int point = l * (K + 1) + c;
            // Normalised so that the last column is 1. Multiplied by the full width in rasterise,
            // border points then land on W, and the half-open spans take in the last column.
            m.px[point] = (float)gx / spanX;
            m.py[point] = (float)gy / spanY;
        }
    }
}

// Fills the id plane triangle by triangle in grid order; where triangles overlap, the later one
// keeps the pixel.
void rasterise(Mosaic& m)
{
    const int W = m.width, H = m.height, K = m.across, N = m.down;
    for (int l = 0; l < N; ++l) {
        for (int c = 0; c < K; ++c) {
            // Each cell is cut along the diagonal from q + 1 to s, and its halves get numbers 2t
            // and 2t + 1. With K = 4, l = 1 and c = 2 that is t = 6 and the triangles 7, 8, 12 and
            // 8, 13, 12.
            const int q = l * (K + 1) + c, s = (l + 1) * (K + 1) + c, t = l * K + c;
            const int32_t tri[6] = {q, q + 1, s, q + 1, s + 1, s};
            std::memcpy(m.corners + 6 * (int64_t)t, tri, sizeof tri);
        }
    }
    // Pixels that no triangle covers keep id 0 and so count as part of the first cell.
    std::memset(m.ids, 0, sizeof(int32_t) * (size_t)W * (size_t)H);
    m.largest = 0;
    for (int i = 0; i < m.cells; ++i) {
        int vx[3], vy[3];
        for (int v = 0; v < 3; ++v) {
            const int point = m.corners[3 * (int64_t)i + v];
            vx[v] = MP_TruncToInt(m.px[point] * (float)W);
            vy[v] = MP_TruncToInt(m.py[point] * (float)H);
        }
        // Dropping the lowest bit gives both halves of a cell one id, which turns them into a
        // quadrilateral.
        const int id = m.triangles ? i : i >> 1;
        const int top = std::clamp(std::min({vy[0], vy[1], vy[2]}), 0, H);
        const int bottom = std::clamp(std::max({vy[0], vy[1], vy[2]}), 0, H);
        for (int y = top; y < bottom; ++y) {
            // Starting values that every crossing replaces. Should a row have none, the clamps
            // below turn them into an empty span.
            int left = 100000000, right = -100000000;
            for (int e = 0; e < 3; ++e) {
                int xa = vx[e], ya = vy[e], xb = vx[(e + 1) % 3], yb = vy[(e + 1) % 3];
                // A level edge would divide by zero, and its end points belong to the other two
                // edges anyway.
                if (ya == yb)
                    continue;
                if (ya > yb) {
                    std::swap(xa, xb);
                    std::swap(ya, yb);
                }
                if (y < ya || y > yb)
                    continue;
                // Where the edge crosses this row. From (10, 0) to (20, 5), row 2 gives 2 * 10 / 5
                // + 10 = 14.
                const int x = (int)((float)(y - ya) * (float)(xb - xa) / (float)(yb - ya) + (float)xa);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            left = std::clamp(left, 0, W);
            right = std::clamp(right, 0, W);
            int32_t* row = m.ids + (int64_t)y * W;
            for (int x = left; x < right; ++x)
                row[x] = id;
        }
        m.largest = std::max(m.largest, id);
    }
}

// Mean colour of every cell id 0..largest from the picture.
void cellColours(Mosaic& m, const uint16_t* picture)
{
    const int64_t pixels = (int64_t)m.width * m.height;
    // Only the entries up to the largest id are cleared, so rasterise must have set that first.
    std::memset(m.sums, 0, sizeof(float) * 4 * (size_t)(m.largest + 1));
    for (int64_t i = 0; i < pixels; ++i) {
        float* sum = m.sums + 4 * (int64_t)m.ids[i];
        sum[0] += (float)picture[i * 3];
        sum[1] += (float)picture[i * 3 + 1];
        sum[2] += (float)picture[i * 3 + 2];
        sum[3] += 1.0f;
    }
    for (int id = 0; id <= m.largest; ++id) {
        const float* sum = m.sums + 4 * (int64_t)id;
        // An id without pixels gets the colour 0 instead of a division by zero; no pixel refers to
        // it.
        const float inverse = sum[3] > 0.0f ? 1.0f / sum[3] : 0.0f;
        for (int k = 0; k < 3; ++k)  // the single-precision sum may round past white
            m.colours[3 * (int64_t)id + k] = (uint16_t)MP_TruncToU16(std::min(65535.0f, sum[k] * inverse));
    }
}

// Cells whose colours lie within q of an earlier unmerged cell in every
// channel join it; the colours compared are those before the merge.
void mergeCells(Mosaic& m, int q, const uint16_t* picture)
{
    const int count = m.largest + 1;
    for (int k = 0; k < count; ++k)
        m.merge[k] = k;
    // Only ids that have not joined another can lead, so every entry points straight at a leader.
    // Joins do not chain: with q = 256 and grey cells of 1000, 1200 and 1400, the second joins the
    // first, but the third is compared with 1000 and stays apart.
    for (int k = 0; k < count; ++k) {
        if (m.merge[k] != k)
            continue;
        const uint16_t* a = m.colours + 3 * (int64_t)k;
        for (int j = k + 1; j < count; ++j) {
            if (m.merge[j] != j)
                continue;
            const uint16_t* b = m.colours + 3 * (int64_t)j;
            if (std::abs(a[0] - b[0]) < q && std::abs(a[1] - b[1]) < q && std::abs(a[2] - b[2]) < q)
                m.merge[j] = k;
        }
    }
    const int64_t pixels = (int64_t)m.width * m.height;
    // One lookup is enough, because a leader maps to itself.
    for (int64_t i = 0; i < pixels; ++i)
        m.ids[i] = m.merge[m.ids[i]];
    // The means are taken again from the picture, as each leader now covers the pixels of the
    // cells that joined it.
    cellColours(m, picture);
}

void report(float done)
{
    MP_ReportOperatorProgress(done);
}

}  // namespace

int MP_calcPixelPolygonize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Checked before the settings are used, since the conversions to int below need finite values.
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0], p[3][0], p[4][0], p[5][0], p[6][0], p[7][2], p[7][3], p[7][4]}))
        return MP_KeepInput(width, height, source, destination);

    const int radius =
        MP_ReliefRadius(p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    // The buffers hold the grid of at most 200 cells a side.
    const float count = std::clamp(p[1][0], 0.0f, 1.0f);
    // The square gives finer control at the coarse end: 0 gives 5 cells, 0.5 gives 53 and 1 gives
    // 200.
    const int n = (int)(count * count * 195.0f + 5.0f);
    const float longer = (float)std::max(width, height);
    Mosaic m{};
    m.width = width;
    m.height = height;
    // The longer side gets n cells and the shorter one its share, so the cells stay roughly
    // square. A 300 x 200 picture with n = 53 gets 53 x 35.
    m.across = std::max(1, (int)((float)width / longer * (float)n));
    m.down = std::max(1, (int)((float)height / longer * (float)n));
    // True for p3 = 0. p3 = 1 gives 4.01, hence 4, and the cells stay quadrilaterals.
    m.triangles = (int)(p[3][0] + 3.01f) == 3;
    m.cells = 2 * m.across * m.down;
    const int points = (m.across + 1) * (m.down + 1);

    const uint64_t pixels = MP_ImageBytes(width, height, 1);
    MP_OperatorPlane painted(pixels * 6);
    MP_OperatorPlane luminance(pixels * 4);
    MP_OperatorPlane edges(pixels * 2);
    MP_OperatorPlane ids(pixels * 4);
    MP_OperatorPlane grid((uint64_t)points * 2 * sizeof(float));
    MP_OperatorPlane corners((uint64_t)m.cells * 3 * sizeof(int32_t));
    MP_OperatorPlane merge((uint64_t)m.cells * sizeof(int32_t));
    MP_OperatorPlane sums((uint64_t)m.cells * 4 * sizeof(float));
    MP_OperatorPlane colours((uint64_t)m.cells * 3 * sizeof(uint16_t));
    // A private copy, because the relief step overwrites parameter rows that the final blend and
    // the caller still need unchanged.
    const auto working = std::make_unique<MP_Params>(*params);
    if (!painted || !luminance || !edges || !ids || !grid || !corners || !merge || !sums || !colours)
        return MP_OUTOFMEMORY;
    m.px = grid.as<float>();
    // Both coordinate arrays lie in one block, the second right after the first.
    m.py = m.px + points;
    m.corners = corners.as<int32_t>();
    m.ids = ids.as<int32_t>();
    m.merge = merge.as<int32_t>();
    m.sums = sums.as<float>();
    m.colours = colours.as<uint16_t>();

    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    PolygonizeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.radius = radius;
    // The power table, the luminance plane and the falloff tables are prepared in this order ahead
    // of the gradient pass, which fills the edge plane that placePoints searches.
    job.table = MP_SharedFloatTable1;
    job.exponent = 0.5f;
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, threads);
    job.floatPlane = luminance.as<float>();
    MP_RunRowPass(MP_MT_CalcFloatLuminancePlane, &job, params, height);
    MP_FillFalloffTables(radius, params);
    job.destination = edges.as<uint16_t>();
    MP_RunRounds(MP_GradientPlaneWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    report(0.25f);

    placePoints(m, edges.as<uint16_t>());
    report(0.30f);
    rasterise(m);
    report(0.35f);
    cellColours(m, source);
    report(0.40f);
    // The difference allowed per channel in 16-bit steps: p6 = 0.5 gives 2048. Settings under 1 /
    // 4096 come out as 0 and skip the merge.
    const int tolerance = MP_TruncToInt(p[6][0] * 16.0f * 256.0f);
    if (tolerance >= 1)
        mergeCells(m, tolerance, source);

    job.ids = m.ids;
    job.colours = m.colours;
    job.painted = painted.as<uint16_t>();
    // From here on the job writes to the painted image, no longer to the edge plane.
    job.destination = job.painted;
    MP_RunRowPass(MP_PolygonizePaintWorker, &job, params, height);
    report(0.43f);
    if (p[5][0] > 0.0f) {
        job.detail = p[5][0];
        job.lumr = params->lumr;
        job.lumg = params->lumg;
        job.lumb = params->lumb;
        MP_RunRounds(MP_PolygonizeDetailWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    }
    report(0.47f);
    // The strength falls with the preview scale, so a reduced preview shows fainter lines. A value
    // of 0.25 makes the mix 12288, which keeps three quarters of the old colour.
    const float outline = params->previewscalingfactor * p[4][0];
    if (outline > 0.0f) {
        // A strength above 1 would push the mix past the outline colour.
        job.outlineMix = std::clamp(MP_TruncToInt((1.0f - outline) * 16384.0f), 0, 16384);
        for (int k = 0; k < 3; ++k)
            job.outlineColour[k] = (int)(std::clamp(p[7][2 + k], 0.0f, 1.0f) * 65535.0f);
        // Runs after the detail pass, so the outline colour is not scaled by the picture's
        // luminance.
        MP_RunRowPass(MP_PolygonizeOutlineWorker, &job, params, height);
    }
    report(0.50f);

    if (p[2][0] > 0.0f) {
        // The relief takes its settings from the same parameter rows, so they are replaced in the
        // copy. Only the strength in row 1 comes from this operator's own p2.
        MP_Params& wax = *working;
        wax.p[0][0] = 0.25f;
        wax.p[1][0] = p[2][0];
        wax.p[2][0] = 0.42f;
        wax.p[2][1] = 0.42f;
        wax.p[3][0] = 0.0f;
        wax.p[3][1] = 100.0f;
        std::memset(wax.p[4], 0, sizeof wax.p[4]);
        MP_CalcKernelShapeTable(
            MP_TruncToInt(params->previewscalingfactor * 12.5f * params->unit_kernel_multiplier), &wax);
        // The relief reports inside this operator's share, from 0.5 to 0.85.
        const float offset = g_fProgressOffset, scale = g_fProgressScale;
        g_fProgressOffset = offset + 0.5f * scale;
        g_fProgressScale = 0.35f * scale;
        // Without the relief the mosaic stays as it is.
        (void)MP_calcPixelWaxPaint(width, height, job.painted, job.painted, sourceBytesPerPixel,
                                   destinationBytesPerPixel, &wax);
        // Put back whether or not the relief succeeded, or the reports that follow would be
        // squeezed into its share.
        g_fProgressOffset = offset;
        g_fProgressScale = scale;
    }
    report(0.85f);

    // The first write to the caller's destination. Everything before it worked on separate planes,
    // so the source is still whole for the blend when both are one buffer.
    if (MP_RunFinalBlend(width, height, source, job.painted, destination, params, 9) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    report(1.0f);
    return MP_SUCCESS;
}
