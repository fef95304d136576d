// The input boxes: the time-code box takes only digits and inserts its own
// separators; cancelled, each wrapper gives back what it promises.

#include "gui/widgets/input_dialogs.h"
#include "tests/gui/widgets/slider_test_helpers.h"
#include "tests/support/modal_box_answerer.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the dialog with show() rather than exec(), so no modal loop blocks the test body and keys
// go straight to the box's own line edit. As a member, the dialog is built before SetUp starts the
// engine.
class TimeCodeBox : public testing::Test
{
protected:
    void SetUp() override
    {
        slidertest::startEngine(1920);
        m_dialog.show();
        m_edit = m_dialog.findChild<QLineEdit*>();
        // A fatal failure in SetUp skips the test body, so type() never gets a null edit.
        ASSERT_TRUE(m_edit);
    }

    void type(Qt::Key key) { QTest::keyClick(m_edit, key); }
    void typeDigits(const char* digits)
    {
        // Qt's digit keys are consecutive, so '7' - '0' = 7 leads to Qt::Key_7. The string may
        // hold digits only; a separator would give some other key.
        for (const char* d = digits; *d; ++d)
            type(static_cast<Qt::Key>(Qt::Key_0 + (*d - '0')));
    }

    GUI::CInputDialog m_dialog{nullptr, "Zeitindex", "Zeit", "", "OK", "Abbrechen"};
    QLineEdit* m_edit = nullptr;
};

}  // namespace

TEST_F(TimeCodeBox, DigitsGetTheirSeparatorsAndNothingElsePasses)
{
    typeDigits("123456789");
    EXPECT_EQ(m_dialog.textValue(), "12:34:56.789");
    // Full: a tenth digit is refused, and so are a letter, Escape and Delete.
    type(Qt::Key_0);
    type(Qt::Key_A);
    type(Qt::Key_Escape);
    type(Qt::Key_Delete);
    EXPECT_EQ(m_dialog.textValue(), "12:34:56.789");
    // Escape closes an ordinary QDialog, so a box still visible shows that the key was swallowed.
    EXPECT_TRUE(m_dialog.isVisible());
}

TEST_F(TimeCodeBox, BackspaceTakesTheSeparatorAndTheDigitBeforeIt)
{
    typeDigits("123");
    ASSERT_EQ(m_dialog.textValue(), "12:3");
    type(Qt::Key_Backspace);
    // The first Backspace takes only the 3 and leaves the colon; the second takes the colon
    // together with the 2.
    EXPECT_EQ(m_dialog.textValue(), "12:");
    type(Qt::Key_Backspace);
    EXPECT_EQ(m_dialog.textValue(), "1");
}

TEST_F(TimeCodeBox, TheApplicationFilterLivesOnlyWhileTheBoxIsShown)
{
    m_dialog.hide();
    QLineEdit other;
    other.show();
    QTest::keyClick(&other, Qt::Key_A);
    EXPECT_EQ(other.text(), "a");
}

TEST(InputBoxes, CancelledTheWrappersGiveTheirDefaults)
{
    slidertest::startEngine(1920);
    // Armed before the call, because the wrapper returns only once its box is closed.
    testsupport::AnswerNextModalBox("Abbrechen");
    EXPECT_EQ(GUI::TimeCodeInput(nullptr, "Zeitindex", "Zeit", "00:00:01.000", "OK", "Abbrechen"), "00:00:01.000");
    testsupport::AnswerNextModalBox("Abbrechen");
    EXPECT_EQ(GUI::TextInput(nullptr, "Name", "Name", "Vorgabe", "OK", "Abbrechen"), "");
    testsupport::AnswerNextModalBox("OK");
    EXPECT_EQ(GUI::TextInput(nullptr, "Name", "Name", "Vorgabe", "OK", "Abbrechen"), "Vorgabe");
}

TEST(InputBoxes, TextBoxWidensItsLabelAndSizesItsButtons)
{
    slidertest::startEngine(3840);
    HDRInputDialog box(nullptr, "Name", "Name", "", "OK", "Abbrechen");
    EXPECT_EQ(box.labelText(), "Name" + QString(50, ' '));
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    QString sheet;
    // The wrapper builds its own dialog, so its sheet must be copied out while the box is open.
    testsupport::AnswerNextModalBox("Abbrechen", [&](QWidget* widget) { sheet = widget->styleSheet(); });
    GUI::TextInput(nullptr, "Name", "Name", "", "OK", "Abbrechen");
    EXPECT_EQ(sheet, "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};");
    // The screen width outlasts this test, so it goes back to 1920.
    slidertest::startEngine(1920);
}
