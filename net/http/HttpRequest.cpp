/*
 * Calls a request's callbacks where they were given, passing on the web request or its download
 * progress.
 */
#include "net/http/HttpRequest.h"

namespace KPlugin::Http {

void HttpRequest::CallOnDone(const std::optional<std::string>& error) const {
    if (onDone) onDone(error, *www);
}

void HttpRequest::CallOnProgress() const {
    if (onProgress) onProgress(static_cast<float>(www->DownloadProgress().value_or(0.0)));
}

}  // namespace KPlugin::Http
