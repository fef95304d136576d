#include "engine/helper/machine_identity.h"

#include <QFile>

#include <climits>

#include <unistd.h>

namespace Helper {

namespace {

// A machine id as systemd writes it; an image's empty or "uninitialized"
// file, or all zeros, names no machine.
QByteArray machineIdentityFromFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray id = file.read(64).trimmed().toLower();
    if (id.size() != 32 || id.count('0') == 32)
        return QByteArray();
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return QByteArray();
    return id;
}

QByteArray machineIdentityRead()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const QByteArray id = machineIdentityFromFile(path);
        if (!id.isEmpty())
            return id;
    }
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof(host) - 1) != 0)
        return QByteArray();
    QByteArray name;
    for (const char* c = host; *c; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '.' ||
            *c == '-' || *c == '_')
            name += *c;
    return name.isEmpty() ? QByteArray() : "host:" + name;
}

}  // namespace

QByteArray MachineIdentity()
{
    // Read once: every save asks, and a machine does not change under a run.
    static const QByteArray identity = machineIdentityRead();
    return identity;
}

}  // namespace Helper
