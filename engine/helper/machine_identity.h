#pragma once

// Which machine this process runs on, for what must tell machines apart
// where they share files (a home or an output folder on a network share).

#include <QByteArray>

namespace Helper {

// The machine's identity, the same after a reboot: the systemd/D-Bus machine
// id (/etc/machine-id, else /var/lib/dbus/machine-id), 32 hex digits; where
// neither holds a valid one (an image not yet booted), "host:" and the host
// name, kept to letters, digits, ".", "-" and "_". Empty when there is
// neither: callers then treat nothing as made on this machine. Never holds a
// space or a line break.
QByteArray MachineIdentity();

}  // namespace Helper
