// Pixmaps for worker threads: made in the GUI thread, each worker gets the
// pixmap of its own image even when several ask at once.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/thread_safe_pixmap.h"

#include <QEventLoop>
#include <QImage>
#include <QThread>

#include <vector>

namespace {

// Checks that CThreadSafePixmap delivers the pixmap of the image it was given, in the GUI thread
// and with eight workers asking at once. filledImage() gives each index its own width and colour,
// so a mix-up shows in samePixmap(). runToEnd() keeps an event loop going in the GUI thread while
// the workers run, and the results are compared only after the threads have ended.
QImage filledImage(int index)
{
    QImage image(16 + index, 8, QImage::Format_RGB32);
    image.fill(QColor(index * 30, 255 - index * 30, 128));
    return image;
}

bool samePixmap(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

// Runs the threads to their end while the GUI thread keeps serving requests.
void runToEnd(const std::vector<QThread*>& threads)
{
    QEventLoop loop;
    int running = static_cast<int>(threads.size());
    for (QThread* thread : threads)
        QObject::connect(thread, &QThread::finished, &loop, [&] {
            // With the loop as context object this runs in the GUI thread, so the plain counter
            // needs no lock.
            if (--running == 0)
                loop.quit();
        });
    for (QThread* thread : threads)
        thread->start();
    loop.exec();
    // finished is emitted shortly before a thread has really ended; it must not be deleted before
    // wait() returns.
    for (QThread* thread : threads)
        thread->wait();
}

}  // namespace

TEST_F(MainWindowTest, TheGuiThreadGetsItsPixmapAtOnce)
{
    Construct();
    const QImage image = filledImage(1);
    CThreadSafePixmap request(&image);
    EXPECT_TRUE(samePixmap(request.pixmap, QPixmap::fromImage(image)));

    // A second image replaces the first pixmap.
    const QImage other = filledImage(3);
    request.Create(&other);
    EXPECT_TRUE(samePixmap(request.pixmap, QPixmap::fromImage(other)));

    const QImage empty;
    request.Create(&empty);
    EXPECT_TRUE(request.pixmap.isNull());
}

TEST_F(MainWindowTest, EveryWorkerGetsThePixmapOfItsOwnImage)
{
    Construct();
    constexpr int kWorkers = 8;
    constexpr int kRounds = 20;
    std::vector<QImage> images;
    for (int i = 0; i < kWorkers; ++i)
        images.push_back(filledImage(i));
    // Sized up front: each worker appends only to its own inner vector, so no lock is needed.
    std::vector<std::vector<QPixmap>> results(kWorkers);
    std::vector<QThread*> threads;
    for (int i = 0; i < kWorkers; ++i) {
        threads.push_back(QThread::create([&, i] {
            for (int round = 0; round < kRounds; ++round) {
                CThreadSafePixmap request(&images[i]);
                results[i].push_back(request.pixmap);
            }
        }));
    }
    runToEnd(threads);

    for (int i = 0; i < kWorkers; ++i) {
        const QPixmap expected = QPixmap::fromImage(images[i]);
        ASSERT_EQ(results[i].size(), static_cast<size_t>(kRounds));
        for (const QPixmap& pixmap : results[i])
            EXPECT_TRUE(samePixmap(pixmap, expected)) << "worker " << i;
    }
    qDeleteAll(threads);
}
