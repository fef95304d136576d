#pragma once

// What the compare dock's two labels share about their pictures: a reused
// pixel buffer rendered into, set as the label's pixmap, and the engine's
// line colours of their overlays.

#include "engine/helper/growing_buffer.h"

#include <QColor>

class QLabel;

// The buffer grown to w x h pixels; null when the size is not positive or the
// memory cannot be had (the label then keeps its old picture).
unsigned int* GrowLabelPixels(Helper::CGrowingBuffer<unsigned int>& buffer, int w, int h);
// Wraps w x h ARGB32 pixels and sets them as the label's pixmap.
void SetLabelPixels(QLabel* label, const unsigned int* pixels, int w, int h);
// The label shows a usable pixmap.
bool HasLabelPicture(const QLabel* label);
// MP_UI_GetLineColor's shade as a colour.
QColor LineColor(int shade);
