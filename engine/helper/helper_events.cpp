/*
 * Runs pending Qt events on request; a wait sleeps its full time first, and a time of zero or less
 * skips the sleep.
 */
#include "engine/helper/helper_events.h"

#include <QCoreApplication>
#include <QThread>

namespace Helper {

void ProcessPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SleepAndProcessEvents(int milliseconds, bool processEvents)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    if (processEvents)
        ProcessPendingEvents();
}

}  // namespace Helper
