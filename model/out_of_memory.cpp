/*
 * Looks up the out-of-memory text in the user's language and passes it to SendUserMessage.
 */
#include "model/out_of_memory.h"

#include "model/user_messages.h"

#include <QCoreApplication>

void ReportOutOfMemory()
{
    SendUserMessage(0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
                        2);
}
