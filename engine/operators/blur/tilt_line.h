#pragma once

// The focus line of the tilt operators: the squared distance of a pixel from
// the line through two points, in coordinates normalised per axis (x / width,
// y / height), so one distance spans more pixels along the longer side.
// Equal points give the line no direction: its squared length is taken as
// 0.001, which keeps the distance finite.

struct MP_TiltLine {
    float p1x = 0.0f, p1y = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    float lengthSquared = 0.001f;
};

inline MP_TiltLine MP_MakeTiltLine(const float* points)
{
    MP_TiltLine line;
    line.p1x = points[0];
    line.p1y = points[1];
    line.dx = points[2] - points[0];
    line.dy = points[3] - points[1];
    const float n = line.dx * line.dx + line.dy * line.dy;
    line.lengthSquared = n <= 0.0f ? 0.001f : n;
    return line;
}

inline float MP_TiltSquaredDistance(const MP_TiltLine& line, float u, float v)
{
    const float lambda = ((u - line.p1x) * line.dx + (v - line.p1y) * line.dy) / line.lengthSquared;
    const float fx = line.p1x + lambda * line.dx;
    const float fy = line.p1y + lambda * line.dy;
    return (u - fx) * (u - fx) + (v - fy) * (v - fy);
}
