#pragma once

// Rows of a derived plane (luminance, float values, column sums) that a
// 3 x 3 worker reads, computed once per band: a band walks its rows in
// order, so the rows y - 1, y and y + 1 of one output row are mostly the
// rows of the last one, and each is filled only when the band first needs
// it. Rows outside the image are clamped to the edge rows. The storage is
// the band's own (MP_BandStorage), three rows of `width` values.

#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/task_runner.h"

#include <cstdint>

// The part of a plane of per-band buffers that belongs to the task's band
// while it runs: the part of its thread slot, which no other running band
// shares. A plane sized for the launch's band count always has that part.
template <class T>
inline T* MP_BandStorage(T* base, const TaskFuncParams& task, int64_t valuesPerBand)
{
    return base + (int64_t)task.threadSlot * valuesPerBand;
}

template <class T>
class MP_RowRing3 {
public:
    MP_RowRing3(T* storage, int width, int height) : m_height(height)
    {
        for (int i = 0; i < 3; ++i) {
            m_slot[i] = storage + (int64_t)i * width;
            m_row[i] = -1;
        }
    }

    // The rows y - 1, y and y + 1 into rows[0..2]; fill(r, out) computes
    // image row r into out when it is not held yet.
    template <class Fill>
    void rows(int y, Fill&& fill, const T* rows[3])
    {
        const int wanted[3] = {MP_NeighbourRow(y - 1, m_height), y, MP_NeighbourRow(y + 1, m_height)};
        bool keep[3] = {false, false, false};
        int found[3] = {-1, -1, -1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (m_row[i] == wanted[j]) {
                    found[j] = i;
                    keep[i] = true;
                }
        for (int j = 0; j < 3; ++j) {
            if (found[j] < 0) {
                int i = 0;
                while (keep[i])
                    ++i;
                fill(wanted[j], m_slot[i]);
                m_row[i] = wanted[j];
                keep[i] = true;
                found[j] = i;
                // A clamped row may be wanted twice.
                for (int k = j + 1; k < 3; ++k)
                    if (wanted[k] == wanted[j])
                        found[k] = i;
            }
            rows[j] = m_slot[found[j]];
        }
    }

private:
    T* m_slot[3];
    int m_row[3];
    int m_height;
};
