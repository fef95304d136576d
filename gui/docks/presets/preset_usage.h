#pragma once

// Counts one use of a preset action in the main window's usage statistics;
// nothing when the window or its statistics object doesn't exist.

void CountPresetUsage(const char* key);
