// Listens as the suite's main editor would.
#pragma once

#include <stdexcept>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvor {

class SuiteEditorSocket {
public:
    // The path is cut to leave room for the closing NUL. bind() creates the socket's file and
    // fails if it exists, and closing doesn't remove it, so a second object needs another
    // directory.
    explicit SuiteEditorSocket(const std::string& runtimeDirectory)
    {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        (runtimeDirectory + "/KELVOR").copy(address.sun_path, sizeof address.sun_path - 1);
        if (bind(Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Can't listen in " + runtimeDirectory);
    }
    SuiteEditorSocket(const SuiteEditorSocket&) = delete;
    ~SuiteEditorSocket() { close(Socket); }

    // Empty when no datagram is waiting.
    std::string Receive() const
    {
        // A longer datagram loses whatever exceeds 64 bytes.
        char bytes[64];
        const ssize_t count = recv(Socket, bytes, sizeof bytes, 0);
        return std::string(bytes, count > 0 ? count : 0);
    }

private:
    // Opened before the constructor's body runs. Being non-blocking, it lets Receive() return at
    // once.
    int Socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
};

// The length is given because the text would otherwise end at the first NUL.
inline const std::string SavedNotification("\xE7\3\0\0\0\0\0\0\0\0\0\0", 12);

} // namespace kelvor
