/*
 * Answers HTTP requests one connection at a time on the test's own thread. The constructor takes a
 * port, Url names it, and each Serve records and answers at most one request.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, and getsockname writes it back into
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, size) || listen(socket_, 4) || getsockname(socket_, generic, &size))
        throw std::runtime_error("Cannot listen on the loopback address");
    port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    if (connection_ >= 0) close(connection_);
    close(socket_);
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

void LoopbackServer::Serve() {
    // The socket does not block, so without a client this gives -1. The poll then ignores the
    // negative descriptor and times out after 1 ms.
    if (connection_ < 0) connection_ = accept(socket_, nullptr, nullptr);
    if (pollfd waiting{connection_, POLLIN}; poll(&waiting, 1, 1) <= 0) return;

    char request[8192];
    requests.emplace_back(request, std::max<ssize_t>(recv(connection_, request, sizeof request, 0), 0));
    const std::string reply = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    // With MSG_NOSIGNAL, a client that has hung up causes an error here, not a signal that ends
    // the tests.
    send(connection_, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(std::exchange(connection_, -1));
}
