/*
 * Fixes the limits shared by host and kernels and lays out one flat parameter record, whose byte
 * positions are pinned at compile time. Some limits size arrays inside that record, so changing
 * one shifts the fields behind it and fails the checks; the expected offsets and the kernels' own
 * declaration then have to change together.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// Constants shared by host code and the kernel source.
#define MP_MAX_PARAMETER 11
// Second dimension of p: 11 * 256 floats take 11264 bytes, which puts lx at 488 + 11264 = 11752.
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_EPSILON 0.001f
#define MP_WB_EXPONENT 2.0f
// Without an f suffix this is a double in C++, so a float expression using it is evaluated in
// double there.
#define MP_PI 3.14159265358979

// Largest neighbourhood radius of each operator family, in pixels at full size.
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500

#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define HDR_WEIGHT_POWER 3.0f
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2

// The operator parameter block. The OpenCL kernels read the uploaded bytes
// through their own declaration of the same record, so the byte layout is a
// format: every offset is checked below.
struct MP_Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float videoposinseconds;
    float videodurationinseconds;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    // Stored parameter by parameter: p[i][j] sits at byte 488 + 4 * (256 * i + j), so p[1][0] is
    // at 1512.
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    // Being a short, it fills bytes 13754 and 13755 after the 1001 entries of lx and brings the
    // next int to a multiple of 4 without padding.
    short lx_max;
    // Reserved: named after a depth map in the kernel source, read by nothing; kept zero.
    int depthmapwidth;
    int depthmapheight;
    unsigned char depthmap[12];
};

// The stringised field name appears in the compile error; the first one reported is where the
// layout begins to drift.
#define MP_PARAMS_CHECK(field, offset) \
    static_assert(offsetof(MP_Params, field) == (offset), "MP_Params layout: " #field)
MP_PARAMS_CHECK(loopstep, 0);
MP_PARAMS_CHECK(lumr, 4);
MP_PARAMS_CHECK(lumg, 8);
MP_PARAMS_CHECK(lumb, 12);
MP_PARAMS_CHECK(lummin, 16);
MP_PARAMS_CHECK(lummax, 20);
MP_PARAMS_CHECK(previewscalingfactor, 24);
MP_PARAMS_CHECK(kernel_exponent, 28);
MP_PARAMS_CHECK(anim_count, 32);
MP_PARAMS_CHECK(videoposinseconds, 36);
MP_PARAMS_CHECK(videodurationinseconds, 40);
MP_PARAMS_CHECK(gpu_loopstep_mulitplier, 44);
MP_PARAMS_CHECK(cpu_loopstep_mulitplier, 48);
MP_PARAMS_CHECK(unit_kernel_multiplier, 52);
MP_PARAMS_CHECK(tmedgeprotectexp, 56);
MP_PARAMS_CHECK(tmedgeprotectmul, 60);
MP_PARAMS_CHECK(panoramamode, 64);
MP_PARAMS_CHECK(geometry_needed, 68);
MP_PARAMS_CHECK(geometry_addidx, 72);
MP_PARAMS_CHECK(geometry_addam, 200);
MP_PARAMS_CHECK(geometry_subidx, 204);
MP_PARAMS_CHECK(geometry_subam, 332);
MP_PARAMS_CHECK(width, 336);
MP_PARAMS_CHECK(height, 340);
MP_PARAMS_CHECK(y_offset, 344);
MP_PARAMS_CHECK(a, 348);
MP_PARAMS_CHECK(b, 376);
MP_PARAMS_CHECK(c, 404);
MP_PARAMS_CHECK(d, 432);
MP_PARAMS_CHECK(xp, 460);
MP_PARAMS_CHECK(p, 488);
MP_PARAMS_CHECK(lx, 11752);
MP_PARAMS_CHECK(lx_max, 13754);
MP_PARAMS_CHECK(depthmapwidth, 13756);
MP_PARAMS_CHECK(depthmapheight, 13760);
MP_PARAMS_CHECK(depthmap, 13764);
#undef MP_PARAMS_CHECK
// Catches what the offsets cannot: a member added after depthmap, or tail padding. The twelve
// bytes from 13764 end exactly at 13776.
static_assert(sizeof(MP_Params) == 13776, "MP_Params must be 13,776 bytes");
static_assert(sizeof(short) == 2 && sizeof(int) == 4 && sizeof(float) == 4);
