#pragma once

// How neighbourhood operators walk their kernels. (The pass count of the HD
// operators' device path, MP_HDPassCount, lives with the operator catalogue.)

struct MP_Params;

// Fills lx (1,001 odd half-widths by vertical offset + 500) and lx_max for
// `radius` and the block's kernel_exponent; a radius above 500 leaves every
// entry 0 and sets lx_max to 501.
void MP_CalcKernelShapeTable(int radius, MP_Params* params);

// loopstep + kernelsize / (int)cpu_loopstep_mulitplier; the multiplier must be
// at least 1 (a smaller one is taken as 1).
int MP_calcLoopstep(int loopstep, int kernelsize, MP_Params* params);
