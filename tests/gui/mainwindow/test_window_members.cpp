// The window's slots other windows, signals and callers reach by name: each
// is a slot of the window with its signature and access, and a call by name
// runs the command behind it.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include "app/statistic.h"
#include "gui/batch/batch_window.h"
#include "gui/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaMethod>
#include <QTimer>

namespace {

// Drives the window's slots through Qt's meta-object system, as a caller that knows only a slot's
// name would. One test compares the registered signatures and needs no window; the others invoke a
// slot on a constructed window and look at the dialogs, counters and files it leaves. A slot shows
// its dialogs while the call is still running, so each handler that answers one is armed before
// invokeMethod. The fixture hands the batch window's mode from such a handler to the test body
// through m_batchHDR32.
class WindowMembersTest : public ConstructedWindowTest
{
protected:
    // Rejects the next batch window once it is up and notes its 32-bit mode.
    void RejectNextBatchWindow()
    {
        CloseNext("HDRBatchWindow", [this](QDialog* dialog) {
            m_batchHDR32 = static_cast<HDRBatchWindow*>(dialog)->IsHDR32Mode() ? 1 : 0;
        });
    }

    int m_batchHDR32 = -1;
};

}  // namespace

TEST(WindowSlots, EveryNamedSlotIsASlotWithItsSignatureAndAccess)
{
    struct SSlot {
        const char* signature;
        QMetaMethod::Access access;
    };
    // A call by name without arguments looks up the signature with empty brackets, so the short
    // forms need entries of their own beside the forms with parameters.
    const SSlot named[] = {
        {"loadAndStackImages()", QMetaMethod::Private},
        {"batchProcessingHDR32()", QMetaMethod::Public},
        {"loadImageFromAction(QString,bool)", QMetaMethod::Public},
        {"loadImageFromAction()", QMetaMethod::Public},
        {"loadExposureLatitudeFromAction(QStringList,bool)", QMetaMethod::Public},
        {"loadExposureLatitudeFromAction()", QMetaMethod::Public},
        {"ShowVideoDock(bool)", QMetaMethod::Public},
        {"ResetVideoDock()", QMetaMethod::Public},
        {"getDownloadedVersionText()", QMetaMethod::Public},
        {"getDownloadedStatText()", QMetaMethod::Public},
        {"getDownloadedWelcomeText()", QMetaMethod::Public},
        {"highlightPostProcessingDockWidget()", QMetaMethod::Public},
    };
    const QMetaObject& meta = HDRMainWindow::staticMetaObject;
    for (const SSlot& s : named) {
        const int index = meta.indexOfSlot(s.signature);
        // A missing slot gives index -1, for which method() has nothing to describe, so the test
        // ends here instead of going on to the access checks.
        ASSERT_GE(index, 0) << s.signature;
        const QMetaMethod method = meta.method(index);
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << s.signature;
        EXPECT_EQ(method.access(), s.access) << s.signature;
        EXPECT_EQ(method.returnType(), QMetaType::Void) << s.signature;
    }
}

TEST_F(WindowMembersTest, StackingByItsSlotNameAsksForTheKindOfFrames)
{
    QString question;
    testsupport::AnswerNextModalBox("Abbrechen", [&](QWidget* box) {
        // Another kind of box leaves the question empty, and the comparison after the call then
        // fails.
        if (auto* message = qobject_cast<QMessageBox*>(box))
            question = message->text();
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(Window(), "loadAndStackImages"));
    EXPECT_EQ(question, "Bildsequenz stapeln");
    // Cancelled before any choice: no options stored, nothing loaded.
    const QSettings options(UserFolder() + "laststackingoptions.ini", QSettings::IniFormat);
    // A settings file that was never written holds no keys, so this passes whether the file is
    // absent or merely lacks the key.
    EXPECT_FALSE(options.contains("darkflatlightmode"));
    EXPECT_EQ(Window()->m_pExposureSeries, nullptr);
}

TEST_F(WindowMembersTest, InFilterPluginModeTheSlotsCalledByNameRefuseWithOneBox)
{
    const QString newImageData = "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.";
    struct SCase {
        const char* slot;
        QString text;
    };
    const SCase cases[] = {
        {"loadAndStackImages", newImageData},
        {"loadImageFromAction", newImageData},
        {"loadExposureLatitudeFromAction", newImageData},
        {"batchProcessingHDR32", "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."},
    };
    Window()->SetPluginType("FILTER");
    for (const SCase& c : cases) {
        // The list starts empty for each slot, so the comparison below also fails when no
        // HDRMessageBox came up.
        QStringList texts;
        testsupport::AnswerNextModalBox("Ok", [&](QWidget* box) {
            if (auto* message = dynamic_cast<HDRMessageBox*>(box))
                texts << message->text();
        });
        ASSERT_TRUE(QMetaObject::invokeMethod(Window(), c.slot)) << c.slot;
        // A handler still waiting would keep a reference to this round's texts, which end with the
        // loop body.
        testsupport::CancelModalBoxAnswers();
        EXPECT_EQ(texts, QStringList{c.text}) << c.slot;
    }
    // The refused batch start must not count as an opened batch window.
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iBatchProcessingOpened"), 0);
}

TEST_F(WindowMembersTest, TheThirtyTwoBitBatchByItsSlotNameOpensTheBatchWindowInThatMode)
{
    // Two dialogs follow each other within the one call: a message box that has to be continued,
    // then the batch window itself.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Weiter");
    RejectNextBatchWindow();
    ASSERT_TRUE(QMetaObject::invokeMethod(Window(), "batchProcessingHDR32"));
    // The field starts at -1, so 1 proves both that the batch window appeared and that it was in
    // 32-bit mode.
    EXPECT_EQ(m_batchHDR32, 1);
    EXPECT_EQ(Window()->m_pHDRStatistic->Value("m_iBatchProcessingOpened"), 1);
    EXPECT_FALSE(Window()->m_pBatchWindow->IsBrowserMode());
}
