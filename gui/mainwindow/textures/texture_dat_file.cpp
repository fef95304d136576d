#include "gui/mainwindow/textures/texture_dat_file.h"

#include <QFile>

#include <cstring>

int64_t ReadTextureDatFile(const QString& path, void* data, int64_t bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // One read straight into the slot: never past what the file holds, and
    // never past the slot.
    char* target = static_cast<char*>(data);
    int64_t done = 0;
    while (done < bytes) {
        const qint64 n = file.read(target + done, bytes - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done < bytes)
        std::memset(target + done, 0, size_t(bytes - done));
    return done;
}
