#pragma once

// Ends every patch-list build: the used slots become solid patches (8-bit
// keys, details = detail sum x 256 / (count x 2^J)), sorted into 16,384
// classes (bucket code / 4) with a count and a start per class. A class keeps
// at most maxPerClass - 1 patches. Results do not depend on the thread count.
void FinalizePatches(int totalShift);
