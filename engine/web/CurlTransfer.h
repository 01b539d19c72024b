#pragma once
// The libcurl side of one web request: the easy handle set up from the request, and the
// callbacks that fill in the request's answer and progress as bytes arrive. Only the pump uses it.
#include <curl/curl.h>

#include <string>
#include <utility>

namespace Engine {

class WebRequest;
enum class WebResult;

class CurlTransfer {
public:
    // Throws std::runtime_error when libcurl cannot set up the transfer.
    explicit CurlTransfer(WebRequest& request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return easy_; }

    // How the finished transfer ended, from libcurl's code and the answer's status.
    std::pair<WebResult, std::string> Outcome(CURLcode code) const;

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                          curl_off_t uploadTotal, curl_off_t uploaded);

    WebRequest& request_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace Engine
