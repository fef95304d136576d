#pragma once

// The destination size of an enlargement by a zoom factor: the source size
// times the zoom, shrunk in small steps until it is within the limits (250
// megapixels, 4,096 x 2,560), grown until neither side is below 32, and
// rounded. The steps are fixed on purpose: the sizes users see are where
// these steps stop, and a closed form can land one pixel off.

struct SDestinationSize {
    int iWidth = 0;
    int iHeight = 0;
    bool operator==(const SDestinationSize&) const = default;
};

SDestinationSize SRDestinationSize(float zoom, int sourceWidth, int sourceHeight);

// Whether a size is beyond the limits an enlargement may reach.
bool SRDestinationOverLimits(double width, double height);
