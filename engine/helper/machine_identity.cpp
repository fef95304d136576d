#include "engine/helper/machine_identity.h"

#include <QFile>

#include <unistd.h>

namespace Helper {

namespace {

QByteArray machineIdentityLetters(QByteArray text)
{
    text = text.trimmed().toLower();
    for (char& c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            c = '-';
    return text;
}

QByteArray machineIdentityRead()
{
    QFile bootId(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (bootId.open(QIODevice::ReadOnly)) {
        const QByteArray id = machineIdentityLetters(bootId.read(64));
        if (!id.isEmpty())
            return id;
    }
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0 && host[0] != '\0')
        return machineIdentityLetters(QByteArray(host));
    return QByteArrayLiteral("unknown");
}

}  // namespace

QByteArray MachineIdentity()
{
    static const QByteArray identity = machineIdentityRead();
    return identity;
}

}  // namespace Helper
