#pragma once

#include "core/TemporaryFolder.h"

#include <string>
#include <sys/types.h>

/// A secure web server on this machine's own address, with a certificate that it has signed itself.
class UntrustedServer {
public:
    /// It would answer a GET of `path` with `body`. It is listening by the time this returns.
    UntrustedServer(const std::string& path, const std::string& body);
    ~UntrustedServer();

    const std::string& Url() const { return url_; }

private:
    TemporaryFolder folder_;
    std::string url_;
    pid_t process_;
};
