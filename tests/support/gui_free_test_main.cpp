// Main of the test executables that must link no widgets: the prepared
// process (test_environment.h) and a QGuiApplication.
#include "tests/support/test_environment.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A private root below the real temp folder; removed when the process ends.
    QTemporaryDir root(QDir::tempPath() + "/quorvel-test-XXXXXX");
    root.setAutoRemove(true);
    testsupport::PrepareTestProcess(root.path());
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
