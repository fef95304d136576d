#pragma once

// A document series holding one real image, loaded from a FreeImage bitmap the
// test draws: a colour gradient with a bright disc, so that thumbnails show
// something to look at.

#include "engine/engine_init.h"
#include "model/exposure_series.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

inline FIBITMAP* gradientBitmap(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const double dx = x - width * 0.65;
            const double dy = y - height * 0.35;
            const bool sun = std::sqrt(dx * dx + dy * dy) < height * 0.12;
            line[x * 3 + FI_RGBA_RED] = BYTE(sun ? 250 : 60 + 120 * y / height);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(sun ? 230 : 90 + 100 * x / width);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(sun ? 160 : 200 - 150 * y / height);
        }
    }
    return bitmap;
}

// The series is the document (g_pExposureSeries) while it lives.
inline std::unique_ptr<CExposureSeries> oneImageSeries(const QString& path = "/photos/IMG_0042.png")
{
    auto series = std::make_unique<CExposureSeries>();
    SExp entry{path, gradientBitmap(320, 240), -1.0f};
    EXPECT_TRUE(series->AddImage(entry));
    EXPECT_EQ(series->GetExposureCount(), 1);
    return series;
}
