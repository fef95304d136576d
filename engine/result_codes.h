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

// A result code's name for the log lines; "___UNKNOWN___" for any other value.
inline const char* MP_ResultName(int result)
{
    switch (result) {
    case MP_SUCCESS:
        return "MP_SUCCESS";
    case MP_OUTOFMEMORY:
        return "MP_OUTOFMEMORY";
    case MP_ZEROPOINTER:
        return "MP_ZEROPOINTER";
    case MP_NORESOLUTION:
        return "MP_NORESOLUTION";
    case MP_NOPATH:
        return "MP_NOPATH";
    default:
        return "___UNKNOWN___";
    }
}
