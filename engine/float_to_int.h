#pragma once

// Truncation of a float toward zero that is defined for every input: NaN gives
// 0 and values beyond the int range saturate. Parameter values come from files,
// so a plain cast (undefined for those inputs) is not safe on them.
inline int MP_TruncToInt(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483648.0f)
        return 2147483647;
    if (value <= -2147483648.0f)
        return -2147483647 - 1;
    return (int)value;
}

// Truncation of a float to a 16-bit channel value 0..65,535; NaN gives 0.
inline unsigned MP_TruncToU16(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 65535.0f)
        return 65535;
    return (unsigned)value;
}
