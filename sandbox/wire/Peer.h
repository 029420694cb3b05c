// What the kernel knows of the client at the other end of a connection, when both live on this machine.
#pragma once

#include <optional>

namespace sandbox {

/// Whether all that was sent on a TCP connection to this machine has been read at the other end; nothing if the kernel
/// does not say.
std::optional<bool> IsAllRead(int descriptor);

}  // namespace sandbox
