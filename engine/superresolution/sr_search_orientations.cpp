// Search families 1 and 2: a patch is also compared turned, mirrored or
// rearranged, and its details land in the arrangement that matched.

#include "engine/superresolution/sr_reconstruction.h"
#include "engine/superresolution/sr_search_frame.h"
#include "engine/superresolution/sr_patch_memory.h"

namespace {

using namespace MP_SR_search;

// Per output corner (top left, top right, bottom left, bottom right) the key
// level compared and the detail added.
constexpr uint8_t kOrientations[6][4] = {
    {0, 1, 2, 3},  // as stored
    {1, 0, 3, 2},  // mirrored left-right
    {2, 3, 0, 1},  // mirrored top-bottom
    {3, 2, 1, 0},  // turned 180 degrees
    {1, 3, 0, 2},  // turned 90 degrees counter-clockwise
    {2, 0, 3, 1},  // turned 90 degrees clockwise
};

// The 24 permutations in lexicographic order; rows 6g..6g+5 put key level g
// at the top left.
constexpr uint8_t kArrangements[24][4] = {
    {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
    {1, 0, 2, 3}, {1, 0, 3, 2}, {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0},
    {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0}, {2, 3, 0, 1}, {2, 3, 1, 0},
    {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
};

// Applying a coded best is the same for both families.
struct ArrangedApply {
    template <const uint8_t (*Rows)[4]>
    static void apply(const BlockQuery& q, int32_t best, uint16_t* const out[4], int shift, int boost)
    {
        int32_t detail[4];
        arrangedDetails(*q.cx, best / 32, Rows[best % 32], detail);
        applyDetails(detail, q.mean, out, shift, boost);
    }
    static int32_t patchOf(int32_t best) { return best / 32; }
};

// The best at the acceptance limit counts once more, through its arrangement.
template <const uint8_t (*Rows)[4]>
void acceptBestAtLimit(const Context& cx, int32_t limit, AverageState& st)
{
    if (st.best < 0 || st.bestCost < limit)
        return;
    int32_t detail[4];
    arrangedDetails(cx, st.best / 32, Rows[st.best % 32], detail);
    st.accept(detail);
}

// Makes a row the best or adds it to the average, as the averaging search does.
template <const uint8_t (*Rows)[4]>
void averageRow(const Context& cx, int32_t index, int row, int32_t cost, int32_t limit, AverageState& st)
{
    if (cost < st.bestCost) {
        st.bestCost = cost;
        st.best = arrangedBest(index, row);
    }
    if (cost < limit && st.accepted < cx.pds) {
        int32_t detail[4];
        arrangedDetails(cx, index, Rows[row], detail);
        st.accept(detail);
    }
}

// Family 1: six orientations, the top-row pair summed first.
struct SearchType1 : ArrangedApply {
    static int32_t single(const BlockQuery& q, const int32_t* table, int32_t& bestCost)
    {
        const Corners t(q, table);
        const uint16_t* keys = q.cx->keys;
        int32_t best = -1;
        walkClasses<true>(q, bestCost, [&](int32_t i) {
            const uint16_t* key = keys + (int64_t)i * 4;
            for (int o = 0; o < 6; ++o) {
                const uint8_t* r = kOrientations[o];
                const int32_t top = t.corner[0][key[r[0]]] + t.corner[1][key[r[1]]];
                if (top >= bestCost)
                    continue;
                const int32_t cost = top + t.corner[2][key[r[2]]] + t.corner[3][key[r[3]]];
                if (cost < bestCost) {
                    bestCost = cost;
                    best = arrangedBest(i, o);
                    if (cost <= q.good)
                        return true;
                }
            }
            return false;
        });
        return best;
    }

    static void average(const BlockQuery& q, const int32_t* table, AverageState& st)
    {
        const Corners t(q, table);
        const Context& cx = *q.cx;
        const int32_t limit = q.good + 32768;
        walkClasses<false>(q, st.bestCost, [&](int32_t i) {
            const uint16_t* key = cx.keys + (int64_t)i * 4;
            for (int o = 0; o < 6; ++o) {
                const uint8_t* r = kOrientations[o];
                const int32_t cost = t.corner[0][key[r[0]]] + t.corner[1][key[r[1]]] + t.corner[2][key[r[2]]] +
                                     t.corner[3][key[r[3]]];
                averageRow<kOrientations>(cx, i, o, cost, limit, st);
            }
            return false;
        });
        acceptBestAtLimit<kOrientations>(cx, limit, st);
    }

    static void applyBest(const BlockQuery& q, int32_t best, uint16_t* const out[4], int shift, int boost)
    {
        ArrangedApply::apply<kOrientations>(q, best, out, shift, boost);
    }
};

// Family 2: 24 arrangements from sixteen table reads a patch; the top-left
// term bounds its group of six rows (equality included) and is the only cut.
struct SearchType2 : ArrangedApply {
    // cost[q][j]: corner q against key level j.
    static void patchCosts(const Corners& t, const uint16_t* key, int32_t cost[4][4])
    {
        for (int q = 0; q < 4; ++q)
            for (int j = 0; j < 4; ++j)
                cost[q][j] = t.corner[q][key[j]];
    }

    static int32_t rowCost(const int32_t cost[4][4], const uint8_t* r)
    {
        return cost[0][r[0]] + cost[1][r[1]] + cost[2][r[2]] + cost[3][r[3]];
    }

    static int32_t single(const BlockQuery& q, const int32_t* table, int32_t& bestCost)
    {
        const Corners t(q, table);
        const uint16_t* keys = q.cx->keys;
        int32_t best = -1;
        walkClasses<true>(q, bestCost, [&](int32_t i) {
            int32_t cost[4][4];
            patchCosts(t, keys + (int64_t)i * 4, cost);
            for (int g = 0; g < 4; ++g) {
                if (cost[0][g] >= bestCost)
                    continue;
                for (int row = 6 * g; row < 6 * g + 6; ++row) {
                    const int32_t c = rowCost(cost, kArrangements[row]);
                    if (c < bestCost) {
                        bestCost = c;
                        best = arrangedBest(i, row);
                        if (c <= q.good)
                            return true;
                    }
                }
            }
            return false;
        });
        return best;
    }

    static void average(const BlockQuery& q, const int32_t* table, AverageState& st)
    {
        const Corners t(q, table);
        const Context& cx = *q.cx;
        const int32_t limit = q.good + 32768;
        walkClasses<false>(q, st.bestCost, [&](int32_t i) {
            int32_t cost[4][4];
            patchCosts(t, cx.keys + (int64_t)i * 4, cost);
            for (int g = 0; g < 4; ++g) {
                if (cost[0][g] >= st.bestCost)
                    continue;
                for (int row = 6 * g; row < 6 * g + 6; ++row)
                    averageRow<kArrangements>(cx, i, row, rowCost(cost, kArrangements[row]), limit, st);
            }
            return false;
        });
        acceptBestAtLimit<kArrangements>(cx, limit, st);
    }

    static void applyBest(const BlockQuery& q, int32_t best, uint16_t* const out[4], int shift, int boost)
    {
        ArrangedApply::apply<kArrangements>(q, best, out, shift, boost);
    }
};

}  // namespace

void MP_SR_taskSearchType1(TaskFuncParams task)
{
    runWorker<SearchType1, false, false>(contextOf(task), task);
}

void MP_SR_taskSearchType1Average(TaskFuncParams task)
{
    runWorker<SearchType1, true, false>(contextOf(task), task);
}

void MP_SR_taskSearchType1GammaSet(TaskFuncParams task)
{
    runWorker<SearchType1, false, true>(contextOf(task), task);
}

void MP_SR_taskSearchType1AverageGammaSet(TaskFuncParams task)
{
    runWorker<SearchType1, true, true>(contextOf(task), task);
}

void MP_SR_taskSearchType2(TaskFuncParams task)
{
    runWorker<SearchType2, false, false>(contextOf(task), task);
}

void MP_SR_taskSearchType2Average(TaskFuncParams task)
{
    runWorker<SearchType2, true, false>(contextOf(task), task);
}

void MP_SR_taskSearchType2GammaSet(TaskFuncParams task)
{
    runWorker<SearchType2, false, true>(contextOf(task), task);
}

void MP_SR_taskSearchType2AverageGammaSet(TaskFuncParams task)
{
    runWorker<SearchType2, true, true>(contextOf(task), task);
}
