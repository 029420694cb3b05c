#include "sandbox/wire/Peer.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace sandbox {
namespace {

/// A netlink socket for questions about sockets, closed on leaving.
class Diagnosis {
public:
    Diagnosis() : descriptor(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}
    ~Diagnosis() {
        if (descriptor >= 0) close(descriptor);
    }
    Diagnosis(const Diagnosis&) = delete;
    Diagnosis& operator=(const Diagnosis&) = delete;

    /// The state of the one TCP socket whose own address is `self` and whose peer is `other`.
    std::optional<inet_diag_msg> Ask(const sockaddr_in& self, const sockaddr_in& other) const {
        struct {
            nlmsghdr header;
            inet_diag_req_v2 request;
        } question{};
        question.header = {
            .nlmsg_len = sizeof question, .nlmsg_type = SOCK_DIAG_BY_FAMILY, .nlmsg_flags = NLM_F_REQUEST};
        inet_diag_req_v2& request = question.request;
        request.sdiag_family = AF_INET;
        request.sdiag_protocol = IPPROTO_TCP;
        request.idiag_states = ~0u;
        request.id.idiag_sport = self.sin_port;
        request.id.idiag_dport = other.sin_port;
        request.id.idiag_src[0] = self.sin_addr.s_addr;
        request.id.idiag_dst[0] = other.sin_addr.s_addr;
        request.id.idiag_cookie[0] = request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
        if (descriptor < 0 || send(descriptor, &question, sizeof question, 0) != sizeof question) return std::nullopt;

        alignas(nlmsghdr) std::array<char, 8192> answer;
        const ssize_t size = recv(descriptor, answer.data(), answer.size(), 0);
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer.data());
        if (!NLMSG_OK(header, size) || header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
            header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            return std::nullopt;
        return *static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    }

private:
    const int descriptor;
};

}  // namespace

std::optional<bool> IsAllRead(int descriptor) {
    // Until the other end has taken the bytes into its queue, they wait unacknowledged in this one's.
    int unacknowledged = 0;
    if (ioctl(descriptor, SIOCOUTQ, &unacknowledged) != 0) return std::nullopt;
    if (unacknowledged > 0) return false;

    sockaddr_in self{}, peer{};
    socklen_t selfSize = sizeof self, peerSize = sizeof peer;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&self), &selfSize) != 0 ||
        getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 || self.sin_family != AF_INET)
        return std::nullopt;
    // Seen from the peer, the two addresses change places.
    const std::optional<inet_diag_msg> state = Diagnosis().Ask(peer, self);
    if (!state) return std::nullopt;
    return state->idiag_rqueue == 0;
}

}  // namespace sandbox
