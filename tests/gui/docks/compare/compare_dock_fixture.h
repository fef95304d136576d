/*
 * Supplies the dock tests with an image source whose callbacks read the fixture's own pictures.
 * The callbacks look the pictures up at each call, so a test can refill or empty one after
 * ShowDock and let the next update pick it up. The mouse helpers deliver their events
 * synchronously, so the effect can be checked on the following line. Picture and Split read the
 * outcome back from the dock's label.
 */
#pragma once

// The compare dock's tests: an engine at a chosen screen width, two plain
// pictures the dock reads as the main window's (red working image, blue
// result in post-processing mode), and pointer events with exact buttons.

#include "engine/engine_init.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/compare/compare_label.h"
#include "gui/docks/compare/compare_split.h"
#include "gui/docks/compare/luminance_label.h"
#include "gui/mainwindow/icon_theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// QRgb holds 0xAARRGGBB, so these opaque values compare directly with QImage::pixel().
inline constexpr QRgb kRed = 0xFFFF0000u;
inline constexpr QRgb kBlue = 0xFF0000FFu;
inline constexpr QRgb kGreen = 0xFF00FF00u;

// A w x h picture of one 16-bit colour.
struct SPlainPicture {
    std::vector<uint16_t> pixels;
    int width = 0;
    int height = 0;

    void Fill(int w, int h, uint16_t r, uint16_t g, uint16_t b)
    {
        width = w;
        height = h;
        // Three interleaved values a pixel and no row padding: 120 x 80 gives 28,800. Widening
        // before multiplying keeps the product out of int.
        pixels.resize(size_t(w) * size_t(h) * 3);
        for (size_t i = 0; i < pixels.size(); i += 3) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
        }
    }
    // An empty picture reads as null and 0 x 0, which is how the tests present a missing image.
    // The pointer may become invalid at the next Fill or assignment.
    const uint16_t* Read(int* w, int* h) const
    {
        *w = pixels.empty() ? 0 : width;
        *h = pixels.empty() ? 0 : height;
        return pixels.empty() ? nullptr : pixels.data();
    }
};

// button is the one that caused the event, buttons those held afterwards: a press reports left in
// both, a release left and none, a drag none and left.
inline void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& p, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(p), widget->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Hover(QWidget* widget, const QPoint& p)
{
    SendMouse(widget, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}

inline void DragTo(QWidget* widget, const QPoint& p)
{
    SendMouse(widget, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}

inline void Press(QWidget* widget, const QPoint& p)
{
    SendMouse(widget, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

inline void Release(QWidget* widget, const QPoint& p)
{
    SendMouse(widget, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

class CompareDockTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { InstallIconTheme(); }
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        working.Fill(120, 80, 0xFFFF, 0, 0);
        result.Fill(120, 80, 0, 0, 0xFFFF);
    }

    // The callbacks capture this, so a dock must not use them after the fixture has gone.
    SCompareImageSource Source()
    {
        SCompareImageSource source;
        source.isPostProcessing = [this] { return postProcessing; };
        source.hdrImage = [this](int* w, int* h) { return working.Read(w, h); };
        source.postProcessingImage = [this](int* w, int* h) { return result.Read(w, h); };
        source.masterImage = [this](int* w, int* h) { return master.Read(w, h); };
        return source;
    }

    // A floating dock reading the pictures above, shown.
    void ShowDock(CCompareDockWidget& dock)
    {
        dock.SetImageSource(Source());
        dock.show();
        dock.UpdateIfVisible();
    }

    static QImage Picture(const CCompareDockWidget& dock) { return dock.m_pCompareLabel->pixmap().toImage(); }
    static CCompareSplit& Split(const CCompareDockWidget& dock) { return *dock.m_pCompareLabel->m_pSplit; }

    bool postProcessing = true;
    SPlainPicture working;
    SPlainPicture result;
    SPlainPicture master;
};
