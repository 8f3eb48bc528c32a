/*
 * Runs an openssl web server in a child process, with a self-signed certificate made on the spot.
 * The constructor returns once the server listens and its address is known, and the destructor
 * ends it.
 */
#include "support/UntrustedServer.h"

#include "core/Files.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

UntrustedServer::UntrustedServer(const std::string& path, const std::string& body) {
    constexpr char kScript[] =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout server.pem -out server.pem 2>/dev/null && "
        "exec openssl s_server -WWW -no_dhe -accept 127.0.0.1:0 >log 2>/dev/null";
    constexpr std::string_view kListening = "ACCEPT ";

    setenv("no_proxy", "127.0.0.1", 1);
    WriteWholeFile(folder_.Path() / path, body);
    if ((process_ = fork()) == 0) {
        // Ends the server even if the test process dies without running the destructor. The exec
        // in the script keeps the same process, so process_ stays the one to kill.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir(folder_.Path().c_str()) == 0) execlp("sh", "sh", "-c", kScript, nullptr);
        _exit(1);
    }

    std::string log;
    for (; !log.starts_with(kListening) || !log.ends_with('\n'); usleep(2000)) {
        if (waitpid(process_, nullptr, WNOHANG)) throw std::runtime_error("The secure server did not start");
        log = ReadWholeFile(folder_.Path() / "log").value_or("");
    }
    url_ = "https://" + log.substr(kListening.size(), log.find('\n') - kListening.size());
}

UntrustedServer::~UntrustedServer() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}
