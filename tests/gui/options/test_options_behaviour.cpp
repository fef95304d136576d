// The options window while the user works in it: warnings, derived texts,
// previews, weights, and the default, apply and cancel paths.

#include "tests/gui/options/options_fixture.h"

#include "engine/pixel_math.h"
#include "model/view_options.h"
#include "gui/docks/info/info_dock.h"
#include "gui/mainwindow/style_sheet.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

// Collects the texts of the boxes a step opens, answering each with "Ok".
class WarningLog
{
public:
    // A test that stops early can leave answers queued, and they must not reach a box of the next
    // test.
    ~WarningLog() { testsupport::CancelModalBoxAnswers(); }

    // Queues the answers first, because a modal box holds up the step until it is closed.
    // expectedBoxes is an upper limit: fewer boxes give a shorter list and no failure here, so the
    // caller has to compare the texts.
    template <class Step>
    QStringList During(Step step, int expectedBoxes)
    {
        // One log serves several steps in a row, so each call starts with an empty list.
        m_texts.clear();
        for (int i = 0; i < expectedBoxes; ++i)
            testsupport::AnswerNextModalBox("Ok", [this](QWidget* box) {
                m_texts << static_cast<QMessageBox*>(box)->text();
            });
        step();
        // Takes back answers the step did not use. Otherwise a later box would be closed by them
        // and its text added to the wrong step.
        testsupport::CancelModalBoxAnswers();
        return m_texts;
    }

private:
    QStringList m_texts;
};

}  // namespace

TEST_F(OptionsWindowTest, ExportNameIsCleanedAndShownAsAnExample)
{
    HDROptionsWindow* window = Build();
    window->m_pExportPrefixLineEdit->setText("a/b.c:ü+(1)#");
    // The slash, dot, colon and umlaut each become one underscore, which gives the two in a row
    // after "c". The characters "+", "(", ")" and "#" are kept.
    EXPECT_EQ(window->m_pExportPrefixLineEdit->text(), "a_b_c__+(1)#");

    struct Case {
        QString prefix;
        QString suffix;
        int format;
        QString example;
    };
    // An empty prefix or suffix takes its joining underscore with it: nothing on both sides leaves
    // "Dateiname", and the suffix "x" alone gives "Dateiname_x". The format index picks the
    // extension.
    for (const Case& c : {Case{"Export", "Quorvel", 2, "-> <b>Export_Dateiname_Quorvel.tiff</b>"},
                          Case{"", "", 0, "-> <b>Dateiname.tif</b>"}, Case{"", "x", 1, "-> <b>Dateiname_x.jpg</b>"}}) {
        window->m_pExportPrefixLineEdit->setText(c.prefix);
        window->m_pExportSuffixLineEdit->setText(c.suffix);
        window->m_pExportFormatComboBox->setCurrentIndex(c.format);
        EXPECT_EQ(window->m_pExportExampleLabel->text(), c.example);
    }

    window->m_pUseOriginalPathCheckBox->click();
    // The window is never shown here, so isVisible() would be false for any widget. isHidden()
    // tells whether the widget itself was hidden.
    for (QWidget* widget : {static_cast<QWidget*>(window->m_pExportPrefixLineEdit),
                            static_cast<QWidget*>(window->m_pExportSuffixLabel),
                            static_cast<QWidget*>(window->m_pExportExampleLabel)})
        EXPECT_TRUE(widget->isHidden());
}

TEST_F(OptionsWindowTest, ChangesThatWarn)
{
    HDROptionsWindow* window = Build();
    WarningLog log;
    // Index 1 needs an entry to select, as only a real change of the current index can raise the
    // message.
    window->m_pLanguageComboBox->addItem("Deutsch", "de_DE");
    EXPECT_EQ(log.During([&] { window->m_pLanguageComboBox->setCurrentIndex(1); }, 1),
              QStringList({"Messagebox Erfordert einen Neustart des Programms."}));

    window->show();
    EXPECT_EQ(log.During([&] { window->m_pAutoSafeBoxCheckBox->setChecked(false); }, 1),
              QStringList({"Das Abschalten der Sicherheitsabfragen ist gefährlich."}));
    // An answer is on offer but must stay unused: switching the safety questions off warns,
    // switching them back on does not.
    EXPECT_EQ(log.During([&] { window->m_pAutoSafeBoxCheckBox->setChecked(true); }, 1), QStringList());

    struct Rate {
        int button;
        QStringList warnings;
    };
    // The button index counts from zero and the message from one, so button 4 warns about "Stufe
    // 5". Buttons 0 and 3 come after the warning ones to show that going back down is silent.
    for (const Rate& r : {Rate{4, {"Achtung: Abtastdichte Stufe 5"}}, Rate{5, {"Achtung: Abtastdichte Stufe 6"}},
                          Rate{0, {}}, Rate{3, {}}}) {
        EXPECT_EQ(log.During([&] { window->m_pSampleRateButton[r.button]->click(); }, 1), r.warnings) << r.button;
        // The six buttons exclude each other, so after each click exactly the clicked one may be
        // checked.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(window->m_pSampleRateButton[i]->isChecked(), i == r.button);
    }

    const QString own = QCoreApplication::applicationFilePath();
    // The program must not be entered as its own external editor. The path is given in upper case
    // and with an argument behind it, so a plain comparison of the two texts would miss it.
    EXPECT_EQ(log.During([&] { window->m_pExternalEditorLineEdit[2]->setText(own.toUpper() + " --x"); }, 1),
              QStringList({"Unzulässiger Export exe Pfad gefunden"}));
    // The refused path is removed from the field and not just reported.
    EXPECT_EQ(window->m_pExternalEditorLineEdit[2]->text(), "");
}

TEST_F(OptionsWindowTest, LuminanceWeightsKeepTheirSumAndReachTheEngine)
{
    HDROptionsWindow* window = Build();
    HDRSlider* red = window->m_pLuminanceRSlider;
    HDRSlider* green = window->m_pLuminanceGSlider;
    HDRSlider* blue = window->m_pLuminanceBSlider;

    window->m_pLuminancePresetsComboBox->setCurrentIndex(3);  // "HDTV"
    EXPECT_GT(green->value(), 60);
    // The three weights share 100, so giving all of it to red leaves nothing for green and blue.
    red->spinboxUpdated(100);
    EXPECT_EQ(green->value(), 0);
    EXPECT_EQ(blue->value(), 0);
    // Moving a weight by hand leaves the chosen preset and switches the list to entry 0, the
    // "Benutzer" entry.
    EXPECT_EQ(window->m_pLuminancePresetsComboBox->currentIndex(), 0);
    // Green and blue are both 0 now, so they have no ratio by which to share the 100 that red
    // gives up. It is split evenly, 50 each.
    red->spinboxUpdated(0);
    EXPECT_EQ(green->value(), 50);
    EXPECT_EQ(blue->value(), 50);

    window->m_pLuminancePresetsComboBox->setCurrentIndex(2);  // "SDTV"
    // Blue takes 40, which leaves 60 for red and green. Their shares are whole numbers, so
    // rounding must not make the total 99 or 101.
    blue->spinboxUpdated(40);
    EXPECT_EQ(window->m_pLuminancePresetsComboBox->currentText(), "Benutzer");
    EXPECT_EQ(red->value() + green->value() + blue->value(), 100);

    window->ApplyLuminanceWeights();
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, red->getRelativeValue(), 1e-6f);
    EXPECT_NEAR(g, green->getRelativeValue(), 1e-6f);
    // Blue was set to 40 of 100, so this value is known without asking the slider.
    EXPECT_NEAR(b, 0.4f, 1e-6f);
    EXPECT_FALSE(window->m_pLuminanceGrayLabel->pixmap().isNull());
    EXPECT_FALSE(window->m_pLuminanceColorLabel->pixmap().isNull());
}

// The conversions and calculations below the GUI hand the weights on through
// the view options: from the first picture on, not only after a second one
// replaced it.
TEST_F(OptionsWindowTest, ConversionsReachTheWindowsWeightsAndGammaView)
{
    HDROptionsWindow* window = Build();
    window->m_pLuminancePresetsComboBox->setCurrentIndex(3);  // "HDTV"
    // Puts the engine back to its starting weights, so what is read below must have come through
    // ApplyOptionsLuminanceWeights().
    MP_InitLuminanceWeights();
    ApplyOptionsLuminanceWeights();
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The engine values are compared with each slider's share of the sum, which holds even if the
    // three relative values do not add up to exactly 1.
    const float sum = window->m_pLuminanceRSlider->getRelativeValue() +
                      window->m_pLuminanceGSlider->getRelativeValue() +
                      window->m_pLuminanceBSlider->getRelativeValue();
    EXPECT_NEAR(r, window->m_pLuminanceRSlider->getRelativeValue() / sum, 1e-6f);
    EXPECT_NEAR(g, window->m_pLuminanceGSlider->getRelativeValue() / sum, 1e-6f);
    EXPECT_NEAR(b, window->m_pLuminanceBSlider->getRelativeValue() / sum, 1e-6f);
    // Equal weights would give about a third here, so this shows that the preset itself arrived.
    EXPECT_GT(g, 0.6f);

    EXPECT_FALSE(IsGammaViewChecked());
    window->m_pGammaViewCheckBox->setChecked(true);
    // The check box counts as soon as it is set, without applying the options first.
    EXPECT_TRUE(IsGammaViewChecked());

    // A closed program leaves nothing behind to call.
    m_window.reset();
    // With the window gone, applying has no sliders to read and must leave the engine at its
    // starting weights, of which green is 0.3334.
    MP_InitLuminanceWeights();
    ApplyOptionsLuminanceWeights();
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FALSE(IsGammaViewChecked());
}

TEST_F(OptionsWindowTest, KernelPreviewFollowsQualityAndCompressionActsAtOnce)
{
    HDROptionsWindow* window = Build();
    // The preview picture is sized from its label, so the label is pinned to make the expected
    // sizes predictable.
    window->m_pQualityLabel->setFixedSize(200, 100);
    window->m_pQualitySlider->spinboxUpdated(1);
    // The lowest quality fills 40 % of the label: 200 x 100 becomes 80 x 40.
    EXPECT_EQ(window->m_pQualityLabel->pixmap().size(), QSize(80, 40));
    window->m_pQualitySlider->spinboxUpdated(200);
    // Quality 200 fills 95 % of the label, 190 x 95, with the same proportions as before.
    EXPECT_EQ(window->m_pQualityLabel->pixmap().size(), QSize(190, 95));

    // Nothing is applied between moving a slider and reading the engine, so the value must have
    // been passed on by the slider change itself.
    window->m_pCompressionSlider->spinboxUpdated(3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    window->m_pTM3dRSlider->spinboxUpdated(10);
    EXPECT_EQ(MP_UI_GetTM3d(), 10);
    window->show();
    // Cancelling must not take back these two values, which were in force before it was pressed.
    window->cancelClicked();
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    EXPECT_EQ(MP_UI_GetTM3d(), 10);
}

TEST_F(OptionsWindowTest, ShowingTakesTheInfoDockAndClosingGivesItBack)
{
    HDRInfoDockWidget dock("Info", nullptr, {});
    HDROptionsWindow* window = Build();
    window->SetInfoDock(&dock);
    // The applied flag and the tab are set to the opposite of what showing the window has to
    // produce, so the checks after show() cannot pass by accident.
    window->m_bApplied = true;
    window->m_pTabWidget->setCurrentIndex(1);
    dock.setHtml("dock text");
    // Starts with the box off, so that checking it later is a real change and enables the Apply
    // button.
    window->m_pToolTipsCheckBox->setChecked(false);

    window->show();
    EXPECT_FALSE(window->m_bApplied);
    EXPECT_EQ(window->m_pTabWidget->currentIndex(), 0);
    // The change made before show() does not count as pending; only changes made while the window
    // is open do.
    EXPECT_FALSE(window->m_pApplyButton->isEnabled());
    const QString help = "HDROptionsWindow Programm MAC quorvelHDROptionsWindow ToolTips";
    EXPECT_EQ(dock.getHtml(), help);
    EXPECT_TRUE(window->InfoBrowser()->toPlainText().contains("ToolTips"));

    window->m_pToolTipsCheckBox->setChecked(true);
    EXPECT_TRUE(window->m_pApplyButton->isEnabled());
    // Confirming also closes the window, and that is when the dock gets back the text it had
    // before show().
    window->confirmClicked();
    EXPECT_TRUE(window->m_bApplied);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dock.getHtml(), "dock text");
    // The dock is a local of this test while m_window belongs to the fixture and would outlive it.
    // The window goes first so that it never holds a pointer to a destroyed dock.
    m_window.reset();
}

TEST_F(OptionsWindowTest, DefaultResetsOnlyTheShownTabAndCancelRestoresTheFile)
{
    HDROptionsWindow* window = Build();
    window->show();
    // Changes one option on each tab, both away from their defaults, to tell a reset of one tab
    // from a reset of all.
    window->m_pVideoTimelineReducedCheckBox->setChecked(true);
    window->m_pToolTipsCheckBox->setChecked(false);
    // The current tab decides which options defaultClicked() resets, so it has to be chosen before
    // the call.
    window->m_pTabWidget->setCurrentIndex(1);
    window->defaultClicked();
    EXPECT_FALSE(window->m_pVideoTimelineReducedCheckBox->isChecked());
    // Tool tips are on by default, so a box that is still off shows that the other tab was left
    // alone.
    EXPECT_FALSE(window->m_pToolTipsCheckBox->isChecked());

    // Neither this path nor the tool tip change was applied, so cancelling finds the old values in
    // the file: an empty path and tool tips on.
    window->m_pPathLineEdit[3]->setText(m_home->path());
    window->cancelClicked();
    EXPECT_EQ(window->m_pPathLineEdit[3]->text(), "");
    EXPECT_TRUE(window->m_pToolTipsCheckBox->isChecked());
}

TEST_F(OptionsWindowTest, UncheckingTheCurrentEditorFallsBackToEditorZero)
{
    HDROptionsWindow* window = Build();
    const QString program = m_home->path() + "/editor0";
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Without the execute right the path would not be accepted as an editor, and
    // GetExternalEditor() would return an empty text at the end.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    window->m_pExternalEditorLineEdit[0]->setText(program);

    // An editor without a program can still be chosen: the index moves to 6 and the path is simply
    // empty.
    window->m_pExternalEditorCheckBox[6]->click();
    EXPECT_EQ(window->m_iExternalEditorIndex, 6);
    EXPECT_EQ(window->GetExternalEditor(), "");
    // The second click unchecks the box. One editor must stay selected, so the choice falls back
    // to editor 0, whose program is returned again.
    window->m_pExternalEditorCheckBox[6]->click();
    EXPECT_TRUE(window->m_pExternalEditorCheckBox[0]->isChecked());
    EXPECT_FALSE(window->m_pExternalEditorCheckBox[6]->isChecked());
    EXPECT_EQ(window->m_iExternalEditorIndex, 0);
    EXPECT_EQ(window->GetExternalEditor(), program);
}

TEST_F(OptionsWindowTest, RenamingAndCancelledChoosersOnlyChangeWhatWasConfirmed)
{
    HDROptionsWindow* window = Build();
    window->m_pExternalEditorLineEdit[0]->setText("/opt/editor");
    // Queued before the click, because the chooser is modal and has to be closed while the click
    // is still being handled.
    testsupport::EscapeNextModalBox();
    window->m_pExternalEditorButton[0]->click();
    EXPECT_EQ(window->m_pExternalEditorLineEdit[0]->text(), "/opt/editor");
    testsupport::EscapeNextModalBox();
    window->m_pPathButton[3]->click();
    EXPECT_EQ(window->m_pPathLineEdit[3]->text(), "");

    testsupport::AnswerNextModalBox("OK", [](QWidget* box) {
        auto* input = static_cast<QInputDialog*>(box);
        // An editor slot that has no name yet offers "---" as the text to edit.
        EXPECT_EQ(input->textValue(), "---");
        input->setTextValue("Fotolabor");
    });
    window->m_pExternalEditorRenameButton[4]->click();
    EXPECT_EQ(window->m_strExternalEditorName[4], "Fotolabor");
    EXPECT_EQ(window->m_pExternalEditorCheckBox[4]->text(), "Fotolabor");
    window->applyClicked();
    // The stored keys count from one and the arrays from zero, so slot 4 is saved as
    // "editorname5". The name reaches the file only with applyClicked().
    EXPECT_EQ(Stored("external/editorname5").toString(), "Fotolabor");
    // Not every slot may be renamed: slot 2 has its button disabled, while slot 4 above accepted a
    // new name.
    EXPECT_FALSE(window->m_pExternalEditorRenameButton[2]->isEnabled());
}

// The buttons keep their size unless their text needs more under the
// program's style sheet: "Übernehmen" does, on both screen classes.
TEST_F(OptionsWindowTest, ButtonRowFitsItsTexts)
{
    for (int screenWidth : {1920, 3840}) {
        SCOPED_TRACE(screenWidth);
        MP_Init("", 2, screenWidth, 1080);
        // Declared before the window, which is its child. Locals are destroyed in reverse order,
        // so the child leaves its parent first and the parent does not try to delete an object on
        // the stack.
        QWidget styled;
        ApplyStyleSheetFromCSS(&styled);
        HDROptionsWindow window(&styled);
        // The larger button size starts at a screen width of 3840.
        const QSize planned = screenWidth >= 3840 ? QSize(126, 42) : QSize(76, 34);
        for (const QPushButton* button : {window.m_pConfirmButton, window.m_pCancelButton, window.m_pApplyButton}) {
            // Only the width may grow with the text, so it is checked against a lower limit and
            // the height against an exact value.
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            EXPECT_GE(button->width(), planned.width());
            EXPECT_EQ(button->height(), planned.height());
        }
    }
}
