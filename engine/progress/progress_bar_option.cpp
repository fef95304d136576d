/*
 * Holds the choice in two atomics, a flag and an index; until a valid index is stored, readers get
 * ProgressBarAlways.
 */
#include "engine/progress/progress_bar_option.h"

#include <atomic>

namespace {

std::atomic<bool> g_bOptionsWindow{false};
std::atomic<int> g_iProgressBarIndex{ProgressBarAlways};

bool isChoice(int index) { return index >= ProgressBarNever && index <= ProgressBarAlways; }

}  // namespace

bool HasOptionsWindow() { return g_bOptionsWindow.load(); }

int GetProgressBarComboIndex() { return g_bOptionsWindow.load() ? g_iProgressBarIndex.load() : int(ProgressBarAlways); }

void SetProgressBarComboIndex(int index)
{
    if (!isChoice(index))
        return;
    // Index before flag: a reader that sees the flag newly set then finds the new index, not the
    // default.
    g_iProgressBarIndex.store(index);
    g_bOptionsWindow.store(true);
}

void ReleaseOptionsWindow()
{
    g_bOptionsWindow.store(false);
    g_iProgressBarIndex.store(ProgressBarAlways);
}
