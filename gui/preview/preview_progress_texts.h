#pragma once

// The three lines the image label paints while the preset browsers make
// their preview pictures: a title with the percentage, a hint that grows by
// one dot a side per tenth of progress, and the remaining time.

#include <QString>

struct SPreviewCreationTexts {
    QString strTitle;
    QString strHint;
    // Empty until progress and elapsed time are both above 0.
    QString strRemaining;
};

// state 1 makes preview pictures, 2 a gallery; other states give empty
// title and hint. progress 0..1, elapsed in milliseconds.
SPreviewCreationTexts BuildPreviewCreationTexts(int state, float progress, float elapsedMs);
