#pragma once
// Files fetched from the network kept on disk under a hash of their address (the house adverts'
// pictures): the cache file of an address in a folder is the folder followed by the decimal text
// of a 32-bit hash of the address.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/web/WebRequest.h"
#include "net/resources/Fetch.h"

namespace KPlugin::Update {

class AddressCache {
public:
    AddressCache() = delete;

    // FNV-1a of the address's bytes, read as a signed number: the same in every run.
    static std::int32_t Hash(std::string_view url);
    // `dir` is used as given, so "ADImages/" and "ADImages" name different files, as they always
    // have.
    static std::filesystem::path CacheFile(std::string_view dir, std::string_view url);

    // The cached file when there is one, else the address itself; blocking.
    static std::shared_ptr<Engine::WebRequest> LoadAsset(std::string_view dir,
                                                         std::string_view url);
    static void LoadAssetAsync(std::string_view dir, std::string_view url, FetchCallback callback);
    // Keeps the fetched bytes; true when they are kept (already, or now). A failed write is
    // logged and gives false.
    static bool SaveAsset(std::string_view dir, std::string_view url,
                          const Engine::WebRequest& request);
    // False only when a cached file exists and cannot be deleted.
    static bool RemoveAsset(std::string_view dir, std::string_view url);

private:
    static std::string AddressOf(std::string_view dir, std::string_view url);
};

}  // namespace KPlugin::Update
