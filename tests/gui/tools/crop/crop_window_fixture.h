#pragma once

// The crop window on the 1920 x 1080 test screen with a registered picture:
// its label fixed at 1016 x 616 pixels, so a 600 x 400 picture fills the
// view area at 1.5 and lies at columns 58..957 and rows 8..607 of the label.
// Mouse events go straight to the label; Show runs modally while a timer
// hands the shown window to the test's body.

#include "engine/engine_init.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/tools/crop/crop_label.h"
#include "gui/tools/crop/crop_selection.h"
#include "gui/tools/crop/crop_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace croptest {

constexpr int kImageLeft = 58;
constexpr int kImageTop = 8;
constexpr int kImageRight = 957;
constexpr int kImageBottom = 607;

// Grey, with a red square of side 100 whose top-left pixel is (250, 150).
inline std::vector<uint16_t> greyWithRedSquare(int w, int h)
{
    std::vector<uint16_t> image(static_cast<size_t>(w) * h * 3, 30000);
    for (int y = 150; y < 250; ++y)
        for (int x = 250; x < 350; ++x) {
            uint16_t* p = &image[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = 65535;
            p[1] = 0;
            p[2] = 0;
        }
    return image;
}

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& p, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(p), widget->mapToGlobal(QPointF(p)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Hover, press, one move with the left button held, release.
inline void drag(QWidget* label, const QPoint& from, const QPoint& to)
{
    sendMouse(label, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendMouse(label, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(label, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(label, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

inline std::vector<int> edges(const BoundedRect& r) { return {r.Left(), r.Top(), r.Right(), r.Bottom()}; }
inline std::vector<float> edges(const BoundedRectF& r)
{
    return {r.left.value, r.top.value, r.right.value, r.bottom.value};
}

class CropWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        m_image = greyWithRedSquare(600, 400);
        SetCurrentImage(m_image.data(), 600, 400);
        m_window = std::make_unique<CCropWindow>(nullptr);
        m_window->m_pLabel->setFixedSize(1016, 616);
    }
    void TearDown() override
    {
        m_window.reset();
        SetCurrentImage(nullptr, 0, 0);
    }

    CCropLabel* label() const { return m_window->m_pLabel; }
    CCropSelection* selection() const { return m_window->m_pLabel->Selection(); }
    QPoint handle(int index) const { return selection()->Handle(index)->m_Position; }

    // Show(mode) with the body run once the window is up; a window the body
    // leaves open is closed by the program, which cancels it.
    SCropResult run(int mode, const std::function<void()>& body)
    {
        bool ran = false;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (ran || !m_window->isVisible())
                return;
            ran = true;
            body();
            if (m_window->isVisible())
                m_window->CloseControlled();
        });
        timer.start();
        const SCropResult result = m_window->Show(mode);
        EXPECT_TRUE(ran);
        return result;
    }

    std::vector<uint16_t> m_image;
    std::unique_ptr<CCropWindow> m_window;
};

}  // namespace croptest
