#pragma once

// The stencil painter on the 1920 x 1080 test screen over a test image, its
// view fixed at 1200 x 800 pixels (inner 1194 x 794). Show runs modally while
// a timer hands the shown window to the test's body; mouse events go straight
// to the view.

#include "engine/engine_init.h"
#include "gui/tools/stencil/stencil_painter.h"
#include "gui/tools/stencil/stencil_view.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/opacity_widgets.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/slider.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace stenciltest {

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& p, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, p, widget->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void hover(QWidget* w, const QPointF& p) { sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
inline void press(QWidget* w, const QPointF& p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void dragTo(QWidget* w, const QPointF& p) { sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
inline void release(QWidget* w, const QPointF& p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
inline void doubleClick(QWidget* w, const QPointF& p)
{
    sendMouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
}

// Two circles (relative centres and radii) touch in a width x height image.
inline bool circlesTouch(QPointF a, QPointF b, float ra, float rb, int w, int h)
{
    const double side = std::min(w, h);
    return std::hypot((a.x() - b.x()) * w, (a.y() - b.y()) * h) <= (ra + rb) * side;
}

// Mid grey with fine noise of a fixed seed, so searches have texture to match.
inline std::vector<uint16_t> noiseImage(int width, int height, unsigned seed, int spread = 600)
{
    std::vector<uint16_t> image(size_t(width) * size_t(height) * 3u);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-spread, spread);
    for (size_t i = 0; i < image.size(); i += 3) {
        const int grey = 30000 + noise(random);
        image[i] = uint16_t(grey);
        image[i + 1] = uint16_t(grey + 500);
        image[i + 2] = uint16_t(grey - 500);
    }
    return image;
}

class StencilPainterTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        m_painter = std::make_unique<CStencilPainter>(nullptr);
        m_painter->Label()->setFixedSize(1200, 800);
        UseImage(400, 400);
    }
    void TearDown() override { m_painter.reset(); }

    void UseImage(int width, int height, unsigned seed = 7)
    {
        m_iWidth = width;
        m_iHeight = height;
        m_image = noiseImage(width, height, seed);
    }

    CStencilLabel* label() const { return m_painter->Label(); }
    CStencil* slot(int i) const { return m_painter->Label()->Stencil(i); }

    // Puts a stencil into a slot directly (no search).
    void place(int i, QPointF destination, QPointF source, float radius = 0.025f, bool bestMatch = true)
    {
        CStencil* s = slot(i);
        s->m_bInUse = true;
        s->m_Data.fPntDstPosRel = destination;
        s->m_Data.fPntSrcPosRel = source;
        s->m_Data.fRadiusRel = radius;
        s->m_Data.bFindBestMatch = bestMatch;
    }

    QPointF view(QPointF rel) const { return label()->MapFromImage(rel); }

    // The pointer enters the window: outlines show.
    void enter()
    {
        const QPointF local(20, 20);
        QEnterEvent event(local, local, m_painter->mapToGlobal(local));
        QApplication::sendEvent(m_painter.get(), &event);
    }

    // Show on the image with the body run once the window is up; a window
    // the body leaves open is closed by the program.
    bool run(const std::function<void()>& body)
    {
        bool ran = false;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (ran || !m_painter->isVisible())
                return;
            ran = true;
            m_painter->UpdateView();
            body();
            if (m_painter->isVisible())
                m_painter->CloseControlled();
        });
        timer.start();
        testing::internal::CaptureStdout();
        const bool result = m_painter->Show(m_image.data(), m_iWidth, m_iHeight);
        m_strLog = testing::internal::GetCapturedStdout();
        if (HasFailure())
            std::cout << m_strLog;
        EXPECT_TRUE(ran);
        return result;
    }

    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<uint16_t> m_image;
    std::unique_ptr<CStencilPainter> m_painter;
    std::string m_strLog;
};

}  // namespace stenciltest
