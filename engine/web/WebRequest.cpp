/*
 * Holds a request's settings and its answer, from set-up to result. The setters pass through
 * RequireUnsent, so what libcurl was given does not change under a running transfer. CurlTransfer
 * and WebRequests write the answer as friends, and Finish closes the request by setting the result
 * and freeing the transfer. Abort goes through the pump while one is attached, because the handle
 * must leave the pump before it is freed.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/web/CurlTransfer.h"
#include "engine/web/WebRequests.h"

namespace Engine {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               // The parameters are unsigned char because std::tolower is undefined for negative
               // values other than EOF.
               return std::tolower(x) == std::tolower(y);
           });
}

// The characters RFC 9110 allows in a header name.
bool IsHeaderToken(std::string_view name) {
    constexpr std::string_view SPECIALS = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](unsigned char c) {
        return std::isalnum(c) || SPECIALS.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// 5 of 20 bytes give 0.25. A total of 0 stands for an unknown size, and the cap holds when more
// arrives than was announced.
std::optional<double> Fraction(std::uint64_t done, std::uint64_t total) {
    if (total == 0) return std::nullopt;
    return std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
}

}  // namespace

const char* WebResultName(WebResult result) {
    switch (result) {
        case WebResult::InProgress:
            return "in progress";
        case WebResult::Success:
            return "success";
        case WebResult::ConnectionError:
            return "connection error";
        case WebResult::ProtocolError:
            return "protocol error";
        case WebResult::TimedOut:
            return "timed out";
        case WebResult::Aborted:
            return "aborted";
    }
    return "?";
}

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)) {}

// Defined here, where CurlTransfer is a complete type, as destroying the unique_ptr to it
// requires.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form) {
    return Post(std::move(url), form.Encode(), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string_view contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url), std::move(body)));
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

void WebRequest::RequireUnsent() const {
    // IsDone catches a request that was aborted before sending, for which sent_ is still false.
    if (sent_ || IsDone()) throw std::logic_error("a web request is set up before it is sent");
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    RequireUnsent();
    if (!IsHeaderToken(name))
        throw std::invalid_argument("not a header name: \"" + std::string(name) + "\"");
    // The length of 3 keeps the NUL in the search set; built from the bare literal, the view would
    // end before it.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw std::invalid_argument("the value of header " + std::string(name) +
                                    " holds a line break or NUL");
    // Setting a name again replaces its value: "content-type" after Post changes the existing
    // "Content-Type" entry, which keeps its first spelling.
    for (auto& header : requestHeaders_) {
        if (EqualIgnoringCase(header.first, name)) {
            header.second = value;
            return;
        }
    }
    requestHeaders_.emplace_back(std::string(name), std::string(value));
}

void WebRequest::SetTimeout(double seconds) {
    RequireUnsent();
    timeoutSeconds_ = seconds;
}

void WebRequest::SetOnDone(DoneHandler handler) {
    RequireUnsent();
    onDone_ = std::move(handler);
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [headerName, value] : responseHeaders_)
        if (EqualIgnoringCase(headerName, name)) return value;
    return std::nullopt;
}

std::optional<double> WebRequest::DownloadProgress() const {
    // A success whose size was never announced has a total of 0, so Fraction could not report it
    // as complete.
    if (result_ == WebResult::Success) return 1.0;
    return Fraction(downloadedBytes_, downloadTotal_);
}

std::optional<double> WebRequest::UploadProgress() const {
    if (result_ == WebResult::Success) return 1.0;
    return Fraction(uploadedBytes_, uploadTotal_);
}

void WebRequest::Abort() {
    if (IsDone()) return;
    if (pump_ != nullptr)
        pump_->Cancel(*this);
    else
        Finish(WebResult::Aborted, "Request aborted");
}

void WebRequest::Finish(WebResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    // By now the handle must already be out of the pump's multi handle, as this destroys it.
    transfer_.reset();
}

}  // namespace Engine
