#pragma once

#include <string>
#include <vector>

/// A web server on this machine's own address, which answers only while Serve is being called.
class LoopbackServer {
public:
    int status = 200;
    std::string body;
    std::vector<std::string> requests;  ///< Whole, as they arrived.

    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url() const;
    /// Answers a request if one is waiting.
    void Serve();

private:
    int socket_;
    int connection_ = -1;
    int port_;
};
