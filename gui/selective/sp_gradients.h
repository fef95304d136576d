#pragma once

// The 56 grey pictures the selective painter adds to a mask, 80 x 80 each,
// drawn here rather than shipped. Seven families of eight: vertical ramps,
// horizontal ramps, ramps from the upper corners, ramps from the lower
// corners, horizontal bands, vertical bands and discs. In each family the
// first four are white at the top, left, upper-left, lower-left or centre on
// black with a shrinking reach; the last four white at the bottom, right,
// upper-right or lower-right, or black in the centre on white, with a
// growing reach.

#include <QImage>
#include <QString>

inline constexpr int kSePaGradientCount = 56;
inline constexpr int kSePaGradientSide = 80;

// Picture number 1..56 as an opaque ARGB32 image; a null image otherwise.
QImage SePa_GradientPicture(int number);

// "Gradient01" .. "Gradient56", the names the pictures go by.
QString SePa_GradientName(int number);
