// The message box: the no button always exists and answers Escape; the yes
// button exists only with a yes text.

#include "gui/widgets/message_box.h"
#include "tests/support/modal_box_answerer.h"

#include <QPushButton>
#include <gtest/gtest.h>

TEST(MessageBox, WithoutYesTextOneNoButtonThatIsDefaultAndEscape)
{
    HDRMessageBox box(nullptr, QMessageBox::Information, "Titel", "Text", "", "Ok");
    ASSERT_EQ(box.buttons().size(), 1);
    QAbstractButton* only = box.buttons().first();
    EXPECT_EQ(only->text(), "Ok");
    EXPECT_EQ(box.buttonRole(only), QMessageBox::NoRole);
    EXPECT_EQ(box.defaultButton(), only);
    EXPECT_EQ(box.escapeButton(), only);
    EXPECT_EQ(box.yesButton(), nullptr);
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(box.styleSheet(), "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(box.windowTitle(), "Titel");
    EXPECT_EQ(box.icon(), QMessageBox::Information);

    // Setting the yes button as default without one changes nothing.
    box.setYesDefault();
    EXPECT_EQ(box.defaultButton(), only);

    testsupport::AnswerNextModalBox("Ok");
    box.exec();
    EXPECT_FALSE(box.isYes());
}

TEST(MessageBox, TheAnswersOfAQuestion)
{
    struct SCase {
        const char* answer;  // empty: Escape
        bool yesDefault;
        bool yes;
    };
    for (const SCase& c : {SCase{"Ja", false, true}, SCase{"Nein", true, false}, SCase{"", true, false}}) {
        SCOPED_TRACE(c.answer);
        HDRMessageBox box(nullptr, QMessageBox::Question, "Frage", "Wirklich?", "Ja", "Nein");
        ASSERT_EQ(box.buttons().size(), 2);
        EXPECT_EQ(box.buttonRole(box.yesButton()), QMessageBox::YesRole);
        EXPECT_EQ(box.buttonRole(box.noButton()), QMessageBox::NoRole);
        EXPECT_EQ(box.defaultButton(), box.noButton());
        EXPECT_EQ(box.escapeButton(), box.noButton());
        if (c.yesDefault) {
            box.setYesDefault();
            EXPECT_EQ(box.defaultButton(), box.yesButton());
        }
        if (*c.answer)
            testsupport::AnswerNextModalBox(c.answer);
        else
            testsupport::EscapeNextModalBox();
        box.exec();
        EXPECT_EQ(box.isYes(), c.yes);
    }
}
