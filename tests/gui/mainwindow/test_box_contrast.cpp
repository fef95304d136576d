// The window's message boxes as they are drawn in every theme, and a stored
// colour that gives unreadable texts: texts and buttons keep a contrast of at
// least 4.5:1.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/drawn_contrast.h"

#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/themed_question_box.h"
#include "gui/options/options_window.h"
#include "tests/support/modal_box_answerer.h"
#include "video/movie_handling.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <functional>

namespace {

class BoxContrast : public MainWindowTest
{
protected:
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        GetStyleState() = SStyleState();
        MainWindowTest::TearDown();
    }

    // Shows the window and runs `check` in every theme.
    void InEveryTheme(const std::function<void()>& check)
    {
        Construct();
        Window()->show();
        for (const testsupport::ThemeCase& theme : testsupport::EveryThemeCase()) {
            SCOPED_TRACE(theme.name);
            GetStyleState().m_iStyleCode = theme.code;
            GetStyleState().m_iStyleColor = theme.color;
            Window()->setStyleSheetFromCSS();
            check();
        }
    }

    // Answers the next box with `answer` once its texts and its `buttons`
    // buttons are checked as drawn; how many texts it showed.
    static void AnswerReadableBox(const QString& answer, int buttons, int* texts, bool* seen)
    {
        testsupport::AnswerNextModalBox(answer, [=](QWidget* box) {
            *seen = true;
            const QImage drawn = box->grab().toImage();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                ++*texts;
                EXPECT_GE(testsupport::DrawnContrast(drawn, box, label), kMinimumTextContrast)
                    << label->text().toStdString();
            }
            const QList<QPushButton*> shown = box->findChildren<QPushButton*>();
            EXPECT_EQ(shown.size(), buttons);
            for (QPushButton* button : shown)
                EXPECT_GE(testsupport::DrawnContrast(drawn, box, button, 3), kMinimumTextContrast)
                    << button->text().toStdString();
        });
    }

    // Asks the stop question of a video run, as the run does, checks how the
    // box is drawn and answers "Nein".
    static void ExpectReadableStopQuestion()
    {
        int texts = 0;
        bool seen = false;
        AnswerReadableBox("Nein", 2, &texts, &seen);
        EXPECT_FALSE(CMovieHandling::Host()->Ask("Videobearbeitung",
                                                 "Soll die Videobearbeitung wirklich abgebrochen werden?", "Ja", "Nein"));
        EXPECT_TRUE(seen);
        EXPECT_EQ(texts, 1);
    }
};

}  // namespace

TEST_F(BoxContrast, TheStopQuestionIsReadableInEveryTheme) { InEveryTheme(ExpectReadableStopQuestion); }

// The window's own question boxes with their green and red buttons.
TEST_F(BoxContrast, TheThemedQuestionBoxesAreReadableInEveryTheme)
{
    InEveryTheme([] {
        CThemedQuestionBox question(QMessageBox::Question, "Bildsequenz stapeln", "Welche Art?",
                                    {"Weiter", "Abbrechen", "Später"}, 90, 0, 1, 1);
        int texts = 0;
        bool seen = false;
        AnswerReadableBox("Abbrechen", 3, &texts, &seen);
        EXPECT_EQ(question.Ask(), 1);
        EXPECT_TRUE(seen);
    });
}

// The question before edited work is dropped.
TEST_F(BoxContrast, TheDiscardQuestionIsReadableInEveryTheme)
{
    InEveryTheme([this] {
        Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
        int texts = 0;
        bool seen = false;
        AnswerReadableBox("Nein", 2, &texts, &seen);
        EXPECT_EQ(Window()->AskDiscardCurrentWork(), -1);
        EXPECT_TRUE(seen);
        EXPECT_EQ(texts, 2);
    });
}

// A stored colour stays as the user chose it, also through a change of the
// look, which writes it back; only texts that would not read on it take
// another shade.
TEST_F(BoxContrast, AStoredColourStaysAsChosenAndItsTextsRead)
{
    const char* const texts[] = {"STYLE_TEXTCOLOR-1", "STYLE_TEXTCOLOR", "STYLE_TEXTCOLOR+1", "STYLE_TEXTCOLOR+2"};
    const char* const backgrounds[] = {"STYLE_BACKGROUND", "STYLE_BACKGROUND+1", "STYLE_BACKGROUND+2",
                                       "STYLE_BACKGROUND+3"};
    struct Stored {
        int code;
        int color;
        bool readsAsItIs;  // its own text shades read: they stay
    };
    const Stored cases[] = {
        {99, 0x000000, false}, {99, 0xFFFFFF, false}, {99, 0x353535, false}, {7, 0x000000, false},
        {99, 0x0000FF, true},  {99, 0x63635B, true},  {5, 0x6F5F5F, true},   {5, 0x000000, true},
    };
    for (const Stored& stored : cases) {
        SCOPED_TRACE(QString("code %1, colour %2").arg(stored.code).arg(stored.color, 6, 16, QChar('0')).toStdString());
        WriteUserFile("stylecode.ini", QString("[General]\nstylecode=%1\nstylecolor=%2\n")
                                           .arg(stored.code)
                                           .arg(stored.color)
                                           .toLatin1());
        const QStringList lines = Construct();
        EXPECT_TRUE(lines.contains(QString::asprintf("StyleColorFromFolderSettings: %x", unsigned(stored.color))));
        EXPECT_EQ(GetStyleState().m_iStyleColor, stored.color);
        Window()->fontSize4Act->trigger();
        EXPECT_EQ(QSettings(UserFolder() + "stylecode.ini", QSettings::IniFormat).value("stylecolor").toInt(),
                  stored.color);
        EXPECT_EQ(GetStyleState().m_iStyleColor, stored.color);

        const int drawn = stored.code == 5 ? 0x644545 : stored.color;
        const auto own = [drawn](const char* token) {
            return QColor("#" + BuildStylePalette(token, drawn >> 16, (drawn >> 8) & 0xFF, drawn & 0xFF, false,
                                                  STYLE_GROUP_BACKGROUND | STYLE_GROUP_TEXT));
        };
        for (const char* background : backgrounds)
            EXPECT_EQ(StyleTokenColour(background), own(background)) << background;
        for (const char* text : texts) {
            if (stored.readsAsItIs) {
                EXPECT_EQ(StyleTokenColour(text), own(text)) << text;
                continue;
            }
            for (const char* background : backgrounds)
                EXPECT_GE(ContrastRatio(StyleTokenColour(text), StyleTokenColour(background)), kMinimumTextContrast)
                    << text << " on " << background;
        }
    }

    // The stop question in the black the file held.
    WriteUserFile("stylecode.ini", "[General]\nstylecode=99\nstylecolor=0\n");
    Construct();
    Window()->show();
    ExpectReadableStopQuestion();
}
