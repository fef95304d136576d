#pragma once

// Engine result codes, returned as int by engine operations.
enum : int {
    MP_SUCCESS = 0,
    MP_OUTOFMEMORY = -1,
    MP_ZEROPOINTER = -2,
    MP_NORESOLUTION = -7,
    MP_NOPATH = -8,
};

// Calculation modes; as a force mode, MP_CALCMODE_NONE means nothing forced.
enum : int {
    MP_CALCMODE_NONE = 0,
    MP_CALCMODE_CPU = 1,
    MP_CALCMODE_OPENCL_CPU = 2,
    MP_CALCMODE_OPENCL_GPU = 3,
};
