// The warning about a file a start could not open waits for the event loop;
// a load that follows at once (a later start held until the first was done)
// runs a calculation meanwhile. The warning must not open inside that
// calculation: its window, modal and on top, would cover the box that holds
// the calculation up, and neither could ever end.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/progress/progress_thread.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

void writeHeldWarningFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

}  // namespace

class HeldWarnings : public MainWindowTest
{
};

TEST_F(HeldWarnings, AFilesWarningWaitsUntilTheNextLoadsCalculationIsOver)
{
    QTemporaryDir folder(testsupport::tempDir() + "/held-XXXXXX");
    const QString text = folder.filePath("text.mp4");
    const QString zero = folder.filePath("zero.mp4");
    writeHeldWarningFile(text, "This is a letter, not a film.\n");
    writeHeldWarningFile(zero, "");
    Construct();

    // Every warning that shows, and whether a calculation was going on
    // beneath it; answered at once.
    QStringList shown;
    QList<bool> underCalculation;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || box->windowTitle() != "Warnung")
                continue;
            shown.append(box->text());
            underCalculation.append(HDRProgressThread::Current() != nullptr);
            box->defaultButton()->click();
        }
    });
    answerer.start();

    testing::internal::CaptureStdout();
    Window()->receiveMessage(text);
    Window()->receiveMessage(zero);
    QElapsedTimer waited;
    waited.start();
    while (shown.size() < 2 && waited.elapsed() < 20000)
        QTest::qWait(10);
    testing::internal::GetCapturedStdout();
    answerer.stop();

    // Each named with its reason.
    EXPECT_EQ(shown, (QStringList{"Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder "
                                  "hat ein unbekanntes Format:\n" + text,
                                  "Die Quelldatei ist leer:\n" + zero}))
        << shown.join(" | ").toStdString();
    EXPECT_EQ(underCalculation, (QList<bool>{false, false}));
}
