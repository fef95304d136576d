#pragma once

// Least form of the position picker: only its pick mode, which the central
// preview reads to show the colour magnifier. The picker widget itself
// replaces this file's content.

// 0 while nothing is picked; 4 while a colour is picked from the preview.
extern int g_iPickMode;
