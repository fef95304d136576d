/*
 * Converts an operator's row of soft-edged shapes into lookup tables, so that a pixel's opacity
 * needs no power function. Preparation collects the active slots, allocates, converts their values
 * in place, and then runs band passes over one shared job: falloff tables, column terms, row
 * terms, and last the lists of sets reaching each row. The list pass reads the row terms, so it
 * has to follow them. Tables and their keys live in one global state between calls, which lets an
 * unchanged falloff be reused.
 */
#include "engine/filters/geometry_sets.h"

#include "engine/float_to_int.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

// Pointers start null and capacities at 0, so the first preparation with an active set allocates
// everything it needs.
MP_GeometryState MP_geometryState = [] {
    MP_GeometryState state{};
    // No set produces NaN, so the first preparation of every slot builds its table.
    for (auto& key : state.falloffKey)
        key[0] = key[1] = key[2] = std::numeric_limits<float>::quiet_NaN();
    return state;
}();

namespace {

// Offsets into the eight floats of a set. After preparation the same places hold converted values:
// reciprocal half sizes, exponents for edge and shape, and a centre in pixels.
enum { KIND = 0, HALF_WIDTH, HALF_HEIGHT, EDGE, SHAPE, OPACITY, CENTRE_X, CENTRE_Y };

struct GeometrySetJob {
    const float* row;  // the geometry row, values converted
    int width;
    int height;
    int panorama;
    int slots[MP_MAX_GEOMETRYSETS];  // slots with a non-zero kind
    int slotCount;
    // A subset of slots: those whose edge, shape or opacity differ from the key of their stored
    // table.
    int rebuild[MP_MAX_GEOMETRYSETS];  // slots whose falloff table is rebuilt
    int rebuildCount;
    const int* addIdx;
    int addCount;
    const int* subIdx;
    int subCount;
};

const GeometrySetJob& geometryJobOf(const TaskFuncParams& task)
{
    return *static_cast<const GeometrySetJob*>(task.job);
}

const float* setOf(const GeometrySetJob& job, int slot)
{
    return job.row + 8 * slot;
}

// d^n for 0 <= d <= 1, else 2 (outside), in 28-bit fixed point. Values from a
// damaged row (NaN, or a term above 2) count as outside.
uint32_t fixedTerm(float d, float n)
{
    float t = 2.0f;
    // Written so that NaN fails the test and keeps the outside value 2. A distance of exactly 1
    // gives exactly 2^28, which readers also treat as outside because they test for less.
    if (d >= 0.0f && d <= 1.0f) {
        t = std::pow(d, n);
        if (!(t >= 0.0f) || t > 2.0f)
            t = 2.0f;
    }
    // The largest term is 2^29, so a column term plus a row term is at most 2^30 and cannot wrap
    // in 32 bits.
    return (uint32_t)(t * (float)MP_GEOMETRY_FIXED_ONE);
}

float smaller(float a, float b)
{
    return b < a ? b : a;
}

// Fills the falloff over L, the sum of the column and row terms. Bands split the table indices,
// not image rows, and each band handles its index range for every slot due.
void falloffWorker(TaskFuncParams task)
{
    const GeometrySetJob& job = geometryJobOf(task);
    for (int r = 0; r < job.rebuildCount; ++r) {
        const int slot = job.rebuild[r];
        const float* set = setOf(job, slot);
        const float edge = set[EDGE];
        const float shape = set[SHAPE];
        const float opacity = set[OPACITY];
        const float exponent = 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * shape + 0.92f);
        float* table = MP_geometryState.falloff[slot];
        for (int i = task.rowBegin; i < task.rowEnd; ++i) {
            // Readers index with the fixed-point sum shifted right by 14. Sums below 2^28
            // therefore give 0 to 16383, exactly the table's range, with L = 0 at the centre and 1
            // at the rim.
            const float L = (float)i / (float)(MP_GEOMETRY_FALLOFF_SIZE - 1);
            table[i] = std::pow(1.0f - std::pow(L, exponent), edge) * opacity;
        }
    }
}

// Here the task's row range counts image columns. Results go to the even entries, and the odd ones
// belong to the row terms.
void columnWorker(TaskFuncParams task)
{
    const GeometrySetJob& job = geometryJobOf(task);
    const float width = (float)job.width;
    for (int s = 0; s < job.slotCount; ++s) {
        const int slot = job.slots[s];
        const float* set = setOf(job, slot);
        const float scale = set[HALF_WIDTH];
        const float centre = set[CENTRE_X];
        const float n = set[SHAPE];
        uint32_t* terms = MP_geometryState.terms[slot];
        for (int x = task.rowBegin; x < task.rowEnd; ++x) {
            float distance = std::fabs((float)x - centre);
            if (job.panorama) {
                // A panorama joins its left and right borders, so the shortest way round counts.
                // With width 1000, centre 990 and x = 5 the three distances are 985, 1985 and 15,
                // and 15 is used. Rows do not wrap.
                distance = smaller(distance, std::fabs((float)x - width - centre));
                distance = smaller(distance, std::fabs((float)x + width - centre));
            }
            terms[2 * (int64_t)x] = fixedTerm(distance * scale, n);
        }
    }
}

void rowTermWorker(TaskFuncParams task)
{
    const GeometrySetJob& job = geometryJobOf(task);
    for (int s = 0; s < job.slotCount; ++s) {
        const int slot = job.slots[s];
        const float* set = setOf(job, slot);
        const float scale = set[HALF_HEIGHT];
        const float centre = set[CENTRE_Y];
        const float n = set[SHAPE];
        uint32_t* terms = MP_geometryState.terms[slot];
        for (int y = task.rowBegin; y < task.rowEnd; ++y)
            terms[2 * (int64_t)y + 1] = fixedTerm(std::fabs((float)y - centre) * scale, n);
    }
}

// Drops sets whose row term alone already reaches 2^28, since no column term could bring the sum
// back below it. Slot order is kept from the job's lists.
void rowListWorker(TaskFuncParams task)
{
    const GeometrySetJob& job = geometryJobOf(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        MP_GeometryRowSets& sets = MP_geometryState.rows[y];
        sets.addCount = 0;
        for (int i = 0; i < job.addCount; ++i) {
            const int slot = job.addIdx[i];
            if (MP_geometryState.terms[slot][2 * (int64_t)y + 1] < MP_GEOMETRY_FIXED_ONE)
                sets.add[sets.addCount++] = (uint8_t)slot;
        }
        sets.subCount = 0;
        for (int i = 0; i < job.subCount; ++i) {
            const int slot = job.subIdx[i];
            if (MP_geometryState.terms[slot][2 * (int64_t)y + 1] < MP_GEOMETRY_FIXED_ONE)
                sets.sub[sets.subCount++] = (uint8_t)slot;
        }
    }
}

void runGeometryPass(TaskFunc worker, GeometrySetJob* job, int count)
{
    int bands = MP_UI_GetIdealThreadCount();
    if (bands > 16)
        bands = 16;
    if (bands < 1)
        bands = 1;
    // Only the job pointer is filled in; the workers take their range from the row bounds and
    // never read the column bounds.
    TaskFuncParams templ{};
    templ.job = job;
    MP_RunBands(worker, &templ, count, bands);
}

// calloc behind the engine's allocation hook.
void* allocZeroed(size_t count, size_t size)
{
    return MP_AllocationAllowed((uint64_t)count * size) ? calloc(count, size) : nullptr;
}

bool ensureFalloffTable(int slot)
{
    if (!MP_geometryState.falloff[slot])
        MP_geometryState.falloff[slot] = (float*)allocZeroed(MP_GEOMETRY_FALLOFF_SIZE, sizeof(float));
    return MP_geometryState.falloff[slot] != nullptr;
}

// Makes the next key comparison fail even for identical values. The table's memory stays
// allocated.
void forgetFalloff(int slot)
{
    float* key = MP_geometryState.falloffKey[slot];
    key[0] = key[1] = key[2] = std::numeric_limits<float>::quiet_NaN();
}

// Same slider values as the table was built for; NaN is never the same.
bool sameKey(const float* key, float edge, float shape, float opacity)
{
    return key[0] == edge && key[1] == shape && key[2] == opacity;
}

}  // namespace

int MP_AllocGeometrySetRows(int width, int height)
{
    MP_GeometryState& state = MP_geometryState;
    // One array per slot serves both axes, interleaved, so the longer side decides its size.
    const int64_t coordinates = width > height ? width : height;
    if (coordinates > state.termCapacity) {
        for (uint32_t*& terms : state.terms) {
            free(terms);
            terms = (uint32_t*)allocZeroed((size_t)coordinates * 2, sizeof(uint32_t));
            if (!terms) {
                MP_FreeGeometrySetRows();
                return MP_OUTOFMEMORY;
            }
        }
        // Raised only once all slots have their array, so the capacity never promises more than
        // every slot holds.
        state.termCapacity = coordinates;
    }
    if (height > state.rowCapacity) {
        free(state.rows);
        state.rows = (MP_GeometryRowSets*)allocZeroed((size_t)height, sizeof(MP_GeometryRowSets));
        if (!state.rows) {
            MP_FreeGeometrySetRows();
            return MP_OUTOFMEMORY;
        }
        state.rowCapacity = height;
    }
    return MP_SUCCESS;
}

// Can be called repeatedly, because pointers are reset to null and capacities to 0.
void MP_FreeGeometrySetRows()
{
    MP_GeometryState& state = MP_geometryState;
    for (uint32_t*& terms : state.terms) {
        free(terms);
        terms = nullptr;
    }
    for (int slot = 0; slot < MP_MAX_GEOMETRYSETS; ++slot) {
        free(state.falloff[slot]);
        state.falloff[slot] = nullptr;
        // Without this a newly allocated, zeroed table could match the old key and would never be
        // filled.
        forgetFalloff(slot);
    }
    state.termCapacity = 0;
    free(state.rows);
    state.rows = nullptr;
    state.rowCapacity = 0;
}

int MP_MT_PrepareGeometrySets(int width, int height, int row, MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;

    GeometrySetJob job{};
    const bool rowExists = row >= 0 && row < MP_MAX_PARAMETER;
    if (rowExists && width > 0 && height > 0) {
        float* values = params->p[row];
        for (int slot = 0; slot < MP_MAX_GEOMETRYSETS; ++slot) {
            // Any non-zero kind takes a slot. Kinds other than 1 and 2 are converted and counted
            // in geometry_needed but enter neither list, so they do not affect opacity.
            if (MP_TruncToInt(values[8 * slot + KIND]) != 0)
                job.slots[job.slotCount++] = slot;
        }
    }
    if (job.slotCount == 0) {
        params->geometry_addam = 0;
        params->geometry_subam = 0;
        params->geometry_needed = 0;
        return MP_SUCCESS;
    }

    // Everything is allocated before the block is touched, so a failure leaves it as it was.
    if (MP_AllocGeometrySetRows(width, height) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    for (int s = 0; s < job.slotCount; ++s) {
        if (!ensureFalloffTable(job.slots[s]))
            return MP_OUTOFMEMORY;
    }

    params->geometry_addam = 0;
    params->geometry_subam = 0;
    float* values = params->p[row];
    const float w = (float)width;
    const float h = (float)height;
    for (int s = 0; s < job.slotCount; ++s) {
        const int slot = job.slots[s];
        float* set = values + 8 * slot;
        const int kind = MP_TruncToInt(set[KIND]);
        if (kind == 1)
            params->geometry_addidx[params->geometry_addam++] = slot;
        else if (kind == 2)
            params->geometry_subidx[params->geometry_subam++] = slot;

        // Hardness 1 gives the exponent 0.001, which holds the falloff near full opacity almost to
        // the rim; hardness 0 gives 2, a gradual fade.
        const float edge = (1.0f - set[EDGE]) * 1.999f + 0.001f;
        const float shapeValue = set[SHAPE] * 0.999f + 0.001f;
        float shape;
        // Slider 0 gives an exponent of 1.002, close to a diamond; the middle gives about 2, an
        // ellipse; 1 gives t = 4 and so 18, nearly a rectangle. Both branches meet at 2.
        if (shapeValue < 0.5f) {
            shape = 2.0f * shapeValue + 1.0f;
        } else {
            const float t = (shapeValue - 0.5f) * 8.0f;
            shape = t * t + 2.0f;
        }
        // Stored as a reciprocal so the workers multiply. A half-width of 0.25 at width 1000
        // becomes 1 / 250.75, and the added 0.001 keeps a value of 0 from dividing by zero.
        set[HALF_WIDTH] = 1.0f / ((set[HALF_WIDTH] * 0.999f + 0.001f) * w);
        set[HALF_HEIGHT] = 1.0f / ((set[HALF_HEIGHT] * 0.999f + 0.001f) * h);
        set[EDGE] = edge;
        set[SHAPE] = shape;
        set[CENTRE_X] = set[CENTRE_X] * w;
        set[CENTRE_Y] = set[CENTRE_Y] * h;

        // Size and centre are not in the key, because the table depends only on relative distance;
        // moving or resizing a set reuses it.
        float* key = MP_geometryState.falloffKey[slot];
        if (!sameKey(key, edge, shape, set[OPACITY])) {
            key[0] = edge;
            key[1] = shape;
            key[2] = set[OPACITY];
            job.rebuild[job.rebuildCount++] = slot;
        }
    }

    // The workers read the converted values through this pointer, so the passes must start after
    // the loop above.
    job.row = values;
    job.width = width;
    job.height = height;
    job.panorama = MP_UI_GetPanoramaMode();
    job.addIdx = params->geometry_addidx;
    job.addCount = params->geometry_addam;
    job.subIdx = params->geometry_subidx;
    job.subCount = params->geometry_subam;

    if (job.rebuildCount > 0)
        runGeometryPass(falloffWorker, &job, MP_GEOMETRY_FALLOFF_SIZE);
    runGeometryPass(columnWorker, &job, width);
    runGeometryPass(rowTermWorker, &job, height);
    params->geometry_needed = job.slotCount;
    runGeometryPass(rowListWorker, &job, height);

    // A cancel request keeps the passes from starting: forget the tables that
    // were due, so the next preparation builds them.
    if (MP_UI_GetCancelRequest()) {
        for (int r = 0; r < job.rebuildCount; ++r)
            forgetFalloff(job.rebuild[r]);
    }
    // Cancelling also ends here, so this result does not show that the passes ran.
    return MP_SUCCESS;
}
