/*
 * Builds the socket's path, checks that it fits and sends a single datagram, giving up silently at
 * the first step that fails.
 */
#include "inf_editor/script/SuiteEditor.h"

#include "platform/host/LittleEndian.h"
#include "platform/host/Paths.h"

#include <cstdlib>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvor {

void NotifySuiteEditor()
{
    const char* const runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDirectory == nullptr || *runtimeDirectory == '\0')
        return;

    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = JoinPath(runtimeDirectory, "KELVOR");
    // The `>=` keeps one byte of the zero-filled field free, so that the path copied without its
    // NUL still ends in one.
    if (path.size() >= sizeof address.sun_path)
        return;
    path.copy(address.sun_path, path.size());

    const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sender < 0)
        return;
    const std::string message = EncodeInt32(WM_INFSAVED) + EncodeInt32(0) + EncodeInt32(0);
    // The result is ignored on purpose: a missing listener or a full queue must not turn a
    // finished save into a failure.
    sendto(sender, message.data(), message.size(), MSG_NOSIGNAL,
           reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(sender);
}

} // namespace kelvor
