#pragma once

// The image classes' one report for a buffer that cannot be had: the
// out-of-memory text in progress category 0 as an error.
void ReportOutOfMemory();
