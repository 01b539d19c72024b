/*
 * Finds the cache file of an address by hash and prefers it to the network. Both load methods
 * fetch whatever AddressOf picks, but store nothing: the caller hands the finished request to
 * SaveAsset. There is no index, so the presence of the file is the whole state.
 */
#include "net/resources/AddressCache.h"

#include <system_error>

#include "engine/core/Log.h"
#include "foundation/files/AtomicFile.h"
#include "net/resources/FileUrl.h"

namespace KPlugin::Update {
namespace {

bool IsFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::int32_t AddressCache::Hash(std::string_view url) {
    // Unsigned, so the multiplication wraps modulo 2^32. The final cast can give a negative name:
    // "a" in "ADImages/" becomes "ADImages/-468965076". Changing the constants or the order of the
    // steps would lose track of files already kept.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

std::filesystem::path AddressCache::CacheFile(std::string_view dir, std::string_view url) {
    return std::filesystem::path(std::string(dir) + std::to_string(Hash(url)));
}

std::string AddressCache::AddressOf(std::string_view dir, std::string_view url) {
    const std::filesystem::path file = CacheFile(dir, url);
    return IsFile(file) ? FileUrl(file) : std::string(url);
}

std::shared_ptr<Engine::WebRequest> AddressCache::LoadAsset(std::string_view dir,
                                                            std::string_view url) {
    return FetchBlocking(AddressOf(dir, url));
}

void AddressCache::LoadAssetAsync(std::string_view dir, std::string_view url,
                                  FetchCallback callback) {
    FetchAsync(AddressOf(dir, url), std::move(callback));
}

bool AddressCache::SaveAsset(std::string_view dir, std::string_view url,
                             const Engine::WebRequest& request) {
    const std::filesystem::path file = CacheFile(dir, url);
    // An existing file is left as it is; new bytes for the same address need RemoveAsset first.
    if (IsFile(file)) return true;
    try {
        // A plain name such as "img" has no parent folder to create.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        KPlugin::Files::WriteFileAtomically(file, request.Body());
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("[ResManager] cannot keep " + std::string(url) + " in " + file.string() +
                           ": " + e.what());
        return false;
    }
}

bool AddressCache::RemoveAsset(std::string_view dir, std::string_view url) {
    const std::filesystem::path file = CacheFile(dir, url);
    if (!IsFile(file)) return true;
    std::error_code error;
    std::filesystem::remove(file, error);
    return !error;
}

}  // namespace KPlugin::Update
