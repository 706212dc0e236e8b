/*
 * Finds a client's TCP connection by scanning /proc/self/fd and comparing each socket's local and
 * peer endpoints. It then either ends the connection abortively or peeks to see whether it is
 * still alive. endpointOf turns an IPv4 or IPv6 address into inet_ntop text and a host-order port.
 * matches compares both ends, and findConnection returns the first descriptor that fits.
 */
#include "ConnectionReset.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>

namespace routersim {
namespace {

// Other address families, such as Unix sockets, return false, so those descriptors never match.
bool endpointOf(const sockaddr_storage& address, std::string& host, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    } else {
        return false;
    }
    host = text;
    return true;
}

bool matches(int fd, int localPort, const std::string& remoteAddress, int remotePort) {
    sockaddr_storage local{}, remote{};
    socklen_t localLength = sizeof local, remoteLength = sizeof remote;
    // Descriptors that are not connected sockets fail getpeername and are skipped, the listening
    // socket among them.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteLength) != 0)
        return false;
    std::string localHost, remoteHost;
    int localP = 0, remoteP = 0;
    return endpointOf(local, localHost, localP) && endpointOf(remote, remoteHost, remoteP) &&
           localP == localPort && remoteP == remotePort && remoteHost == remoteAddress;
}

// The descriptor of that connection, or -1.
int findConnection(int localPort, const std::string& remoteAddress, int remotePort) {
    DIR* descriptors = opendir("/proc/self/fd");
    if (!descriptors) return -1;
    int found = -1;
    while (dirent* entry = readdir(descriptors)) {
        // The "." and ".." entries parse as 0 and are skipped by fd > 2 along with the standard
        // streams. The directory's own descriptor is excluded as well.
        const int fd = std::atoi(entry->d_name);
        if (fd > 2 && fd != dirfd(descriptors) &&
            matches(fd, localPort, remoteAddress, remotePort)) {
            found = fd;
            break;
        }
    }
    closedir(descriptors);
    return found;
}

} // namespace

bool resetConnection(int localPort, const std::string& remoteAddress, int remotePort) {
    const int fd = findConnection(localPort, remoteAddress, remotePort);
    if (fd < 0) return false;
    // A zero linger time makes the eventual close abortive. shutdown ends both directions now and
    // leaves the descriptor itself open.
    const linger abortive{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    shutdown(fd, SHUT_RDWR);
    return true;
}

bool connectionOpen(int localPort, const std::string& remoteAddress, int remotePort) {
    const int fd = findConnection(localPort, remoteAddress, remotePort);
    if (fd < 0) return false;
    char next = 0;
    // The peek does not block. Waiting data or EAGAIN means the peer is still there, 0 means the
    // client closed, and other errors mean it is gone.
    const ssize_t peeked = recv(fd, &next, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

} // namespace routersim
