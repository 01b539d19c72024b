#include "foundation/security/KeyAssetResolver.h"

#include "foundation/files/FileRead.h"

#include <utility>

namespace KPlugin::Security {
namespace {

std::shared_ptr<const KeyAssetResolver>& Installed() {
    static std::shared_ptr<const KeyAssetResolver> resolver;
    return resolver;
}

}  // namespace

const KeyAssetResolver& KeyAssetResolver::Current() {
    const auto& resolver = Installed();
    if (!resolver) {
        throw KeyAssetNotFound("no key asset resolver is installed");
    }
    return *resolver;
}

std::shared_ptr<const KeyAssetResolver> KeyAssetResolver::Install(
    std::shared_ptr<const KeyAssetResolver> resolver) {
    return std::exchange(Installed(), std::move(resolver));
}

FolderKeyAssetResolver::FolderKeyAssetResolver(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

KeyPair FolderKeyAssetResolver::Resolve(std::string_view name) const {
    std::filesystem::path file = folder_ / (std::string(name) + std::string(FILE_EXTENSION));
    if (!std::filesystem::is_regular_file(file)) {
        throw KeyAssetNotFound("no key asset \"" + std::string(name) + "\" in " + folder_.string());
    }
    return ParseKeyPair(Files::ReadFileText(file));
}

}  // namespace KPlugin::Security
