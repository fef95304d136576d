#pragma once

// Shared by the slider-stack tests: an engine started for a given screen
// width, a clock the test steps by hand, real wheel events sent to the widget
// under a point, and the handle's place on a slider.

#include "engine/engine_init.h"
#include "gui/widgets/widget_clock.h"
#include "tests/support/slider_handle.h"

#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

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
inline QRect handleRect(const QSlider* slider) { return testsupport::SliderHandleRect(slider); }

// A spontaneous wheel turn delivered to the widget; returns whether some
// widget on the way up accepted it.
inline bool wheelOn(QWidget* target, int delta)
{
    const QPointF local = QRectF(target->rect()).center();
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

}  // namespace slidertest
