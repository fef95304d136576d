#pragma once

// The system's reason for a failed call, in the program's language of the
// moment: the errno values a file, folder, pipe or socket call of the program
// can meet have texts of their own (context "SystemReason"); any other, and
// any before the program's translation is installed, keeps the system's own
// words, which are English whatever the window speaks.

#include <QString>

namespace Helper {

QString SystemReasonText(int error);

}  // namespace Helper
