#pragma once

// Which machine this process runs on, for names in folders that several
// machines may share (a home or an output folder on a network share).
//
// Two questions, two answers:
// - MachineIdentity: which machine made a folder that outlives the run, and
//   a reboot. A folder a killed save left must still be known for this
//   machine's after a power cut, so the answer stays across reboots.
// - BootIdentity: which running system holds a channel that lives only
//   while the program runs. The kernel's boot id is one value for every
//   process of the machine, whoever started it and however, and never the
//   same on two machines, not even on systems cloned from one image (which
//   may share their machine id).

#include <QByteArray>

namespace Helper {

// The machine id (/etc/machine-id, else /var/lib/dbus/machine-id), 32 hex
// digits; where neither holds a valid one (an image not yet booted), "host:"
// and the host name, kept to letters, digits, ".", "-" and "_". Empty when
// there is neither: callers then treat nothing as made on this machine.
// Never holds a space or a line break. Read once.
QByteArray MachineIdentity();

// The boot id ("a216580d-0ce9-40bd-a84e-c4bb27911ae7"): lower-case letters,
// digits and '-' only; where it cannot be read, the machine's identity with
// every other letter turned into '-'. Read once.
QByteArray BootIdentity();

}  // namespace Helper
