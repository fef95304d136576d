/*
 * Finds, for each pixel and channel, the weighted mean of the pixels whose surrounding patch looks
 * alike. The constructor of MP_PatchSearch prepares patch weights and the interior bounds; means()
 * then splits a block into interior pixels, which go to interiorBlock, and border pixels, which go
 * to clippedMean. interiorBlock sends groups of eight columns to the vector code and the remainder
 * to interiorMean. Every path turns a patch distance into a weight through MP_PowerLUT, so that
 * table must be filled before a search begins.
 */
#include "engine/operators/denoise/patch_similarity.h"

#include "engine/operators/shared/operator_tables.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A plain bool read by each interiorBlock call, so it should change only while no search is
// running.
bool g_patchVectorSearch = __builtin_cpu_supports("avx2");

#define MP_AVX2 __attribute__((target("avx2")))

// The search over a block of pixels whose patch lies inside the image, eight
// at a time. Per candidate and channel: the squared differences D over the
// block and its K-pixel margin, the row sums H1 (and H2), then per pixel the
// patch distance, its weight and the weighted offset. A candidate whose patch
// would leave the image is no candidate of that pixel: its weight is 0, which
// leaves the sums exactly as skipping it would, and the differences it would
// read outside the image are taken as 0. Lane by lane the operations and
// their order are those of MP_PatchSearch::interiorMean.
struct Block {
    // One float plane per channel, with stride counted in floats.
    const float* P[3];
    int64_t stride;
    int width, height;
    int L;
    // Weight by patch distance, indexed 0..65535.
    const float* W;
    // e1 and e4 are the patch weights at squared distance 1 and 4; scale maps a weighted sum of
    // squared differences to a table index.
    float e1, e4, scale;
};

// The largest K the vector block is built for, and it sizes the stack arrays below.
constexpr int kMargin = 2;
constexpr int kRows = MP_PATCH_BLOCK_ROWS + 2 * kMargin;
// D rows: the block and both margins, a whole number of aligned vectors.
constexpr int kColumns = (MP_PATCH_RUN + 2 * kMargin + 7) / 8 * 8;

// Needs columns to be a multiple of eight and at most MP_PATCH_RUN, and rows at most
// MP_PATCH_BLOCK_ROWS. The patch is a diamond, |u| + |v| <= K: 5 points for K 1 and 13 for K 2.
// Its weights factor into rows, so neighbouring pixels share the row sums. The diagonal points get
// e1 x e1, which equals exp(-2/a2), their direct weight.
template <int K>
MP_AVX2 void interiorBlockVector(const Block& b, int y0, int rows, int x0, int columns, float* mean, int meanRow)
{
    alignas(32) float D[kRows][kColumns];
    alignas(32) float H1[kRows][MP_PATCH_RUN];
    alignas(32) float H2[kRows][MP_PATCH_RUN];
    alignas(32) float A[3][MP_PATCH_BLOCK_ROWS][MP_PATCH_RUN];
    alignas(32) float B[3][MP_PATCH_BLOCK_ROWS][MP_PATCH_RUN];
    // A collects weighted offsets from the pixel, B the weights. Both are kept per channel because
    // each channel weighs its candidates by itself.
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                A[c][j][i] = B[c][j][i] = 0.0f;

    const int dRows = rows + 2 * K;
    const int dColumns = columns + 2 * K;
    const __m256 e1 = _mm256_set1_ps(b.e1);
    const __m256 e4 = _mm256_set1_ps(b.e4);
    const __m256 scale = _mm256_set1_ps(b.scale);
    const __m256i last = _mm256_set1_epi32(65535);

    // The search window is a diamond as well: with L 2 its rows hold 1, 3, 5, 3 and 1 candidates.
    // The pixel itself is among them with distance 0, so W[0] is part of each B.
    for (int dy = -b.L; dy <= b.L; ++dy) {
        const int r = b.L - std::abs(dy);
        for (int dx = -r; dx <= r; ++dx) {
            const int64_t shift = (int64_t)dy * b.stride + dx;
            for (int c = 0; c < 3; ++c) {
                const float* P = b.P[c];
                // Squared differences of the block and its margin.
                for (int j = 0; j < dRows; ++j) {
                    const int ownRow = y0 - K + j;
                    const int candRow = ownRow + dy;
                    // The row has to be zeroed, not just skipped, since D still holds the previous
                    // candidate's values.
                    if (candRow < 0 || candRow >= b.height) {
                        for (int i = 0; i < dColumns; ++i)
                            D[j][i] = 0.0f;
                        continue;
                    }
                    const float* own = P + (int64_t)ownRow * b.stride + (x0 - K);
                    const float* cand = own + shift;
                    const int candColumn = x0 - K + dx;
                    int i = 0;
                    // Checking the whole span once lets the loop load without a test per column.
                    // Otherwise the slower branch tests each column before it reads the candidate.
                    if (candColumn >= 0 && candColumn + dColumns <= b.width) {
                        for (; i + 8 <= dColumns; i += 8) {
                            const __m256 d = _mm256_sub_ps(_mm256_loadu_ps(cand + i), _mm256_loadu_ps(own + i));
                            _mm256_store_ps(&D[j][i], _mm256_mul_ps(d, d));
                        }
                        // As columns is a multiple of eight, the 2K margin columns are left over
                        // here: two or four.
                        for (; i < dColumns; ++i) {
                            const float d = cand[i] - own[i];
                            D[j][i] = d * d;
                        }
                    } else {
                        for (; i < dColumns; ++i) {
                            const int column = candColumn + i;
                            const float d = column >= 0 && column < b.width ? cand[i] - own[i] : 0.0f;
                            D[j][i] = d * d;
                        }
                    }
                }
                // Row sums at the block's columns.
                for (int j = 0; j < dRows; ++j) {
                    for (int i = 0; i < columns; i += 8) {
                        // Index i + K in D is the column of block pixel i. The furthest read, d +
                        // K + 7 in the last group, ends exactly on the last column filled.
                        const float* d = &D[j][i + K];
                        __m256 h1 = _mm256_add_ps(
                            _mm256_loadu_ps(d),
                            _mm256_mul_ps(e1, _mm256_add_ps(_mm256_loadu_ps(d - 1), _mm256_loadu_ps(d + 1))));
                        _mm256_store_ps(&H1[j][i], h1);
                        if constexpr (K == 2) {
                            // Adds the two outer points of the patch's middle row. H1 is kept too,
                            // because the rows above and below use it without them.
                            const __m256 h2 = _mm256_add_ps(
                                h1, _mm256_mul_ps(e4, _mm256_add_ps(_mm256_loadu_ps(d - 2), _mm256_loadu_ps(d + 2))));
                            _mm256_store_ps(&H2[j][i], h2);
                        }
                    }
                }
                // Distances, weights and weighted offsets of the block's pixels.
                for (int j = 0; j < rows; ++j) {
                    const int y = y0 + j;
                    // This tests the entire patch height, so the rows zeroed above never enter a
                    // distance that counts.
                    if (y + dy - K < 0 || y + dy + K > b.height - 1)
                        continue;  // no candidate of this row's pixels
                    const float* own = P + (int64_t)y * b.stride + x0;
                    const float* cand = own + shift;
                    // Row j of the block sits K rows further down in D, H1 and H2, behind the top
                    // margin.
                    const int jj = j + K;
                    for (int i = 0; i < columns; i += 8) {
                        // Lanes whose candidate patch lies inside the image.
                        const int first = x0 + i + dx - K;
                        // Here first is the leftmost patch column of lane 0 and first + 7 + 2K the
                        // rightmost of lane 7. With width 100 and K 2, all eight lanes fit for
                        // first from 0 to 88.
                        const bool all = first >= 0 && first + 7 + 2 * K <= b.width - 1;
                        __m256 valid = _mm256_setzero_ps();
                        if (!all) {
                            const __m256i lane = _mm256_add_epi32(_mm256_set1_epi32(first),
                                                                  _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
                            const __m256i low = _mm256_cmpgt_epi32(_mm256_setzero_si256(), lane);
                            const __m256i high = _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(b.width - 1 - 2 * K));
                            // A lane is valid when its leftmost patch column lies in 0..width - 1
                            // - 2K. With first at -3, lanes 0 to 2 are off and lanes 3 to 7 can
                            // count.
                            valid = _mm256_castsi256_ps(_mm256_andnot_si256(_mm256_or_si256(low, high),
                                                                            _mm256_set1_epi32(-1)));
                            if (_mm256_movemask_ps(valid) == 0)
                                continue;
                        }
                        __m256 S;
                        if constexpr (K == 1) {
                            // The row above and the row below add one point each, taken straight
                            // from D at the pixel's own column, i + 1.
                            const __m256 vertical =
                                _mm256_add_ps(_mm256_loadu_ps(&D[jj - 1][i + 1]), _mm256_loadu_ps(&D[jj + 1][i + 1]));
                            S = _mm256_mul_ps(scale, _mm256_add_ps(_mm256_load_ps(&H1[jj][i]), _mm256_mul_ps(e1, vertical)));
                        } else {
                            // The adjacent rows add three points each through H1, the outermost
                            // rows only their middle point. The nesting of the additions fixes the
                            // rounding, so it must stay the same as in interiorMean.
                            const __m256 near =
                                _mm256_add_ps(_mm256_load_ps(&H1[jj - 1][i]), _mm256_load_ps(&H1[jj + 1][i]));
                            const __m256 far =
                                _mm256_add_ps(_mm256_loadu_ps(&D[jj - 2][i + 2]), _mm256_loadu_ps(&D[jj + 2][i + 2]));
                            S = _mm256_mul_ps(scale, _mm256_add_ps(_mm256_add_ps(_mm256_load_ps(&H2[jj][i]),
                                                                                 _mm256_mul_ps(e1, near)),
                                                                   _mm256_mul_ps(e4, far)));
                        }
                        // Truncates to an index and caps it at the last table entry, where
                        // distances beyond the table's range share one weight.
                        const __m256i index = _mm256_min_epi32(_mm256_cvttps_epi32(S), last);
                        __m256 w, offset;
                        if (all) {
                            w = _mm256_i32gather_ps(b.W, index, 4);
                            offset = _mm256_sub_ps(_mm256_loadu_ps(cand + i), _mm256_loadu_ps(own + i));
                        } else {
                            // The masked forms do not touch memory for lanes that are off, which
                            // may lie outside the plane. Those lanes get weight 0 and leave A and
                            // B as they were.
                            w = _mm256_mask_i32gather_ps(_mm256_setzero_ps(), b.W, index, valid, 4);
                            offset = _mm256_sub_ps(_mm256_maskload_ps(cand + i, _mm256_castps_si256(valid)),
                                                   _mm256_loadu_ps(own + i));
                        }
                        _mm256_store_ps(&A[c][j][i], _mm256_add_ps(_mm256_load_ps(&A[c][j][i]), _mm256_mul_ps(w, offset)));
                        _mm256_store_ps(&B[c][j][i], _mm256_add_ps(_mm256_load_ps(&B[c][j][i]), w));
                    }
                }
            }
        }
    }
    // The mean is the pixel plus its average weighted offset. Offsets of 0 and 0.1 with equal
    // weights move it by 0.05.
    for (int c = 0; c < 3; ++c) {
        for (int j = 0; j < rows; ++j) {
            const float* own = b.P[c] + (int64_t)(y0 + j) * b.stride + x0;
            // The result holds three channel sections of MP_PATCH_BLOCK_ROWS rows, each row
            // MP_PATCH_RUN floats long; meanRow shifts within a section.
            float* out = mean + ((int64_t)c * MP_PATCH_BLOCK_ROWS + meanRow + j) * MP_PATCH_RUN;
            for (int i = 0; i < columns; i += 8)
                _mm256_storeu_ps(out + i, _mm256_add_ps(_mm256_loadu_ps(own + i),
                                                        _mm256_div_ps(_mm256_load_ps(&A[c][j][i]),
                                                                      _mm256_load_ps(&B[c][j][i]))));
        }
    }
}

}  // namespace

bool MP_PatchVectorSearchAvailable()
{
    return __builtin_cpu_supports("avx2");
}

void MP_SetPatchVectorSearch(bool enabled)
{
    // A request to enable is ignored on a processor without AVX2, which keeps interiorBlock from
    // running instructions it lacks.
    g_patchVectorSearch = enabled && MP_PatchVectorSearchAvailable();
}

bool MP_PatchVectorSearchOn()
{
    return g_patchVectorSearch;
}

MP_PatchSearch::MP_PatchSearch(const MP_PatchJob& job) : m_job(job)
{
    for (int c = 0; c < 3; ++c)
        m_plane[c] = MP_PatchPlane(job, c);
    const int K = job.K;
    const float a2 = job.a * job.a;
    // The table is centred on MP_PATCH_MAX_K, so K may not exceed it. With a = 1 a direct
    // neighbour weighs about 0.37 and a diagonal one about 0.14.
    for (int v = -K; v <= K; ++v)
        for (int u = -K; u <= K; ++u)
            m_G[(v + MP_PATCH_MAX_K) * MP_PATCH_TABLE_SIDE + u + MP_PATCH_MAX_K] = expf(-(float)(u * u + v * v) / a2);

    m_unrolled = K == 1 || K == 2;
    float sum = 0.0f;
    // Sums only the diamond's points, the same ones the searches visit; the corners filled in
    // above do not count.
    for (int v = -K; v <= K; ++v) {
        const int line = K - std::abs(v);
        for (int u = -line; u <= line; ++u)
            sum += G(u, v);
    }
    // Divides out the weight sum, so a patch that differs by 1 at each point reaches 65535, and
    // one that differs by 0.1 gives 0.01 x 65535, index 655.
    m_scale = 65535.0f / sum;
    m_e1 = expf(-1.0f / a2);
    m_e4 = expf(-4.0f / a2);

    // Inclusive bounds of the pixels whose own patch fits in the image: 2..97 for width 100 and K
    // 2. In an image narrower than 2K + 1 low exceeds high, and no pixel is interior.
    m_xLow = K;
    m_xHigh = job.width - 1 - K;
    m_yLow = K;
    m_yHigh = job.height - 1 - K;
}

// Works at any position and for any K the table holds. The patch is cut to the part inside the
// image around this pixel, and candidates are compared over that same cut shape.
void MP_PatchSearch::clippedMean(int x, int y, float* mean) const
{
    const int K = m_job.K;
    const int L = m_job.L;
    const int width = m_job.width;
    const int height = m_job.height;
    const int64_t stride = width;
    // With K 2, column 0 starts its patch at 0 and column 1 at -1.
    const int kxStart = std::max(-K, -x);
    const int kxEnd = std::min(K, width - 1 - x);
    const int kyStart = std::max(-K, -y);
    const int kyEnd = std::min(K, height - 1 - y);

    // The clipped patch is the same for every candidate, and so its weight sum.
    float sumG = 0.0f;
    for (int v = kyStart; v <= kyEnd; ++v) {
        const int line = K - std::abs(v);
        for (int u = std::max(kxStart, -line); u <= std::min(kxEnd, line); ++u)
            sumG += G(u, v);
    }
    // A cut patch has fewer points, so it is normalised by its own sum; m_scale would make border
    // distances too small.
    const float scale = 65535.0f / sumG;

    const float* W = MP_PowerLUT;
    const int64_t centre = (int64_t)y * stride + x;
    float A[3] = {0.0f, 0.0f, 0.0f};
    float B[3] = {0.0f, 0.0f, 0.0f};
    // Limits the shift so that the cut patch stays inside the image. For y 1, K 2 and L 3 the
    // patch already starts at row 0, so dy starts at 0; for y 5 it starts at -3. The columns
    // follow the same rule with the narrower reach r.
    const int dyFirst = std::max(0, y + kyStart - L) - (y + kyStart);
    const int dyLast = std::min(height - 1, y + kyEnd + L) - (y + kyEnd);
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const int r = L - std::abs(dy);
        const int dxFirst = std::max(0, x + kxStart - r) - (x + kxStart);
        const int dxLast = std::min(width - 1, x + kxEnd + r) - (x + kxEnd);
        for (int dx = dxFirst; dx <= dxLast; ++dx) {
            const int64_t shift = (int64_t)dy * stride + dx;
            for (int c = 0; c < 3; ++c) {
                const float* P = m_plane[c];
                float sd = 0.0f;
                for (int v = kyStart; v <= kyEnd; ++v) {
                    const int line = K - std::abs(v);
                    const float* own = P + centre + (int64_t)v * stride;
                    for (int u = std::max(kxStart, -line); u <= std::min(kxEnd, line); ++u) {
                        const float d = own[u + shift] - own[u];
                        sd = sd + G(u, v) * (d * d);
                    }
                }
                int index = (int)(sd * scale);
                index = index < 65535 ? index : 65535;
                const float w = W[index];
                A[c] = A[c] + w * (P[centre + shift] - P[centre]);
                B[c] = B[c] + w;
            }
        }
    }
    for (int c = 0; c < 3; ++c)
        mean[c] = m_plane[c][centre] + A[c] / B[c];
}

// For K 1 or 2 only, since any K other than 1 takes the K 2 formula. A change to the arithmetic
// belongs in interiorBlockVector as well, or a pixel's result would depend on whether it fell into
// a group of eight.
void MP_PatchSearch::interiorMean(int x, int y, float* mean) const
{
    const int K = m_job.K;
    const int L = m_job.L;
    const int64_t stride = m_job.width;
    const int64_t centre = (int64_t)y * stride + x;
    const float* W = MP_PowerLUT;
    const float e1 = m_e1, e4 = m_e4;
    float A[3] = {0.0f, 0.0f, 0.0f};
    float B[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = -L; dy <= L; ++dy) {
        // Candidates whose patch would cross the border are left out, not cut, so each distance
        // covers the full patch that m_scale assumes.
        if (y + dy - K < 0 || y + dy + K > m_job.height - 1)
            continue;
        const int r = L - std::abs(dy);
        for (int dx = -r; dx <= r; ++dx) {
            if (x + dx - K < 0 || x + dx + K > m_job.width - 1)
                continue;
            const int64_t shift = (int64_t)dy * stride + dx;
            for (int c = 0; c < 3; ++c) {
                const float* own = m_plane[c] + centre;
                // Squared difference at patch point (u, v) between the candidate and this pixel;
                // H1 below weighs three of them in one row.
                auto D = [&](int u, int v) {
                    const int64_t at = (int64_t)v * stride + u;
                    const float d = own[at + shift] - own[at];
                    return d * d;
                };
                auto H1 = [&](int v) { return D(0, v) + e1 * (D(-1, v) + D(1, v)); };
                float S;
                if (K == 1) {
                    S = m_scale * (H1(0) + e1 * (D(0, -1) + D(0, 1)));
                } else {
                    const float h2 = H1(0) + e4 * (D(-2, 0) + D(2, 0));
                    S = m_scale * ((h2 + e1 * (H1(-1) + H1(1))) + e4 * (D(0, -2) + D(0, 2)));
                }
                int index = (int)S;
                index = index < 65535 ? index : 65535;
                const float w = W[index];
                A[c] = A[c] + w * (own[shift] - own[0]);
                B[c] = B[c] + w;
            }
        }
    }
    for (int c = 0; c < 3; ++c)
        mean[c] = m_plane[c][centre] + A[c] / B[c];
}

// The ranges are half open, and row0 and column0 say where the rectangle starts within m. A width
// of 29 gives 24 vector columns and 5 single ones.
void MP_PatchSearch::interiorBlock(int y0, int y1, int x0, int x1, float* m, int row0, int column0) const
{
    // Whole groups of eight go through the vector block; the rest alone.
    const int vectorColumns = g_patchVectorSearch ? (x1 - x0) / 8 * 8 : 0;
    if (vectorColumns > 0) {
        const Block b{{m_plane[0], m_plane[1], m_plane[2]}, m_job.width, m_job.width, m_job.height,
                      m_job.L, MP_PowerLUT, m_e1, m_e4, m_scale};
        // The column shift goes into the pointer, while the row shift is passed on and applied
        // inside each channel section.
        float* at = m + column0;
        if (m_job.K == 1)
            interiorBlockVector<1>(b, y0, y1 - y0, x0, vectorColumns, at, row0);
        else
            interiorBlockVector<2>(b, y0, y1 - y0, x0, vectorColumns, at, row0);
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0 + vectorColumns; x < x1; ++x) {
            float mean[3];
            interiorMean(x, y, mean);
            for (int c = 0; c < 3; ++c)
                m[((int64_t)c * MP_PATCH_BLOCK_ROWS + row0 + (y - y0)) * MP_PATCH_RUN + column0 + (x - x0)] = mean[c];
        }
    }
}

// Fills m for rows y0..y1 and columns x0..x1, ends excluded. The block may be at most
// MP_PATCH_BLOCK_ROWS by MP_PATCH_RUN, or rows and channels would overlap in m.
void MP_PatchSearch::means(int y0, int y1, int x0, int x1, float* m) const
{
    // The interior rectangle of the block, when there is one.
    const int iy0 = std::max(y0, m_yLow), iy1 = std::min(y1, m_yHigh + 1);
    // The stored bounds are inclusive, hence the + 1. For width 100, K 2 and columns 0 to 32 the
    // interior is 2 to 32, and columns 0 and 1 go to clippedMean.
    const int ix0 = std::max(x0, m_xLow), ix1 = std::min(x1, m_xHigh + 1);
    // For any other K there is no unrolled formula, so clippedMean computes the whole block.
    const bool interior = m_unrolled && iy0 < iy1 && ix0 < ix1;
    if (interior)
        interiorBlock(iy0, iy1, ix0, ix1, m, iy0 - y0, ix0 - x0);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // These pixels already have their mean from interiorBlock.
            if (interior && y >= iy0 && y < iy1 && x >= ix0 && x < ix1)
                continue;
            float mean[3];
            clippedMean(x, y, mean);
            for (int c = 0; c < 3; ++c)
                m[((int64_t)c * MP_PATCH_BLOCK_ROWS + (y - y0)) * MP_PATCH_RUN + (x - x0)] = mean[c];
        }
    }
}
