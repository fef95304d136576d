#pragma once

// The brush preview at the mouse: size, position in the view and in the
// picture, and the brush picture. A reset area stands for the whole picture.

#include <QImage>
#include <QPoint>

struct SSePa_BrushArea {
    int iSizePx = 0;
    float fSizeRel = 0.0f;
    QPoint pntWidget{-1, -1};
    QPoint pntImage{-1, -1};
    QImage imgBrush;
    bool bValid = false;

    void Reset() { *this = SSePa_BrushArea(); }
    void Set(const QPoint& widget, const QPoint& image, int sizePx, float sizeRel, const QImage& brush)
    {
        pntWidget = widget;
        pntImage = image;
        iSizePx = sizePx;
        fSizeRel = sizeRel;
        imgBrush = brush;
        bValid = true;
    }
    bool IsValid() const
    {
        return bValid && iSizePx > 0 && fSizeRel > 0.0f && pntWidget.x() >= 0 && pntWidget.y() >= 0 &&
               pntImage.x() >= 0 && pntImage.y() >= 0 && !imgBrush.isNull();
    }
};
