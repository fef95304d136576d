#pragma once

// Images, screen and mouse for the compare window tests: a red source and a
// blue enlarged image, the window on a 1920 x 1080 offscreen screen, and mouse
// events sent straight to the view.

#include "engine/engine_init.h"
#include "gui/widgets/combo_box.h"
#include "gui/windows/sr_compare/sr_compare_image.h"
#include "gui/windows/sr_compare/sr_compare_window.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace comparetest {

// Red and blue with distinct low bytes: the renderer keeps the high bytes.
constexpr uint16_t kSource[3] = {0xF0FF, 0x1000, 0x2000};
constexpr uint16_t kEnlarged[3] = {0x0000, 0x2011, 0xE0FF};
constexpr uint32_t kSourcePixel = 0xFFF01020u;
constexpr uint32_t kEnlargedPixel = 0xFF0020E0u;

inline std::vector<uint16_t> plainImage(int w, int h, const uint16_t rgb[3])
{
    std::vector<uint16_t> image((size_t)w * h * 3);
    for (size_t i = 0; i < image.size(); i += 3)
        image[i] = rgb[0], image[i + 1] = rgb[1], image[i + 2] = rgb[2];
    return image;
}

// True on the 1920 x 1080 screen. Elsewhere the current test runs again in a
// child process on such a screen, its outcome is checked, and false comes back.
inline bool onFullHdScreen()
{
    if (QGuiApplication::primaryScreen()->geometry().size() == QSize(1920, 1080))
        return true;
    const QString config = testsupport::tempDir() + "/full_hd.json";
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({ "screens": [ { "name": "hd", "x": 0, "y": 0, "width": 1920, "height": 1080,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    file.close();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    EXPECT_TRUE(child.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return false;
}

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons = Qt::NoButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(p), widget->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class CompareWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    // A shown, not modal window on the given images.
    void ShowWindow(int sourceW, int sourceH, int enlargedW, int enlargedH)
    {
        m_source = plainImage(sourceW, sourceH, kSource);
        m_enlarged = plainImage(enlargedW, enlargedH, kEnlarged);
        SSRCompareData data{};
        data.pOriginal = m_source.data();
        data.iOriginalWidth = sourceW;
        data.iOriginalHeight = sourceH;
        data.pProcessed = m_enlarged.data();
        data.iProcessedWidth = enlargedW;
        data.iProcessedHeight = enlargedH;
        data.fCenterX = 0.5f;
        data.fCenterY = 0.5f;
        m_window.m_sData = data;
        m_window.m_pImage->Reset();
        m_window.show();
    }

    std::vector<uint16_t> m_source;
    std::vector<uint16_t> m_enlarged;
    CSRCompareWindow m_window{nullptr};
};

}  // namespace comparetest
