/*
 * Sets up one libcurl easy handle from a request and writes what comes back straight into that
 * request. The constructor hands libcurl raw pointers to the request, its body and this object, so
 * these have to stay in place while the handle lives. During the transfer the callbacks fill in
 * headers, status, body and progress; once libcurl reports the end, Outcome turns its code and the
 * recorded status into a WebResult and an error text.
 */
#include "engine/web/CurlTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/web/WebRequest.h"

namespace Engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    size_t start = text.find_first_not_of(BLANKS);
    // Blank text has to leave here, because substr with a start of npos throws std::out_of_range.
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(BLANKS) - start + 1);
}

// Clamps before the cast: a count of -1 would otherwise become 18446744073709551615.
std::uint64_t NonNegative(curl_off_t value) {
    return value > 0 ? static_cast<std::uint64_t>(value) : 0;
}

}  // namespace

CurlTransfer::CurlTransfer(WebRequest& request) : request_(request), easy_(curl_easy_init()) {
    if (easy_ == nullptr) throw std::runtime_error("libcurl cannot start a transfer");

    curl_easy_setopt(easy_, CURLOPT_URL, request.Url().c_str());
    // WebRequests::CollectFinished reads this pointer back to find the request that a finished
    // handle belongs to.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    // Signals are how libcurl would time out name look-ups; they do not mix with a game's threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not redirect the game into reading its local files.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "BallSort");
    // 1.5 seconds become 1500 ms. A tiny value such as 0.0004 rounds to 0, which libcurl takes as
    // no time-out, hence the minimum of 1.
    if (request.Timeout() > 0)
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                         std::max(1L, std::lround(request.Timeout() * 1000.0)));

    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    // Without this libcurl leaves progress reporting off and OnProgress is not called.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);

    if (request.Method() == "POST") {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        // The explicit size lets the body contain NUL bytes; without it libcurl would measure the
        // body with strlen.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.RequestBody().size()));
        // libcurl does not copy this data, so the request's body must stay unchanged until the
        // transfer ends.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request.RequestBody().data());
        // Bodies go at once, with their length: no waiting for "100 Continue", no chunks.
        headers_ = curl_slist_append(headers_, "Expect:");
    }
    for (const auto& [name, value] : request.RequestHeaders()) {
        std::string line = name + ": " + value;
        // A failed append returns null and leaves the old list allocated, so the result is checked
        // before it replaces headers_. The destructor does not run when a constructor throws,
        // which is why both resources are released by hand.
        curl_slist* grown = curl_slist_append(headers_, line.c_str());
        if (grown == nullptr) {
            curl_slist_free_all(headers_);
            curl_easy_cleanup(easy_);
            throw std::runtime_error("libcurl cannot hold the request headers");
        }
        headers_ = grown;
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

CurlTransfer::~CurlTransfer() {
    // The handle goes first, since it still refers to the header list.
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

std::pair<WebResult, std::string> CurlTransfer::Outcome(CURLcode code) const {
    curl_off_t downloaded = 0, uploaded = 0;
    curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &downloaded);
    curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // The larger figure wins, so a count that OnProgress has already reported does not go
    // backwards.
    request_.downloadedBytes_ = std::max(request_.downloadedBytes_, NonNegative(downloaded));
    request_.uploadedBytes_ = std::max(request_.uploadedBytes_, NonNegative(uploaded));
    long status = 0;
    if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
        request_.responseCode_ = status;

    if (code != CURLE_OK) {
        // The buffer holds libcurl's detailed message if it wrote one; the general text for the
        // code is the fallback.
        std::string text = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
        return {code == CURLE_OPERATION_TIMEDOUT ? WebResult::TimedOut : WebResult::ConnectionError,
                text};
    }
    // Statuses below 400 count as success, and so does the 0 that a file address leaves.
    if (request_.responseCode_ >= 400) {
        std::string text = !request_.statusLine_.empty()
                               ? request_.statusLine_
                               : "HTTP error " + std::to_string(request_.responseCode_);
        return {WebResult::ProtocolError, text};
    }
    return {WebResult::Success, {}};
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->request_.body_.append(data, size * count);
    // Any other number than the bytes received would make libcurl fail the transfer.
    return size * count;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    WebRequest& request = transfer->request_;
    std::string_view line = Trimmed(std::string_view(data, size * count));
    if (line.substr(0, 5) == "HTTP/") {
        // A new answer begins (after a redirect or an interim "100 Continue"): only the last
        // counts.
        request.statusLine_ = line;
        request.responseHeaders_.clear();
        // For "HTTP/1.1 404 Not Found" the rest is " 404 Not Found", and strtol stops after 404.
        // With no space in the line, min picks the line's size, the rest is empty and the code
        // becomes 0.
        std::string_view afterVersion = line.substr(std::min(line.find(' '), line.size()));
        request.responseCode_ =
            std::strtol(std::string(Trimmed(afterVersion)).c_str(), nullptr, 10);
        return size * count;
    }
    // Splits at the first colon, so a value such as "10:30" stays whole. The blank line that ends
    // the headers has no colon and is skipped.
    size_t colon = line.find(':');
    if (colon != std::string_view::npos)
        request.responseHeaders_.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                              std::string(Trimmed(line.substr(colon + 1))));
    return size * count;
}

int CurlTransfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                             curl_off_t uploadTotal, curl_off_t uploaded) {
    WebRequest& request = static_cast<CurlTransfer*>(self)->request_;
    request.downloadTotal_ = NonNegative(downloadTotal);
    request.downloadedBytes_ = NonNegative(downloaded);
    request.uploadTotal_ = NonNegative(uploadTotal);
    request.uploadedBytes_ = NonNegative(uploaded);
    return 0;
}

}  // namespace Engine
