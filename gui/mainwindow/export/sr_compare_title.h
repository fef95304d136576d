#pragma once

// The compare window's title for an enlarged still: quality, run time, zoom
// and the enlarged size, joined from the translated words with literal
// separators and formats.

#include <QString>

QString BuildSRCompareTitle(const QString& qualityText, double seconds, float zoom, int width, int height);
