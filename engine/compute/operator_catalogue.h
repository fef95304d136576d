#pragma once

// What the engine asks about an operator before it runs it. Every function
// answers from the operator table (engine/compute/operator_table.h); a name
// that is not there (also an empty, truncated or null one) gets the default
// given below. Nothing here keeps state or writes anything; `params` is only
// read, and only the elements that the operator's rule names.

struct MP_Params;

// 1 when the operator changes the image at these parameters; 0 when its
// activity rule holds (neutral settings and layer method 0). Default 1; a NaN
// among the tested values, or a null params, keeps the operator active.
int MP_isKernelActive(const char* name, const MP_Params* params);

int MP_isWholeImageKernel(const char* name);      // default 0
int MP_isCPUKernel(const char* name);             // reads the speed flags; default 0
int MP_isMaskKernel(const char* name);            // default 0
int MP_isTonemappingKernel(const char* name);     // default 0
int MP_isOriginalBlendKernel(const char* name);   // default 0

// Neighbourhood radius in rows; reads p[0][0] and previewscalingfactor where
// the rule uses them. Default 500, also for a parameter-dependent rule without
// params. A NaN product gives 0 and a huge one saturates.
int MP_getKernelRadius(const char* name, const MP_Params* params);

int MP_getSplineParameterIndex(const char* name);   // default -1
int MP_getOpacityParameterIndex(const char* name);  // the geometry row; default -1
float MP_getTonemappingFactor(const char* name);    // default 1.0

// Passes of the device path of the HD denoise and sharpen operators, from
// their quality slider p[1][0]; 0 for every other operator (and without params).
int MP_HDPassCount(const char* name, const MP_Params* params);
