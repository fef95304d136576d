// Shared main of every test executable: each process gets its own HOME, TMPDIR
// and XDG_RUNTIME_DIR (so single-instance channels never meet), an application
// object on the offscreen platform with a 1920 x 1080 screen (a QApplication
// for window tests, a QGuiApplication for the layers that link no widgets),
// and a message handler that fails the test on any broken signal/slot
// connection.
#include "tests/support/test_support.h"

#ifdef QUORVEL_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

QString g_home;
QString g_temp;

void failOnConnectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && message.contains(QLatin1String("QObject::connect")))
        ADD_FAILURE() << "Qt: " << message.toStdString();
    if (type == QtFatalMsg)
        std::abort();
    if (type != QtDebugMsg && type != QtInfoMsg)
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

QString testsupport::homeDir() { return g_home; }
QString testsupport::tempDir() { return g_temp; }

int main(int argc, char** argv)
{
    // A private root below the real temp folder; removed when the process ends.
    QTemporaryDir root(QDir::tempPath() + "/quorvel-test-XXXXXX");
    root.setAutoRemove(true);
    g_home = root.path() + "/home";
    g_temp = root.path() + "/tmp";
    QDir().mkpath(g_home);
    QDir().mkpath(g_temp);
    const QString runtime = root.path() + "/run";
    QDir().mkpath(runtime);
    // Qt accepts a runtime folder only when it is private.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("HOME", g_home.toLocal8Bit().constData(), 1);
    setenv("TMPDIR", g_temp.toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    setenv("POCL_CACHE_DIR", QUORVEL_POCL_CACHE_DIR, 0);
    // The offscreen platform's one screen is 1920 x 1080, as the engine's
    // screen class in most tests; a platform chosen with options stays.
    const QString screenConfig = root.path() + "/screen.json";
    QFile screen(screenConfig);
    if (screen.open(QIODevice::WriteOnly))
        screen.write(R"({"screens": [{"name": "main", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenConfig).toLocal8Bit().constData(), 1);

    qInstallMessageHandler(failOnConnectWarnings);
    testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
