#pragma once
// One HTTP request: GET, form POST or POST of a raw body, with headers and a time-out. It runs
// once sent to a WebRequests pump, which advances it when polled; everything about it is read on
// the main thread between polls. The addresses it may fetch are http, https and file (packaged
// and cached files are read through file addresses); redirects are followed to http and https only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/WebForm.h"

namespace Engine {

enum class WebResult {
    InProgress,
    Success,
    ConnectionError,  // no answer: refused, reset, unknown host, unreadable file, bad address
    ProtocolError,    // an answer with a status of 400 or above; its body is still there
    TimedOut,
    Aborted,
};

const char* WebResultName(WebResult result);

class CurlTransfer;
class WebRequests;

class WebRequest {
public:
    using Header = std::pair<std::string, std::string>;
    using DoneHandler = std::function<void(WebRequest&)>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string_view contentType);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Setting up, before the request is sent (std::logic_error after). A header name must be a
    // non-empty token and a value must hold no line break or NUL (std::invalid_argument), so no
    // caller can slip a header or a second request into the stream.
    void SetRequestHeader(std::string_view name, std::string_view value);
    // Seconds for the whole transfer; 0 or less means no time-out.
    void SetTimeout(double seconds);
    // Called once from the pump's Poll after the request has finished in any way.
    void SetOnDone(DoneHandler handler);

    const std::string& Method() const { return method_; }
    const std::string& Url() const { return url_; }
    const std::string& RequestBody() const { return requestBody_; }
    const std::vector<Header>& RequestHeaders() const { return requestHeaders_; }
    double Timeout() const { return timeoutSeconds_; }

    bool IsSent() const { return sent_; }
    bool IsDone() const { return result_ != WebResult::InProgress; }
    WebResult Result() const { return result_; }
    // Empty on success; otherwise what went wrong, such as "HTTP/1.1 404 Not Found".
    const std::string& Error() const { return error_; }
    // The HTTP status of the (last) answer; 0 before an answer and for file addresses.
    long ResponseCode() const { return responseCode_; }
    const std::string& Body() const { return body_; }
    // The headers of the last answer, in arrival order; names as the server wrote them.
    const std::vector<Header>& ResponseHeaders() const { return responseHeaders_; }
    // The first header of that name, in any letter case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }
    std::uint64_t UploadedBytes() const { return uploadedBytes_; }
    // From 0 to 1 when the size is known (1 once succeeded), nothing while it is not.
    std::optional<double> DownloadProgress() const;
    std::optional<double> UploadProgress() const;

    // Stops a running transfer at once: the request is done with WebResult::Aborted, and its
    // done handler runs in the next Poll. A request not yet sent cannot be sent any more.
    void Abort();

private:
    friend class CurlTransfer;
    friend class WebRequests;

    WebRequest(std::string method, std::string url, std::string body);
    void Finish(WebResult result, std::string error);
    void RequireUnsent() const;

    std::string method_;
    std::string url_;
    std::string requestBody_;
    std::vector<Header> requestHeaders_;
    double timeoutSeconds_ = 0;
    DoneHandler onDone_;

    bool sent_ = false;
    WebRequests* pump_ = nullptr;
    std::unique_ptr<CurlTransfer> transfer_;

    WebResult result_ = WebResult::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string statusLine_;
    std::string body_;
    std::vector<Header> responseHeaders_;
    std::uint64_t downloadedBytes_ = 0;
    std::uint64_t downloadTotal_ = 0;
    std::uint64_t uploadedBytes_ = 0;
    std::uint64_t uploadTotal_ = 0;
};

}  // namespace Engine
