#pragma once
// Localized resource lookups: a resource is looked for in the current language's folder first,
// through the lookup that prefers downloaded files (UResources), so a downloaded dictionary wins
// over the packaged one.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/localization/Localization.h"
#include "net/resources/UResources.h"

namespace KPlugin::Localization {

class LResources {
public:
    LResources() = delete;

    // The localized path, then the English one ("en/" + path), then the plain path; the first
    // that exists wins.
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        for (const std::string& candidate : Candidates(path)) {
            if (auto found = Update::UResources::Load<T>(candidate)) return found;
        }
        return nullptr;
    }
    // Load of a text resource (a dictionary), as its text.
    static std::optional<std::string> LoadText(std::string_view path);
    // The downloaded file of the same three paths, each named as the download folder names a
    // resource ("zh/ScriptText" is the file zh_!_ScriptText).
    static std::optional<std::filesystem::path> ReqFile(std::string_view path);

    // The localized path; when that yields nothing, the plain one (no English attempt). The
    // callback gets the result on a later frame.
    template <typename T>
    static void LoadAsync(std::string_view path, Update::LoadCallback<T> callback) {
        Update::UResources::LoadAsync<T>(
            Localization::ConvertAssetPath(path),
            [plain = std::string(path),
             callback = std::move(callback)](std::shared_ptr<const T> localized) mutable {
                if (localized) {
                    if (callback) callback(std::move(localized));
                    return;
                }
                Update::UResources::LoadAsync<T>(std::move(plain), std::move(callback));
            });
    }

    // The streamed file of the localized path; when that request fails, of the plain one.
    static std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string_view path, Update::FetchCallback callback);

    // The body of a finished streamed-file request, or nothing when it failed.
    static std::optional<std::string> Text(const Engine::WebRequest& request);

private:
    static std::array<std::string, 3> Candidates(std::string_view path);
};

}  // namespace KPlugin::Localization
