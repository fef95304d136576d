#pragma once

// The geometry painter on the 1920 x 1080 test screen over a registered
// 600 x 400 picture, its view fixed at 1016 x 616 pixels, editing a
// point-group picker. Show runs modally while a timer hands the shown
// window to the test's body; mouse events go straight to the view.

#include "engine/engine_init.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/tools/geometry/geometry_label.h"
#include "gui/tools/geometry/geometry_painter.h"
#include "gui/tools/geometry/geometry_panels.h"
#include "gui/tools/geometry/geometry_shape.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/position_picker.h"
#include "gui/widgets/slider.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace geometrytest {

using Group = std::array<float, 8>;

inline Group groupOf(const HDRPositionPicker& picker, unsigned n)
{
    Group g{};
    picker.getPointGroup(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], n);
    return g;
}

inline void setGroup(HDRPositionPicker& picker, unsigned n, const Group& g)
{
    picker.setPointGroup(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], n);
}

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& p, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(p), widget->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void hover(QWidget* w, const QPoint& p) { sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
inline void press(QWidget* w, const QPoint& p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void dragTo(QWidget* w, const QPoint& p) { sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
inline void release(QWidget* w, const QPoint& p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

class GeometryPainterTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        m_image.assign(600u * 400u * 3u, 0);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 600; ++x)
                for (int c = 0; c < 3; ++c)
                    m_image[(static_cast<size_t>(y) * 600 + x) * 3 + c] = static_cast<uint16_t>(20000 + 50 * x + 30 * c);
        SetCurrentImage(m_image.data(), 600, 400);
        m_painter = std::make_unique<CGeometryPainter>(nullptr);
        m_painter->Label()->setFixedSize(1016, 616);
        m_picker = std::make_unique<HDRPositionPicker>(HDRPositionPicker::PointGroups, "Geometrie", nullptr, 0);
    }
    void TearDown() override
    {
        m_painter.reset();
        m_picker.reset();
        SetCurrentImage(nullptr, 0, 0);
    }

    CGeometryLabel* label() const { return m_painter->Label(); }
    CGeometry* slot(int i) const { return m_painter->Label()->Slot(i); }
    CGePaTopControls* top() const { return m_painter->TopControls(); }
    CGePaBottomControls* bottom() const { return m_painter->BottomControls(); }

    // The pointer enters the window: outlines and overlay show.
    void enter()
    {
        const QPointF local(20, 20);
        QEnterEvent event(local, local, m_painter->mapToGlobal(local));
        QApplication::sendEvent(m_painter.get(), &event);
    }

    // Show on the picker with the body run once the window is up; a window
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
            body();
            if (m_painter->isVisible())
                m_painter->CloseControlled();
        });
        timer.start();
        testing::internal::CaptureStdout();
        const bool result = m_painter->Show(m_picker.get(), "Form");
        m_strLog = testing::internal::GetCapturedStdout();
        // Failures inside the body were printed into the captured output.
        if (HasFailure())
            std::cout << m_strLog;
        EXPECT_TRUE(ran);
        return result;
    }

    std::vector<uint16_t> m_image;
    std::unique_ptr<CGeometryPainter> m_painter;
    std::unique_ptr<HDRPositionPicker> m_picker;
    std::string m_strLog;
};

}  // namespace geometrytest
