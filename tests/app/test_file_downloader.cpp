// One GET from a loopback server: the body arrives; a refused connection or
// an error status ends with one downloaded() and no data.

#include "app/file_downloader.h"
#include "tests/support/loopback_http_server.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(FileDownloader, KeepsTheBodyOfASuccessfulReplyOnly)
{
    // The data field is what getDownloadedData() must return. Empty means failure, so the 404 case
    // sends a body to show that it is dropped.
    struct Case {
        const char* name;
        testsupport::HttpReply reply;
        bool serverGone;
        QByteArray data;
    } const cases[] = {
        {"body", {200, "[General]\nx=1\n"}, false, "[General]\nx=1\n"},
        {"closed port", {200, "unused"}, true, QByteArray()},
        {"404 with a body", {404, "<html>not found</html>"}, false, QByteArray()},
    };
    for (const Case& c : cases) {
        testsupport::LoopbackHttpServer server(c.reply, c.reply);
        ASSERT_TRUE(server.IsListening());
        // Closed only after it has listened, so the URL names a port that now refuses the
        // connection.
        if (c.serverGone)
            server.Close();
        FileDownloader downloader(QUrl(server.Base() + "versions.ini"), nullptr);
        EXPECT_TRUE(downloader.getDownloadedData().isEmpty()) << c.name;
        // Nothing has run the event loop since the constructor, so a reply can't have been missed;
        // wait() below runs it.
        QSignalSpy downloaded(&downloader, &FileDownloader::downloaded);
        ASSERT_TRUE(downloaded.wait(20000)) << c.name;
        // wait() returns after the first signal, so this catches a second one sent by then.
        EXPECT_EQ(downloaded.count(), 1) << c.name;
        EXPECT_EQ(downloader.getDownloadedData(), c.data) << c.name;
    }
}
