#pragma once

// The crop's subtitle: white text centred along the bottom (or top) edge of
// a rectangle, a margin of a twentieth of its height inside, its point size
// a 40th, 30th or 20th of the shorter side (sizes 0, 1, 2; any other size
// draws nothing). The preview in the crop view may put a translucent dark
// box behind the text; saved images never get it. Fonts missing on the
// machine fall back silently to what Qt finds.

#include "engine/helper/bounded_values.h"

#include <QRect>
#include <QSize>

class QPainter;
struct SCropData;

// Where and how large the text goes; bDraws is false when nothing is drawn
// (an empty rectangle or a size outside 0..2).
struct SCropSubTitleLayout {
    bool bDraws = false;
    double dPointSize = 0.0;
    int iMargin = 0;
    QRect box;
    int iAlignment = 0;
};

// The layout inside rect on a device of the given size.
SCropSubTitleLayout CropSubTitleLayout(const BoundedRect& rect, const SCropData& data, const QSize& device);

void PaintCropSubTitle(QPainter* painter, const BoundedRect& rect, const SCropData& data, bool bPreview);
