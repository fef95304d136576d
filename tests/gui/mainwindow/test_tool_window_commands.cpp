// The batch window in its two uses and the options window, run from the main
// window: the batch information box once a run, the document kept when the
// user keeps it, and what a run brings in.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include "app/statistic.h"
#include "gui/batch/batch_window.h"
#include "gui/options/options_window.h"
#include "model/exposure_series.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTimer>

namespace {

// Runs the commands that open the batch and options windows and checks what they leave behind in
// the main window. These calls block on modal windows, so each answer or CloseNext is set up
// before the command it serves. m_closed then tells how many windows were really closed that way,
// and Counter reads the matching usage count from the statistic.
class ToolWindowCommandTest : public ConstructedWindowTest
{
protected:
    int Counter(const char* name) const { return Window()->m_pHDRStatistic->Value(name); }
};

TEST_F(ToolWindowCommandTest, BatchInfoBoxShowsOnceARunAfterARefusal)
{
    Window()->SetPluginType("FILTER");
    // With this plugin type the command ends in a message box and no batch window opens.
    testsupport::AnswerNextModalBox("Ok");
    Window()->batchProcessing();
    EXPECT_EQ(m_closed, 0);
    Window()->SetPluginType(QString());

    int infoBoxes = 0;
    for (int run = 0; run < 2; ++run) {
        // Only the first pass expects the information box; the refusal before it must not have
        // used it up.
        if (run == 0)
            testsupport::AnswerNextModalWindowOf("QMessageBox", "Weiter", [&](QWidget*) { ++infoBoxes; });
        CloseNext("HDRBatchWindow");
        Window()->batchProcessing();
        // Drops an answer that was not needed, so it cannot act in the next pass.
        testsupport::CancelModalBoxAnswers();
    }
    EXPECT_EQ(infoBoxes, 1);
    EXPECT_EQ(m_closed, 2);
    EXPECT_EQ(Counter("m_iBatchProcessingOpened"), 2);
    EXPECT_FALSE(Window()->m_pBatchWindow->IsBrowserMode());
}

TEST_F(ToolWindowCommandTest, KeepingTheDocumentOpensNothing)
{
    Window()->m_pExposureSeries = new CExposureSeries();
    // A document together with an enabled save action is what brings up the question answered
    // below.
    Window()->saveProjectAct->setEnabled(true);
    testsupport::AnswerNextModalBox("Nein");
    // Set up although no window should open: if one did, it would be closed and m_closed would
    // show it.
    CloseNext("HDRBatchWindow");
    Window()->exposureSeriesBrowse();
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(Counter("m_iImageBrowserOpened"), 0);
    EXPECT_NE(Window()->m_pExposureSeries, nullptr);
}

TEST_F(ToolWindowCommandTest, BrowserResultLoadsItsFileElseAnEmptyProject)
{
    // No result: an empty project with nothing to save.
    CloseNext("HDRBatchWindow");
    Window()->exposureSeriesBrowse();
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(Window()->m_pBatchWindow->IsBrowserMode());
    EXPECT_EQ(Window()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());

    // A chosen file becomes the document.
    const QString photo = UserFolder() + "browser.png";
    QImage picture(96, 64, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(photo));
    // The callback fills the result list before the window closes, as a user's choice would. It
    // runs inside exposureSeriesBrowse(), so photo is still alive.
    CloseNext("HDRBatchWindow", [&](QDialog*) { Window()->m_pBatchWindow->m_listResultFiles = {photo}; });
    Window()->exposureSeriesBrowse();
    // ASSERT stops the test here, because the following lines use the pointer and the first
    // exposure.
    ASSERT_NE(Window()->m_pExposureSeries, nullptr);
    ASSERT_EQ(Window()->m_pExposureSeries->GetExposureCount(), 1);
    EXPECT_EQ(Window()->m_pExposureSeries->GetExposure(0)->m_iWidth, 96);
    // Both openings count, including the one that brought no result.
    EXPECT_EQ(Counter("m_iImageBrowserOpened"), 2);
}

TEST_F(ToolWindowCommandTest, OptionsAreCountedAndClosedUnappliedChangeNothing)
{
    CloseNext("HDROptionsWindow");
    Window()->properties();
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(Counter("m_iOptionsOpened"), 1);
    EXPECT_FALSE(Window()->m_pOptionsWindow->m_bApplied);
    EXPECT_FALSE(Window()->saveProjectAct->isEnabled());
}

}  // namespace
