// Shared main of every test executable with widgets: the prepared process
// (test_environment.h) and a QApplication.
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A private root below the real temp folder; removed when the process ends.
    QTemporaryDir root(QDir::tempPath() + "/quorvel-test-XXXXXX");
    root.setAutoRemove(true);
    testsupport::PrepareTestProcess(root.path());
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
