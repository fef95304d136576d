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

QByteArray bootIdentityLetters(QByteArray text)
{
    text = text.trimmed().toLower();
    for (char& c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            c = '-';
    return text;
}

QByteArray bootIdentityRead()
{
    QFile bootId(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (bootId.open(QIODevice::ReadOnly)) {
        const QByteArray id = bootIdentityLetters(bootId.read(64));
        if (!id.isEmpty())
            return id;
    }
    const QByteArray machine = bootIdentityLetters(MachineIdentity());
    if (!machine.isEmpty())
        return machine;
    return QByteArrayLiteral("unknown");
}

}  // namespace

// Both are read once and never destroyed: every save asks, a machine does not
// change under a run, and folders held until the program ends ask again while
// the static destructors run, in an order no one chooses.
QByteArray MachineIdentity()
{
    static const QByteArray* const identity = new QByteArray(machineIdentityRead());
    return *identity;
}

QByteArray BootIdentity()
{
    static const QByteArray* const identity = new QByteArray(bootIdentityRead());
    return *identity;
}

}  // namespace Helper
