#pragma once

// Where a printed picture goes on the page: fitted into the painter's
// viewport with its aspect kept, then reduced to the central 90 %, so a 5 %
// margin of the fitted size stays free on each side.

#include <QRect>

QRect PrintTargetRect(const QRect& viewport, int width, int height);
