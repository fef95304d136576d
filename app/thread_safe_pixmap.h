#pragma once

// A pixmap may only be made in the GUI thread. Code that may run in a worker
// fills this record with its image; the pixmap is made in the GUI thread (at
// once when the caller is the GUI thread) and returned in the record.

#include <QImage>
#include <QPixmap>

class CThreadSafePixmap
{
public:
    CThreadSafePixmap() = default;
    // Serves the request at once: on return, pixmap holds the result.
    explicit CThreadSafePixmap(const QImage* image);

    // Serves a request for a new image; the old pixmap is replaced.
    void Create(const QImage* image);

    const QImage* image = nullptr;
    QPixmap pixmap;
};

// Who makes pixmaps for worker threads: the main window installs its hand-off
// here. Null means a blocking call into the GUI thread's event loop.
using PixmapServer = void (*)(CThreadSafePixmap* request);
void SetPixmapServer(PixmapServer server);
