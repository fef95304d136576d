/*
 * Fits a cubic spline through six knots and evaluates it at one position, over a band of a table,
 * or as raw coefficients for a parameter block. Each public function first runs solve, which
 * returns its result by value, so calls share no state and table bands can be filled
 * independently. The evaluators then look up the interval of x and compute a cubic in the distance
 * from that interval's left knot.
 */
#include "engine/filters/spline_curve.h"

#include "engine/params.h"

namespace {

constexpr float kFirstKnot = -0.01f;
constexpr float kLastKnot = 1.01f;

// Coefficients in the layout of MP_Params: index 1..5 the intervals, 6 the tail.
struct Spline {
    float a[7], b[7], c[7], d[7], xp[7];
};

// Solves the tridiagonal system for the quadratic coefficients C: a forward sweep fills L, U and
// Z, a backward sweep gives C, and B and D follow from it. U[1], Z[1] and C[6] stay 0, which makes
// the curvature zero at both end knots.
Spline solve(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4, float y5, float y6)
{
    // 1-based like the knots; element 0 unused.
    const float X[7] = {0.0f, kFirstKnot, x2, x3, x4, x5, kLastKnot};
    const float Y[7] = {0.0f, y1, y2, y3, y4, y5, y6};
    float T[7] = {};
    for (int i = 1; i <= 5; ++i)
        T[i] = X[i + 1] - X[i];
    float A[7] = {};
    for (int i = 2; i <= 5; ++i)
        A[i] = 3.0f * (Y[i + 1] * T[i - 1] - Y[i] * (X[i + 1] - X[i - 1]) + Y[i - 1] * T[i]) / (T[i] * T[i - 1]);
    float L[7] = {}, U[7] = {}, Z[7] = {};
    L[1] = 1.0f;
    for (int i = 2; i <= 5; ++i) {
        L[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * U[i - 1];
        // A zero pivot is replaced because the two lines below divide by it.
        if (L[i] == 0.0f)
            L[i] = 0.001f;
        U[i] = T[i] / L[i];
        Z[i] = (A[i] - T[i - 1] * Z[i - 1]) / L[i];
    }
    float B[7] = {}, C[7] = {}, D[7] = {};
    // Runs downwards because each step needs C[j + 1] from the step before.
    for (int j = 5; j >= 1; --j) {
        C[j] = Z[j] - U[j] * C[j + 1];
        if (T[j] == 0.0f)
            T[j] = 0.001f;
        B[j] = (Y[j + 1] - Y[j]) / T[j] - T[j] * (C[j + 1] + 2.0f * C[j]) / 3.0f;
        D[j] = (C[j + 1] - C[j]) / (3.0f * T[j]);
    }
    Spline s{};
    s.a[0] = 0.0f;
    for (int j = 1; j <= 6; ++j)
        s.a[j] = Y[j];
    for (int j = 1; j <= 5; ++j) {
        s.b[j] = B[j];
        s.c[j] = C[j];
        s.d[j] = D[j];
    }
    const float xp[7] = {-0.02f, kFirstKnot, x2, x3, x4, x5, kLastKnot};
    for (int j = 0; j < 7; ++j)
        s.xp[j] = xp[j];
    return s;
}

// Every knot test is made; the last one that holds wins.
inline int intervalOf(const Spline& s, float x)
{
    // Starting at 1 sends every x below x2, even one left of the first knot, to the first cubic.
    // Index 0 is never returned.
    int index = 1;
    for (int k = 2; k <= 6; ++k)
        if (x >= s.xp[k])
            index = k;
    return index;
}

// The table fills use the nested form.
inline float evalNested(const Spline& s, float x)
{
    const int i = intervalOf(s, x);
    if (i == 6)
        return s.a[6];
    const float t = x - s.xp[i];
    return ((s.d[i] * t + s.c[i]) * t + s.b[i]) * t + s.a[i];
}

// NaN (coincident knots) counts as 0, so tables stay finite.
inline float splineClamp01(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The end is exclusive, so 65536 still covers the last entry, 65535. A band of -5..70000 becomes
// 0..65536; an empty or reversed band writes nothing.
void clampRange(int* first, int* end)
{
    if (*first < 0)
        *first = 0;
    if (*end > 65536)
        *end = 65536;
}

}  // namespace

float MP_evalSpline(float x, float, float x2, float x3, float x4, float x5, float, float y1, float y2, float y3,
                    float y4, float y5, float y6, int clamp)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const Spline s = solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    const int i = intervalOf(s, x);
    float value;
    if (i == 6) {
        value = s.a[6];
    } else {
        // Sums the powers term by term, unlike evalNested. The two forms may round differently, so
        // swapping one for the other can change the last bits of a result.
        const float t = x - s.xp[i];
        value = s.a[i] + s.b[i] * t;
        value = value + s.c[i] * t * t;
        value = value + s.d[i] * t * t * t;
    }
    return clamp ? splineClamp01(value) : value;
}

void MP_calcSplineCoefficients(float, float x2, float x3, float x4, float x5, float, float y1, float y2, float y3,
                               float y4, float y5, float y6, MP_Params* params)
{
    const Spline s = solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int j = 0; j < 7; ++j) {
        params->a[j] = s.a[j];
        params->b[j] = s.b[j];
        params->c[j] = s.c[j];
        params->d[j] = s.d[j];
        params->xp[j] = s.xp[j];
    }
}

void MP_splineToFloatLUT(int first, int end, float* table, float, float x2, float x3, float x4, float x5, float,
                         float y1, float y2, float y3, float y4, float y5, float y6)
{
    // Each band solves the same knots again and gets the same coefficients, so neighbouring bands
    // join without a seam.
    const Spline s = solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    clampRange(&first, &end);
    const float step = 1.0f / 65535.0f;
    for (int i = first; i < end; ++i)
        table[i] = splineClamp01(evalNested(s, (float)i * step));
}

void MP_splineToLUT(int first, int end, unsigned short* table, float, float x2, float x3, float x4, float x5, float,
                    float y1, float y2, float y3, float y4, float y5, float y6)
{
    const Spline s = solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    clampRange(&first, &end);
    const float step = 1.0f / 65535.0f;
    // Clamping comes before scaling so that the product fits 16 bits. A curve value of 0.5 gives
    // 32767.5 and is stored as 32767.
    for (int i = first; i < end; ++i)
        table[i] = (unsigned short)(int)(splineClamp01(evalNested(s, (float)i * step)) * 65535.0f);
}
