/*
 * Runs one HTTP transfer through libcurl's non-blocking multi interface. The constructor sets the
 * options and queues the handle, but nothing is sent until Poll, which moves the transfer on,
 * gathers the body through Append and records how it ended.
 */
#include "platform/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace {

constexpr long kTimeoutSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr size_t kLargestBody = 16 << 20;

// Returning less than count makes curl end the transfer with an error. With 16,777,000 bytes held,
// 300 more would pass the limit of 16,777,216, so none of them is kept.
size_t Append(char* bytes, size_t, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

struct WebRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    std::string body, error;
    bool done = false;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

WebRequest::WebRequest(const std::string& url) : transfer_(std::make_unique<Transfer>()) {
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Without this a 404 would count as a success and leave Error empty.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request does not wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    // Curl keeps this address. Transfer lives on the heap, so moving the WebRequest leaves it
    // valid.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer_->body);
    curl_multi_add_handle(transfer_->multi, easy);
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url) { return WebRequest(url); }

// Fields go out in order of name: a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
WebRequest WebRequest::Post(const std::string& url, const Form& form) {
    std::string fields;
    for (const auto& [name, value] : form)
        fields += fmt::format("{}{}={}", fields.empty() ? "" : "&", Escape(name), Escape(value));
    WebRequest request(url);
    // Curl must take its own copy, since fields dies on return. Setting this also makes the
    // request a POST.
    curl_easy_setopt(request.transfer_->easy, CURLOPT_COPYPOSTFIELDS, fields.c_str());
    return request;
}

std::string WebRequest::Escape(std::string_view text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), text.size()), curl_free);
    return escaped.get();
}

bool WebRequest::Poll() {
    if (transfer_->done) return true;
    int count = 0;
    curl_multi_perform(transfer_->multi, &count);
    // The ending is reported only once, so done has to remember it for later polls.
    if (const CURLMsg* ending = curl_multi_info_read(transfer_->multi, &count)) {
        transfer_->done = true;
        if (ending->data.result != CURLE_OK) transfer_->error = curl_easy_strerror(ending->data.result);
    }
    return transfer_->done;
}

const std::string& WebRequest::Error() const { return transfer_->error; }

const std::string& WebRequest::Body() const { return transfer_->body; }
