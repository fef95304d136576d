#include "model/out_of_memory.h"

#include "engine/progress/progress_functions.h"

#include <QCoreApplication>

void ReportOutOfMemory()
{
    ProgressSendMessage(0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
                        2);
}
