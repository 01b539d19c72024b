#include "service/server/ConnectionReset.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace Service {
namespace {

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

bool IsConnection(int fd, int localPort, int remotePort) {
    sockaddr_storage local{}, remote{};
    socklen_t localSize = sizeof local, remoteSize = sizeof remote;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) return false;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0) return false;
    return PortOf(local) == localPort && PortOf(remote) == remotePort;
}

}  // namespace

bool ResetConnection(const httplib::Request& request) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const int highest = limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 65536
                            ? 65536
                            : static_cast<int>(limit.rlim_cur);
    for (int fd = 0; fd < highest; ++fd) {
        if (!IsConnection(fd, request.local_port, request.remote_port)) continue;
        // Disconnecting a connected TCP socket sends a reset; the socket itself stays cpp-httplib's
        // to close, so no descriptor is closed under its feet.
        sockaddr unspecified{};
        unspecified.sa_family = AF_UNSPEC;
        return connect(fd, &unspecified, sizeof unspecified) == 0;
    }
    return false;
}

}  // namespace Service
