#pragma once

// Printing's file-free parts. Where a printed picture goes on the page:
// fitted into the painter's viewport with its aspect kept, then reduced to
// the central 90 %, so a 5 % margin of the fitted size stays free on each side.

#include <QRect>
#include <QString>

QRect PrintTargetRect(const QRect& viewport, int width, int height);

// A PDF file as a writer leaves it when done: its header at the start and
// its end-of-file mark at the end. A file cut by a full disk has neither end.
bool IsWholePdfFile(const QString& path);
