// The progress window as it is drawn in every theme: its labels, the lines
// of its message log and the text of its bar keep a contrast of at least
// 4.5:1 on what they are drawn on.

#include "tests/gui/progress/progress_fixture.h"
#include "tests/support/drawn_contrast.h"

#include "gui/mainwindow/style_tokens.h"

#include <QLabel>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

class ProgressContrast : public ProgressTest
{
protected:
    void TearDown() override
    {
        GetStyleState() = SStyleState();
        ProgressTest::TearDown();
    }
};

}  // namespace

TEST_F(ProgressContrast, ItsTextsAreReadableInEveryTheme)
{
    for (const testsupport::ThemeCase& theme : testsupport::EveryThemeCase()) {
        SCOPED_TRACE(theme.name);
        GetStyleState().m_iStyleCode = theme.code;
        GetStyleState().m_iStyleColor = theme.color;
        // Through a session: it gives the window its background.
        HDRProgressThread session(1, 0);
        HDRProgressWindow& window = *HDRProgressWindow::Of(&session);
        SMessage line;
        for (int level : {0, 1, 2}) {
            line.text = QString("Meldung der Stufe %1").arg(level);
            line.level = level;
            window.receiveMessage(line, 0.5f);
        }
        window.showStopButton(true);
        window.show();
        deliver();
        window.grab();  // fills the time labels
        const QImage drawn = window.grab().toImage();

        for (QLabel* label : {window.ElapsedTimeLabel(), window.RemainingTimeLabel()}) {
            ASSERT_FALSE(label->text().isEmpty());
            EXPECT_GE(testsupport::DrawnContrast(drawn, &window, label), kMinimumTextContrast)
                << label->text().toStdString();
        }
        for (QLabel* caption : window.findChildren<QLabel*>()) {
            if (!caption->text().isEmpty())
                EXPECT_GE(testsupport::DrawnContrast(drawn, &window, caption), kMinimumTextContrast)
                    << caption->text().toStdString();
        }
        // The log's lines on both ends of its gradient.
        for (QTextBlock block = window.MessageLog()->document()->begin(); block.isValid(); block = block.next()) {
            const QColor ink = block.begin().fragment().charFormat().foreground().color();
            for (const char* background : {"STYLE_BACKGROUND+3", "STYLE_BACKGROUND+2"})
                EXPECT_GE(ContrastRatio(ink, StyleTokenColour(background)), kMinimumTextContrast)
                    << block.text().toStdString() << " on " << background;
        }
        // The bar's text on its empty and on its full bar.
        for (int value : {0, 100}) {
            window.ProgressBar()->setValue(value);
            EXPECT_GE(testsupport::DrawnContrast(window.grab().toImage(), &window, window.ProgressBar(), 3),
                      kMinimumTextContrast)
                << value << " %";
        }
        // The error line makes the end wait for "Fortfahren".
        QTimer::singleShot(0, &window, [&window] { window.ContinueButton()->click(); });
    }
}
