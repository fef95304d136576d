#pragma once

#include <QString>

namespace testsupport {

// The fresh HOME and TMPDIR folders this test process runs in.
QString homeDir();
QString tempDir();

}  // namespace testsupport
