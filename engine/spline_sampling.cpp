/*
 * Solves a tridiagonal system for the quadratic coefficients c, derives b and d of each segment's
 * cubic from them, then evaluates the cubics in one forward walk. The backward sweep needs the mu
 * and z of the forward sweep, so their order is fixed. Working arrays are local, so calls share no
 * state.
 */
#include "engine/spline_sampling.h"

namespace {

// 1-based working arrays, room for MP_SPLINE_MAX_KNOTS knots and a guard entry.
const int kArraySize = MP_SPLINE_MAX_KNOTS + 2;

}  // namespace

bool MP_CalcSplineSamples(float start, float end, int count, float* output, int n, const float* knotX,
                          const float* knotY)
{
    if (n < 2 || n > MP_SPLINE_MAX_KNOTS || count < 0 || !output || !knotX || !knotY)
        return false;

    float x[kArraySize], a[kArraySize], h[kArraySize], alpha[kArraySize];
    float l[kArraySize], mu[kArraySize], z[kArraySize];
    float b[kArraySize], c[kArraySize], d[kArraySize];
    for (int i = 1; i <= n; ++i) {
        x[i] = knotX[i - 1];
        a[i] = knotY[i - 1];
    }

    for (int i = 1; i <= n - 1; ++i)
        h[i] = x[i + 1] - x[i];
    for (int i = 2; i <= n - 1; ++i)
        alpha[i] = 3.0f * (h[i - 1] * a[i + 1] - (x[i + 1] - x[i - 1]) * a[i] + h[i] * a[i - 1]) / (h[i - 1] * h[i]);

    // These values, with z[n] and c[n] below, force c to 0 at both end knots: the natural boundary
    // condition.
    l[1] = 1.0f;
    mu[1] = 0.0f;
    z[1] = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        mu[i] = (1.0f / l[i]) * h[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) * (1.0f / l[i]);
    }
    l[n] = 1.0f;
    z[n] = 0.0f;
    c[n] = 0.0f;

    // Knots (0,0), (1,1), (2,0) give c[2] = -1.5, then b[1] = 1.5 and d[1] = -0.5.
    for (int j = n - 1; j >= 1; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        if (h[j] == 0.0f)
            h[j] = 0.001f;
        b[j] = (a[j + 1] - a[j]) * (1.0f / h[j]) - (2.0f * c[j] + c[j + 1]) * h[j] * 0.333333f;
        d[j] = (c[j + 1] - c[j]) * (1.0f / h[j]) * 0.333333f;
    }

    // With count 0 only output[0] is written, from g = start, before step is used.
    const float step = (end - start) * (1.0f / (float)count);
    float g = start;
    int j = 1;
    for (int s = 0; s <= count; ++s) {
        while (j < n - 1 && g >= x[j + 1])
            ++j;
        const float t = g - x[j];
        const float v = ((d[j] * t + c[j]) * t + b[j]) * t + a[j];
        output[s] = v < 0.0f ? 0.0f : v;
        g += step;
    }
    return true;
}
