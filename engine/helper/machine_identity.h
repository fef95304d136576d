#pragma once

// Which running machine this is, for names in folders that several machines
// may share (a home on a network file system).
//
// It is the kernel's boot id: one value for every process of the machine,
// whoever started it and however (a desktop session, ssh, su, cron, another
// host name set in a namespace), world-readable, and never the same on two
// machines. A host name is none of that: two machines may bear the same one
// (cloned systems, "localhost"), and it can change while the program runs. A
// boot id changes with a reboot, when nothing of the last boot still runs.

#include <QByteArray>

namespace Helper {

// The boot id ("a216580d-0ce9-40bd-a84e-c4bb27911ae7"): lower-case letters,
// digits and '-' only. Where it cannot be read, the host name with every other
// letter turned into '-'. Read once.
QByteArray MachineIdentity();

}  // namespace Helper
