/*
 * Checks the compare window around the view: the renderer called directly with a record, the modal
 * run with its three results, and the tool bar whose changes reach the view as update masks. The
 * modal test queues its answer before Show, because Show returns only after the window is closed.
 * Other tests show the window without a modal run, act on the buttons or lists, and read the masks
 * from a spy on SigUpdate. Captions are compared with untranslated source texts, except in the
 * last test, which installs each language in turn.
 */
#include "tests/gui/windows/sr_compare/compare_window_fixture.h"

#include "gui/mainwindow/icon_theme.h"
#include "gui/widgets/combo_box.h"
#include "tests/support/modal_box_answerer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace comparetest;

namespace {

// The button ids in the group are the display mode numbers. The result is null if no push button
// has that id.
QPushButton* modeButton(CSRCompareWindow& window, int mode)
{
    return qobject_cast<QPushButton*>(window.m_pTopControls->m_pDisplayModeGroup->button(mode));
}

}  // namespace

TEST(CompareRecord, RendersEachModeFromTheRecord)
{
    // This test does not use the fixture, so the setup done once for its suite has to be made
    // here.
    MP_Init("", 2, 1920, 1080);
    const std::vector<uint16_t> source = plainImage(2, 2, kSource);
    const std::vector<uint16_t> enlarged = plainImage(4, 4, kEnlarged);
    // The filling is a marker that none of the expected pixels has, so a pixel the renderer did
    // not write shows up.
    std::vector<uint32_t> target(4 * 2, 0x12345678u);
    SSRCompareData data{};
    data.pOriginal = source.data();
    data.iOriginalWidth = data.iOriginalHeight = 2;
    data.pProcessed = enlarged.data();
    data.iProcessedWidth = data.iProcessedHeight = 4;
    data.pTarget = target.data();
    data.iTargetWidth = 4;
    data.iTargetHeight = 2;
    data.iSplit = 2;
    data.fBottom = data.fRight = 1.0f;

    const uint32_t e = kEnlargedPixel, s = kSourcePixel;
    // Mode 2 gives each image two of the four columns and starts the second at the left limit
    // again. One column is (1.7 - 0.9) / 4 = 0.2 wide, so columns 0 and 2 sample 0.9, while 1 and
    // 3 fall outside and become 0.
    const struct {
        int mode;
        float left, right;
        uint32_t columns[4];
    } cases[] = {
        {0, 0.0f, 1.0f, {e, e, s, s}},
        {1, 0.0f, 1.0f, {s, s, e, e}},
        // Side by side: column 1 samples 0.9 + 0.2 = 1.1, beyond the image.
        {2, 0.9f, 1.7f, {e, 0u, s, 0u}},
    };
    for (const auto& c : cases) {
        data.iMode = c.mode;
        data.fLeft = c.left;
        data.fRight = c.right;
        ASSERT_EQ(RenderCompareData(&data), 0);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(target[row * 4 + column], c.columns[column])
                    << "mode " << c.mode << " column " << column;
    }

    // The marker is restored so that the last check can show that a refused record leaves the
    // target untouched.
    std::fill(target.begin(), target.end(), 0x12345678u);
    data.pOriginal = nullptr;
    EXPECT_EQ(RenderCompareData(&data), -2);
    EXPECT_EQ(target[0], 0x12345678u);
}

TEST_F(CompareWindowTest, ShowTitlesLogsAndReturnsTheUsersAnswer)
{
    if (!onFullHdScreen())
        return;
    // 85 percent of the screen in both directions: 1920 * 0.85 = 1632 and 1080 * 0.85 = 918.
    EXPECT_EQ(m_window.m_sFixedSize, QSize(1632, 918));
    // The images are kept in members because the record only points to them, and all three runs
    // below use the same record.
    m_source = plainImage(1920, 1080, kSource);
    m_enlarged = plainImage(3840, 2160, kEnlarged);
    SSRCompareData data{};
    data.pOriginal = m_source.data();
    data.iOriginalWidth = 1920;
    data.iOriginalHeight = 1080;
    data.pProcessed = m_enlarged.data();
    data.iProcessedWidth = 3840;
    data.iProcessedHeight = 2160;

    // Switched on beforehand so that the check inside the modal run can see Show switch it off.
    m_window.m_pTopControls->m_bZoomEnabled = true;
    testing::internal::CaptureStdout();
    // The checks run while the window is open. They must be queued first, since the line after
    // Show is reached only when the answer has closed it.
    testsupport::AnswerNextModalBox("Compare Window Accept FAMILY_TESMAR", [this](QWidget* box) {
        EXPECT_EQ(box, &m_window);
        EXPECT_EQ(box->windowTitle(), "Compare view");
        EXPECT_FALSE(m_window.m_pTopControls->m_bZoomEnabled);  // every Show starts without it
        // Mode 1: the source left.
        EXPECT_EQ(m_window.m_pInfoAera->m_pLeftLabel->text(), "Compare Window Original Image FAMILY_QUORVEL");
        EXPECT_EQ(m_window.m_pInfoAera->m_pRightLabel->text(), "Compare Window Processed Image FAMILY_QUORVEL");
        EXPECT_TRUE(m_window.m_pPageControls->m_pDiscardButton->isVisible());
    });
    EXPECT_EQ(m_window.Show(&data), GUI::CDialog::eACCEPTED);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CSRCompareWindow::Show()-> Original: 1920 / 1080    Zoomed: 3840 / 2160"), std::string::npos);
    EXPECT_NE(log.find("CSRCompareWindow::OnAccept()"), std::string::npos);
    EXPECT_TRUE(m_window.m_pImage->m_imgView.isNull());  // released after the run

    // The title bar's close button rejects, like Discard.
    testsupport::EscapeNextModalBox([](QWidget* box) { box->close(); });
    EXPECT_EQ(m_window.Show(&data), GUI::CDialog::eREJECTED);
    // Closing from the program has its own result, so a caller can tell it from a rejection by the
    // user.
    testsupport::EscapeNextModalBox([this](QWidget*) { m_window.CloseControlled(); });
    EXPECT_EQ(m_window.Show(&data), GUI::CDialog::eCONTROLLED_CLOSED);
}

TEST_F(CompareWindowTest, ModeButtonsUpdateViewCaptionsAndRadarSide)
{
    if (!onFullHdScreen())
        return;
    ShowWindow(1920, 1080, 3840, 2160);
    CSuRe_Image& view = *m_window.m_pImage;
    ASSERT_TRUE(view.m_bRadarAvailable);
    EXPECT_LT(view.m_rRadar.center().x(), view.m_rView.center().x());  // mode 1: over the source, left
    // Attached after the window is shown, so updates sent while it was being set up are not
    // counted.
    QSignalSpy updates(m_window.m_pTopControls, &CSuRe_TopControls::SigUpdate);

    QTest::mouseClick(modeButton(m_window, 0), Qt::LeftButton);
    ASSERT_EQ(updates.count(), 1);
    // takeFirst also empties the spy, which is why the second click is again expected to give a
    // count of 1.
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 16u);
    EXPECT_TRUE(modeButton(m_window, 0)->isChecked());
    EXPECT_EQ(m_window.m_pInfoAera->m_pLeftLabel->text(), "Compare Window Processed Image FAMILY_QUORVEL");
    // In mode 0 the source is on the right, and the radar has moved there with it.
    EXPECT_GT(view.m_rRadar.center().x(), view.m_rView.center().x());

    // Written directly, so no signal goes out and the next click starts from mode 1. Its mask 18
    // is the 16 of the first switch plus 2.
    m_window.m_pTopControls->m_iDisplayMode = 1;
    const double centerX = view.m_dCenterX;
    QTest::mouseClick(modeButton(m_window, 3), Qt::LeftButton);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 18u);
    EXPECT_NEAR(view.m_dCenterX, centerX, 1e-3);  // the centre survives the new layout
}

TEST_F(CompareWindowTest, ZoomStrengthFollowsTheListOnlyWhileTheMagnifierIsOn)
{
    if (!onFullHdScreen())
        return;
    ShowWindow(1920, 1080, 3840, 2160);
    CSuRe_TopControls& controls = *m_window.m_pTopControls;
    QSignalSpy updates(&controls, &CSuRe_TopControls::SigUpdate);
    // The strength is the list index plus 2: entry 0 gives 2 and entry 8 gives 10. With the
    // magnifier off the strength is still taken over, but no update is sent.
    controls.m_pZoomStrengthComboBox->setCurrentIndex(0);
    EXPECT_EQ(controls.m_iZoomStrength, 2);
    EXPECT_EQ(updates.count(), 0);

    controls.m_pZoomButton->click();
    ASSERT_TRUE(controls.m_bZoomEnabled);
    EXPECT_TRUE(controls.m_pZoomStrengthComboBox->isEnabled());
    // Drops whatever the button click itself sent, so that only the change of strength is counted.
    updates.clear();
    testing::internal::CaptureStdout();
    controls.m_pZoomStrengthComboBox->setCurrentIndex(8);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CSuRe_TopControls::OnZoomStrength() -> Strength: 10"),
              std::string::npos);
    EXPECT_EQ(controls.m_iZoomStrength, 10);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 129u);

    // Together with the magnifier and the strength 10 from above, these move the controls away
    // from their defaults, so the reset has something to undo.
    controls.m_iQualityMode = 1;
    controls.m_iZoomMode = 1;
    controls.m_bRadarEnabled = false;
    m_window.ResetControls();
    EXPECT_EQ(controls.m_iDisplayMode, 1);
    EXPECT_EQ(controls.m_iQualityMode, 0);
    EXPECT_EQ(controls.m_iZoomMode, 0);
    EXPECT_TRUE(controls.m_bRadarEnabled);
    EXPECT_EQ(controls.m_iZoomStrength, 4);
    EXPECT_FALSE(controls.m_bZoomEnabled);
}

// Every tool-bar button shows its picture, and the strength list reads as
// magnifications in each shipped language, never as its keys.
TEST(CompareTopControls, ButtonsShowPicturesAndStrengthsAreTranslated)
{
    MP_Init("", 2, 1920, 1080);
    // Comes before the windows are built, because the buttons are checked for their icons right
    // after construction.
    InstallIconTheme();
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_" + locale + ".qm"));
        // The translator has to be in place before the window is made, since the captions are read
        // without any later language change.
        QCoreApplication::installTranslator(&translator);
        CSRCompareWindow window(nullptr);
        const QList<QPushButton*> buttons = window.m_pTopControls->findChildren<QPushButton*>();
        EXPECT_EQ(buttons.size(), 9);
        for (const QPushButton* button : buttons)
            EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
        const QComboBox* strengths = window.m_pTopControls->m_pZoomStrengthComboBox;
        ASSERT_EQ(strengths->count(), 9);
        for (int i = 0; i < strengths->count(); ++i) {
            const QString caption = strengths->itemText(i);
            EXPECT_FALSE(caption.contains("Strength")) << caption.toStdString();
            // Each caption must contain its own magnification, from 2 at index 0 to 10 at index 8,
            // so swapped translations are noticed too.
            EXPECT_TRUE(caption.contains(QString::number(i + 2))) << caption.toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
