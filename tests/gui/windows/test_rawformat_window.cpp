/*
 * Builds the raw format window on short lists of camera models, or on the decoder's own list, and
 * reads the page it makes as HTML. The checks follow a model name from the list to its producer's
 * heading, its count and its paragraph, then through the filter. The export test sends file links
 * to a catcher object, so that the page is written and its address recorded without a browser
 * opening.
 */
#include "engine/helper/helper_files.h"
#include "gui/windows/rawformat_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <cstdlib>

namespace {

// QDesktopServices calls its handler by the name of a slot, so this has to be a QObject. As it is
// declared in a source file, the moc output is included at the end.
class RawListUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(RawformatWindow, GroupsModelsByProducerAndFilters)
{
    HDRRawformatWindow window(nullptr, {"Alpha X1", "Alpha X2", "Beta Y"});
    EXPECT_EQ(window.Producers(), QStringList({"Alpha", "Beta"}));
    const QString& html = window.Html();
    EXPECT_TRUE(html.contains("<u>Alpha (2)</u>"));
    EXPECT_TRUE(html.contains("<u>Beta (1)</u>"));
    EXPECT_TRUE(html.contains("<p>X1</p><p>X2</p>"));
    EXPECT_TRUE(html.contains("<p>Y</p>"));
    EXPECT_FALSE(html.contains("Suchfilter"));

    // Beta is the second producer but entry 3 of the box, so an index of the box is not an index
    // into Producers().
    window.ProducerComboBox()->setCurrentIndex(3);
    const QString& filtered = window.Html();
    EXPECT_TRUE(filtered.contains("<i>Suchfilter: Beta</i>"));
    EXPECT_TRUE(filtered.contains("<u>Beta (1)</u>"));
    EXPECT_FALSE(filtered.contains("Alpha"));
    EXPECT_TRUE(window.TextDisplay()->toPlainText().contains("Beta (1)"));
}

TEST(RawformatWindow, CountsOfProducerOneAndTenDoNotMix)
{
    QStringList models;
    for (int p = 0; p < 11; ++p) {
        // Producer p gets p + 1 models, so the counts differ: P1 has 2 and P10 has 11. A mix-up of
        // names that begin alike would show in the numbers.
        for (int m = 0; m <= p; ++m)
            models << QString("P%1 M%2").arg(p).arg(m);
    }
    HDRRawformatWindow window(nullptr, models);
    ASSERT_EQ(window.Producers().size(), 11);
    EXPECT_TRUE(window.Html().contains("<u>P1 (2)</u>"));
    EXPECT_TRUE(window.Html().contains("<u>P10 (11)</u>"));
    EXPECT_TRUE(window.Html().contains("<u>P2 (3)</u>"));
    EXPECT_FALSE(window.Html().contains("KEY_MODEL_"));
}

TEST(RawformatWindow, DecoderListIsShownByDefault)
{
    const QStringList models = HDRRawformatWindow::DecoderCameraList();
    ASSERT_GT(models.size(), 100);
    HDRRawformatWindow window(nullptr);
    EXPECT_TRUE(window.Html().contains(QString("(%1)</b>").arg(models.size())));
    EXPECT_TRUE(window.Producers().contains("Canon"));
}

TEST(RawformatWindow, BrowserButtonWritesThePageAndOpensIt)
{
    HDRRawformatWindow window(nullptr, {"Alpha X1", "Beta Ü"});
    QDir().mkpath(Helper::UserFolder());
    const QString path = Helper::UserFolder() + "rawformat.html";
    RawListUrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    window.BrowserButton()->click();
    // Removed before the catcher goes out of scope, as the handler points at it.
    QDesktopServices::unsetUrlHandler("file");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 mark, which mid(3) skips before comparing. The Ü
    // in the model list makes a wrong encoding visible.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), "<font face=Arial,Verdana>" + window.Html() + "\n");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(path));
}

TEST(RawformatWindow, DISABLED_Screenshot)
{
    HDRRawformatWindow window(nullptr);
    window.show();
    QApplication::processEvents();
    const char* folder = std::getenv("QUORVEL_SCREENSHOTS");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath("rawformat_window.png")));
}

}  // namespace

#include "test_rawformat_window.moc"
