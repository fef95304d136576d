// The notice of starts refused during a calculation, as it is drawn: its
// texts readable on its background in every theme, and shown once at its
// place rather than shown and then moved.

#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/drawn_contrast.h"

#include "engine/progress/progress_thread.h"
#include "gui/mainwindow/loading/refusal_notice.h"
#include "gui/mainwindow/style_presets.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/progress/progress_window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

QMessageBox* openRefusalNotice()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->windowTitle() == "Ladevorgang abgelehnt")
            return box;
    }
    return nullptr;
}

struct NoticeTheme {
    const char* name;
    int code;
    int color;
};

}  // namespace

TEST(RefusalNoticeColours, ContrastFollowsTheGuidelinesAndReadableColoursReachIt)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor("#777777"), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::white, QColor("#777777")), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor("#4c4c4c"), QColor("#989898")), 2.98, 0.01);
    const QColor unchanged("#cacaca");
    EXPECT_EQ(ReadableTextColour(unchanged, QColor("#282828"), 4.5), unchanged);
    for (const char* background : {"#989898", "#666666", "#808080", "#7f7f7f", "#ffff00", "#0000ff"}) {
        const QColor text = ReadableTextColour(QColor("#4c4c4c"), QColor(background), 4.5);
        EXPECT_GE(ContrastRatio(text, QColor(background)), 4.5) << background;
    }
}

class RefusalNotice : public MainWindowTest
{
protected:
    void TearDown() override
    {
        GetStyleState() = SStyleState();
        MainWindowTest::TearDown();
    }
};

TEST_F(RefusalNotice, ItsTextsAreReadableInEveryTheme)
{
    std::vector<NoticeTheme> themes;
    for (const SStylePreset& preset : kStylePresets)
        themes.push_back({preset.caption, preset.code, preset.recordColor});
    // The free colour: the first start's, the ends of the scale, the two
    // greys where the light and the dark palette meet, and pure hues.
    for (const NoticeTheme& free :
         {NoticeTheme{"free default", 99, 0x63635B}, NoticeTheme{"free white", 99, 0xFFFFFF},
          NoticeTheme{"free black", 99, 0x000000}, NoticeTheme{"free light grey", 99, 0x808080},
          NoticeTheme{"free dark grey", 99, 0x7F7F7F}, NoticeTheme{"free yellow", 99, 0xFFFF00},
          NoticeTheme{"free blue", 99, 0x0000FF}, NoticeTheme{"free red", 99, 0xFF0000}})
        themes.push_back(free);

    Construct();
    Window()->show();
    for (const NoticeTheme& theme : themes) {
        SCOPED_TRACE(theme.name);
        GetStyleState().m_iStyleCode = theme.code;
        GetStyleState().m_iStyleColor = theme.color;
        Window()->setStyleSheetFromCSS();
        HDRProgressThread session(1, 3600000);
        HDRProgressWindow* progress = HDRProgressWindow::Of(&session);
        ASSERT_NE(progress, nullptr);
        progress->show();
        Window()->receiveMessage(testsupport::tempDir() + "/refused.png");
        QMessageBox* notice = openRefusalNotice();
        ASSERT_NE(notice, nullptr);
        QTest::qWait(20);
        const QImage drawn = notice->grab().toImage();

        int measured = 0;
        for (QLabel* label : notice->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++measured;
            const QRect area(label->mapTo(notice, QPoint(0, 0)), label->size());
            EXPECT_GE(testsupport::DrawnContrast(drawn.copy(area), label->palette().color(label->foregroundRole())),
                      CRefusalNotice::kMinimumContrast)
                << label->text().toStdString();
        }
        EXPECT_EQ(measured, 2);
        for (QPushButton* button : notice->findChildren<QPushButton*>()) {
            // Inside its border.
            const QRect area = QRect(button->mapTo(notice, QPoint(0, 0)), button->size()).adjusted(3, 3, -3, -3);
            EXPECT_GE(testsupport::DrawnContrast(drawn.copy(area), button->palette().color(button->foregroundRole())),
                      CRefusalNotice::kMinimumContrast)
                << button->text().toStdString();
        }
        notice->close();
        QTest::qWait(5);
    }
}

TEST_F(RefusalNotice, ShowsAtItsPlaceBesideTheProgressWindowWithoutMovingAfterwards)
{
    Construct();
    Window()->show();
    HDRProgressThread session(1, 3600000);
    HDRProgressWindow* progress = HDRProgressWindow::Of(&session);
    ASSERT_NE(progress, nullptr);
    progress->show();
    QTest::qWait(20);

    // Every change of the notice's place or size while the window system
    // shows it.
    struct ChangeWatch : QObject {
        int changesWhileShown = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && box->windowTitle() == "Ladevorgang abgelehnt" &&
                (event->type() == QEvent::Move || event->type() == QEvent::Resize) && box->windowHandle() &&
                box->windowHandle()->isVisible())
                ++changesWhileShown;
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    Window()->receiveMessage(testsupport::tempDir() + "/refused.png");
    QTest::qWait(50);
    qApp->removeEventFilter(&watch);

    QMessageBox* notice = openRefusalNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(watch.changesWhileShown, 0);
    EXPECT_FALSE(notice->frameGeometry().intersects(progress->frameGeometry()));
    notice->close();
}
