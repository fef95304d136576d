#pragma once

#include <QString>

namespace testsupport {

// Gives the process fresh HOME, TMPDIR and XDG_RUNTIME_DIR folders below
// `root` (so single-instance channels never meet), the shared OpenCL cache,
// the offscreen platform with one 1920 x 1080 screen, and a message handler
// that fails the test on any broken signal/slot connection.
void PrepareTestProcess(const QString& root);

}  // namespace testsupport
