#pragma once

// Shared by the slider-stack tests: an engine started for a given screen
// width, a clock the test steps by hand, real wheel events sent to the widget
// under a point, and the handle's place on a slider.

#include "engine/engine_init.h"
#include "gui/widgets/widget_clock.h"

#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>

namespace slidertest {

inline double g_nowMs = 1000.0;
inline double testNow() { return g_nowMs; }

inline void startEngine(int screenWidth = 1920)
{
    MP_Init("", 2, screenWidth, 1080);
    g_nowMs = 1000.0;
    GUI::SetTestClock(&testNow);
}

inline void stopClock() { GUI::SetTestClock(nullptr); }

inline void advanceMs(double ms) { g_nowMs += ms; }

// The handle rectangle as the slider's style places it.
inline QRect handleRect(const QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.direction = slider->layoutDirection();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// A wheel turn over the point (in window coordinates), delivered to the
// deepest widget there, as a mouse would.
inline void wheelAt(QWidget* window, const QPoint& windowPos, int delta)
{
    QWidget* target = window->childAt(windowPos);
    if (!target)
        target = window;
    const QPointF local = target->mapFrom(window, windowPos);
    QWheelEvent event(local, window->mapToGlobal(windowPos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Spontaneous, as from the window system: only such wheel events travel
    // on to the parent when the target ignores them.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
}

}  // namespace slidertest
