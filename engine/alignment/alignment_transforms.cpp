/*
 * Builds a target image from a source image, one band of rows at a time. The public functions turn
 * away null pointers and empty sizes, pack their arguments into an STransformJob and pass it with
 * a worker to the band runner; the worker unpacks the job and processes its own range of rows.
 * Bands only read the job and write only the target rows of their range, so they share no changing
 * state. The job lives on the caller's stack, so the runner must be done with it before it
 * returns.
 */
#include "engine/alignment/alignment_transforms.h"

#include "engine/alignment/alignment_bands.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Carries the arguments of one transform through the untyped job pointer of the bands. Only the
// shift reads dx and dy, only the quad and zoom routines read corners and interpolation, and only
// the zoom reads columns. A pixel is three 16-bit samples, hence the factor 3 on pointers and 6 on
// byte counts.
struct STransformJob {
    int width;
    int height;
    const uint16_t* source;
    uint16_t* target;
    int dx;
    int dy;
    float corners[8];
    int interpolation;
    const MP_RowZoomEntry* columns;
};

// The row offset is widened before multiplying: 30,000 rows of 30,000 pixels make 2.7 billion
// samples, more than a 32-bit int holds.
inline const uint16_t* transformSourceRow(const STransformJob& job, int y) { return job.source + int64_t(y) * job.width * 3; }
inline uint16_t* targetRow(const STransformJob& job, int y) { return job.target + int64_t(y) * job.width * 3; }

void MP_CopyImageRowsWorker(TaskFuncParams band)
{
    const STransformJob& job = *static_cast<const STransformJob*>(band.job);
    if (band.rowEnd > band.rowBegin)
        std::memcpy(targetRow(job, band.rowBegin), transformSourceRow(job, band.rowBegin),
                    size_t(band.rowEnd - band.rowBegin) * size_t(job.width) * 6);
}

void MP_ShiftImageRows(const STransformJob& job, int rowBegin, int rowEnd)
{
    const int width = job.width;
    // Limiting dx to the width keeps the copy lengths below from going negative; at the limit the
    // whole row becomes border pixels.
    const int dx = std::clamp(job.dx, -width, width);
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint16_t* source = transformSourceRow(job, std::clamp(y + job.dy, 0, job.height - 1));
        uint16_t* target = targetRow(job, y);
        if (dx == 0) {
            std::memcpy(target, source, size_t(width) * 6);
        } else if (dx < 0) {
            // Repeats the first source pixel over the columns the shift uncovers. With width 10
            // and dx -3, columns 0 to 2 get source pixel 0 and columns 3 to 9 get source pixels 0
            // to 6.
            for (int x = 0; x < -dx; ++x)
                std::memcpy(target + x * 3, source, 6);
            std::memcpy(target - dx * 3, source, size_t(width + dx) * 6);
        } else {
            // Mirror case: with width 10 and dx 3, columns 0 to 6 get source pixels 3 to 9 and
            // columns 7 to 9 repeat pixel 9.
            std::memcpy(target, source + dx * 3, size_t(width - dx) * 6);
            for (int x = width - dx; x < width; ++x)
                std::memcpy(target + x * 3, source + (width - 1) * 3, 6);
        }
    }
}

void MP_ShiftImageRowsWorker(TaskFuncParams band)
{
    MP_ShiftImageRows(*static_cast<const STransformJob*>(band.job), band.rowBegin, band.rowEnd);
}

// Finds the source points of a row's left and right ends on the quad's two side edges, then walks
// between them in equal steps. Since y is divided by height and x by width, the bottom and right
// corners belong to the position one past the last row or column.
void MP_WarpQuadRows(const STransformJob& job, int rowBegin, int rowEnd)
{
    const float* c = job.corners;
    const int width = job.width, height = job.height;
    for (int y = rowBegin; y < rowEnd; ++y) {
        // Each edge point as corner + difference x y / height: exact at whole
        // rows when the corners are the image corners.
        const float lx = c[0] + (c[4] - c[0]) * float(y) / float(height);
        const float ly = c[1] + (c[5] - c[1]) * float(y) / float(height);
        const float rx = c[2] + (c[6] - c[2]) * float(y) / float(height);
        const float ry = c[3] + (c[7] - c[3]) * float(y) / float(height);
        const float stepX = (rx - lx) / float(width);
        const float stepY = (ry - ly) / float(width);
        uint16_t* target = targetRow(job, y);
        for (int x = 0; x < width; ++x) {
            const float px = lx + float(x) * stepX;
            const float py = ly + float(x) * stepY;
            const int ix = int(px), iy = int(py);
            // Skipping keeps whatever the target held here and also guards the direct read below,
            // which does no range check of its own.
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            uint16_t* out = target + x * 3;
            if (job.interpolation > 0) {
                MP_getPixelBilinearZoomS(px, py, width, height, job.source, out, out + 1, out + 2);
            } else {
                const uint16_t* in = transformSourceRow(job, iy) + ix * 3;
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

void MP_WarpQuadRowsWorker(TaskFuncParams band)
{
    MP_WarpQuadRows(*static_cast<const STransformJob*>(band.job), band.rowBegin, band.rowEnd);
}

// Works like the quad routine but takes a single source y for the whole row, from the two left
// corners, so a row outside the source can be skipped at once and a row routine can handle the
// rest.
void MP_ZoomRows(const STransformJob& job, int rowBegin, int rowEnd)
{
    const float* c = job.corners;
    const int width = job.width, height = job.height;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const float sy = c[1] + (c[5] - c[1]) * float(y) / float(height);
        const int row = int(sy);
        if (row < 0 || row >= height)
            continue;
        const float x0 = c[0] + (c[4] - c[0]) * float(y) / float(height);
        const float x1 = c[2] + (c[6] - c[2]) * float(y) / float(height);
        const float step = (x1 - x0) / float(width);
        uint16_t* target = targetRow(job, y);
        if (job.interpolation <= 0) {
            const uint16_t* source = transformSourceRow(job, row);
            for (int x = 0; x < width; ++x) {
                const int sx = int(x0 + float(x) * step);
                if (sx < 0 || sx >= width)
                    continue;
                std::memcpy(target + x * 3, source + sx * 3, 6);
            }
            continue;
        }
        // Checks both ends of the row up front. With a step above 0 the columns between them lie
        // inside too, so the variants without a column test can be used; otherwise the variants
        // that leave out columns are needed.
        const bool inside = int(x0) >= 0 && int(float(width) * step + x0) < width;
        if (job.columns) {
            if (inside)
                MP_getRowBilinearZoomTable(x0, step, sy, width, height, job.source, target, job.columns);
            else
                MP_getRowBilinearZoomTableValid(x0, step, sy, width, height, job.source, target, job.columns);
        } else {
            if (inside)
                MP_getRowBilinearZoom(x0, step, sy, width, height, job.source, target);
            else
                MP_getRowBilinearZoomInside(x0, step, sy, width, height, job.source, target);
        }
    }
}

void MP_ZoomRowsWorker(TaskFuncParams band)
{
    MP_ZoomRows(*static_cast<const STransformJob*>(band.job), band.rowBegin, band.rowEnd);
}

bool usable(int width, int height, const void* source, const void* target)
{
    return source && target && width > 0 && height > 0;
}

STransformJob transformJobOf(int width, int height, const uint16_t* source, uint16_t* target)
{
    // The empty braces zero the fields not set here, so a job without a column table has a null
    // pointer there, which MP_ZoomRows tests.
    STransformJob job{};
    job.width = width;
    job.height = height;
    job.source = source;
    job.target = target;
    return job;
}

}  // namespace

void MP_CopyImageInGroup(int T, int g, int width, int height, const uint16_t* source, uint16_t* target)
{
    if (!usable(width, height, source, target))
        return;
    if (g < 0) {
        std::memcpy(target, source, size_t(width) * size_t(height) * 6);
        return;
    }
    STransformJob job = transformJobOf(width, height, source, target);
    MP_RunAlignmentBands(g, MP_CopyImageRowsWorker, &job, height, T);
}

void MP_CopyImageInGroupToCompletion(int T, int g, int width, int height, const uint16_t* source, uint16_t* target)
{
    if (!usable(width, height, source, target))
        return;
    // There is no shortcut for g < 0 here; the group number goes to the band runner as it is.
    STransformJob job = transformJobOf(width, height, source, target);
    MP_RunAlignmentBandsToCompletion(g, MP_CopyImageRowsWorker, &job, height, T);
}

void MP_ShiftImageInGroup(int g, int dx, int dy, int width, int height, const uint16_t* source, uint16_t* target)
{
    if (!usable(width, height, source, target))
        return;
    STransformJob job = transformJobOf(width, height, source, target);
    job.dx = dx;
    job.dy = dy;
    MP_RunAlignmentBands(g, MP_ShiftImageRowsWorker, &job, height, MP_UI_GetIdealThreadCount());
}

void MP_WarpQuadInGroup(int g, int interpolation, int width, int height, const float corners[8], uint16_t* target,
                        const uint16_t* source)
{
    if (!usable(width, height, source, target) || !corners)
        return;
    STransformJob job = transformJobOf(width, height, source, target);
    std::copy(corners, corners + 8, job.corners);
    job.interpolation = interpolation;
    MP_RunAlignmentBands(g, MP_WarpQuadRowsWorker, &job, height, MP_UI_GetIdealThreadCount());
}

void MP_ZoomImageInGroup(int g, int interpolation, int width, int height, const float corners[8], uint16_t* target,
                         const uint16_t* source)
{
    if (!usable(width, height, source, target) || !corners)
        return;
    STransformJob job = transformJobOf(width, height, source, target);
    std::copy(corners, corners + 8, job.corners);
    job.interpolation = interpolation;
    std::unique_ptr<MP_RowZoomEntry[]> columns;
    if (interpolation >= 1) {
        columns.reset(new (std::nothrow) MP_RowZoomEntry[size_t(width)]);
        // The table is built from the top corners alone. It fits the other rows only while the
        // bottom corners have the same x values as the top ones, as in an axis-parallel scale. It
        // is shared by all bands, so it must outlive the run below. A failed allocation leaves the
        // pointer null and the rows are sampled without a table.
        if (columns)
            MP_buildRowZoomTable(corners[0], (corners[2] - corners[0]) / float(width), width, columns.get());
        job.columns = columns.get();
    }
    MP_RunAlignmentBands(g, MP_ZoomRowsWorker, &job, height, MP_UI_GetIdealThreadCount());
}
