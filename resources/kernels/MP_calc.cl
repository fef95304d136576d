/*
 * Per-pixel operator kernels.
 *
 * Every kernel is named after its operator (MP_calcPixel<Op>) and takes
 *   (const uint sizex, const uint sizey, __global ushort* source,
 *    __global ushort* dest, STRUCTTYPE struct Params* params).
 * One work item computes one output pixel: x = global id 0, y = global id 1,
 * y counting rows of the buffers as passed; y + params->y_offset is the row of
 * the full image. Pixels are interleaved RGB, three ushort values a pixel.
 *
 * The host puts its switch lines in front of this text: the layer-method and
 * geometry features, and CL_DISABLE_Pixel<Name> for every kernel left out.
 */

#define STRUCTTYPE __global

/* Active variants of the layer-method and geometry blending. */
#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2
/* Tone curves are evaluated from the coefficients the host computed. */
#define USE_SPLINE_FROM_COEFFICIENT

/* Families compiled only on request, which the host leaves undefined:
 * CL_COMPILE_ALG_TONEMAPPING, CL_COMPILE_ALG_HDR, CL_COMPILE_ALG_FOCUS. */

/* ---------------------------------------------------------------------------
 * Constants shared with the host
 * ------------------------------------------------------------------------- */

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_EPSILON 0.001f
#define MP_WB_EXPONENT 2.0f
#define MP_PI 3.14159265358979f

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

/* Fast device maths. */
#define MYLOG(x) native_log(x)
#define MYLOG2(x) native_log2(x)
#define MYPOW(x, y) native_powr(x, y)
#define MYEXP(x) native_exp(x)
#define MYSQRT(x) native_sqrt(x)
#define MYNORMALIZE(v) fast_normalize(v)

/* ---------------------------------------------------------------------------
 * The parameter block: byte for byte the host's MP_Params (13,776 bytes).
 * ------------------------------------------------------------------------- */

struct Params {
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
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    uchar depthmap[12];
};

/* ---------------------------------------------------------------------------
 * Pixel access
 * ------------------------------------------------------------------------- */

inline float3 MP_readPixel(__global const ushort* image, uint sizex, int x, int y)
{
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    return (float3)(image[i], image[i + 1], image[i + 2]) / 65535.0f;
}

inline void MP_writePixel(__global ushort* image, uint sizex, int x, int y, float3 value)
{
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    value = clamp(value, 0.0f, 1.0f) * 65535.0f;
    image[i] = (ushort)value.x;
    image[i + 1] = (ushort)value.y;
    image[i + 2] = (ushort)value.z;
}

/* ---------------------------------------------------------------------------
 * Loop step: the base step plus the kernel size over the integer part of the
 * divisor (the host sets the divisor well above 1).
 * ------------------------------------------------------------------------- */

inline int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    return loopstep + kernelsize / (int)divisor;
}

/* ---------------------------------------------------------------------------
 * Colour models
 * ------------------------------------------------------------------------- */

inline void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    float k = 0.0f;
    float t;
    if (g < b) {
        t = g; g = b; b = t;
        k = -1.0f;
    }
    if (r < g) {
        t = r; r = g; g = t;
        k = -1.0f / 3.0f - k;
    }
    const float chroma = r - fmin(g, b);
    *h = fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

inline void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = v; *g = v; *b = v;
        return;
    }
    const float h6 = h * 6.0f;
    const float fi = floor(h6);
    const int i = (int)fi;
    const float f = h6 - fi;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    case 5: *r = v; *g = p; *b = q; break;
    default: break;
    }
}

inline void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l)
{
    const float mn = fmin(r, fmin(g, b));
    const float mx = fmax(r, fmax(g, b));
    *l = (mx + mn) / 2.0f;
    if (mx == mn) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hue;
    if (r == mx)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    *h = hue / 6.0f;
}

inline float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 1.0f / 2.0f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

inline void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = l; *g = l; *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

/* ---------------------------------------------------------------------------
 * Tone curves: a natural cubic spline through six knots, the outer two fixed
 * at -0.01 and 1.01.
 * ------------------------------------------------------------------------- */

inline float MP_splineValue(float x, const float* A, const float* B, const float* C, const float* D,
                            const float* X)
{
    int i = 1;
    if (x >= X[2]) i = 2;
    if (x >= X[3]) i = 3;
    if (x >= X[4]) i = 4;
    if (x >= X[5]) i = 5;
    if (x >= X[6]) i = 6;
    if (i == 6)
        return A[6];
    const float t = x - X[i];
    return A[i] + B[i] * t + C[i] * t * t + D[i] * t * t * t;
}

/* The curve from its six knots (x1 and x6 are not used). */
inline float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                            float y2, float y3, float y4, float y5, float y6)
{
    float X[7] = {-0.02f, -0.01f, x2, x3, x4, x5, 1.01f};
    float Y[7] = {0.0f, y1, y2, y3, y4, y5, y6};
    float T[6], Al[6], L[7], U[7], Z[7], Cc[7];
    float A[7], B[7], C[7], D[7];
    for (int i = 1; i <= 5; ++i)
        T[i] = X[i + 1] - X[i];
    for (int i = 2; i <= 5; ++i)
        Al[i] = 3.0f * (Y[i + 1] * T[i - 1] - Y[i] * (X[i + 1] - X[i - 1]) + Y[i - 1] * T[i]) / (T[i] * T[i - 1]);
    L[1] = 1.0f;
    U[1] = 0.0f;
    Z[1] = 0.0f;
    for (int i = 2; i <= 5; ++i) {
        L[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * U[i - 1];
        if (L[i] == 0.0f)
            L[i] = 0.001f;
        U[i] = T[i] / L[i];
        Z[i] = (Al[i] - T[i - 1] * Z[i - 1]) / L[i];
    }
    Cc[6] = 0.0f;
    A[0] = 0.0f; B[0] = 0.0f; C[0] = 0.0f; D[0] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        Cc[j] = Z[j] - U[j] * Cc[j + 1];
        float tj = T[j];
        if (tj == 0.0f)
            tj = 0.001f;
        B[j] = (Y[j + 1] - Y[j]) / tj - tj * (Cc[j + 1] + 2.0f * Cc[j]) / 3.0f;
        D[j] = (Cc[j + 1] - Cc[j]) / (3.0f * tj);
        C[j] = Cc[j];
        A[j] = Y[j];
    }
    A[6] = y6; B[6] = 0.0f; C[6] = 0.0f; D[6] = 0.0f;
    return clamp(MP_splineValue(x, A, B, C, D, X), 0.0f, 1.0f);
}

/* The curve from the coefficients that the host wrote into the block. */
inline float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE const struct Params* params)
{
    float A[7], B[7], C[7], D[7], X[7];
    for (int i = 0; i < 7; ++i) {
        A[i] = params->a[i];
        B[i] = params->b[i];
        C[i] = params->c[i];
        D[i] = params->d[i];
        X[i] = params->xp[i];
    }
    return clamp(MP_splineValue(x, A, B, C, D, X), 0.0f, 1.0f);
}

/* The curve of parameter row `row`, by the active evaluation. */
inline float MP_evalSplineRow(float x, STRUCTTYPE const struct Params* params, int row)
{
#ifdef USE_SPLINE_FROM_COEFFICIENT
    return MP_cubicSplineFromCoefficients(x, params);
#else
    STRUCTTYPE const float* k = params->p[row];
    return MP_cubicSpline(x, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
#endif
}

/* ---------------------------------------------------------------------------
 * Layer methods and opacity.
 * Differences from the engine's functions: channel means weigh 0.3333 for all
 * methods; method 21 rounds method 19's value to the nearest integer; method
 * 12 does not raise negative effect channels to 0 first.
 * ------------------------------------------------------------------------- */

#ifdef TEST_LAYERMETHOD_V5

inline float3 MP_mixByWeight(float3 o, float3 e, float w)
{
    return o * (1.0f - w) + e * w;
}

inline float3 MP_BlendModePixel(float3 o, float3 e, int method)
{
    const float mo = 0.3333f * (o.x + o.y + o.z);
    const float me = 0.3333f * (e.x + e.y + e.z);
    const float ro = 0.3333f * (fabs(mo - o.x) + fabs(mo - o.y) + fabs(mo - o.z));
    const float3 one = (float3)(1.0f);
    switch (method) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    case 1: return fmax(o, e);
    case 2: return fmin(o, e);
    case 3: return o * e;
    case 4: return (o + e) * 0.5f;
    case 5: return sqrt(0.5f * (o + e) * o * e);
    case 6: return o + 2.0f * (e - o);
    case 7: return fabs(e - o);
    case 8: return one - fabs(one - e - o);
    case 9: return one - (one - o) * (one - e);
    case 10: return o + e - 2.0f * o * e;
    case 11: return select(e * e / (o + 0.001f), o * o / (e + 0.001f), isgreater(e, o));
    case 12: {
        const float3 dark = e + (2.0f * o - one) * (e - e * e);
        const float3 light = e + (2.0f * o - one) * (sqrt(e) - e);
        return select(light, dark, islessequal(o, 0.5f));
    }
    case 13: return select(one - 2.0f * (one - o) * (one - e), 2.0f * o * e, islessequal(o, 0.5f));
    case 14: return e / (one - o + 0.001f);
    case 15: return one - (one - e) / (o + 0.001f);
    case 16: return o + e;
    case 17: return o + e - one;
    case 18: return 2.0f * o + e - one;
    case 19:
    case 21: {
        float3 v = select(e / (2.0f * (one - o) + 0.001f), one - (one - e) / (2.0f * o + 0.001f),
                          islessequal(o, 0.5f));
        return method == 21 ? round(v) : v;
    }
    case 20: {
        const float3 low = 2.0f * o - one;
        const float3 high = 2.0f * o;
        return select(select(e, high, isgreater(e, high)), low, isless(e, low));
    }
    case 22: return e * e / (one - o + 0.001f);
    case 23: return o * o / (fmax(0.0f, one - e) + 0.001f);
    case 24: return fmin(o, e) - fmax(o, e) + one;
    case 25: return e / (o + 0.001f);
    case 26: return sqrt(e * e * e + o * o * o);
    case 27: return sqrt((e * e + o * o) * 0.5f);
    case 28: return e - (me - o) * 0.5f;
    case 29: return e + (me - o) * 0.5f;
    case 30: return me < 0.5f ? 2.0f * o * e : one - 2.0f * (one - o) * (one - e);
    case 31: return (one - e) * e + o;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    case 32: return MP_mixByWeight(o, e, 1.0f - mo);
    case 33: return MP_mixByWeight(o, e, 1.0f - 2.0f * fabs(0.5f - mo));
    case 34: return MP_mixByWeight(o, e, mo);
    case 35: {
        const float w = (1.0f - ro) * (1.0f - ro);
        return MP_mixByWeight(o, e, w * w);
    }
    case 36: return MP_mixByWeight(o, e, sqrt(sqrt(ro)));
    case 37: return (float3)(e.x, o.y, o.z);
    case 38: return (float3)(o.x, e.y, o.z);
    case 39: return (float3)(o.x, o.y, e.z);
    case 40: return (float3)(o.x, e.y, e.z);
    case 41: return (float3)(e.x, o.y, e.z);
    case 42: return (float3)(e.x, e.y, o.z);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 43: return MP_mixByWeight(o, e, (1.0f - mo) * (1.0f - mo));
    case 44: return MP_mixByWeight(o, e, mo * mo);
    case 45: return fmin(o + e, one);
    case 46: return fmin(o + e * (1.0f - mo), one);
    case 47: return fmin(e + fabs(e - o), one);
#endif
    default: return e;
    }
}

inline float3 MP_calcLayerMethodOpacity(float3 o, float3* e, int method, float opacity)
{
    float3 v = *e;
    if (method > 0)
        v = MP_BlendModePixel(o, v, method);
    if (opacity < 1.0f)
        v = (1.0f - opacity) * o + opacity * v;
    v = clamp(v, 0.0f, 1.0f);
    *e = v;
    return v;
}

#endif /* TEST_LAYERMETHOD_V5 */

inline float3 MP_calcGeometryMethodBlend(float3 o, float3* b, float weight)
{
    *b = (1.0f - weight) * o + weight * *b;
    return *b;
}

/* ---------------------------------------------------------------------------
 * Geometry sets, evaluated directly from the unconverted row.
 * Differences from the engine's prepared form: the half-sizes are used as
 * stored (no remapping), and every kind other than 1 takes away.
 * ------------------------------------------------------------------------- */

#if defined(TEST_GEOMETRYMETHOD_V2) && defined(FEATURE_FILTERLIST_GEOMETRY)

inline float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                          STRUCTTYPE const struct Params* params)
{
    float add = -1.0f;
    float sub = -1.0f;
    int haveAdditive = 0;
    const int sets = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
    const float fx = (float)x / (float)width;
    const float fy = (float)(y + params->y_offset) / (float)height;
    for (int s = 0; s < sets; ++s) {
        STRUCTTYPE const float* g = &params->p[row][8 * s];
        const int kind = (int)g[0];
        if (kind == 0)
            continue;
        if (kind == 1)
            haveAdditive = 1;
        const float dy = fabs(fy - g[7]) / g[2];
        if (!(dy <= 1.0f))
            continue;
        float dx = fabs(fx - g[6]);
        if (params->panoramamode)
            dx = fmin(dx, fmin(fabs(fx - 1.0f - g[6]), fabs(fx + 1.0f - g[6])));
        dx /= g[1];
        if (!(dx < 1.0f))
            continue;
        const float s4 = g[4] * 0.999f + 0.001f;
        const float n = s4 < 0.5f ? 2.0f * s4 + 1.0f : ((s4 - 0.5f) * 8.0f) * ((s4 - 0.5f) * 8.0f) + 2.0f;
        const float h = (1.0f - g[3]) * 1.999f + 0.001f;
        const float L = pow(dx, n) + pow(dy, n);
        if (!(L <= 1.0f))
            continue;
        const float f = pow(1.0f - pow(L, 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * n + 0.92f)), h) * g[5];
        if (kind == 1)
            add = fmax(add, f);
        else
            sub = fmax(sub, f);
    }
    if (add < 0.0f)
        add = haveAdditive ? 0.0f : 1.0f;
    if (sub >= 0.0f)
        add -= sub;
    if (add < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return add > 1.0f ? 1.0f : add;
}

#else

inline float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                          STRUCTTYPE const struct Params* params)
{
    return 1.0f;
}

#endif

/* The common end of a blending kernel: geometry opacity first, then layer
 * method and opacity of row `layerRow`, then the mix by the geometry opacity.
 * Returns 0 when the pixel keeps its source value. */
inline int MP_blendResult(int x, int y, float3 o, float3* e, int layerRow, STRUCTTYPE const struct Params* params)
{
    float w = 1.0f;
    if (params->geometry_needed != 0) {
        w = MP_calcGeometryMethodOpacity(x, y, params->width, params->height, layerRow + 1, params);
        if (w <= 0.0f)
            return 0;
    }
#ifdef TEST_LAYERMETHOD_V5
    MP_calcLayerMethodOpacity(o, e, (int)params->p[layerRow][0], params->p[layerRow][1] * 0.01f);
#endif
    if (w < 1.0f)
        MP_calcGeometryMethodBlend(o, e, w);
    return 1;
}

/* ===========================================================================
 * Kernels
 * ======================================================================== */

/* Colour-space conversion: two 3 x 3 matrices in 10-bit fixed point (rows 3
 * and 4), integer arithmetic only, so the device result equals the engine's
 * to the bit. Products and sums wrap at 32 bits as on the host. */
#ifndef CL_DISABLE_PixelColorSpaceConversion
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global ushort* source,
                                               __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    STRUCTTYPE const float* m1 = params->p[3];
    STRUCTTYPE const float* m2 = params->p[4];
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    const uint r = source[i];
    const uint g = source[i + 1];
    const uint b = source[i + 2];
    int im[3];
    for (int k = 0; k < 3; ++k) {
        const uint c0 = (uint)(int)(m1[3 * k] * 1024.0f);
        const uint c1 = (uint)(int)(m1[3 * k + 1] * 1024.0f);
        const uint c2 = (uint)(int)(m1[3 * k + 2] * 1024.0f);
        im[k] = ((int)(c0 * r + c1 * g + c2 * b)) >> 8;
    }
    for (int k = 0; k < 3; ++k) {
        const uint c0 = (uint)(int)(m2[3 * k] * 1024.0f);
        const uint c1 = (uint)(int)(m2[3 * k + 1] * 1024.0f);
        const uint c2 = (uint)(int)(m2[3 * k + 2] * 1024.0f);
        const int v = ((int)(c0 * (uint)im[0] + c1 * (uint)im[1] + c2 * (uint)im[2])) >> 12;
        dest[i + k] = (ushort)clamp(v, 0, 65535);
    }
}
#endif

/* Synthetic exposure: a gain over the luminance, (l)^(x - 1), plus a constant
 * lift (v above 0.5) or drop. The engine reads the gain from a table of the
 * luminance cut to 16 bits; the kernel cuts the luminance the same way and
 * evaluates the power per pixel. A slider value that is not a number leaves
 * the pixel as it is. */
#ifndef CL_DISABLE_PixelSyntheticExposePicture
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global ushort* source,
                                                 __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    const float v = params->p[0][0];
    if (!isfinite(v)) {
        dest[i] = source[i];
        dest[i + 1] = source[i + 1];
        dest[i + 2] = source[i + 2];
        return;
    }
    const float unit = 0.000015259022f;
    const float3 c = (float3)(source[i], source[i + 1], source[i + 2]) * unit;
    const float l = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z + 0.001f;
    const float lq = (float)clamp((int)(l * 65535.0f), 0, 65535) * unit;
    float3 r;
    if (v > 0.5f) {
        const float d = (v - 0.5f) * 2.0f;
        const float f = pow(lq, 1.0f / (1.0f + 2.0f * d) - 1.0f);
        r = fmin(f * c + 0.5f * d, 1.0f);
    } else {
        const float d = (0.5f - v) * 2.0f;
        const float f = pow(lq, (1.0f + 2.0f * d) - 1.0f);
        r = fmax(f * c - 0.125f * d, 0.0f);
    }
    r = clamp(r, 0.0f, 1.0f) * 65535.0f;
    dest[i] = (ushort)r.x;
    dest[i + 1] = (ushort)r.y;
    dest[i + 2] = (ushort)r.z;
}
#endif

/* ---------------------------------------------------------------------------
 * Luminance patch similarity: the candidates of a diamond search window of
 * radius L, each weighted by how much the luminance of the diamond patch of
 * radius K around it resembles the patch around the pixel. Returns the
 * weighted colour sums (x, y, z) and the weight sum (w). Patches and window
 * are clipped to the rows and columns of the buffer, so that a candidate's
 * moved patch stays inside; the host's stripe margin keeps the clipping at
 * the image edges. Unlike the engine, the weight is exp(-d^2 / h^2) of the
 * exact patch distance d (the engine reads a table at d cut to 16 bits), and
 * the patch differences are taken from the 16-bit values per channel.
 * ------------------------------------------------------------------------- */

inline float4 MP_lumPatchSums(int x, int y, int sizex, int sizey, __global const ushort* source, int K, int L,
                              float invh2, float lr, float lg, float lb)
{
    const int kxs = max(-K, -x), kxe = min(K, sizex - 1 - x);
    const int kys = max(-K, -y), kye = min(K, sizey - 1 - y);
    const int lys = max(0, y + kys - L) - (y + kys);
    const int lye = min(sizey - 1, y + kye + L) - (y + kye);
    float4 sums = (float4)(0.0f);
    for (int dy = lys; dy <= lye; ++dy) {
        const int line = L - abs(dy);
        const int dxs = max(0, x + kxs - line) - (x + kxs);
        const int dxe = min(sizex - 1, x + kxe + line) - (x + kxe);
        for (int dx = dxs; dx <= dxe; ++dx) {
            float sg = 0.0f, sd = 0.0f;
            for (int v = kys; v <= kye; ++v) {
                const int kl = K - abs(v);
                for (int u = max(kxs, -kl); u <= min(kxe, kl); ++u) {
                    const size_t o = ((size_t)(y + v) * sizex + (size_t)(x + u)) * 3;
                    const size_t c = ((size_t)(y + v + dy) * sizex + (size_t)(x + u + dx)) * 3;
                    const float dr = (float)((int)source[c] - (int)source[o]) / 65535.0f;
                    const float dg = (float)((int)source[c + 1] - (int)source[o + 1]) / 65535.0f;
                    const float db = (float)((int)source[c + 2] - (int)source[o + 2]) / 65535.0f;
                    const float dl = lg * dg + lr * dr + lb * db;
                    const float g = MYEXP(-(float)(u * u + v * v));
                    sg += g;
                    sd += g * dl * dl;
                }
            }
            const float d = sd / sg;
            const float w = MYEXP(-d * d * invh2);
            sums += (float4)(w * MP_readPixel(source, sizex, x + dx, y + dy), w);
        }
    }
    return sums;
}

/* Patch and search radius of the HD size by quality step, and 1 / h^2. */
inline void MP_lumPatchSize(STRUCTTYPE const struct Params* params, float factor, int* K, int* L, float* invh2)
{
    const int step = clamp((int)(params->p[1][0] * 9.0f + 0.1f), 0, 9);
    *K = step < 2 ? 1 : 2;
    *L = step + 1;
    const float s = params->p[0][0];
    const float psf = clamp(params->previewscalingfactor, 0.0f, 1.0f);
    const float h = 0.000001f + factor * MYPOW(s, 2.0f) * MYPOW(psf, 1.0f) * (1.0f - MYPOW(1.0f - psf, 0.5f));
    *invh2 = 1.0f / (h * h);
}

/* Luminance denoise: (1 - f) c + f m, f the curve of row 2 at the exact
 * luminance; always through the layer method of row 3 and geometry row 4. */
#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global ushort* source,
                                       __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int K, L;
    float invh2;
    MP_lumPatchSize(params, 0.09f, &K, &L, &invh2);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float4 sums = MP_lumPatchSums(x, y, (int)sizex, (int)sizey, source, K, L, invh2, lr, lg, lb);
    const float3 c0 = MP_readPixel(source, sizex, x, y);
    const float f = MP_evalSplineRow(lg * c0.y + lr * c0.x + lb * c0.z, params, 2);
    float3 result = (1.0f - f) * c0 + (f / sums.w) * sums.xyz;
    if (!MP_blendResult(x, y, c0, &result, 3, params))
        result = c0;
    MP_writePixel(dest, sizex, x, y, result);
}
#endif

/* Luminance sharpen: c + f (c - m). Against the engine: the filter width
 * factor is 0.2 (0.09 there) and the gain 1 (1.2 there). */
#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global ushort* source,
                                       __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    int K, L;
    float invh2;
    MP_lumPatchSize(params, 0.2f, &K, &L, &invh2);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float4 sums = MP_lumPatchSums(x, y, (int)sizex, (int)sizey, source, K, L, invh2, lr, lg, lb);
    const float3 c0 = MP_readPixel(source, sizex, x, y);
    const float f = MP_evalSplineRow(lg * c0.y + lr * c0.x + lb * c0.z, params, 2);
    const float3 e = c0 + c0 - sums.xyz / sums.w;
    float3 result = c0 + f * (e - c0);
    if (!MP_blendResult(x, y, c0, &result, 3, params))
        result = c0;
    MP_writePixel(dest, sizex, x, y, result);
}
#endif

/* ---------------------------------------------------------------------------
 * Banding denoise: a bilateral mean over the kernel window, mixed back
 * towards the pixel as far as the window shows detail, limited by the curve
 * of row 2 over the pixel's luminance; layer row 3, geometry row 4.
 * Against the engine: the spatial weight is exp(-(kx^2 + ky^2) / r^2)
 * evaluated directly (the engine's table gives a Gaussian twice as wide,
 * at truncated indices); luminance, range weight 1 / (|L0 - Ln| + 0.01),
 * detail power and curve are float functions of the exact values; the step
 * comes from gpu_loopstep_mulitplier; the top rows stay on the step grid in
 * panorama mode too. Rows are clipped against the whole image (row plus
 * y_offset against params->height), so a stripe gives the one-pass result
 * while its margin covers the radius; they are never read outside the
 * buffer either. Panorama columns wrap by a true modulo of the width.
 * ------------------------------------------------------------------------- */

/* One window row of the banding kernel: accumulates the weight, weighted
 * luminance difference and weighted channels of its samples, all in 16-bit
 * units. The range weight 1 / (|L0 - Ln| + 0.01) is taken as
 * 65535 / (|L0 - Ln| + 655.35) in these units; the common factor cancels. */
inline void MP_bandingRow(__global const ushort* rowPixels, int x, int w, int x1, int x2, int s, int panorama,
                          float wy, float invr2, float L0, float3 lum, float* W, float* D, float3* S)
{
    int col = x + x1;
    if (panorama) {
        col %= w;
        if (col < 0)
            col += w;
    }
    for (int kx = x1; kx <= x2; kx += s) {
        const float3 n = convert_float3(vload3(col, rowPixels));
        const float d = fabs(L0 - dot(lum, n));
        const float weight = MYEXP(-((float)(kx * kx) + wy) * invr2) / (d + 655.35f);
        *W += weight;
        *D += d * weight;
        *S += n * weight;
        col += s;
        if (panorama && col >= w)
            col %= w;
    }
}

/* The pixel's own values, unconverted. */
inline void MP_keepPixel(__global const ushort* source, __global ushort* dest, uint sizex, int x, int y)
{
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    dest[i] = source[i];
    dest[i + 1] = source[i + 1];
    dest[i + 2] = source[i + 2];
}

#ifndef CL_DISABLE_PixelDeNoiseBanding
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global ushort* source,
                                         __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int w = (int)sizex;
    const float3 c0 = MP_readPixel(source, sizex, x, y);
    /* Radius and step as the engine takes them, in the same clamps; a
     * setting that is not a number keeps the pixel, as in the engine. */
    const float r0f = params->p[0][0] * (float)MP_MAX_BL_KERNELSIZE * params->previewscalingfactor
                      * params->unit_kernel_multiplier;
    const float strength = params->p[1][0];
    if (!isfinite(params->p[0][0]) || !isfinite(params->previewscalingfactor)
        || !isfinite(params->unit_kernel_multiplier) || !isfinite(strength)
        || !(params->gpu_loopstep_mulitplier >= 1.0f)) {
        MP_keepPixel(source, dest, sizex, x, y);
        return;
    }
    const int r0 = r0f > 0.0f ? (int)fmin(r0f, 100000.0f) : 0;
    const int s = max(1, MP_calcLoopstep(params->loopstep, r0, params->gpu_loopstep_mulitplier));
    int r = min(r0, MP_KERNELSTRIPE_HEIGHT);
    r = max(1, r - r % s);
    const float invr2 = 1.0f / (float)(r * r);

    /* Row offsets on the grid -r, -r + s, ... inside the image and buffer. */
    const int row = y + params->y_offset;
    int y1 = -r;
    const int top = max(-row, -y);
    if (y1 < top)
        y1 += (top - y1 + s - 1) / s * s;
    const int y2 = min(r, min(params->height - 1 - row, (int)sizey - 1 - y));
    const int panorama = params->panoramamode;

    const float3 lum = (float3)(params->lumr, params->lumg, params->lumb);
    const float L0 = dot(lum, c0) * 65535.0f;
    float W = 0.0f, D = 0.0f;
    float3 S = (float3)(0.0f);
    for (int ky = y1; ky <= y2; ky += s) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        int x1 = -h;
        int x2 = h;
        if (!panorama) {
            if (x + x1 < 0)
                x1 += (-(x + x1) + s - 1) / s * s;
            x2 = min(h, w - 1 - x);
        }
        MP_bandingRow(source + (size_t)(y + ky) * sizex * 3, x, w, x1, x2, s, panorama, (float)(ky * ky), invr2, L0,
                      lum, &W, &D, &S);
    }
    if (!(W > 0.0f)) {
        MP_keepPixel(source, dest, sizex, x, y);
        return;
    }
    const float t = MYPOW(fmin(D / W * (32.0f / 65535.0f), 1.0f), strength * 1.45f + 0.05f);
    const float v = MP_evalSplineRow(L0 / 65535.0f, params, 2);
    float3 result = (t * c0 + S / W * (1.0f / 65535.0f) * (1.0f - t)) * v + (1.0f - v) * c0;
    if (!MP_blendResult(x, y, c0, &result, 3, params))
        result = c0;
    MP_writePixel(dest, sizex, x, y, result);
}
#endif

/* ---------------------------------------------------------------------------
 * Pencil drawing: grey strokes where the luminance around a pixel varies,
 * laid over the picture by the gradation curve of row 2; layer row 3,
 * geometry row 4. The engine's driver is the reference. Against it: the
 * luminance is the float dot product of the colour (the engine reads a
 * plane in 14-bit fixed point), the difference power and the edge curve are
 * evaluated directly with fast device maths (the engine reads tables, where a
 * negative difference -d reads the power of d - 1), the curve comes from the
 * host's coefficients, and the mean is divided by 0.6 (the engine multiplies
 * by 1.66666). Rows are clipped against the whole image and the buffer, so a
 * stripe gives the one-pass result while its margin covers the radius.
 * ------------------------------------------------------------------------- */

#ifndef CL_DISABLE_PixelPencilPaint
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global ushort* source,
                                      __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float radius = params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier;
    if (!isfinite(params->p[0][0]) || !isfinite(params->p[1][0]) || !isfinite(radius)) {
        MP_keepPixel(source, dest, sizex, x, y);
        return;
    }
    /* Strengths from presets are limited to [0, 1], the radius to the 500 rows of lx. */
    const float power = fmin(fmax(params->p[0][0], 0.0f), 1.0f);
    const float strength = fmin(fmax(params->p[1][0], 0.0f), 1.0f);
    const float diffExponent = 1.0f - (power * 0.16f + 0.74f) + 0.001f;
    const float edgeExponent = (1.0f - strength) * 0.5f + 0.4f;
    const int R = max(2, (int)fmin(fmax(radius, 0.0f), (float)MP_MAX_KERNEL_HEIGHT));

    const int w = (int)sizex;
    const float3 lum = (float3)(params->lumr, params->lumg, params->lumb);
    const float3 c0 = MP_readPixel(source, sizex, x, y);
    const float L0 = dot(lum, c0);
    const int row = y + params->y_offset;
    const int top = max(-R, max(-row, -y));
    const int bottom = min(R, min(params->height - 1 - row, (int)sizey - 1 - y));
    const int panorama = params->panoramamode;

    float total = 0.0f;
    int n = 0;
    for (int dy = top; dy <= bottom; ++dy) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        __global const ushort* rowPixels = source + (size_t)(y + dy) * sizex * 3;
        int x1 = -h;
        int x2 = h;
        int col;
        if (panorama) {
            col = (x - h) % w;
            if (col < 0)
                col += w;
        } else {
            x1 = max(-h, -x);
            x2 = min(h, w - 1 - x);
            col = x + x1;
        }
        for (int dx = x1; dx <= x2; ++dx) {
            const float3 c = convert_float3(vload3(col, rowPixels)) / 65535.0f;
            total += MYPOW(fabs(dot(lum, c) - L0), diffExponent);
            if (++col == w)
                col = 0;
        }
        n += x2 - x1 + 1;
    }
    const float F = (total / (float)n - 0.4f) / 0.6f;
    const float f = F < 0.0f ? 0.0f : MYPOW(fmin(F, 1.0f), edgeExponent);
    const float G = MP_evalSplineRow(L0, params, 2);
    float3 result = c0 * (1.0f - G) + (1.0f - f) * G;
    if (!MP_blendResult(x, y, c0, &result, 3, params))
        result = c0;
    MP_writePixel(dest, sizex, x, y, result);
}
#endif

/* ---------------------------------------------------------------------------
 * The edge-keeping window kernels (chromatic aberration, colour clouds).
 * The engine's drivers are the reference and the kernels follow their
 * arithmetic: the luminance of every sample in the engine's 14-bit fixed
 * point, the kernel weight at the engine's truncated table index, the
 * inverse-difference weight and the loop step as the engine takes them, and
 * the sums in the engine's order, so a plain result lies within a unit of
 * the engine's. Rows are clipped against the whole image (row plus y_offset
 * against params->height) and against the buffer, so a stripe gives the
 * one-pass result while its margin covers the radius; panorama columns wrap
 * by a true modulo of the width.
 * ------------------------------------------------------------------------- */

inline int MP_fixedLuminance(__global const ushort* p, int4 weights)
{
    const long v = ((long)weights.x * p[0] + (long)weights.y * p[1] + (long)weights.z * p[2]) >> 14;
    return (int)clamp(v, (long)0, (long)65535);
}

inline int4 MP_fixedLuminanceWeights(STRUCTTYPE const struct Params* params)
{
    return (int4)((int)(params->lumr * 16384.0f), (int)(params->lumg * 16384.0f), (int)(params->lumb * 16384.0f), 0);
}

/* The engine's kernel weight of offset (kx, ky) for the table scale. */
inline float MP_windowKernelWeight(int kx, int ky, float scale)
{
    const float f = (float)(kx * kx + ky * ky) * scale;
    const int i = f >= 65535.0f ? 65535 : (f > 0.0f ? (int)f : 0);
    return exp(-((float)i / 65535.0f));
}

/* The window of full-image row `row` (buffer row y) for radius r and step s:
 * its first and last row offsets. */
inline int2 MP_windowRows(int row, int y, int sizey, int r, int s, STRUCTTYPE const struct Params* params)
{
    int y1 = -r;
    if (row - r < 0) {
        if (params->panoramamode)
            y1 = -row;
        else
            y1 += (r - row + s - 1) / s * s;
    }
    while (y + y1 < 0)  /* not reached while the stripe's margin covers the radius */
        y1 += s;
    const int y2 = min(r, min(params->height - 1 - row, sizey - 1 - y));
    return (int2)(y1, y2);
}

/* Sums over the window: x weight, y the weighted term, and the weighted
 * colour in `colour`. `what` 0: the colour distance of chromatic aberration,
 * 1: the luminance distance and the colour of colour clouds. */
inline float2 MP_windowSums(__global const ushort* source, int sizex, int sizey, int x, int y, int r, int s,
                            float scale, float rangeConstant, int L0, __global const ushort* c0, int what, float3* colour,
                            STRUCTTYPE const struct Params* params)
{
    const int4 lw = MP_fixedLuminanceWeights(params);
    const int row = y + params->y_offset;
    const int2 rows = MP_windowRows(row, y, sizey, r, s, params);
    const int w = sizex;
    float W = 0.0f, T = 0.0f;
    float3 S = (float3)(0.0f);
    for (int ky = rows.x; ky <= rows.y; ky += s) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        __global const ushort* line = source + (size_t)(y + ky) * sizex * 3;
        int x1 = -h, x2 = h;
        if (!params->panoramamode) {
            if (x + x1 < 0)
                x1 += (-(x + x1) + s - 1) / s * s;
            x2 = min(h, w - 1 - x);
        }
        int col = x + x1;
        if (params->panoramamode) {
            col %= w;
            if (col < 0)
                col += w;
        }
        for (int kx = x1; kx <= x2; kx += s) {
            __global const ushort* n = line + (size_t)col * 3;
            const int Ln = MP_fixedLuminance(n, lw);
            const int d = Ln - L0;
            const float weight = MP_windowKernelWeight(kx, ky, scale)
                                 * (1.0f / ((float)abs(d) * (1.0f / 65535.0f) + rangeConstant));
            W += weight;
            if (what == 0) {
                T += weight * (float)(abs((int)c0[0] - (int)n[0]) + abs((int)c0[1] - (int)n[1])
                                      + abs((int)c0[2] - (int)n[2]));
            } else {
                T += weight * (float)abs(d);
                S.x += weight * (float)n[0];
                S.y += weight * (float)n[1];
                S.z += weight * (float)n[2];
            }
            col += s;
            if (params->panoramamode && col >= w)
                col %= w;
        }
    }
    *colour = S;
    return (float2)(W, T);
}

/* A plain run: no layer method, full opacity, no geometry. */
inline int MP_plainRun(STRUCTTYPE const struct Params* params, int layerRow)
{
    return (int)params->p[layerRow][0] <= 0 && params->p[layerRow][1] * 0.01f >= 1.0f && params->geometry_needed == 0;
}

inline ushort MP_truncChannel(float v)
{
    return v > 0.0f ? (v >= 65535.0f ? (ushort)65535 : (ushort)v) : (ushort)0;
}

/* The blending end (layer method, opacity, geometry) of buffer row y. */
inline void MP_writeBlended(__global ushort* dest, uint sizex, int x, int y, float3 c0, float3 result, int layerRow,
                            STRUCTTYPE const struct Params* params)
{
    if (!MP_blendResult(x, y, c0, &result, layerRow, params))
        result = c0;
    MP_writePixel(dest, sizex, x, y, result);
}

#ifndef CL_DISABLE_PixelChromaticAberration
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global ushort* source,
                                              __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float tf = params->p[0][0] * 30.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int t = isnan(tf) ? 1 : clamp((int)clamp(tf, -1.0f, 1000.0f), 1, MP_MAX_KERNEL_HEIGHT);
    const float scale = 65535.0f / (float)(t * t);
    const float power = params->p[1][0] * 20.0f;
    __global const ushort* c0 = source + ((size_t)y * sizex + (size_t)x) * 3;
    const int L0 = MP_fixedLuminance(c0, MP_fixedLuminanceWeights(params));
    float3 unused;
    const float2 sums = MP_windowSums(source, (int)sizex, (int)sizey, x, y, t, 1, scale, 0.05f, L0, c0, 0, &unused,
                                      params);
    float a = (sums.y * 0x1.554deep-18f / sums.x - 0.02f) * power;
    a = a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
    if (MP_plainRun(params, 2)) {
        __global ushort* out = dest + ((size_t)y * sizex + (size_t)x) * 3;
        for (int k = 0; k < 3; ++k)
            out[k] = MP_truncChannel((float)c0[k] * (1.0f - a) + (float)L0 * a);
        return;
    }
    const float3 c = MP_readPixel(source, sizex, x, y);
    const float l = (float)L0 * (1.0f / 65535.0f);
    MP_writeBlended(dest, sizex, x, y, c, c * (1.0f - a) + l * a, 2, params);
}
#endif

#ifndef CL_DISABLE_PixelColorClouds
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global ushort* source,
                                      __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    __global const ushort* c0 = source + ((size_t)y * sizex + (size_t)x) * 3;
    /* Radius and step as the engine's driver takes them. */
    const float r0f = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r0 = isnan(r0f) ? 0 : (int)clamp(r0f, 0.0f, 100000.0f);
    const int s = max(1, MP_calcLoopstep(params->loopstep, r0, fmax(params->cpu_loopstep_mulitplier, 1.0f)));
    int r = max(1, r0 - r0 % s);
    if (r > MP_MAX_KERNEL_HEIGHT)
        r = max(1, MP_MAX_KERNEL_HEIGHT - MP_MAX_KERNEL_HEIGHT % s);
    const float scale = 65535.0f / (float)(r * 2 * r);
    const int L0 = MP_fixedLuminance(c0, MP_fixedLuminanceWeights(params));
    float3 M;
    const float2 sums = MP_windowSums(source, (int)sizex, (int)sizey, x, y, r, s, scale, 0.01f, L0, c0, 1, &M,
                                      params);
    if (!(sums.x > 0.0f)) {
        MP_keepPixel(source, dest, sizex, x, y);
        return;
    }
    const float kf = sums.y / sums.x * 32.0f;
    const int k = kf >= 65535.0f ? 65535 : (kf > 0.0f ? (int)kf : 0);
    const float smoothing = pow((float)k / 65535.0f, 1.95f * params->p[1][0] + 0.05f);
    const float P = smoothing * smoothing;
    const float3 C = (float3)(c0[0], c0[1], c0[2]);
    const float3 Y = P * C + (1.0f - P) * (M / sums.x);
    const float a = MP_evalSplineRow((float)L0 / 65535.0f, params, 2);
    if (MP_plainRun(params, 3)) {
        const float f = a * (float)L0 / (Y.x * params->lumr + Y.y * params->lumg + Y.z * params->lumb + 0.001f);
        __global ushort* out = dest + ((size_t)y * sizex + (size_t)x) * 3;
        out[0] = MP_truncChannel((1.0f - a) * C.x + f * Y.x);
        out[1] = MP_truncChannel((1.0f - a) * C.y + f * Y.y);
        out[2] = MP_truncChannel((1.0f - a) * C.z + f * Y.z);
        return;
    }
    const float3 c = C * (1.0f / 65535.0f);
    const float3 yv = Y * (1.0f / 65535.0f);
    const float l = (float)L0 * (1.0f / 65535.0f);
    const float f = l / (yv.x * params->lumr + yv.y * params->lumg + yv.z * params->lumb + 0.001f);
    const float3 e = fmin(f * yv, (float3)(1.0f));
    MP_writeBlended(dest, sizex, x, y, c, a * e + (1.0f - a) * c, 3, params);
}
#endif


/* ---------------------------------------------------------------------------
 * Relief effects. Single-precision products are kept apart (no fused
 * multiply-add), so that sample positions and sums follow the engine's driver.
 * ------------------------------------------------------------------------- */

#if !defined(CL_DISABLE_PixelPlastics) || !defined(CL_DISABLE_PixelWarp)
#pragma OPENCL FP_CONTRACT OFF
#endif

#ifndef CL_DISABLE_PixelPlastics
/* The 16-bit luminance of a pixel in 14-bit weights, as a float. */
inline float MP_reliefLuminance(__global const ushort* image, uint sizex, int x, int y, long wr, long wg, long wb)
{
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    return (float)((wr * image[i] + wg * image[i + 1] + wb * image[i + 2]) >> 14) * 0.000015259022f;
}

/* The falloff weight of offset j for weight radius k: sign(j) k / (|j| + 1). */
inline float MP_reliefFalloff(int j, int k)
{
    if (j == 0)
        return 0.0f;
    const float a = (float)k / ((float)abs(j) + 1.0f);
    return j < 0 ? -a : a;
}

/* Plastic surface: the luminance slope in the window, lit from row 2's
 * direction, laid over the pixel as a per-channel maximum. */
__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global ushort* source,
                                   __global ushort* dest, STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float setting = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    if (!isfinite(params->p[0][0]) || !isfinite(params->p[1][0]) || !isfinite(params->p[2][0]) ||
        !isfinite(params->p[2][1]) || isnan(setting)) {
        MP_keepPixel(source, dest, sizex, x, y);
        return;
    }
    const int k = (int)fmin(fmax(setting, 1.0f), (float)MP_MAX_KERNEL_HEIGHT);
    const float e = fmax(params->p[1][0], 0.0f) * 2.0f + 0.001f;
    const float Lx = params->p[2][0] - 0.5f;
    const float Ly = params->p[2][1] - 0.5f;
    const float Lz = 0.1f;
    const float N = sqrt(Lx * Lx + Ly * Ly + Lz * Lz);
    const long wr = (int)(params->lumr * 16384.0f);
    const long wg = (int)(params->lumg * 16384.0f);
    const long wb = (int)(params->lumb * 16384.0f);

    const int w = (int)sizex;
    const float C = MP_reliefLuminance(source, sizex, x, y, wr, wg, wb);
    const int row = y + params->y_offset;
    const int top = max(-k, max(-row, -y));
    const int bottom = min(k, min(params->height - 1 - row, (int)sizey - 1 - y));
    const int panorama = params->panoramamode;
    float sumX = 0.0f, sumY = 0.0f, wX = 0.0f, wY = 0.0f;
    for (int dy = top; dy <= bottom; ++dy) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        int x1 = -h;
        int x2 = h;
        int col;
        if (panorama) {
            col = (x - h) % w;
            if (col < 0)
                col += w;
        } else {
            x1 = max(-h, -x);
            x2 = min(h, w - 1 - x);
            col = x + x1;
        }
        float rowSum = 0.0f;
        for (int dx = x1; dx <= x2; ++dx) {
            const float d = C - MP_reliefLuminance(source, sizex, col, y + dy, wr, wg, wb);
            sumX += d * MP_reliefFalloff(dx, k);
            wX += fabs(MP_reliefFalloff(dx, k));
            rowSum += d;
            if (++col == w)
                col = 0;
        }
        sumY += rowSum * MP_reliefFalloff(dy, k);
        wY += (float)(x2 - x1 + 1) * fabs(MP_reliefFalloff(dy, k));
    }
    const float gx = wX > 0.0f ? sumX * 10.0f / wX : sumX;
    const float gy = wY > 0.0f ? sumY * 10.0f / wY : sumY;
    const float t = (gx * Lx + gy * Ly + Lz) / (sqrt(gx * gx + gy * gy + 1.0f) * N);
    const int ti = (int)(t * 65535.0f);
    const int i = min(ti < 0 ? -ti : ti, 65535);
    const float F = pow((float)i * 0.000015259022f, e) * (e * 0.5f + 1.0f);
    const size_t own = ((size_t)y * sizex + (size_t)x) * 3;
    const float3 c0 = (float3)(source[own], source[own + 1], source[own + 2]) * 0.000015259022f;
    float3 result = fmax(c0, (float3)(F, F, F));
    if (!MP_blendResult(x, y, c0, &result, 3, params))
        result = c0;
    MP_writePixel(dest, sizex, x, y, result);
}
#endif

#ifndef CL_DISABLE_PixelWarp
/* Radial streaks over the whole picture: the average of a ray of samples
 * towards the centre, each step a fixed share of the remaining way, with a
 * glow and the luminance curve of row 3. */
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global ushort* source, __global ushort* dest,
                               STRUCTTYPE struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    if (!isfinite(params->p[0][0]) || !isfinite(params->p[1][0]) || !isfinite(params->p[2][0]) ||
        !isfinite(params->p[2][1])) {
        MP_keepPixel(source, dest, sizex, x, y);
        return;
    }
    const float w = (float)sizex, h = (float)sizey;
    const float length = fmin(fmax(params->p[0][0], 0.0f), 1.0f) * (float)MP_MAX_WARP_KERNELSIZE + 1.0f;
    const float L = (float)max(1, (int)(length * 10.0f));
    const float D = sqrt(w * w + h * h);
    const float cx = fmin(fmax(w * params->p[2][0], 0.0f), w - 1.0f);
    const float cy = fmin(fmax(h * params->p[2][1], 0.0f), h - 1.0f);
    const float g = params->p[1][0];

    const size_t own = ((size_t)y * sizex + (size_t)x) * 3;
    const float3 c0 = (float3)(source[own], source[own + 1], source[own + 2]) * 0.000015259022f;
    const float lum = c0.x * params->lumr + c0.y * params->lumg + c0.z * params->lumb;
    const float ex = cx - (float)x, ey = cy - (float)y;
    const float d = sqrt(ex * ex + ey * ey);
    const int n = max(1, (int)(d * (L / D)));
    const float a = L * 0.0003f / (float)n;
    long r = source[own], gr = source[own + 1], b = source[own + 2];
    float px = (float)x, py = (float)y;
    for (int i = 1; i < n; ++i) {
        px += (cx - px) * a;
        py += (cy - py) * a;
        const size_t s = ((size_t)(int)py * sizex + (size_t)(int)px) * 3;
        r += source[s];
        gr += source[s + 1];
        b += source[s + 2];
    }
    const float k = (1.0f / 65535.0f) / (float)n;
    const float3 avg = (float3)((float)r * k, (float)gr * k, (float)b * k);
    const float v = MP_evalSplineRow(lum, params, 3);
    const float3 glow = fmin((avg * avg + c0 * c0) * 0.707f, 1.0f);
    const float3 streak = glow * g + avg * (1.0f - g);
    float3 result = streak * v + c0 * (1.0f - v);
    if (!MP_blendResult(x, y, c0, &result, 4, params))
        result = c0;
    MP_writePixel(dest, sizex, x, y, result);
}
#endif
