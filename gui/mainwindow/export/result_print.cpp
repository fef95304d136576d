#include "gui/mainwindow/export/result_print.h"

#include <QSize>

QRect PrintTargetRect(const QRect& viewport, int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    const QSize fitted = QSize(width, height).scaled(viewport.size(), Qt::KeepAspectRatio);
    const int fw = fitted.width();
    const int fh = fitted.height();
    return QRect(viewport.x() + (viewport.width() - fw) / 2 + fw * 5 / 100,
                 viewport.y() + (viewport.height() - fh) / 2 + fh * 5 / 100, fw * 90 / 100, fh * 90 / 100);
}
