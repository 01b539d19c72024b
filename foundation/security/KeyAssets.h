#pragma once
// The two key asset types. Each call looks the asset up again through the installed resolver, so
// a patched or reinstalled key asset takes effect without a restart.
#include "foundation/security/KeyAssetResolver.h"

#include <string>
#include <string_view>

namespace KPlugin::Security {

template <typename Asset>
struct NamedKeyAsset {
    static std::string Key(std::string_view name) {
        return KeyAssetResolver::Current().Resolve(name).key;
    }
    static std::string IV(std::string_view name) {
        return KeyAssetResolver::Current().Resolve(name).iv;
    }
    static std::string DefaultKey() { return Key(Asset::DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(Asset::DEFAULT_NAME); }
    // Both halves of the default asset from one lookup.
    static KeyPair Default() { return KeyAssetResolver::Current().Resolve(Asset::DEFAULT_NAME); }
};

struct AESKey : NamedKeyAsset<AESKey> {
    static constexpr std::string_view DEFAULT_NAME = "AESKey";
};

struct DESKey : NamedKeyAsset<DESKey> {
    static constexpr std::string_view DEFAULT_NAME = "DESKey";
};

}  // namespace KPlugin::Security
