/*
 * Computes where a picture goes on the printed page and tells from its first and last bytes
 * whether a PDF file is complete.
 */
#include "gui/mainwindow/export/result_print.h"

#include <QFile>
#include <QSize>

QRect PrintTargetRect(const QRect& viewport, int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    // A 2,000 x 1,000 picture in a 1,000 x 1,000 viewport is fitted to 1,000 x 500 and ends up at
    // 50, 275 with 900 x 450.
    const QSize fitted = QSize(width, height).scaled(viewport.size(), Qt::KeepAspectRatio);
    const int fw = fitted.width();
    const int fh = fitted.height();
    return QRect(viewport.x() + (viewport.width() - fw) / 2 + fw * 5 / 100,
                 viewport.y() + (viewport.height() - fh) / 2 + fh * 5 / 100, fw * 90 / 100, fh * 90 / 100);
}

bool IsWholePdfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return false;
    const QByteArray head = file.read(5);
    // The mark may be followed by a line end.
    if (!file.seek(file.size() - 8))
        return false;
    return head == "%PDF-" && file.read(8).contains("%%EOF");
}
