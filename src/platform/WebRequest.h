#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// One HTTP or HTTPS request, with standard certificate validation. It advances only when polled, and never waits.
/// Destroying it abandons it.
class WebRequest {
public:
    using Form = std::map<std::string, std::string>;

    static WebRequest Get(const std::string& url);
    static WebRequest Post(const std::string& url, const Form& form);
    /// Makes a text safe to stand in an address or a form.
    static std::string Escape(std::string_view text);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// Does whatever can be done right now; true once the request has ended, well or badly.
    bool Poll();

    /// Empty unless it has failed. A status of 400 or above is a failure.
    const std::string& Error() const;
    const std::string& Body() const;

private:
    struct Transfer;

    explicit WebRequest(const std::string& url);

    std::unique_ptr<Transfer> transfer_;
};
