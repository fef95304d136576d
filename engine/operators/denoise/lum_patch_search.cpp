/*
 * Carries out the patch search and turns its sums into stored pixels. A worker walks its column
 * blocks in pieces of up to 32 x 16 pixels and asks MP_LumPatchSearch for the sums of each piece.
 * A full-width piece far enough from the borders is gathered into the task's slot and summed with
 * vectors; others go pixel by pixel through the interior or the clipped computation. The output
 * step then mixes the sums with the pixel by its curve value. The tables and the working image
 * must be filled before a worker runs.
 */
#include "engine/operators/denoise/lum_patch.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/shared/operator_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// The vector helpers are always inlined, so no vector crosses a call between
// code built for different processors: the ABI note about AVX vectors in
// plain code does not apply (it is raised where the templates are made, so
// it stays off for the whole file).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

typedef float v8f __attribute__((vector_size(32)));
typedef int v8i __attribute__((vector_size(32)));

// Names avx2 without fma: a fused multiply-add rounds once instead of twice and could give bits
// that differ from the scalar path.
#define MP_AVX2 __attribute__((target("avx2")))

// Tested once at program start; interiorBlock then picks between the two builds of the same block
// code.
const bool g_lumPatchAvx2 = __builtin_cpu_supports("avx2");

// Goes through memcpy because candidate positions shift by single floats, so the address is often
// not a multiple of 32.
inline __attribute__((always_inline)) v8f load8(const float* p)
{
    v8f v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline __attribute__((always_inline)) void store8(float* p, v8f v)
{
    std::memcpy(p, &v, sizeof v);
}

inline __attribute__((always_inline)) v8f splat8(float f)
{
    return v8f{f, f, f, f, f, f, f, f};
}

// Width of the difference rows: the block and its K margin, whole vectors.
constexpr int kDColumns = 40;
// Room for a full block plus two patch rows above and below (K 2); K 1 uses only 18 of the 20
// rows.
constexpr int kDRows = MP_LUM_BLOCK_ROWS + 4;

// The gathered neighbourhood of a block: planes Y, R, G, B of `rows` x
// `columns` floats, origin (x0 - L - K, y0 - L - K).
struct Neighbourhood {
    int rows;
    int columns;
    float* plane(int c, float* slot) const { return slot + (int64_t)c * rows * columns; }
};

inline Neighbourhood neighbourhoodOf(int K, int L)
{
    // The 8 spare columns cover the 40-wide difference rows: at dx = L the last load ends at
    // column 2L + 39, the final one of the plane.
    return {MP_LUM_BLOCK_ROWS + 2 * (L + K), MP_LUM_RUN + 2 * L + 8};
}

// The block's interior sums. The operations and their order are those of
// MP_LumPatchSearch::interiorSums, eight pixels at a time.
template <int K>
inline __attribute__((always_inline)) void blockSums(float* slot, const Neighbourhood& n, int rows, int L,
                                                     float e1f, float e4f, float scalef, float* S, float* W)
{
    alignas(32) float D[kDRows][kDColumns];
    alignas(32) float H1[kDRows][MP_LUM_RUN];
    alignas(32) float H2[kDRows][MP_LUM_RUN];
    const v8f e1 = splat8(e1f);
    const v8f e4 = splat8(e4f);
    const v8f scale = splat8(scalef);
    const v8f top = splat8(65535.0f);
    const float* Y = n.plane(0, slot);
    const float* C[3] = {n.plane(1, slot), n.plane(2, slot), n.plane(3, slot)};
    // A block at the end of a wave may have fewer than 16 rows; only its rows and their K margin
    // are computed.
    const int dRows = rows + 2 * K;
    for (int dy = -L; dy <= L; ++dy) {
        const int r = L - std::abs(dy);
        for (int dx = -r; dx <= r; ++dx) {
            for (int j = 0; j < dRows; ++j) {
                // D starts K pixels left of and above the block, so D[j][i] belongs to block pixel
                // (i - K, j - K). The plane starts a further L out, hence the offset L in both
                // directions.
                const float* own = Y + (int64_t)(j + L) * n.columns + L;
                const float* cand = own + (int64_t)dy * n.columns + dx;
                for (int i = 0; i < kDColumns; i += 8) {
                    const v8f d = load8(cand + i) - load8(own + i);
                    store8(&D[j][i], d * d);
                }
                for (int i = 0; i < MP_LUM_RUN; i += 8) {
                    // Skipping K columns puts entry i on block column i, and the taps at distance
                    // 2 still begin at column 0 of D.
                    const float* d = &D[j][i + K];
                    const v8f h1 = load8(d) + e1 * (load8(d - 1) + load8(d + 1));
                    store8(&H1[j][i], h1);
                    if constexpr (K == 2)
                        store8(&H2[j][i], h1 + e4 * (load8(d - 2) + load8(d + 2)));
                }
            }
            for (int j = 0; j < rows; ++j) {
                // Position of the candidate for block pixel (0, j) in the gathered planes: L + K
                // steps from their origin to the block, then the displacement.
                const int64_t candRow = (int64_t)(j + L + K + dy) * n.columns + L + K + dx;
                for (int i = 0; i < MP_LUM_RUN; i += 8) {
                    v8f dist;
                    if constexpr (K == 1)
                        dist = load8(&H1[j + 1][i]) + e1 * (load8(&D[j][i + 1]) + load8(&D[j + 2][i + 1]));
                    else
                        dist = (load8(&H2[j + 2][i]) + e1 * (load8(&H1[j + 1][i]) + load8(&H1[j + 3][i]))) +
                               e4 * (load8(&D[j][i + 2]) + load8(&D[j + 4][i + 2]));
                    v8f index = scale * dist;
                    // Caps the table index at 65535. A NaN fails the comparison and also becomes
                    // 65535, and no lower bound is needed because the distance is a sum of squares
                    // with positive weights.
                    index = index < top ? index : top;
                    const v8i k = __builtin_convertvector(index, v8i);
                    // Eight separate lookups, since the indices are unrelated; the conversion
                    // above truncates just as weightIndex does.
                    const v8f w = v8f{MP_PowerLUT[k[0]], MP_PowerLUT[k[1]], MP_PowerLUT[k[2]], MP_PowerLUT[k[3]],
                                      MP_PowerLUT[k[4]], MP_PowerLUT[k[5]], MP_PowerLUT[k[6]], MP_PowerLUT[k[7]]};
                    float* w0 = W + j * MP_LUM_RUN + i;
                    store8(w0, load8(w0) + w);
                    for (int c = 0; c < 3; ++c) {
                        float* s = S + (c * MP_LUM_BLOCK_ROWS + j) * MP_LUM_RUN + i;
                        store8(s, load8(s) + w * load8(C[c] + candRow + i));
                    }
                }
            }
        }
    }
}

// The always-inlined body is compiled here for AVX2 and in blockSumsPlain for the build's base
// target, where the compiler splits the 32-byte vectors as needed. Pointers and floats are the
// only things passed, never vectors.
template <int K>
MP_AVX2 void blockSumsAvx2(float* slot, const Neighbourhood& n, int rows, int L, float e1, float e4,
                           float scale, float* S, float* W)
{
    blockSums<K>(slot, n, rows, L, e1, e4, scale, S, W);
}

template <int K>
void blockSumsPlain(float* slot, const Neighbourhood& n, int rows, int L, float e1, float e4, float scale,
                    float* S, float* W)
{
    blockSums<K>(slot, n, rows, L, e1, e4, scale, S, W);
}

// Scalar twin of the vector cap: 12.9 gives 12, 70000 gives 65535, and NaN also gives 65535.
inline int weightIndex(float v)
{
    return (int)(v < 65535.0f ? v : 65535.0f);
}

}  // namespace

// Four planes of the neighbourhood of a full block. K 1 and L 1 give 20 rows of 42 columns, so
// 3360 floats. The radii are clamped here as well, so the size stays bounded for whatever is
// passed in.
int64_t MP_LumPatchSlotFloats(int K, int L)
{
    const Neighbourhood n = neighbourhoodOf(std::clamp(K, 0, 2), std::clamp(L, 0, MP_LUM_MAX_L));
    return 4 * (int64_t)n.rows * n.columns;
}

template <int K>
MP_LumPatchSearch<K>::MP_LumPatchSearch(const MP_LumPatchJob& job, float* slot) : m_job(job), m_slot(slot)
{
    const float a2 = job.a * job.a;
    // Fills the whole square, corners included, although clippedSums reads just the diamond inside
    // it.
    for (int v = -K; v <= K; ++v)
        for (int u = -K; u <= K; ++u)
            m_G[v + K][u + K] = expf(-(float)(u * u + v * v) / a2);
    m_e1 = expf(-1.0f / a2);
    m_e4 = expf(-4.0f / a2);
    // The interior distance weighs the diagonal taps by e1 x e1.
    const float interiorSum = K == 1 ? 1.0f + 4.0f * m_e1 : 1.0f + 4.0f * m_e1 + 4.0f * m_e1 * m_e1 + 4.0f * m_e4;
    // Spreads the normalised distance over the table's index range. With a = 1 the weights sum to
    // about 2.47 for K 1 and 3.09 for K 2, giving scales of about 26516 and 21235.
    m_scale = 65535.0f / interiorSum;
}

template <int K>
bool MP_LumPatchSearch<K>::interior(int x, int y) const
{
    // With L 11 and K 2 the reach is 13, so in an image 100 wide columns 13 to 86 qualify.
    const int reach = m_job.L + K;
    return x - reach >= 0 && x + reach < m_job.width && y - reach >= 0 && y + reach < m_job.height;
}

template <int K>
void MP_LumPatchSearch<K>::sums(int y0, int y1, int x0, int x1, float* S, float* W) const
{
    const int reach = m_job.L + K;
    // The vector path needs exactly 32 columns and all corner pixels interior; the row count may
    // be smaller. A narrow last column block therefore goes pixel by pixel even away from the
    // borders.
    if (x1 - x0 == MP_LUM_RUN && x0 - reach >= 0 && x1 - 1 + reach < m_job.width && y0 - reach >= 0 &&
        y1 - 1 + reach < m_job.height) {
        interiorBlock(y0, y1 - y0, x0, S, W);
        return;
    }
    // A piece that crosses the border zone mixes both computations. Only its own pixels are
    // written, so entries of S and W outside it keep old values and must not be read.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int j = y - y0, i = x - x0;
            float s[3], w;
            if (interior(x, y))
                interiorSums(x, y, s, &w);
            else
                clippedSums(x, y, s, &w);
            W[j * MP_LUM_RUN + i] = w;
            for (int c = 0; c < 3; ++c)
                S[(c * MP_LUM_BLOCK_ROWS + j) * MP_LUM_RUN + i] = s[c];
        }
}

template <int K>
void MP_LumPatchSearch<K>::interiorBlock(int y0, int rows, int x0, float* S, float* W) const
{
    const int L = m_job.L;
    const Neighbourhood n = neighbourhoodOf(K, L);
    const int gathered = MP_LUM_RUN + 2 * (L + K);
    const int left = x0 - L - K;
    // Turns the interleaved working image into separate planes, so that neighbouring pixels of a
    // channel lie side by side for the vector loads.
    for (int j = 0; j < rows + 2 * (L + K); ++j) {
        const float* src = m_job.work + ((int64_t)(y0 - L - K + j) * m_job.width + left) * 4;
        for (int c = 0; c < 4; ++c) {
            float* row = n.plane(c, m_slot) + (int64_t)j * n.columns;
            // Plane 0 is the luminance, stored last in the working image; planes 1 to 3 are R, G
            // and B.
            const int channel = c == 0 ? 3 : c - 1;
            for (int i = 0; i < gathered; ++i)
                row[i] = src[4 * i + channel];
            // The padding is loaded when the differences are formed, but no row sum or distance
            // uses those columns; the zeros just give them a defined value.
            for (int i = gathered; i < n.columns; ++i)
                row[i] = 0.0f;
        }
    }
    // blockSums adds to what is there, and the worker reuses both arrays from block to block.
    std::fill(W, W + MP_LUM_BLOCK_ROWS * MP_LUM_RUN, 0.0f);
    std::fill(S, S + 3 * MP_LUM_BLOCK_ROWS * MP_LUM_RUN, 0.0f);
    if (g_lumPatchAvx2)
        blockSumsAvx2<K>(m_slot, n, rows, L, m_e1, m_e4, m_scale, S, W);
    else
        blockSumsPlain<K>(m_slot, n, rows, L, m_e1, m_e4, m_scale, S, W);
}

template <int K>
void MP_LumPatchSearch<K>::interiorSums(int x, int y, float* S, float* W) const
{
    const int width = m_job.width;
    const float* work = m_job.work;
    const int L = m_job.L;
    auto Y = [&](int px, int py) { return work[((int64_t)py * width + px) * 4 + 3]; };
    float s[3] = {0.0f, 0.0f, 0.0f};
    float w = 0.0f;
    // Visits candidates in the same order as blockSums. Floating-point sums depend on order, so
    // reordering one loop alone would make results differ between the two paths.
    for (int dy = -L; dy <= L; ++dy) {
        const int r = L - std::abs(dy);
        for (int dx = -r; dx <= r; ++dx) {
            auto D = [&](int u, int v) {
                const float d = Y(x + dx + u, y + dy + v) - Y(x + u, y + v);
                return d * d;
            };
            float dist;
            if constexpr (K == 1) {
                const float h1 = D(0, 0) + m_e1 * (D(-1, 0) + D(1, 0));
                dist = h1 + m_e1 * (D(0, -1) + D(0, 1));
            } else {
                // Row sums give the diagonal taps the weight e1 x e1, the product that the
                // constructor counts in the interior weight sum. The grouping of the additions
                // matches the vector code and has to stay so.
                auto H1 = [&](int v) { return D(0, v) + m_e1 * (D(-1, v) + D(1, v)); };
                const float h2 = H1(0) + m_e4 * (D(-2, 0) + D(2, 0));
                dist = (h2 + m_e1 * (H1(-1) + H1(1))) + m_e4 * (D(0, -2) + D(0, 2));
            }
            // The pixel is its own candidate at displacement 0, with distance 0 and so table entry
            // 0.
            const float weight = MP_PowerLUT[weightIndex(m_scale * dist)];
            w = w + weight;
            const float* c = work + ((int64_t)(y + dy) * width + x + dx) * 4;
            for (int ch = 0; ch < 3; ++ch)
                s[ch] = s[ch] + weight * c[ch];
        }
    }
    *W = w;
    for (int ch = 0; ch < 3; ++ch)
        S[ch] = s[ch];
}

template <int K>
void MP_LumPatchSearch<K>::clippedSums(int x, int y, float* S, float* W) const
{
    const int width = m_job.width, height = m_job.height, L = m_job.L;
    const float* work = m_job.work;
    auto Y = [&](int px, int py) { return work[((int64_t)py * width + px) * 4 + 3]; };
    // Patch offsets that stay inside the image: at x = 0 with K 2 they run from 0 to 2.
    const int kxStart = std::max(-K, -x), kxEnd = std::min(K, width - 1 - x);
    const int kyStart = std::max(-K, -y), kyEnd = std::min(K, height - 1 - y);
    // Limits the move so that the first row of the clipped patch stays at or below row 0: with y =
    // 5, K 2 and L 10 that patch row is 3, so dy starts at -3. At y = 1 it is row 0 and no upward
    // candidate remains. Displacement 0 is always in range.
    const int lyStart = std::max(0, y + kyStart - L) - (y + kyStart);
    const int lyEnd = std::min(height - 1, y + kyEnd + L) - (y + kyEnd);
    float s[3] = {0.0f, 0.0f, 0.0f};
    float w = 0.0f;
    for (int dy = lyStart; dy <= lyEnd; ++dy) {
        const int line = L - std::abs(dy);
        const int dxStart = std::max(0, x + kxStart - line) - (x + kxStart);
        const int dxEnd = std::min(width - 1, x + kxEnd + line) - (x + kxEnd);
        for (int dx = dxStart; dx <= dxEnd; ++dx) {
            float sumG = 0.0f, sumD = 0.0f;
            for (int v = kyStart; v <= kyEnd; ++v) {
                const int kline = K - std::abs(v);
                // Cuts the square to a diamond, then to the image: with K 2, rows at v = -1 and 1
                // take three taps and rows at -2 and 2 take one.
                for (int u = std::max(kxStart, -kline); u <= std::min(kxEnd, kline); ++u) {
                    const float g = m_G[v + K][u + K];
                    const float d = Y(x + dx + u, y + dy + v) - Y(x + u, y + v);
                    sumG += g;
                    sumD += g * (d * d);
                }
            }
            // Divides by the weights of the taps really used, so a small patch is not mistaken for
            // a similar one. An image corner with K 1 keeps three taps summing to about 1.74, for
            // a scale near 37756. The centre tap contributes 1, so sumG cannot be zero.
            const float weight = MP_PowerLUT[weightIndex((65535.0f / sumG) * sumD)];
            w = w + weight;
            const float* c = work + ((int64_t)(y + dy) * width + x + dx) * 4;
            for (int ch = 0; ch < 3; ++ch)
                s[ch] = s[ch] + weight * c[ch];
        }
    }
    *W = w;
    for (int ch = 0; ch < 3; ++ch)
        S[ch] = s[ch];
}

template <class Output, bool Masked, int K>
void MP_LumPatchWorker(TaskFuncParams task)
{
    const MP_LumPatchJob& job = MP_JobOf<MP_LumPatchJob>(task);
    // The slot belongs to this task index alone, so two tasks running together must not share an
    // index.
    const MP_LumPatchSearch<K> search(job, job.slotBuffers + task.taskIndex * job.slotFloats);
    const int width = job.width;
    alignas(32) float S[3 * MP_LUM_BLOCK_ROWS * MP_LUM_RUN];
    alignas(32) float W[MP_LUM_BLOCK_ROWS * MP_LUM_RUN];
    constexpr int plane = MP_LUM_BLOCK_ROWS * MP_LUM_RUN;
    const int stride = task.taskCount > 0 ? task.taskCount : 1;
    // Task 1 of 4 starts at column 32 and continues at 160, 288 and so on; the tasks between them
    // cover each block once.
    for (int x0 = task.colBegin * MP_LUM_RUN; x0 < width; x0 += stride * MP_LUM_RUN) {
        const int x1 = std::min(width, x0 + MP_LUM_RUN);
        for (int y0 = task.rowBegin; y0 < task.rowEnd; y0 += MP_LUM_BLOCK_ROWS) {
            const int y1 = std::min(task.rowEnd, y0 + MP_LUM_BLOCK_ROWS);
            search.sums(y0, y1, x0, x1, S, W);
            for (int y = y0; y < y1; ++y) {
                const int j = y - y0;
                const int64_t row = (int64_t)y * width;
                auto result = [&](int x) {
                    const int i = j * MP_LUM_RUN + (x - x0);
                    const float* c = job.work + (row + x) * 4;
                    // The curve is looked up by the pixel's own luminance: 0.5 gives entry 32767.
                    // The mask keeps the index within 0 to 65535.
                    const float f = MP_CurveLUT[(int)(c[3] * 65535.0f) & 0xFFFF];
                    return float3{Output::apply(c[0], f, W[i], S[i]), Output::apply(c[1], f, W[i], S[plane + i]),
                                  Output::apply(c[2], f, W[i], S[2 * plane + i])};
                };
                if constexpr (Masked) {
                    // The callback ignores the pixel it is offered, since the working image
                    // already holds it, and expects the absolute column because it subtracts x0
                    // itself.
                    MP_MaskedRow(job.tail, y, x0, x1, job.source + (row + x0) * 3, 3,
                                 job.destination + (row + x0) * 3, 3, [&](int x, float3) { return result(x); });
                } else {
                    for (int x = x0; x < x1; ++x)
                        MP_StoreFloatPixel(job.destination + (row + x) * 3, result(x));
                }
            }
        }
    }
}

// The member definitions are in this source file while the header only declares them, so both
// radii are instantiated here for other files to link against.
template class MP_LumPatchSearch<1>;
template class MP_LumPatchSearch<2>;

#define MP_LUM_WORKERS(Output)                                   \
    template void MP_LumPatchWorker<Output, false, 1>(TaskFuncParams); \
    template void MP_LumPatchWorker<Output, false, 2>(TaskFuncParams); \
    template void MP_LumPatchWorker<Output, true, 1>(TaskFuncParams);  \
    template void MP_LumPatchWorker<Output, true, 2>(TaskFuncParams);
// Each output step needs a line here; a worker used elsewhere with another Output type would not
// link.
MP_LUM_WORKERS(MP_LumDeNoiseOutput)
MP_LUM_WORKERS(MP_LumSharpenOutput)
