#pragma once

// Runs an operator on the CPU by its name: the one place where an operator
// name becomes a call of its driver `MP_calcPixel<Op>`.

struct MP_Params;

// The driver signature: 0 on success, -1 (MP_OUTOFMEMORY) when a working
// buffer cannot be had. Source and destination may be the same buffer.
typedef int (*MP_OperatorDriver)(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Drivers that take a box-blur pass count before the width (the table says how many).
typedef int (*MP_PassesOperatorDriver)(int passes, int width, int height, unsigned short* source,
                                       unsigned short* destination, int sourceBytesPerPixel,
                                       int destinationBytesPerPixel, MP_Params* params);

// Stores progressId, progressOffset and progressScale in the engine progress
// values (always, first), then runs the driver of `name`.
// Result: -2 (MP_ZEROPOINTER) when source, destination or (for a known
// operator) params is null; 0 without touching the destination when the name
// is not in the operator table or its family's drivers are not built;
// otherwise the driver's result unchanged.
int MP_calcCPUKernel(const char* name, int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int progressId,
                     float progressOffset, float progressScale);
